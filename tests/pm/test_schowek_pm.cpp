/*
 * Checks copying, cutting, pasting and deleting rectangular blocks of microprogram cells. Kopiuj
 * and Wytnij fill the clipboard, Wklej places the block with its first field and first row at the
 * given target, and Usun empties cells without using the clipboard. A paste is refused for an
 * empty clipboard, a wrong column, or lack of room, and a refusal leaves the table untouched.
 * Komunikat turns the result into the message text.
 */
#include "pm/PamiecMikroprogramu.h"
#include "pm/SchowekPM.h"

#include <gtest/gtest.h>

namespace kantrix {
namespace {

class SchowekPMTest : public ::testing::Test {
protected:
    PamiecMikroprogramu pm;
    SchowekPM schowek;

    // Every cell of the table, to show that a refused paste changed nothing.
    std::vector<std::string> wszystko() const {
        // Goes row by row and field by field, so two snapshots compare equal only if each cell
        // matches.
        std::vector<std::string> t;
        for (int a = 0; a < PamiecMikroprogramu::LiczbaWierszy; ++a)
            for (int p = 1; p <= pole::Liczba; ++p)
                t.push_back(pm.CzytajPole(a, p));
        return t;
    }
};

TEST_F(SchowekPMTest, WklejenieBezBloku) {
    EXPECT_TRUE(schowek.Pusty());
    EXPECT_EQ(schowek.Wklej(pm, pole::S1, 0), WynikWklejenia::SchowekPusty);
    const std::string tekst = schowek.Komunikat(WynikWklejenia::SchowekPusty);
    // The message is padded with blanks: 19 characters of text and 34 blanks make 53.
    EXPECT_EQ(tekst.size(), 53u);
    EXPECT_EQ(tekst, "Schowek jest pusty!                                  ");
}

TEST_F(SchowekPMTest, KolumnaSprawdzanaNajpierw) {
    pm.UstawPole(3, pole::C1, "SHT");
    // A block is given as first field, last field, first address, last address, with both ends
    // included.
    schowek.Kopiuj(pm, {pole::C1, pole::C1, 3, 3});
    pm.UstawPole(10, pole::C2, "DLK");
    const auto przed = wszystko();
    // Address 255 with a filled target would also be refused for room; the
    // field check speaks first.
    pm.UstawPole(255, pole::C1, "CWC");
    for (int cel : {10, 255}) {
        const auto wynik = schowek.Wklej(pm, pole::C2, cel);
        EXPECT_EQ(wynik, WynikWklejenia::InnaKolumna);
        EXPECT_EQ(schowek.Komunikat(wynik), "Musisz być w odpowiedniej kolumnie, tj. C1 !");
    }
    // The snapshot was taken before row 255 was filled, so that cell has to be emptied again
    // before comparing.
    pm.UstawPole(255, pole::C1, "");
    EXPECT_EQ(wszystko(), przed);
}

TEST_F(SchowekPMTest, KomunikatKolumnyPodajeNaglowek) {
    // For a block of several columns the message names the first one, by its heading "Test", since
    // that is where the paste must start.
    schowek.Kopiuj(pm, {pole::TEST, pole::NA, 0, 0});
    EXPECT_EQ(schowek.Komunikat(WynikWklejenia::InnaKolumna),
              "Musisz być w odpowiedniej kolumnie, tj. Test !");
}

// Empty cells of the block neither collide nor overwrite. The block holds an empty S1 and "ILK" in
// D1, so at row 20 the existing "OLR" survives and D1 receives "ILK".
TEST_F(SchowekPMTest, CzesciowoWypelnionyCelPrzyjety) {
    pm.UstawPole(1, pole::D1, "ILK");
    schowek.Kopiuj(pm, {pole::S1, pole::D1, 1, 1});
    pm.UstawPole(20, pole::S1, "OLR");
    EXPECT_EQ(schowek.Wklej(pm, pole::S1, 20), WynikWklejenia::Wklejono);
    EXPECT_EQ(pm.CzytajPole(20, pole::S1), "OLR");
    EXPECT_EQ(pm.CzytajPole(20, pole::D1), "ILK");
    // The block stays: a second paste elsewhere works too.
    EXPECT_EQ(schowek.Wklej(pm, pole::S1, 30), WynikWklejenia::Wklejono);
    EXPECT_EQ(pm.CzytajPole(30, pole::D1), "ILK");
    EXPECT_EQ(pm.CzytajPole(30, pole::S1), "");
}

// A collision needs a filled block cell over a filled target cell. Row 20 would pass, since the
// block's S1 is empty there, but "OX" over "IALU" in row 21 refuses the whole paste.
TEST_F(SchowekPMTest, NadpisanieOdrzucone) {
    pm.UstawPole(1, pole::D1, "ILK");
    pm.UstawPole(2, pole::S1, "OX");
    schowek.Kopiuj(pm, {pole::S1, pole::D1, 1, 2});
    pm.UstawPole(20, pole::S1, "OLR");
    pm.UstawPole(21, pole::S1, "IALU"); // meets "OX" of the block's second row
    const auto przed = wszystko();
    const auto wynik = schowek.Wklej(pm, pole::S1, 20);
    EXPECT_EQ(wynik, WynikWklejenia::BrakMiejsca);
    EXPECT_EQ(schowek.Komunikat(wynik),
              "Kopiowanie nie jest możliwe ponieważ spowodowałoby to nadpisanie już "
              "istniejących danych lub jest za mało miejsca na wpis !");
    EXPECT_EQ(wszystko(), przed); // the first row was not written either
}

TEST_F(SchowekPMTest, MiejsceDoKoncaPamieci) {
    schowek.Kopiuj(pm, {pole::S1, pole::S1, 0, 2}); // three empty rows
    // Even an empty block needs its full height: three rows from 254 would reach 256, past the
    // last address 255, while from 253 they end exactly at 255.
    EXPECT_EQ(schowek.Wklej(pm, pole::S1, 254), WynikWklejenia::BrakMiejsca);
    EXPECT_EQ(schowek.Wklej(pm, pole::S1, 253), WynikWklejenia::Wklejono);
}

TEST_F(SchowekPMTest, WytnijIWklejNaOstatnimAdresie) {
    pm.UstawPole(255, pole::NA, "17");
    schowek.Wytnij(pm, {pole::NA, pole::NA, 255, 255});
    EXPECT_EQ(pm.CzytajPole(255, pole::NA), "");
    // Pasting back over the source works because the cut has emptied the cell; a filled one would
    // count as a collision.
    EXPECT_EQ(schowek.Wklej(pm, pole::NA, 255), WynikWklejenia::Wklejono);
    EXPECT_EQ(pm.CzytajPole(255, pole::NA), "17");
}

TEST_F(SchowekPMTest, UsunCalyBlokDoOstatniegoAdresu) {
    for (int a = 249; a <= 255; ++a)
        for (int p = 1; p <= pole::Liczba; ++p)
            pm.UstawPole(a, p, "X");
    SchowekPM::Usun(pm, {pole::S1, pole::NA, 250, 255});
    EXPECT_TRUE(schowek.Pusty()); // nothing went to the clipboard
    for (int a = 250; a <= 255; ++a)
        for (int p = 1; p <= pole::Liczba; ++p)
            EXPECT_EQ(pm.CzytajPole(a, p), "") << a << "/" << p;
    // Row 249 lies just above the block and must keep its texts, which pins the lower bound of the
    // deletion.
    EXPECT_EQ(pm.CzytajPole(249, pole::NA), "X");
}

TEST_F(SchowekPMTest, KopiujUsunWklejOdtwarza) {
    pm.UstawPole(5, pole::ALU, "ADS");
    schowek.Kopiuj(pm, {pole::ALU, pole::ALU, 5, 5});
    // The clipboard holds its own copy of the texts, so deleting the source afterwards does not
    // affect the paste.
    SchowekPM::Usun(pm, {pole::ALU, pole::ALU, 5, 5});
    EXPECT_EQ(pm.CzytajPole(5, pole::ALU), "");
    EXPECT_EQ(schowek.Wklej(pm, pole::ALU, 5), WynikWklejenia::Wklejono);
    EXPECT_EQ(pm.CzytajPole(5, pole::ALU), "ADS");
}

// Cells move one by one: a pasted C1 does not clear D2.
TEST_F(SchowekPMTest, BezRegulyC1) {
    pm.UstawPole(0, pole::C1, "SHT");
    schowek.Kopiuj(pm, {pole::C1, pole::C1, 0, 0});
    pm.UstawPole(7, pole::D2, "ILR");
    EXPECT_EQ(schowek.Wklej(pm, pole::C1, 7), WynikWklejenia::Wklejono);
    // Choosing SHT through WpiszC1 would have emptied this D2, because the row goes from no SHT to
    // SHT.
    EXPECT_EQ(pm.CzytajPole(7, pole::D2), "ILR");
}

} // namespace
} // namespace kantrix
