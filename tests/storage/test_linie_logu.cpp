#include "storage/LinieLogu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kantrix {
namespace {

using Linie = std::vector<std::string>;

struct PrzypadekLinii {
    const char* nazwa;
    std::vector<std::string> bloki; // Windows-1250 bytes of each block
    Linie linie;                    // UTF-8
};

class LinieZBlokow : public ::testing::TestWithParam<PrzypadekLinii> {};

TEST_P(LinieZBlokow, DajaLinieWidoku) {
    const auto& p = GetParam();
    auto kawalki = KawalkiLogu(p.bloki);
    ASSERT_EQ(kawalki.size(), 1u);
    EXPECT_EQ(kawalki[0], p.linie);
}

const std::string s81 = std::string(80, 'a') + "b";

INSTANTIATE_TEST_SUITE_P(
    Przypadki, LinieZBlokow,
    ::testing::Values(PrzypadekLinii{"CrKonczyLinie", {"\rA=1\t\rB=2\t\r"}, {"", "A=1\t", "B=2\t"}},
                      // The last summary line has no line break and is still shown.
                      PrzypadekLinii{"TekstPoOstatnimCr", {"x\r Ilo\x9c\xe6"}, {"x", " Ilość"}},
                      // Bytes are Windows-1250: 0xB9 is "ą", 0x9C is "ś".
                      PrzypadekLinii{"Cp1250NaUtf8", {"\xb9\x9c\r"}, {"ąś"}},
                      PrzypadekLinii{"Ciecie80ZnakowIPelnaNastepna",
                                     {s81 + "ccc\rkolejna\r"},
                                     {std::string(80, 'a'), "kolejna"}},
                      // A Polish letter counts as one character against the 80.
                      PrzypadekLinii{"Ciecie80ZnakowPolskich", {std::string(81, '\xb9') + "\r"}, {[] {
                                         std::string s;
                                         for (int i = 0; i < 80; ++i)
                                             s += "ą";
                                         return s;
                                     }()}},
                      // A line may run on from one block into the next.
                      PrzypadekLinii{"LiniaPrzezGraniceBloku",
                                     {"po\rcz\xb9"
                                      "tek w",
                                      " jednym, koniec w drugim\r"},
                                     {"po", "czątek w jednym, koniec w drugim"}},
                      PrzypadekLinii{"Ciecie80PrzezGraniceBloku",
                                     {std::string(50, 'x'), std::string(50, 'y') + "\r"},
                                     {std::string(50, 'x') + std::string(30, 'y')}},
                      PrzypadekLinii{"PustyLog", {""}, {}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(KawalkiLogu, DziesiecBlokowToDwaPokazania) {
    // Each block: one finished line and the start of the next.
    std::vector<std::string> bloki;
    for (int i = 0; i < 10; ++i)
        bloki.push_back("b" + std::to_string(i) + "\rreszta" + std::to_string(i));
    auto kawalki = KawalkiLogu(bloki);
    ASSERT_EQ(kawalki.size(), 2u);
    ASSERT_EQ(kawalki[0].size(), 10u);
    EXPECT_EQ(kawalki[0][0], "b0");
    EXPECT_EQ(kawalki[0][1], "reszta0b1");
    EXPECT_EQ(kawalki[0][9], "reszta8b9");
    // Only the text after the last line break is left for the second showing.
    EXPECT_EQ(kawalki[1], Linie{"reszta9"});
}

TEST(KawalkiLogu, NiedokonczonaLiniaPrzechodziDoNastepnegoKawalka) {
    std::vector<std::string> bloki(10, "");
    bloki[9] = "koniec kawa\xb3"
               "ka, ";
    bloki.push_back("ci\xb9"
                    "g dalszy\rostatnia");
    auto kawalki = KawalkiLogu(bloki);
    ASSERT_EQ(kawalki.size(), 2u);
    EXPECT_TRUE(kawalki[0].empty());
    EXPECT_EQ(kawalki[1], (Linie{"koniec kawałka, ciąg dalszy", "ostatnia"}));
}

TEST(KawalkiLogu, DwadziesciaJedenBlokowToTrzyPokazania) {
    std::vector<std::string> bloki(21, "w\r");
    auto kawalki = KawalkiLogu(bloki);
    ASSERT_EQ(kawalki.size(), 3u);
    EXPECT_EQ(kawalki[0].size(), 10u);
    EXPECT_EQ(kawalki[1].size(), 10u);
    EXPECT_EQ(kawalki[2].size(), 1u);
}

TEST(PodsumowanieNaZywo, SzescLiniiZCzasemOcenaIBledami) {
    EXPECT_EQ(PodsumowanieNaZywo("12:34:56", 4, 3),
              (Linie{"", "", std::string(60, '*'), "\tSymulację zakończono o godzinie 12:34:56.",
                     "\tOcena końcowa :\t4", "\tIlość błędów  :\t3"}));
}

} // namespace
} // namespace kantrix
