// Storing hand-edited register values and toggling the flags on the
// "Edycja" page, with the work-log lines of each change.
#include "run/EdycjaRejestrow.h"

#include "core/Kodowanie.h"
#include "core/StanProcesora.h"
#include "pm/PamiecMikroprogramu.h"
#include "run/OdczytPola.h"
#include "storage/LogPracy.h"
#include "wspolne/LogWPamieci.h"
#include "wspolne/ZegarStaly.h"

#include <gtest/gtest.h>

#include <string>

namespace kantrix {
namespace {

// Registers zeroed and a log writing into memory; Dopisane() is the text the
// log received since the fixture was built, back in UTF-8.
class Edycja : public ::testing::Test {
protected:
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    LogPracy log{stan, pm, zegar};
    LogWPamieci zapis{log};

    std::size_t poczatek = zapis.Poczatek();

    Edycja() { stan.Zerowanie_rejestrow(); }
    std::string Dopisane() const { return zapis.Dopisane(poczatek); }
};

TEST_F(Edycja, ZmianaRejestruZapisanaILogowanaZNazwa) {
    // Every value differs from the zero left by the fixture, since storing an equal value counts
    // as no change and returns false. The rows include both ends of the 16-bit range, -32768 and
    // 32767.
    struct {
        int rejestr;
        std::int16_t wartosc;
        const char* log;
    } przypadki[] = {
        {rej::LK, 72, "\r Zmiana zawartości rejestru LK - nowa wartość to 72\r"},
        {rej::A, -1, "\r Zmiana zawartości rejestru A - nowa wartość to -1\r"},
        {rej::MQ, 4660, "\r Zmiana zawartości rejestru MQ - nowa wartość to 4660\r"},
        {rej::X, -32768, "\r Zmiana zawartości rejestru X - nowa wartość to -32768\r"},
        {rej::RR, 1, "\r Zmiana zawartości rejestru RR - nowa wartość to 1\r"},
        {rej::LR, 44, "\r Zmiana zawartości rejestru LR - nowa wartość to 44\r"},
        {rej::RI, 32767, "\r Zmiana zawartości rejestru RI - nowa wartość to 32767\r"},
        {rej::RAPS, 255, "\r Zmiana zawartości rejestru RAPS - nowa wartość to 255\r"},
    };
    for (const auto& p : przypadki) {
        // Moved before each store so that the comparison sees one line; otherwise the second row
        // would get the LK and A lines together.
        poczatek = log.Wypelnienie();
        EXPECT_TRUE(ZapiszZmiane(stan, log, p.rejestr, p.wartosc)) << p.rejestr;
        EXPECT_EQ(stan[p.rejestr], p.wartosc) << p.rejestr;
        EXPECT_EQ(Dopisane(), p.log);
    }
}

TEST_F(Edycja, TaSamaWartoscNicNieZmieniaAniNieLoguje) {
    stan[rej::A] = -1;
    EXPECT_FALSE(ZapiszZmiane(stan, log, rej::A, -1));
    // LK was never set here, so it still holds the fixture's zero and this too is an unchanged
    // value.
    EXPECT_FALSE(ZapiszZmiane(stan, log, rej::LK, 0));
    EXPECT_EQ(stan[rej::A], -1);
    EXPECT_EQ(Dopisane(), "");
}

TEST_F(Edycja, RejestrySpozaStronyNieSaZapisywane) {
    // Only the eight typed registers are stored; a box read back elsewhere
    // (BUS, the flags, RAE, the adder's boxes) leaves its register alone.
    for (int n : {rej::BUS, rej::ZNAK, rej::OFF, rej::RAE, rej::RAP, rej::ALU, rej::l, rej::aa}) {
        const std::int16_t przed = stan[n];
        // The value 7 differs from the zeroed contents, so the false result comes from the
        // register being refused and not from an equal value.
        EXPECT_FALSE(ZapiszZmiane(stan, log, n, 7)) << n;
        EXPECT_EQ(stan[n], przed) << n;
    }
    EXPECT_EQ(Dopisane(), "");
}

TEST_F(Edycja, TekstZPolaPoOdczycieTrafiaDoRejestruZeStraza) {
    // The path of an edit: the box text read back with its box's guard,
    // then stored.
    struct {
        int rejestr;
        const char* tekst;
        std::int16_t zapisane;
    } przypadki[] = {
        {rej::LK, "200", 72},  {rej::LK, "-5", -5},   {rej::RAPS, "7FFh", 255},
        {rej::LR, "300", 44},  {rej::A, "FFFFh", -1}, {rej::RR, "11111b", 31},
        {rej::X, "12345h", 0}, {rej::MQ, "32768", 0}, {rej::RI, "1F", 0},
    };
    for (const auto& p : przypadki) {
        // A start value that no row expects. With a zeroed register the rows ending in 0 would
        // pass even if nothing were stored.
        stan[p.rejestr] = 99;
        // The guard depends on the register: "200" for LK gives 72 (200 - 128), "300" for LR gives
        // 44 (300 - 256), and 7FFh for RAPS keeps its low byte, 255. Text that is no valid 16-bit
        // number yields 0: five hex digits, 32768, or "1F" without its h.
        const auto odczyt = OdczytajPole(p.tekst, StrazRejestru(p.rejestr));
        ZapiszZmiane(stan, log, p.rejestr, odczyt.wartosc);
        EXPECT_EQ(stan[p.rejestr], p.zapisane) << p.tekst;
    }
}

TEST_F(Edycja, BezWlaczonegoLoguRejestrZmienionyBezWpisu) {
    log.LogWlaczony = false;
    // The result tells whether the register changed, not whether a line was logged, so it stays
    // true with the log off.
    EXPECT_TRUE(ZapiszZmiane(stan, log, rej::X, 5));
    EXPECT_EQ(stan[rej::X], 5);
    EXPECT_EQ(PrzelaczFlage(stan, log, rej::OFF), 1);
    EXPECT_EQ(Dopisane(), "");
}

TEST_F(Edycja, ZnakDwaRazyTamIZPowrotem) {
    EXPECT_EQ(PrzelaczFlage(stan, log, rej::ZNAK), 1);
    EXPECT_EQ(stan[rej::ZNAK], 1);
    EXPECT_EQ(PrzelaczFlage(stan, log, rej::ZNAK), 0);
    EXPECT_EQ(stan[rej::ZNAK], 0);
    // The mark is not moved between the two calls, so both lines are expected, in call order.
    EXPECT_EQ(Dopisane(), "\r Zmiana zawartości flagi ZNAK - nowa wartość to 1\r"
                          "\r Zmiana zawartości flagi ZNAK - nowa wartość to 0\r");
}

TEST_F(Edycja, OffPrzelaczanyNiezaleznieOdZnaku) {
    // ZNAK starts at 1 so that a toggle clearing or flipping the wrong flag would show.
    stan[rej::ZNAK] = 1;
    EXPECT_EQ(PrzelaczFlage(stan, log, rej::OFF), 1);
    EXPECT_EQ(stan[rej::ZNAK], 1);
    EXPECT_EQ(Dopisane(), "\r Zmiana zawartości flagi OFF - nowa wartość to 1\r");
}

TEST_F(Edycja, PrzelaczenieZawszeDajeZeroLubJeden) {
    // A flag holding anything but 0 or 1 counts as set.
    stan[rej::OFF] = 5;
    // The new state depends on zero or non-zero only. Computing 1 - x would give -4 for 5 and 2
    // for the -1 below.
    EXPECT_EQ(PrzelaczFlage(stan, log, rej::OFF), 0);
    stan[rej::OFF] = -1;
    EXPECT_EQ(PrzelaczFlage(stan, log, rej::OFF), 0);
}

TEST_F(Edycja, PrzelaczanieInnegoRejestruOdmowione) {
    for (int n : {rej::XRO, rej::MAV, rej::LK, rej::INT}) {
        const std::int16_t przed = stan[n];
        // Here -1 means refusal, which can't be confused with a new flag state of 0 or 1. LK is
        // refused as well, although ZapiszZmiane accepts it.
        EXPECT_EQ(PrzelaczFlage(stan, log, n), -1) << n;
        EXPECT_EQ(stan[n], przed) << n;
    }
    EXPECT_EQ(Dopisane(), "");
}

TEST(PrzyciskiEdycji, KazdyPrzyciskEdytujeSwojRejestr) {
    struct {
        const char* podpis;
        int rejestr;
        bool przelacznik;
    } oczekiwane[] = {
        {"LK", rej::LK, false},  {"A", rej::A, false},      {"MQ", rej::MQ, false},
        {"X", rej::X, false},    {"RR", rej::RR, false},    {"LR", rej::LR, false},
        {"RI", rej::RI, false},  {"Znak", rej::ZNAK, true}, {"RAPS", rej::RAPS, false},
        {"OFF", rej::OFF, true},
    };
    const auto przyciski = PrzyciskiEdycji();
    // Fatal on purpose: the loop indexes both lists with the same i, and a longer button list
    // would read past the expected table.
    ASSERT_EQ(przyciski.size(), std::size(oczekiwane));
    for (std::size_t i = 0; i < przyciski.size(); ++i) {
        EXPECT_EQ(przyciski[i].numer, int(i) + 1);
        EXPECT_EQ(przyciski[i].podpis, oczekiwane[i].podpis);
        EXPECT_EQ(przyciski[i].rejestr, oczekiwane[i].rejestr);
        EXPECT_EQ(przyciski[i].dzialanie == DzialanieEdycji::Przelacz, oczekiwane[i].przelacznik);
        // The two kinds exclude each other: a register is either typed in and stored by
        // ZapiszZmiane, or toggled by PrzelaczFlage.
        EXPECT_EQ(RejestrEdytowalny(przyciski[i].rejestr), !oczekiwane[i].przelacznik);
    }
}

} // namespace
} // namespace kantrix
