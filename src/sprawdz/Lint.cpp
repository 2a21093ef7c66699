/*
 * Decodes the 256 rows of a microprogram memory once and reports what they ask for that the cycle
 * will drop, feed with 0 or run into a busy memory. Lint first fills an array of rows, because
 * later checks look at other rows too. It then follows Nastepne from address 0 to mark the rows
 * that can be reached, and uses Nastepne again to note which rows come straight after a memory
 * access. Only then is each non-empty row judged, phase by phase, with the vocabulary facts that
 * Ma looks up. Warnings are collected in the order of the checks and sorted by row and field at
 * the end.
 */
#include "sprawdz/Lint.h"

#include "core/Pola.h"
#include "pm/PamiecMikroprogramu.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace kantrix::sprawdz {

// A value that is none of the enumerators gives an empty name. There is no default label, so a
// compiler that checks switches over enums can report a new rule left without a name.
std::string_view NazwaReguly(Regula r) {
    switch (r) {
    case Regula::PustaSzyna: return "pusta szyna";
    case Regula::PustyZatrzask: return "pusty zatrzask ALU";
    case Regula::ZatrzaskBezUzytku: return "zatrzask bez użytku";
    case Regula::PamiecZajeta: return "pamięć zajęta";
    case Regula::SkokDoPustego: return "skok do pustego wiersza";
    case Regula::Nieosiagalny: return "wiersz nieosiągalny";
    case Regula::PoleBezDzialania: return "pole bez działania";
    }
    return {};
}

namespace {

using namespace kod;

// What the vocabulary records say of entry `k` of field `p` (fakt:: bits).
bool Ma(int p, int k, std::uint8_t f) {
    // An entry without a record answers false, so it counts as neither driving the bus nor loading
    // a latch. With several bits in `f`, one match is enough.
    const HasloSlownika* h = Haslo(p, k);
    return h != nullptr && (h->fakty & f) != 0;
}

// One row, decoded and as written. Both forms are kept because a field can hold a text and still
// decode to 0, and several warnings depend on telling that apart from an empty field. The texts
// are views, so what they point to has to outlive the array of rows. Fields count from 1, hence
// the extra place in `tekst`.
struct Wiersz {
    Mikrorozkaz m;
    std::array<std::string_view, pole::Liczba + 1> tekst{}; // by field number
    bool pusty = true;
    int c1 = 0, c2 = 0, test = 0, na = 0;
    bool naWpisane = false;
    bool dostep = false;   // CWC or RRC: the memory is accessed in phase 6 or 7
    bool c1Dziala = false; // C1 executes in phase 1 (not hidden by OPC or CEA)
};

// Gives the header and the text as the row holds it, such as "C1 SHT", for the start of a message.
std::string Mnem(const Wiersz& w, int p) {
    return std::string(NaglowekPola(p)) + " " + std::string(w.tekst[static_cast<std::size_t>(p)]);
}

// Every address the row can lead to.
std::vector<int> Nastepne(const Wiersz& w, int r) {
    // The list may name an address twice. Both callers allow for that, one by its marks and the
    // other by a set.
    std::vector<int> a;
    // Under OPC the row's TEST and NA play no part. Which operation comes is not known here, so
    // all addresses from 1 to 47 count as possible.
    if (w.c2 == c2::OPC) {
        for (int k = 1; k <= 47; ++k)
            a.push_back(k);
        return a;
    }
    // Row 255 is followed by itself, which keeps every successor a valid index into the 256 rows.
    const int dalej = r + 1 > 255 ? 255 : r + 1;
    auto po = [&](int cel) {
        // The bound comes before the END test. Row 10 with END and no TEST asks for 11, equal to r
        // + 1, and gets 0; row 255 asks for 255, which is not 256, and stays at 255.
        if (cel > 255) cel = 255;
        // The END rule: an address of old + 1 becomes 0.
        a.push_back(w.c1 == c1::END && cel == r + 1 ? 0 : cel);
    };
    switch (w.test) {
    case 0: po(dalej); break;
    case test::UNB: po(w.na); break;
    // Both outcomes are listed: the jump to 254, and otherwise NA. Here NA 0 means the next row,
    // not address 0.
    case test::TINT:
        po(254);
        po(w.na == 0 ? dalej : w.na);
        break;
    // As with TINT, NA 0 means the next row; the other outcomes are the addresses 1 to 31.
    case test::TIND:
        for (int k = 1; k <= 31; ++k)
            po(k);
        po(w.na == 0 ? dalej : w.na);
        break;
    // A condition can go either way, so both the next row and NA are listed. Here NA 0 does mean
    // address 0.
    default:
        po(dalej);
        po(w.na);
        break;
    }
    return a;
}

} // namespace

