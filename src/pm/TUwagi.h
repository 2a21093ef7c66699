#pragma once
// Warnings about the microprogram while it is written: the checker's rules
// of the cycle run on every change of the memory, each row with a warning is
// marked in the table's row header (its tool tip the warnings in Polish),
// and this small window lists them all, with the warnings of the table's
// current row below the list. Enter or a double click on a warning goes to
// its cell. Nothing is ever blocked; switched off, neither marks nor list
// are shown.
#include "core/Subskrypcje.h"
#include "sprawdz/Lint.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QTimer;
class QTreeWidget;

namespace kantrix {

class ModelTabeliPM;
class PamiecMikroprogramu;

class TUwagi : public QWidget {
    Q_OBJECT
public:
    // A window of `okno` (shown and hidden with it while switched on).
    TUwagi(const PamiecMikroprogramu& pm, ModelTabeliPM& model, QWidget* okno);
    ~TUwagi() override;

    // Checks the memory now. A burst of change notices (a paste, a read)
    // is checked once, as soon as the program is idle; an edit of the
    // editor's own calls this when it is done.
    void Odswiez();

    // On: the marks and this window; off: neither. Kept for the whole run.
    void UstawWlaczone(bool wlaczone);
    bool Wlaczone() const { return wlaczone_; }

    // The row the table's cursor is on, for the details below the list.
    void PokazWiersz(int adres);

    const std::vector<sprawdz::Ostrzezenie>& Ostrzezenia() const { return ostrzezenia_; }
    // "S1 – pusta szyna: ..." lines of one row, one a warning; empty when none.
    QString OpisWiersza(int adres) const;

    // Where Enter or a double click on a warning goes: address and field number.
    std::function<void(int adres, int pole)> DoKomorki;
    // Told after every check (the editor shows the count on its button).
    std::function<void()> PoSprawdzeniu;

    QTreeWidget* lista = nullptr;  // row, field, rule, description
    QLabel* szczegoly = nullptr;   // the current row's warnings

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void pokazWyniki();

    const PamiecMikroprogramu& pm_;
    ModelTabeliPM& model_;
    QWidget* okno_;
    QTimer* odlozone_ = nullptr;
    Subskrypcja zmiany_;
    std::vector<sprawdz::Ostrzezenie> ostrzezenia_;
    bool wlaczone_ = true;
    bool umieszczony_ = false;
    int wiersz_ = 0;
};

} // namespace kantrix
