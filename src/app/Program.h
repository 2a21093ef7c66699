#pragma once
// The whole program: the program-wide state and every window, created once
// in their order and wired together. main() makes one; tests make their own
// with scripted notices.
#include "app/TMain_Orx.h"
#include "core/StanProcesora.h"
#include "okna/SkalowanieQt.h"
#include "pao/PamiecOperacyjna.h"
#include "pao/TPamiecPAO.h"
#include "pm/PamiecMikroprogramu.h"
#include "pm/TOknoPAO.h"
#include "run/TTRYB_RUN.h"
#include "storage/LogPracy.h"
#include "storage/TLog.h"
#include "storage/TOdczyt.h"
#include "storage/TZapis.h"

#include <functional>

namespace kantrix {

class Powiadomienia;
class Zegar;

struct Program {
    Program(Powiadomienia& powiadomienia, Zegar& zegar, const ParametryEkranu& ekran);

    // A slot file named from outside (the command line, a second start):
    // the read dialog on it, on the page of the window in front (the PAO
    // window: PAO; the run window: Logi, with the log closed first as
    // "Pokaż Log" does; otherwise PM). While another dialog is open the file
    // is refused. `odpowiedz` (if given) learns once whether the dialog
    // shows the file; a file that is missing or not a slot file gets the
    // read dialog's notice.
    void OtworzPlik(const QString& plik, std::function<void(bool)> odpowiedz = {});

    Powiadomienia& powiadomienia;
    Zegar& zegar;

    StanProcesora stan;
    PamiecMikroprogramu pm;
    PamiecOperacyjna pao;
    LogPracy log;

    // The windows, in the order of their creation. The log viewer comes
    // before the windows that show their listings in it; creating it has no
    // effect of its own.
    TMain_Orx glowne;
    TLog podglad;
    TOknoPAO oknoPM;
    TPamiecPAO oknoPAO;
    TTRYB_RUN praca;
    TOdczyt odczyt;
    TZapis zapis;
};

} // namespace kantrix
