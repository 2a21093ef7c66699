#include "okna/DostepnoscQt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <limits>

namespace kantrix {

namespace {

// How far a caption may stand from its control, in pixels.
constexpr int Zasieg = 160;

QString BezAmpersandow(QString t) {
    // "&&" is a literal ampersand; a single one marks the shortcut letter.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t.simplified();
}

bool Kontrolka(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

// The label standing just left of `w` on its line, or just above it, in
// the same parent, that is nobody else's caption yet.
QLabel* PodpisObok(const QWidget* w) {
    const QWidget* rodzic = w->parentWidget();
    if (!rodzic) return nullptr;
    const QRect g = w->geometry();
    QLabel* najblizszy = nullptr;
    int odleglosc = std::numeric_limits<int>::max();
    for (QLabel* l : rodzic->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->buddy() || !l->pixmap().isNull()) continue;
        const QRect p = l->geometry();
        int d = -1;
        const bool wWierszu = p.top() < g.bottom() && p.bottom() > g.top();
        const bool wKolumnie = p.left() < g.right() && p.right() > g.left();
        if (wWierszu && p.right() <= g.left() + 2)
            d = g.left() - p.right();
        else if (wKolumnie && p.bottom() <= g.top() + 2)
            d = g.top() - p.bottom();
        if (d >= 0 && d <= Zasieg && d < odleglosc) {
            odleglosc = d;
            najblizszy = l;
        }
    }
    return najblizszy;
}

bool MaPodpis(const QWidget* w) {
    if (const QWidget* rodzic = w->parentWidget())
        for (const QLabel* l : rodzic->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->buddy() == w) return true;
    return false;
}

// Names `w` after its caption. A button and a control with a caption label
// (its buddy) are named by the toolkit from their current texts, which may
// change while the window is open; the others get a fixed name.
// Set on a button whose name this code keeps in step with its caption.
constexpr const char* NazwaZNapisu = "kantrixNazwaZNapisu";

void Nazwij(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (BezAmpersandow(b->text()).isEmpty() && !b->toolTip().isEmpty()) {
            b->setAccessibleName(b->toolTip());
        } else if (b->text().contains(QLatin1Char('&'))) {
            // The toolkit drops only the first shortcut mark of a caption
            // ("&Kasuj &TABELĘ"): the name is the caption without any.
            b->setAccessibleName(BezAmpersandow(b->text()));
            b->setProperty(NazwaZNapisu, true);
        }
        return;
    }
    if (MaPodpis(w)) return;
    QLabel* podpis = PodpisObok(w);
    const bool naglowek = qobject_cast<QAbstractItemView*>(w) != nullptr; // a table says only its own name
    if (podpis && !naglowek) {
        podpis->setBuddy(w);
        return;
    }
    if (podpis && !BezAmpersandow(podpis->text()).isEmpty()) {
        w->setAccessibleName(BezAmpersandow(podpis->text()));
        return;
    }
    for (const QWidget* r = w->parentWidget(); r && !r->isWindow(); r = r->parentWidget())
        if (const auto* g = qobject_cast<const QGroupBox*>(r); g && !BezAmpersandow(g->title()).isEmpty()) {
            w->setAccessibleName(BezAmpersandow(g->title()));
            return;
        }
}

class NazwyPrzyPokazaniu : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            NazwijKontrolki(static_cast<QWidget*>(o));
        return false;
    }
};

} // namespace

void NazwijKontrolki(QWidget* okno) {
    if (!okno) return;
    // A window without a title (a column inserter) is named by the caption
    // of its group.
    if (okno->windowTitle().isEmpty() && okno->accessibleName().isEmpty())
        for (const QGroupBox* g : okno->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            if (!BezAmpersandow(g->title()).isEmpty()) {
                okno->setAccessibleName(BezAmpersandow(g->title()));
                break;
            }
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        // A caption may have changed since the button was named.
        if (w->property(NazwaZNapisu).toBool()) {
            if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setAccessibleName(BezAmpersandow(b->text()));
            continue;
        }
        if (!w->accessibleName().isEmpty() || !Kontrolka(w)) continue;
        // The parts of a compound control (a spin box's text field, a
        // table's scroll bars) are named by the control itself.
        if (w->parentWidget() && Kontrolka(w->parentWidget()) &&
            !qobject_cast<QAbstractButton*>(w->parentWidget()))
            continue;
        Nazwij(w);
    }
}

QObject* WlaczNazwyDostepnosci(QObject* aplikacja) {
    if (!aplikacja) return nullptr;
    auto* obsluga = new NazwyPrzyPokazaniu(aplikacja);
    aplikacja->installEventFilter(obsluga);
    return obsluga;
}

} // namespace kantrix
