// The microinstruction cycle: phases, pauses, the order of executors and
// register updates, seen as the whole sequence of view calls.
#include "test_procesor_wspolne.h"

#include <algorithm>

using namespace kantrix;
using namespace kantrix::testy;
using Linie_t = std::vector<std::string>;

namespace {

// Several tests write row 0 and never set RAPS, so they rely on it starting at 0. googletest
// builds a new fixture for each test, so no state carries over.
class Cykl : public MaszynaTestowa {};

// An empty microinstruction still passes TAKT 0, 1, 2, 5, 6 and 7. No phase does any work, so the
// one pause is the one after TAKT=1, which MIKRO makes in any case. With no jump, RAPS goes from
// 12 to 13.
TEST_F(Cykl, PustyMikrorozkazWTrybieMikroPauzujeRazIIdzieDalej) {
    Ustaw({{rej::RAPS, 12}});
    Mikro();
    const Linie_t oczekiwane = {
        "Wiersze 0 12", "INT=0",  "TAKT=0",    "RBPS=000000000000h\\",
        "TAKT=1",       "Takt",   "TAKT=2",    "INT=0",
        "INT=0",        "TAKT=5", "INT=0",     "TAKT=6",
        "INT=0",        "TAKT=7", "? RAPS 13", H("RAPS", 13),
        "INT=0",        "Koniec",
    };
    EXPECT_EQ(widok.Zapis, oczekiwane);
    EXPECT_EQ(stan[rej::RAPS], 13);
    EXPECT_EQ(stan[rej::TAKT], 7);
    // Mikro() sets this flag to 1 just before the call, so the 0 shows that the cycle drops it
    // itself. The flag has to be set again for each microinstruction.
    EXPECT_EQ(stan[rej::TrybMikro], 0);
    EXPECT_EQ(stan[rej::TrybMakro], 0);
}

// BUS carries two values in one cycle. S1 OLR puts LR's 3 there in phase 1, TAKT=5 is followed by
// the clearing, and S2 OA puts A's 7 there in phase 6. The second clearing comes after the phase-6
// pause, so the 7 is still on the bus while the machine waits.
TEST_F(Cykl, MagistralaZyjeOdFazyDoCzyszczenia) {
    Wiersz(0, {{pole::S1, "OLR"}, {pole::S2, "OA"}});
    Ustaw({{rej::LR, 3}, {rej::A, 7}});
    Mikro();
    const Linie_t oczekiwane = {
        "Wiersze 3 0", "INT=0",    "TAKT=0",      "RBPS=428000000000h\\",
        "TAKT=1",      "Takt",     "Pole S1 OLR", "? BUS 3",
        H("BUS", 3),   "TAKT=2",   "INT=0",
        "Takt",                                 // phase 1 was active
        "INT=0",       "TAKT=5",   H("BUS", 0), // cleared silently: no question
        "INT=0",       "TAKT=6",   "Pole S2 OA",  "? BUS 7",
        H("BUS", 7),   "Takt",     H("BUS", 0),   "INT=0",
        "TAKT=7",      "? RAPS 1", H("RAPS", 1),  "INT=0",
        "Koniec",
    };
    EXPECT_EQ(widok.Zapis, oczekiwane);
}

// One microinstruction runs in both modes. UNB with no NA field leads to address 0, so after
// Makro() RAPS is back on row 0 and Mikro() repeats the same fields. The recording is emptied in
// between so that the two lists of pauses stay apart.
TEST_F(Cykl, WTrybieMakroPauzaTylkoPoPierwszejFazie) {
    Wiersz(0,
           {{pole::S1, "OLR"}, {pole::ALU, "ADS"}, {pole::S2, "OA"}, {pole::S3, "OA"}, {pole::TEST, "UNB"}});
    Makro();
    EXPECT_EQ(Linie({"Takt"}), Linie_t{"Takt"});
    widok.Wyczysc();
    Mikro();
    // Phases 1, 2, 6 and 7 were active; phase 1 pauses in any case.
    EXPECT_EQ(Linie({"Takt", "TAKT"}), (Linie_t{"TAKT=0", "TAKT=1", "Takt", "TAKT=2", "Takt", "TAKT=5",
                                                "Takt", "TAKT=6", "Takt", "TAKT=7", "Takt"}));
}

// With SHT in C1 the ALU and S2 fields give no description row and phase 6 has no pause, while S3
// and C2 still run in phase 7. The D2 row, which names the kind of shift, comes before the C1 row.
TEST_F(Cykl, PrzesuniecieBezAluIBezFazySzostejZC2WSiodmej) {
    Wiersz(0, {{pole::C1, "SHT"},
               {pole::D2, "LLA"},
               {pole::ALU, "ADS"},
               {pole::S2, "OA"},
               {pole::C2, "DLK"},
               {pole::S3, "OMQ"}});
    Ustaw({{rej::A, 0x4001}, {rej::LALU, 1}, {rej::RALU, 1}});
    Mikro();
    EXPECT_EQ(Linie({"Pole", "TAKT", "Takt"}),
              (Linie_t{"TAKT=0", "TAKT=1", "Takt", "Pole D2 LLA", "Pole C1 SHT", "TAKT=2", "Takt", "TAKT=5",
                       "TAKT=6", "TAKT=7", "Pole S3 OMQ", "Pole C2 DLK", "Takt"}));
    // 0x4001 shifted left by one is 0x8002, or 32770, which a 16-bit register holds as -32766. The
    // cast brings the expected value to the same form.
    EXPECT_EQ(stan[rej::A], static_cast<std::int16_t>(0x8002));
    EXPECT_EQ(stan[rej::ALU], 0);
    // LK starts at 0, so -1 means that DLK took effect once; a second run would leave -2.
    EXPECT_EQ(stan[rej::LK], -1);
}

// Without D2 there is no shift to perform: A is not even written again, yet the C1 row appears and
// phase 1 still counts as active, hence the second pause. The first run leaves RAPS at 1, where
// the next row is placed. In that run A is written once although the C2 row comes twice.
TEST_F(Cykl, PrzesuniecieBezPolaD2NiczegoNieZmieniaAlePauzuje) {
    Wiersz(0, {{pole::C1, "SHT"}});
    Ustaw({{rej::A, 0x1234}});
    Mikro();
    EXPECT_EQ(Linie({"Pole", "Takt", "A="}), (Linie_t{"Takt", "Pole C1 SHT", "Takt"}));
    Wiersz(1, {{pole::C1, "SHT"}, {pole::C2, "RA"}});
    widok.Wyczysc();
    Mikro();
    // Under SHT a C2 of the phase-7 group runs twice: the cycle's step and
    // the phase-7 C2 of the shift.
    EXPECT_EQ(Linie({"Pole", "TAKT=7", "A="}),
              (Linie_t{"Pole C1 SHT", "TAKT=7", H("A", 0), "Pole C2 RA", "Pole C2 RA"}));
}

// c2 is the field placed beside END; pola, raps and a are the description rows and the registers
// expected afterwards.
struct PrzypadekEnd {
    const char* nazwa;
    const char* c2;
    Linie_t pola;
    int raps;
    int a;
};

class CyklEnd : public MaszynaTestowa, public ::testing::WithParamInterface<PrzypadekEnd> {};

// A starts at 5 in each case, so a clearing by RA in phase 7 would show as 0. RR holds operation
// 17 (0x8D05 >> 11), which tells an address taken from OPC apart from the 0 that END gives.
TEST_P(CyklEnd, KoniecMikroprogramuPomijaKrokiC2) {
    const auto& p = GetParam();
    Wiersz(12, {{pole::C1, "END"}, {pole::C2, p.c2}});
    Ustaw({{rej::RAPS, 12}, {rej::A, 5}, {rej::RR, static_cast<std::int16_t>(0x8D05)}});
    Makro();
    EXPECT_EQ(Linie({"Pole"}), p.pola);
    EXPECT_EQ(stan[rej::RAPS], p.raps);
    EXPECT_EQ(stan[rej::A], p.a);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, CyklEnd,
                         ::testing::Values(
                             // C2 RA runs its (empty) executor in phase 6; A is not cleared.
                             PrzypadekEnd{"RA", "RA", {"Pole C2 RA", "Pole C1 END"}, 0, 5},
                             // OPC takes the next address from RR; C1 does not run at all.
                             PrzypadekEnd{"OPC", "OPC", {"Pole C2 OPC"}, 17, 5},
                             PrzypadekEnd{"Pusty", "", {"Pole C1 END"}, 0, 5}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// LK shows whether C1 ran, since MUL would set it to 16 and DIV to 15. Rows 0 and 1 must leave it
// at 0; row 2 has MUL without a C2 and proves that the same field does work alone.
TEST_F(Cykl, C1NieDzialaPrzyCeaAniOpc) {
    Wiersz(0, {{pole::C1, "MUL"}, {pole::C2, "CEA"}});
    Wiersz(1, {{pole::C1, "DIV"}, {pole::C2, "OPC"}});
    Wiersz(2, {{pole::C1, "MUL"}});
    Makro();
    EXPECT_EQ(stan[rej::LK], 0);
    stan[rej::RR] = 0x1800; // OP 3
    Makro();
    EXPECT_EQ(stan[rej::LK], 0);
    EXPECT_EQ(stan[rej::RAPS], 3);
    // OPC has just sent RAPS to 3, so row 2 has to be selected by hand.
    stan[rej::RAPS] = 2;
    Makro();
    EXPECT_EQ(stan[rej::LK], 16);
}

// RRC lowers MAV in phase 1, and the word from cell 4 reaches RBP in phase 6, between IA=1 and
// IA=0. MAKRO adds no pause for active phases after the first, so the second "Takt" belongs to the
// memory access. The two later runs execute the empty rows 1 and 2.
TEST_F(Cykl, MavWracaNaPoczatkuDrugiegoMikrorozkazuPoOdczycie) {
    Wiersz(0, {{pole::C1, "RRC"}});
    pao.ZapiszSlowo(4, 0x1234);
    Ustaw({{rej::RAP, 4}});
    Makro();
    const Linie_t pierwszy = {"TAKT=1", "Takt",   "Pole C1 RRC", "MAV=0",      "TAKT=2",
                              "TAKT=5", "TAKT=6", "IA=1",        "? RBP 4660", H("RBP", 0x1234),
                              "Takt",   "IA=0",   "IA=0",        "TAKT=7",     "Koniec"};
    EXPECT_EQ(Linie({"TAKT=1", "TAKT=2", "TAKT=5", "TAKT=6", "TAKT=7", "Takt", "Pole", "MAV", "IA", "? RBP",
                     "RBP=", "Koniec"}),
              pierwszy);
    EXPECT_EQ(stan[rej::RBP], 0x1234);

    widok.Wyczysc();
    Makro(); // MAV stays 0, IA is reported again in phase 6
    EXPECT_EQ(Linie({"MAV", "IA"}), Linie_t{"IA=0"});
    EXPECT_EQ(stan[rej::MAV], 0);

    widok.Wyczysc();
    Makro();
    EXPECT_EQ(Linie({"MAV", "IA", "TAKT=0", "RBPS"}), (Linie_t{"TAKT=0", "MAV=1", "RBPS=000000000000h\\"}));
    EXPECT_EQ(stan[rej::MAV], 1);
}

// The stored word has to be the one that S3 and D3 bring from A to RBP in this same phase: 0x7777.
// A write placed before them would store the RBP left from earlier. The cell begins as RZ and must
// end as DA.
TEST_F(Cykl, ZapisDoPamieciWFazieSiodmejPoS3D3IC2) {
    Wiersz(0, {{pole::C1, "CWC"}, {pole::S3, "OA"}, {pole::D3, "IRBP"}, {pole::C2, "RMQ"}});
    pao.Ustaw(9, 0x0101, FormatKomorki::RZ);
    int zmiany = 0;
    // Subscribed after the cell has been prepared, so the setup is not counted and the single
    // change is the write of the cycle.
    const Subskrypcja zapis = pao.SubskrybujZmiany([&](int adres) {
        if (adres == 9) ++zmiany;
    });
    Ustaw({{rej::RAP, 9}, {rej::A, 0x7777}, {rej::MQ, 3}});
    Makro();
    EXPECT_EQ(pao.Czytaj(9).format, FormatKomorki::DA);
    EXPECT_EQ(pao.CzytajSlowo(9), 0x7777);
    EXPECT_EQ(zmiany, 1);
    // RMQ belongs to the C2 group of phase 6 and to the phase-7 group as well.
    EXPECT_EQ(Linie({"TAKT=7", "Pole", "RBP=", "MQ", "IA", "Takt"}),
              (Linie_t{"Takt", "Pole C1 CWC", "Pole C2 RMQ", "IA=0", "TAKT=7", "Pole S3 OA", "Pole D3 IRBP",
                       H("RBP", 0x7777), H("MQ", 0), "Pole C2 RMQ", "IA=1", "Takt", "IA=0"}));
}

// The row is deleted at the first pause, before S1 has run. Both fields still execute, so the
// cycle must work from what it took at its start and not read the microprogram again.
TEST_F(Cykl, EdycjaMikroprogramuWTrakciePauzyNieZmieniaBiezacegoCyklu) {
    Wiersz(0, {{pole::S1, "OLR"}, {pole::S2, "OA"}});
    bool raz = false;
    widok.PrzyTakcie = [&] {
        if (!raz) pm.KasujWiersz(0);
        raz = true;
    };
    Ustaw({{rej::A, 7}});
    Mikro();
    EXPECT_EQ(Linie({"Pole"}), (Linie_t{"Pole S1 OLR", "Pole S2 OA"}));
}

// A view that notes, at each description row, whether the field's log line
// is already written.
class WidokZLogiem : public WidokNagrywajacy {
public:
    explicit WidokZLogiem(const LogPracy& log) : log_(log) {}
    void PokazPole(int pole, int indeks) override {
        // The base class records the row first, so the "log" entry always directly follows its
        // "Pole" entry; the test below reads it as the next element.
        WidokNagrywajacy::PokazPole(pole, indeks);
        Zapis.push_back("log " + std::to_string(log_.Wypelnienie()));
    }

private:
    const LogPracy& log_;
};

// The view notes how full the log was when the row appeared. If that number is not greater than
// the position where the field's log line begins, the line had not been written yet. Logging first
// would push the noted number past that position.
TEST_F(Cykl, WierszOpisuPrzedWierszemLogu) {
    MagazynWPamieci magazyn;
    log.RozpocznijLog(magazyn, 1);
    WidokZLogiem zLogiem(log);
    procesor.UstawWidok(zLogiem);
    struct Przypadek {
        std::vector<std::pair<int, const char*>> pola;
        std::string pole;   // the description row
        std::string wiersz; // the field's log line, Windows-1250
    } przypadki[] = {
        {{{pole::S1, "OLR"}}, "Pole S1 OLR", "\rS1\t___ OLR ___\tLR -> BUS\t"},
        // The shift: view field 12, log kind 4 with the shift description.
        {{{pole::C1, "SHT"}, {pole::D2, "LLA"}}, "Pole D2 LLA", "\rD2\t___ LLA ___\tlogiczne A w lewo\t"},
    };
    for (const auto& p : przypadki) {
        pm.KasujWiersz(0);
        for (auto [pole, tekst] : p.pola)
            pm.UstawPole(0, pole, tekst);
        stan[rej::RAPS] = 0;
        zLogiem.Wyczysc();
        // The search starts here, so text logged by the preceding case cannot match.
        const std::size_t przed = log.Wypelnienie();
        Makro();
        const auto wiersz = std::find(zLogiem.Zapis.begin(), zLogiem.Zapis.end(), p.pole);
        ASSERT_NE(wiersz, zLogiem.Zapis.end()) << p.pole;
        ASSERT_NE(wiersz + 1, zLogiem.Zapis.end());
        // Drops the four characters of "log " and leaves the number.
        const std::size_t wtedy = std::stoul((wiersz + 1)->substr(4));
        const std::string_view tekst = log.Bufor();
        const std::size_t gdzie = tekst.find(p.wiersz, przed);
        ASSERT_NE(gdzie, std::string_view::npos) << p.pole;
        EXPECT_LE(wtedy, gdzie) << p.pole; // shown first, then logged
    }
    // zLogiem is local to this test while the processor belongs to the fixture, so the fixture's
    // own view is put back.
    procesor.UstawWidok(widok);
}

// One value passes through the fields: LR's 5 goes over BUS to RAP, and RRC then reads cell 5, so
// RBP shows 1234h, or 4660. The literal is split after \xEA because the "c" and "e" that follow
// are hexadecimal digits and would be read as part of the escape.
TEST_F(Cykl, LogJednegoMikrorozkazu) {
    MagazynWPamieci magazyn;
    log.RozpocznijLog(magazyn, 1);
    log.LiniaOtwarta = false;
    const std::size_t poczatek = log.Wypelnienie();
    Wiersz(12, {{pole::S1, "OLR"}, {pole::D1, "IRAP"}, {pole::C1, "RRC"}});
    pao.ZapiszSlowo(5, 0x1234);
    Ustaw({{rej::RAPS, 12}, {rej::LR, 5}});
    Makro();
    // Windows-1250: \xEA is "ę". Silent clearings and INT leave no trace;
    // every cycle ends with two line breaks.
    const std::string oczekiwany =
        "\r-------------------- 12 --------------------\rTAKT=0\tRBPS:=500004000000\t"
        "\rTAKT=1\t"
        "\rS1\t___ OLR ___\tLR -> BUS\tBUS:=0005h\\    5\t"
        "\rD1\t___ IRAP ___\tBUS -> RAP\tRAP:=0005h\\    5\t"
        "\rC1\t___ RRC ___\tRozpocz\xEA"
        "cie RRC\t\rMAV=0\tTAKT=2\tTAKT=5\tTAKT=6\t"
        "IA=1\tRBP:=1234h\\    4660\t\rIA=0\tIA=0\tTAKT=7\t"
        "\rRAPS:=000Dh\\    13\t\r";
    EXPECT_EQ(std::string(log.Bufor().substr(poczatek)), oczekiwany);
}

} // namespace
