// The control fields: C1, C2, the effective address, OPC, the TEST field with
// the next address, the RAPS limit and the random interrupt generator.
#include "test_procesor_wspolne.h"

#include <algorithm>

using namespace kantrix;
using namespace kantrix::testy;
using Linie_t = std::vector<std::string>;

namespace {

// --- the next address ----------------------------------------------------------

struct Skok {
    const char* nazwa;
    const char* test;
    const char* c1;
    // 0 is not written as a digit: the test leaves the NA field empty for it.
    int na;
    int raps;
    // Register numbers and values set before the run. They are written after RAPS, straight into
    // the state.
    std::vector<std::pair<int, int>> przed;
    int nastepny;
};

class NastepnyAdres : public MaszynaTestowa, public ::testing::WithParamInterface<Skok> {};

// Runs one microinstruction from address raps and checks where RAPS ends. Most cases start at 12
// with NA 40, so 13 means "went on" and 40 means "jumped".
TEST_P(NastepnyAdres, RAPSPoMikrorozkazie) {
    const auto& p = GetParam();
    const std::string na = p.na ? std::to_string(p.na) : "";
    Wiersz(p.raps, {{pole::TEST, p.test}, {pole::C1, p.c1}, {pole::NA, na.c_str()}});
    stan[rej::RAPS] = static_cast<std::int16_t>(p.raps);
    for (auto [n, w] : p.przed)
        stan[n] = static_cast<std::int16_t>(w);
    Makro();
    EXPECT_EQ(stan[rej::RAPS], p.nastepny);
}

constexpr int RR17 = 0x8D05; // OP 17, X 1, S 0, I 1, DA 5
constexpr int RR17bezI = 0x8C05;

// Conditions come in pairs, one case going on and one jumping. SHT reverses TLK: LK 0 goes on to
// 13 without it and jumps to 40 with it. TXZ depends on the operation too: 19 jumps on RI 0 and 21
// on RI 5, while 1 goes on even with RI 0. END turns "go on" into 0, and an UNB to 13, the address
// that would follow anyway, also ends in 0; an UNB to 40 still jumps. From 255 there is no next
// address, so RAPS stays there, with END as well.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, NastepnyAdres,
    ::testing::Values(
        Skok{"pusty", "", "", 40, 12, {}, 13}, Skok{"UNB", "UNB", "", 40, 12, {}, 40},
        Skok{"UNB_na_0", "UNB", "", 0, 12, {}, 0},
        Skok{"TINT_bez_przerwania_NA_0", "TINT", "", 0, 12, {}, 13},
        Skok{"TINT_bez_przerwania_NA_40", "TINT", "", 40, 12, {}, 40},
        Skok{"TINT_przerwanie", "TINT", "", 40, 12, {{rej::INT, 1}}, 254},
        Skok{"TIND_bez_I", "TIND", "", 100, 12, {{rej::RR, RR17bezI}, {rej::RR_I, 0}}, 17},
        Skok{"TIND_z_I", "TIND", "", 100, 12, {{rej::RR, RR17}, {rej::RR_I, 1}}, 100},
        Skok{"TIND_z_I_NA_0", "TIND", "", 0, 12, {{rej::RR, RR17}, {rej::RR_I, 1}}, 13},
        Skok{"TAS_ujemne", "TAS", "", 40, 12, {{rej::A, -1}}, 13},
        Skok{"TAS_zero", "TAS", "", 40, 12, {{rej::A, 0}}, 40},
        Skok{"TXS_ujemne", "TXS", "", 40, 12, {{rej::RI, -5}}, 13},
        Skok{"TXS_dodatnie", "TXS", "", 40, 12, {{rej::RI, 5}}, 40},
        Skok{"TQ15_jeden", "TQ15", "", 40, 12, {{rej::MQ, 3}}, 13},
        Skok{"TQ15_zero", "TQ15", "", 40, 12, {{rej::MQ, 2}}, 40},
        Skok{"TLK_zero", "TLK", "", 40, 12, {{rej::LK, 0}}, 13},
        Skok{"TLK_niezero", "TLK", "", 40, 12, {{rej::LK, 4}}, 40},
        Skok{"TLK_SHT_zero", "TLK", "SHT", 40, 12, {{rej::LK, 0}}, 40},
        Skok{"TLK_SHT_niezero", "TLK", "SHT", 40, 12, {{rej::LK, 4}}, 13},
        Skok{"TSD_znak", "TSD", "", 40, 12, {{rej::ZNAK, 1}}, 13},
        Skok{"TSD_bez_znaku", "TSD", "", 40, 12, {}, 40},
        Skok{"TAO_off", "TAO", "", 40, 12, {{rej::OFF, 1}}, 13},
        Skok{"TAO_bez_off", "TAO", "", 40, 12, {}, 40},
        Skok{"TXP_dodatnie", "TXP", "", 40, 12, {{rej::RI, 1}}, 13},
        Skok{"TXP_zero", "TXP", "", 40, 12, {{rej::RI, 0}}, 40},
        Skok{"TXZ_OP19_RI0", "TXZ", "", 40, 12, {{rej::RR, 19 << 11}, {rej::RI, 0}}, 40},
        Skok{"TXZ_OP19_RI3", "TXZ", "", 40, 12, {{rej::RR, 19 << 11}, {rej::RI, 3}}, 13},
        Skok{"TXZ_OP21_RI5", "TXZ", "", 40, 12, {{rej::RR, 21 << 11}, {rej::RI, 5}}, 40},
        Skok{"TXZ_OP21_RIm1", "TXZ", "", 40, 12, {{rej::RR, 21 << 11}, {rej::RI, -1}}, 13},
        Skok{"TXZ_OP1", "TXZ", "", 40, 12, {{rej::RR, 1 << 11}, {rej::RI, 0}}, 13},
        Skok{"TRIO_ustawione", "TRIO", "", 40, 12, {{rej::XRO, 1}}, 13},
        Skok{"TRIO_zero", "TRIO", "", 40, 12, {}, 40},
        Skok{"TAP_dodatnie", "TAP", "", 40, 12, {{rej::A, 1}}, 13},
        Skok{"TAP_ujemne", "TAP", "", 40, 12, {{rej::A, -1}}, 40},
        Skok{"TAZ_niezero", "TAZ", "", 40, 12, {{rej::A, 7}}, 13},
        Skok{"TAZ_zero", "TAZ", "", 40, 12, {{rej::A, 0}}, 40}, Skok{"END_pusty", "", "END", 0, 12, {}, 0},
        Skok{"END_UNB_13", "UNB", "END", 13, 12, {}, 0}, Skok{"END_UNB_40", "UNB", "END", 40, 12, {}, 40},
        Skok{"END_TAZ_dalej", "TAZ", "END", 40, 12, {{rej::A, 7}}, 0},
        Skok{"adres_255", "", "", 0, 255, {}, 255}, Skok{"adres_255_END", "", "END", 0, 255, {}, 255},
        Skok{"TAS_z_255_dalej", "TAS", "", 40, 255, {{rej::A, -1}}, 255}),
    [](const auto& info) { return std::string(info.param.nazwa); });

