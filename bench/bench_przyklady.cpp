// The five example programs run from reset to STP, again and again: the
// cost of whole programs through the cycle, the register updates and the
// log. Loading the memories and zeroing the registers happen outside the
// timed part; every figure is microinstructions per second.
#include "Zaslepki.h"
#include "core/Procesor.h"
#include "core/StanProcesora.h"
#include "pao/PamiecOperacyjna.h"
#include "storage/PrzykladoweProgramy.h"
#include "pm/PamiecMikroprogramu.h"
#include "pm/PrzykladowyMikroprogram.h"
#include "sprawdz/WidokSprawdzarki.h"
#include "storage/LogPracy.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

namespace {

using namespace kantrix;

// A view that answers every question right and shows nothing, but composes
// every box text it is handed.
class WidokCzytajacy : public pomiary::WidokPusty {
public:
    void PokazRejestr(int, const TekstRejestru& t) override { benchmark::DoNotOptimize(t.Tekst().size()); }
};

// The window's path: each box remembers the number of the text it shows
// and composes a new text only when the number differs (a code text, which
// has none, is composed already).
class WidokOkna : public pomiary::WidokPusty {
public:
    void PokazRejestr(int n, const TekstRejestru& t) override {
        std::uint32_t& pokazany = pokazane_[static_cast<std::size_t>(n) & 31];
        const std::uint32_t znacznik = t.Znacznik();
        if (znacznik != 0 && znacznik == pokazany) return;
        pokazany = znacznik;
        benchmark::DoNotOptimize(t.Tekst().size());
    }

private:
    std::array<std::uint32_t, 32> pokazane_{}; // 0: nothing shown yet
};

// One microinstruction, its questions answered rightly; out of line, so that
// bench/licz_instrukcje.py can count the instructions of each call.
template <class P> [[gnu::noinline]] void JedenMikrorozkaz(P& procesor) {
    procesor.WykonajMikrorozkaz();
}

bool NaStopie(const StanProcesora& s) {
    return s[rej::RAPS] == adresy_mikroprogramu::Stop &&
           (static_cast<std::uint16_t>(s[rej::RR]) & 0xFF80) == 0;
}

// One machine of each kind; W is the view type, P the processor type.
template <class W, class P> struct Maszyna {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    PamiecOperacyjna pao;
    pomiary::ZegarStaly zegar{"2024-03-12", "14:05:09", 2};
    LogPracy log{stan, pm, zegar};
    W widok;
    P procesor{stan, pm, pao, log, widok};
    MagazynWPamieci magazyn;
    PlikZapisow::Katalog nowyKatalog = magazyn.katalog;

    template <class... A> explicit Maszyna(A&&... a) : widok(std::forward<A>(a)...) {}
};

// Runs the five programs in turn; zLogiem writes the work log into memory.
template <class W, class P, class... A>
void PiecProgramow(benchmark::State& state, bool zLogiem, A&&... argumentyWidoku) {
    auto m = std::make_unique<Maszyna<W, P>>(std::forward<A>(argumentyWidoku)...);
    WczytajPrzykladowyMikroprogram(m->pm);
    const auto programy = PrzykladoweProgramy();
    std::int64_t mikrorozkazy = 0;
    std::size_t nr = 0;
    for (auto _ : state) {
        WczytajProgram(programy[nr], m->pao);
        nr = (nr + 1) % programy.size();
        m->stan.Zerowanie_rejestrow();
        m->stan.LogujWartosci = zLogiem;
        m->log.LogWlaczony = zLogiem;
        if (zLogiem) {
            // A fresh directory each run, so the log never runs out of blocks.
            m->magazyn.katalog = m->nowyKatalog;
            m->log.RozpocznijLog(m->magazyn, 1);
        }
        // Timed by hand: pausing the benchmark's timers costs more than a run.
        const auto start = std::chrono::steady_clock::now();
        while (!NaStopie(m->stan)) {
            m->stan[rej::TrybMakro] = 1;
            JedenMikrorozkaz(m->procesor);
            ++mikrorozkazy;
        }
        const auto koniec = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(koniec - start).count());
        benchmark::DoNotOptimize(m->pao.CzytajSlowo(30));
    }
    state.counters["mikrorozkazy/s"] =
        benchmark::Counter(static_cast<double>(mikrorozkazy), benchmark::Counter::kIsRate);
    state.counters["mikrorozkazy/przebieg"] =
        benchmark::Counter(static_cast<double>(mikrorozkazy) / static_cast<double>(state.iterations()));
}

// The checker's headless run: no texts, no knowledge check, no log.
void BM_Przyklady_Sprawdzarka(benchmark::State& state) {
    PiecProgramow<sprawdz::WidokSprawdzarki, sprawdz::ProcesorSprawdzarki>(state, false, false);
}
BENCHMARK(BM_Przyklady_Sprawdzarka)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same with the virtual do-nothing view of the tests: the cost of the
// view calls alone.
void BM_Przyklady_WidokWirtualnyPusty(benchmark::State& state) {
    PiecProgramow<pomiary::WidokPusty, Procesor>(state, false);
}
BENCHMARK(BM_Przyklady_WidokWirtualnyPusty)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The window's path: every register text built for its box, a box whose
// text did not change left alone.
void BM_Przyklady_OknoZTekstami(benchmark::State& state) {
    PiecProgramow<WidokOkna, Procesor>(state, false);
}
BENCHMARK(BM_Przyklady_OknoZTekstami)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every text composed on every update, changed or not.
void BM_Przyklady_KazdyTekst(benchmark::State& state) {
    PiecProgramow<WidokCzytajacy, Procesor>(state, false);
}
BENCHMARK(BM_Przyklady_KazdyTekst)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The log on, into memory, through the window's path.
void BM_Przyklady_LogWPamieci(benchmark::State& state) {
    PiecProgramow<WidokOkna, Procesor>(state, true);
}
BENCHMARK(BM_Przyklady_LogWPamieci)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
