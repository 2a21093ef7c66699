// The run window's own events: closing, resizing, keys, and Enter as one
// press per answer.
#include "run/TTRYB_RUN.h"

#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "okna/PomocQt.h"
#include "okna/PowiadomieniaQt.h"
#include "pao/ModelTabeliPAOQt.h"
#include "pao/PamiecOperacyjna.h"
#include "pao/TTabelaPAO.h"
#include "pm/ModelTabeliPMQt.h"
#include "pm/TTabelaPM.h"
#include "run/EdycjaRejestrow.h"
#include "run/OpisEtykiet.h"
#include "run/TSciezkaDanych.h"
#include "run/TStronaEdycji.h"
#include "run/WspolneTTRYB_RUN.h"
#include "storage/LogPracy.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTableView>

#include <algorithm>
#include <utility>
#include <vector>

namespace kantrix {

using namespace okno_pracy;

// --- window events -------------------------------------------------------------------

void TTRYB_RUN::closeEvent(QCloseEvent* e) {
    if (CyklTrwa()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TTRYB_RUN::reject() {
    if (CyklTrwa()) return;
    QDialog::reject();
}

void TTRYB_RUN::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // On a screen wider than 4:3 the scaled design area stands in the middle
    // of the maximised window.
    const int nowe = PrzesuniecieDoSrodka(width(), szerokoscProjektu_);
    if (nowe == przesuniecie_) return;
    PrzesunPotomkow(this, nowe - przesuniecie_);
    przesuniecie_ = nowe;
}

void TTRYB_RUN::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TTRYB_RUN::keyPressEvent(QKeyEvent* e) {
    // Esc does not close the work window; "&Wyjście" does.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TTRYB_RUN::changeEvent(QEvent* e) {
    // A key released while another window is active is released there: the
    // window forgets what it knew of Enter. A key still held when the student
    // comes back repeats as pairs of one moment, which stay repeats.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) {
        enterTrzymany_ = false;
        enterZwolniony_ = false;
    }
    QDialog::changeEvent(e);
}

namespace {
bool JestEnter(const QKeyEvent* k) {
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}
} // namespace

void TTRYB_RUN::sledzEnter(const QKeyEvent* k) {
    // A key held down repeats. Qt marks a repeat only when it sees the
    // window system's release and press as one pair; unmarked, a repeat is
    // a release and a press of the same moment, or a press with no release
    // before it.
    if (k->type() == QEvent::KeyRelease) {
        enterTrzymany_ = false;
        enterZwolniony_ = true;
        czasZwolnienia_ = k->timestamp();
        return;
    }
    const bool powtorzenie = k->isAutoRepeat() || enterTrzymany_ ||
                             (enterZwolniony_ && k->timestamp() != 0 && k->timestamp() == czasZwolnienia_);
    enterTrzymany_ = true;
    enterZwolniony_ = false;
    nowyEnter_ = !powtorzenie;
}

bool TTRYB_RUN::enterDlaPytania(const QKeyEvent* k) {
    // One press answers one question: a press that began before the box
    // opened, or a repeat of a key held since then, never confirms it.
    if (!nowyEnter_) return false;
    return k->timestamp() == 0 || k->timestamp() > czasOtwarciaPytania_;
}

bool TTRYB_RUN::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type typ = e->type();
    if (typ == QEvent::KeyPress || typ == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool tutaj = o->isWidgetType() && static_cast<QWidget*>(o)->window() == this;
        // An event reaches the filter once for each object it passes on
        // its way; it counts once, at the object that has the focus.
        const QWidget* fokus = QApplication::focusWidget();
        const bool pierwszy =
            o->isWidgetType() && (fokus ? o == fokus : static_cast<QWidget*>(o)->isWindow());
        if (typ == QEvent::KeyRelease) {
            // Seen again on each object it passes; the same each time.
            if (JestEnter(k)) sledzEnter(k);
            return QDialog::eventFilter(o, e);
        }
        if (pierwszy && k->timestamp() != 0) {
            czasZdarzenia_ = k->timestamp();
            odZdarzenia_.start();
        }
        if (o == tabelaPAO_ && TabelaPAOKeyDown(k)) return true;
        if (JestEnter(k) && tutaj) {
            // A press is handled (and seen) once, here; it goes no further.
            sledzEnter(k);
            if (!CzekaNaOdpowiedz() || enterDlaPytania(k)) FormKeyDown();
            return true;
        }
    } else if (typ == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->timestamp() != 0 && m->timestamp() >= czasZdarzenia_) {
            czasZdarzenia_ = m->timestamp();
            odZdarzenia_.start();
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace kantrix
