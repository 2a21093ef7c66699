#pragma once
// The save dialog ("Zapis danych do pliku"): stores the main memory or the
// microprogram memory into one of five slots of a slot file, or grants one
// of five log slots to the work log writer. The caller shows one page.
#include "storage/TDialogSlotow.h"

#include <QString>
#include <array>
#include <functional>

class QLineEdit;

namespace kantrix {

class PamiecMikroprogramu;
class PamiecOperacyjna;
class LogPracy;

class TZapis : public TDialogSlotow {
    Q_OBJECT
public:
    TZapis(PamiecMikroprogramu& pm, PamiecOperacyjna& pao, LogPracy& log, Powiadomienia& powiadomienia,
           QWidget* rodzic = nullptr);

    // "&Zapisz" of the memory windows: asks for the slot file, checks it and
    // shows the dialog on that page. True when the memory was saved.
    bool PokazPM();
    bool PokazPAO();
    // Asks for the work log's slot file at the first cycle of a run and
    // shows the "Logi" page; the user's answer starts the log or turns it off.
    void WybierzPlikLogu();

    // Sets the run window's caption ("Log składuję w pliku ..." or "Praca bez
    // zapisu logu !").
    std::function<void(const QString&)> UstawTytulPracy;

    QLineEdit* PoleOpisu(int opis) const { return pola_[std::size_t(opis - 1)]; }

    void BitBtn1Click() override;
    void RadioButtonClick(int opis) override;
    // Esc, "Anuluj" and the window's close command.
    void reject() override;

private:
    enum class Wynik { Anulowano, ZlyPlik, Blad, Pokazano };
    Wynik pokaz(Strona s);
    bool przygotuj();
    void zapiszPamiec(Strona s);
    void przydzielLog();
    void bezLogu();
    QString opisDoZapisu(int opis) const;
    void tytulPracy(const QString& tekst);

    PamiecMikroprogramu& pm_;
    PamiecOperacyjna& pao_;
    LogPracy& log_;
    std::array<QLineEdit*, 15> pola_{};
    std::array<QString, 3> zapamietany_{};
    bool zapisano_ = false;
};

} // namespace kantrix
