#pragma once
// A whole machine without windows: state, both memories, a work log with a
// fixed clock, the recording view and the processor, the registers zeroed
// and their values logged.
#include "core/Procesor.h"
#include "core/StanProcesora.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "wspolne/WidokNagrywajacy.h"
#include "wspolne/ZegarStaly.h"

namespace kantrix {

struct MaszynaNagrywajaca {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    PamiecOperacyjna pao;
    ZegarStaly zegar;
    LogPracy log{stan, pm, zegar};
    WidokNagrywajacy widok;
    Procesor procesor{stan, pm, pao, log, widok};

    MaszynaNagrywajaca() {
        stan.Zerowanie_rejestrow();
        stan.LogujWartosci = true;
    }

    // The whole microinstruction, every pause stepped on and every question
    // answered from the view's script.
    void Wykonaj() {
        procesor.WykonajMikrorozkaz([this](int n, std::int16_t w) { return widok.OdpowiedzZeSkryptu(n, w); });
    }
    // One register update outside a cycle; a question it asks is answered
    // from the script.
    void Aktualizuj(int n) {
        procesor.AktualizujRejestr(n);
        if (procesor.Stan() == Postoj::Pytanie)
            procesor.Odpowiedz(widok.OdpowiedzZeSkryptu(procesor.PytanyRejestr(), procesor.PytanaWartosc()));
    }
};

} // namespace kantrix
