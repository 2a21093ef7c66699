#pragma once
// The next-address inserter: a number 0 to 255 for the NA cell.
#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;

namespace kantrix {

class TWstawiaczNA : public QDialog {
    Q_OBJECT
public:
    explicit TWstawiaczNA(QWidget* rodzic = nullptr);

    // Shows the dialog with `poczatkowa` in the spin edit and waits. The
    // confirmed value (0 to 255; 0 means an empty cell) or nothing when
    // cancelled.
    std::optional<int> Wprowadz(int poczatkowa);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // "&Zatwierdź"
    QPushButton* BitBtn2 = nullptr; // "&Kasuj"
    QPushButton* BitBtn3 = nullptr; // "&Anuluj"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void BitBtn1Click();
    void BitBtn2Click();
};

} // namespace kantrix
