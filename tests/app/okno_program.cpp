// The whole program put together: each of its windows made once with a
// title of its own, the work windows opened from the main window and left
// again, Enter on the buttons with the program's keyboard habits, and a name
// a screen reader can say for every control.
#include "app/Program.h"
#include "core/Pola.h"
#include "okna/DostepnoscQt.h"
#include "okna/KlawiszeQt.h"
#include "pao/TRozkaz_rozszerzony.h"
#include "pao/TRozkaz_zwykly.h"
#include "pao/TTYP_PAO.h"
#include "pao/TWartoscPAO.h"
#include "pm/TWstawiacz.h"
#include "pm/TWstawiaczNA.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"
#include "wspolne_okna/StanowiskoProgramu.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

using Stanowisko = StanowiskoProgramu;

template <class T> int Ile() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<T*>(w)) ++n;
    return n;
}

} // namespace

TEST(Program, KazdeOknoIstniejeRaz) {
    Stanowisko s;
    EXPECT_EQ(Ile<TMain_Orx>(), 1);
    EXPECT_EQ(Ile<TOknoPM>(), 1);
    EXPECT_EQ(Ile<TPamiecPAO>(), 1);
    EXPECT_EQ(Ile<TTRYB_RUN>(), 1);
    EXPECT_EQ(Ile<TZapis>(), 1);
    EXPECT_EQ(Ile<TOdczyt>(), 1);
    EXPECT_EQ(Ile<TLog>(), 1);
    // The run window zeroes the registers when it is created.
    EXPECT_EQ(s.program.stan[rej::MAV], 1);
    EXPECT_EQ(s.program.stan[rej::OCENA], 5);
}

// Every window and dialog has its own title and nothing else; only the main
// window carries the program's name.
TEST(Program, TytulyOkienIDialogow) {
    Stanowisko s;
    Program& p = s.program;
    struct Tytul {
        QWidget* okno;
        const char* tytul;
    };
    std::vector<Tytul> tytuly = {
        {&p.glowne, "Kantrix"},
        {&p.oknoPM, "Pamięć Mikroprogramu"},
        {p.oknoPM.WstawiaczNA(), "WstawiaczNA"},
        {&p.oknoPAO, "Pamięć Operacyjna"},
        {p.oknoPAO.TYP_PAO, "Rodzaj komórki"},
        {p.oknoPAO.WartoscPAO, "Wprowadzanie wartości DANEJ"},
        {p.oknoPAO.Rozkaz_zwykly, "Rozkaz zwykly"},
        {p.oknoPAO.Rozkaz_rozszerzony, "Rozkaz rozszerzony"},
        {&p.praca, "Praca procesora"},
        {&p.zapis, "Zapis danych do pliku"},
        {&p.odczyt, "Odczyt danych z pliku"},
        {&p.podglad, "Podgląd zapisanego logu"},
        {&p.cwiczenie, "Ćwiczenie"},
    };
    for (int pole = 1; pole <= 10; ++pole)
        tytuly.push_back({p.oknoPM.Wstawiacz(pole), ""});
    tytuly.push_back({p.oknoPM.Wstawiacz(4, true), ""});
    for (const auto& t : tytuly) {
        ASSERT_NE(t.okno, nullptr) << t.tytul;
        EXPECT_TRUE(t.okno->isWindow()) << t.tytul;
        EXPECT_EQ(t.okno->windowTitle(), QString::fromUtf8(t.tytul)) << t.okno->objectName().toStdString();
    }
    // No window of the program is left out of the list above.
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->isWindow() || !(qobject_cast<QDialog*>(w) || w == &p.glowne)) continue;
        if (w->inherits("QMessageBox") || w->inherits("QFileDialog")) continue;
        const bool znane =
            std::any_of(tytuly.begin(), tytuly.end(), [w](const Tytul& t) { return t.okno == w; });
        EXPECT_TRUE(znane) << "window not checked: " << w->objectName().toStdString() << " \""
                           << w->windowTitle().toStdString() << "\"";
    }
}

TEST(Program, OknaRoboczeWracajaDoGlownegoIZachowujaStan) {
    Stanowisko s;
    Program& p = s.program;
    p.glowne.show();

    Otworz(
        p, p.glowne.przyciskPM, &p.oknoPM, [&] { p.pm.UstawPole(3, pole::S1, "OLR"); },
        p.oknoPM.przyciskWyjscie);
    Otworz(
        p, p.glowne.przyciskPAO, &p.oknoPAO, [&] { p.pao.Ustaw(7, 0x1234, FormatKomorki::DA); },
        p.oknoPAO.przyciskWyjscie);

    // The run window shows both memories in views of its own; the editors keep theirs.
    Otworz(
        p, p.glowne.przyciskUruchom, &p.praca,
        [&] {
            EXPECT_EQ(p.praca.TabelaPM()->window(), &p.praca);
            EXPECT_EQ(p.praca.TabelaPAO()->window(), &p.praca);
            EXPECT_EQ(p.oknoPM.TabelaPM()->window(), &p.oknoPM);
            EXPECT_EQ(p.oknoPAO.TabelaPAO()->window(), &p.oknoPAO);
            EXPECT_EQ(TekstKomorki(p.praca.TabelaPM(), 3, pole::S1), "OLR");
            EXPECT_EQ(TekstKomorki(p.praca.TabelaPAO(), 7, 2), "1234");
            EXPECT_TRUE(p.stan.LogujWartosci);
            // The processor's current rows are the rows of those addresses.
            p.praca.PokazBiezaceWiersze(5, 7);
            EXPECT_EQ(BiezacyWiersz(p.praca.TabelaPAO()), 5);
            EXPECT_EQ(BiezacyWiersz(p.praca.TabelaPM()), 7);
        },
        p.praca.przyciskWyjscie);

    // Back in the editors, with their contents kept.
    Otworz(
        p, p.glowne.przyciskPM, &p.oknoPM, [&] { EXPECT_EQ(TekstKomorki(p.oknoPM.TabelaPM(), 3, 1), "OLR"); },
        p.oknoPM.przyciskWyjscie);
    Otworz(
        p, p.glowne.przyciskPAO, &p.oknoPAO,
        [&] { EXPECT_EQ(TekstKomorki(p.oknoPAO.TabelaPAO(), 7, 2), "1234"); }, p.oknoPAO.przyciskWyjscie);
    EXPECT_EQ(p.pm.CzytajPole(3, pole::S1), "OLR");
}

