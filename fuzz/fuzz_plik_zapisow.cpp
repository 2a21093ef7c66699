// Feeds arbitrary bytes, as a slot file, to every reading operation.
#include "core/Kodowanie.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/PlikZapisow.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace kantrix;
namespace pz = kantrix::PlikZapisow;

namespace {

const std::filesystem::path& Plik() {
    static const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("kantrix_fuzz_" + std::to_string(::getpid()) + ".orx");
    return p;
}

template <class F> void Sprobuj(F&& f) {
    try {
        f();
    } catch (const BladPliku&) {
        // a short or unreadable file: reported, as it should be
    }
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
    // Last, as it rewrites the file: removing a log must end on any directory.
    Sprobuj([&] {
        const int start = pz::ZnajdzPoczatekLogu(plik, 1);
        if (start != 0) pz::UsunLog(plik, 1, start);
    });
    return 0;
}
