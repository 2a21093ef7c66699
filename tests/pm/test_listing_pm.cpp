/*
 * Checks the text listing of a microprogram. LiniePM turns the memory into lines, one for each
 * filled field, with the address on the first line of a row and an empty line between used rows.
 * DrukujPM sends those lines to a listing view, replaced here by a recorder that keeps the calls
 * as strings.
 */
#include "pm/ListingPM.h"
#include "pm/PamiecMikroprogramu.h"
#include "wspolne/WidokListinguNagrywajacy.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kantrix {
namespace {

using Linie = std::vector<std::string>;

TEST(ListingPM, PustaPamiec) {
    PamiecMikroprogramu pm;
    EXPECT_TRUE(LiniePM(pm).empty());
}

// Later lines of an address start with a tab in place of the number. NA has no description, and as
// a later line it ends right after its padded value.
TEST(ListingPM, PierwszaIDalszeLinieAdresu) {
    PamiecMikroprogramu pm;
    pm.UstawPole(0, pole::S1, "OLR");
    pm.UstawPole(0, pole::C1, "RRC");
    pm.UstawPole(0, pole::NA, "12");
    pm.UstawPole(1, pole::TEST, "UNB");
    EXPECT_EQ(LiniePM(pm), (Linie{
                               " 0\tS1  \t___  OLR \t\t___  LR -> BUS",
                               "\tC1  \t___  RRC \t\t___  Rozpoczęcie RRC",
                               "\tNA  \t___  12  ",
                               "",
                               " 1\tTest\t___  UNB \t\t___  Zawsze pozytywny",
                           }));
}

// The first line of an address keeps the description separator even for NA, so this line ends in
// "___  " with nothing behind it. Compare the shorter NA line in the test above.
TEST(ListingPM, SamoNAWPierwszejLinii) {
    PamiecMikroprogramu pm;
    pm.UstawPole(200, pole::NA, "12");
    EXPECT_EQ(LiniePM(pm), (Linie{" 200\tNA  \t___  12  \t\t___  "}));
}

// A one-character text gets three blanks: every value piece is four
// characters wide, whatever the length of the text.
TEST(ListingPM, JednoznakoweTekstyDopelnioneDoCzterech) {
    struct Przypadek {
        const char* nazwa;
        // Field number and text, written in this order into a fresh memory for each case.
        std::vector<std::pair<int, const char*>> pola; // in row 7
        Linie linie;
    } przypadki[] = {
        {"ALU L", {{pole::ALU, "L"}}, {" 7\tALU \t___  L   \t\t___  ALU = LALU"}},
        {"NA 5 sam", {{pole::NA, "5"}}, {" 7\tNA  \t___  5   \t\t___  "}},
        {"ALU L i NA 5",
         {{pole::ALU, "L"}, {pole::NA, "5"}},
         {" 7\tALU \t___  L   \t\t___  ALU = LALU", "\tNA  \t___  5   "}},
    };
    for (const auto& p : przypadki) {
        PamiecMikroprogramu pm;
        for (auto [pole, tekst] : p.pola)
            pm.UstawPole(7, pole, tekst);
        EXPECT_EQ(LiniePM(pm), p.linie) << p.nazwa;
    }
}

// Empty addresses between used ones add nothing but the one separating
// line, and nothing follows the last used address.
TEST(ListingPM, PustaLiniaTylkoMiedzyUzytymiAdresami) {
    PamiecMikroprogramu pm;
    pm.UstawPole(3, pole::ALU, "ADS");
    pm.UstawPole(9, pole::ALU, "SUS");
    pm.UstawPole(254, pole::D3, "ILR");
    EXPECT_EQ(LiniePM(pm), (Linie{
                               " 3\tALU \t___  ADS \t\t___  ALU = LALU + RALU",
                               "",
                               " 9\tALU \t___  SUS \t\t___  ALU = LALU - RALU",
                               "",
                               " 254\tD3  \t___  ILR \t\t___  BUS -> LR",
                           }));
}

// The description of D2 is chosen by C1 of the same row: ALA gets its shift wording because row 0
// holds SHT, while ILR in row 1 gets the ordinary one.
TEST(ListingPM, OpisD2WedlugC1Wiersza) {
    PamiecMikroprogramu pm;
    pm.UstawPole(0, pole::D2, "ALA");
    pm.UstawPole(0, pole::C1, "SHT");
    pm.UstawPole(1, pole::D2, "ILR");
    const Linie linie = LiniePM(pm);
    // Row 0 gives two lines, D2 and C1, then come the separator and the single line of row 1, so
    // index 3 is the D2 line of row 1. The ASSERT keeps the indexing below in range.
    ASSERT_EQ(linie.size(), 4u);
    EXPECT_EQ(linie[0], " 0\tD2  \t___  ALA \t\t___  arytmetyczne w lewo");
    EXPECT_EQ(linie[3], " 1\tD2  \t___  ILR \t\t___  BUS -> RL");
}

TEST(ListingPM, DrukujWysylaLinieDoPodgladu) {
    PamiecMikroprogramu pm;
    pm.UstawPole(4, pole::C2, "RA");
    WidokListinguNagrywajacy w;
    DrukujPM(pm, w);
    // The order matters: the view is cleared before lines are added, the line-drawing font is set
    // before showing, and SYSTEM is set after it. The recorder puts "+" in front of an added line,
    // whose own leading blank follows.
    EXPECT_EQ(w.wywolania, (Linie{"Wyczysc", "+ 4\tC2  \t___  RA  \t\t___  A = 0", "font MS LineDraw",
                                  "Pokaz", "font SYSTEM"}));
}

} // namespace
} // namespace kantrix
