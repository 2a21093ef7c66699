#pragma once
// The data value dialog "Wprowadzanie wartości DANEJ": a datum typed in
// binary, decimal or hexadecimal, filtered as it is typed and converted when
// the writing mode changes.
#include "pao/PamiecOperacyjna.h"
#include "pao/WartoscDanej.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kantrix {

class Powiadomienia;

class TWartoscPAO : public QDialog {
    Q_OBJECT
public:
    TWartoscPAO(PamiecOperacyjna& pamiec, Powiadomienia& powiadomienia, QWidget* rodzic = nullptr);

    // Opens on the given address with the cell's hexadecimal text; the mode
    // starts as "szesnastkowy" and the text is shown unchanged.
    int Otworz(int adres, const QString& tekst);

    TrybZapisu Tryb() const { return biezacy_; }

    void BitBtn1Click();             // "&Zatwierdź"
    void RadioGroup1Click(int tryb); // a mode chosen

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* Tryby[3] = {};
    QPushButton* BitBtn1 = nullptr; // "&Zatwierdź"
    QPushButton* BitBtn2 = nullptr; // "&Anuluj"

    // Where a middle click in the edit box takes its text from: the window
    // system's selection (nothing where the platform has none).
    std::function<QString()> TekstZaznaczenia;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The key filter; true when the key was dealt with here.
    bool Edit1KeyPress(QKeyEvent* e);
    // The other ways text reaches the edit box: a middle click, an input
    // method's composed text, a drop. Each is taken here and its text goes
    // through wpiszZnaki; true when the event was dealt with.
    bool Edit1Wejscie(QEvent* e);
    // The one filter every incoming text passes: character by character,
    // as if typed at the caret (or over the selection).
    void wpiszZnaki(const QString& znaki);
    void zaznaczTryb(TrybZapisu t);
    void blad(const std::string& tekst);

    PamiecOperacyjna& pamiec_;
    Powiadomienia& powiadomienia_;
    QButtonGroup* grupa_ = nullptr;
    int adres_ = 0;
    TrybZapisu biezacy_ = TrybZapisu::Szesnastkowy;
    TrybZapisu poprzedni_ = TrybZapisu::Szesnastkowy;
};

} // namespace kantrix
