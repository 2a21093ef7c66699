#include "pao/SchowekPAO.h"

#include <gtest/gtest.h>

namespace kantrix {
namespace {

class SchowekPAOTest : public ::testing::Test {
protected:
    PamiecOperacyjna pamiec;
    SchowekPAO schowek;

    // Addresses 9, 10, 11 hold a datum, an ordinary and an extended instruction.
    void SetUp() override {
        pamiec.Ustaw(9, 0x001F, FormatKomorki::DA, "1F");
        pamiec.Ustaw(10, 0xF800, FormatKomorki::RZ);
        pamiec.Ustaw(11, 0x04E4, FormatKomorki::RR);
    }
    bool Puste(int od, int do_) const {
        for (int a = od; a <= do_; ++a)
            if (pamiec.Czytaj(a) != KomorkaPAO{}) return false;
        return true;
    }
};

TEST_F(SchowekPAOTest, WklejeniePrzedKopiowaniem) {
    EXPECT_EQ(schowek.Wklej(pamiec, 0), SchowekPAO::Wklejenie::SchowekPusty);
    EXPECT_EQ(KomunikatSchowekPusty.size(), 53u);
    EXPECT_TRUE(KomunikatSchowekPusty.starts_with("Schowek jest pusty!"));
}

// Whole cells travel, the typed hex text and the tags included, and the
// clipboard stays for another paste.
TEST_F(SchowekPAOTest, KopiujIWklejDwaRazy) {
    schowek.Kopiuj(pamiec, 9, 11);
    EXPECT_EQ(schowek.AdresZrodla(), 9);
    ASSERT_EQ(schowek.Wklej(pamiec, 100), SchowekPAO::Wklejenie::Wklejono);
    ASSERT_EQ(schowek.Wklej(pamiec, 200), SchowekPAO::Wklejenie::Wklejono);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pamiec.Czytaj(100 + i), pamiec.Czytaj(9 + i));
        EXPECT_EQ(pamiec.Czytaj(200 + i), pamiec.Czytaj(9 + i));
    }
    EXPECT_EQ(TekstHexKomorki(pamiec.Czytaj(100)), "1F");
    EXPECT_EQ(pamiec.Czytaj(102).format, FormatKomorki::RR);
}

TEST_F(SchowekPAOTest, OdmowaBezZmian) {
    schowek.Kopiuj(pamiec, 9, 11);
    // Room: 254 and 255 are free but a third row would be address 256.
    EXPECT_EQ(schowek.Wklej(pamiec, 254), SchowekPAO::Wklejenie::BrakMiejsca);
    EXPECT_TRUE(Puste(254, 255));
    // The middle one of three target rows holds a word.
    pamiec.Ustaw(51, 7, FormatKomorki::DA);
    EXPECT_EQ(schowek.Wklej(pamiec, 50), SchowekPAO::Wklejenie::BrakMiejsca);
    EXPECT_TRUE(Puste(50, 50));
    EXPECT_TRUE(Puste(52, 52));
    EXPECT_EQ(pamiec.Czytaj(51).slowo, 7);
}

// A datum re-entered as zero keeps its tag but holds no word: it is free.
TEST_F(SchowekPAOTest, PustyWierszDAJestWolny) {
    pamiec.Ustaw(40, 5, FormatKomorki::DA);
    pamiec.UsunZawartosc(40);
    schowek.Kopiuj(pamiec, 10, 10);
    ASSERT_EQ(schowek.Wklej(pamiec, 40), SchowekPAO::Wklejenie::Wklejono);
    EXPECT_EQ(pamiec.Czytaj(40).format, FormatKomorki::RZ);
    EXPECT_EQ(pamiec.Czytaj(40).slowo, 0xF800);
}

TEST_F(SchowekPAOTest, WytnijOstatniWierszIWklejZPowrotem) {
    pamiec.Ustaw(255, 0x1234, FormatKomorki::DA);
    const KomorkaPAO byla = pamiec.Czytaj(255);
    schowek.Wytnij(pamiec, 255, 255);
    EXPECT_TRUE(Puste(255, 255));
    ASSERT_EQ(schowek.Wklej(pamiec, 255), SchowekPAO::Wklejenie::Wklejono);
    EXPECT_EQ(pamiec.Czytaj(255), byla);
}

TEST_F(SchowekPAOTest, UsunDoKoncaPamieciNieRuszaSchowka) {
    for (int a = 249; a <= 255; ++a)
        pamiec.Ustaw(a, static_cast<std::uint16_t>(a), FormatKomorki::DA);
    schowek.Kopiuj(pamiec, 9, 9);
    SchowekPAO::Usun(pamiec, 249, 255);
    EXPECT_TRUE(Puste(249, 255));
    ASSERT_EQ(schowek.Komorki().size(), 1u);
    EXPECT_EQ(schowek.Komorki()[0].slowo, 0x001F);
}

} // namespace
} // namespace kantrix
