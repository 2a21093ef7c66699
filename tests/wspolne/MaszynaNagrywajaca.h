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
};

} // namespace kantrix
