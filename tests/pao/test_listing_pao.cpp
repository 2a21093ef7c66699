/*
 * Compares the listing of a memory table with exact text and checks the order in which it reaches
 * a view. The line tests fill a few cells and match LiniePAO's whole result, tabs and padding
 * included. The printing test hands DrukujPAO a recording view and compares its call log.
 */
#include "pao/ListingPAO.h"
#include "core/WidokListingu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kantrix {
namespace {

TEST(ListingPAO, PustaPamiecDajePustyListing) {
    PamiecOperacyjna p;
    EXPECT_TRUE(LiniePAO(p).empty());
}

TEST(ListingPAO, LinieKazdegoRodzaju) {
    PamiecOperacyjna p;
    p.Ustaw(3, 0x00FF, FormatKomorki::DA);
    p.Ustaw(12, 0x0D07, FormatKomorki::RZ); // 00001 1 0 1 00000111
    p.Ustaw(77, 0x0083, FormatKomorki::RR); // 00000 0001 0000011
    p.Ustaw(200, 0xFFFF, FormatKomorki::DA);
    // The typed text "1F" takes the place of the four-digit form, so this cell lists as 1Fh, not
    // 001Fh.
    p.Ustaw(255, 0x001F, FormatKomorki::DA, "1F");
    p.Ustaw(0, 5, FormatKomorki::DA);
    p.UsunZawartosc(0); // a zero datum held as an empty word is no line
    const std::vector<std::string> oczekiwane = {
        "3  \t0000000011111111b\t00FFh\t255",
        "12 \t0000110100000111b\t0D07h\tOP=1\tX=1\tS=0\tI=1\tDA=7",
        "77 \t0000000010000011b\t0083h\tOP=0\tAOP=1\tN=3",
        "200\t1111111111111111b\tFFFFh\t-1",
        "255\t0000000000011111b\t1Fh\t31",
    };
    EXPECT_EQ(LiniePAO(p), oczekiwane);
}

// Logs the calls of all four methods into one vector, so a test can compare the order between
// methods, such as the font being set before the view is shown.
struct WidokNagrywajacy : WidokListingu {
    std::vector<std::string> zdarzenia;
    void Wyczysc() override { zdarzenia.push_back("wyczysc"); }
    void DodajLinie(std::string_view l) override { zdarzenia.push_back("linia " + std::string(l)); }
    void UstawCzcionke(std::string_view n) override { zdarzenia.push_back("czcionka " + std::string(n)); }
    void Pokaz() override { zdarzenia.push_back("pokaz"); }
};

TEST(ListingPAO, DrukowanieWKolejnosci) {
    PamiecOperacyjna p;
    p.Ustaw(0, 1, FormatKomorki::DA);
    WidokNagrywajacy w;
    DrukujPAO(p, w);
    const std::vector<std::string> oczekiwane = {
        "wyczysc",         "linia 0  \t0000000000000001b\t0001h\t1", "czcionka MS LineDraw", "pokaz",
        "czcionka SYSTEM",
    };
    EXPECT_EQ(w.zdarzenia, oczekiwane);
}

} // namespace
} // namespace kantrix
