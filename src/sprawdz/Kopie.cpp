/*
 * Finds handed-in files that share work. `Odcisk` reduces one file's bytes to hashes, leaving out
 * slots that equal a shipped example or have too little of their own, and `ZnajdzKopie` compares
 * these fingerprints pair by pair without going back to the files. Each slot is described three
 * ways: its raw bytes, a canonical form that ignores empty rows and renumbering, and a sorted list
 * of row hashes for partial overlap. The example hashes from `Przyklady` are built once and shared
 * by all calls.
 */
#include "sprawdz/Kopie.h"

#include "pao/PamiecOperacyjna.h"
#include "storage/PrzykladoweProgramy.h"
#include "pm/PamiecMikroprogramu.h"
#include "pm/PrzykladowyMikroprogram.h"
#include "sprawdz/Pliki.h"
#include "storage/PlikZapisow.h"

#include <algorithm>
#include <memory>
#include <set>

namespace kantrix::sprawdz {

namespace pz = PlikZapisow;

namespace {

// A running 64-bit hash: each byte is XORed in and the product wraps modulo 2^64, so the order of
// the bytes matters. Changing the constants or the order only matters between fingerprints made by
// different builds.
struct Skrot {
    std::uint64_t h = 1469598103934665603ULL;
    void Dodaj(const std::uint8_t* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ULL;
        }
    }
    // Feeds the low byte first by shifting, so the result does not depend on the machine's byte
    // order: 0x0102 goes in as 02, 01 and six zeros.
    void Dodaj(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            const auto b = static_cast<std::uint8_t>(v >> (8 * i));
            Dodaj(&b, 1);
        }
    }
};

std::uint64_t SkrotBajtow(const std::uint8_t* p, std::size_t n) {
    Skrot s;
    s.Dodaj(p, n);
    return s.h;
}

// Ten bytes of fields, then one byte with the number of the row to jump to (NA).
constexpr std::size_t BajtyWiersza = 11;

bool WierszPusty(const std::uint8_t* w) {
    for (std::size_t p = 0; p < 10; ++p)
        if (w[p] != pz::PrzesuniecieIndeksuPM) return false;
    return w[10] == 0;
}

// A main-memory cell without a tag is empty.
bool KomorkaPusta(const std::uint8_t* slot, std::size_t r) {
    const std::uint8_t litera = slot[512 + r];
    return litera != 'D' && litera != 'Z' && litera != 'R';
}

// Hashes the tag and the two bytes of the word but not the address, so a cell moved elsewhere
// still matches. For r = 10 these are bytes 522, 20 and 21 of the slot.
std::uint64_t SkrotKomorki(const std::uint8_t* slot, std::size_t r) {
    const std::uint8_t b[3] = {slot[512 + r], slot[2 * r], slot[2 * r + 1]};
    return SkrotBajtow(b, 3);
}

struct Wzorce {
    std::set<std::uint64_t> surowe;   // slots equal to a shipped example
    std::set<std::uint64_t> wiersze;  // rows and cells of the shipped examples
};

// The local static is filled on the first call, and the language makes other threads wait for it,
// so parallel callers are fine. Rows are hashed without the jump byte, exactly as `SlotPM` does;
// the two must stay alike or example rows would count as a student's own.
const Wzorce& Przyklady() {
    static const Wzorce w = [] {
        Wzorce z;
        auto pm = std::make_unique<PamiecMikroprogramu>();
        WczytajPrzykladowyMikroprogram(*pm);
        const auto b = pz::KodujPM(*pm);
        z.surowe.insert(SkrotBajtow(b.data(), b.size()));
        for (std::size_t r = 0; r < 256; ++r)
            if (!WierszPusty(b.data() + BajtyWiersza * r)) z.wiersze.insert(SkrotBajtow(b.data() + BajtyWiersza * r, 10));
        for (const auto& program : PrzykladoweProgramy()) {
            auto pao = std::make_unique<PamiecOperacyjna>();
            WczytajProgram(program, *pao);
            const auto c = pz::KodujPAO(*pao);
            z.surowe.insert(SkrotBajtow(c.data(), c.size()));
            for (std::size_t r = 0; r < 256; ++r)
                if (!KomorkaPusta(c.data(), r)) z.wiersze.insert(SkrotKomorki(c.data(), r));
        }
        return z;
    }();
    return w;
}