class Sterowanie : public MaszynaTestowa {};

// With INT raised, TINT ignores NA 40 and enters the handler: INT is cleared, RAP becomes 255 and
// RAPS 254. RAP starts at 3 so that the change can be seen. RAPS is reported twice with the same
// value, by the entry and by the usual update that closes the cycle.
TEST_F(Sterowanie, WejscieWPrzerwanieUstawiaRapIRaps) {
    Wiersz(12, {{pole::TEST, "TINT"}, {pole::NA, "40"}});
    Ustaw({{rej::RAPS, 12}, {rej::INT, 1}, {rej::RAP, 3}});
    Makro();
    EXPECT_EQ(stan[rej::INT], 0);
    EXPECT_EQ(stan[rej::RAP], 255);
    // Phase 7 on: the TEST row, then INT, RAP and RAPS, then RAPS again at the end.
    auto linie = widok.Zapis;
    auto od = std::find(linie.begin(), linie.end(), "TAKT=7");
    ASSERT_NE(od, linie.end());
    EXPECT_EQ(Linie_t(od, linie.end()),
              (Linie_t{"TAKT=7", "Pole Test TINT", "INT=0", "? RAP 255", H("RAP", 255), "? RAPS 254",
                       H("RAPS", 254), "? RAPS 254", H("RAPS", 254), "INT=0", "Koniec"}));
}

