// The main memory window: table, details panel, edit action, clearing, the
// row clipboard, printing and undo, driven through its controls.
#include "okna/PomocQt.h"
#include "okna/SkalowanieQt.h"
#include "pao/PamiecOperacyjna.h"
#include "pao/TPamiecPAO.h"
#include "pao/TRozkaz_zwykly.h"
#include "pao/TTYP_PAO.h"
#include "pao/TWartoscPAO.h"
#include "core/WidokListingu.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kantrix {
namespace {

using namespace kantrix::testy;

// Records a printout instead of showing it. Wyczysc empties only the lines, so linie holds what
// came after the last clearing, while czcionki and pokazan go on growing over the whole test.
struct ListingNagrywany : WidokListingu {
    std::vector<std::string> linie;
    std::vector<std::string> czcionki;
    int pokazan = 0;
    void Wyczysc() override { linie.clear(); }
    void DodajLinie(std::string_view l) override { linie.emplace_back(l); }
    void UstawCzcionke(std::string_view n) override { czcionki.emplace_back(n); }
    void Pokaz() override { ++pokazan; }
};

// Fixture with a window over a real memory, scripted answers and a recorded listing. The order of
// the members matters: the first three are passed to the window's constructor, so they must exist
// before it and outlive it, and tabela is taken from the finished window.
class OknoPAO : public ::testing::Test {
protected:
    PamiecOperacyjna pamiec;
    PowiadomieniaSkryptowe powiadomienia;
    ListingNagrywany listing;
    TPamiecPAO okno{pamiec, powiadomienia, listing, nullptr, ParametryEkranu{}};
    QTableView* tabela = okno.TabelaPAO();

    // PrzedOtwarciem comes before show, as at each later opening in these tests. It puts the
    // cursor on row 0, column 1, where a test starts unless it clicks elsewhere.
    void SetUp() override {
        okno.PrzedOtwarciem();
        okno.show();
    }
    void TearDown() override { okno.hide(); }