std::vector<Ostrzezenie> Lint(const PamiecMikroprogramu& pm) {
    std::array<Wiersz, 256> wiersze;
    bool jestENI = false;
    for (int r = 0; r < 256; ++r) {
        Wiersz& w = wiersze[static_cast<std::size_t>(r)];
        for (int p = 1; p <= pole::Liczba; ++p) {
            w.tekst[static_cast<std::size_t>(p)] = pm.CzytajPole(r, p);
            // Any text makes the row count as written, even one that is outside the vocabulary and
            // acts as empty.
            if (!w.tekst[static_cast<std::size_t>(p)].empty()) w.pusty = false;
        }
        w.m = pm.Zdekodowany(r);
        w.c1 = w.m[pole::C1];
        w.c2 = w.m[pole::C2];
        w.test = w.m[pole::TEST];
        // The mask keeps the address between 0 and 255, so it can index the rows without a further
        // check.
        w.na = w.m[pole::NA] & 255;
        w.naWpisane = !w.tekst[pole::NA].empty();
        w.dostep = w.c1 == c1::CWC || w.c1 == c1::RRC;
        w.c1Dziala = w.c2 != c2::OPC && w.c2 != c2::CEA;
        // Gathered over the whole memory before any row is judged, since a TINT row may stand
        // before the row with ENI.
        if (w.c2 == c2::ENI) jestENI = true;
    }

    std::vector<Ostrzezenie> wynik;
    // Field 0 stands for the row as a whole. The sort below gives it number 0, so such a warning
    // comes before those on the row's fields.
    auto ostrzez = [&](int r, int p, Regula reg, std::string opis) {
        wynik.push_back({r, std::string(NaglowekPola(p)), reg, std::move(opis)});
    };

    // Predecessors whose memory access still runs when the row starts.
    std::map<int, std::set<int>> zajetaPo;
    std::array<bool, 256> osiagalny{};
    {
        // A search with its own stack. A row is marked when it is pushed, not when it is taken
        // off, so it enters the stack at most once and loops in the microprogram end. Empty rows
        // are followed as well, because control passes through them.
        std::vector<int> doZbadania{0};
        osiagalny[0] = true;
        while (!doZbadania.empty()) {
            const int r = doZbadania.back();
            doZbadania.pop_back();
            for (int s : Nastepne(wiersze[static_cast<std::size_t>(r)], r)) {
                if (!osiagalny[static_cast<std::size_t>(s)]) {
                    osiagalny[static_cast<std::size_t>(s)] = true;
                    doZbadania.push_back(s);
                }
            }
        }
    }
    for (int r = 0; r < 256; ++r) {
        const Wiersz& w = wiersze[static_cast<std::size_t>(r)];
        // The earlier row needs its C1 active in phase 1, while for the row after it the access
        // alone counts. The set merges a successor that Nastepne lists twice.
        if (!(w.dostep && w.c1Dziala)) continue;
        for (int s : Nastepne(w, r))
            if (wiersze[static_cast<std::size_t>(s)].dostep) zajetaPo[s].insert(r);
    }

    for (int r = 0; r < 256; ++r) {
        const Wiersz& w = wiersze[static_cast<std::size_t>(r)];
        // Empty rows get no warnings of their own; a jump into one is reported on the row that
        // jumps. An entirely empty memory therefore gives an empty result.
        if (w.pusty) continue;
        const Mikrorozkaz& m = w.m;
        const bool sht = w.c1 == c1::SHT;
        const std::string_view tekstC1 = w.tekst[pole::C1];

        if (!osiagalny[static_cast<std::size_t>(r)])
            ostrzez(r, 0, Regula::Nieosiagalny, "żadna droga z adresu 0 nie prowadzi do tego wiersza");

        // Texts the row's C1 makes foreign to the field: the field acts as empty.
        for (int p = 1; p < pole::NA; ++p) {
            const std::string_view t = w.tekst[static_cast<std::size_t>(p)];
            // IndeksPola gives 0 for a text that does not belong to the field. It needs the text
            // of C1 because the words allowed in D2 depend on it: shifts under SHT, other entries
            // without it.
            if (t.empty() || IndeksPola(p, t, tekstC1) != 0) continue;
            std::string opis =
                "„" + std::string(t) + "” nie należy do słownika pola " + std::string(NaglowekPola(p));
            if (p == pole::D2) opis += sht ? " przy C1 SHT (tu tylko przesunięcia)" : " bez C1 SHT";
            ostrzez(r, p, Regula::PoleBezDzialania, opis + "; pole działa jak puste");
        }

        // A decoded 0 alone cannot tell a written "0" from a text that was not taken as an
        // address, so the text is compared as well.
        if (const std::string_view na = w.tekst[pole::NA]; !na.empty() && w.na == 0 && na != "0")
            ostrzez(r, pole::NA, Regula::PoleBezDzialania,
                    "NA „" + std::string(na) + "” nie jest adresem od 0 do 255; działa jak 0");

        // Phase 1: S1 and D1 share the bus; the ALU of phase 2 reads the latches loaded here.
        if (Ma(pole::D1, m[pole::D1], fakt::CzytaBUS) && !Ma(pole::S1, m[pole::S1], fakt::WystawiaBUS))
            ostrzez(r, pole::D1, Regula::PustaSzyna,
                    Mnem(w, pole::D1) + ": w takcie 1 nic nie wystawia danych na BUS, cel otrzyma 0");
        const int alu = m[pole::ALU];
        if (alu != 0) {
            if (sht) {
                ostrzez(r, pole::ALU, Regula::PoleBezDzialania,
                        Mnem(w, pole::ALU) + ": przy C1 SHT ALU nie działa w takcie 2");
            } else {
                // LALU can come only from S1, RALU from S1 or D1. The latches are judged apart, so
                // one operation that reads both can give two warnings.
                const bool lalu = Ma(pole::S1, m[pole::S1], fakt::LadujeLALU);
                const bool ralu = Ma(pole::S1, m[pole::S1], fakt::LadujeRALU) ||
                                  Ma(pole::D1, m[pole::D1], fakt::LadujeRALU);
                if (Ma(pole::ALU, alu, fakt::CzytaLALU) && !lalu)
                    ostrzez(r, pole::ALU, Regula::PustyZatrzask,
                            Mnem(w, pole::ALU) + ": LALU nie jest ładowany w takcie 1, operacja użyje 0");
                if (Ma(pole::ALU, alu, fakt::CzytaRALU) && !ralu)
                    ostrzez(r, pole::ALU, Regula::PustyZatrzask,
                            Mnem(w, pole::ALU) + ": RALU nie jest ładowany w takcie 1, operacja użyje 0");
            }
        }

        // Phase 6 (not under SHT) and phase 7 each start with an empty bus and empty latches.
        if (sht) {
            if (m[pole::S2] != 0)
                ostrzez(r, pole::S2, Regula::PoleBezDzialania,
                        Mnem(w, pole::S2) + ": przy C1 SHT takt 6 nie jest wykonywany");
            // The text is checked too: a D2 text that is not a shift also decodes to 0, but the
            // vocabulary check above has already reported it.
            if (m[pole::D2] == 0 && w.tekst[pole::D2].empty())
                ostrzez(r, pole::C1, Regula::PoleBezDzialania,
                        "C1 SHT bez przesunięcia w D2 niczego nie przesuwa");
        } else {
            if (Ma(pole::D2, m[pole::D2], fakt::CzytaBUS) && !Ma(pole::S2, m[pole::S2], fakt::WystawiaBUS))
                ostrzez(r, pole::D2, Regula::PustaSzyna,
                        Mnem(w, pole::D2) + ": w takcie 6 nic nie wystawia danych na BUS, cel otrzyma 0");
            if (Ma(pole::S2, m[pole::S2], fakt::LadujeLALU | fakt::LadujeRALU))
                ostrzez(r, pole::S2, Regula::ZatrzaskBezUzytku,
                        Mnem(w, pole::S2) +
                            ": zatrzask ALU ładowany w takcie 6 jest czyszczony, zanim ALU go użyje");
            if (Ma(pole::D2, m[pole::D2], fakt::LadujeRALU))
                ostrzez(r, pole::D2, Regula::ZatrzaskBezUzytku,
                        Mnem(w, pole::D2) + ": RALU ładowany w takcie 6 jest czyszczony, zanim ALU go użyje");
        }
        // These checks stand outside the SHT branch because phase 7 runs with or without SHT.
        if (Ma(pole::D3, m[pole::D3], fakt::CzytaBUS) && !Ma(pole::S3, m[pole::S3], fakt::WystawiaBUS))
            ostrzez(r, pole::D3, Regula::PustaSzyna,
                    Mnem(w, pole::D3) + ": w takcie 7 nic nie wystawia danych na BUS, cel otrzyma 0");
        if (Ma(pole::S3, m[pole::S3], fakt::LadujeRALU))
            ostrzez(r, pole::S3, Regula::ZatrzaskBezUzytku,
                    Mnem(w, pole::S3) + ": RALU ładowany w takcie 7 jest czyszczony, zanim ALU go użyje");
        if (Ma(pole::D3, m[pole::D3], fakt::LadujeRALU))
            ostrzez(r, pole::D3, Regula::ZatrzaskBezUzytku,
                    Mnem(w, pole::D3) + ": RALU ładowany w takcie 7 jest czyszczony, zanim ALU go użyje");

        // C1 hidden by OPC or CEA; END's limits on C2; OPC's on the next address.
        const bool ukrytyC1 = !w.c1Dziala;
        // C2 hides C1 with different effects: CWC and RRC still reach the memory but MAV does not
        // show it, while MUL and DIV leave LK unset. Hence two messages.
        if (ukrytyC1 && (w.c1 == c1::CWC || w.c1 == c1::RRC))
            ostrzez(r, pole::C1, Regula::PoleBezDzialania,
                    Mnem(w, pole::C1) + ": przy C2 " + std::string(w.tekst[pole::C2]) +
                        " C1 nie działa w takcie 1: dostęp do pamięci się odbywa, ale MAV go nie pokazuje");
        if (ukrytyC1 && (w.c1 == c1::MUL || w.c1 == c1::DIV))
            ostrzez(r, pole::C1, Regula::PoleBezDzialania,
                    Mnem(w, pole::C1) + ": przy C2 " + std::string(w.tekst[pole::C2]) +
                        " C1 nie działa w takcie 1: LK nie zostanie ustawiony");
        if (w.c1 == c1::END && (w.c2 == c2::RA || w.c2 == c2::RMQ || w.c2 == c2::ENI))
            ostrzez(r, pole::C2, Regula::PoleBezDzialania,
                    Mnem(w, pole::C2) + ": przy C1 END ta akcja C2 nie jest wykonywana");
        // TEST and NA share one cause here, so NA is reported only when TEST is empty. Without
        // OPC, an NA needs a TEST to be used, and even a written "0" is reported, because the
        // check asks for text and not for a value.
        if (w.c2 == c2::OPC) {
            if (w.c1 == c1::END)
                ostrzez(r, pole::C1, Regula::PoleBezDzialania,
                        "C1 END: przy C2 OPC nie działa, następny adres daje OPC");
            if (w.test != 0)
                ostrzez(r, pole::TEST, Regula::PoleBezDzialania,
                        Mnem(w, pole::TEST) + ": przy C2 OPC nie działa, następny adres daje OPC");
            else if (w.naWpisane)
                ostrzez(r, pole::NA, Regula::PoleBezDzialania,
                        "NA: przy C2 OPC nie działa, następny adres daje OPC");
        } else if (w.test == 0 && w.naWpisane) {
            ostrzez(r, pole::NA, Regula::PoleBezDzialania,
                    "NA " + std::string(w.tekst[pole::NA]) + ": bez pola Test adres NA nie jest używany");
        }

        // Memory accesses that start while the previous one still runs.
        if (const auto z = zajetaPo.find(r); z != zajetaPo.end()) {
            // The set runs in ascending order, so predecessors 7 and 3 are written as "3, 7".
            std::string od;
            for (int p : z->second)
                od += (od.empty() ? "" : ", ") + std::to_string(p);
            ostrzez(r, pole::C1, Regula::PamiecZajeta,
                    Mnem(w, pole::C1) + ": dostęp rozpoczyna się, gdy poprzedni (z wiersza " + od +
                        ") jeszcze trwa (MAV = 0)");
        }

        // Jumps by TEST and NA into an empty row.
        if (w.c2 != c2::OPC && w.test != 0) {
            // UNB and the tests numbered above TIND take NA as a target even when it is 0; for
            // TINT and TIND a 0 means the next row, as in Nastepne. The comparison rests on the
            // order of the test constants, so renumbering them changes which rows are checked.
            const bool skokNA = w.test == test::UNB || (w.test > test::TIND) || w.na != 0;
            // Under END a jump to the next row returns to 0 instead.
            const int cel = w.c1 == c1::END && w.na == r + 1 ? 0 : w.na;
            // With END in row 20 and NA 21 the target is 0, so it is row 0 that must not be empty,
            // not row 21.
            if (skokNA && wiersze[static_cast<std::size_t>(cel)].pusty)
                ostrzez(r, pole::NA, Regula::SkokDoPustego,
                        Mnem(w, pole::TEST) + ": skok do pustego wiersza " + std::to_string(cel));
            // Without an ENI row in the memory an empty row 254 is not reported.
            if (w.test == test::TINT && jestENI && wiersze[254].pusty)
                ostrzez(r, pole::TEST, Regula::SkokDoPustego,
                        "Test TINT: przy przerwaniu skok do pustego wiersza 254");
        }
    }
    // Headers are turned back into field numbers, since by spelling "ALU" would come before "S1".
    // The stable sort keeps warnings on the same field in the order the checks made them.
    std::stable_sort(wynik.begin(), wynik.end(), [](const Ostrzezenie& a, const Ostrzezenie& b) {
        auto nr = [](const std::string& p) {
            for (int k = 0; k <= pole::Liczba; ++k)
                if (NaglowekPola(k) == p) return k;
            return 0;
        };
        return a.wiersz != b.wiersz ? a.wiersz < b.wiersz : nr(a.pole) < nr(b.pole);
    });
    return wynik;
}

} // namespace kantrix::sprawdz
