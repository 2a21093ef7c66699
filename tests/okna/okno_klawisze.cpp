// Enter presses the focused push button in any window, unless something on
// the way took the key; Esc closes the help window.
#include "okna/KlawiszeQt.h"
#include "okna/TPomoc.h"
#include "wspolne_okna/Gui.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <memory>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

// A window with two push buttons and a text field; the first button is the
// dialog's default where the window is a dialog, as "OK" usually is.
template <class Okno> struct OknoZPrzyciskami {
    Okno okno;
    QPushButton* pierwszy = new QPushButton(QStringLiteral("OK"), &okno);
    QPushButton* drugi = new QPushButton(QStringLiteral("Anuluj"), &okno);
    QLineEdit* pole = new QLineEdit(&okno);
    int pierwszego = 0, drugiego = 0;

    OknoZPrzyciskami() {
        pierwszy->setGeometry(10, 10, 80, 30);
        drugi->setGeometry(10, 50, 80, 30);
        pole->setGeometry(10, 90, 80, 30);
        for (auto* b : {pierwszy, drugi})
            b->setAutoDefault(false);
        if constexpr (std::is_base_of_v<QDialog, Okno>) pierwszy->setDefault(true);
        QObject::connect(pierwszy, &QPushButton::clicked, [this] { ++pierwszego; });
        QObject::connect(drugi, &QPushButton::clicked, [this] { ++drugiego; });
        okno.show();
    }
};

template <class Okno> void EnterNaPrzyciskach(bool wlaczone) {
    std::unique_ptr<QObject> obsluga(wlaczone ? WlaczKlawiszeOkien(qApp) : nullptr);
    const int oczekiwane = wlaczone ? 1 : 0;
    OknoZPrzyciskami<Okno> o;
    o.drugi->setFocus();
    Nacisnij(o.drugi, Qt::Key_Return);
    Nacisnij(o.drugi, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(o.drugiego, 2 * oczekiwane) << "the focused button";
    const int domyslne = std::is_base_of_v<QDialog, Okno> && !wlaczone ? 2 : 0;
    EXPECT_EQ(o.pierwszego, domyslne) << "never the default instead of the focused one";

    // With a modifier, or with the focus in the text field, no button is pressed.
    Nacisnij(o.drugi, Qt::Key_Return, Qt::ControlModifier);
    o.pole->setFocus();
    Nacisnij(o.pole, Qt::Key_Return);
    EXPECT_EQ(o.drugiego, 2 * oczekiwane);
    // A disabled button is not pressed.
    o.drugi->setEnabled(false);
    o.drugi->setFocus();
    Nacisnij(o.drugi, Qt::Key_Return);
    EXPECT_EQ(o.drugiego, 2 * oczekiwane);
}

} // namespace

TEST(KlawiszeOkien, EnterNaciskaPrzyciskZFokusemWOknie) {
    EnterNaPrzyciskach<QWidget>(true);
}
TEST(KlawiszeOkien, EnterNaciskaPrzyciskZFokusemWDialogu) {
    EnterNaPrzyciskach<QDialog>(true);
}
// What the handling changes: without it Enter on a window's button does nothing.
TEST(KlawiszeOkien, BezObslugiEnterNieNaciskaPrzyciskuOkna) {
    EnterNaPrzyciskach<QWidget>(false);
}

TEST(KlawiszeOkien, KontrolkaZWlasnymEnterZachowujeGo) {
    // A window that takes Enter for itself before its controls see it, as
    // the run window does for "Następny Takt".
    struct OknoZEnter : QWidget {
        int enter = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return &&
                o->isWidgetType() && static_cast<QWidget*>(o)->window() == this) {
                ++enter;
                return true;
            }
            return false;
        }
    } okno;
    qApp->installEventFilter(&okno);
    // Installed later, so it sees every key first, as in the program.
    std::unique_ptr<QObject> obsluga(WlaczKlawiszeOkien(qApp));
    auto* b = new QPushButton(QStringLiteral("M&IKRO"), &okno);
    int klikniec = 0;
    QObject::connect(b, &QPushButton::clicked, [&] { ++klikniec; });
    okno.show();
    b->setFocus();
    Nacisnij(b, Qt::Key_Return);
    EXPECT_EQ(okno.enter, 1);
    EXPECT_EQ(klikniec, 0);
    qApp->removeEventFilter(&okno);
}

TEST(TPomoc, EscZamykaOknoPomocy) {
    TPomoc pomoc;
    pomoc.Pokaz(0);
    ASSERT_TRUE(pomoc.isVisible());
    pomoc.Przegladarka()->setFocus();
    Nacisnij(pomoc.Przegladarka(), Qt::Key_Escape);
    EXPECT_FALSE(pomoc.isVisible());
}
