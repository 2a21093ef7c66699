#pragma once
// Two things the run window's tests do beyond clicks and keys: drag a value
// from one register box onto another, and find where a widget lies in the
// window.
#include "run/PoleRejestruQt.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace kantrix::testy {

// Sends a real drag of `zrodlo`'s value over `cel` and drops it; true when
// the box accepted the drag.
inline bool Upusc(PoleRejestru* zrodlo, PoleRejestru* cel) {
    QMimeData dane;
    dane.setData(PoleRejestru::TypPrzeciagania, zrodlo->objectName().toUtf8());
    const QPoint srodek = cel->rect().center();
    QDragEnterEvent wejscie(srodek, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cel, &wejscie);
    const bool przyjete = wejscie.isAccepted();
    QDropEvent upuszczenie(QPointF(srodek), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cel, &upuszczenie);
    return przyjete;
}

// Where a widget lies in the window's own coordinates.
inline QRect WOknie(const QWidget* w, const QWidget* okno) {
    return {w->mapTo(okno, QPoint(0, 0)), w->size()};
}

} // namespace kantrix::testy
