#pragma once
// The "Edycja" page of the run window's control area: the panel Panel1
// with ten register buttons, one of them down at a time. A button of a
// 16-bit register opens its box for typing; "Znak" and "OFF" toggle their
// flag at once. The boxes are the window's: the page reaches them through
// the operations below, which the window sets.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QStackedWidget;
class QTabBar;

namespace kantrix {

struct StanProcesora;
class LogPracy;

class TStronaEdycji : public QWidget {
    Q_OBJECT
public:
    // Fills `rodzic` (the notebook's "Edycja" page) with the button panel;
    // "LK" is down.
    TStronaEdycji(StanProcesora& stan, LogPracy& log, QWidget* rodzic = nullptr);

    // --- what the page asks of the window -----------------------------------
    // Every box normal, the open one closed (the focus does not move).
    std::function<void()> Wybielanie_Edit;
    // Opens register n's box for editing: yellow, open, not draggable, with
    // the keyboard focus.
    std::function<void(int n)> OtworzDoEdycji;
    // Flag n was toggled: its box turns yellow (it stays closed) and shows `tekst`.
    std::function<void(int n, std::string_view tekst)> PokazFlage;

    // SpeedButton<k>, k 1 to 10; nullptr otherwise.
    QAbstractButton* SpeedButton(int k) const;
    QFrame* Panel1 = nullptr;
    QButtonGroup* Grupa = nullptr;

    // What a press of SpeedButton<k> does (the button is set down too).
    void SpeedButtonClick(int k);
    // The "Edycja" page was chosen: "LK" is set down and pressed.
    void WybierzLK() { SpeedButtonClick(1); }

private:
    StanProcesora& stan_;
    LogPracy& log_;
    std::array<QAbstractButton*, 11> przyciski_{};
};

// Wires the tab strip to the notebook the way the control area switches
// pages (the tab strip's Change and Click and the notebook's PageChanged):
//  1. before the page goes away, while the notebook still shows "Edycja",
//     the focus moves to the notebook, so that an open box is left, read
//     back and stored;
//  2. the notebook shows the chosen page and `Notebook1PageChanged` runs
//     (the window's Wybielanie_Edit);
//  3. on "Praca Procesora" `makro` becomes the focused control; on "Edycja"
//     the "LK" button is pressed, which opens the LK box.
// A click on the tab of the page already shown does step 3 again.
// `numerEdycji` is the notebook's index of the "Edycja" page.
void PolaczStrony(QTabBar* tabSet1, QStackedWidget* notebook1, int numerEdycji, TStronaEdycji* edycja,
                  QWidget* makro, std::function<void()> Notebook1PageChanged);

} // namespace kantrix