    // Row and address are the same number. Columns are 0 address, 1 binary, 2 hex and 3 format;
    // the last is hidden in the view but its text can still be read here.
    QString Tekst(int adres, int kolumna) const { return TekstKomorki(tabela, adres, kolumna); }
    // The same reading for any table, used mostly for the details grids.
    static QString Komorka(QTableView* t, int w, int k) { return TekstKomorki(t, w, k); }
    // Selects addresses od..do_ as a drag would.
    void Zaznacz(int od, int do_) {
        // The plain click drops the earlier selection and sets the anchor; the Shift-click then
        // extends from it to do_. Column 1 is used because the address column cannot take the
        // cursor.
        KliknijKomorke(tabela, od, 1);
        if (do_ != od) KliknijKomorke(tabela, do_, 1, Qt::ShiftModifier);
    }
    // Asks both sides: the memory must hold a default cell and the table must show no word for it,
    // so a table lagging behind the memory fails too.
    bool Pusty(int a) const { return pamiec.Czytaj(a) == KomorkaPAO{} && Tekst(a, 1).isEmpty(); }
};

TEST_F(OknoPAO, TabelaIOtwarcie) {
    EXPECT_EQ(okno.windowTitle(), "Pamięć Operacyjna");
    ASSERT_EQ(tabela->model()->rowCount(), 256);
    ASSERT_EQ(tabela->model()->columnCount(), 4);
    const char* naglowki[] = {"Adres", "Zawartość (bin)", "hex", "Format"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(tabela->model()->headerData(k, Qt::Horizontal).toString(), QString::fromUtf8(naglowki[k]));
    // The model keeps four columns; only the view leaves out Format.
    EXPECT_TRUE(tabela->isColumnHidden(3));
    EXPECT_EQ(Tekst(0, 0), "0");
    EXPECT_EQ(Tekst(255, 0), "255");
    EXPECT_EQ(tabela->parentWidget(), &okno);
    EXPECT_EQ(okno.focusWidget(), tabela); // keyboard use starts in the table

    // The cursor is first moved away, so the two checks below prove that PrzedOtwarciem itself
    // brings it back to row 0 and the first column it may enter.
    KliknijKomorke(tabela, 40, 2);
    okno.PrzedOtwarciem();
    EXPECT_EQ(BiezacyWiersz(tabela), 0);
    EXPECT_EQ(BiezacaKolumna(tabela), 1);
}

TEST_F(OknoPAO, NapisyIKontekstyPomocyPrzyciskow) {
    const struct {
        QPushButton* b;
        const char* napis;
        int kontekst; // 0: none of its own
    } przyciski[] = {
        {okno.przyciskEdytuj, "&Edytuj", 211},
        {okno.przyciskKasujWiersz, "Kasuj WIERSZ", 212},
        {okno.przyciskKasujTabele, "Kasuj TABELĘ", 213},
        {okno.przyciskZapisz, "&Zapisz", 214},
        {okno.przyciskOdczytaj, "&Odczytaj", 215},
        {okno.przyciskDrukuj, "&Drukuj", 216},
        {okno.przyciskWyjscie, "&Wyjście", 216},
        {okno.przyciskKopiuj, "Kopiuj", 0},
        {okno.przyciskWytnij, "Wytnij", 0},
        {okno.przyciskWklej, "Wklej", 0},
        {okno.przyciskUsun, "Usuń", 0},
    };
    for (const auto& p : przyciski) {
        EXPECT_EQ(p.b->text(), QString::fromUtf8(p.napis));
        // A zero skips the check instead of demanding a zero, so nothing is claimed about the
        // contexts of the four clipboard buttons.
        if (p.kontekst) {
            EXPECT_EQ(KontekstPomocy(p.b), p.kontekst) << p.napis;
        }
    }
    EXPECT_EQ(KontekstPomocy(tabela), 200);
}

// The table follows the model whoever writes it, the processor included.
TEST_F(OknoPAO, TabelaPokazujeModel) {
    // The cell was empty, so the DA tag expected below comes from the write itself. The -1 is kept
    // as the sixteen-bit word FFFF.
    pamiec.ZapiszSlowo(5, -1);
    EXPECT_EQ(Tekst(5, 1), "1111111111111111");
    EXPECT_EQ(Tekst(5, 2), "FFFF");
    EXPECT_EQ(Tekst(5, 3), "DA");
    // The typed text "1F" takes the place of the padded "001F" in the hex column.
    pamiec.Ustaw(6, 0x1F, FormatKomorki::DA, "1F");
    EXPECT_EQ(Tekst(6, 2), "1F");
    pamiec.KasujTabele();
    EXPECT_TRUE(Tekst(5, 1).isEmpty());
    EXPECT_TRUE(Tekst(5, 3).isEmpty());
}

TEST_F(OknoPAO, SzczegolyWedlugRodzaju) {
    pamiec.Ustaw(1, 0xFFFF, FormatKomorki::DA);
    pamiec.Ustaw(2, ZlozRozkazZwykly(31, 1, 0, 1, 255), FormatKomorki::RZ);
    // AOP stands above the seven bits of N, so the word is 15 * 128 + 127 = 2047.
    pamiec.Ustaw(3, ZlozRozkazRozszerzony(15, 127), FormatKomorki::RR);
    pamiec.Ustaw(4, 9, FormatKomorki::DA);
    // Only the word goes and the DA tag stays, so row 4 is still described as "DANA", with the
    // value 0. Row 0, never written, has no description at all.
    pamiec.UsunZawartosc(4);

    struct Przypadek {
        int adres;
        bool g1, g4, g2;
        const char *rodzaj, *wartosc, *mnemonik;
    } przypadki[] = {
        {0, false, false, false, "", "", ""},
        {1, true, false, false, "DANA", "-1", ""},
        {2, true, true, false, "ROZKAZ ZWYKŁY", "-513", "NOP   - Nic nie rób"},
        {3, true, false, true, "ROZKAZ ROZSZERZONY", "2047", "LDS   - podaj status"},
        {4, true, false, false, "DANA", "0", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.adres);
        KliknijKomorke(tabela, p.adres, 1);
        EXPECT_EQ(!okno.siatkaOpisu->isHidden(), p.g1);
        EXPECT_EQ(!okno.siatkaRozkazuZwyklego->isHidden(), p.g4);
        EXPECT_EQ(!okno.siatkaRozkazuRozszerzonego->isHidden(), p.g2);
        // With the description hidden there are no texts to compare, so the row ends here.
        if (!p.g1) continue;
        // The description grid has the kind in row 0, the signed value in row 1 and the mnemonic
        // in row 2, each in column 1.
        EXPECT_EQ(Komorka(okno.siatkaOpisu, 0, 1), QString::fromUtf8(p.rodzaj));
        EXPECT_EQ(Komorka(okno.siatkaOpisu, 1, 1), p.wartosc);
        EXPECT_EQ(Komorka(okno.siatkaOpisu, 2, 1), QString::fromUtf8(p.mnemonik));
    }
    KliknijKomorke(tabela, 2, 1);
    const char* rz[5][4] = {{"OP", "001F", "31", "11111"},
                            {"X", "0001", "1", "1"},
                            {"S", "0000", "0", "0"},
                            {"I", "0001", "1", "1"},
                            {"DA", "00FF", "255", "11111111"}};
    // Row 0 of the grid is its heading, hence w + 1. The columns are name, hex, decimal and
    // binary, the binary one as wide as the field: five digits for OP, one for a flag, eight for
    // DA.
    for (int w = 0; w < 5; ++w)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Komorka(okno.siatkaRozkazuZwyklego, w + 1, k), rz[w][k]) << w << "," << k;
    KliknijKomorke(tabela, 3, 2);
    const char* rr[3][4] = {
        {"OP", "0", "0", "00000"}, {"AOP", "000F", "15", "1111"}, {"N", "007F", "127", "1111111"}};
    // Here AOP has four binary digits and N seven. The OP row is expected as a plain "0" in hex,
    // unlike the four-digit hex of the other two.
    for (int w = 0; w < 3; ++w)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Komorka(okno.siatkaRozkazuRozszerzonego, w + 1, k), rr[w][k]) << w << "," << k;
    EXPECT_EQ(Komorka(okno.siatkaRozkazuRozszerzonego, 0, 3), "bin");
}

