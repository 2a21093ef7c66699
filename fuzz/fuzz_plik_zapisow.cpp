// Feeds arbitrary bytes, as a slot file, to every reading operation, then
// writes into the damaged file with every changing operation (slots,
// descriptions, granting and deleting every log, log blocks up to the
// directory's end) and checks that what was written reads back equal, that
// nothing outside the operation changed, and that a failed operation
// changed nothing at all.
#include "Sprawdz.h"
#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "storage/ObrazPliku.h"
#include "storage/PlikZapisow.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using namespace kantrix;
namespace pz = kantrix::PlikZapisow;

namespace {

const std::filesystem::path& Plik() {
    static const std::filesystem::path p =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("kantrix_fuzz_" + std::to_string(::getpid()) + ".orx");
    static const bool sprzatanie = std::atexit([] {
                                       std::error_code ec;
                                       std::filesystem::remove(p, ec);
                                   }) == 0;
    (void)sprzatanie;
    return p;
}

template <class F> void Sprobuj(F&& f) {
    try {
        f();
    } catch (const BladPliku&) {
        // a short or unreadable file: reported, as it should be
    }
}

using Bajty = std::vector<std::uint8_t>;

// The real file system without flushes to the disk: what is checked here
// does not depend on them, and they would make each run take seconds.
SystemPlikow& System() {
    static class : public SystemPlikow {
    public:
        int Utrwal(int) override { return 0; }
    } system;
    return system;
}

Bajty Plik_() {
    std::ifstream f(Plik(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Bytes [od, od + ile) of both images are the only ones that may differ.
void TylkoZakres(const Bajty& przed, const Bajty& po, std::size_t od, std::size_t ile) {
    Sprawdz(przed.size() == po.size());
    for (std::size_t i = 0; i < przed.size(); ++i)
        if (i < od || i >= od + ile) Sprawdz(przed[i] == po[i]);
}
void TylkoZakresy(const Bajty& przed, const Bajty& po,
                  std::initializer_list<std::pair<std::size_t, std::size_t>> z) {
    Sprawdz(przed.size() == po.size());
    for (std::size_t i = 0; i < przed.size(); ++i) {
        bool wolno = false;
        for (auto [od, ile] : z)
            wolno = wolno || (i >= od && i < od + ile);
        if (!wolno) Sprawdz(przed[i] == po[i]);
    }
}

// The text of every log's first run of blocks, and whether the file holds
// all of it (a log the file cuts short may grow by the zeros of a later
// block written past it).
struct TekstLogu {
    std::string tekst;
    bool caly = true;
};
std::vector<TekstLogu> Logi(const Bajty& b) {
    std::vector<TekstLogu> v(pz::LiczbaLogow);
    if (b.size() < pz::OffsetOpisow) return v;
    const auto k = ObrazPliku(b).Katalog();
    for (int n = 1; n <= pz::LiczbaLogow; ++n) {
        auto& log = v[static_cast<std::size_t>(n - 1)];
        int start = 0;
        for (int e = 1; e <= pz::LiczbaWpisow && start == 0; ++e)
            if (k[static_cast<std::size_t>(e - 1)].numerLogu == n) start = e;
        for (int e = start;
             start > 0 && e < pz::LiczbaWpisow && k[static_cast<std::size_t>(e - 1)].numerLogu == n; ++e) {
            const std::size_t od = static_cast<std::size_t>(pz::OffsetBloku(e));
            const std::size_t ile = k[static_cast<std::size_t>(e - 1)].wypelnienie;
            if (od + ile > b.size()) {
                log.caly = false;
                break;
            }
            log.tekst.append(reinterpret_cast<const char*>(b.data() + od), ile);
        }
    }
    return v;
}

// Logs other than `numer` that the file held whole read the same.
void InneLogiBezZmian(const std::vector<TekstLogu>& przed, const Bajty& po, int numer) {
    const auto teraz = Logi(po);
    for (int m = 1; m <= pz::LiczbaLogow; ++m) {
        const auto i = static_cast<std::size_t>(m - 1);
        if (m != numer && przed[i].caly) Sprawdz(teraz[i].tekst == przed[i].tekst);
    }
}

// One changing operation: on failure the file is unchanged, byte for byte.
template <class F> bool Zmien(F&& f) {
    const Bajty przed = Plik_();
    try {
        f();
        return true;
    } catch (const BladPliku&) {
        Sprawdz(Plik_() == przed);
        return false;
    }
}

void Pisz(std::uint8_t ziarno) {
    const auto& plik = Plik();
    // Slots: the record, its flag and its description, nothing else.
    PamiecMikroprogramu pm;
    for (int r = 0; r < 256; r += 7)
        pm.UstawPole(r, pole::NA, std::to_string((r + ziarno) % 256));
    PamiecOperacyjna pao;
    pao.Ustaw(ziarno, ziarno, FormatKomorki::DA);
    const int slot = ziarno % 5 + 1;
    const std::string opis = "opis " + std::to_string(ziarno);
    Bajty przed = Plik_();
    if (Zmien([&] { pz::ZapiszSlotPM(plik, slot, pm, opis, System()); })) {
        const Bajty po = Plik_();
        TylkoZakresy(przed, po,
                     {{pz::OffsetZapisuPM(slot), pz::RozmiarZapisuPM},
                      {pz::OffsetZnacznikowPM + slot - 1, 1},
                      {pz::OffsetOpisu(5 + slot), 30}});
        PamiecMikroprogramu wczytana;
        pz::CzytajPM(plik, slot, wczytana);
        Sprawdz(pz::KodujPM(wczytana) == pz::KodujPM(pm));
        Sprawdz(pz::CzytajZnacznikPM(plik, slot) == 1 && pz::CzytajOpis(plik, 5 + slot) == opis);
    }
    przed = Plik_();
    if (Zmien([&] { pz::ZapiszSlotPAO(plik, slot, pao, opis, System()); })) {
        TylkoZakresy(przed, Plik_(),
                     {{pz::OffsetZapisuPAO(slot), pz::RozmiarZapisuPAO},
                      {pz::OffsetZnacznikowPAO + slot - 1, 1},
                      {pz::OffsetOpisu(slot), 30}});
        PamiecOperacyjna wczytana;
        pz::CzytajPAO(plik, slot, wczytana);
        Sprawdz(pz::KodujPAO(wczytana) == pz::KodujPAO(pao));
    }
    przed = Plik_();
    const int d = ziarno % 15 + 1;
    if (Zmien([&] { pz::ZapiszOpis(plik, d, "ąę" + opis, System()); })) {
        TylkoZakres(przed, Plik_(), pz::OffsetOpisu(d), 30);
        Sprawdz(pz::CzytajOpis(plik, d) == "ąę" + opis);
    }

    // Every log granted (its old text deleted) and deleted: the other logs'
    // texts and everything before the directory's blocks stay.
    for (int n = 1; n <= pz::LiczbaLogow; ++n) {
        przed = Plik_();
        const auto logiPrzed = Logi(przed);
        if (n % 2 == 1) {
            pz::Przydzial p{};
            if (!Zmien([&] { p = pz::PrzydzielLog(plik, n, "log", true, System()); })) continue;
            const Bajty po = Plik_();
            if (p != pz::Przydzial::Przydzielono) {
                Sprawdz(po == przed);
                continue;
            }
            Sprawdz(pz::CzytajOpis(plik, 10 + n) == "log");
            InneLogiBezZmian(logiPrzed, po, n);
        } else {
            int start = 0;
            try {
                start = pz::ZnajdzPoczatekLogu(plik, n);
            } catch (const BladPliku&) {
                continue;
            }
            if (start == 0) continue;
            if (!Zmien([&] { pz::UsunLog(plik, n, start, System()); })) continue;
            InneLogiBezZmian(logiPrzed, Plik_(), n);
        }
        const Bajty po = Plik_();
        // The fixed part outside the directory and the log descriptions is untouched.
        const auto stala = static_cast<std::ptrdiff_t>(std::min<std::size_t>(przed.size(), pz::OffsetBlokow));
        Sprawdz(po.size() >= static_cast<std::size_t>(stala));
        TylkoZakresy(Bajty(przed.begin(), przed.begin() + stala), Bajty(po.begin(), po.begin() + stala),
                     {{pz::OffsetKatalogu, 600}, {pz::OffsetOpisu(11), 150}});
    }

    // Log blocks appended until the directory is full: each reads back,
    // entry 200 is never used, and no other log changes.
    const int numer = ziarno % 5 + 1;
    MagazynWPliku magazyn(plik, System());
    pz::BlokLogu blok{};
    const auto logiPrzed = Logi(Plik_());
    for (int i = 0; i < pz::LiczbaWpisow; ++i) {
        blok.fill(static_cast<char>('a' + i % 26));
        const auto wypelnienie = static_cast<std::uint16_t>((i * 37 + ziarno) % 2001);
        int k = 0;
        try {
            k = magazyn.ZapiszBlokLogu(numer, wypelnienie, blok, i % 3 == 0);
        } catch (const BladPliku&) {
            break; // a file too short for blocks
        }
        if (k == 0) break;
        Sprawdz(k >= 1 && k < pz::LiczbaWpisow);
        Sprawdz(pz::CzytajWpis(plik, k) == (WpisKatalogu{static_cast<std::uint8_t>(numer), wypelnienie}));
        const auto b = pz::CzytajBlok(plik, k);
        Sprawdz(b && *b == blok);
    }
    InneLogiBezZmian(logiPrzed, Plik_(), numer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    {
        std::ofstream f(Plik(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(dane), static_cast<std::streamsize>(rozmiar));
    }
    const auto& plik = Plik();
    (void)pz::SprawdzSygnature(plik);
    Sprobuj([&] {
        const auto katalog = pz::CzytajKatalog(plik);
        for (const auto& w : katalog)
            if (w.wypelnienie > pz::RozmiarBloku) std::abort();
        for (int log = 0; log <= 255; log += 51) {
            const int b = pz::BlokDlaLogu(katalog, log);
            if (b < 0 || b >= pz::LiczbaWpisow) std::abort();
            (void)pz::PierwszyWolnyLubLogu(katalog, log);
        }
    });
    for (int n : {1, 2, 199, 200})
        Sprobuj([&] { (void)pz::CzytajWpis(plik, n); });
    for (int n = 1; n <= pz::LiczbaOpisow; ++n)
        Sprobuj([&] {
            if (DlugoscCp1250(pz::CzytajOpis(plik, n)) > pz::MaksDlugoscOpisu) std::abort();
        });
    for (int s = 1; s <= pz::LiczbaSlotow; ++s) {
        Sprobuj([&] { (void)pz::CzytajZnacznikPM(plik, s); });
        Sprobuj([&] { (void)pz::CzytajZnacznikPAO(plik, s); });
        Sprobuj([&] {
            PamiecMikroprogramu pm;
            pz::CzytajPM(plik, s, pm);
            (void)KodMikrorozkazu(pm, 0);
        });
        Sprobuj([&] {
            PamiecOperacyjna pao;
            pz::CzytajPAO(plik, s, pao);
        });
    }
    for (int log = 1; log <= pz::LiczbaLogow; ++log)
        Sprobuj([&] {
            const int start = pz::ZnajdzPoczatekLogu(plik, log);
            if (start == 0) return;
            const auto bloki = pz::CzytajBlokiLogu(plik, start);
            if (bloki.size() >= pz::LiczbaWpisow) std::abort();
            for (const auto& b : bloki)
                if (b.size() > pz::RozmiarBloku) std::abort();
        });
    for (int n : {1, 11, 200})
        Sprobuj([&] { (void)pz::CzytajBlok(plik, n); });
    // Last, as they rewrite the file.
    Pisz(rozmiar > 0 ? dane[0] : 0);
    return 0;
}
