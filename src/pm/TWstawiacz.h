#pragma once
// A column inserter: a modal choice of one vocabulary entry for a
// microprogram cell. The eleven members (S1 ... ALU, D2 and its shift
// variant) are this one class, each built from its entry of the member table.
#include <QDialog>
#include <QRadioButton>
#include <optional>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace kantrix {

struct ElementWstawiacza;

class TWstawiacz : public QDialog {
    Q_OBJECT
public:
    TWstawiacz(const ElementWstawiacza& element, QWidget* rodzic = nullptr);

    const ElementWstawiacza& Element() const { return element_; }

    // Shows the dialog with item `zaznaczona` selected and waits. The chosen
    // item (0 for the "none" line) or nothing when cancelled.
    std::optional<int> Wybierz(int zaznaczona);
    // The item selected at the moment (-1 when none).
    int Zaznaczona() const;

    QGroupBox* RadioGroup1 = nullptr;
    std::vector<QRadioButton*> Pozycje; // item 0 first
    QPushButton* BitBtn1 = nullptr;     // "&Wybierz"
    QPushButton* BitBtn2 = nullptr;     // "&Anuluj"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    const ElementWstawiacza& element_;
    QButtonGroup* grupa_ = nullptr;
};

// A radio item whose text is a mnemonic and a description set apart by
// blanks. The blanks were counted for one proportional font, so the item is
// drawn in two columns instead: the mnemonic (with its leading blanks), and
// the description at a tab stop shared by every item of the dialog, whatever
// the font. text() stays the whole item text.
class PozycjaWstawiaczaQt : public QRadioButton {
    Q_OBJECT
public:
    PozycjaWstawiaczaQt(const QString& tekst, QWidget* rodzic);

    const QString& Mnemonik() const { return mnemonik_; }
    const QString& Opis() const { return opis_; }
    // Where the mnemonic and the description are drawn, in the item's coordinates.
    QRect ObszarMnemonika() const;
    QRect ObszarOpisu() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int kolumna() const; // the tab stop, from the start of the text
    QString mnemonik_, opis_;
};

// Centres a dialog on the screen it opens on.
void WysrodkujNaEkranie(QWidget* okno);

} // namespace kantrix
