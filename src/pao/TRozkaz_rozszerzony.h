#pragma once
// The extended-instruction dialog "Rozkaz rozszerzony": AOP and N of an "RR"
// word, with the mnemonic list and the AOP field following each other.
#include "pao/PamiecOperacyjna.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace kantrix {

class PoleLiczbowe;

class TRozkaz_rozszerzony : public QDialog {
    Q_OBJECT
public:
    explicit TRozkaz_rozszerzony(PamiecOperacyjna& pamiec, QWidget* rodzic = nullptr);

    // AOP 0 ("STP   - stop dynamiczny"), N 0.
    void UstawDomyslne();
    // The fields of an "RR" cell.
    void Wypelnij(const KomorkaPAO& komorka);
    int Otworz(int adres);

    // Confirm: writes the composed word with the tag "RR" and closes.
    void BitBtn1Click();

    QLabel* Label3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    PoleLiczbowe* SpinEdit1 = nullptr; // AOP
    PoleLiczbowe* SpinEdit2 = nullptr; // N
    QPushButton* BitBtn1 = nullptr;    // "&Zatwierdź"
    QPushButton* BitBtn2 = nullptr;    // "&Anuluj"

protected:
    void showEvent(QShowEvent* e) override;

private:
    PamiecOperacyjna& pamiec_;
    int adres_ = 0;
};

} // namespace kantrix
