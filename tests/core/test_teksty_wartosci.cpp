/*
 * Pins down the conversions between 16-bit words and their binary, hex and decimal texts. Tables
 * fix the edge cases, then a loop over all 65536 words checks that both directions agree. Binary
 * and hex texts hold the low 16 bits, and reading them back gives a signed value.
 */
#include "core/TekstyWartosci.h"

#include <gtest/gtest.h>

using namespace kantrix;

TEST(TekstyWartosci, SlowoNaTekst) {
    // Higher bits are dropped: -1 and 65535 both give FFFF, and -65536 gives 0000 because its low
    // 16 bits are all zero.
    struct Przypadek {
        int n;
        const char* binarny;
        const char* hex;
    } przypadki[] = {
        {0, "0000000000000000", "0000"},      {5, "0000000000000101", "0005"},
        {255, "0000000011111111", "00FF"},    {-1, "1111111111111111", "FFFF"},
        {65535, "1111111111111111", "FFFF"},  {-32768, "1000000000000000", "8000"},
        {40000, "1001110001000000", "9C40"},  {-65536, "0000000000000000", "0000"},
        {0x1234, "0001001000110100", "1234"}, {-2, "1111111111111110", "FFFE"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(TekstBinarny(p.n), p.binarny) << p.n;
        EXPECT_EQ(TekstHex(p.n), p.hex) << p.n;
    }
}

TEST(TekstyWartosci, TekstNaSlowo) {
    // Bit 15 is the sign, so 8000 reads as 32768 - 65536 = -32768. Short texts count as if padded
    // with zeros on the left. One wrong character makes the whole binary text 0: "102" does not
    // give the 2 of its valid start "10".
    struct Przypadek {
        const char* tekst;
        int wartosc;
    } hex[] = {{"FFFF", -1}, {"8000", -32768}, {"7FFF", 32767}, {"ff", 255}, {"00C8", 200},
               {"", 0},      {"1F", 31},       {"aBc", 2748},   {"0", 0}},
      binarne[] = {{"1000000000000000", -32768},
                   {"101", 5},
                   {"102", 0},
                   {"1 01", 0},
                   {"", 0},
                   {"1111111111111111", -1},
                   {"0111111111111111", 32767},
                   {"x", 0}};
    for (const auto& p : hex)
        EXPECT_EQ(WartoscHex(p.tekst), p.wartosc) << p.tekst;
    for (const auto& p : binarne)
        EXPECT_EQ(WartoscBinarna(p.tekst), p.wartosc) << p.tekst;
}

TEST(TekstyWartosci, PrzejsciaMiedzyFormami) {
    EXPECT_EQ(HexNaBinarny("00C8"), "0000000011001000");
    EXPECT_EQ(HexNaBinarny("ffff"), "1111111111111111");
    EXPECT_EQ(BinarnyNaHex("1111"), "000F");
    EXPECT_EQ(BinarnyNaHex("1000000000000000"), "8000");
    EXPECT_EQ(BinarnyNaHex("12"), "0000");
}

TEST(TekstyWartosci, KazdeSlowoWracaZTekstu) {
    // Four digits and no terminating zero, hence the explicit length when the string is built
    // below.
    char hex4[4];
    // The range is signed to match what reading returns; counting 0 to 65535 would fail at 32768,
    // which reads back as -32768.
    for (int n = -32768; n <= 32767; ++n) {
        const std::string b = TekstBinarny(n);
        const std::string h = TekstHex(n);
        ASSERT_EQ(b.size(), 16u) << n;
        ASSERT_EQ(h.size(), 4u) << n;
        ASSERT_EQ(WartoscBinarna(b), n) << n;
        ASSERT_EQ(WartoscHex(h), n) << n;
        ASSERT_EQ(HexNaBinarny(h), b) << n;
        ASSERT_EQ(BinarnyNaHex(b), h) << n;
        TekstHex4(static_cast<std::uint16_t>(n), hex4);
        ASSERT_EQ(std::string(hex4, 4), h) << n;
    }
}

TEST(TekstyWartosci, TekstDziesietny) {
    // Decimal text is not cut to a signed word: 65535 stays "65535", not "-1".
    struct Przypadek {
        int n;
        const char* tekst;
    } przypadki[] = {{0, "0"}, {7, "7"}, {-1, "-1"}, {32767, "32767"}, {-32768, "-32768"}, {65535, "65535"}};
    for (const auto& p : przypadki)
        EXPECT_EQ(TekstDziesietny(p.n), p.tekst);
}
