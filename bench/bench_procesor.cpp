// Microinstructions per second of a small looping microprogram: transfers,
// the ALU, a test and a jump, with a view that shows nothing and answers
// every question right.
#include "Zaslepki.h"
#include "core/Pola.h"
#include "core/Procesor.h"
#include "core/StanProcesora.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace kantrix;

namespace {

using pomiary::WidokPusty;

// A view that reads every box text, as a window would.
class WidokCzytajacy : public WidokPusty {
public:
    std::size_t znaki = 0;
    void PokazRejestr(int, const TekstRejestru& t) override { znaki += t.Tekst().size(); }
};

struct Maszyna {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    PamiecOperacyjna pao;
    pomiary::ZegarStaly zegar{"2024-01-01", "12:00:00", 1};
    LogPracy log{stan, pm, zegar};
    Procesor procesor;

    explicit Maszyna(WidokProcesora& widok) : procesor(stan, pm, pao, log, widok) {
        // 0: A + X -> A over the ALU and the bus.
        pm.UstawPole(0, pole::S1, "IALU");
        pm.UstawPole(0, pole::D1, "OXE");
        pm.UstawPole(0, pole::ALU, "ADS");
        pm.UstawPole(0, pole::S2, "OBE");
        pm.UstawPole(0, pole::D2, "IA");
        // 1: LR -> RAP, A -> X; back to 0 while A is 0, else on.
        pm.UstawPole(1, pole::S1, "OLR");
        pm.UstawPole(1, pole::D1, "IRAP");
        pm.UstawPole(1, pole::S3, "OA");
        pm.UstawPole(1, pole::D3, "IX");
        pm.UstawPole(1, pole::TEST, "TAZ");
        pm.UstawPole(1, pole::NA, "0");
        // 2: LR + 1, jump to 0.
        pm.UstawPole(2, pole::D3, "NSI");
        pm.UstawPole(2, pole::TEST, "UNB");
        pm.UstawPole(2, pole::NA, "0");
        stan.Zerowanie_rejestrow();
        stan[rej::X] = 3;
        stan.LogujWartosci = true;
    }

    void Krok() {
        stan[rej::TrybMakro] = 1;
        procesor.WykonajMikrorozkaz();
    }
};

void Wynik(benchmark::State& state) {
    state.counters["mikrorozkazy/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BezLoguZTekstamiPol(benchmark::State& state) {
    WidokCzytajacy widok;
    Maszyna m(widok);
    m.log.LogWlaczony = false;
    for (auto _ : state)
        m.Krok();
    benchmark::DoNotOptimize(widok.znaki);
    Wynik(state);
}
BENCHMARK(BM_BezLoguZTekstamiPol);

void BM_ZLogiemWPamieci(benchmark::State& state) {
    WidokPusty widok;
    Maszyna m(widok);
    auto magazyn = std::make_unique<MagazynWPamieci>();
    m.log.RozpocznijLog(*magazyn, 1);
    int kroki = 0;
    for (auto _ : state) {
        m.Krok();
        // A log holds at most 199 blocks; start a fresh one before it fills.
        if (++kroki == 500) {
            state.PauseTiming();
            magazyn = std::make_unique<MagazynWPamieci>();
            m.log.RozpocznijLog(*magazyn, 1);
            kroki = 0;
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(m.log.Wypelnienie());
    Wynik(state);
}
BENCHMARK(BM_ZLogiemWPamieci);

} // namespace

namespace {

void BM_AktualizacjaHex(benchmark::State& state) {
    WidokPusty widok;
    Maszyna m(widok);
    m.log.LogWlaczony = false;
    for (auto _ : state)
        m.procesor.AktualizujRejestr(rej::A);
}
BENCHMARK(BM_AktualizacjaHex);

void BM_AktualizacjaTakt(benchmark::State& state) {
    WidokPusty widok;
    Maszyna m(widok);
    m.log.LogWlaczony = false;
    for (auto _ : state)
        m.procesor.AktualizujRejestr(rej::TAKT);
}
BENCHMARK(BM_AktualizacjaTakt);

} // namespace
