/*
 * Checks undo for the microprogram memory. An edit is recorded in three steps: take an image with
 * ZrobObraz, change the memory, then pass the old image and the changed memory to Zapamietaj.
 * Cofnij takes back the latest recorded step and returns false when it has nothing it may undo.
 */
#include "pm/HistoriaPM.h"
#include "pm/PamiecMikroprogramu.h"

#include <gtest/gtest.h>

namespace kantrix {
namespace {

TEST(HistoriaPM, CofaKolejneEdycjeOdOstatniej) {
    PamiecMikroprogramu pm;
    HistoriaPM h;
    pm.UstawPole(0, pole::S1, "OLR");
    pm.UstawPole(255, pole::NA, "9");

    auto przed = ZrobObraz(pm);
    pm.KasujTabele();
    h.Zapamietaj(przed, pm);

    // A fresh image is needed for each step; reusing the first one would merge both edits into one
    // undo.
    przed = ZrobObraz(pm);
    pm.UstawPole(7, pole::C1, "END");
    h.Zapamietaj(przed, pm);

    ASSERT_TRUE(h.Cofnij(pm));
    EXPECT_EQ(pm.CzytajPole(7, pole::C1), "");
    // S1 is still empty here because the first undo reverts the C1 edit alone; the table clearing
    // comes back with the second.
    EXPECT_EQ(pm.CzytajPole(0, pole::S1), "");
    ASSERT_TRUE(h.Cofnij(pm));
    EXPECT_EQ(pm.CzytajPole(0, pole::S1), "OLR");
    EXPECT_EQ(pm.CzytajPole(255, pole::NA), "9");
    EXPECT_FALSE(h.Cofnij(pm));
}

TEST(HistoriaPM, EdycjaBezZmianNieZostawiaKroku) {
    PamiecMikroprogramu pm;
    HistoriaPM h;
    const auto przed = ZrobObraz(pm);
    pm.KasujWiersz(3); // already empty
    h.Zapamietaj(przed, pm);
    EXPECT_TRUE(h.Pusta());
}

// A read from the slot file bypasses the history; undo must not blend the
// old edit into the microprogram that was read.
TEST(HistoriaPM, ZmianaSpozaHistoriiUniewaznia) {
    PamiecMikroprogramu pm;
    HistoriaPM h;
    const auto przed = ZrobObraz(pm);
    pm.UstawPole(1, pole::ALU, "ADS");
    h.Zapamietaj(przed, pm);
    pm.UstawPole(1, pole::ALU, "SUS"); // not through the editor
    EXPECT_FALSE(h.Cofnij(pm));
    EXPECT_EQ(pm.CzytajPole(1, pole::ALU), "SUS");
    EXPECT_TRUE(h.Pusta());
}

TEST(HistoriaPM, PojemnoscOgraniczona) {
    PamiecMikroprogramu pm;
    HistoriaPM h;
    // Step i writes row i, so Pojemnosc + 5 must not exceed the 256 rows. The first five steps,
    // rows 0 to 4, drop out of the history: row 4 keeps its "1" after all undos, while row 5 is
    // the oldest one reverted.
    for (std::size_t i = 0; i < HistoriaPM::Pojemnosc + 5; ++i) {
        const auto przed = ZrobObraz(pm);
        pm.UstawPole(static_cast<int>(i), pole::NA, "1");
        h.Zapamietaj(przed, pm);
    }
    int cofniete = 0;
    while (h.Cofnij(pm))
        ++cofniete;
    EXPECT_EQ(cofniete, static_cast<int>(HistoriaPM::Pojemnosc));
    EXPECT_EQ(pm.CzytajPole(4, pole::NA), "1"); // the oldest steps were forgotten
    EXPECT_EQ(pm.CzytajPole(5, pole::NA), "");
}

} // namespace
} // namespace kantrix