// The whole edit path: Insert on an empty cell, the kind, the instruction.
TEST_F(OknoPAO, EdycjaPustejKomorkiInsertem) {
    KliknijKomorke(tabela, 12, 1);
    // Each handler is set before the action that opens its dialog, because the key press or click
    // returns only after the dialog has closed. The inner one therefore has to be in place before
    // BitBtn2 is clicked.
    PrzyNastepnymDialogu([&](QWidget* typ) {
        EXPECT_EQ(typ, okno.TYP_PAO);
        PrzyNastepnymDialogu([&](QWidget* d) {
            EXPECT_EQ(d, okno.Rozkaz_zwykly);
            Kliknij(okno.Rozkaz_zwykly->BitBtn1);
        });
        Kliknij(okno.TYP_PAO->BitBtn2);
    });
    Nacisnij(tabela, Qt::Key_Insert);
    // The dialog was confirmed with its defaults, OP 31 and zeros elsewhere: 31 shifted left by 11
    // is F800.
    EXPECT_EQ(Tekst(12, 1), "1111100000000000");
    EXPECT_EQ(Tekst(12, 2), "F800");
    EXPECT_EQ(Tekst(12, 3), "RZ");
    EXPECT_FALSE(okno.siatkaRozkazuZwyklego->isHidden());
    EXPECT_EQ(Komorka(okno.siatkaOpisu, 2, 1), "NOP   - Nic nie rób");
}

// A tagged cell opens its own dialog at once, filled from the cell.
TEST_F(OknoPAO, EdycjaDanejOtwieraDialogDanej) {
    pamiec.Ustaw(3, 0x00FF, FormatKomorki::DA);
    KliknijKomorke(tabela, 3, 2);
    PrzyNastepnymDialogu([&](QWidget* d) {
        // ASSERT_EQ leaves only the lambda, not the test; it keeps the typing below from being
        // done when some other dialog has opened.
        ASSERT_EQ(d, okno.WartoscPAO);
        EXPECT_EQ(okno.WartoscPAO->Edit1->text(), "00FF");
        // The field comes filled with "00FF", so it is emptied first and holds just the typed
        // digits.
        okno.WartoscPAO->Edit1->clear();
        Wpisz(okno.WartoscPAO->Edit1, QStringLiteral("7fff"));
        Nacisnij(okno.WartoscPAO->Edit1, Qt::Key_Return);
    });
    Kliknij(okno.przyciskEdytuj);
    // The digits were typed in lower case and are shown in upper case. 7FFF is the largest
    // positive word, hence 32767 in the details.
    EXPECT_EQ(Tekst(3, 2), "7FFF");
    EXPECT_EQ(Komorka(okno.siatkaOpisu, 1, 1), "32767");
}

