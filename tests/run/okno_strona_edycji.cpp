// The "Edycja" page: the ten register buttons, editing a box by hand,
// toggling the flags and switching pages, driven through the run window
// as a user drives it.
#include "run/TStronaEdycji.h"

#include "core/Kodowanie.h"
#include "core/StanProcesora.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "run/TTRYB_RUN.h"
#include "storage/LogPracy.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/OknoPracy.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kantrix::testy {
namespace {

// The run window, active, with a log writing into memory. Dopisane() is
// the log text written since the last Znacznik(), as UTF-8.
class StronaEdycji : public ::testing::Test, public StanowiskoPracy {
protected:
    // Byte offset into the raw log buffer, zero at first, so Dopisane() called before any
    // Znacznik() returns the whole log.
    std::size_t znacznik = 0;

    // The log is started before the window is shown, and the wait matters: the hasFocus() checks
    // in the tests hold only while the window is active.
    StronaEdycji() {
        log.RozpocznijLog(magazyn, 1);
        log.PlikLoguWybrany = true;
        okno.show();
        okno.activateWindow();
        EXPECT_TRUE(CzekajAz([&] { return okno.isActiveWindow(); }));
    }
    // Runs before the members of the StanowiskoPracy base are destroyed, so the window is already
    // hidden when they go.
    ~StronaEdycji() override { okno.hide(); }

