// The knowledge check's outcome in the core: comparing an answer, grading a
// wrong one, the OCENA box and the beeps, as the view sees them in order and
// the work log receives them.
#include "core/Ocena.h"

#include "test_procesor_wspolne.h"
#include "wspolne/LogWPamieci.h"

#include "core/Kodowanie.h"
#include "core/TekstyWartosci.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kantrix::testy {
namespace {

using Linie_t = std::vector<std::string>;

TEST(OcenaZaBledy, SkalaSzkolna) {
    const int oczekiwane[] = {5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2};
    for (int bledy = 0; bledy < 13; ++bledy)
        EXPECT_EQ(OcenaZaBledy(bledy), oczekiwane[bledy]) << bledy;
    EXPECT_EQ(OcenaZaBledy(1000), 2);
}

TEST(TekstBledow, DoDziewieciuLiczbaPotemX) {
    EXPECT_EQ(TekstBledow(0), "0");
    EXPECT_EQ(TekstBledow(9), "9");
    EXPECT_EQ(TekstBledow(10), "X");
    EXPECT_EQ(TekstBledow(250), "X");
}

// The machine with a log that writes into memory; Log() is what was written
// since the fixture was built, as UTF-8.
class Ocenianie : public MaszynaTestowa {
protected:
    LogWPamieci zapis{log};
    std::string Log() const { return zapis.Dopisane(); }
    std::string Dopisane(std::size_t od) const { return zapis.Dopisane(od); }
};

TEST_F(Ocenianie, PorownanieOdpowiedziINazwaRejestru) {
    struct {
        int n, wartosc, odpowiedz;
        bool dobra;
        const char* log; // the error item; empty when right
    } przypadki[] = {
        {rej::BUS, 0x12, 0x12, true, ""},
        {rej::A, 0x12, 12, false, "\rA:=000Ch\\  12   \t***** BŁĄD *****\t"},
        {rej::A, -1, -1, true, ""},
        {rej::RAPS, 0, -32768, false, "\rRAPS:=8000h\\  -32768   \t***** BŁĄD *****\t"},
        {rej::l, 5, 0, false, "\rl:=0000h\\  0   \t***** BŁĄD *****\t"},
    };
    for (const auto& p : przypadki) {
        const std::size_t przed = log.Wypelnienie();
        stan.BiezacyRejestr = 0;
        EXPECT_EQ(PorownajOdpowiedz(stan, log, p.n, static_cast<std::int16_t>(p.wartosc),
                                    static_cast<std::int16_t>(p.odpowiedz)),
                  p.dobra)
            << p.n << " " << p.odpowiedz;
        EXPECT_EQ(stan.BiezacyRejestr, TabelaRejestrow[std::size_t(p.n)].indeksNazwy) << p.n;
        EXPECT_EQ(Dopisane(przed), p.log) << p.n << " " << p.odpowiedz;
    }
    stan.LogujWartosci = false;
    const std::size_t przed = log.Wypelnienie();
    EXPECT_FALSE(PorownajOdpowiedz(stan, log, rej::A, 1, 0));
    EXPECT_EQ(Dopisane(przed), "") << "without register items no error item";
    EXPECT_TRUE(widok.Zapis.empty()) << "comparing shows nothing";
}

// A wrong answer through the register update: question, error item, the
// count shown, the grade's box and log item, one beep, then the true value.
TEST_F(Ocenianie, ZlaOdpowiedzOcenaPoleOcenyISygnal) {
    widok.Odpowiedzi = {Odpowiedz::Wpisana(6)};
    stan[rej::A] = 5;
    Aktualizuj(rej::A);
    EXPECT_EQ(widok.Zapis, (Linie_t{"? A 5", "Blad A 1", "OCENA=5", "Sygnal 1", H("A", 5)}));
    EXPECT_EQ(Log(), "\rA:=0006h\\  6   \t***** BŁĄD *****\tOCENA=5\tA:=0005h\\    5\t");
    EXPECT_EQ(stan.LiczbaBledow, 1);
    EXPECT_TRUE(stan.OdpowiedzDobra) << "left true after grading";
    EXPECT_EQ(stan.BiezacyRejestr, TabelaRejestrow[rej::A].indeksNazwy);

    // A right answer after it: nothing but the question and the value.
    widok.Wyczysc();
    stan[rej::MQ] = 2;
    Aktualizuj(rej::MQ);
    EXPECT_EQ(widok.Zapis, (Linie_t{"? MQ 2", H("MQ", 2)}));
    EXPECT_EQ(stan.LiczbaBledow, 1);
}

TEST_F(Ocenianie, DziesiatyBladNiedostatecznaRaz) {
    // Errors 1 to 12 on A, each through the register update.
    const int oceny[] = {5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2};
    const char* teksty[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "X", "X", "X"};
    for (int i = 0; i < 12; ++i) {
        widok.Wyczysc();
        widok.Odpowiedzi = {Odpowiedz::Zla()};
        stan[rej::A] = static_cast<std::int16_t>(i);
        const std::size_t przed = log.Wypelnienie();
        Aktualizuj(rej::A);
        const std::string ocena = D("OCENA", oceny[i]);
        const std::string blad = "Blad A " + std::string(teksty[i]);
        const std::string bladLog = "\rA:=" + TekstHex(static_cast<std::int16_t>(i + 1)) + "h\\  " +
                                    std::to_string(i + 1) + "   \t***** BŁĄD *****\t";
        const std::string wartoscLog =
            "A:=" + TekstHex(static_cast<std::int16_t>(i)) + "h\\    " + std::to_string(i) + "\t";
        // The items in order: the error, (the failing lines,) the grade, the
        // value; an item that no longer fits its line starts a new one.
        auto wKolejnosci = [](const std::string& tekst, std::initializer_list<std::string> czesci) {
            std::size_t od = 0;
            for (const std::string& c : czesci) {
                const std::size_t gdzie = tekst.find(c, od);
                if (gdzie == std::string::npos) return false;
                od = gdzie + c.size();
            }
            return od == tekst.size();
        };
        if (i == 9) {
            EXPECT_EQ(widok.Zapis,
                      (Linie_t{"? A 9", blad, "Niedostateczna", "Sygnal 2", ocena, "Sygnal 1", H("A", 9)}));
            // Two line breaks, the text item on a line of its own, two line breaks.
            EXPECT_TRUE(wKolejnosci(Dopisane(przed), {bladLog,
                                                      "\r\r"
                                                      "\r\tOCENA NIEDOSTATECZNA !!!!"
                                                      "\r\r",
                                                      ocena + "\t", wartoscLog}))
                << Dopisane(przed);
        } else {
            EXPECT_EQ(widok.Zapis, (Linie_t{"? A " + std::to_string(i), blad, ocena, "Sygnal 1", H("A", i)}))
                << "error " << i + 1;
            EXPECT_TRUE(wKolejnosci(Dopisane(przed), {bladLog, ocena + "\t", wartoscLog}))
                << "error " << i + 1 << ": " << Dopisane(przed);
        }
        EXPECT_EQ(stan.LiczbaBledow, i + 1);
        EXPECT_EQ(stan[rej::OCENA], oceny[i]);
    }

    // A new simulation counts from 1 again, with the grade 5 and no second
    // failing state.
    stan.Zerowanie_rejestrow();
    stan.LiczbaBledow = 0;
    widok.Wyczysc();
    widok.Odpowiedzi = {Odpowiedz::Zla()};
    Aktualizuj(rej::A);
    EXPECT_EQ(widok.Zapis, (Linie_t{"? A 0", "Blad A 1", "OCENA=5", "Sygnal 1", H("A", 0)}));
}

TEST_F(Ocenianie, BezLogowaniaWartosciTylkoWidok) {
    stan.LogujWartosci = false;
    widok.Odpowiedzi = {Odpowiedz::Zla()};
    stan[rej::BUS] = 3;
    Aktualizuj(rej::BUS);
    EXPECT_EQ(widok.Zapis, (Linie_t{"? BUS 3", "Blad BUS 1", "OCENA=5", "Sygnal 1", H("BUS", 3)}));
    EXPECT_EQ(Log(), "");
}

TEST_F(Ocenianie, WystawOceneZostawiaBiezacyRejestrILiczyDoGranicy) {
    // Called straight, as the check of any register does: the grade's own
    // update names OCENA, the register asked about is named again after it;
    // the count stops at the largest 16-bit number.
    stan.LogujWartosci = false;
    struct {
        int przed, po;
    } przypadki[] = {{0, 1}, {32766, 32767}, {32767, 32767}};
    for (const auto& p : przypadki) {
        stan.LiczbaBledow = p.przed;
        stan.OdpowiedzDobra = false;
        stan.BiezacyRejestr = TabelaRejestrow[rej::MQ].indeksNazwy;
        WystawOcene(procesor, widok, stan, log, rej::MQ);
        EXPECT_EQ(stan.LiczbaBledow, p.po) << p.przed;
        EXPECT_EQ(stan.BiezacyRejestr, TabelaRejestrow[rej::MQ].indeksNazwy) << p.przed;
        EXPECT_TRUE(stan.OdpowiedzDobra);
    }
}

TEST_F(Ocenianie, WystawOceneGdyOdpowiedzDobraNicNieLiczy) {
    // Called with a right answer standing, the grade is only shown again.
    stan.OdpowiedzDobra = true;
    stan.LogujWartosci = false;
    WystawOcene(procesor, widok, stan, log, rej::A);
    EXPECT_EQ(stan.LiczbaBledow, 0);
    EXPECT_EQ(widok.Zapis, (Linie_t{"Blad A 0", "OCENA=5", "Sygnal 1"}));
}

} // namespace
} // namespace kantrix::testy
