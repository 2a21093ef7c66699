#pragma once
// What the run window's files share: its design size, its caption without
// a log, and the setting of one colour of a widget.
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace kantrix::okno_pracy {

// Design size of the window's client area.
constexpr int SzerokoscOkna = 800, WysokoscOkna = 572;

// The window's caption while no work log is being written.
inline const char* const TytulOkna = "Praca procesora";

inline void Kolor(QWidget* w, QPalette::ColorRole rola, const QColor& kolor) {
    QPalette p = w->palette();
    p.setColor(rola, kolor);
    w->setPalette(p);
}

} // namespace kantrix::okno_pracy
