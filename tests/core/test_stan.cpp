/*
 * Checks three separate parts of the processor state: what a register reset clears, keeps or
 * presets, the order of the drawn thresholds, and the names given for register numbers.
 */
#include "core/StanProcesora.h"

#include <gtest/gtest.h>

using namespace kantrix;

TEST(StanProcesora, ZerowanieZachowujeIntIBityRozkazu) {
    StanProcesora s;
    // 7 differs from each value the reset writes (0, 1 and 5), so a 7 found afterwards proves that
    // the register was kept.
    for (auto& r : s.Rejestry)
        r = 7;
    s.KodRBPS = "500004000000";
    s.Zerowanie_rejestrow();
    for (int n = 0; n < rej::Liczba; ++n) {
        if (n == rej::MAV)
            EXPECT_EQ(s[n], 1);
        else if (n == rej::OCENA)
            EXPECT_EQ(s[n], 5);
        else if (n == rej::INT || (n >= rej::RR_X && n <= rej::RR_I))
            EXPECT_EQ(s[n], 7) << n;
        else
            EXPECT_EQ(s[n], 0) << n;
    }
    EXPECT_EQ(s.KodRBPS, "500004000000");
}

TEST(StanProcesora, ProgiPrzerwanOdStartuProgramu) {
    StanProcesora s;
    // Exact values in exact order: the draws must repeat from run to run, so a time-based seed
    // would fail here.
    const int oczekiwane[] = {3, 3, 15, 6, 7, 13};
    for (int p : oczekiwane)
        EXPECT_EQ(s.LosujProg(), p);
}

TEST(StanProcesora, NazwyRejestrow) {
    struct Przypadek {
        int nr;
        const char* nazwa;
    } przypadki[] = {{rej::LK, "LK"},     {rej::ZNAK, "ZNAK"},  {rej::XRO, "XRO"},   {rej::MAV, "MAV"},
                     {rej::INT, "INT"},   {rej::IA, "IA"},      {rej::RBPS, "RBPS"}, {rej::OCENA, "OCENA"},
                     {rej::TAKT, "TAKT"}, {rej::l, "l"},        {rej::r, "r"},       {rej::aa, "aa"},
                     {rej::RR_X, ""},     {rej::TrybMikro, ""}, {rej::RAE, "RAE"}};
    for (auto p : przypadki)
        EXPECT_EQ(NazwaRejestru(p.nr), p.nazwa) << p.nr;
}
