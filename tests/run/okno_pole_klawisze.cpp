// A register box under the keys a student uses: the editing keys of a line
// edit, the focus leaving for another window, and Enter held down or pressed
// early, which never answers a question the student has not seen.
#include "wspolne_okna/OknoPracy.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kantrix::testy {
namespace {

class KlawiszePola : public OknoPracy {
protected:
    KlawiszePola() {
        okno.activateWindow();
        EXPECT_TRUE(CzekajAz([this] { return okno.isActiveWindow(); }));
    }
};

// A register box edits like a line edit: keys that select and delete, then
// typed text that replaces the selection; the character filter stays.
struct Klawisz {
    Qt::Key klawisz;
    Qt::KeyboardModifiers mod = Qt::NoModifier;
};
struct PrzypadekEdycji {
    const char* nazwa;
    std::vector<Klawisz> klawisze; // on the opened box holding "1234h", all of it selected
    const char* wpisane;
    const char* tekst;
};

class EdycjaPola : public KlawiszePola, public ::testing::WithParamInterface<PrzypadekEdycji> {};

TEST_P(EdycjaPola, JakPoleTekstowe) {
    const PrzypadekEdycji& p = GetParam();
    stan[rej::A] = 0x1234;
    Kliknij(okno.zakladki, okno.zakladki->tabRect(TTRYB_RUN::StronaEdycjiNr).center());
    PoleRejestru* a = okno.Pole(rej::A);
    a->setText(QStringLiteral("1234h\\          4660"));
    okno.OtworzPole(a, false); // as its button "A" does
    ASSERT_TRUE(a->hasFocus());
    ASSERT_EQ(a->text(), "1234h");
    for (const Klawisz& k : p.klawisze)
        Nacisnij(a, k.klawisz, k.mod);
    testy::Wpisz(a, QString::fromLatin1(p.wpisane));
    EXPECT_EQ(a->text(), QString::fromLatin1(p.tekst));
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, EdycjaPola,
    ::testing::Values(
        PrzypadekEdycji{
            "CtrlAPoKursorzeNaKoncu", {{Qt::Key_End}, {Qt::Key_A, Qt::ControlModifier}}, "7h", "7h"},
        PrzypadekEdycji{
            "CtrlBackspaceSlowo", {{Qt::Key_End}, {Qt::Key_Backspace, Qt::ControlModifier}}, "5h", "5h"},
        PrzypadekEdycji{
            "CtrlDeleteSlowo", {{Qt::Key_Home}, {Qt::Key_Delete, Qt::ControlModifier}}, "6h", "6h"},
        PrzypadekEdycji{"ShiftStrzalkiZaznaczaja",
                        {{Qt::Key_End}, {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier}},
                        "5h",
                        "1235h"},
        PrzypadekEdycji{
            "HomeShiftEnd", {{Qt::Key_End}, {Qt::Key_Home}, {Qt::Key_End, Qt::ShiftModifier}}, "9h", "9h"},
        PrzypadekEdycji{"FiltrZostaje", {{Qt::Key_A, Qt::ControlModifier}}, "x1zh", "1h"},
        PrzypadekEdycji{
            "InneSkrotyOdrzucone", {{Qt::Key_End}, {Qt::Key_Z, Qt::ControlModifier}}, "", "1234h"}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(KlawiszePola, CtrlAWPytaniuZastepujeWpisane) {
    stan[rej::RR] = 0x504;
    Wiersz(0, {{pole::S2, "ORR"}});
    odpowiedzi = {[&](PoleRejestru* p) {
        testy::Wpisz(p, "5555555");
        Nacisnij(p, Qt::Key_A, Qt::ControlModifier);
        testy::Wpisz(p, "504h");
        Nacisnij(p, Qt::Key_Return);
    }};
    Makro();
    EXPECT_EQ(Pytani(), (std::vector<std::string>{"BUS", "RAPS"}));
    EXPECT_EQ(stan.LiczbaBledow, 0) << "504h replaced what was typed";
}

TEST_F(KlawiszePola, FokusOdchodziDoInnegoOknaNieOpuszczaPola) {
    // Another window, a popup: the box keeps what is typed, unread. Any
    // other move of the focus leaves it: read back and stored.
    struct {
        Qt::FocusReason powod;
        bool zostaje;
    } przypadki[] = {{Qt::ActiveWindowFocusReason, true},
                     {Qt::PopupFocusReason, true},
                     {Qt::TabFocusReason, false},
                     {Qt::MouseFocusReason, false},
                     {Qt::OtherFocusReason, false}};
    Kliknij(okno.zakladki, okno.zakladki->tabRect(TTRYB_RUN::StronaEdycjiNr).center());
    PoleRejestru* lk = okno.Pole(rej::LK);
    for (const auto& p : przypadki) {
        stan[rej::LK] = 0;
        lk->setText(QStringLiteral("0000h"));
        okno.OtworzPole(lk, false);
        ASSERT_TRUE(lk->hasFocus()) << p.powod;
        lk->clear();
        testy::Wpisz(lk, "11111b");
        QFocusEvent wyjscie(QEvent::FocusOut, p.powod);
        QApplication::sendEvent(lk, &wyjscie);
        EXPECT_EQ(lk->text(), p.zostaje ? QStringLiteral("11111b") : QStringLiteral("001Fh\\     31"))
            << p.powod;
        EXPECT_EQ(stan[rej::LK], p.zostaje ? 0 : 31) << p.powod;
    }
    // The paste of the window system's selection: the middle button only.
    EXPECT_TRUE(PrzyciskWklejania(Qt::MiddleButton));
    EXPECT_FALSE(PrzyciskWklejania(Qt::RightButton));
    EXPECT_FALSE(PrzyciskWklejania(Qt::LeftButton));
}

// Enter as the window system delivers it, with its timestamp (ms).
struct ZdarzenieEnter {
    bool wcisniecie; // press, or release
    std::uint64_t czas; // after the last click of the test program's mouse clock
    bool oznaczonePowtorzenie = false;
};

void WyslijEnter(QWidget* w, const ZdarzenieEnter& z) {
    QKeyEvent e(z.wcisniecie ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier,
                QStringLiteral("\r"), z.oznaczonePowtorzenie);
    // The window times a question from the last event it saw, the click that
    // started the cycle among them; that clock runs on across the program's
    // tests, so a key's time is counted from it.
    e.setTimestamp(static_cast<std::uint64_t>(QTest::lastMouseTimestamp) + z.czas);
    QApplication::sendEvent(w, &e);
}

struct PrzypadekEnter {
    const char* nazwa;
    // What reaches the box of the next question, after the press at 1000
    // that confirmed the first one.
    std::vector<ZdarzenieEnter> potem;
};

class EnterTrzymany : public KlawiszePola, public ::testing::WithParamInterface<PrzypadekEnter> {};

TEST_P(EnterTrzymany, NieOdpowiadaNaNastepnePytanie) {
    stan[rej::RR] = 0x12;
    Wiersz(0, {{pole::S2, "ORR"}, {pole::D2, "IA"}});
    bool zatwierdzonePowtorzeniem = true;
    QString poPowtorzeniu = QStringLiteral("?");
    odpowiedzi = {[&](PoleRejestru* p) {
                      testy::Wpisz(p, "12h");
                      WyslijEnter(p, {true, 1000});
                  },
                  [&](PoleRejestru* p) {
                      const int numerA = okno.NumerPytania();
                      for (const ZdarzenieEnter& z : GetParam().potem)
                          WyslijEnter(QApplication::focusWidget(), z);
                      zatwierdzonePowtorzeniem = okno.NumerPytania() != numerA;
                      poPowtorzeniu = p->text();
                      // Let go for real, then a deliberate press on the empty
                      // box: it answers 0.
                      WyslijEnter(p, {false, 5000});
                      WyslijEnter(p, {true, 5200});
                      WyslijEnter(p, {false, 5290});
                  }};
    Makro();
    ASSERT_EQ(Pytani(), (std::vector<std::string>{"BUS", "A", "RAPS"}));
    EXPECT_FALSE(zatwierdzonePowtorzeniem);
    EXPECT_EQ(poPowtorzeniu, "");
    EXPECT_EQ(stan.LiczbaBledow, 1) << "A answered 0 by the new press";
    EXPECT_NE(Log().find("\rA:=0000h\\  0   \t"), std::string::npos) << Log();
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, EnterTrzymany,
    ::testing::Values(
        // Qt saw the window system's pairs and marked the repeats.
        PrzypadekEnter{"OznaczonePowtorzenia", {{true, 1500, true}, {true, 1530, true}, {true, 1560, true}}},
        // X11 as Qt often gets it: a release and a press of the same moment
        // for each repeat, unmarked.
        PrzypadekEnter{
            "NieoznaczonePary",
            {{false, 1500}, {true, 1500}, {false, 1530}, {true, 1530}, {false, 1560}, {true, 1560}}},
        // Presses with no release between them.
        PrzypadekEnter{"WcisnieciaBezZwolnienia", {{true, 1500}, {true, 1530}}},
        // A quick second press, from before the box opened, handled after it.
        PrzypadekEnter{"WcisniecieSprzedOtwarcia", {{false, 1000}, {true, 1000}}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// Enter held while the student turns to another window: its release goes
// there. Back in the run window, a new press answers; a key still held and
// repeating does not.
TEST_F(KlawiszePola, EnterPuszczonyWInnymOknie) {
    stan[rej::RR] = 0x12;
    Wiersz(0, {{pole::S2, "ORR"}, {pole::D2, "IA"}});
    QWidget inne;
    inne.resize(100, 100);
    const auto naChwileGdzieIndziej = [&] {
        inne.show();
        inne.activateWindow();
        EXPECT_TRUE(CzekajAz([&] { return inne.isActiveWindow(); }));
        okno.activateWindow();
        EXPECT_TRUE(CzekajAz([&] { return okno.isActiveWindow(); }));
    };
    bool zatwierdzonePowtorzeniem = true, zatwierdzoneNowym = false;
    odpowiedzi = {[&](PoleRejestru* p) {
                      testy::Wpisz(p, "12h");
                      WyslijEnter(p, {true, 1000});
                  },
                  [&](PoleRejestru*) {
                      const int numerA = okno.NumerPytania();
                      naChwileGdzieIndziej();
                      // Still held: the window system's unmarked pairs.
                      WyslijEnter(QApplication::focusWidget(), {false, 1500});
                      WyslijEnter(QApplication::focusWidget(), {true, 1500});
                      zatwierdzonePowtorzeniem = okno.NumerPytania() != numerA;
                      // Let go while another window is active, then back and press.
                      naChwileGdzieIndziej();
                      WyslijEnter(QApplication::focusWidget(), {true, 5200});
                      zatwierdzoneNowym = okno.NumerPytania() != numerA;
                      WyslijEnter(QApplication::focusWidget(), {false, 5290});
                  }};
    Makro();
    EXPECT_FALSE(zatwierdzonePowtorzeniem);
    EXPECT_TRUE(zatwierdzoneNowym) << "the press after coming back answers";
    EXPECT_EQ(Pytani(), (std::vector<std::string>{"BUS", "A", "RAPS"}));
    EXPECT_EQ(stan.LiczbaBledow, 1) << "A answered 0 by the new press";
}

} // namespace
} // namespace kantrix::testy
