#pragma once
// The cell-kind dialog "Rodzaj komórki": what an empty main memory cell is
// to hold; each choice opens the dialog of that kind.
#include <QDialog>

class QPushButton;

namespace kantrix {

class PamiecOperacyjna;
class TWartoscPAO;
class TRozkaz_zwykly;
class TRozkaz_rozszerzony;

class TTYP_PAO : public QDialog {
    Q_OBJECT
public:
    TTYP_PAO(PamiecOperacyjna& pamiec, TWartoscPAO& wartosc, TRozkaz_zwykly& zwykly,
             TRozkaz_rozszerzony& rozszerzony, QWidget* rodzic = nullptr);

    // Resets both instruction dialogs to their defaults and asks.
    int Otworz(int adres);

    void BitBtn1Click(); // "&DANA"
    void BitBtn2Click(); // "ROZKAZ   &zwykły"
    void BitBtn3Click(); // "ROZKAZ   &rozszerzony"

    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr; // "&Anuluj"

private:
    PamiecOperacyjna& pamiec_;
    TWartoscPAO& wartosc_;
    TRozkaz_zwykly& zwykly_;
    TRozkaz_rozszerzony& rozszerzony_;
    int adres_ = 0;
};

} // namespace kantrix
