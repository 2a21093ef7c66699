// The run window's cycles driven as a user drives them: MAKRO and MIKRO,
// "Następny Takt" and Enter, and the answers to the knowledge check, typed
// in every form or dragged from another box.
#include "run/TTRYB_RUN.h"

#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "run/PomoceOknaPracy.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/OknoPracy.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kantrix::testy {
namespace {

// The rows are left unfilled, so no register but RAPS is asked about, and RAPS grows by one per
// cycle: 0, 1, 2. Running two cycles shows what starts afresh in each (the sign back at STOP) and
// what carries on (the cycle count, the log file already asked for).
TEST_F(OknoPracy, DwaCykleMakroLiczoneZeStopemMiedzyNimi) {
    EXPECT_EQ(okno.windowTitle(), "Praca procesora");
    EXPECT_EQ(okno.znakStartStop->text(), "STOP");
    EXPECT_EQ(okno.Pole(pole_statusu::Cykl)->text(), "0");
    EXPECT_TRUE(okno.panelPracy->isHidden());

    Makro();
    EXPECT_EQ(okno.Pole(pole_statusu::Cykl)->text(), "1");
    EXPECT_EQ(okno.znakStartStop->text(), "STOP");
    EXPECT_TRUE(okno.panelPracy->isHidden());
    EXPECT_FALSE(okno.przyciskWyjscie->isHidden());
    EXPECT_FALSE(okno.przyciskPokazLog->isHidden());
    EXPECT_EQ(okno.Pole(rej::TAKT)->text(), "0");
    // The register is left at 7 while its box already reads 0, so state and window are compared
    // separately.
    EXPECT_EQ(stan[rej::TAKT], 7);
    EXPECT_EQ(stan[rej::TrybMakro], 0);
    EXPECT_TRUE(takty.empty()) << "MAKRO never waits for the clock";
    // ASSERT, because the next line indexes the vector and must not run when no question was
    // recorded.
    ASSERT_EQ(Pytani(), std::vector<std::string>{"RAPS"});
    EXPECT_EQ(pytania[0].znak, "START");

    Makro();
    EXPECT_EQ(okno.Pole(pole_statusu::Cykl)->text(), "2");
    EXPECT_EQ(okno.znakStartStop->text(), "STOP");
    EXPECT_EQ(okno.Pole(rej::RAPS)->text(), "0002h\\          2");
    EXPECT_EQ(pytaniaOLog, 1) << "the log file is asked for at the first cycle only";
}

// Three filled fields give three pauses, at clocks 1, 2 and 6. BUS is asked twice, since S1 puts
// LR (5) on it and S2 then replaces that with RR (7). D2 loads A from what BUS holds by clock 6,
// so A must end as 7, not 5. RAPS is asked last, with no pause of its own.
TEST_F(OknoPracy, MikroStajePoKazdejAktywnejFazieAEnterDzialaJakPrzycisk) {
    Wiersz(0, {{pole::S1, "OLR"}, {pole::S2, "ORR"}, {pole::D2, "IA"}});
    stan[rej::LR] = 5;
    stan[rej::RR] = 7;
    // The second pause is ended by Enter, typed on the focused button; the
    // focus goes on to the next stop's question box, never under the panel.
    QWidget* poEnterze = nullptr;
    // The two actions serve the first two pauses in order. The focus is read right after the key
    // press, because later questions move it on again.
    naTakt = {[this] { Kliknij(okno.przyciskNastepnyTakt); },
              [&] {
                  Nacisnij(okno.przyciskNastepnyTakt, Qt::Key_Return);
                  poEnterze = okno.focusWidget();
              }};
    Mikro();
    EXPECT_EQ(poEnterze, okno.Pole(rej::BUS));
    EXPECT_EQ(takty, (std::vector<QString>{"1", "2", "6"}));
    EXPECT_EQ(Pytani(), (std::vector<std::string>{"BUS", "BUS", "A", "RAPS"}));
    EXPECT_EQ(stan[rej::A], 7);
    EXPECT_EQ(okno.Pole(rej::A)->text(), "0007h\\          7");
    EXPECT_EQ(okno.znakStartStop->text(), "STOP");
    EXPECT_TRUE(okno.przyciskNastepnyTakt->isHidden());
    EXPECT_EQ(stan[rej::TrybMikro], 0);
}

// With no field filled MIKRO still pauses, at clock 1, before RAPS goes from 0 to 1; a blank row
// is not run through unseen.
TEST_F(OknoPracy, PustyMikrorozkazWMikroStajeRaz) {
    Mikro();
    EXPECT_EQ(takty, std::vector<QString>{"1"});
    EXPECT_EQ(stan[rej::RAPS], 1);
}

// The box is judged from the record taken when the question was asked, because by the time Makro()
// returns it has been closed and refilled. The path is RR (0x12) to BUS to A, so A ends as 18.
TEST_F(OknoPracy, PytanieOtwieraPusteZolteIPrzeciagalnePole) {
    stan[rej::RR] = 0x12;
    Wiersz(0, {{pole::S2, "ORR"}, {pole::D2, "IA"}});
    Makro();
    ASSERT_GE(pytania.size(), 1u);
    EXPECT_EQ(pytania[0].rejestr, "BUS");
    EXPECT_EQ(pytania[0].tekst, "");
    EXPECT_TRUE(pytania[0].zolte);
    EXPECT_TRUE(pytania[0].otwarte);
    // A box opened by a question stays draggable, unlike one opened for editing with
    // OtworzPole(pole, false).
    EXPECT_TRUE(pytania[0].przeciagalne);
    // After the answer every box is closed again and shows the true value.
    for (int k = 1; k <= 29; ++k) {
        EXPECT_FALSE(okno.Edit(k)->Otwarte()) << k;
        EXPECT_FALSE(okno.Edit(k)->Podswietlone()) << k;
    }
    EXPECT_EQ(okno.Pole(rej::A)->text(), "0012h\\          18");
}

struct PrzypadekOdpowiedzi {
    int wartosc; // the new value of BUS
    const char* wpisane;
    bool dobra;
    const char* wLogu; // the logged answer; empty when right
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as the
// struct; without it a failing case would be printed as raw bytes.
void PrintTo(const PrzypadekOdpowiedzi& p, std::ostream* os) {
    *os << '"' << p.wpisane << "\" for " << p.wartosc;
}

class OdpowiedziNaPytanie : public OknoPracy, public ::testing::WithParamInterface<PrzypadekOdpowiedzi> {};

// RR carries the value to BUS, and the typed text answers that first question. A wrong answer has
// to show in four places at once: the error count, its box, the log and one beep. A right one
// leaves all four untouched.
TEST_P(OdpowiedziNaPytanie, FormyOdpowiedzi) {
    const auto& p = GetParam();
    stan[rej::RR] = static_cast<std::int16_t>(p.wartosc);
    Wiersz(0, {{pole::S2, "ORR"}});
    odpowiedzi = {Wpisz(QString::fromUtf8(p.wpisane))};
    Makro();
    ASSERT_GE(pytania.size(), 1u);
    EXPECT_EQ(pytania[0].rejestr, "BUS");
    // OdpowiedzDobra() tells of the latest answer, here the one for RAPS, so it is true even in
    // the rows where BUS was answered wrong.
    EXPECT_EQ(okno.OdpowiedzDobra(), true) << "the later answers are right";
    EXPECT_EQ(stan.LiczbaBledow, p.dobra ? 0 : 1);
    EXPECT_EQ(okno.Pole(pole_statusu::Bledy)->text(), p.dobra ? "0" : "1");
    const std::string blad = std::string("\rBUS:=") + p.wLogu + "   \t";
    // One comparison covers both outcomes: the entry must be found when the answer is wrong and
    // must be absent when it is right.
    EXPECT_EQ(Log().find(blad) != std::string::npos, !p.dobra) << Log();
    EXPECT_EQ(powiadomienia.liczbaBeepow, p.dobra ? 0 : 1);
}

// A number without a suffix is decimal, so "12" is 12 and wrong for 0x12, which is 18. An empty
// box counts as 0: right for 0, wrong for 18. FFFFh is the 16-bit pattern of -1, but decimal 65535
// does not wrap round to it; it is read as 0 and logged so.
INSTANTIATE_TEST_SUITE_P(Przypadki, OdpowiedziNaPytanie,
                         ::testing::Values(PrzypadekOdpowiedzi{0x12, "18", true, ""},
                                           PrzypadekOdpowiedzi{0x12, "12h", true, ""},
                                           PrzypadekOdpowiedzi{0x12, "12H", true, ""},
                                           PrzypadekOdpowiedzi{0x12, "10010b", true, ""},
                                           PrzypadekOdpowiedzi{0x12, "12", false, "000Ch\\  12"},
                                           PrzypadekOdpowiedzi{0x12, "", false, "0000h\\  0"},
                                           PrzypadekOdpowiedzi{0, "", true, ""},
                                           PrzypadekOdpowiedzi{-1, "FFFFh", true, ""},
                                           PrzypadekOdpowiedzi{-1, "65535", false, "0000h\\  0"}));

TEST_F(OknoPracy, EnterZatwierdzaOdpowiedzJakPrzycisk) {
    stan[rej::RR] = 0x12;
    Wiersz(0, {{pole::S2, "ORR"}, {pole::D2, "IA"}});
    QString poOdczycie;
    auto enter = [&](const QString& tekst) {
        // The text is captured by value, since the parameter is gone by the time the returned
        // answer runs; the locals taken by reference outlive Makro().
        return [&, tekst](PoleRejestru* p) {
            // The qualified name picks the helper that types into a given box; plain Wpisz(text)
            // in these tests makes an entry for odpowiedzi.
            testy::Wpisz(p, tekst);
            // The text as the box holds it when the focus has left it.
            QMetaObject::Connection c = QObject::connect(p, &PoleRejestru::Opuszczone,
                                                         [&](PoleRejestru* z) { poOdczycie = z->text(); });
            // Read before the key press, so that the rise of the number can be put down to Enter
            // itself.
            const int numer = okno.NumerPytania();
            Nacisnij(p, Qt::Key_Return);
            QObject::disconnect(c);
            EXPECT_GT(okno.NumerPytania(), numer) << "Enter confirmed the answer";
            EXPECT_FALSE(p->hasFocus()) << "Enter leaves the box";
        };
    };
    // 10010b is 18 and right for BUS; 13h is 19 and wrong for A, which holds 18. The second answer
    // also overwrites poOdczycie, so the check below sees 0013h.
    odpowiedzi = {enter("10010b"), enter("13h")};
    Makro();
    ASSERT_EQ(Pytani(), (std::vector<std::string>{"BUS", "A", "RAPS"}));
    EXPECT_EQ(poOdczycie, "0013h\\     19") << "leaving the box reads the answer back";
    EXPECT_EQ(stan.LiczbaBledow, 1) << "BUS right, A wrong";
    EXPECT_EQ(okno.Pole(rej::A)->text(), "0012h\\          18") << "the true value is shown after the answer";
}

TEST_F(OknoPracy, PrzeciagniecieBusNaOtwartePoleAJestOdpowiedzia) {
    stan[rej::RR] = 0x12;
    Wiersz(0, {{pole::S2, "ORR"}, {pole::D2, "IA"}});
    // Both flags start as the opposite of what is expected, so the test also fails if the second
    // answer is never run.
    bool naZamkniete = true, naOtwarte = false;
    QString lkPrzed, lkPo;
    odpowiedzi = {Wpisz("12h"), [&](PoleRejestru* a) {
                      // Dropping on a closed box changes nothing.
                      lkPrzed = okno.Pole(rej::LK)->text();
                      // BUS was answered just before, so its closed box already shows 0012h and
                      // can serve as the source of both drops.
                      naZamkniete = Upusc(okno.Pole(rej::BUS), okno.Pole(rej::LK));
                      lkPo = okno.Pole(rej::LK)->text();
                      naOtwarte = Upusc(okno.Pole(rej::BUS), a);
                  }};
    Makro();
    ASSERT_EQ(Pytani(), (std::vector<std::string>{"BUS", "A", "RAPS"}));
    EXPECT_FALSE(naZamkniete);
    EXPECT_EQ(lkPo, lkPrzed);
    EXPECT_TRUE(naOtwarte);
    EXPECT_EQ(stan.LiczbaBledow, 0);
    EXPECT_TRUE(okno.OdpowiedzDobra());
}

} // namespace
} // namespace kantrix::testy
