#include "okna/KlawiszeQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace kantrix {

namespace {

class EnterNaPrzycisku : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* okno = static_cast<QWidget*>(o);
        if (!okno->isWindow()) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        // The key reaches the window itself only when the focused control
        // did not take it: a push button that is no default button of a
        // dialog lets it pass.
        auto* przycisk = qobject_cast<QPushButton*>(okno->focusWidget());
        if (!przycisk || przycisk == okno || przycisk->window() != okno || !przycisk->isVisible() ||
            !przycisk->isEnabled())
            return false;
        przycisk->click();
        return true;
    }
};

} // namespace

QObject* WlaczKlawiszeOkien(QObject* aplikacja) {
    if (!aplikacja) return nullptr;
    auto* obsluga = new EnterNaPrzycisku(aplikacja);
    aplikacja->installEventFilter(obsluga);
    return obsluga;
}

} // namespace kantrix
