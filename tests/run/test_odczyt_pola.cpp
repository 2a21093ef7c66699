// Reading register box texts back into values, and the texts a dragged
// value leaves in the box it is dropped on.
#include "run/OdczytPola.h"

#include "core/StanProcesora.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kantrix {
namespace {

struct PrzypadekOdczytu {
    const char* tekst;
    StrazPola straz;
    int wartosc;        // the 16-bit result
    const char* odczyt; // the box text afterwards
};

void PrintTo(const PrzypadekOdczytu& p, std::ostream* os) {
    *os << '"' << p.tekst << "\" guard " << static_cast<int>(p.straz);
}

class OdczytPola : public ::testing::TestWithParam<PrzypadekOdczytu> {};

TEST_P(OdczytPola, WartoscITekstPoOdczycie) {
    const auto& p = GetParam();
    const auto wynik = OdczytajPole(p.tekst, p.straz);
    EXPECT_EQ(wynik.wartosc, static_cast<std::int16_t>(p.wartosc)) << "\"" << p.tekst << "\"";
    EXPECT_EQ(wynik.tekst, p.odczyt) << "\"" << p.tekst << "\"";
}

using S = StrazPola;

INSTANTIATE_TEST_SUITE_P(
    Teksty, OdczytPola,
    ::testing::Values(
        // the three forms of one value
        PrzypadekOdczytu{"1Fh", S::Brak, 31, "001Fh\\     31"},
        PrzypadekOdczytu{"1fH", S::Brak, 31, "001Fh\\     31"},
        PrzypadekOdczytu{"11111b", S::Brak, 31, "001Fh\\     31"},
        PrzypadekOdczytu{"31", S::Brak, 31, "001Fh\\     31"},
        // hexadecimal: four digits at most, the top half negative
        PrzypadekOdczytu{"FFFFh", S::Brak, -1, "FFFFh\\     -1"},
        PrzypadekOdczytu{"0FFFFh", S::Brak, 0, "0000h\\      0"},
        PrzypadekOdczytu{"12345h", S::Brak, 0, "0000h\\      0"},
        PrzypadekOdczytu{"8000h", S::Brak, -32768, "8000h\\     -32768"},
        PrzypadekOdczytu{"h", S::Brak, 0, "0000h\\      0"},
        PrzypadekOdczytu{"1-2h", S::Brak, 0, "0000h\\      0"},
        // binary: sixteen digits at most, only 0 and 1
        PrzypadekOdczytu{"1000000000000000b", S::Brak, -32768, "8000h\\     -32768"},
        PrzypadekOdczytu{"10000000000000000b", S::Brak, 0, "0000h\\      0"},
        PrzypadekOdczytu{"102b", S::Brak, 0, "0000h\\      0"},
        // decimal: a signed word, leading spaces allowed
        PrzypadekOdczytu{"32767", S::Brak, 32767, "7FFFh\\     32767"},
        PrzypadekOdczytu{"32768", S::Brak, 0, "0000h\\      0"},
        PrzypadekOdczytu{"-32768", S::Brak, -32768, "8000h\\     -32768"},
        PrzypadekOdczytu{"-32769", S::Brak, 0, "0000h\\      0"},
        PrzypadekOdczytu{"  12", S::Brak, 12, "000Ch\\     12"},
        PrzypadekOdczytu{"1-2", S::Brak, 0, "0000h\\      0"},
        PrzypadekOdczytu{"99999999999999999999", S::Brak, 0, "0000h\\      0"},
        // no number at all
        PrzypadekOdczytu{"", S::Brak, 0, "0000h\\      0"},
        PrzypadekOdczytu{"12-", S::Brak, 0, "0000h\\      0"},
        PrzypadekOdczytu{"-", S::Brak, 0, "0000h\\      0"},
        PrzypadekOdczytu{"12A", S::Brak, 0, "0000h\\      0"},
        // a shown box text ends in a digit and is read as decimal from its start: no number
        PrzypadekOdczytu{"0012h\\          18", S::Brak, 0, "0000h\\      0"},
        // the box guards: LK rem 128, LR rem 256 (sign of the dividend), RAPS at most 255
        PrzypadekOdczytu{"200", S::LK, 72, "0048h\\     72"},
        PrzypadekOdczytu{"-5", S::LK, -5, "FFFBh\\     -5"},
        PrzypadekOdczytu{"-200", S::LK, -72, "FFB8h\\     -72"},
        PrzypadekOdczytu{"FFFFh", S::LK, -1, "FFFFh\\     -1"},
        PrzypadekOdczytu{"300", S::LR, 44, "002Ch\\     44"},
        PrzypadekOdczytu{"-5", S::LR, -5, "FFFBh\\     -5"},
        PrzypadekOdczytu{"300", S::RAPS, 255, "00FFh\\     255"},
        PrzypadekOdczytu{"255", S::RAPS, 255, "00FFh\\     255"},
        PrzypadekOdczytu{"-3", S::RAPS, -3, "FFFDh\\     -3"},
        PrzypadekOdczytu{"300", S::Brak, 300, "012Ch\\     300"}));

TEST(StrazRejestru, TylkoLkLrIRaps) {
    for (int n = 0; n < rej::Liczba; ++n) {
        const StrazPola oczekiwana = n == rej::LK     ? StrazPola::LK
                                     : n == rej::LR   ? StrazPola::LR
                                     : n == rej::RAPS ? StrazPola::RAPS
                                                      : StrazPola::Brak;
        EXPECT_EQ(StrazRejestru(n), oczekiwana) << n;
    }
}

struct PrzypadekPrzeciagania {
    const char* zrodlo;
    StrazPola cel;
    const char* tekst;
};

void PrintTo(const PrzypadekPrzeciagania& p, std::ostream* os) {
    *os << '"' << p.zrodlo << "\" on guard " << static_cast<int>(p.cel);
}

class Przeciaganie : public ::testing::TestWithParam<PrzypadekPrzeciagania> {};

TEST_P(Przeciaganie, TekstWPoluDocelowym) {
    const auto& p = GetParam();
    EXPECT_EQ(TekstPrzeciagniety(p.zrodlo, p.cel), p.tekst) << "\"" << p.zrodlo << "\"";
}

INSTANTIATE_TEST_SUITE_P(Zasady, Przeciaganie,
                         ::testing::Values(
                             // an ordinary box takes the source's digits and "h"
                             PrzypadekPrzeciagania{"1234h\\          4660", S::Brak, "1234h"},
                             PrzypadekPrzeciagania{"FFFFh\\     -1", S::Brak, "FFFFh"},
                             // LK keeps the low seven bits, LR and RAPS the low eight
                             PrzypadekPrzeciagania{"1234h\\          4660", S::LK, "0034h"},
                             PrzypadekPrzeciagania{"12F4h\\          4852", S::LK, "0074h"},
                             PrzypadekPrzeciagania{"1234h\\          4660", S::LR, "0034h"},
                             PrzypadekPrzeciagania{"12F4h\\          4852", S::LR, "00F4h"},
                             PrzypadekPrzeciagania{"FFFFh\\          -1", S::RAPS, "00FFh"},
                             PrzypadekPrzeciagania{"FFFFh\\          -1", S::LK, "007Fh"},
                             // a box being typed into: its leading digits are its value
                             PrzypadekPrzeciagania{"12h", S::LR, "0012h"},
                             PrzypadekPrzeciagania{"-5", S::LK, "0000h"},
                             PrzypadekPrzeciagania{"", S::LK, "0000h"},
                             PrzypadekPrzeciagania{"", S::Brak, ""}));

// The answer a box holds is its first four characters in hexadecimal: the
// read-back form and a dropped "HHHHh" alike; everything from "h" on is
// decoration.
TEST(OdpowiedzWPolu, CzteryPierwszeZnakiSzesnastkowo) {
    struct {
        const char* tekst;
        int wartosc;
    } przypadki[] = {
        {"0012h\\     18", 0x12},
        {"0012h", 0x12},
        {"FFFFh\\     -1", -1},
        {"000Ch\\     12", 12},
        {"0000h\\      0", 0},
        {"8000h\\     -32768", -32768},
        {"", 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(OdpowiedzWPolu(p.tekst), static_cast<std::int16_t>(p.wartosc)) << p.tekst;
}

} // namespace
} // namespace kantrix
