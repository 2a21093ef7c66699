// Editing the microprogram table by hand: moving and opening cells by key
// and double click, the clipboard by shortcut and button, clearing a row,
// the table or a selection (asking only for the whole table), and undo.
#include "pm/OknoPM.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kantrix {
namespace {

using namespace testy;

// Drives the editor as a user would, with keys and clicks on the table and its buttons, then
// checks the memory, the table's text, the cursor and the recorded notices. The fixture gives a
// new memory, window and notice script to each test, so clipboard and undo history start empty.
// Starting contents go straight into `pm`, past the editor, and leave no undo step. Answers come
// before questions: a dialog handler or a notice's Yes or No must be set before the key or click
// that needs it. A dialog left without an answer is rejected by the guard and fails the test in
// TearDown.
TEST_F(OknoPM, OtwieranieKlawiszamiIDwuklikiem) {
    t->setFocus();
    UstawKomorke(t, 0, pole::S1);
    Nacisnij(t, Qt::Key_Down);
    Nacisnij(t, Qt::Key_Down);
    Nacisnij(t, Qt::Key_Right);
    EXPECT_EQ(BiezacyWiersz(t), 2);
    EXPECT_EQ(BiezacaKolumna(t), pole::D1);
    Nacisnij(t, Qt::Key_Left);
    Nacisnij(t, Qt::Key_Left); // the address column is never current
    EXPECT_EQ(BiezacaKolumna(t), pole::S1);

    int otwarte = 0;
    // Captures the counter by reference, so one handler serves both keys and adds up their
    // openings.
    auto wybierzOX = [&](QWidget* d) {
        ++otwarte;
        TWstawiacz* w = jakoWstawiacz(d);
        EXPECT_EQ(w->objectName(), QStringLiteral("TWstawiaczS1"));
        Kliknij(w->BitBtn2);
    };
    // The handler serves just the next dialog, so it is set again for each key, before the key is
    // pressed.
    for (Qt::Key k : {Qt::Key_Insert, Qt::Key_Return}) {
        PrzyNastepnymDialogu(wybierzOX);
        Nacisnij(t, k);
        Przetworz();
    }
    PrzyNastepnymDialogu([&](QWidget* d) {
        ++otwarte;
        TWstawiacz* w = jakoWstawiacz(d);
        EXPECT_EQ(w->objectName(), QStringLiteral("TWstawiaczALU"));
        Kliknij(w->BitBtn2);
    });
    // The cursor is still in row 2, column S1, so the ALU dialog's name and row 9 below prove that
    // a double click moves the cursor to its cell before opening it.
    KliknijDwukrotnieKomorke(t, 9, pole::ALU);
    Przetworz();
    // Two keys and one double click make 3. The checks inside the handlers run only if a dialog
    // opens, so without this count a dialog that never came would go unnoticed.
    EXPECT_EQ(otwarte, 3);
    EXPECT_EQ(BiezacyWiersz(t), 9);
}

TEST_F(OknoPM, SkrotySchowkaILiteryBezZnaczenia) {
    pm.UstawPole(2, pole::C2, "RA");
    // Bait for the letter typed at the end: a table view's own keyboard search for "R" would jump
    // from row 5 to this cell.
    pm.UstawPole(9, pole::C2, "RMQ");
    t->setFocus();
    UstawKomorke(t, 2, pole::C2);
    // Cutting empties the source at once, and the text must outlast the cursor's move to row 4.
    Nacisnij(t, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(pm.CzytajPole(2, pole::C2), "");
    UstawKomorke(t, 4, pole::C2);
    Nacisnij(t, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pm.CzytajPole(4, pole::C2), "RA");
    Nacisnij(t, Qt::Key_C, Qt::ControlModifier);
    UstawKomorke(t, 5, pole::C2);
    Nacisnij(t, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pm.CzytajPole(5, pole::C2), "RA");
    // Typing a letter does not look for a cell starting with it.
    Wpisz(t, QStringLiteral("R"));
    EXPECT_EQ(BiezacyWiersz(t), 5);
    EXPECT_EQ(pm.CzytajPole(5, pole::C2), "RA");
}

TEST_F(OknoPM, KasujWierszBezPytania) {
    for (int p = 1; p <= pole::Liczba; ++p)
        pm.UstawPole(6, p, "X");
    // A filled neighbour shows that the clearing stops at row 6.
    pm.UstawPole(7, pole::S1, "OX");
    // The cursor stands on one cell in the middle of the row, yet the button must empty the cells
    // on both sides of it too.
    UstawKomorke(t, 6, pole::TEST);
    Kliknij(okno.przyciskKasujWiersz);
    for (int p = 1; p <= pole::Liczba; ++p)
        EXPECT_EQ(pm.CzytajPole(6, p), "");
    EXPECT_EQ(pm.CzytajPole(7, pole::S1), "OX");
    EXPECT_TRUE(powiadomienia.zdarzenia.empty());
}

TEST_F(OknoPM, KasujTabelePyta) {
    pm.UstawPole(0, pole::S1, "OLR");
    // With row 0's S1 this fills the first and the last editable cell, so a clearing that stops
    // short at either end is caught.
    pm.UstawPole(255, pole::NA, "3");
    // Away from row 0, S1, so that both answers show: No must leave the cursor here, Yes must take
    // it to the start.
    UstawKomorke(t, 200, pole::C2);

    powiadomienia.odpowiedzi = {false};
    Kliknij(okno.przyciskKasujTabele);
    // Fatal, because the next lines index the first notice.
    ASSERT_EQ(powiadomienia.zdarzenia.size(), 1u);
    EXPECT_EQ(powiadomienia.zdarzenia[0].rodzaj, Zdarzenie::Pytanie);
    EXPECT_EQ(powiadomienia.zdarzenia[0].tekst,
              QStringLiteral("Czy na pewno chcesz usunąć zawartość Pamięci Mikroprogramu?"));
    EXPECT_EQ(powiadomienia.zdarzenia[0].tytul, QStringLiteral("Uwaga !"));
    EXPECT_EQ(pm.CzytajPole(0, pole::S1), "OLR");
    EXPECT_EQ(BiezacyWiersz(t), 200);
    EXPECT_EQ(BiezacaKolumna(t), pole::C2);

    // The notice from the first click stays recorded; this round checks only what Yes does.
    powiadomienia.odpowiedzi = {true};
    Kliknij(okno.przyciskKasujTabele);
    EXPECT_EQ(pm.CzytajPole(0, pole::S1), "");
    EXPECT_EQ(pm.CzytajPole(255, pole::NA), "");
    EXPECT_EQ(komorka(255, pole::NA), "");
    EXPECT_EQ(BiezacyWiersz(t), 0);
    EXPECT_EQ(BiezacaKolumna(t), pole::S1);
}

TEST_F(OknoPM, CofnijPrzywracaPoKasowaniuTabeli) {
    pm.UstawPole(0, pole::S1, "OLR");
    pm.UstawPole(255, pole::NA, "3");
    powiadomienia.odpowiedzi = {true};
    Kliknij(okno.przyciskKasujTabele);
    // Fatal, because if nothing had been cleared the checks after the undo would pass without
    // proving anything.
    ASSERT_EQ(pm.CzytajPole(0, pole::S1), "");
    Nacisnij(t, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pm.CzytajPole(0, pole::S1), "OLR");
    EXPECT_EQ(pm.CzytajPole(255, pole::NA), "3");
    EXPECT_EQ(komorka(0, pole::S1), "OLR");
    EXPECT_FALSE(okno.Cofnij()); // the history is spent
}

TEST_F(OknoPM, CofnijKolejneEdycje) {
    pm.UstawPole(1, pole::D1, "ILK");
    // A dialog choice, a cut, a paste and a delete, undone in reverse order.
    UstawKomorke(t, 1, pole::S1);
    edytuj([](QWidget* d) {
        TWstawiacz* w = jakoWstawiacz(d);
        // Item 7 of the S1 dialog is OX. Clicking it only chooses; the text is taken over by
        // BitBtn1.
        w->Pozycje[7]->click();
        Kliknij(w->BitBtn1);
    });
    ASSERT_EQ(pm.CzytajPole(1, pole::S1), "OX");
    KliknijKomorke(t, 1, pole::S1);
    // Shift extends the selection from the cell clicked before, so the cut takes S1 and D1
    // together: OX and ILK.
    KliknijKomorke(t, 1, pole::D1, Qt::ShiftModifier);
    Kliknij(okno.przyciskWytnij); // cut
    KliknijKomorke(t, 50, pole::S1);
    Kliknij(okno.przyciskWklej); // paste
    Nacisnij(t, Qt::Key_Delete);
    EXPECT_EQ(pm.CzytajPole(50, pole::S1), "");

    // Four edits give four steps. The first undo takes back the delete (row 50 shows OX), the
    // second the paste (row 50 empty), the third the cut (row 1 has OX and ILK again, two cells in
    // one step), the fourth the dialog's choice (S1 of row 1 empty). The fifth call finds no step
    // and returns false.
    ASSERT_TRUE(okno.Cofnij());
    EXPECT_EQ(pm.CzytajPole(50, pole::S1), "OX");
    ASSERT_TRUE(okno.Cofnij());
    EXPECT_EQ(pm.CzytajPole(50, pole::S1), "");
    ASSERT_TRUE(okno.Cofnij());
    EXPECT_EQ(pm.CzytajPole(1, pole::S1), "OX");
    EXPECT_EQ(pm.CzytajPole(1, pole::D1), "ILK");
    ASSERT_TRUE(okno.Cofnij());
    EXPECT_EQ(pm.CzytajPole(1, pole::S1), "");
    EXPECT_FALSE(okno.Cofnij());
}

TEST_F(OknoPM, SchowekZPrzyciskami) {
    // Needs a clipboard that is empty in a new window, even if earlier tests of the same run have
    // copied.
    Kliknij(okno.przyciskWklej);
    ASSERT_EQ(powiadomienia.teksty().size(), 1u);
    // The text is compared exactly, including its 34 trailing spaces.
    EXPECT_EQ(powiadomienia.teksty()[0],
              QStringLiteral("Schowek jest pusty!") + QString(34, QLatin1Char(' ')));
    EXPECT_EQ(powiadomienia.zdarzenia[0].rodzaj, Zdarzenie::Informacja);

    pm.UstawPole(1, pole::D1, "ILK");
    // Row 1 has no S1, so the copied block is an empty cell and ILK. Pasted here, the empty cell
    // must not wipe out OLR.
    pm.UstawPole(20, pole::S1, "OLR");
    KliknijKomorke(t, 1, pole::S1);
    KliknijKomorke(t, 1, pole::D1, Qt::ShiftModifier);
    Kliknij(okno.przyciskKopiuj);
    // A widget can hold the focus only in the active window, and some test platforms never
    // activate one, so the check is waived there.
    EXPECT_TRUE(t->hasFocus() || !t->isActiveWindow()); // the table keeps the focus

    // The block was copied from S1 on, so a paste starting at D1 is refused with a notice naming
    // the column.
    KliknijKomorke(t, 20, pole::D1);
    Kliknij(okno.przyciskWklej);
    ASSERT_EQ(powiadomienia.teksty().size(), 2u);
    EXPECT_EQ(powiadomienia.teksty()[1], QStringLiteral("Musisz być w odpowiedniej kolumnie, tj. S1 !"));

    KliknijKomorke(t, 20, pole::S1);
    Kliknij(okno.przyciskWklej);
    EXPECT_EQ(powiadomienia.teksty().size(), 2u);
    EXPECT_EQ(komorka(20, pole::S1), "OLR");
    EXPECT_EQ(komorka(20, pole::D1), "ILK");

    // D1 already holds the same ILK that would be pasted; a filled target is refused even when the
    // text would not change.
    Kliknij(okno.przyciskWklej); // now D1 of 20 is filled
    ASSERT_EQ(powiadomienia.teksty().size(), 3u);
    EXPECT_TRUE(powiadomienia.teksty()[2].startsWith(QStringLiteral("Kopiowanie nie jest możliwe")));
}

TEST_F(OknoPM, UsunZaznaczenieKlawiszemDelete) {
    for (int a = 250; a <= 255; ++a)
        for (int p = 1; p <= pole::Liczba; ++p)
            pm.UstawPole(a, p, "X");
    UstawKomorke(t, 250, pole::S1);
    // Six full rows down to the last one, still less than the whole table, so Delete must empty
    // them without asking.
    ZaznaczZakres(t, 250, 1, 255, pole::NA);
    Nacisnij(t, Qt::Key_Delete);
    for (int a = 250; a <= 255; ++a)
        for (int p = 1; p <= pole::Liczba; ++p)
            EXPECT_EQ(pm.CzytajPole(a, p), "");
}

// Delete over the whole table asks as "&Kasuj &TABELĘ" does; a selection one
// cell smaller is emptied at once.
TEST_F(OknoPM, DeleteNaCalejTabeliPyta) {
    // Corners of the selection, both ends included: top row, left column, bottom row, right
    // column.
    struct Zakres {
        int gora, lewa, dol, prawa;
    };
    struct Przypadek {
        Zakres zakres;
        std::vector<bool> odpowiedzi; // empty: no question asked
        bool zostaje;                 // the cells outside row 0's S1 keep their texts
        // Whether row 0's S1 keeps its text. It lies inside all five ranges, so it survives only
        // when the answer is No.
        bool s1Zostaje;
    } przypadki[] = {
        {{0, 1, 255, pole::NA}, {false}, true, true},  {{0, 1, 255, pole::NA}, {true}, false, false},
        {{0, 0, 255, pole::NA}, {true}, false, false}, // the address column too
        {{0, 1, 254, pole::NA}, {}, true, false},      {{0, 1, 255, pole::ALU}, {}, true, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.zakres.dol) + " " + std::to_string(p.zakres.prawa) +
                     (p.odpowiedzi.empty() ? ""
                      : p.odpowiedzi[0]    ? " Yes"
                                           : " No"));
        // An earlier round may have emptied these cells, so both are filled again.
        pm.UstawPole(0, pole::S1, "OLR");
        pm.UstawPole(255, pole::NA, "3");
        // The rounds share one window and one notice list; without this the count of 1 below would
        // include earlier questions.
        powiadomienia.zdarzenia.clear();
        powiadomienia.odpowiedzi.assign(p.odpowiedzi.begin(), p.odpowiedzi.end());
        t->setFocus();
        UstawKomorke(t, 0, pole::S1);
        // Selected after the cursor is placed, since moving the cursor could replace the
        // selection.
        ZaznaczZakres(t, p.zakres.gora, p.zakres.lewa, p.zakres.dol, p.zakres.prawa);
        Nacisnij(t, Qt::Key_Delete);
        if (p.odpowiedzi.empty()) {
            EXPECT_TRUE(powiadomienia.zdarzenia.empty());
        } else {
            ASSERT_EQ(powiadomienia.zdarzenia.size(), 1u);
            EXPECT_EQ(powiadomienia.zdarzenia[0].rodzaj, Zdarzenie::Pytanie);
            EXPECT_EQ(powiadomienia.zdarzenia[0].tekst,
                      QStringLiteral("Czy na pewno chcesz usunąć zawartość Pamięci Mikroprogramu?"));
            EXPECT_EQ(powiadomienia.zdarzenia[0].tytul, QStringLiteral("Uwaga !"));
        }
        EXPECT_EQ(pm.CzytajPole(0, pole::S1), p.s1Zostaje ? "OLR" : "");
        // Row 255's NA stands for the cells outside row 0's S1. A range ending at row 254 misses
        // it by a row, one ending at ALU by a column, so in both its "3" stays.
        EXPECT_EQ(pm.CzytajPole(255, pole::NA), p.zostaje ? "3" : "");
        t->clearSelection();
    }
}

} // namespace
} // namespace kantrix
