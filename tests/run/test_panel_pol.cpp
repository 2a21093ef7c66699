// The four-row panel of executed fields.
#include "run/PanelPol.h"

#include "core/Pola.h"
#include "pm/ElementyWstawiaczy.h"

#include <gtest/gtest.h>

#include <string>

namespace kantrix {
namespace {

using W = PanelPol::Wiersz;

W Pusty() {
    return {};
}

W Pole(int pole, int indeks) {
    return {std::string(NazwaPolaPanelu(pole)), std::string(TekstPozycji(pole, indeks))};
}

TEST(PanelPol, WierszePoKolei) {
    PanelPol p;
    EXPECT_EQ(p.Licznik(), 0);
    EXPECT_EQ(p.PokazPole(pole::S1, 2), 0);
    EXPECT_EQ(p.PokazPole(pole::D1, 1), 1);
    EXPECT_EQ(p.Licznik(), 2);
    // The item text as the inserter lists it, leading blank included.
    EXPECT_EQ(p[0], (W{"S1", " OLR        LR -> BUS"}));
    EXPECT_EQ(p[1], (W{"D1", " ILK        BUS -> LK"}));
    EXPECT_EQ(p[2], Pusty());
    EXPECT_EQ(p[3], Pusty());
}

TEST(PanelPol, PiatePoleSamoWPierwszymWierszu) {
    // S1, D1, ALU, S2 fill the panel; D2 empties it and stands alone in row 1.
    PanelPol p;
    p.PokazPole(pole::S1, 2);
    p.PokazPole(pole::D1, 1);
    p.PokazPole(pole::ALU, 3);
    EXPECT_EQ(p.PokazPole(pole::S2, 5), 3);
    EXPECT_EQ(p.Wiersze(),
              (std::array{Pole(pole::S1, 2), Pole(pole::D1, 1), Pole(pole::ALU, 3), Pole(pole::S2, 5)}));
    EXPECT_EQ(p[2].nazwa, "ALU");

    EXPECT_EQ(p.PokazPole(pole::D2, 1), 0);
    EXPECT_EQ(p.Licznik(), 1);
    EXPECT_EQ(p.Wiersze(), (std::array{Pole(pole::D2, 1), Pusty(), Pusty(), Pusty()}));

    // ... and it goes on from there: the ninth field starts the panel again.
    for (int i = 0; i < 3; ++i)
        p.PokazPole(pole::C1, 1);
    EXPECT_EQ(p.Licznik(), 4);
    EXPECT_EQ(p.PokazPole(pole::TEST, 1), 0);
    EXPECT_EQ(p.Wiersze(), (std::array{Pole(pole::TEST, 1), Pusty(), Pusty(), Pusty()}));
}

TEST(PanelPol, OproznienieNaKoniecCyklu) {
    PanelPol p;
    p.PokazPole(pole::S1, 1);
    p.PokazPole(pole::C1, 7);
    p.Oproznij();
    EXPECT_EQ(p.Licznik(), 0);
    EXPECT_EQ(p.Wiersze(), (std::array{Pusty(), Pusty(), Pusty(), Pusty()}));
    // The next cycle begins in row 1.
    EXPECT_EQ(p.PokazPole(pole::S3, 1), 0);
}

TEST(PanelPol, NazwyPol) {
    const char* nazwy[] = {"S1", "D1", "S2", "D2", "S3", "D3", "C1", "C2", "Test", "ALU"};
    for (int pole = 1; pole <= 10; ++pole)
        EXPECT_EQ(NazwaPolaPanelu(pole), nazwy[pole - 1]) << pole;
    EXPECT_EQ(NazwaPolaPanelu(pole::Przesuniecie), "D2");
    for (int inne : {0, pole::NA, 13, -1})
        EXPECT_EQ(NazwaPolaPanelu(inne), "") << inne;
}

TEST(PanelPol, PrzesuniecieZListyPrzesuniec) {
    // The shift form of D2 takes its text from the shift inserter's list.
    PanelPol p;
    p.PokazPole(pole::Przesuniecie, 2);
    EXPECT_EQ(p[0], (W{"D2", "ARA     arytmetyczne w prawo"}));
}

TEST(PanelPol, NieznanePoleZajmujeWierszBezTekstu) {
    // A field number nobody shows still takes its row, empty.
    PanelPol p;
    EXPECT_EQ(p.PokazPole(pole::NA, 3), 0);
    EXPECT_EQ(p[0], Pusty());
    EXPECT_EQ(p.PokazPole(pole::S1, 999), 1);
    EXPECT_EQ(p[1], (W{"S1", ""}));
}

} // namespace
} // namespace kantrix
