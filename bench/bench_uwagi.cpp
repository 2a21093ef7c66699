// The editor's warnings after an edit: the rules over all 256 rows, the row
// marks handed to the table model and the list of warnings rebuilt, as on
// every change of the microprogram. It has to stay well under a millisecond.
#include "core/Pola.h"
#include "pm/ModelTabeliPMQt.h"
#include "pm/PamiecMikroprogramu.h"
#include "pm/PrzykladowyMikroprogram.h"
#include "pm/TUwagi.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace kantrix;

QApplication& Aplikacja() {
    static int argc = 1;
    static char nazwa[] = "bench_uwagi";
    static char* argv[] = {nazwa, nullptr};
    static QApplication* a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *a;
}

// The example microprogram with `dodatkowe` of its empty rows filled with
// ALU operations whose latches nobody loads: two warnings a row.
void WypelnijPM(PamiecMikroprogramu& pm, int dodatkowe) {
    WczytajPrzykladowyMikroprogram(pm);
    for (int r = 0, n = 0; r < 256 && n < dodatkowe; ++r) {
        bool pusty = true;
        for (int p = 1; p <= pole::Liczba; ++p)
            pusty = pusty && pm.CzytajPole(r, p).empty();
        if (!pusty) continue;
        pm.UstawPole(r, pole::ALU, "ADS");
        pm.UstawPole(r, pole::TEST, "UNB");
        pm.UstawPole(r, pole::NA, "0");
        ++n;
    }
}

void BM_UwagiPoZmianie(benchmark::State& state) {
    Aplikacja();
    auto pm = std::make_unique<PamiecMikroprogramu>();
    WypelnijPM(*pm, static_cast<int>(state.range(0)));
    QWidget okno;
    ModelTabeliPM model(*pm);
    TUwagi uwagi(*pm, model, &okno);
    for (auto _ : state)
        uwagi.Odswiez();
    state.counters["uwagi"] = static_cast<double>(uwagi.Ostrzezenia().size());
}
// None, a few, and every empty row of the example filled.
BENCHMARK(BM_UwagiPoZmianie)->Arg(0)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
