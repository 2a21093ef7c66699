/*
 * Checks the insertion lists that offer the texts a microprogram cell can hold, and how a chosen
 * item reaches the memory. An element is looked up by field and by the row's C1 text, because D2
 * has a second list for shifts. Item 0 of a list stands for "none", so item k matches vocabulary
 * entry k - 1. The last two tests write items into a memory: WpiszPozycje puts in a plain
 * mnemonic, while WpiszC1 may also empty D2 in the same row.
 */
#include "core/Pola.h"
#include "pm/ElementyWstawiaczy.h"
#include "pm/PamiecMikroprogramu.h"

#include <gtest/gtest.h>

#include <string>

namespace kantrix {
namespace {

// Every item k writes exactly vocabulary entry k, and the lists are as long
// as the vocabularies plus the "none" line.
TEST(ElementyWstawiaczy, PozycjePiszaMnemonikiSlownika) {
    for (const auto& e : ElementyWstawiaczy()) {
        SCOPED_TRACE(std::string(e.klasa));
        // The shift flag picks which of the two D2 vocabularies the element is compared with.
        auto slownik = Slownik(e.pole, e.przesuniecia);
        // Must stay an ASSERT: the loop below reads slownik[k - 1], which would run past the end
        // if the list were longer than expected.
        ASSERT_EQ(e.pozycje.size(), slownik.size() + 1);
        EXPECT_TRUE(e.pozycje[0].mnemonik.empty());
        for (std::size_t k = 1; k < e.pozycje.size(); ++k)
            EXPECT_EQ(e.pozycje[k].mnemonik, slownik[k - 1].mnemonik) << "item " << k;
    }
}

TEST(ElementyWstawiaczy, CzlonkowieRodziny) {
    struct Przypadek {
        int pole;
        const char* c1;
        const char* klasa;
        const char* tytul;
        int kontekst;
        // Counts the "none" item too, so 8 means valid indices 0 to 7.
        std::size_t pozycji;
    };
    // D2 switches to the shift list on the exact text "SHT"; "sht" and "CWC" keep the ordinary
    // one. S3 with "SHT" shows that other fields ignore C1.
    const Przypadek przypadki[] = {
        {pole::S1, "", "TWstawiaczS1", "Kolumna  S1", 101, 8},
        {pole::D1, "", "TWstawiaczD1", "Kolumna  D1", 102, 4},
        {pole::S2, "", "TWstawiaczS2", "Kolumna  S2", 103, 12},
        {pole::D2, "", "TWstawiaczD2", "Kolumna  D2", 104, 12},
        {pole::D2, "CWC", "TWstawiaczD2", "Kolumna  D2", 104, 12},
        {pole::D2, "sht", "TWstawiaczD2", "Kolumna  D2", 104, 12},
        {pole::D2, "SHT", "TWstawiaczD2b", "Kolumna  D2  ---  przesunięcia", 104, 8},
        {pole::S3, "SHT", "TWstawiaczS3", "Kolumna  S3", 105, 8},
        {pole::D3, "", "TWstawiaczD3", "Kolumna  D3", 106, 15},
        {pole::C1, "", "TWstawiaczC1", "Kolumna  C1", 107, 8},
        {pole::C2, "", "TWstawiaczC2", "Kolumna  C2", 108, 14},
        {pole::TEST, "", "TWstawiaczTEST", "Kolumna  TEST", 109, 15},
        {pole::ALU, "", "TWstawiaczALU", "Kolumna  ALU", 110, 18},
    };
    for (const auto& p : przypadki) {
        const auto& e = ElementDlaPola(p.pole, p.c1);
        EXPECT_EQ(e.klasa, p.klasa);
        EXPECT_EQ(e.tytul, p.tytul);
        EXPECT_EQ(e.kontekstPomocy, p.kontekst);
        EXPECT_EQ(e.pozycje.size(), p.pozycji);
    }
}

TEST(ElementyWstawiaczy, TekstyPozycjiZOdstepami) {
    struct Przypadek {
        int pole, indeks;
        const char* tekst;
    };
    // An index or field without a list gives an empty text instead of failing. ALU has 18 items,
    // so 17 is its last index and 18 already yields "", as do -1, the field NA and field number 0.
    const Przypadek przypadki[] = {
        {pole::S1, 0, "  ----        ---------------"},
        {pole::S1, 1, " IXRE       RI  -> LALU"},
        {pole::D2, 1, " ILR        BUS -> RL"},
        {pole::D3, 1, " ILR        BUS -> LR"},
        {pole::Przesuniecie, 0, "  ----      ---------------"},
        {pole::Przesuniecie, 7, "LCA      cykliczne A w lewo"},
        {pole::C1, 5, " SHT     Operacja przesunięcia"},
        {pole::TEST, 12, " TXRO    RIO = 0"},
        {pole::ALU, 17, " ZERO     ALU = 0"},
        {pole::ALU, 18, ""},
        {pole::S1, -1, ""},
        {pole::NA, 1, ""},
        {0, 1, ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TekstPozycji(p.pole, p.indeks), p.tekst) << p.pole << "/" << p.indeks;
}

// The text shown for an item and the mnemonic stored for it can differ: item 12 is displayed as
// TXRO but writes TRIO. The reverse lookup therefore has to start from the stored TRIO to get back
// to 12.
TEST(ElementyWstawiaczy, PozycjaTXROPiszeTRIO) {
    const auto& e = ElementDlaPola(pole::TEST, "");
    EXPECT_EQ(e.pozycje[12].mnemonik, "TRIO");
    EXPECT_EQ(IndeksPola(pole::TEST, "TRIO", ""), 12);
}

} // namespace
} // namespace kantrix

namespace kantrix {
namespace {

TEST(ElementyWstawiaczy, WpiszPozycjePiszeMnemonikLubPusty) {
    PamiecMikroprogramu pm;
    const auto& test = ElementDlaPola(pole::TEST, "");
    WpiszPozycje(pm, 4, test, 12);
    EXPECT_EQ(pm.CzytajPole(4, pole::TEST), "TRIO");
    // Item 0 has an empty mnemonic, so writing it clears the cell that the previous call filled.
    WpiszPozycje(pm, 4, test, 0);
    EXPECT_EQ(pm.CzytajPole(4, pole::TEST), "");
    WpiszPozycje(pm, 4, ElementDlaPola(pole::D2, "SHT"), 7);
    EXPECT_EQ(pm.CzytajPole(4, pole::D2), "LCA");
}

// D2 texts mean different things with and without SHT in C1, so crossing that border in either
// direction empties D2. With C1 "CWC" and D2 "ILR", item 5 writes SHT and clears D2; item 7 writes
// END and leaves "ILR" alone.
TEST(ElementyWstawiaczy, RegulaC1) {
    struct Przypadek {
        const char* c1;
        const char* d2;
        int nowy;
        const char* c1Po;
        const char* d2Po;
        // Expected result of WpiszC1: true when a filled D2 was cleared, false when D2 kept its
        // text or was empty already.
        bool dalej;
    };
    const Przypadek przypadki[] = {
        {"CWC", "ILR", 5, "SHT", "", true},     // into SHT
        {"SHT", "ALA", 7, "END", "", true},     // out of SHT
        {"SHT", "ALA", 0, "", "", true},        // "none" leaves SHT too
        {"", "ILR", 5, "SHT", "", true},        // from an empty C1
        {"CWC", "", 5, "SHT", "", false},       // nothing to clear
        {"SHT", "ALA", 5, "SHT", "ALA", false}, // SHT again
        {"CWC", "ILR", 7, "END", "ILR", false}, // not crossing
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.c1) + " -> " + std::to_string(p.nowy));
        PamiecMikroprogramu pm;
        pm.UstawPole(9, pole::C1, p.c1);
        pm.UstawPole(9, pole::D2, p.d2);
        // WpiszC1 is handed the old item index by its caller, so it is worked out here from the C1
        // text the row held before the write.
        const int stary = IndeksPola(pole::C1, p.c1, "");
        EXPECT_EQ(WpiszC1(pm, 9, p.nowy, stary), p.dalej);
        EXPECT_EQ(pm.CzytajPole(9, pole::C1), p.c1Po);
        EXPECT_EQ(pm.CzytajPole(9, pole::D2), p.d2Po);
    }
}

} // namespace
} // namespace kantrix
