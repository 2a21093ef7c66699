// Comparing a knowledge-check answer and grading the wrong ones.
#include "run/Ocena.h"

#include "core/StanProcesora.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "wspolne/ZegarStaly.h"

#include <gtest/gtest.h>

#include <string>

namespace kantrix {
namespace {

TEST(OcenaZaBledy, SkalaSzkolna) {
    // The index is the number of errors: 0-1 give 5, 2-5 give 4, 6-9 give 3, and from 10 on the
    // grade is 2.
    const int oczekiwane[] = {5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2};
    for (int bledy = 0; bledy < 13; ++bledy)
        EXPECT_EQ(OcenaZaBledy(bledy), oczekiwane[bledy]) << bledy;
    EXPECT_EQ(OcenaZaBledy(1000), 2);
}

TEST(TekstBledow, DoDziewieciuLiczbaPotemX) {
    EXPECT_EQ(TekstBledow(0), "0");
    EXPECT_EQ(TekstBledow(9), "9");
    // The text turns to X at 10, the same count at which the grade drops to 2.
    EXPECT_EQ(TekstBledow(10), "X");
    EXPECT_EQ(TekstBledow(250), "X");
}

// State, a log writing into memory and the grading of one simulation.
class Ocenianie : public ::testing::Test {
protected:
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    LogPracy log{stan, pm, zegar};
    MagazynWPamieci magazyn;

    Ocenianie() {
        stan.Zerowanie_rejestrow();
        // Needed for wrong answers to reach the log; one test below switches it off again.
        stan.LogujWartosci = true;
        log.RozpocznijLog(magazyn, 1);
        log.PlikLoguWybrany = true;
    }
    // Left in the log's own encoding, as the texts compared in these tests are plain ASCII.
    std::string Bufor() const { return std::string(log.Bufor()); }
};

TEST_F(Ocenianie, OdpowiedzCzytanaZCzterechPierwszychZnakow) {
    struct {
        const char* tekst;
        int wartosc;
        bool dobra;
    } przypadki[] = {
        {"0012h\\     18", 0x12, true},  {"0012h", 0x12, true},       {"FFFFh\\     -1", -1, true},
        {"000Ch\\     12", 0x12, false}, {"0000h\\      0", 0, true}, {"8000h\\     -32768", -32768, true},
    };
    // The four hex digits are read as a signed 16-bit value, so FFFF matches -1 and 8000 matches
    // -32768. 000C is 12 and fails against 0x12, which is 18, even though its decimal part shows
    // the digits 12.
    for (const auto& p : przypadki)
        EXPECT_EQ(PorownajOdpowiedz(stan, log, rej::A, static_cast<std::int16_t>(p.wartosc), p.tekst),
                  p.dobra)
            << p.tekst;
}

TEST_F(Ocenianie, ZlaOdpowiedzLogowanaZNazwaRejestru) {
    const std::size_t przed = log.Wypelnienie();
    EXPECT_TRUE(PorownajOdpowiedz(stan, log, rej::BUS, 0x12, "0012h\\     18"));
    // The current register is set for a right answer too, not just when a line is logged.
    EXPECT_EQ(stan.BiezacyRejestr, TabelaRejestrow[rej::BUS].indeksNazwy);
    EXPECT_EQ(log.Wypelnienie(), przed) << "a right answer writes nothing";

    EXPECT_FALSE(PorownajOdpowiedz(stan, log, rej::A, 0x12, "000Ch\\     12"));
    EXPECT_EQ(stan.BiezacyRejestr, TabelaRejestrow[rej::A].indeksNazwy);
    const std::string dopisane = Bufor().substr(przed);
    // Finding the text at position 0 makes this a prefix check, so whatever follows the tab is
    // left open. The line carries the answer given, 000C, not the expected 0012, and pads the
    // decimal differently from the answer text.
    EXPECT_EQ(dopisane.rfind("\rA:=000Ch\\  12   \t", 0), 0u) << dopisane;
}

TEST_F(Ocenianie, BezLogowaniaWartosciZlaOdpowiedzNieLogowana) {
    stan.LogujWartosci = false;
    const std::size_t przed = log.Wypelnienie();
    // The verdict does not depend on logging: 0000h against 1 is still wrong, just not written
    // down.
    EXPECT_FALSE(PorownajOdpowiedz(stan, log, rej::A, 1, "0000h"));
    EXPECT_EQ(log.Wypelnienie(), przed);
}

TEST_F(Ocenianie, KolejneBledyOcenaITekst) {
    // Entry i belongs to error i + 1, so this row starts one step further along the scale than the
    // table in SkalaSzkolna.
    const int oceny[] = {5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2};
    const char* teksty[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "X", "X", "X"};
    int niedostateczne = 0;
    for (int i = 0; i < 12; ++i) {
        // WystawOcene takes the flag by reference and sets it back to true. It must be cleared on
        // each pass, or the next call would see a right answer and count nothing.
        bool dobra = false;
        const std::size_t przed = log.Wypelnienie();
        const SkutekOceny s = WystawOcene(stan, log, dobra);
        EXPECT_TRUE(dobra);
        EXPECT_EQ(stan.LiczbaBledow, i + 1);
        EXPECT_EQ(stan[rej::OCENA], oceny[i]) << "error " << i + 1;
        EXPECT_EQ(s.tekstBledow, teksty[i]);
        // True at the tenth error alone, when the grade first becomes 2. Errors eleven and twelve
        // keep that grade without repeating the notice.
        EXPECT_EQ(s.niedostateczna, i == 9);
        const std::string dopisane = Bufor().substr(przed);
        if (i == 9) {
            ++niedostateczne;
            // two line breaks, the text item on a line of its own, two line breaks
            EXPECT_EQ(dopisane, "\r\r"
                                "\r\tOCENA NIEDOSTATECZNA !!!!"
                                "\r\r");
        } else {
            EXPECT_EQ(dopisane, "") << "error " << i + 1;
        }
    }
    EXPECT_EQ(niedostateczne, 1);
}

TEST_F(Ocenianie, PoWyzerowaniuLiczenieOdNowa) {
    for (int i = 0; i < 10; ++i) {
        bool dobra = false;
        WystawOcene(stan, log, dobra);
    }
    stan.Zerowanie_rejestrow();
    // The error count has to start from zero again along with the registers. Left at ten, the next
    // error would be the eleventh and show X instead of 1.
    stan.LiczbaBledow = 0;
    bool dobra = false;
    const std::size_t przed = log.Wypelnienie();
    const SkutekOceny s = WystawOcene(stan, log, dobra);
    EXPECT_EQ(stan[rej::OCENA], 5);
    EXPECT_EQ(s.tekstBledow, "1");
    EXPECT_FALSE(s.niedostateczna);
    EXPECT_EQ(log.Wypelnienie(), przed);
}

TEST_F(Ocenianie, DobraOdpowiedzNieLiczona) {
    bool dobra = true;
    const SkutekOceny s = WystawOcene(stan, log, dobra);
    EXPECT_EQ(stan.LiczbaBledow, 0);
    // The grade is written for a right answer as well: no errors give 5.
    EXPECT_EQ(stan[rej::OCENA], 5);
    EXPECT_EQ(s.tekstBledow, "0");
}

} // namespace
} // namespace kantrix