TEST_F(OknoPAO, KlawiszeNieWchodzaWUkrytaKolumne) {
    KliknijKomorke(tabela, 7, 2);
    Nacisnij(tabela, Qt::Key_Right);
    EXPECT_EQ(BiezacaKolumna(tabela), 2);
    Nacisnij(tabela, Qt::Key_End);
    // In a plain QTableView Ctrl+End goes to the last row; here the cursor has to stay in row 7
    // and out of the hidden column 3.
    Nacisnij(tabela, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(BiezacyWiersz(tabela), 7);
    EXPECT_EQ(BiezacaKolumna(tabela), 2);
    Nacisnij(tabela, Qt::Key_Left);
    EXPECT_EQ(BiezacaKolumna(tabela), 1);
    Nacisnij(tabela, Qt::Key_Left); // the address column is fixed
    EXPECT_EQ(BiezacaKolumna(tabela), 1);
}

TEST_F(OknoPAO, KasowanieWierszaITabeli) {
    pamiec.Ustaw(8, 1, FormatKomorki::DA);
    pamiec.Ustaw(9, 2, FormatKomorki::RR);
    KliknijKomorke(tabela, 8, 1);
    // The panel must be visible beforehand, or finding it hidden after the deletion would prove
    // nothing.
    ASSERT_FALSE(okno.siatkaOpisu->isHidden());
    Kliknij(okno.przyciskKasujWiersz);
    EXPECT_TRUE(Pusty(8));
    EXPECT_TRUE(Tekst(8, 3).isEmpty());
    EXPECT_TRUE(okno.siatkaOpisu->isHidden());

    KliknijKomorke(tabela, 9, 1);
    // The answers are used in order: the first click on "Kasuj TABELĘ" is refused and must leave
    // cell 9 and its details alone, the second is accepted and clears both.
    powiadomienia.odpowiedzi = {false, true};
    Kliknij(okno.przyciskKasujTabele);
    EXPECT_TRUE(pamiec.Czytaj(9).zajeta);
    EXPECT_FALSE(okno.siatkaOpisu->isHidden());
    Kliknij(okno.przyciskKasujTabele);
    EXPECT_TRUE(Pusty(9));
    EXPECT_TRUE(okno.siatkaOpisu->isHidden());
    // Clearing the table does not move the cursor.
    EXPECT_EQ(BiezacyWiersz(tabela), 9);
    // Two questions for two clicks on "Kasuj TABELĘ", so deleting the single row 8 earlier asked
    // nothing.
    ASSERT_EQ(powiadomienia.zdarzenia.size(), 2u);
    EXPECT_EQ(powiadomienia.zdarzenia[0].rodzaj, Zdarzenie::Pytanie);
    EXPECT_EQ(powiadomienia.zdarzenia[0].tekst, "Czy na pewno chcesz usunąć zawartość Pamięci Operacyjnej?");
    EXPECT_EQ(powiadomienia.zdarzenia[0].tytul, "Uwaga !");
}

TEST_F(OknoPAO, SchowekWierszy) {
    // Nothing has been copied yet, so the paste only gives a notice.
    Kliknij(okno.przyciskWklej);
    ASSERT_EQ(powiadomienia.zdarzenia.size(), 1u);
    // The comparison is exact, so the 34 trailing spaces belong to the expected text.
    EXPECT_EQ(powiadomienia.zdarzenia[0].tekst, QStringLiteral("Schowek jest pusty!") + QString(34, u' '));
    EXPECT_TRUE(powiadomienia.zdarzenia[0].tytul.isEmpty()); // the toolkit's "Information"

    for (int a = 9; a <= 11; ++a)
        pamiec.Ustaw(a, static_cast<std::uint16_t>(a), FormatKomorki::DA);
    Zaznacz(9, 11);
    Kliknij(okno.przyciskKopiuj);
    EXPECT_EQ(okno.Schowek().Komorki().size(), 3u);
    // Clicking the button must not keep the focus; it returns to the table so that the keys go on
    // working there.
    EXPECT_EQ(okno.focusWidget(), tabela);

    // Three cells from 254 would need address 256, past the last one, 255. The paste is refused as
    // a whole, so 254 and 255 stay empty too.
    KliknijKomorke(tabela, 254, 1);
    Kliknij(okno.przyciskWklej);
    ASSERT_EQ(powiadomienia.zdarzenia.size(), 2u);
    EXPECT_TRUE(powiadomienia.zdarzenia[1].tekst.startsWith("Kopiowanie nie jest możliwe"));
    EXPECT_TRUE(Pusty(254) && Pusty(255));

    // A row whose word was emptied counts as free, its tag is overwritten.
    pamiec.Ustaw(100, 5, FormatKomorki::RZ);
    pamiec.UsunZawartosc(100);
    KliknijKomorke(tabela, 100, 2);
    Kliknij(okno.przyciskWklej);
    // Still two notices, so this paste was accepted silently. Cells 9, 10 and 11 went to 100, 101
    // and 102, which is why row 102 shows 000B.
    EXPECT_EQ(powiadomienia.zdarzenia.size(), 2u);
    EXPECT_EQ(Tekst(100, 3), "DA");
    EXPECT_EQ(Tekst(102, 2), "000B");

    // Cut the three and paste them back; the details stay until the cursor moves.
    Zaznacz(100, 102);
    ASSERT_FALSE(okno.siatkaOpisu->isHidden());
    Kliknij(okno.przyciskWytnij);
    EXPECT_TRUE(Pusty(100) && Pusty(101) && Pusty(102));
    EXPECT_FALSE(okno.siatkaOpisu->isHidden());
    Zaznacz(250, 252);
    Kliknij(okno.przyciskUsun); // "Usuń" on empty rows changes nothing and refreshes the details
    EXPECT_TRUE(okno.siatkaOpisu->isHidden());
    // Rows 253 to 255 are just enough for three cells, the last place where this paste fits. The
    // words 9 and 11 at its ends show that the cut filled the clipboard in order.
    KliknijKomorke(tabela, 253, 1);
    Kliknij(okno.przyciskWklej);
    EXPECT_EQ(Tekst(253, 2), "0009");
    EXPECT_EQ(Tekst(255, 2), "000B");
    // The selection mixes the empty rows 249 to 252 with the three filled ones; "Usuń" takes them
    // all.
    Zaznacz(249, 255);
    Kliknij(okno.przyciskUsun);
    for (int a = 249; a <= 255; ++a)
        EXPECT_TRUE(Pusty(a)) << a;
}

// The details panel after the row clipboard's operations on the cursor's own
// row: "Usuń" describes the row anew, "Wytnij" and "Wklej" leave the panel as
// it was until the cursor moves.
TEST_F(OknoPAO, SzczegolyPoOperacjachSchowka) {
    enum Operacja { Usun, Wytnij, Wklej };
    struct Przypadek {
        const char* nazwa;
        FormatKomorki format; // the cursor's row, address 40
        bool pustaTresc;      // only its tag left
        Operacja operacja;
        bool widoczne;       // the panel right after the operation
        const char* rodzaj;  // its kind text then
        const char* wartosc; // its value text then
        bool widocznePotem;  // after the cursor left the row and came back
    } przypadki[] = {
        {"delete a datum", FormatKomorki::DA, false, Usun, false, "", "", false},
        {"delete an instruction", FormatKomorki::RZ, false, Usun, false, "", "", false},
        {"cut a datum", FormatKomorki::DA, false, Wytnij, true, "DANA", "18", false},
        {"paste on an empty row", FormatKomorki::Brak, true, Wklej, false, "", "", true},
        {"paste on a bare tag", FormatKomorki::RR, true, Wklej, true, "ROZKAZ ROZSZERZONY", "0", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Each case starts from an empty table and copies row 10 anew, so neither cells nor
        // clipboard contents carry over from the case before.
        pamiec.KasujTabele();
        pamiec.Ustaw(10, 0x1234, FormatKomorki::RZ); // what a paste brings
        KliknijKomorke(tabela, 10, 1);
        Kliknij(okno.przyciskKopiuj);
        // For Brak row 40 is left unwritten, and the emptying below then acts on a cell that is
        // already empty. For RR it removes the 18 and leaves the bare tag, hence the value "0".
        if (p.format != FormatKomorki::Brak) pamiec.Ustaw(40, 18, p.format);
        if (p.pustaTresc) pamiec.UsunZawartosc(40);
        // Row 40 is entered only after it has been prepared, so the panel describes that state
        // before the operation is done.
        KliknijKomorke(tabela, 40, 1);
        Kliknij(p.operacja == Usun     ? okno.przyciskUsun
                : p.operacja == Wytnij ? okno.przyciskWytnij
                                       : okno.przyciskWklej);
        EXPECT_EQ(!okno.siatkaOpisu->isHidden(), p.widoczne);
        if (p.widoczne) {
            EXPECT_EQ(Komorka(okno.siatkaOpisu, 0, 1), QString::fromUtf8(p.rodzaj));
            EXPECT_EQ(Komorka(okno.siatkaOpisu, 1, 1), p.wartosc);
        }
        // This comes out as hidden in every case: the panel stays visible only for a DA or an RR
        // row. In the last case an RZ word has just been pasted, yet the panel still shows the old
        // RR description.
        EXPECT_EQ(!okno.siatkaRozkazuZwyklego->isHidden(), p.widoczne && p.format == FormatKomorki::RZ);
        // Going to row 41 and back makes the panel describe row 40 afresh: nothing after a
        // deletion or a cut, the copied RZ instruction after a paste.
        KliknijKomorke(tabela, 41, 1);
        KliknijKomorke(tabela, 40, 1);
        EXPECT_EQ(!okno.siatkaOpisu->isHidden(), p.widocznePotem);
        if (p.widocznePotem) {
            EXPECT_EQ(Komorka(okno.siatkaOpisu, 0, 1), QStringLiteral("ROZKAZ ZWYKŁY"));
        }
    }
}

TEST_F(OknoPAO, WklejenieNaZajetySrodek) {
    pamiec.Ustaw(0, 1, FormatKomorki::DA);
    pamiec.Ustaw(1, 2, FormatKomorki::DA);
    pamiec.Ustaw(2, 3, FormatKomorki::DA);
    pamiec.Ustaw(21, 7, FormatKomorki::DA);
    Zaznacz(0, 2);
    Kliknij(okno.przyciskKopiuj);
    Zaznacz(20, 22);
    Kliknij(okno.przyciskWklej);
    // One occupied row in the middle stops the whole paste with one notice: the free rows 20 and
    // 22 get nothing and 21 keeps its 7.
    EXPECT_EQ(powiadomienia.teksty().size(), 1u);
    EXPECT_TRUE(Pusty(20));
    EXPECT_TRUE(Pusty(22));
    EXPECT_EQ(Tekst(21, 2), "0007");
}

// Esc prints, as "&Drukuj" does; the window stays open.
TEST_F(OknoPAO, DrukowanieKlawiszemEsc) {
    pamiec.Ustaw(3, 0x00FF, FormatKomorki::DA);
    Nacisnij(tabela, Qt::Key_Escape);
    // The second Esc goes to another button, so the key must print wherever the focus is and must
    // not trigger "&Zapisz".
    Nacisnij(okno.przyciskZapisz, Qt::Key_Escape);
    EXPECT_EQ(listing.pokazan, 2);
    EXPECT_TRUE(okno.isVisible());
    // Two printouts but one line: the listing is cleared for each, and of all the cells only the
    // occupied one, number 3, gets a line. It gives the address, the word in binary and hex, and
    // its decimal value.
    ASSERT_EQ(listing.linie.size(), 1u);
    EXPECT_EQ(listing.linie[0], "3  \t0000000011111111b\t00FFh\t255");
    EXPECT_EQ(listing.czcionki.back(), "SYSTEM");
}

TEST_F(OknoPAO, ZapisIOdczytWolajaDialogi) {
    int zapisow = 0;
    // The window does the saving and reading through these two functions, so the test can put a
    // counter and a direct write to the memory in their place.
    okno.UstawZapisIOdczyt([&] { ++zapisow; },
                           [&] {
                               // A reading replaces cells; the table and details follow.
                               pamiec.Ustaw(0, 0xFFFF, FormatKomorki::DA);
                           });
    Kliknij(okno.przyciskZapisz);
    EXPECT_EQ(zapisow, 1);
    // The cursor is still on the empty row 0 from the opening, so there are no details yet. They
    // must appear after the reading without any move of the cursor.
    ASSERT_TRUE(okno.siatkaOpisu->isHidden());
    Kliknij(okno.przyciskOdczytaj);
    EXPECT_EQ(Tekst(0, 2), "FFFF");
    EXPECT_FALSE(okno.siatkaOpisu->isHidden());
    EXPECT_EQ(Komorka(okno.siatkaOpisu, 1, 1), "-1");
}

TEST_F(OknoPAO, CofnijOstatniaZmiane) {
    pamiec.Ustaw(4, 0x1F, FormatKomorki::DA, "1F");
    // Kept for a comparison of the whole cell. The typed "1F" is part of it: undo has to bring
    // that text back, not only the word, which would otherwise be shown as "001F".
    const KomorkaPAO byla = pamiec.Czytaj(4);
    KliknijKomorke(tabela, 4, 1);
    Kliknij(okno.przyciskKasujWiersz);
    // Row 4 is empty by now, so "&Edytuj" opens the kind dialog and BitBtn4 cancels it.
    PrzyNastepnymDialogu([&](QWidget*) { Kliknij(okno.TYP_PAO->BitBtn4); }); // a cancelled edit is no step
    Kliknij(okno.przyciskEdytuj);
    // A single Ctrl+Z must reach back past the cancelled edit to the deletion.
    Nacisnij(tabela, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pamiec.Czytaj(4), byla);
    EXPECT_EQ(Tekst(4, 2), "1F");
    EXPECT_FALSE(okno.siatkaOpisu->isHidden());
}

// A cell written while the window is closed (by the run, a read) is in the
// table at the next opening, and the keys work on it there.
TEST_F(OknoPAO, ZmianaPodczasZamknieciaWidocznaPoOtwarciu) {
    okno.hide();
    pamiec.Ustaw(30, 3, FormatKomorki::DA);
    okno.PrzedOtwarciem();
    okno.show();
    EXPECT_EQ(Komorka(tabela, 30, 2), "0003");
    KliknijKomorke(tabela, 30, 1);
    EXPECT_FALSE(okno.siatkaOpisu->isHidden());
    // The cell is tagged DA, so Insert goes straight to the value dialog; BitBtn2 cancels it and
    // the cell stays as it was.
    PrzyNastepnymDialogu([&](QWidget* d) {
        EXPECT_EQ(d, okno.WartoscPAO);
        Kliknij(okno.WartoscPAO->BitBtn2);
    });
    Nacisnij(tabela, Qt::Key_Insert);
}

// Scaled at creation: a wider screen stretches the details grids to their
// new width and fits their rows; the table gets 18 rows in view at opening.
TEST(OknoPAOSkalowanie, SiatkiIWierszeTabeli) {
    PamiecOperacyjna pamiec;
    PowiadomieniaSkryptowe powiadomienia;
    ListingNagrywany listing;
    ParametryEkranu e{1024, 96, 16};
    TPamiecPAO okno{pamiec, powiadomienia, listing, nullptr, e};
    // The window is not shown in this test, so the sizes below must already be set once
    // PrzedOtwarciem returns.
    okno.PrzedOtwarciem();
    QTableWidget* g = okno.siatkaRozkazuZwyklego;
    EXPECT_EQ(g->rowHeight(0), g->height() / 6);
    int suma = 0;
    for (int k = 0; k < g->model()->columnCount(); ++k)
        suma += g->columnWidth(k);
    // The column widths leave one pixel for each column; together they must give exactly the width
    // of the grid.
    EXPECT_EQ(suma + g->model()->columnCount(), g->width());
    QTableView* t = okno.TabelaPAO();
    // e.px turns the rectangle of the basic layout into the one for this screen, so the test
    // follows the same scaling as the window and holds no scaled numbers of its own.
    EXPECT_EQ(t->geometry(), e.px(20, 80, 304, 452));
    EXPECT_EQ(t->rowHeight(0), t->height() / 18);
}

// At every test width the table fills its place: columns up to the scroll
// bar, 18 whole rows in view.
TEST(OknoPAOSkalowanie, TabelaWypelniaOkno) {
    // The scaling is done when the window is created, so each width needs a window of its own,
    // with a fresh memory and listing.
    for (int szerokosc : {800, 1024, 1280, 1366, 1920}) {
        SCOPED_TRACE(szerokosc);
        PamiecOperacyjna pamiec;
        PowiadomieniaSkryptowe powiadomienia;
        ListingNagrywany listing;
        TPamiecPAO okno{pamiec, powiadomienia, listing, nullptr, ParametryEkranu{szerokosc, 96, 16}};
        okno.PrzedOtwarciem();
        okno.show();
        QTableView* t = okno.TabelaPAO();
        // Checked after show, when the view has been laid out and the room left beside the scroll
        // bar can be measured.
        EXPECT_TRUE(WypelniaWidok(t, 18));
        EXPECT_TRUE(t->isColumnHidden(3));
        okno.hide();
    }
}

} // namespace
} // namespace kantrix
