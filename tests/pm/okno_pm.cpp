// The microprogram editor's window: the table and its headers following the
// memory, captions and help contexts, the table filling its place at every
// width and again at each opening, printing, saving and reading.
#include "pm/OknoPM.h"

#include "okna/PomocQt.h"
#include "okna/SkalowanieQt.h"
#include "pm/TWstawiaczNA.h"
#include "wspolne/WidokListinguNagrywajacy.h"

#include <QLabel>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace kantrix {
namespace {

using namespace testy;

// Checks the window as a whole: what it shows when opened, how it lays out its table, and what its
// print, save, read and exit buttons set off. Most tests use the fixture's open window; the layout
// test builds its own, because the screen width is passed to the constructor. Printing, saving and
// reading go through a view and callbacks that the tests hand to the window before clicking, so no
// printer or file is needed. Opening is more than showing: it also resets the cursor and the
// table's sizes, which the last test checks both directly and by hiding and showing the window.
TEST_F(OknoPM, TabelaINaglowki) {
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Pamięć Mikroprogramu"));
    EXPECT_EQ(okno.naglowek->text(), QStringLiteral("Pamięć Mikroprogramu"));
    ASSERT_EQ(t->model()->rowCount(), 256);
    ASSERT_EQ(t->model()->columnCount(), 12);
    const char* naglowki[] = {"Adres", "S1", "D1", "S2", "D2", "S3", "D3", "C1", "C2", "Test", "ALU", "NA"};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(t->model()->headerData(k, Qt::Horizontal).toString(), QString::fromUtf8(naglowki[k]));
    EXPECT_EQ(TekstKomorki(t, 0, 0), "0");
    EXPECT_EQ(TekstKomorki(t, 255, 0), "255");
    // Neither a click nor an arrow key can make an address cell current, which is why the cursor
    // starts at column 1.
    EXPECT_FALSE(t->model()->index(3, 0).flags() & Qt::ItemIsSelectable);
    // Typing or double clicking must not start Qt's in-place editor; cells are changed through the
    // dialogs.
    EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(BiezacyWiersz(t), 0);
    EXPECT_EQ(BiezacaKolumna(t), 1);
}

TEST_F(OknoPM, TabelaNadazaZaPamiecia) {
    pm.UstawPole(7, pole::C2, "RA");
    // Read through the table's model, not from the memory, so it proves that the change reached
    // the view.
    EXPECT_EQ(komorka(7, pole::C2), "RA");
    pm.KasujTabele();
    EXPECT_EQ(komorka(7, pole::C2), "");
}

TEST_F(OknoPM, NapisyPrzyciskowINA) {
    const std::pair<QPushButton*, const char*> przyciski[] = {
        {okno.przyciskEdytuj, "&Edytuj"},
        {okno.przyciskKasujWiersz, "&Kasuj wiersz"},
        {okno.przyciskKasujTabele, "&Kasuj &TABELĘ"},
        {okno.przyciskZapisz, "&Zapisz"},
        {okno.przyciskOdczytaj, "&Odczytaj"},
        {okno.przyciskDrukuj, "&Drukuj"},
        {okno.przyciskWyjscie, "&Wyjście"},
        {okno.przyciskKopiuj, "Kopiuj"},
        {okno.przyciskWytnij, "Wytnij"},
        {okno.przyciskWklej, "Wklej"},
        {okno.przyciskUsun, "Usuń"},
    };
    for (auto [b, napis] : przyciski)
        EXPECT_EQ(b->text(), QString::fromUtf8(napis));
    EXPECT_EQ(okno.przyciskEdytuj->toolTip(), QStringLiteral("Wywołuje menu z komendami"));

    // The window hands out its NA dialog without opening it, so its captions can be read with no
    // dialog to answer.
    TWstawiaczNA* na = okno.WstawiaczNA();
    EXPECT_EQ(na->Label1->text(), QStringLiteral("Kolumna   NA"));
    EXPECT_EQ(na->Label2->text(), QStringLiteral("Podaj wartość  NA   <=  255"));
    const struct {
        QPushButton* b;
        const char *napis, *podpowiedz;
    } przyciskiNA[] = {
        {na->BitBtn1, "&Zatwierdź", "Zatwierdza wprowadzony adres"},
        {na->BitBtn2, "&Kasuj", "Kasuje zawartość pola"},
        {na->BitBtn3, "&Anuluj", "Anuluje zmiany"},
    };
    for (const auto& p : przyciskiNA) {
        EXPECT_EQ(p.b->text(), QString::fromUtf8(p.napis));
        EXPECT_EQ(p.b->toolTip(), QString::fromUtf8(p.podpowiedz));
    }
    EXPECT_EQ(na->SpinEdit1->minimum(), 0);
    // The box itself goes up to 999 although the label asks for at most 255, so its range alone
    // does not keep the value within the limit.
    EXPECT_EQ(na->SpinEdit1->maximum(), 999);
}

TEST_F(OknoPM, KonteksyPomocy) {
    EXPECT_EQ(KontekstPomocy(t), 100);
    // Printing and leaving share context 126.
    const std::pair<QPushButton*, int> przyciski[] = {
        {okno.przyciskEdytuj, 121}, {okno.przyciskKasujWiersz, 122}, {okno.przyciskKasujTabele, 123},
        {okno.przyciskZapisz, 124}, {okno.przyciskOdczytaj, 125},    {okno.przyciskDrukuj, 126},
        {okno.przyciskWyjscie, 126}};
    for (auto [b, k] : przyciski)
        EXPECT_EQ(KontekstPomocy(b), k) << b->text().toStdString();
    // A column dialog's context is 100 plus the column's number: D2 is column 4, giving 104, ALU
    // is 10, giving 110, and NA is 11, giving 111. The table itself has 100.
    EXPECT_EQ(KontekstPomocy(okno.Wstawiacz(pole::D2, true)->RadioGroup1), 104);
    EXPECT_EQ(KontekstPomocy(okno.Wstawiacz(pole::ALU)->RadioGroup1), 110);
    EXPECT_EQ(KontekstPomocy(okno.WstawiaczNA()->SpinEdit1), 111);
}

// At every test width the table fills its place: columns up to the scroll
// bar, 17 whole rows in view; again at the next opening after its sizes
// were changed by hand.
TEST(OknoPMSkalowanie, TabelaWypelniaOkno) {
    for (int szerokosc : {800, 1024, 1280, 1366, 1920}) {
        SCOPED_TRACE(szerokosc);
        PamiecMikroprogramu pm;
        PowiadomieniaSkryptowe powiadomienia;
        // A new window for each width, so no layout is carried over from the one before.
        TOknoPM okno{pm, powiadomienia, nullptr, ParametryEkranu{szerokosc, 96, 16}};
        okno.show();
        QTableView* t = okno.TabelaPM();
        EXPECT_TRUE(WypelniaWidok(t, 17));
        okno.hide();
        // Spoils three things separately: the table's frame, one row's height and one column's
        // width. A layout that restored only the frame would still fail the second check.
        t->setGeometry(0, 0, 300, 100);
        t->setRowHeight(5, 7);
        t->setColumnWidth(pole::C1, 90);
        okno.show(); // lays it out anew
        EXPECT_TRUE(WypelniaWidok(t, 17));
        okno.hide();
    }
}

TEST_F(OknoPM, DrukujIEsc) {
    WidokListinguNagrywajacy widok;
    // Set before the click, so that the listing's calls are recorded instead of shown.
    okno.UstawWidokListingu(&widok);
    pm.UstawPole(4, pole::C2, "RA");
    Kliknij(okno.przyciskDrukuj);
    // The order counts: the view is cleared, filled, given its listing font and shown, and only
    // then is the font set back. Just one line is added, because row 4 is the only one with a
    // field filled.
    const std::vector<std::string> oczekiwane = {"Wyczysc", "+ 4\tC2  \t___  RA  \t\t___  A = 0",
                                                 "font MS LineDraw", "Pokaz", "font SYSTEM"};
    EXPECT_EQ(widok.wywolania, oczekiwane);
    // Emptied so that the list compared after Esc holds the calls of that key alone.
    widok.wywolania.clear();
    Nacisnij(t, Qt::Key_Escape);
    EXPECT_EQ(widok.wywolania, oczekiwane);
    EXPECT_TRUE(okno.isVisible()); // Esc prints, it does not close
    Kliknij(okno.przyciskWyjscie);
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(OknoPM, ZapiszIOdczytaj) {
    int zapisy = 0;
    // Saving only counts; reading stands in for a loaded file by writing one field straight to the
    // memory.
    okno.UstawZapisIOdczyt([&] { ++zapisy; }, [&] { pm.UstawPole(5, pole::ALU, "ADS"); });
    Kliknij(okno.przyciskZapisz);
    EXPECT_EQ(zapisy, 1);
    Kliknij(okno.przyciskOdczytaj);
    EXPECT_EQ(komorka(5, pole::ALU), "ADS");
    // The callback writes to the memory directly, so the undo step must come from the button's
    // handling, which has to keep the state from before the read.
    EXPECT_TRUE(okno.Cofnij()); // a read can be taken back too
    EXPECT_EQ(pm.CzytajPole(5, pole::ALU), "");
}

// Opening the editor puts the cursor at 0, S1 and the table at its place,
// with the design column widths again.
TEST_F(OknoPM, TabelaNaMiejscuPrzyOtwarciu) {
    UstawKomorke(t, 77, pole::ALU);
    // Moved and shrunk, so that the exact rectangle below can only come from the layout.
    t->setGeometry(0, 0, 300, 100);
    // Called without hiding the window, to show that this call alone resets both the cursor and
    // the table's place.
    okno.PrzedOtwarciem();
    EXPECT_EQ(BiezacyWiersz(t), 0);
    EXPECT_EQ(BiezacaKolumna(t), pole::S1);
    EXPECT_EQ(t->geometry(), QRect(155, 92, 629, 427));

    UstawKomorke(t, 33, pole::C1);
    t->setColumnWidth(pole::C1, 90); // dragged wider while the window was open
    // The same reset must also happen when the window is hidden and shown, with no direct call.
    okno.hide();
    okno.show();
    Przetworz();
    EXPECT_EQ(BiezacyWiersz(t), 0);
    EXPECT_EQ(BiezacaKolumna(t), pole::S1);
    // Back to the design width of 50; the 90 set by hand does not last past the next opening.
    EXPECT_EQ(t->columnWidth(pole::C1), 50);
}

} // namespace
} // namespace kantrix
