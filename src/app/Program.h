#pragma once
// The whole program: the program-wide state and every window, created once
// in their order and wired together. main() makes one; tests make their own
// with scripted notices.
#include "app/TCwiczenie.h"
#include "app/TMain_Orx.h"
#include "core/StanProcesora.h"
#include "okna/SkalowanieQt.h"
#include "pao/PamiecOperacyjna.h"
#include "pao/TPamiecPAO.h"
#include "pm/PamiecMikroprogramu.h"
#include "pm/TOknoPM.h"
#include "run/TTRYB_RUN.h"
#include "storage/LogPracy.h"
#include "storage/TLog.h"
#include "storage/TOdczyt.h"
#include "storage/TZapis.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kantrix {

class Powiadomienia;
class Zegar;

struct Program {
    Program(Powiadomienia& powiadomienia, Zegar& zegar, const ParametryEkranu& ekran);

    // The steps of the program's end: value logging on, the end-of-run
    // summary (once, however many ends come), the last log block.
    void ZakonczPrace();
    // Whether either memory differs from what it held after its last save or
    // read (at the start: empty). What the processor itself stores into the
    // main memory does not count: running the program again gives it back.
    bool PamieciZmienione() const;
    // With a memory changed, asks whether to end anyway; true when the
    // program may end. Asked once for the memories as they are: after "Tak"
    // (at the end of a session, say, whose windows are closed afterwards)
    // it asks again only when a memory changes once more.
    bool MoznaZakonczyc();
    // A slot file named from outside (the command line, a second start):
    // the read dialog on it, on the page of the window in front (the PAO
    // window: PAO; the run window: Logi, with the log closed first as
    // "Pokaż Log" does; otherwise PM). While another dialog is open the file
    // is refused, and the student is told why in that dialog. During a
    // cycle the file is taken (`odpowiedz` true) and opened once the cycle
    // has ended. `odpowiedz` (if given) learns once whether the dialog shows
    // the file; a file that is missing or not a slot file gets the read
    // dialog's notice.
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
    TOknoPM oknoPM;
    TPamiecPAO oknoPAO;
    TTRYB_RUN praca;
    TOdczyt odczyt;
    TZapis zapis;
    TCwiczenie cwiczenie;
    // The processor, run and stepped from the run window, which is its view.
    Procesor procesor;

private:
    // The cycle stopped or ended: the failures the log met meanwhile, its
    // notices (a full log), a file handed over during the cycle.
    void poKrokuPracy();

    std::vector<QString> zaleglePowiadomienia_;
    std::optional<QString> plikPoCyklu_;

    using ObrazPM = std::array<std::array<std::string, pole::Liczba>, PamiecMikroprogramu::LiczbaWierszy>;
    using ObrazPAO = std::array<KomorkaPAO, PamiecOperacyjna::LiczbaKomorek>;
    void zapamietajPM() { zapamietaj(zapisanaPM_); }
    void zapamietajPAO() { zapamietaj(zapisanaPAO_); }
    void zapamietaj(ObrazPM& obraz) const;
    void zapamietaj(ObrazPAO& obraz) const;
    bool rozna(const ObrazPM& obraz) const;
    bool rozna(const ObrazPAO& obraz) const;
    bool zmienionaPM() const { return rozna(zapisanaPM_); }
    bool zmienionaPAO() const { return rozna(zapisanaPAO_); }

    ObrazPM zapisanaPM_{};
    ObrazPAO zapisanaPAO_{};
    // The memories as they were when the user agreed to end without saving.
    bool zgoda_ = false;
    ObrazPM zgodaPM_{};
    ObrazPAO zgodaPAO_{};
    bool podsumowano_ = false;
    bool paoPrzedPraca_ = false; // the main memory had unsaved changes before the run window opened
};

} // namespace kantrix