// END would lead to address 0 from any lower row, but at 255 the limit wins and RAPS keeps its
// value. The view gets one Sygnal call and the log gets a remark on a line of its own.
TEST_F(Sterowanie, GranicaRAPSTrzySygnalyIUwagaWLogu) {
    MagazynWPamieci magazyn;
    log.RozpocznijLog(magazyn, 1);
    const std::size_t poczatek = log.Wypelnienie();
    Wiersz(255, {{pole::C1, "END"}});
    Ustaw({{rej::RAPS, 255}});
    Makro();
    EXPECT_EQ(Linie({"Sygnal"}), Linie_t{"Sygnal 4"});
    const std::string_view tekst = log.Bufor().substr(poczatek);
    // The literal is split because the "b" after \xB3 is a hexadecimal digit and would join the
    // escape.
    EXPECT_NE(tekst.find("\rRejestr RAPS=255 !!! - teraz wynosi\xB3"
                         "by 256\r"),
              std::string_view::npos)
        << tekst;
    EXPECT_EQ(stan[rej::RAPS], 255);
}

// Row 0 has an NA but no TEST: nothing is described, phase 7 is not active and RAPS simply moves
// to 1, where the second run finds UNB.
TEST_F(Sterowanie, TestPokazujeSieTylkoGdyNiePusty) {
    Wiersz(0, {{pole::NA, "9"}});
    Wiersz(1, {{pole::TEST, "UNB"}, {pole::NA, "9"}});
    Mikro();
    EXPECT_EQ(Linie({"Pole", "Takt"}), Linie_t{"Takt"});
    widok.Wyczysc();
    Mikro();
    // An executed TEST makes phase 7 active: MIKRO pauses after it.
    EXPECT_EQ(Linie({"Pole", "Takt"}), (Linie_t{"Takt", "Pole Test UNB", "Takt"}));
    EXPECT_EQ(stan[rej::RAPS], 9);
}

// --- OPC -------------------------------------------------------------------------

struct Dekodowanie {
    int rr;
    int raps;
};

class Opc : public MaszynaTestowa, public ::testing::WithParamInterface<Dekodowanie> {};

// The address is the operation in the top five bits: 0x8D05 gives 17 and 0xFFFF gives 31.
// Operation 0 is extended by the next four bits, counted from 32: 0x0385 has 7 there and gives 39,
// 0x07FF has 15 and gives 47. UNB with NA 99 is present to show that OPC takes precedence over a
// jump.
TEST_P(Opc, AdresMikroprocedury) {
    Wiersz(0, {{pole::C2, "OPC"}, {pole::TEST, "UNB"}, {pole::NA, "99"}});
    stan[rej::RR] = static_cast<std::int16_t>(GetParam().rr);
    Makro();
    EXPECT_EQ(stan[rej::RAPS], GetParam().raps);
    EXPECT_EQ(Linie({"Pole"}), Linie_t{"Pole C2 OPC"}); // TEST does not run
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Opc,
                         ::testing::Values(Dekodowanie{0x8D05, 17}, Dekodowanie{0x0385, 39},
                                           Dekodowanie{0x0000, 32}, Dekodowanie{0x07FF, 47},
                                           Dekodowanie{0xFFFF, 31}, Dekodowanie{0x0800, 1}));

// --- the effective address -----------------------------------------------------------

struct AdresEf {
    const char* nazwa;
    // The state before the run. x and s go to RR_X and RR_S directly, so they need not repeat the
    // bits of rr.
    int rr, x, s, ri, lr, xroPrzed;
    // The adder's two inputs, its output and the overflow flag expected after the run.
    int l, r, aa, xro;
};

class Cea : public MaszynaTestowa, public ::testing::WithParamInterface<AdresEf> {};

