// The register update: range rules, the knowledge check, box texts, log
// items and the interrupt count.
#include "test_procesor_wspolne.h"
#include "wspolne/LogWPamieci.h"

#include <cstdio>
#include <string>
#include <unordered_set>

using namespace kantrix;
using namespace kantrix::testy;
using Linie_t = std::vector<std::string>;

namespace {

// Collects what an update writes to the log, so that register, view lines and log bytes can be
// checked side by side.
class Aktualizacja : public MaszynaTestowa {
protected:
    LogWPamieci zapis{log};
    std::string Log() const { return zapis.DopisaneBajty(); }
};

// przed goes into the register as it is; po is the value expected after the range rule. Both are
// narrowed to 16 bits, so 0x8000 means -32768.
struct Przypadek {
    const char* nazwa;
    int n;
    int przed;
    int po;
    Linie_t widok;
    std::string log;
};

class AktualizacjaRejestru : public Aktualizacja, public ::testing::WithParamInterface<Przypadek> {};

TEST_P(AktualizacjaRejestru, ZakresPytanieTekstILog) {
    const auto& p = GetParam();
    stan[p.n] = static_cast<std::int16_t>(p.przed);
    // The range rule comes before everything else: the question, the box and the log carry the
    // corrected value, not the one stored above.
    Aktualizuj(p.n);
    EXPECT_EQ(stan[p.n], static_cast<std::int16_t>(p.po));
    EXPECT_EQ(widok.Zapis, p.widok);
    EXPECT_EQ(Log(), p.log);
}

// The range rules expected: LK keeps the remainder by 128 with its sign, so 200 gives 72 and -200
// gives -72; LR does the same by 256, so 300 gives 44; RAP outside 0 to 255 becomes 255, for 256
// and -3 alike. TAKT, OCENA and ZNAK are shown and logged in decimal without a question, INT is
// shown but not logged, and RR_X and TrybMakro appear in neither.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, AktualizacjaRejestru,
    ::testing::Values(
        Przypadek{"A_255", rej::A, 255, 255, {"? A 255", "A=00FFh\\          255"}, "A:=00FFh\\    255\t"},
        Przypadek{"A_minus_1", rej::A, -1, -1, {"? A -1", "A=FFFFh\\          -1"}, "A:=FFFFh\\    -1\t"},
        Przypadek{"LK_200", rej::LK, 200, 72, {"? LK 72", "LK=0048h\\          72"}, "LK:=0048h\\    72\t"},
        Przypadek{"LK_minus_200", rej::LK, -200, -72, {"? LK -72", H("LK", -72)}, "LK:=FFB8h\\    -72\t"},
        Przypadek{"RAP_256", rej::RAP, 256, 255, {"? RAP 255", H("RAP", 255)}, "RAP:=00FFh\\    255\t"},
        Przypadek{"RAP_minus_3", rej::RAP, -3, 255, {"? RAP 255", H("RAP", 255)}, "RAP:=00FFh\\    255\t"},
        Przypadek{"RAP_0", rej::RAP, 0, 0, {"? RAP 0", H("RAP", 0)}, "RAP:=0000h\\    0\t"},
        Przypadek{
            "LR_minus_5", rej::LR, -5, -5, {"? LR -5", "LR=FFFBh\\          -5"}, "LR:=FFFBh\\    -5\t"},
        Przypadek{"LR_300", rej::LR, 300, 44, {"? LR 44", H("LR", 44)}, "LR:=002Ch\\    44\t"},
        Przypadek{"LR_minus_300", rej::LR, -300, -44, {"? LR -44", H("LR", -44)}, "LR:=FFD4h\\    -44\t"},
        Przypadek{"aa", rej::aa, 0x8000, 0x8000, {"? aa -32768", H("aa", 0x8000)}, "aa:=8000h\\    -32768\t"},
        Przypadek{"TAKT_5", rej::TAKT, 5, 5, {"TAKT=5"}, "TAKT=5\t"},
        Przypadek{"INT", rej::INT, 1, 1, {"INT=1"}, ""},
        Przypadek{"OCENA", rej::OCENA, 4, 4, {"OCENA=4"}, "OCENA=4\t"},
        Przypadek{"ZNAK", rej::ZNAK, 1, 1, {"ZNAK=1"}, "ZNAK=1\t"},
        Przypadek{"RR_X", rej::RR_X, 1, 1, {}, ""}, Przypadek{"TrybMakro", rej::TrybMakro, 1, 1, {}, ""}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(Aktualizacja, RbpsPokazujeKodWierszaPodRaps) {
    Wiersz(7, {{pole::S1, "OLR"}, {pole::D1, "IRAP"}, {pole::C1, "RRC"}});
    stan[rej::RAPS] = 7;
    // The update encodes the row at RAPS into stan.KodRBPS and asks no question. The box text ends
    // in h and a backslash, the log item in a tab alone.
    Aktualizuj(rej::RBPS);
    EXPECT_EQ(stan.KodRBPS, "500004000000");
    EXPECT_EQ(widok.Zapis, Linie_t{"RBPS=500004000000h\\"});
    EXPECT_EQ(Log(), "RBPS:=500004000000\t");

    // The row changes: the code must follow it.
    pm.UstawPole(7, pole::NA, "255");
    Aktualizuj(rej::RBPS);
    EXPECT_EQ(stan.KodRBPS, "5000040000FF");
    // Another address, and a code replaced from outside.
    stan[rej::RAPS] = 8;
    Aktualizuj(rej::RBPS);
    EXPECT_EQ(stan.KodRBPS, "000000000000");
    // Row and address stay the same here, so a result remembered by those two alone would miss the
    // overwritten text.
    stan.KodRBPS = "FFFFFFFFFFFF";
    Aktualizuj(rej::RBPS);
    EXPECT_EQ(stan.KodRBPS, "000000000000");
    // RAPS outside 0 to 255 shows the row of its low byte.
    stan[rej::RAPS] = 256 + 7;
    Aktualizuj(rej::RBPS);
    EXPECT_EQ(stan.KodRBPS, "5000040000FF");
}

TEST_F(Aktualizacja, BezLogowaniaITylkoPokazanie) {
    stan.LogujWartosci = false;
    stan[rej::A] = 3;
    Aktualizuj(rej::A);
    stan[rej::TAKT] = 2;
    Aktualizuj(rej::TAKT);
    EXPECT_EQ(widok.Zapis, (Linie_t{"? A 3", H("A", 3), "TAKT=2"}));
    EXPECT_EQ(Log(), "");

    widok.Wyczysc();
    procesor.AktualizujPoCichu(rej::A);
    EXPECT_EQ(widok.Zapis, Linie_t{H("A", 3)});
    EXPECT_EQ(Log(), "");
    EXPECT_TRUE(stan.SprawdzanieWlaczone);
    // LogujWartosci was false before AktualizujPoCichu and is true after it: the earlier setting
    // does not come back, so a caller wanting logging off has to clear it again.
    EXPECT_TRUE(stan.LogujWartosci);
}

// Typing 4 for 5 makes the grade's update run in the middle of A's, before A's box is written, so
// BiezacyRejestr has to be back at A afterwards. The log literal is split before D because a hex
// escape takes in the hex digits that follow.
TEST_F(Aktualizacja, OcenaWewnatrzPytaniaNieZmieniaBiezacegoRejestru) {
    // A wrong answer: the grade's update nests inside the question's.
    widok.Odpowiedzi = {Odpowiedz::Wpisana(4)};
    stan.PrzerwaniaUzbrojone = true;
    stan.ProgPrzerwania = 100;
    stan[rej::A] = 5;
    Aktualizuj(rej::A);
    EXPECT_EQ(widok.Zapis, (Linie_t{"? A 5", "Blad A 1", "OCENA=5", "Sygnal 1", H("A", 5)}));
    EXPECT_EQ(stan.BiezacyRejestr, 2); // "A"
    // The error names A, the grade OCENA, and the value A again.
    EXPECT_EQ(Log(), "\rA:=0004h\\  4   \t***** B\xA3\xA5"
                     "D *****\tOCENA=5\tA:=0005h\\    5\t");
    EXPECT_EQ(stan.LicznikPrzerwan, 2); // both updates counted
}

TEST_F(Aktualizacja, PytaniaPoKolejiZeSkryptu) {
    widok.Odpowiedzi = {Odpowiedz::Dobra(), Odpowiedz::Zla(), Odpowiedz::Wpisana(7)};
    Ustaw({{rej::A, 1}, {rej::MQ, 2}, {rej::X, 7}, {rej::RI, 4}});
    for (int n : {rej::A, rej::MQ, rej::X, rej::RI, rej::OFF})
        Aktualizuj(n);
    // MQ answered wrong (3 typed); X typed exactly right; RI after the script: right.
    EXPECT_EQ(Linie({"Blad"}), Linie_t{"Blad MQ 1"});
    EXPECT_NE(Log().find("\rMQ:=0003h\\  3   \t"), std::string::npos) << Log();
    EXPECT_EQ(widok.LiczbaPytan, 4); // OFF is never asked
    EXPECT_EQ(widok.LiczbaBlednych, 1);
}

TEST_F(Aktualizacja, LicznikPrzerwanZglaszaINTPrzyProgu) {
    stan.PrzerwaniaUzbrojone = true;
    stan.LicznikPrzerwan = 0;
    // RR_S writes nothing to the view, so the first four updates only move the counter.
    stan.ProgPrzerwania = 5;
    for (int i = 0; i < 4; ++i)
        Aktualizuj(rej::RR_S);
    EXPECT_EQ(stan[rej::INT], 0);
    EXPECT_TRUE(widok.Zapis.empty());
    Aktualizuj(rej::RR_S); // the fifth
    EXPECT_EQ(stan[rej::INT], 1);
    EXPECT_EQ(widok.Zapis, Linie_t{"INT=1"});
    EXPECT_EQ(stan.LicznikPrzerwan, 6); // the INT update counts as well
    EXPECT_EQ(stan.ProgPrzerwania, 3);  // the first threshold of the sequence
    EXPECT_TRUE(stan.PrzerwaniaUzbrojone);
}

TEST_F(Aktualizacja, LicznikPrzerwanZawijaSiePo255) {
    stan.PrzerwaniaUzbrojone = true;
    stan.LicznikPrzerwan = 254;
    stan.ProgPrzerwania = 1;
    Aktualizuj(rej::TAKT);
    // The threshold has to be met exactly: 255 is above 1, yet nothing fires. The counter goes
    // from 254 to 255 and 0, and the third update brings it to 1 and raises INT.
    Aktualizuj(rej::TAKT);
    EXPECT_EQ(stan.LicznikPrzerwan, 0);
    EXPECT_EQ(stan[rej::INT], 0);
    Aktualizuj(rej::TAKT);
    EXPECT_EQ(stan[rej::INT], 1);
}

TEST_F(Aktualizacja, NieuzbrojonyGeneratorNieLiczy) {
    // One step short of the threshold: an armed generator would reach 3 and raise INT.
    stan.LicznikPrzerwan = 2;
    stan.ProgPrzerwania = 3;
    Aktualizuj(rej::A);
    EXPECT_EQ(stan.LicznikPrzerwan, 2);
    EXPECT_EQ(stan[rej::INT], 0);
}

TEST_F(Aktualizacja, NumerSpozaTablicyTylkoLiczy) {
    stan.PrzerwaniaUzbrojone = true;
    stan.ProgPrzerwania = 200;
    // These numbers reach neither view nor log, yet each call counts, so the counter ends at 3;
    // the threshold of 200 keeps INT out.
    for (int n : {-1, 32, 1000})
        Aktualizuj(n);
    EXPECT_TRUE(widok.Zapis.empty());
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(stan.LicznikPrzerwan, 3);
}

TEST(TekstRejestru, FormyBezAlokacji) {
    EXPECT_EQ(TekstRejestru::Hex(255).Tekst(), "00FFh\\          255");
    EXPECT_EQ(TekstRejestru::Hex(-32768).Tekst(), "8000h\\          -32768");
    EXPECT_EQ(TekstRejestru::Dziesietny(-1).Tekst(), "-1");
    EXPECT_EQ(TekstRejestru::Kod("500004000000").Tekst(), "500004000000h\\");
    // A named object, so that both views below still point at living text when compared.
    const auto t = TekstRejestru::Hex(0);
    const std::string_view a = t, b = t; // composed once, same buffer
    EXPECT_EQ(a.data(), b.data());
    EXPECT_EQ(a, "0000h\\          0");
}

// Every word in both forms: the digits composed two at a time against the
// library's, and the number that lets a view skip a box: the same for the
// same text only, never 0 but for a code text.
TEST(TekstRejestru, KazdeSlowoIJegoZnacznik) {
    std::unordered_set<std::uint32_t> znaczniki;
    // An int, because a 16-bit counter could not pass 32767 to end the loop.
    for (int w = -32768; w <= 32767; ++w) {
        const auto slowo = static_cast<std::int16_t>(w);
        char hex[5];
        // Going through uint16_t prevents sign extension: -1 prints as FFFF and fits the five
        // bytes with its terminator.
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(static_cast<std::uint16_t>(slowo)));
        const auto h = TekstRejestru::Hex(slowo);
        const auto d = TekstRejestru::Dziesietny(slowo);
        ASSERT_EQ(h.Tekst(), std::string(hex) + "h\\          " + std::to_string(w));
        ASSERT_EQ(d.Tekst(), std::to_string(w));
        ASSERT_NE(h.Znacznik(), 0u);
        ASSERT_NE(d.Znacznik(), 0u);
        ASSERT_EQ(h.Znacznik(), TekstRejestru::Hex(slowo).Znacznik());
        znaczniki.insert(h.Znacznik());
        znaczniki.insert(d.Znacznik());
    }
    // 65536 words in two forms: a number shared by two texts, even the two forms of one word,
    // would make the set smaller.
    EXPECT_EQ(znaczniki.size(), 2u * 65536u);
    EXPECT_EQ(TekstRejestru::Kod("500004000000").Znacznik(), 0u);
}

} // namespace
