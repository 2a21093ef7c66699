/*
 * Checks the table of microprogram texts, its change notices and the decoding built on it. The
 * table stores texts unchecked, and meaning appears when DekodujMikrorozkaz or KodMikrorozkazu
 * reads a row. Since decoded rows are kept between reads, the tests alternate reads and writes on
 * the same row to catch stale results. The fixture's subscription collects the address from each
 * notice.
 */
#include "pm/PamiecMikroprogramu.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kantrix;

namespace {

// A memory that records every change notice.
struct PamiecZZapisem : testing::Test {
    PamiecMikroprogramu pm;
    std::vector<int> zmiany;
    // Must stay below pm and zmiany: members are built in order, so both exist when the
    // subscription is made, and it is destroyed before them.
    Subskrypcja zapis = pm.SubskrybujZmiany([this](int adres) { zmiany.push_back(adres); });
};

} // namespace

TEST_F(PamiecZZapisem, NowaTabelaJestPusta) {
    for (int a = 0; a < PamiecMikroprogramu::LiczbaWierszy; ++a) {
        // Field numbers start at 1 and include pole::Liczba itself.
        for (int p = 1; p <= pole::Liczba; ++p)
            ASSERT_EQ(pm.CzytajPole(a, p), "") << a << ' ' << p;
        ASSERT_EQ(DekodujMikrorozkaz(pm, a), Mikrorozkaz{}) << a;
    }
    // Reading and decoding send no notices.
    EXPECT_TRUE(zmiany.empty());
}

// The model keeps any text it is given, vocabulary or not.
TEST_F(PamiecZZapisem, PrzechowujeTekstyBezSprawdzania) {
    pm.UstawPole(0, pole::S1, "OLR");
    pm.UstawPole(0, pole::NA, "17");
    pm.UstawPole(255, pole::ALU, "cokolwiek");
    pm.UstawPole(255, pole::D2, "ALA");
    EXPECT_EQ(pm.CzytajPole(0, pole::S1), "OLR");
    EXPECT_EQ(pm.CzytajPole(0, pole::NA), "17");
    EXPECT_EQ(pm.CzytajPole(255, pole::ALU), "cokolwiek");
    EXPECT_EQ(pm.CzytajPole(255, pole::D2), "ALA");
    EXPECT_EQ(pm.CzytajPole(1, pole::S1), "");
    EXPECT_EQ(pm.CzytajPole(0, pole::D1), "");
    // One notice per write, in write order, even when the same row changes twice.
    EXPECT_EQ((std::vector<int>{0, 0, 255, 255}), zmiany);
}

// Every kind of change must drop the decoded row, including a change of C1
// alone, which changes how the untouched D2 text decodes.
TEST_F(PamiecZZapisem, ZmianaUniewazniaZdekodowanie) {
    pm.UstawPole(9, pole::D2, "ALA");
    // Without SHT in C1 the text ALA is not an ordinary D2 entry and decodes to 0; once C1 is SHT
    // the same text becomes 1.
    EXPECT_EQ(DekodujMikrorozkaz(pm, 9)[pole::D2], 0);
    pm.UstawPole(9, pole::C1, "SHT");
    EXPECT_EQ(DekodujMikrorozkaz(pm, 9)[pole::D2], 1);
    EXPECT_EQ(DekodujMikrorozkaz(pm, 9)[pole::C1], C1_SHT);
    pm.UstawPole(9, pole::D2, "LCA");
    EXPECT_EQ(KodMikrorozkazu(pm, 9), "00380A000000");
    pm.UstawPole(9, pole::C1, "");
    // D2 still holds "LCA" here, but with C1 empty it decodes to 0 like the other fields, so the
    // whole code is zero.
    EXPECT_EQ(KodMikrorozkazu(pm, 9), "000000000000");

    pm.UstawPole(9, pole::NA, "5");
    pm.UstawPole(10, pole::NA, "6");
    EXPECT_EQ(DekodujMikrorozkaz(pm, 9)[pole::NA], 5);
    EXPECT_EQ(DekodujMikrorozkaz(pm, 10)[pole::NA], 6);
    pm.KasujWiersz(9);
    EXPECT_EQ(DekodujMikrorozkaz(pm, 9), Mikrorozkaz{});
    EXPECT_EQ(DekodujMikrorozkaz(pm, 10)[pole::NA], 6);
    pm.KasujTabele();
    EXPECT_EQ(DekodujMikrorozkaz(pm, 10), Mikrorozkaz{});
    pm.UstawPole(10, pole::NA, "7");
    EXPECT_EQ(DekodujMikrorozkaz(pm, 10)[pole::NA], 7);
}

TEST_F(PamiecZZapisem, KasowanieWierszaITabeli) {
    for (int p = 1; p <= pole::Liczba; ++p) {
        pm.UstawPole(3, p, "X");
        pm.UstawPole(4, p, "Y");
    }
    // Drops the notices of the filling loop so that the final comparison sees the two clearing
    // calls alone.
    zmiany.clear();
    pm.KasujWiersz(3);
    for (int p = 1; p <= pole::Liczba; ++p) {
        EXPECT_EQ(pm.CzytajPole(3, p), "");
        EXPECT_EQ(pm.CzytajPole(4, p), "Y");
    }
    pm.KasujTabele();
    for (int p = 1; p <= pole::Liczba; ++p)
        EXPECT_EQ(pm.CzytajPole(4, p), "");
    // Clearing a row sends one notice with its address, not one per field; clearing the table
    // sends a single -1.
    EXPECT_EQ((std::vector<int>{3, -1}), zmiany);
}
