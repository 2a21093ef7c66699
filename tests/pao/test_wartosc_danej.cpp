#include "pao/WartoscDanej.h"

#include <gtest/gtest.h>

#include <string>

namespace kantrix {
namespace {

using T = TrybZapisu;

// Types the characters one by one at the end of the text, as the key filter
// sees them, and returns what the edit box ends up holding.
std::string Wpisz(T tryb, const std::string& znaki, std::string tekst = {}) {
    for (char c : znaki) {
        auto o = OcenZnak(tryb, tekst, c);
        if (o.decyzja == OcenaZnaku::Przyjety) tekst = o.nowyTekst;
    }
    return tekst;
}

TEST(WartoscDanej, FiltrKlawiszy) {
    struct Przypadek {
        T tryb;
        const char* wpisane;
        const char* wynik;
    } przypadki[] = {
        {T::Binarny, "11111111111111111", "1111111111111111"}, // the 17th digit is refused
        {T::Binarny, "10201a1", "10011"},
        {T::Dziesietny, "32767", "32767"},
        {T::Dziesietny, "32768", "3276"},
        {T::Dziesietny, "-32768", "-32768"},
        {T::Dziesietny, "-32769", "-3276"},
        {T::Dziesietny, "12x+3", "123"},
        {T::Szesnastkowy, "FFFF", "FFFF"},
        {T::Szesnastkowy, "FFFF0", "FFFF"},
        {T::Szesnastkowy, "0FFFF", "0FFFF"},
        {T::Szesnastkowy, "10000", "1000"},
        {T::Szesnastkowy, "1fg", "1F"}, // small letters become capitals, G is no digit
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Wpisz(p.tryb, p.wpisane), p.wynik) << static_cast<int>(p.tryb) << " " << p.wpisane;
}

TEST(WartoscDanej, BackspaceZawszePrzyjety) {
    const std::string pelny(16, '1');
    auto o = OcenZnak(T::Binarny, pelny, '\b');
    EXPECT_EQ(o.decyzja, OcenaZnaku::Przyjety);
    EXPECT_EQ(o.nowyTekst, std::string(15, '1'));
    EXPECT_EQ(OcenZnak(T::Szesnastkowy, "FFFF", '\b').nowyTekst, "FFF");
}

// A minus sign goes in anywhere; a digit that then leaves no integer brings
// the reading's message and is not taken.
TEST(WartoscDanej, MinusWSrodkuDajeKomunikat) {
    EXPECT_EQ(Wpisz(T::Dziesietny, "1-"), "1-");
    auto o = OcenZnak(T::Dziesietny, "1-", '2');
    EXPECT_EQ(o.decyzja, OcenaZnaku::NieLiczba);
    EXPECT_EQ(KomunikatNieLiczba(o.nowyTekst), "'1-2' is not a valid integer value");
}

// The limits hold for the text as it will be, wherever the caret stands.
TEST(WartoscDanej, ZnakWSrodkuTekstuNiePrzekraczaZakresu) {
    EXPECT_EQ(OcenZnak(T::Dziesietny, "3000", '9', 0).decyzja, OcenaZnaku::Odrzucony);
    EXPECT_EQ(OcenZnak(T::Dziesietny, "3000", '1', 0).nowyTekst, "13000");
    EXPECT_EQ(OcenZnak(T::Szesnastkowy, "FFF", 'F', 0).nowyTekst, "FFFF");
    EXPECT_EQ(OcenZnak(T::Szesnastkowy, "1FFF", '1', 0).decyzja, OcenaZnaku::Odrzucony);
    // A selected digit is replaced, so a full binary text can still be corrected.
    EXPECT_EQ(OcenZnak(T::Binarny, std::string(16, '1'), '0', 3, 1).nowyTekst, "1110111111111111");
}

TEST(WartoscDanej, CzytanieDziesietne) {
    EXPECT_EQ(CzytajDziesietny("-0"), 0);
    EXPECT_EQ(CzytajDziesietny("-32768"), -32768);
    EXPECT_EQ(CzytajDziesietny("007"), 7);
    for (const char* zly : {"", "-", "1-", "12-3", "--1", "99999999999"})
        EXPECT_FALSE(CzytajDziesietny(zly)) << zly;
}

TEST(WartoscDanej, PrzeliczanieMiedzyTrybami) {
    struct Przypadek {
        const char* tekst;
        T z, na;
        const char* wynik;
    } przypadki[] = {
        {"00FF", T::Szesnastkowy, T::Dziesietny, "255"},
        {"255", T::Dziesietny, T::Binarny, "0000000011111111"},
        {"0000000011111111", T::Binarny, T::Szesnastkowy, "00FF"},
        {"FFFF", T::Szesnastkowy, T::Dziesietny, "-1"},
        {"1000000000000000", T::Binarny, T::Dziesietny, "-32768"},
        {"-1", T::Dziesietny, T::Szesnastkowy, "FFFF"},
        {"-2", T::Dziesietny, T::Binarny, "1111111111111110"},
        {"101", T::Binarny, T::Szesnastkowy, "0005"},
        {"1F", T::Szesnastkowy, T::Binarny, "0000000000011111"},
        {"", T::Szesnastkowy, T::Binarny, "0000000000000000"},
        {"", T::Szesnastkowy, T::Szesnastkowy, "0"}, // same mode: only the empty text becomes 0
        {"1-", T::Dziesietny, T::Dziesietny, "1-"},
    };
    for (const auto& p : przypadki) {
        auto w = PrzeliczTekst(p.tekst, p.z, p.na);
        ASSERT_TRUE(w) << p.tekst;
        EXPECT_EQ(*w, p.wynik) << p.tekst;
    }
    EXPECT_FALSE(PrzeliczTekst("1-", T::Dziesietny, T::Binarny));
    EXPECT_FALSE(PrzeliczTekst("-", T::Dziesietny, T::Szesnastkowy));
}

TEST(WartoscDanej, Zatwierdzanie) {
    struct Przypadek {
        T tryb;
        const char* tekst;
        Zatwierdzenie::Rodzaj rodzaj;
        std::uint16_t slowo;
        const char* hex;
        const char* edycja;
    } przypadki[] = {
        {T::Szesnastkowy, "", Zatwierdzenie::Zero, 0, "", ""},
        {T::Szesnastkowy, "000", Zatwierdzenie::Zero, 0, "", "000"},
        {T::Dziesietny, "0", Zatwierdzenie::Zero, 0, "", "0"},
        {T::Dziesietny, "-0", Zatwierdzenie::Slowo, 0, "", "-0"}, // not only zeros: a word 0 is stored
        {T::Szesnastkowy, "1f", Zatwierdzenie::Slowo, 0x001F, "1F", "1f"},
        {T::Szesnastkowy, "0FFFF", Zatwierdzenie::Slowo, 0xFFFF, "0FFFF", "0FFFF"},
        {T::Binarny, "1111111111111111", Zatwierdzenie::Slowo, 0xFFFF, "", "1111111111111111"},
        {T::Binarny, "101", Zatwierdzenie::Slowo, 5, "", "0000000000000101"},
        {T::Dziesietny, "-1", Zatwierdzenie::Slowo, 0xFFFF, "", "-1"},
        {T::Dziesietny, "12-3", Zatwierdzenie::NieLiczba, 0, "", "12-3"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        auto z = Zatwierdz(p.tryb, p.tekst);
        EXPECT_EQ(z.rodzaj, p.rodzaj);
        EXPECT_EQ(z.slowo, p.slowo);
        EXPECT_EQ(z.hexWpisany, p.hex);
        EXPECT_EQ(z.tekstEdycji, p.edycja);
    }
}

} // namespace
} // namespace kantrix