    void Znacznik() { znacznik = log.Wypelnienie(); }
    // The cut is made on the buffer's own bytes and only the rest is converted. Cutting the UTF-8
    // text instead would miss the mark, because a letter such as "ś" takes one byte in CP1250 and
    // two in UTF-8.
    std::string Dopisane() const { return ZCp1250(log.Bufor().substr(znacznik)); }
    QAbstractButton* Przycisk(int k) const { return okno.Edycja->SpeedButton(k); }
    PoleRejestru* Pole(int n) const { return okno.Pole(n); }
    // The user picks the "Edycja" tab.
    void NaEdycje() {
        // A real click rather than setCurrentIndex(), so it also counts when the tab is already
        // the current one. The ASSERT below leaves only this helper; the calling test carries on
        // after a failure.
        Kliknij(okno.zakladki, okno.zakladki->tabRect(TTRYB_RUN::StronaEdycjiNr).center());
        ASSERT_EQ(okno.Notebook1->currentIndex(), TTRYB_RUN::StronaEdycjiNr);
    }
    // Types into the open box, replacing its selected text.
    void Wpisz(int n, const QString& tekst) {
        // The box has to be opened first, by its button or by entering the page. The typed text
        // stays in the box, and the register changes only when the box is left.
        ASSERT_TRUE(Pole(n)->Otwarte());
        testy::Wpisz(Pole(n), tekst);
    }
    // Numbers of the buttons that are down, in ascending order. Comparing the whole list with a
    // single number also proves that no other button is down.
    std::vector<int> Wcisniete() const {
        std::vector<int> w;
        for (int k = 1; k <= 10; ++k)
            if (Przycisk(k)->isChecked()) w.push_back(k);
        return w;
    }
};

TEST_F(StronaEdycji, WyborZakladkiOtwieraLK) {
    EXPECT_EQ(Wcisniete(), std::vector<int>{1}) << "LK is down from the start";
    NaEdycje();
    PoleRejestru* lk = Pole(rej::LK);
    EXPECT_TRUE(lk->Otwarte());
    EXPECT_TRUE(lk->Podswietlone());
    EXPECT_FALSE(lk->Przeciagalne());
    EXPECT_TRUE(lk->hasFocus());
    EXPECT_EQ(lk->text(), "0000h");
    EXPECT_EQ(lk->selectedText(), "0000h");
    EXPECT_EQ(Wcisniete(), std::vector<int>{1});
}

TEST_F(StronaEdycji, JedenPrzyciskWcisnietyNaRaz) {
    NaEdycje();
    // Mixes register buttons (3, 9, 2) with the flag buttons (8, 10), since both kinds belong to
    // the same exclusive group.
    for (int k : {3, 8, 9, 10, 2}) {
        Kliknij(Przycisk(k));
        EXPECT_EQ(Wcisniete(), std::vector<int>{k});
    }
    // Pressing the button that is down keeps it down.
    Kliknij(Przycisk(2));
    EXPECT_EQ(Wcisniete(), std::vector<int>{2});
    // Away and back: "LK" is down again and its box open.
    Kliknij(okno.zakladki, okno.zakladki->tabRect(0).center());
    EXPECT_EQ(Wcisniete(), std::vector<int>{2}) << "the buttons keep their state across page switches";
    NaEdycje();
    EXPECT_EQ(Wcisniete(), std::vector<int>{1});
    EXPECT_TRUE(Pole(rej::LK)->Otwarte());
}

TEST_F(StronaEdycji, KlikniecieBiezacejZakladkiZnowuWybieraLK) {
    NaEdycje();
    Kliknij(Przycisk(3)); // MQ
    ASSERT_TRUE(Pole(rej::MQ)->hasFocus());
    Znacznik();
    // Left unconfirmed on purpose: the click on the tab that follows is what has to store it.
    Wpisz(rej::MQ, "7");
    // The "Edycja" tab is already the current one: choosing it again is
    // still choosing the page.
    NaEdycje();
    EXPECT_EQ(Wcisniete(), std::vector<int>{1});
    EXPECT_TRUE(Pole(rej::LK)->Otwarte());
    EXPECT_TRUE(Pole(rej::LK)->hasFocus());
    EXPECT_EQ(Pole(rej::LK)->selectedText(), "0000h");
    EXPECT_FALSE(Pole(rej::MQ)->Otwarte());
    EXPECT_EQ(stan[rej::MQ], 7) << "the box left is stored";
    EXPECT_NE(Dopisane().find(" Zmiana zawartości rejestru MQ - nowa wartość to 7"), std::string::npos);

    // On "Praca Procesora" a click on its own tab puts MAKRO forward again.
    Kliknij(okno.zakladki, okno.zakladki->tabRect(0).center());
    // Takes the focus away from MAKRO, where the page switch has just put it; otherwise the last
    // check would pass even if the second click did nothing.
    okno.zakladki->setFocus();
    Kliknij(okno.zakladki, okno.zakladki->tabRect(0).center());
    EXPECT_TRUE(okno.przyciskMakro->hasFocus());
}

TEST_F(StronaEdycji, WpisanaWartoscZapisanaPrzyWyborzeInnegoRejestru) {
    // Values too wide for a register keep only their low bits: 200 in LK gives 200 - 128 = 72,
    // 7FFh in RAPS gives 255, 300 in LR gives 300 - 256 = 44. A is signed, so FFFFh reads as -1.
    struct {
        int przycisk, rejestr;
        const char* tekst;
        int zapisane;
        const char* pole; // the box afterwards
        const char* log;
    } przypadki[] = {
        {1, rej::LK, "200", 72, "0048h\\     72", " Zmiana zawartości rejestru LK - nowa wartość to 72"},
        {9, rej::RAPS, "7FFh", 255, "00FFh\\     255",
         " Zmiana zawartości rejestru RAPS - nowa wartość to 255"},
        {6, rej::LR, "300", 44, "002Ch\\     44", " Zmiana zawartości rejestru LR - nowa wartość to 44"},
        {2, rej::A, "FFFFh", -1, "FFFFh\\     -1", " Zmiana zawartości rejestru A - nowa wartość to -1"},
        {7, rej::RI, "11b", 3, "0003h\\     3", " Zmiana zawartości rejestru RI - nowa wartość to 3"},
    };
    NaEdycje();
    for (const auto& p : przypadki) {
        Kliknij(Przycisk(p.przycisk));
        ASSERT_TRUE(Pole(p.rejestr)->hasFocus()) << p.tekst;
        // Set after the button click, so that whatever opening the box may log stays out of the
        // exact comparison below.
        Znacznik();
        Wpisz(p.rejestr, p.tekst);
        // The other button must differ from the row's own, or the box would not be left; 4 is
        // there for a row that uses button 3.
        Kliknij(Przycisk(p.przycisk == 3 ? 4 : 3)); // on to MQ (or X): the box is left
        EXPECT_EQ(stan[p.rejestr], p.zapisane) << p.tekst;
        EXPECT_EQ(Pole(p.rejestr)->text(), p.pole) << p.tekst;
        EXPECT_FALSE(Pole(p.rejestr)->Otwarte()) << p.tekst;
        EXPECT_FALSE(Pole(p.rejestr)->Podswietlone()) << p.tekst;
        EXPECT_EQ(Dopisane(), std::string("\r") + p.log + "\r") << p.tekst;
    }
}

TEST_F(StronaEdycji, NiezmienionePoleNicNieLoguje) {
    stan[rej::A] = 0x1234;
    // The box's text is separate from the register's value, so both are set. The ten spaces differ
    // from the five written on leaving, which lets the last check tell a rewritten box from an
    // untouched one.
    Pole(rej::A)->setText("1234h\\          4660");
    NaEdycje();
    Kliknij(Przycisk(2));
    EXPECT_EQ(Pole(rej::A)->text(), "1234h");
    Znacznik();
    Kliknij(Przycisk(3));
    EXPECT_EQ(stan[rej::A], 0x1234);
    EXPECT_EQ(Dopisane(), "");
    EXPECT_EQ(Pole(rej::A)->text(), "1234h\\     4660") << "left in the read-back form";
}

TEST_F(StronaEdycji, ZnakDwaRazy) {
    NaEdycje();
    Znacznik();
    Kliknij(Przycisk(8));
    PoleRejestru* znak = Pole(rej::ZNAK);
    EXPECT_EQ(stan[rej::ZNAK], 1);
    EXPECT_EQ(znak->text(), "1");
    EXPECT_TRUE(znak->Podswietlone());
    EXPECT_FALSE(znak->Otwarte()) << "a flag box is never opened";
    EXPECT_FALSE(Pole(rej::LK)->Otwarte()) << "the LK box the page opened is closed";
    // No box opens for a flag, so the focus goes to the panel instead of staying in the LK box
    // just closed.
    EXPECT_TRUE(okno.Edycja->Panel1->hasFocus());

    Kliknij(Przycisk(8));
    EXPECT_EQ(stan[rej::ZNAK], 0);
    EXPECT_EQ(znak->text(), "0");
    EXPECT_TRUE(znak->Podswietlone());
    // The full match also shows that closing the unchanged LK box logged nothing.
    EXPECT_EQ(Dopisane(), "\r Zmiana zawartości flagi ZNAK - nowa wartość to 1\r"
                          "\r Zmiana zawartości flagi ZNAK - nowa wartość to 0\r");

    // Yellow until the boxes go back to normal: here, opening a register.
    Kliknij(Przycisk(10));
    EXPECT_FALSE(znak->Podswietlone());
    EXPECT_TRUE(Pole(rej::OFF)->Podswietlone());
    EXPECT_EQ(stan[rej::OFF], 1);
    Kliknij(Przycisk(5));
    EXPECT_FALSE(Pole(rej::OFF)->Podswietlone());
    EXPECT_TRUE(Pole(rej::RR)->Otwarte());
}

TEST_F(StronaEdycji, PrzelaczenieFlagiZapisujeOtwartePole) {
    NaEdycje();
    Wpisz(rej::LK, "5");
    Znacznik();
    Kliknij(Przycisk(10));
    EXPECT_EQ(stan[rej::LK], 5);
    // The order counts: the open box is closed and stored before the flag changes, so the
    // register's entry comes first.
    EXPECT_EQ(Dopisane(), "\r Zmiana zawartości rejestru LK - nowa wartość to 5\r"
                          "\r Zmiana zawartości flagi OFF - nowa wartość to 1\r");
}

TEST_F(StronaEdycji, ZmianaStronyZapisujeOtwartePole) {
    NaEdycje();
    Kliknij(Przycisk(7));
    Wpisz(rej::RI, "1Fh");
    Znacznik();
    Kliknij(okno.zakladki, okno.zakladki->tabRect(0).center());
    EXPECT_EQ(okno.Notebook1->currentIndex(), 0);
    EXPECT_EQ(stan[rej::RI], 31);
    EXPECT_EQ(Dopisane(), "\r Zmiana zawartości rejestru RI - nowa wartość to 31\r");
    EXPECT_FALSE(Pole(rej::RI)->Otwarte());
    EXPECT_FALSE(Pole(rej::RI)->Podswietlone());
    EXPECT_TRUE(okno.przyciskMakro->hasFocus()) << "MAKRO is the active control";

    // Switched by the keyboard on the tab strip: the same.
    NaEdycje();
    Wpisz(rej::LK, "7");
    // Changes the index without a mouse event, so storing the box must not depend on a click on
    // the strip.
    okno.zakladki->setCurrentIndex(0);
    EXPECT_EQ(stan[rej::LK], 7);
    EXPECT_FALSE(Pole(rej::LK)->Otwarte());
}

TEST_F(StronaEdycji, PrzeciagnieteANaRRZapisanePrzyInnymPrzycisku) {
    stan[rej::A] = 0x1234;
    Pole(rej::A)->setText("1234h\\          4660");
    NaEdycje();
    Kliknij(Przycisk(5));
    ASSERT_TRUE(Pole(rej::RR)->Otwarte());
    QMimeData dane;
    // The drag carries the source box's object name, not its value; the target finds the text
    // through that name.
    dane.setData(PoleRejestru::TypPrzeciagania, Pole(rej::A)->objectName().toUtf8());
    const QPoint srodek = Pole(rej::RR)->rect().center();
    // The events are built by hand and sent synchronously, so the data on the stack outlives them.
    // The drag has to be accepted on entry before the drop is sent.
    QDragEnterEvent wejscie(srodek, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Pole(rej::RR), &wejscie);
    ASSERT_TRUE(wejscie.isAccepted());
    QDropEvent upuszczenie(QPointF(srodek), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Pole(rej::RR), &upuszczenie);
    // Only the hexadecimal part of A's text arrives, without the backslash and the decimal value.
    EXPECT_EQ(Pole(rej::RR)->text(), "1234h");
    // Leaving the box is what stores the dropped text, just as with typed text.
    Kliknij(Przycisk(4));
    EXPECT_EQ(stan[rej::RR], 0x1234);
}

TEST(StronaEdycjiSama, PrzyciskWolaOknoWKolejnosci) {
    // The page alone, with the window's operations recorded.
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    LogPracy log{stan, pm, zegar};
    log.LogWlaczony = false;
    TStronaEdycji strona(stan, log);
    std::vector<std::string> wywolania;
    // Records the calls in place of the window's work, so the test sees their order and arguments
    // without any boxes.
    strona.Wybielanie_Edit = [&] { wywolania.push_back("Wybielanie"); };
    strona.OtworzDoEdycji = [&](int n) { wywolania.push_back("Otworz " + std::to_string(n)); };
    strona.PokazFlage = [&](int n, std::string_view t) {
        wywolania.push_back("Flaga " + std::to_string(n) + " " + std::string(t));
    };
    // Button 8 comes again at the end, so its flag goes from 0 to 1 and back to 0.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 8})
        strona.SpeedButton(k)->click();
    // Each click first resets the boxes, then either opens a register or shows a flag. The numbers
    // are register numbers, not button numbers: button 5 opens 16, button 8 shows flag 9.
    EXPECT_EQ(wywolania, (std::vector<std::string>{
                             "Wybielanie", "Otworz 0",   "Wybielanie", "Otworz 1",  "Wybielanie", "Otworz 2",
                             "Wybielanie", "Otworz 3",   "Wybielanie", "Otworz 16", "Wybielanie", "Otworz 17",
                             "Wybielanie", "Otworz 18",  "Wybielanie", "Flaga 9 1", "Wybielanie", "Otworz 20",
                             "Wybielanie", "Flaga 11 1", "Wybielanie", "Flaga 9 0"}));
    EXPECT_EQ(strona.SpeedButton(8)->text(), "Znak");
    // Buttons are numbered from 1 to 10; a number just outside that range gives a null pointer.
    EXPECT_EQ(strona.SpeedButton(0), nullptr);
    EXPECT_EQ(strona.SpeedButton(11), nullptr);
}

} // namespace
} // namespace kantrix::testy
