// The work log written into a real slot file: bytes of log text per second
// while a run goes on (every full block goes to the file under the file's
// lock), and the cost of the flush at the end of a run.
#include "Zaslepki.h"
#include "core/StanProcesora.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "storage/PlikZapisow.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace kantrix;

// A slot file in the temporary folder, removed at the end.
struct PlikTymczasowy {
    std::filesystem::path sciezka =
        std::filesystem::temp_directory_path() / ("kantrix_bench_log_" + std::to_string(::getpid()) + ".orx");
    ~PlikTymczasowy() {
        std::error_code ec;
        std::filesystem::remove(sciezka, ec);
    }
};

struct Stanowisko {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    pomiary::ZegarStaly zegar{"2024-03-12", "14:05:09", 2};
    LogPracy log{stan, pm, zegar};
    PlikTymczasowy plik;

    // A fresh file and log 1 started in it, as the save dialog does.
    void Rozpocznij() {
        PlikZapisow::UtworzPlikZapisow(plik.sciezka);
        log.PlikLoguWybrany = true;
        log.RozpocznijLog(plik.sciezka, 1);
    }
};

// Lines like those of a run: register values, field lines, separators.
std::vector<std::string> LinieLogu() {
    return {"\rBUS=0000000000000101\t",
            "RR=0000000000000011\t",
            "\rS1\t___ OLR ___\tzawartość rejestru LR na szynę\t",
            "\r-------------------- 12 --------------------",
            "\rA:=0000000000000111\t",
            "TAKT=2\t"};
}

// Log text through the writer into the file; one iteration fills 190 of
// the file's 199 blocks, so each run of the log stays inside one file.
void LogDoPliku(benchmark::State& state) {
    auto s = std::make_unique<Stanowisko>();
    const auto linie = LinieLogu();
    constexpr std::size_t NaPrzebieg = 190 * PlikZapisow::RozmiarBloku;
    std::int64_t bajty = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s->Rozpocznij();
        state.ResumeTiming();
        std::size_t dopisane = 0;
        while (dopisane < NaPrzebieg) {
            for (const auto& l : linie) {
                s->log.DopiszDoBloku(l);
                dopisane += l.size();
            }
        }
        bajty += static_cast<std::int64_t>(dopisane);
    }
    if (s->log.TekstPominiety() || s->log.ZaleglychBlokow() != 0) state.SkipWithError("text lost");
    state.SetBytesProcessed(bajty);
}
BENCHMARK(LogDoPliku)->Unit(benchmark::kMillisecond);

// The flush at the end of a run: the partly filled block and its entry,
// each flushed to the disk.
void DomkniecieLogu(benchmark::State& state) {
    auto s = std::make_unique<Stanowisko>();
    s->Rozpocznij();
    for (auto _ : state) {
        s->log.DopiszDoBloku("\rjeszcze jedna linia\t");
        s->log.DomknijLog();
    }
    if (s->log.Wypelnienie() == 0) state.SkipWithError("nothing flushed");
}
BENCHMARK(DomkniecieLogu)->Unit(benchmark::kMicrosecond);

} // namespace
