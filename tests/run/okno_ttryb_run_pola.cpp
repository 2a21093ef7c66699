// The run window's register boxes under editing: the keys an open box
// takes, values dropped into it, and reading back and storing after an edit
// on either page.
#include "run/TTRYB_RUN.h"

#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "run/PomoceOknaPracy.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/OknoPracy.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QTabBar>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kantrix::testy {
namespace {

// Hexadecimal digits, minus and H pass in either case of letter, while x, * and G are refused. A
// refused key beeps and leaves the text alone.
TEST_F(OknoPracy, ZasadyKlawiszyOtwartegoPola) {
    PoleRejestru* a = okno.Pole(rej::A);
    okno.OtworzPole(a, false);
    EXPECT_TRUE(a->Otwarte());
    EXPECT_FALSE(a->Przeciagalne()) << "a box open for editing is not dragged";
    // An opened box still holds the start of its old text, which would mix with what is typed.
    a->clear();
    testy::Wpisz(a, "1a-Hx*G");
    EXPECT_EQ(a->text(), "1a-H");
    // Read after the typing above, so the refusals there are not counted in the checks that
    // follow.
    const int przed = powiadomienia.liczbaBeepow;
    Nacisnij(a, Qt::Key_G);
    EXPECT_EQ(powiadomienia.liczbaBeepow, przed + 1);
    Nacisnij(a, Qt::Key_Shift);
    Nacisnij(a, Qt::Key_5);
    Nacisnij(a, Qt::Key_Backspace);
    EXPECT_EQ(powiadomienia.liczbaBeepow, przed + 1);
    // Closes the open box, which also makes it draggable again.
    okno.Wybielanie_Edit();
    EXPECT_FALSE(a->Otwarte());
    EXPECT_TRUE(a->Przeciagalne());

    // Fixed boxes never open.
    for (int n : {rej::ZNAK, rej::RBPS, rej::OCENA, rej::TAKT}) {
        // OtworzPole() must pass over these boxes without effect, so callers need not sort them
        // out first.
        okno.OtworzPole(okno.Pole(n), false);
        EXPECT_FALSE(okno.Pole(n)->Otwarte()) << n;
        EXPECT_EQ(okno.Pole(n)->focusPolicy(), Qt::NoFocus) << n;
    }
}

struct PrzypadekUpuszczenia {
    int cel;
    const char* tekst;
};

// Names a failing case by its target register in place of a dump of bytes.
void PrintTo(const PrzypadekUpuszczenia& p, std::ostream* os) {
    *os << "register " << p.cel;
}

class UpuszczanieWartosci : public OknoPracy, public ::testing::WithParamInterface<PrzypadekUpuszczenia> {};

// The dragged text is that of a closed box, with its decimal part (0x1234 is 4660); just the
// hexadecimal part with its h arrives. The open target must also be left marked for reading, as no
// key was pressed in it.
TEST_P(UpuszczanieWartosci, TekstWOtwartymPolu) {
    okno.Pole(rej::A)->setText("1234h\\          4660");
    PoleRejestru* cel = okno.Pole(GetParam().cel);
    okno.OtworzPole(cel, false);
    EXPECT_TRUE(Upusc(okno.Pole(rej::A), cel));
    EXPECT_EQ(cel->text(), GetParam().tekst);
    EXPECT_TRUE(cel->DoOdczytu());
}

// LK, LR and RAPS take the low byte, so 1234h arrives as 0034h; BUS and X take the whole word.
INSTANTIATE_TEST_SUITE_P(Cele, UpuszczanieWartosci,
                         ::testing::Values(PrzypadekUpuszczenia{rej::LK, "0034h"},
                                           PrzypadekUpuszczenia{rej::LR, "0034h"},
                                           PrzypadekUpuszczenia{rej::RAPS, "0034h"},
                                           PrzypadekUpuszczenia{rej::BUS, "1234h"},
                                           PrzypadekUpuszczenia{rej::X, "1234h"}));

// Reading back and storing are separate steps: the text is put in order on either page, but the
// state and the log change on the "Edycja" page alone.
TEST_F(OknoPracy, PoEdycjiOdczytIZapisNaStronieEdycji) {
    PoleRejestru* lk = okno.Pole(rej::LK);
    okno.zakladki->setCurrentIndex(TTRYB_RUN::StronaEdycjiNr);
    okno.OtworzPole(lk, false);
    // LK keeps seven bits: 200 - 128 = 72, which is 48h. Box, state and log must all show the cut
    // value, not the typed one.
    lk->setText("200");
    okno.Edycja_rejestru(lk);
    EXPECT_EQ(lk->text(), "0048h\\     72");
    EXPECT_EQ(stan[rej::LK], 72);
    EXPECT_NE(Log().find(" Zmiana zawartości rejestru LK - nowa wartość to 72"), std::string::npos);

    okno.zakladki->setCurrentIndex(0);
    okno.OtworzPole(lk, false);
    lk->setText("5");
    okno.Edycja_rejestru(lk);
    EXPECT_EQ(lk->text(), "0005h\\     5") << "read back all the same";
    // Still the value stored on the other page, so box and register now differ: 5 against 72.
    EXPECT_EQ(stan[rej::LK], 72) << "away from the \"Edycja\" page nothing is stored";
}

TEST_F(OknoPracy, EnterNaStronieEdycjiZamykaPoleIZapisujeWartosc) {
    okno.activateWindow();
    // Qt gives a widget the keyboard focus only in the active window, and activation can come
    // late; without this wait the hasFocus() checks could fail at random.
    ASSERT_TRUE(CzekajAz([&] { return okno.isActiveWindow(); }));
    okno.zakladki->setCurrentIndex(TTRYB_RUN::StronaEdycjiNr);
    PoleRejestru* lr = okno.Pole(rej::LR);
    okno.OtworzPole(lr, false); // leaves the LK box the page opened
    ASSERT_TRUE(lr->hasFocus());
    EXPECT_EQ(lr->text(), "0000h") << "an open box keeps its first five characters";
    lr->clear();
    testy::Wpisz(lr, "300");
    // Enter does the whole sequence in one go: it closes the box, hands the focus to the tabs,
    // reads the text back and stores it. LR keeps eight bits, so 300 - 256 = 44, which is 2Ch.
    Nacisnij(lr, Qt::Key_Return);
    EXPECT_FALSE(lr->Otwarte());
    EXPECT_TRUE(okno.zakladki->hasFocus());
    EXPECT_EQ(lr->text(), "002Ch\\     44");
    EXPECT_EQ(stan[rej::LR], 44);
}

} // namespace
} // namespace kantrix::testy