// CEA adds in phase 1: l comes from the address part of RR, r from RI when X is set or from LR
// when S is set. The sum is kept to 8 bits and a carry out of them goes to XRO.
TEST_P(Cea, SumatorIXRO) {
    const auto& p = GetParam();
    Wiersz(0, {{pole::C2, "CEA"}, {pole::S2, "IRAE"}});
    Ustaw({{rej::RR, p.rr},
           {rej::RR_X, p.x},
           {rej::RR_S, p.s},
           {rej::RI, p.ri},
           {rej::LR, p.lr},
           {rej::XRO, p.xroPrzed}});
    Makro();
    // Taken from the recorded calls, because l and r no longer hold their values in the state when
    // the cycle ends.
    EXPECT_EQ(Linie({"l=", "r=", "aa="}), (Linie_t{H("l", p.l), H("r", p.r), H("aa", p.aa)}));
    EXPECT_EQ(stan[rej::XRO], p.xro);
    EXPECT_EQ(stan[rej::aa], p.aa);
    EXPECT_EQ(stan[rej::RAE], p.aa); // S2 IRAE in phase 6 takes the adder's output
    EXPECT_EQ(stan[rej::l], 0);      // l and r are cleared with the latches
    EXPECT_EQ(stan[rej::r], 0);
}