// With the program's keyboard habits: Enter on the main window's focused
// button opens its window, and Enter in the run window still means
// "Następny Takt" with the focus on a button, and starts no second cycle.
TEST(Program, EnterNaPrzyciskuIEnterWOkniePracy) {
    std::unique_ptr<QObject> klawisze(WlaczKlawiszeOkien(qApp));
    Stanowisko s;
    Program& p = s.program;
    p.glowne.show();
    p.glowne.przyciskUruchom->setFocus(); // "Uruchom", reached by Tab

    int pauz = 0, enterow = 0;
    QString cykle;
    PoCzasie(0, [&] {
        CyklMIKRO(p, [&] {
            ++pauz;
            // The focus on "Następny Takt", the one button that can hold it
            // during a cycle.
            p.praca.przyciskNastepnyTakt->setFocus();
            if (p.praca.focusWidget() == p.praca.przyciskNastepnyTakt) ++enterow;
            Nacisnij(p.praca.przyciskNastepnyTakt, Qt::Key_Return);
        });
        cykle = p.praca.Pole(pole_statusu::Cykl)->text();
        Kliknij(p.praca.przyciskWyjscie);
    });
    Nacisnij(p.glowne.przyciskUruchom, Qt::Key_Return);
    EXPECT_GT(pauz, 0) << "the run window opened by Enter and MIKRO paused";
    EXPECT_EQ(enterow, pauz) << "Enter pressed while a button had the focus";
    EXPECT_EQ(cykle, "1") << "Enter never started another cycle";
    EXPECT_TRUE(p.glowne.isVisible());
}

// Every control of every window and dialog has a name a screen reader can say.
QStringList BezNazwy(QWidget* okno) {
    QStringList bez;
    NazwijKontrolki(okno);
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (w->window() != okno) continue; // a dialog of its own, checked as such
        const bool kontrolka = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                               qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w);
        // The parts of a compound control (a spin box's text, a table's corner) are not asked.
        const QWidget* r = w->parentWidget();
        if (!kontrolka || qobject_cast<const QAbstractSpinBox*>(r) ||
            qobject_cast<const QAbstractItemView*>(r))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            bez << QString::fromLatin1(okno->metaObject()->className()) + '/' + w->metaObject()->className() +
                       ' ' + w->objectName();
    }
    return bez;
}

TEST(Program, KontrolkiMajaNazwyDostepnosci) {
    Stanowisko s;
    Program& p = s.program;
    // The 29 register boxes are named by their captions.
    int pol = 0;
    for (int n = pole_statusu::Bledy; n < 32; ++n)
        if (const PoleRejestru* pole = p.praca.Pole(n)) {
            ++pol;
            EXPECT_FALSE(pole->accessibleName().isEmpty()) << n;
        }
    EXPECT_EQ(pol, 29);
    EXPECT_EQ(p.praca.Pole(rej::LK)->accessibleName(), "LK");
    for (const QTableView* t : {p.oknoPM.TabelaPM(), p.praca.TabelaPM()})
        EXPECT_EQ(t->accessibleName(), "Pamięć Mikroprogramu");
    for (const QTableView* t : {p.oknoPAO.TabelaPAO(), p.praca.TabelaPAO()})
        EXPECT_EQ(t->accessibleName(), "Pamięć Operacyjna");

    // Windows and dialogs as they stand after creation. The slot captions
    // of the read dialog and the data dialog's heading are only written
    // when they open, so those two are checked open.
    QStringList bez;
    for (QWidget* okno : QApplication::topLevelWidgets())
        if (okno != &p.odczyt && okno != p.oknoPAO.WartoscPAO) bez << BezNazwy(okno);
    EXPECT_TRUE(bez.isEmpty()) << bez.join('\n').toStdString();

    KatalogTymczasowy katalog;
    PlikZapisow::UtworzPlikZapisow(katalog / "lab.orx");
    s.pow.pliki = {QString::fromStdString((katalog / "lab.orx").string())};
    QStringList bezOdczytu;
    PrzyNastepnymDialogu([&](QWidget* d) {
        bezOdczytu = BezNazwy(d);
        Kliknij(p.odczyt.PrzyciskAnuluj(Strona::PM));
    });
    p.odczyt.PokazPM();
    EXPECT_TRUE(bezOdczytu.isEmpty()) << bezOdczytu.join('\n').toStdString();

    QStringList bezDanej;
    p.pao.Ustaw(4, 0x0001, FormatKomorki::DA);
    PrzyNastepnymDialogu([&](QWidget* d) {
        bezDanej = BezNazwy(d);
        static_cast<QDialog*>(d)->reject();
    });
    p.oknoPAO.WartoscPAO->Otworz(4, QStringLiteral("1"));
    EXPECT_TRUE(bezDanej.isEmpty()) << bezDanej.join('\n').toStdString();
}