// Slots with fewer rows of their own than this are not compared.
constexpr std::size_t MinWierszy = 3;

// Numbers the non-empty rows 0, 1, 2... and hashes them with jumps rewritten to those numbers.
// Rows 5 and 9 with a jump from 5 to 9 hash like rows 1 and 2 with a jump from 1 to 2, since both
// jumps become 1.
OdciskSlotu SlotPM(const std::uint8_t* b, int slot) {
    const Wzorce& wz = Przyklady();
    OdciskSlotu o{true, slot, SkrotBajtow(b, pz::RozmiarZapisuPM), 0, {}};
    int miejsce[256];
    int n = 0;
    // Needs a pass of its own, because a jump may lead forward to a row whose place would not be
    // known yet.
    for (std::size_t r = 0; r < 256; ++r)
        miejsce[r] = WierszPusty(b + BajtyWiersza * r) ? -1 : n++;
    Skrot k;
    for (std::size_t r = 0; r < 256; ++r) {
        const std::uint8_t* w = b + BajtyWiersza * r;
        if (miejsce[r] < 0) continue;
        k.Dodaj(w, 10);
        // A jump to a row that is not empty by its place among them; to an
        // empty one as written. NA 0 is also the empty NA and stays 0.
        const int cel = w[10] == 0 ? -1 : miejsce[w[10]];
        // Places are at most 255, so adding 0x10000 keeps a target taken as written from being
        // mistaken for a place.
        k.Dodaj(cel >= 0 ? static_cast<std::uint64_t>(cel) : 0x10000ULL + w[10]);
        const std::uint64_t h = SkrotBajtow(w, 10);
        if (!wz.wiersze.count(h)) o.wiersze.push_back(h);
    }
    k.Dodaj(static_cast<std::uint64_t>(n));
    o.kanoniczny = k.h;
    // `Wspolne` needs both lists in ascending order; repeated rows are kept.
    std::sort(o.wiersze.begin(), o.wiersze.end());
    return o;
}

// The canonical hash takes the non-empty cells in address order without their addresses, so gaps
// between them make no difference. Unlike in `SlotPM`, addresses inside the words are not
// rewritten.
OdciskSlotu SlotPAO(const std::uint8_t* b, int slot) {
    const Wzorce& wz = Przyklady();
    OdciskSlotu o{false, slot, SkrotBajtow(b, pz::RozmiarZapisuPAO), 0, {}};
    Skrot k;
    for (std::size_t r = 0; r < 256; ++r) {
        if (KomorkaPusta(b, r)) continue;
        const std::uint64_t h = SkrotKomorki(b, r);
        k.Dodaj(h);
        if (!wz.wiersze.count(h)) o.wiersze.push_back(h);
    }
    o.kanoniczny = k.h;
    std::sort(o.wiersze.begin(), o.wiersze.end());
    return o;
}

// Walks two sorted lists in step and counts matches, each element used once: {3, 3, 7} and {3, 7,
// 7} share 2.
std::size_t Wspolne(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    std::size_t i = 0, j = 0, n = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j]) {
            ++n;
            ++i;
            ++j;
        } else if (a[i] < b[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    return n;
}

std::string NazwaSlotu(const OdciskSlotu& s) {
    return (s.pm ? "PM " : "PAO ") + std::to_string(s.slot);
}

} // namespace

