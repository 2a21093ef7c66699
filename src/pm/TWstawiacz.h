#pragma once
// A column inserter: a modal choice of one vocabulary entry for a
// microprogram cell. The eleven members (S1 ... ALU, D2 and its shift
// variant) are this one class, each built from its entry of the member table.
#include <QDialog>
#include <optional>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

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
    void showEvent(QShowEvent* e) override;

private:
    const ElementWstawiacza& element_;
    QButtonGroup* grupa_ = nullptr;
};

// Centres a dialog on the screen it opens on.
void WysrodkujNaEkranie(QWidget* okno);

} // namespace kantrix
