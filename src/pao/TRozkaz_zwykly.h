#pragma once
// The ordinary-instruction dialog "Rozkaz zwykly": OP, X, S, I and DA of an
// "RZ" word, with the mnemonic list and the OP field following each other.
#include "pao/PamiecOperacyjna.h"

#include <QDialog>
#include <QSpinBox>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kantrix {

// A number field that lets any whole number be typed and brings it to the
// nearer bound when it is read (a non-number counts as the minimum), so a
// value can never spill out of its field; Enter runs PrzyEnter.
class PoleLiczbowe : public QSpinBox {
public:
    using QSpinBox::lineEdit;
    using QSpinBox::QSpinBox;
    std::function<void()> PrzyEnter;
    // Reads the typed text into the range and shows the result.
    int Uzgodnij();

protected:
    QValidator::State validate(QString& tekst, int& pozycja) const override;
    int valueFromText(const QString& tekst) const override;
    void fixup(QString& tekst) const override;
    void keyPressEvent(QKeyEvent* e) override;
};

class TRozkaz_zwykly : public QDialog {
    Q_OBJECT
public:
    explicit TRozkaz_zwykly(PamiecOperacyjna& pamiec, QWidget* rodzic = nullptr);

    // OP 31 ("NOP   - Nic nie rób"), X, S, I 0, DA 0.
    void UstawDomyslne();
    // The fields of an "RZ" cell.
    void Wypelnij(const KomorkaPAO& komorka);
    // Shows the dialog for the given address; the cell is written on confirm.
    int Otworz(int adres);

    // Confirm: writes the composed word with the tag "RZ" and closes.
    void BitBtn1Click();

    QLabel* Label6 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    PoleLiczbowe* SpinEdit1 = nullptr; // OP
    QCheckBox* CheckBoxX1 = nullptr;
    QCheckBox* CheckBoxX0 = nullptr;
    QCheckBox* CheckBoxS1 = nullptr;
    QCheckBox* CheckBoxS0 = nullptr;
    QCheckBox* CheckBoxI1 = nullptr;
    QCheckBox* CheckBoxI0 = nullptr;
    PoleLiczbowe* SpinEdit5 = nullptr; // DA
    QPushButton* BitBtn1 = nullptr;    // "&Zatwierdź"
    QPushButton* BitBtn2 = nullptr;    // "&Anuluj"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ustawBit(QCheckBox* jeden, QCheckBox* zero, bool bit);

    PamiecOperacyjna& pamiec_;
    int adres_ = 0;
};

// Both check boxes of a "1" / "0" pair act as one bit: exactly one is checked.
void PolaczPare(QCheckBox* jeden, QCheckBox* zero);

} // namespace kantrix
