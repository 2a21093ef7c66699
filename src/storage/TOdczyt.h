#pragma once
// The read dialog: loads the main memory or the microprogram memory from
// one of five slots of a slot file, or opens a saved work log in the log
// viewer. The caller shows one page.
#include "storage/TDialogSlotow.h"

namespace kantrix {

class PamiecMikroprogramu;
class PamiecOperacyjna;
class TLog;

class TOdczyt : public TDialogSlotow {
    Q_OBJECT
public:
    TOdczyt(PamiecMikroprogramu& pm, PamiecOperacyjna& pao, TLog& podglad, Powiadomienia& powiadomienia,
            QWidget* rodzic = nullptr);

    // "&Odczytaj" of the memory windows: asks for the slot file, checks it
    // and shows the dialog on that page. True when the memory was replaced.
    bool PokazPM();
    bool PokazPAO();
    // "Pokaż Log" of the run window (which flushes the log being written
    // first): asks for the slot file and shows the "Logi" page.
    void PokazLogi();
    // A slot file named from outside (the command line, a second start):
    // the dialog on page `s` for `nazwa`, without the chooser, with the same
    // checks and notices; the user may turn to any page by its tab, "Logi"
    // included, whose "Odczytaj" opens the log viewer. True when a memory
    // was replaced.
    bool PokazPlik(Strona s, const QString& nazwa);

    void BitBtn1Click() override;

private:
    bool pokaz(Strona s);
    bool pokazPlik(const QString& nazwa);
    void czytajPamiec(Strona s);
    void pokazLog();

    PamiecMikroprogramu& pm_;
    PamiecOperacyjna& pao_;
    TLog& podglad_;
    bool odczytano_ = false;
};

} // namespace kantrix
