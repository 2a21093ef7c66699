// The array-sum example run from reset to STP, again and again: the cost of
// a whole program through the cycle, the register updates and the log.
#include "Zaslepki.h"
#include "core/Procesor.h"
#include "core/StanProcesora.h"
#include "pao/PamiecOperacyjna.h"
#include "pao/PrzykladoweProgramy.h"
#include "pm/PamiecMikroprogramu.h"
#include "pm/PrzykladowyMikroprogram.h"
#include "storage/LogPracy.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace kantrix;

// A view that answers every question right and shows nothing, but reads
// every box text.
class WidokCzytajacy : public pomiary::WidokPusty {
public:
    void PokazRejestr(int, const TekstRejestru& t) override { benchmark::DoNotOptimize(t.Tekst().size()); }
};

struct Maszyna {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    PamiecOperacyjna pao;
    pomiary::ZegarStaly zegar{"2024-03-12", "14:05:09", 2};
    LogPracy log{stan, pm, zegar};
    WidokCzytajacy widok;
    Procesor procesor{stan, pm, pao, log, widok};
    MagazynWPamieci magazyn;
    PlikZapisow::Katalog nowyKatalog = magazyn.katalog;
};

bool NaStopie(const StanProcesora& s) {
    return s[rej::RAPS] == adresy_mikroprogramu::Stop &&
           (static_cast<std::uint16_t>(s[rej::RR]) & 0xFF80) == 0;
}

// state.range(0): 1 = the work log is written (into memory), 0 = no log.
void SumaTablicy(benchmark::State& state) {
    auto m = std::make_unique<Maszyna>();
    WczytajPrzykladowyMikroprogram(m->pm);
    const ProgramPrzykladowy& program = PrzykladoweProgramy()[0];
    const bool zLogiem = state.range(0) != 0;
    std::int64_t mikrorozkazy = 0;
    for (auto _ : state) {
        WczytajProgram(program, m->pao);
        m->stan.Zerowanie_rejestrow();
        m->stan.LogujWartosci = zLogiem;
        m->log.LogWlaczony = zLogiem;
        if (zLogiem) {
            // A fresh directory each run, so the log never runs out of blocks.
            m->magazyn.katalog = m->nowyKatalog;
            m->log.RozpocznijLog(m->magazyn, 1);
        }
        while (!NaStopie(m->stan)) {
            m->stan[rej::TrybMakro] = 1;
            m->procesor.WykonajMikrorozkaz();
            ++mikrorozkazy;
        }
        benchmark::DoNotOptimize(m->pao.CzytajSlowo(30));
    }
    if (m->pao.CzytajSlowo(30) != 75) state.SkipWithError("wrong sum");
    state.counters["mikrorozkazy/s"] =
        benchmark::Counter(static_cast<double>(mikrorozkazy), benchmark::Counter::kIsRate);
}
BENCHMARK(SumaTablicy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
