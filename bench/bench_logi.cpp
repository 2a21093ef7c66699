// The checker's "logi" and "raport" on a lab of 1000 slot files, each with
// a full log of 199 blocks, on one thread and on 15: reading a file once
// and the work per file spread over the threads.
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "sprawdz/Polecenia.h"
#include "storage/PlikZapisow.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using namespace kantrix;
namespace fs = std::filesystem;
namespace pz = PlikZapisow;

// One file with log 1 over entries 1 to 199 (cycles, register items, some
// wrong answers), copied 1000 times under students' names.
class PartiaLogow {
public:
    static constexpr int LiczbaPlikow = 1000;
    // The process id keeps parallel runs apart, and a folder left under the same name is emptied
    // first. The log is written once into a template, since copying a finished file costs less
    // than writing 199 blocks a thousand times.
    PartiaLogow() : katalog_(fs::temp_directory_path() / ("kantrix_bench_logi_" + std::to_string(::getpid()))) {
        fs::remove_all(katalog_);
        fs::create_directories(katalog_);
        const fs::path wzor = katalog_ / "wzor.orx";
        pz::UtworzPlikZapisow(wzor);
        ASSERT(pz::PrzydzielLog(wzor, 1, "Student", true) == pz::Przydzial::Przydzielono);
        std::string tekst = "\rLog zapisano we Wtorek,  12.03.2024\r";
        // Runs until the text covers all 199 blocks; whatever goes past the last one is never
        // copied.
        for (int c = 0; tekst.size() < 199 * pz::RozmiarBloku; ++c) {
            tekst += "\r-------------------- " + std::to_string(c % 256) + " --------------------\r";
            tekst += "TAKT=1\tBUS:=0000000000101101\tRAP:=0000000000101101\t\rTAKT=2\tA=0045h\t";
            // The literal is split after \xA5 because the D that follows is a hex digit and would
            // be read as part of the escape.
            if (c % 97 == 0) tekst += "\rA:=0000000000000001   \t***** B\xA3\xA5" "D *****\t";
        }
        // Block k takes the text from (k - 1) * RozmiarBloku, so block 1 starts at offset 0; the
        // last entry of the directory stays unused.
        for (int k = 1; k < pz::LiczbaWpisow; ++k) {
            pz::BlokLogu b{};
            std::copy_n(tekst.data() + (k - 1) * pz::RozmiarBloku, pz::RozmiarBloku, b.begin());
            pz::ZapiszBlok(wzor, k, {1, static_cast<std::uint16_t>(pz::RozmiarBloku)}, b);
        }
        for (int i = 0; i < LiczbaPlikow; ++i) {
            const fs::path p = katalog_ / ("student" + std::to_string(1000 + i) + ".orx");
            fs::copy_file(wzor, p);
            // Description 11 belongs to log 1. Surnames repeat every 37 files: 0 and 37 both get
            // Nazwisko0.
            pz::ZapiszOpis(p, 11, "Student " + std::to_string(i) + " Nazwisko" + std::to_string(i % 37));
        }
        // Without this the folder would hold one file more than LiczbaPlikow, the count the
        // throughput is based on.
        fs::remove(wzor);
    }
    ~PartiaLogow() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(katalog_, ec);
    }
    std::string Katalog() const { return katalog_.string(); }

private:
    static void ASSERT(bool w) {
        if (!w) throw std::runtime_error("partia logów");
    }
    fs::path katalog_;
};

void Polecenie(benchmark::State& state, const char* polecenie) {
    // Built on the first call, before the timed loop, and shared by both commands and both thread
    // counts.
    static PartiaLogow partia;
    const std::string watki = std::to_string(state.range(0));
    for (auto _ : state) {
        std::ostringstream out, err;
        sprawdz::Srodowisko s{out, err, false};
        const int kod = sprawdz::Wykonaj({polecenie, partia.Katalog(), "--watki", watki}, s);
        if (kod != 0) state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * PartiaLogow::LiczbaPlikow);
}

void BM_Logi1000PelnychLogow(benchmark::State& state) {
    Polecenie(state, "logi");
}
// Arg reaches the command as --watki. Real time is used because the main thread's CPU time would
// leave out the work of other threads.
BENCHMARK(BM_Logi1000PelnychLogow)->Arg(1)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Raport1000PelnychLogow(benchmark::State& state) {
    Polecenie(state, "raport");
}
BENCHMARK(BM_Raport1000PelnychLogow)->Arg(1)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