// Expects the bytes of a complete save file, since the offsets are used without a check against
// the size.
OdciskPliku Odcisk(std::span<const std::uint8_t> bajty) {
    OdciskPliku o;
    o.caly = SkrotBajtow(bajty.data(), bajty.size());
    const Wzorce& wz = Przyklady();
    for (int s = 1; s <= pz::LiczbaSlotow; ++s) {
        if (bajty[pz::OffsetZnacznikowPM + static_cast<std::size_t>(s) - 1] != 0) {
            OdciskSlotu pm = SlotPM(bajty.data() + pz::OffsetZapisuPM(s), s);
            if (!wz.surowe.count(pm.surowy) && pm.wiersze.size() >= MinWierszy) o.sloty.push_back(std::move(pm));
        }
    }
    for (int s = 1; s <= pz::LiczbaSlotow; ++s) {
        if (bajty[pz::OffsetZnacznikowPAO + static_cast<std::size_t>(s) - 1] != 0) {
            OdciskSlotu pao = SlotPAO(bajty.data() + pz::OffsetZapisuPAO(s), s);
            if (!wz.surowe.count(pao.surowy) && pao.wiersze.size() >= MinWierszy) o.sloty.push_back(std::move(pao));
        }
    }
    o.wlasne = !o.sloty.empty();
    // A file with no slot worth comparing still counts as having work of its own if one of its
    // entries is filled in; the search ends at the first such entry.
    for (int n = 1; n <= pz::LiczbaWpisow && !o.wlasne; ++n) {
        const std::uint8_t* wpis = bajty.data() + pz::OffsetWpisu(n);
        o.wlasne = wpis[0] >= 1 && wpis[0] <= pz::LiczbaLogow && (wpis[1] | wpis[2]) != 0;
    }
    return o;
}

// Compares each pair of files once, with j above i, skipping null fingerprints and pairs with one
// owner; `wlasciciel` needs an element for each fingerprint. Each call writes only to its own
// `wiersze[i]`, so no lock is needed, and joining them by i afterwards gives the same order
// however the threads ran.
std::vector<ParaKopii> ZnajdzKopie(const std::vector<const OdciskPliku*>& odciski,
                                   const std::vector<std::size_t>& wlasciciel, unsigned watki) {
    const std::size_t n = odciski.size();
    std::vector<std::vector<ParaKopii>> wiersze(n);
    Rownolegle(n, watki, [&](std::size_t i) {
        const OdciskPliku* a = odciski[i];
        if (!a) return;
        for (std::size_t j = i + 1; j < n; ++j) {
            const OdciskPliku* b = odciski[j];
            if (!b || wlasciciel[i] == wlasciciel[j]) continue;
            // Identical files without work of their own are not reported: their slot lists are
            // empty, so the loops below find nothing either.
            if (a->caly == b->caly && a->wlasne) {
                wiersze[i].push_back({i, j, "pliki identyczne bajt w bajt", 100});
                continue;
            }
            std::string co;
            int najwiecej = 0;
            for (const OdciskSlotu& x : a->sloty) {
                for (const OdciskSlotu& y : b->sloty) {
                    if (x.pm != y.pm) continue;
                    std::string tu;
                    int proc = 0;
                    const std::string para = NazwaSlotu(x) + " i " + NazwaSlotu(y);
                    if (x.surowy == y.surowy) {
                        tu = para + ": identyczne";
                        proc = 100;
                    } else if (x.kanoniczny == y.kanoniczny) {
                        tu = para + (x.pm ? ": identyczne po przenumerowaniu wierszy i pominięciu pustych"
                                          : ": identyczne po pominięciu pustych komórek");
                        proc = 100;
                    } else {
                        const std::size_t w = Wspolne(x.wiersze, y.wiersze);
                        // Divides by the longer list, so a small slot contained in a big one does
                        // not score 100: 7 shared rows of 7 and 10 give 70. The divisor is at
                        // least `MinWierszy`, and the fraction is cut off, so 2 of 3 gives 66.
                        proc = static_cast<int>(100 * w / std::max(x.wiersze.size(), y.wiersze.size()));
                        if (proc < ProgPodobienstwa) continue;
                        tu = para + ": " + std::to_string(proc) + "% wspólnych " + (x.pm ? "wierszy" : "komórek");
                    }
                    co += (co.empty() ? "" : "; ") + tu;
                    najwiecej = std::max(najwiecej, proc);
                }
            }
            if (!co.empty()) wiersze[i].push_back({i, j, co, najwiecej});
        }
    });
    std::vector<ParaKopii> w;
    for (auto& r : wiersze)
        for (auto& p : r)
            w.push_back(std::move(p));
    return w;
}

} // namespace kantrix::sprawdz