// 5 + 250 gives 255 with XRO 0, while 5 + 251 is 256 and gives 0 with XRO 1. X and S together
// leave the adder at 0 and set XRO. For operation 0 the address part is shorter: 0x0385 ends in
// 0x85 but gives 5, since its bit 7 belongs to the extended operation. With neither X nor S
// nothing is added, and an XRO already at 1 stays 1.
INSTANTIATE_TEST_SUITE_P(Przypadki, Cea,
                         ::testing::Values(AdresEf{"indeks", 0x8D05, 1, 0, 250, 0, 0, 5, 250, 255, 0},
                                           AdresEf{"indeks_nadmiar", 0x8D05, 1, 0, 251, 0, 0, 5, 251, 0, 1},
                                           AdresEf{"wzgledny", 0x8B05, 0, 1, 99, 10, 0, 5, 10, 15, 0},
                                           AdresEf{"X_i_S", 0x8F05, 1, 1, 3, 4, 0, 0, 0, 0, 1},
                                           AdresEf{"rozszerzony", 0x0385, 0, 0, 3, 4, 0, 5, 0, 5, 0},
                                           AdresEf{"bezposredni_XRO_zostaje", 0x88F0, 0, 0, 3, 4, 1, 240, 0,
                                                   240, 1}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// Besides the phase-1 pause, CEA makes two of its own even in MAKRO: one after its description row
// and one while the adder is still shown, before "Sumator 0". XRO=1 is reported ahead of the
// operands, as 5 + 251 overflows. LR's 7 is displayed too but takes no part, because X selects RI.
TEST_F(Sterowanie, CeaPokazujeSumatorZWlasnymiPauzami) {
    MagazynWPamieci magazyn;
    log.RozpocznijLog(magazyn, 1);
    const std::size_t poczatek = log.Wypelnienie();
    Wiersz(0, {{pole::C2, "CEA"}});
    Ustaw({{rej::RR, 0x8D05}, {rej::RR_X, 1}, {rej::RI, 251}, {rej::LR, 7}});
    Makro();
    auto linie = widok.Zapis;
    auto od = std::find(linie.begin(), linie.end(), "TAKT=1");
    // The trailing underscore is needed because "do" is a keyword.
    auto do_ = std::find(linie.begin(), linie.end(), "TAKT=2");
    // The two iterators bound the vector built next, so their order has to be certain first.
    ASSERT_LT(od, do_);
    EXPECT_EQ(Linie_t(od, do_), (Linie_t{"TAKT=1", "Takt", "Pole C2 CEA", "Takt", "Sumator 1", "XRO=1",
                                         H("RR", 0x8D05), H("LR", 7), H("RI", 251), "? l 5", H("l", 5),
                                         "? r 251", H("r", 251), "? aa 0", H("aa", 0), "Takt", "Sumator 0"}));
    // RR, LR and RI are shown again without log items; l, r and aa start a new line.
    const std::string_view tekst = log.Bufor().substr(poczatek);
    EXPECT_EQ(tekst.find("RR:="), std::string_view::npos);
    EXPECT_EQ(tekst.find("RI:="), std::string_view::npos);
    EXPECT_NE(tekst.find("XRO=1\t\rl:=0005h\\    5\tr:=00FBh\\    251\taa:=0000h\\    0\t"),
              std::string_view::npos)
        << tekst;
}

// --- C1 and C2 -----------------------------------------------------------------------

struct Rozkaz {
    // The text to place in the field numbered by pole; przed and po are register numbers with
    // values before and after the run.
    const char* c;
    int pole;
    std::vector<std::pair<int, int>> przed;
    std::vector<std::pair<int, int>> po;
};

class C1C2 : public MaszynaTestowa, public ::testing::WithParamInterface<Rozkaz> {};

// Puts one field in row 0 and compares just the registers listed in po, so other side effects of
// the instruction go unnoticed here.
TEST_P(C1C2, Dzialanie) {
    const auto& p = GetParam();
    Wiersz(0, {{p.pole, p.c}});
    for (auto [n, w] : p.przed)
        stan[n] = static_cast<std::int16_t>(w);
    Makro();
    for (auto [n, w] : p.po)
        EXPECT_EQ(stan[n], static_cast<std::int16_t>(w)) << NazwaRejestru(n);
}

// AQ16 puts the inverse of A's sign bit into the lowest bit of MQ: A 0x8000 turns 0x0F0F into
// 0x0F0E, and A 0x7FFF turns 0x0F0E into 0x0F0F. DRI wraps from -32768 to 32767. The index is part
// of each test's name because DLK, DRI and AQ16 occur more than once and googletest requires
// unique names.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, C1C2,
    ::testing::Values(Rozkaz{"MUL", pole::C1, {}, {{rej::LK, 16}}},
                      Rozkaz{"DIV", pole::C1, {}, {{rej::LK, 15}}},
                      Rozkaz{"CWC", pole::C1, {}, {{rej::MAV, 0}}},
                      Rozkaz{"IWC", pole::C1, {}, {{rej::MAV, 1}}},
                      Rozkaz{"DLK", pole::C2, {{rej::LK, 0}}, {{rej::LK, -1}}},
                      Rozkaz{"DLK", pole::C2, {{rej::LK, 16}}, {{rej::LK, 15}}},
                      // The remainder by 127 shows only far below 0: -127 rem 127 is 0,
                      // -128 rem 127 is -1 (by 128 they would stay -127 and become 0).
                      Rozkaz{"DLK", pole::C2, {{rej::LK, -126}}, {{rej::LK, 0}}},
                      Rozkaz{"DLK", pole::C2, {{rej::LK, -127}}, {{rej::LK, -1}}},
                      Rozkaz{"SOFF", pole::C2, {}, {{rej::OFF, 1}}},
                      Rozkaz{"ROFF", pole::C2, {{rej::OFF, 1}}, {{rej::OFF, 0}}},
                      Rozkaz{"SXRO", pole::C2, {}, {{rej::XRO, 1}}},
                      Rozkaz{"RXRO", pole::C2, {{rej::XRO, 1}}, {{rej::XRO, 0}}},
                      Rozkaz{"DRI", pole::C2, {{rej::RI, 0}}, {{rej::RI, -1}}},
                      Rozkaz{"DRI", pole::C2, {{rej::RI, -32768}}, {{rej::RI, 32767}}},
                      Rozkaz{"RA", pole::C2, {{rej::A, 9}}, {{rej::A, 0}}},
                      Rozkaz{"RMQ", pole::C2, {{rej::MQ, 9}}, {{rej::MQ, 0}}},
                      Rozkaz{"AQ16", pole::C2, {{rej::A, 0x8000}, {rej::MQ, 0x0F0F}}, {{rej::MQ, 0x0F0E}}},
                      Rozkaz{"AQ16", pole::C2, {{rej::A, 0x7FFF}, {rej::MQ, 0x0F0E}}, {{rej::MQ, 0x0F0F}}},
                      Rozkaz{"RINT", pole::C2, {{rej::INT, 1}}, {{rej::INT, 0}}}),
    [](const auto& info) { return std::string(info.param.c) + "_" + std::to_string(info.index); });

// The C2 items of phase 7 (RA, RMQ, RINT, ENI) each run the executor there:
// a description row, the field's log line after TAKT 7 and, in MIKRO, the
// pause of an active phase. The first three ran in phase 6 as well.
TEST_F(Sterowanie, C2FazySiodmejOpisLogIPauza) {
    MagazynWPamieci magazyn;
    log.RozpocznijLog(magazyn, 1);
    struct Przypadek {
        const char* c2;
        const char* wiersz; // the log line, Windows-1250
        int razy;           // C2 lines in the log of the microinstruction
    } przypadki[] = {
        {"RA", "\rC2\t___ RA ___\tA = 0\t", 2},
        {"RMQ", "\rC2\t___ RMQ ___\tMQ = 0\t", 2},
        {"RINT", "\rC2\t___ RINT ___\tINT = 0\t", 2},
        {"ENI", "\rC2\t___ ENI ___\tOdblokuj przerwania\t", 1},
    };
    for (const auto& p : przypadki) {
        pm.KasujWiersz(0);
        Wiersz(0, {{pole::C2, p.c2}});
        // The preceding case moved RAPS on and may have cleared any of these registers, so all of
        // them are set again.
        Ustaw({{rej::RAPS, 0}, {rej::A, 9}, {rej::MQ, 9}, {rej::INT, 1}});
        widok.Wyczysc();
        const std::size_t poczatek = log.Wypelnienie();
        Mikro();

        const auto takt7 = std::find(widok.Zapis.begin(), widok.Zapis.end(), "TAKT=7");
        ASSERT_NE(takt7, widok.Zapis.end()) << p.c2;
        Linie_t poTakcie7;
        // Keeps the rows, pauses and the end that follow TAKT=7 and drops register updates, which
        // differ from one C2 to another.
        for (auto l = takt7 + 1; l != widok.Zapis.end(); ++l)
            if (l->starts_with("Pole") || *l == "Takt" || *l == "Koniec") poTakcie7.push_back(*l);
        EXPECT_EQ(poTakcie7, (Linie_t{std::string("Pole C2 ") + p.c2, "Takt", "Koniec"})) << p.c2;

        const std::string_view tekst = log.Bufor().substr(poczatek);
        const std::size_t faza7 = tekst.find("TAKT=7");
        ASSERT_NE(faza7, std::string_view::npos) << p.c2;
        // The search begins at TAKT=7, since the line that phase 6 writes for the first three
        // would match otherwise.
        EXPECT_NE(tekst.find(p.wiersz, faza7), std::string_view::npos) << p.c2 << ": " << tekst;
        int razy = 0;
        // Counts over the whole microinstruction, which is where a run in phase 6 adds the second
        // line.
        for (std::size_t i = tekst.find(p.wiersz); i != std::string_view::npos;
             i = tekst.find(p.wiersz, i + 1))
            ++razy;
        EXPECT_EQ(razy, p.razy) << p.c2;
    }
}

TEST_F(Sterowanie, OpcICeaPodShtWypisujaSieWFazieJedenISiedem) {
    // Under SHT the phase-7 C2 runs for every C2, OPC and CEA included,
    // after their own phase-1 step; OPC still decides the next address.
    struct Przypadek {
        const char* c2;
        Linie_t linie;
        int raps;
    } przypadki[] = {
        {"OPC", {"TAKT=1", "Pole C2 OPC", "TAKT=7", "Pole C2 OPC"}, 17},
        {"CEA", {"TAKT=1", "Pole C2 CEA", "Sumator 1", "Sumator 0", "TAKT=7", "Pole C2 CEA"}, 1},
    };
    for (const auto& p : przypadki) {
        pm.KasujWiersz(0);
        Wiersz(0, {{pole::C1, "SHT"}, {pole::C2, p.c2}});
        // RR holds operation 17, so OPC leads to 17 while CEA, which does not touch the next
        // address, leads from 0 to 1.
        Ustaw({{rej::RAPS, 0}, {rej::RR, 0x8D05}});
        widok.Wyczysc();
        Makro();
        EXPECT_EQ(Linie({"Pole", "Sumator", "TAKT=1", "TAKT=7"}), p.linie) << p.c2;
        EXPECT_EQ(stan[rej::RAPS], p.raps) << p.c2;
    }
}

// A loop of one microinstruction: MUL loads LK with 16, then row 1 decrements it and TLK returns
// to row 1 while it is not 0. DLK acts before the test, so the passes see 15 down to 0 and the
// sixteenth goes on to address 2.
TEST_F(Sterowanie, MulISzesnascieDlkDoZera) {
    Wiersz(0, {{pole::C1, "MUL"}});
    Wiersz(1, {{pole::C2, "DLK"}, {pole::TEST, "TLK"}, {pole::NA, "1"}});
    Makro();
    int przebiegi = 0;
    // The limit of 100 turns a loop that never leaves row 1 into a failed check instead of a hang.
    while (stan[rej::RAPS] == 1 && przebiegi < 100) {
        Makro();
        ++przebiegi;
    }
    EXPECT_EQ(przebiegi, 16);
    EXPECT_EQ(stan[rej::LK], 0);
    EXPECT_EQ(stan[rej::RAPS], 2);
    // Seventeen updates in all: the 16 from MUL, then one for each pass.
    Linie_t lk = {H("LK", 16)};
    for (int v = 15; v >= 0; --v)
        lk.push_back(H("LK", v));
    EXPECT_EQ(Linie({"LK="}), lk);
}

// DLK does not stop at 0: LK becomes -1, which TLK takes as not zero, so it jumps to 50. The
// expected text is written out in full to show the 16-bit form of a negative value.
TEST_F(Sterowanie, DlkPonizejZeraITlkSkacze) {
    Wiersz(0, {{pole::C2, "DLK"}, {pole::TEST, "TLK"}, {pole::NA, "50"}});
    Makro();
    EXPECT_EQ(Linie({"LK="}), Linie_t{"LK=FFFFh\\          -1"});
    EXPECT_EQ(stan[rej::RAPS], 50);
}

// --- interrupts ---------------------------------------------------------------------

TEST_F(Sterowanie, EniBezZezwoleniaNicNieRobi) {
    Wiersz(0, {{pole::C2, "ENI"}});
    Makro();
    EXPECT_EQ(Linie({"Przerwania"}), Linie_t{"Przerwania 0"});
    EXPECT_FALSE(stan.PrzerwaniaUzbrojone);
    EXPECT_EQ(stan.ZiarnoLosowania, 0u); // nothing drawn
}

// The generator counts register updates, not microinstructions. The ENI cycle leaves the counter
// at 2, one below the threshold of 3, so INT stays 0 until the next cycle makes its first update.
// A changed number of updates per cycle would move the moment of the interrupt.
TEST_F(Sterowanie, PrzerwaniePoEniPrzyPierwszymProgu) {
    Wiersz(0, {{pole::C2, "ENI"}});
    widok.Przerwania = true;
    Makro();
    EXPECT_TRUE(stan.PrzerwaniaUzbrojone);
    EXPECT_EQ(stan.ProgPrzerwania, 3); // the first threshold after start
    // Counted after arming: RAPS and INT at the end of the cycle.
    EXPECT_EQ(stan.LicznikPrzerwan, 2);
    EXPECT_EQ(stan[rej::INT], 0);
    widok.Wyczysc();
    Makro();
    // The third update is the INT of the next cycle's start; raising INT is
    // itself an update and is shown at once.
    EXPECT_EQ(Linie_t(widok.Zapis.begin(), widok.Zapis.begin() + 3),
              (Linie_t{"Wiersze 0 1", "INT=0", "INT=1"}));
    EXPECT_EQ(stan[rej::INT], 1);
    EXPECT_EQ(stan.ProgPrzerwania, 3); // the second threshold
}

// ENI leaves the counter one short of the threshold, so INT rises at the very start of the first
// run of row 1. TINT sees it in phase 7 of that same run and goes to 254 instead of back to 1,
// which is why one pass is enough.
TEST_F(Sterowanie, ObslugaPrzerwaniaPrzezTint) {
    // 0: ENI; 1: TINT back to 1 until the request comes; 254: the handler.
    Wiersz(0, {{pole::C2, "ENI"}});
    Wiersz(1, {{pole::TEST, "TINT"}, {pole::NA, "1"}});
    widok.Przerwania = true;
    Makro();
    int przebiegi = 0;
    while (stan[rej::RAPS] == 1 && przebiegi < 10) {
        Makro();
        ++przebiegi;
    }
    EXPECT_EQ(stan[rej::RAPS], 254);
    EXPECT_EQ(stan[rej::RAP], 255);
    EXPECT_EQ(stan[rej::INT], 0);
    EXPECT_EQ(przebiegi, 1);
}

} // namespace
