#pragma once
// The data value dialog "Wprowadzanie wartości DANEJ": a datum typed in
// binary, decimal or hexadecimal, filtered as it is typed and converted when
// the writing mode changes.
#include "pao/PamiecOperacyjna.h"
#include "pao/WartoscDanej.h"

#include <QDialog>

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

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The key filter; true when the key was dealt with here.
    bool Edit1KeyPress(QKeyEvent* e);
    void WpiszZnaki(const QString& znaki);
    void ZaznaczTryb(TrybZapisu t);
    void Blad(const std::string& tekst);

    PamiecOperacyjna& pamiec_;
    Powiadomienia& powiadomienia_;
    QButtonGroup* grupa_ = nullptr;
    int adres_ = 0;
    TrybZapisu biezacy_ = TrybZapisu::Szesnastkowy;
    TrybZapisu poprzedni_ = TrybZapisu::Szesnastkowy;
};

} // namespace kantrix
