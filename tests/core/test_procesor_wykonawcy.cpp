// The data executors: transfers, ALU operations and shifts, each run
// through a whole microinstruction.
#include "test_procesor_wspolne.h"

using namespace kantrix;
using namespace kantrix::testy;
using Linie_t = std::vector<std::string>;

namespace {

// --- transfers ---------------------------------------------------------------

struct Przesylanie {
    // Used as the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must differ from the other names in the suite.
    const char* nazwa;
    // Fields to fill in row 0, as field number and word; the others keep what the fixture left
    // there.
    std::vector<std::pair<int, const char*>> pola;
    // Register number and starting value. A value may be given as a 16-bit pattern: the test
    // narrows it to int16_t, so 0x8D05 is stored as -29435.
    std::vector<std::pair<int, int>> przed;
    // Only the registers listed here are compared, so a change in any other register goes
    // unnoticed by the case.
    std::vector<std::pair<int, int>> po;
};

// GoogleTest builds a new fixture for each case, so row 0 and the registers carry nothing over
// from the case before.
class Przesylania : public MaszynaTestowa, public ::testing::WithParamInterface<Przesylanie> {};

TEST_P(Przesylania, RejestryPoMikrorozkazie) {
    const auto& p = GetParam();
    for (auto [pole, t] : p.pola)
        pm.UstawPole(0, pole, t);
    // Starting values go straight into the register array before the run, so they pass through
    // none of the limits that the transfers under test apply.
    for (auto [n, w] : p.przed)
        stan[n] = static_cast<std::int16_t>(w);
    Makro();
    for (auto [n, w] : p.po)
        EXPECT_EQ(stan[n], static_cast<std::int16_t>(w)) << NazwaRejestru(n) << " (" << n << ")";
}

// LK takes the low seven bits (0x00FF gives 127, 0x0080 gives 0), RAP becomes 255 for both 300 and
// -3, while LR is reduced modulo 256 only from above (300 gives 44, -5 stays). In 0x8D05 the bits
// 0x400, 0x200 and 0x100 give X=1, S=0, I=1; the extended word 0x0385 gives X=0 and S=0 although
// its 0x200 bit is set. Cases expecting 0 in LALU, RALU or BUS rely on these being cleared within
// the microinstruction, and OBE in S2 already sees the ALU result of the same row.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Przesylania,
    ::testing::Values(
        Przesylanie{"ILK_00FF", {{pole::S1, "OX"}, {pole::D1, "ILK"}}, {{rej::X, 0x00FF}}, {{rej::LK, 127}}},
        Przesylanie{"ILK_0080", {{pole::S1, "OX"}, {pole::D1, "ILK"}}, {{rej::X, 0x0080}}, {{rej::LK, 0}}},
        Przesylanie{"IRAP_300", {{pole::S1, "OX"}, {pole::D1, "IRAP"}}, {{rej::X, 300}}, {{rej::RAP, 255}}},
        Przesylanie{"IRAP_ujemny", {{pole::S1, "OX"}, {pole::D1, "IRAP"}}, {{rej::X, -3}}, {{rej::RAP, 255}}},
        Przesylanie{"D1_OXE", {{pole::D1, "OXE"}}, {{rej::X, 9}}, {{rej::RALU, 0}, {rej::ALU, 0}}},
        Przesylanie{
            "S1_IALU_do_ALU", {{pole::S1, "IALU"}, {pole::ALU, "L"}}, {{rej::A, 42}}, {{rej::ALU, 42}}},
        Przesylanie{"S1_IXRE_D1_OXE",
                    {{pole::S1, "IXRE"}, {pole::D1, "OXE"}, {pole::ALU, "ADS"}},
                    {{rej::RI, 40}, {rej::X, 2}},
                    {{rej::ALU, 42}, {rej::LALU, 0}, {rej::RALU, 0}}},
        Przesylanie{"ILR_300", {{pole::S2, "OA"}, {pole::D2, "ILR"}}, {{rej::A, 300}}, {{rej::LR, 44}}},
        Przesylanie{"ILR_FFFB", {{pole::S2, "OA"}, {pole::D2, "ILR"}}, {{rej::A, -5}}, {{rej::LR, -5}}},
        Przesylanie{"NSI_255", {{pole::D3, "NSI"}}, {{rej::LR, 255}}, {{rej::LR, 0}}},
        Przesylanie{"NSI_D2", {{pole::D2, "NSI"}, {pole::D3, "NSI"}}, {{rej::LR, 7}}, {{rej::LR, 9}}},
        Przesylanie{"IRR_zwykly",
                    {{pole::S3, "OA"}, {pole::D3, "IRR"}},
                    {{rej::A, 0x8D05}},
                    {{rej::RR, 0x8D05}, {rej::RR_X, 1}, {rej::RR_S, 0}, {rej::RR_I, 1}}},
        Przesylanie{"IRR_rozszerzony",
                    {{pole::S3, "OA"}, {pole::D3, "IRR"}},
                    {{rej::A, 0x0385}, {rej::RR_X, 1}, {rej::RR_S, 1}, {rej::RR_I, 0}},
                    {{rej::RR, 0x0385}, {rej::RR_X, 0}, {rej::RR_S, 0}, {rej::RR_I, 1}}},
        Przesylanie{"IRR_bity_S",
                    {{pole::S3, "OA"}, {pole::D3, "IRR"}},
                    {{rej::A, 0x0A00 | 0x0800}},
                    {{rej::RR_X, 0}, {rej::RR_S, 1}, {rej::RR_I, 0}}},
        Przesylanie{"IAS_ujemne", {{pole::D2, "IAS"}}, {{rej::A, 0x8000}}, {{rej::ZNAK, 1}}},
        Przesylanie{
            "IAS_dodatnie", {{pole::D2, "IAS"}}, {{rej::A, 0x7FFF}, {rej::ZNAK, 1}}, {{rej::ZNAK, 0}}},
        Przesylanie{"SGN", {{pole::D3, "SGN"}}, {{rej::X, -1}}, {{rej::ZNAK, 1}}},
        Przesylanie{"OBE_wynik_fazy_2",
                    {{pole::ALU, "ONE"}, {pole::S2, "OBE"}, {pole::D2, "IX"}},
                    {},
                    {{rej::X, 1}, {rej::ALU, 1}, {rej::BUS, 0}}},
        Przesylanie{"IRAE_z_sumatora", {{pole::S2, "IRAE"}}, {{rej::aa, 77}}, {{rej::RAE, 77}}},
        Przesylanie{"S2_do_zatrzaskow",
                    {{pole::S2, "IXRE"}, {pole::D2, "OXE"}},
                    {{rej::RI, 3}, {rej::X, 4}},
                    {{rej::LALU, 0}, {rej::RALU, 0}}},
        Przesylanie{
            "S3_ORBP_D3_IA", {{pole::S3, "ORBP"}, {pole::D3, "IA"}}, {{rej::RBP, -2}}, {{rej::A, -2}}},
        Przesylanie{"D3_SRBP", {{pole::S3, "OMQ"}, {pole::D3, "SRBP"}}, {{rej::MQ, 6}}, {{rej::RBP, 6}}},
        Przesylanie{
            "S3_OLR_D3_IMQ", {{pole::S3, "OLR"}, {pole::D3, "IMQ"}}, {{rej::LR, 11}}, {{rej::MQ, 11}}},
        Przesylanie{
            "S3_ORAE_D3_IX", {{pole::S3, "ORAE"}, {pole::D3, "IX"}}, {{rej::RAE, 13}}, {{rej::X, 13}}},
        Przesylanie{"D2_bez_zrodla_bierze_wyczyszczona_magistrale",
                    {{pole::S1, "OX"}, {pole::D2, "IRI"}},
                    {{rej::X, 5}},
                    {{rej::RI, 0}}},
        Przesylanie{
            "odczyt_pustej_komorki", {{pole::C1, "RRC"}}, {{rej::RAP, 200}, {rej::RBP, 9}}, {{rej::RBP, 0}}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

class Transfery : public MaszynaTestowa {};

// The LR limit: above 255 the log gets the notice with the value before the
// limit, then LR is reduced before its update; 255 and below stay as they are.
TEST_F(Transfery, GranicaLRWLoguIPrzedAktualizacja) {
    // The log needs a store to write to; this one stays in memory, and the test reads the log's
    // own buffer instead.
    MagazynWPamieci magazyn;
    log.RozpocznijLog(magazyn, 1);
    // The log holds Windows-1250 bytes, so the Polish letters are written as escapes. A hex escape
    // runs on over any hex digits after it; here a space or the letter w ends each one.
    const std::string_view uwaga = "Rejestr LR=LR mod 256 !!! - przed operacj\xB9 by\xB3 r\xF3wny ";
    struct Przypadek {
        const char* nazwa;
        Pola pola;
        // Applied on top of the common reset, so a case may set LR itself, as the NSI cases do.
        Rejestry przed;
        int lr;              // LR after the microinstruction
        const char* wartosc; // the value in the notice; nullptr: no notice
    } przypadki[] = {
        {"ILR 300", {{pole::S2, "OA"}, {pole::D2, "ILR"}}, {{rej::A, 300}}, 44, "300"},
        {"ILR 255", {{pole::S2, "OA"}, {pole::D2, "ILR"}}, {{rej::A, 255}}, 255, nullptr},
        {"ILR 256", {{pole::S2, "OA"}, {pole::D2, "ILR"}}, {{rej::A, 256}}, 0, "256"},
        {"ILR -5", {{pole::S2, "OA"}, {pole::D2, "ILR"}}, {{rej::A, -5}}, -5, nullptr},
        {"NSI 254", {{pole::D3, "NSI"}}, {{rej::LR, 254}}, 255, nullptr},
        {"NSI 255", {{pole::D3, "NSI"}}, {{rej::LR, 255}}, 0, "256"},
    };
    // All cases share one machine and one log, so each pass has to undo what the previous one left
    // behind.
    for (const auto& p : przypadki) {
        // Without this the D2 and S2 fields of the ILR cases would still be in row 0 when the NSI
        // cases run.
        pm.KasujWiersz(0);
        Wiersz(0, p.pola);
        // RAPS has moved on after the previous pass; setting it to 0 makes row 0 run again. This
        // must come before the case's own registers, or it would wipe their LR.
        Ustaw({{rej::RAPS, 0}, {rej::LR, 0}});
        Ustaw(p.przed);
        // Questions recorded in earlier passes would otherwise be found by the comparison of the
        // "? LR" lines.
        widok.Wyczysc();
        // The buffer keeps growing over the passes, so the fill before the run marks where this
        // case's text begins.
        const std::size_t poczatek = log.Wypelnienie();
        Makro();
        // A view into the log's buffer, valid only until the log is written again; it is not used
        // past this pass.
        const std::string_view tekst = log.Bufor().substr(poczatek);
        EXPECT_EQ(stan[rej::LR], p.lr) << p.nazwa;
        // The question is asked about the value after the limit.
        EXPECT_EQ(Linie({"? LR"}), Linie_t{"? LR " + std::to_string(p.lr)}) << p.nazwa;
        // At 255 and below, negatives included, the notice must be missing. Leaving here also
        // keeps -5 away from the format below, where %04X would print eight digits for a negative
        // int.
        if (p.wartosc == nullptr) {
            EXPECT_EQ(tekst.find(uwaga), std::string_view::npos) << p.nazwa << ": " << tekst;
            continue;
        }
        // The notice, a line break, then the update's log item of the new value.
        char przypisanie[32];
        // For LR 44 this gives a CR, "LR:=002Ch\", four spaces, "44" and a tab: 18 characters,
        // well within the 32 bytes.
        std::snprintf(przypisanie, sizeof przypisanie, "\rLR:=%04Xh\\    %d\t", p.lr, p.lr);
        // Joining the parts into one string checks their order too: nothing may stand between the
        // notice and the assignment. For NSI at 255 the value in the notice is 256, the sum
        // already made but not yet limited.
        const std::string oczekiwany = "\r" + std::string(uwaga) + p.wartosc + przypisanie;
        EXPECT_NE(tekst.find(oczekiwany), std::string_view::npos) << p.nazwa << ": " << tekst;
    }
}

// --- ALU -----------------------------------------------------------------------

struct DzialanieALU {
    // An operation may occur in several cases, so the test's name adds the case's index to it.
    const char* op;
    // Left and right latch before the operation, given as 16-bit patterns.
    int lalu, ralu;
    int alu, off, znak; // off: expected OFF; OFF is 1 before the operation when `offPrzed`
    // For operations that compute OFF this is the opposite of the expected value, so a missing
    // update shows; for those that leave OFF alone it equals the expected value.
    bool offPrzed = false;
};

class ALU : public MaszynaTestowa, public ::testing::WithParamInterface<DzialanieALU> {};

// The latches are loaded directly, without S1 or D1, so a failure points at the ALU step and not
// at a transfer.
TEST_P(ALU, WynikIFlagi) {
    const auto& p = GetParam();
    Wiersz(0, {{pole::ALU, p.op}});
    // ZNAK starts as the opposite of what is expected, so the case passes only if the operation
    // really writes it.
    Ustaw(
        {{rej::LALU, p.lalu}, {rej::RALU, p.ralu}, {rej::OFF, p.offPrzed ? 1 : 0}, {rej::ZNAK, 1 - p.znak}});
    Makro();
    EXPECT_EQ(stan[rej::ALU], static_cast<std::int16_t>(p.alu));
    EXPECT_EQ(stan[rej::OFF], p.off);
    EXPECT_EQ(stan[rej::ZNAK], p.znak);
}

// ADS, SUS and the steps by one set OFF from signed overflow: 0x7FFF + 1 gives 0x8000 with OFF=1,
// while 0xFFFF + 1 is -1 + 1 = 0 and clears an OFF that was 1. The negations, the logic operations
// and the constants leave OFF as it was, even when 0x8000 negated stays 0x8000. SUS takes the
// right latch from the left one: 1 - 2 gives 0xFFFF. Names ending in L or A use the left latch
// here, CMX, NOTR, INLK and DELK the right one.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ALU,
    ::testing::Values(
        DzialanieALU{"ADS", 0x7FFF, 0x0001, 0x8000, 1, 1}, DzialanieALU{"ADS", 0x8000, 0x8000, 0x0000, 1, 0},
        DzialanieALU{"ADS", 0xFFFF, 0x0001, 0x0000, 0, 0, true},
        DzialanieALU{"SUS", 0x8000, 0x0001, 0x7FFF, 1, 0},
        DzialanieALU{"SUS", 0x0001, 0x0002, 0xFFFF, 0, 1, true},
        DzialanieALU{"SUS", 0x7FFF, 0xFFFF, 0x8000, 1, 1}, DzialanieALU{"CMX", 0, 0x0005, 0xFFFB, 0, 1},
        DzialanieALU{"CMX", 0, 0x8000, 0x8000, 1, 1, true}, DzialanieALU{"CMA", 0x8000, 0, 0x8000, 0, 1},
        DzialanieALU{"CMA", 0xFFFF, 0, 0x0001, 1, 0, true}, DzialanieALU{"OR", 0x00F0, 0x0F00, 0x0FF0, 0, 0},
        DzialanieALU{"AND", 0x80F0, 0x8F00, 0x8000, 1, 1, true},
        DzialanieALU{"EOR", 0xFF00, 0x0FF0, 0xF0F0, 0, 1},
        DzialanieALU{"NOTL", 0, 0x1234, 0xFFFF, 1, 1, true},
        DzialanieALU{"NOTR", 0x1234, 0xFFFF, 0x0000, 0, 0}, DzialanieALU{"L", 0x8001, 5, 0x8001, 0, 1},
        DzialanieALU{"R", 0x8001, 5, 0x0005, 0, 0}, DzialanieALU{"INCL", 0x7FFF, 0, 0x8000, 1, 1},
        DzialanieALU{"INLK", 0, 0xFFFF, 0x0000, 0, 0, true}, DzialanieALU{"DECL", 0x8000, 0, 0x7FFF, 1, 0},
        DzialanieALU{"DELK", 0, 0x0000, 0xFFFF, 0, 1, true}, DzialanieALU{"DELK", 0, 0x8000, 0x7FFF, 1, 0},
        DzialanieALU{"ONE", 0x1234, 0x4321, 0x0001, 1, 0, true},
        DzialanieALU{"ZERO", 0x1234, 0x4321, 0x0000, 0, 0}),
    [](const auto& info) { return std::string(info.param.op) + "_" + std::to_string(info.index); });

// Checks the order of updates rather than the values alone: OFF changes first, then the question
// about ALU is asked, and only after it do ALU and ZNAK change.
TEST_F(MaszynaTestowa, AluUstawiaOffPotemWynikPotemZnak) {
    Wiersz(0, {{pole::ALU, "ADS"}});
    Wiersz(1, {{pole::ALU, "EOR"}});
    Ustaw({{rej::LALU, 0x7FFF}, {rej::RALU, 1}});
    Makro();
    EXPECT_EQ(Linie({"Pole", "OFF", "ALU", "ZNAK", "? ALU"}),
              (Linie_t{"Pole ALU ADS", "OFF=1", "? ALU -32768", H("ALU", 0x8000), "ZNAK=1"}));
    // Drops the lines of row 0, so the next comparison sees only row 1, to which the first run has
    // moved on.
    widok.Wyczysc();
    Makro(); // EOR of two cleared latches: no OFF update
    EXPECT_EQ(Linie({"Pole", "OFF", "ALU", "ZNAK"}), (Linie_t{"Pole ALU EOR", H("ALU", 0), "ZNAK=0"}));
    // Still the 1 left by the ADS in row 0, since EOR does not touch OFF.
    EXPECT_EQ(stan[rej::OFF], 1);
}

// --- shifts --------------------------------------------------------------------

struct Przesuniecie {
    const char* op;
    int a, mq;
    // Expected A and MQ. A shift of A alone must leave MQ as it was, which the LLA and LRA cases
    // show with 7.
    int naA, naMQ;
};

class Przesuniecia : public MaszynaTestowa, public ::testing::WithParamInterface<Przesuniecie> {};

TEST_P(Przesuniecia, AIMQPoPrzesunieciu) {
    const auto& p = GetParam();
    // The shift's name goes into D2, while C1 holds SHT.
    Wiersz(0, {{pole::C1, "SHT"}, {pole::D2, p.op}});
    // ZNAK, OFF and LK start nonzero, so a shift that cleared them or counted LK down would show.
    // LK=3 also shows that one microinstruction shifts by a single place whatever LK holds.
    Ustaw({{rej::A, p.a}, {rej::MQ, p.mq}, {rej::ZNAK, 1}, {rej::OFF, 1}, {rej::LK, 3}});
    Makro();
    EXPECT_EQ(stan[rej::A], static_cast<std::int16_t>(p.naA));
    EXPECT_EQ(stan[rej::MQ], static_cast<std::int16_t>(p.naMQ));
    EXPECT_EQ(stan[rej::ZNAK], 1);
    EXPECT_EQ(stan[rej::OFF], 1);
    EXPECT_EQ(stan[rej::LK], 3);
    // Only these two move bits between A and MQ, so only they record an MQ update after the one of
    // A.
    const bool podwojne = std::string_view(p.op) == "LRQ" || std::string_view(p.op) == "LLQ";
    // The expected lines are in the order of the run: the D2 field, the registers it changes, and
    // C1 at the end.
    Linie_t oczekiwane = {"Pole D2 " + std::string(p.op), H("A", p.naA)};
    if (podwojne) oczekiwane.push_back(H("MQ", p.naMQ));
    oczekiwane.push_back("Pole C1 SHT");
    EXPECT_EQ(Linie({"Pole", "A=", "MQ="}), oczekiwane);
}

// ALA keeps a sign bit that is 1 (0x8001 gives 0x8002) but lets bit 14 move into it (0x4000 gives
// 0x8000), while ARA copies the sign down (0x8002 gives 0xC001). LRQ and LLQ treat A and MQ as one
// 32-bit number: A=1, MQ=0 shifted right gives A=0, MQ=0x8000. LCA brings the bit shifted out back
// in at the bottom, so 0x8001 gives 0x0003.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Przesuniecia,
    ::testing::Values(Przesuniecie{"ALA", 0x8001, 0, 0x8002, 0}, Przesuniecie{"ALA", 0x4000, 0, 0x8000, 0},
                      Przesuniecie{"ALA", 0xC000, 0, 0x8000, 0}, Przesuniecie{"ARA", 0x8002, 0, 0xC001, 0},
                      Przesuniecie{"ARA", 0xFFFF, 0, 0xFFFF, 0}, Przesuniecie{"ARA", 0x4003, 0, 0x2001, 0},
                      Przesuniecie{"LRQ", 0x0001, 0x0000, 0x0000, 0x8000},
                      Przesuniecie{"LRQ", 0x8000, 0x0003, 0x4000, 0x0001},
                      Przesuniecie{"LLQ", 0x0000, 0x8001, 0x0001, 0x0002},
                      Przesuniecie{"LLQ", 0x8000, 0x0000, 0x0000, 0x0000},
                      Przesuniecie{"LLA", 0x8001, 7, 0x0002, 7}, Przesuniecie{"LRA", 0x8001, 7, 0x4000, 7},
                      Przesuniecie{"LCA", 0x8001, 0, 0x0003, 0}, Przesuniecie{"LCA", 0x4000, 0, 0x8000, 0}),
    [](const auto& info) { return std::string(info.param.op) + "_" + std::to_string(info.index); });

} // namespace
