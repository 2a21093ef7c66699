// The checker on a lab's worth of files: a batch of generated students'
// files run through the thread pool, and lint of a full microprogram.
#include "pao/PamiecOperacyjna.h"
#include "storage/PrzykladoweProgramy.h"
#include "pm/PamiecMikroprogramu.h"
#include "pm/PrzykladowyMikroprogram.h"
#include "sprawdz/Lint.h"
#include "sprawdz/Pliki.h"
#include "sprawdz/Uruchom.h"
#include "storage/PlikZapisow.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

using namespace kantrix;
namespace fs = std::filesystem;

// 1000 files, each the example microprogram and a program that loops for
// ever (A := A + M[10], M[11] := A), M[10] different in every file.
class Partia {
public:
    static constexpr int LiczbaPlikow = 1000;
    Partia() : katalog_(fs::temp_directory_path() / ("kantrix_bench_partia_" + std::to_string(::getpid()))) {
        fs::remove_all(katalog_);
        fs::create_directories(katalog_);
        ZapiszPlikPrzykladow(katalog_ / "wzor.orx");
        auto pao = std::make_unique<PamiecOperacyjna>();
        for (int i = 0; i < LiczbaPlikow; ++i) {
            const fs::path p = katalog_ / ("student" + std::to_string(1000 + i) + ".orx");
            fs::copy_file(katalog_ / "wzor.orx", p);
            pao->KasujTabele();
            for (const KomorkaPrzykladu& k :
                 {Rozkaz(0, op::ADS, 10), Rozkaz(1, op::STA, 11), Rozkaz(2, op::UNB, 0), Dana(10, i + 1)})
                pao->Ustaw(k.adres, k.slowo, k.format);
            PlikZapisow::ZapiszPAO(p, 1, *pao);
            pliki_.push_back(p);
        }
        fs::remove(katalog_ / "wzor.orx");
    }
    ~Partia() {
        std::error_code ec;
        fs::remove_all(katalog_, ec);
    }
    const fs::path& Katalog() const { return katalog_; }

private:
    fs::path katalog_;
    std::vector<fs::path> pliki_;
};

// Collecting the files, reading both slots of each and running 10 000
// microinstructions, on every core.
void BM_Partia1000Plikow(benchmark::State& state) {
    static Partia partia;
    sprawdz::UstawieniaPrzebiegu u;
    u.limit = 10'000;
    long long cykle = 0;
    for (auto _ : state) {
        const auto pliki = sprawdz::ZbierzPliki({partia.Katalog().string()});
        std::vector<sprawdz::PrzebiegPliku> wyniki(pliki.size());
        sprawdz::Rownolegle(pliki.size(), 0,
                            [&](std::size_t i) { wyniki[i] = sprawdz::UruchomPlik(pliki[i].plik, u); });
        for (const auto& w : wyniki)
            cykle += w.wynik.cykle;
        if (wyniki.size() != Partia::LiczbaPlikow || !wyniki.back().blad.empty())
            state.SkipWithError("partia");
    }
    state.counters["mikrorozkazy/s"] =
        benchmark::Counter(static_cast<double>(cykle), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Partia1000Plikow)->Unit(benchmark::kMillisecond)->UseRealTime();

// All 256 rows used: the example microprogram and, in its empty rows,
// transfers, ALU operations and conditional jumps.
void BM_Lint256Wierszy(benchmark::State& state) {
    auto pm = std::make_unique<PamiecMikroprogramu>();
    WczytajPrzykladowyMikroprogram(*pm);
    for (int r = 0; r < 256; ++r) {
        bool pusty = true;
        for (int p = 1; p <= pole::Liczba; ++p)
            pusty = pusty && pm->CzytajPole(r, p).empty();
        if (!pusty) continue;
        pm->UstawPole(r, pole::S1, "IALU");
        pm->UstawPole(r, pole::D1, "OXE");
        pm->UstawPole(r, pole::ALU, r % 2 ? "ADS" : "SUS");
        pm->UstawPole(r, pole::S2, "OBE");
        pm->UstawPole(r, pole::D2, "IA");
        pm->UstawPole(r, pole::TEST, "TAZ");
        pm->UstawPole(r, pole::NA, std::to_string((r * 7 + 3) % 256));
    }
    std::size_t ostrzezenia = 0;
    for (auto _ : state)
        ostrzezenia += sprawdz::Lint(*pm).size();
    benchmark::DoNotOptimize(ostrzezenia);
}
BENCHMARK(BM_Lint256Wierszy)->Unit(benchmark::kMicrosecond);

} // namespace
