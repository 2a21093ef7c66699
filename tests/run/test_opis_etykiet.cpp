// The six lines describing the selected main-memory word.
#include "run/OpisEtykiet.h"

#include "pao/PamiecOperacyjna.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kantrix {
namespace {

// Table-driven checks of Opisanie_etykiet, which turns a memory word into six lines of text: a
// title chosen by the kind, then the values cut from the 16 bits, with empty strings filling the
// rest. The parameterised test passes a tag and a string of binary digits, while the last test
// passes a KomorkaPAO holding a numeric word. Both ways in are held to the same wording, down to
// the padding blanks inside the labels.
struct PrzypadekOpisu {
    const char* nazwa;
    const char* znacznik;
    const char* binarny;
    LinieOpisu linie;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PrzypadekOpisu; it makes a failure show the case name instead of a dump of the struct.
void PrintTo(const PrzypadekOpisu& p, std::ostream* os) {
    *os << p.nazwa;
}

class OpisWiersza : public ::testing::TestWithParam<PrzypadekOpisu> {};

TEST_P(OpisWiersza, SzescLinii) {
    const auto& p = GetParam();
    const LinieOpisu l = Opisanie_etykiet(p.znacznik, p.binarny);
    // Unused lines are compared too, so text left over after the last field fails the case; EXPECT
    // lets one run report every line that differs.
    for (std::size_t i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i], p.linie[i]) << "line " << i + 1;
}

// An ordinary instruction splits 5+1+1+1+8 bits from the top: 0000110100000111 gives OP 00001, X
// 1, S 0, I 1 and DA 00000111. An extended one skips five bits, then takes 4 for AOP and 7 for N.
// An empty value counts as 0, but a data value that is too short or has a non-binary digit leaves
// line two empty. The lambda turns nazwa into the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Wiersze, OpisWiersza,
    ::testing::Values(
        PrzypadekOpisu{"dana_minus_jeden", "DA", "1111111111111111", {"DANA", "-1d", "", "", "", ""}},
        PrzypadekOpisu{"dana_najmniejsza", "DA", "1000000000000000", {"DANA", "-32768d", "", "", "", ""}},
        PrzypadekOpisu{"dana_zero", "DA", "0000000000000000", {"DANA", "0d", "", "", "", ""}},
        // OP 00001, X 1, S 0, I 1, DA 00000111
        PrzypadekOpisu{
            "rozkaz_zwykly",
            "RZ",
            "0000110100000111",
            {"ROZKAZ ZWYKŁY", "OP = 0001h", "X   = 0001h", "S   = 0000h", "I    = 0001h", "DA = 0007h"}},
        PrzypadekOpisu{
            "rozkaz_zwykly_same_jedynki",
            "RZ",
            "1111111111111111",
            {"ROZKAZ ZWYKŁY", "OP = 001Fh", "X   = 0001h", "S   = 0001h", "I    = 0001h", "DA = 00FFh"}},
        // zero, AOP 0001, N 0000011
        PrzypadekOpisu{"rozkaz_rozszerzony",
                       "RR",
                       "0000000010000011",
                       {"ROZKAZ ROZSZERZONY", "AOP = 0001h", "N     = 0003h", "", "", ""}},
        // The top five bits play no part in an extended instruction's fields.
        PrzypadekOpisu{"rozkaz_rozszerzony_gorne_bity",
                       "RR",
                       "1111111111111111",
                       {"ROZKAZ ROZSZERZONY", "AOP = 000Fh", "N     = 007Fh", "", "", ""}},
        PrzypadekOpisu{"wiersz_pusty", "", "", {"", "", "", "", "", ""}},
        PrzypadekOpisu{"znacznik_nieznany", "XX", "0000000000000001", {"", "", "", "", "", ""}},
        // A row given a kind before its value: described as the word 0.
        PrzypadekOpisu{
            "rozkaz_bez_wartosci",
            "RZ",
            "",
            {"ROZKAZ ZWYKŁY", "OP = 0000h", "X   = 0000h", "S   = 0000h", "I    = 0000h", "DA = 0000h"}},
        PrzypadekOpisu{"dana_bez_wartosci", "DA", "", {"DANA", "0d", "", "", "", ""}},
        PrzypadekOpisu{"rozszerzony_bez_wartosci",
                       "RR",
                       "",
                       {"ROZKAZ ROZSZERZONY", "AOP = 0000h", "N     = 0000h", "", "", ""}},
        PrzypadekOpisu{"dana_krotka", "DA", "101", {"DANA", "", "", "", "", ""}},
        PrzypadekOpisu{"dana_nie_binarna", "DA", "00000000000000x1", {"DANA", "", "", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(OpisKomorki, ZKomorkiPamieci) {
    // The arguments go in the order OP, X, S, I, DA and pack into 0x0D07, the same word as the
    // rozkaz_zwykly case, so the cell and the text forms must agree.
    KomorkaPAO rozkaz{true, ZlozRozkazZwykly(1, 1, 0, 1, 7), FormatKomorki::RZ, {}};
    EXPECT_EQ(Opisanie_etykiet(rozkaz), (LinieOpisu{"ROZKAZ ZWYKŁY", "OP = 0001h", "X   = 0001h",
                                                    "S   = 0000h", "I    = 0001h", "DA = 0007h"}));

    KomorkaPAO rozszerzony{true, ZlozRozkazRozszerzony(1, 3), FormatKomorki::RR, {}};
    EXPECT_EQ(Opisanie_etykiet(rozszerzony),
              (LinieOpisu{"ROZKAZ ROZSZERZONY", "AOP = 0001h", "N     = 0003h", "", "", ""}));

    // 0xFFFF is taken as a signed 16-bit word, hence -1 and not 65535.
    KomorkaPAO dana{true, 0xFFFF, FormatKomorki::DA, "FFFF"};
    EXPECT_EQ(Opisanie_etykiet(dana), (LinieOpisu{"DANA", "-1d", "", "", "", ""}));

    // A kind without a value yet reads as the word 0; an empty cell as nothing.
    KomorkaPAO bezWartosci{false, 0, FormatKomorki::DA, {}};
    EXPECT_EQ(Opisanie_etykiet(bezWartosci), (LinieOpisu{"DANA", "0d", "", "", "", ""}));
    EXPECT_EQ(Opisanie_etykiet(KomorkaPAO{}), LinieOpisu{});
}

} // namespace
} // namespace kantrix
