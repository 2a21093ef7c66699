// Every instruction of the example microprogram, one small program each:
// the instruction, STP after it (and at the jump target), the registers
// and cells before, what they hold when STP is reached.
#include "test_przyklady_wspolne.h"

#include "core/TekstyWartosci.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace kantrix::testy {
namespace {

using Pary = std::vector<std::pair<int, int>>;

// One run of the machine: the cells to load, the registers to set and the expected state at STP.
// Registers and cells left out of the expected lists are not checked, so a case names only what
// matters to it. The cell list has a default because many cases look at registers alone.
struct Przypadek {
    const char* nazwa;
    std::vector<KomorkaPrzykladu> komorki;
    Pary przed; // registers before the run (LR is the start address)
    Pary po;    // registers at STP
    Pary pamiec = {};
};

constexpr int X = tryb::Indeksowy, S = tryb::Wzgledny, I = tryb::Posredni;
// An ordinary instruction for cell adres with the address part da; with no mode given it addresses
// its argument directly.
constexpr KomorkaPrzykladu R(int adres, int kod, int da, int bity = tryb::Bezposredni) {
    return Rozkaz(adres, kod, da, bity);
}
// An extended instruction; n may be left out where the instruction has no use for it.
constexpr KomorkaPrzykladu E(int adres, int kod, int n = 0) {
    return RozkazRozszerzony(adres, kod, n);
}
constexpr KomorkaPrzykladu D(int adres, int wartosc) {
    return Dana(adres, wartosc);
}
// NaStopie recognises this word in RR by its upper nine bits, OP and AOP, all being 0.
constexpr KomorkaPrzykladu Stop(int adres) {
    return RozkazRozszerzony(adres, aop::STP);
}

// A conditional jump from 0 to 10: LR ends at 11 when it jumped, at 2 when not.
Przypadek Skok(const char* nazwa, int kod, Pary przed, bool skacze, Pary po = {}) {
    // Both the next cell and the jump target hold an STP, so the program ends either way and LR
    // alone tells which way it went. LR is one past the STP reached. Cases for instructions that
    // do nothing use this too, with skacze false.
    po.push_back({rej::LR, skacze ? 11 : 2});
    return {nazwa, {R(0, kod, 10), Stop(1), Stop(10)}, std::move(przed), std::move(po)};
}

// An instruction that reads its argument from cell 10.
Przypadek ZArgumentem(const char* nazwa, int kod, int argument, Pary przed, Pary po) {
    // The STP is in cell 1, so LR ends at 2. The helper adds this itself, and a case passes only
    // the registers its instruction affects.
    po.push_back({rej::LR, 2});
    return {nazwa, {R(0, kod, 10), Stop(1), D(10, argument)}, std::move(przed), std::move(po)};
}

// An extended instruction with N, on A (and MQ).
Przypadek Rozszerzony(const char* nazwa, int kod, int n, Pary przed, Pary po) {
    po.push_back({rej::LR, 2});
    return {nazwa, {E(0, kod, n), Stop(1)}, std::move(przed), std::move(po)};
}

// Values are plain ints that the test narrows to 16 bits. A word with its top bit set may be
// written as 0x8008 - 65536, which is the same negative number. Several cases hold a decoy cell:
// in LDA_wzglednie_od_adresu_rozkazu the argument is at 4 + 6 = 10, while cell 6 holds 999, which
// would land in A if the instruction's own address were not added.
const std::vector<Przypadek>& Przypadki() {
    using namespace rej;
    // Indexing comes before the indirect word: with RI 2, address 10 becomes 12, cell 12 gives 30
    // and cell 30 gives -9. An index past the end wraps: 250 + 10 = 260 becomes 4 and XRO is set.
    // A product spans A and MQ: 300 * -250 = -75000 = -2 * 65536 + 56072, and 56072 is -9464 as a
    // signed word. Division rounds towards zero, the remainder taking the dividend's sign: -100 /
    // 7 gives -14 and -2. TLD decides on RI before lowering it, so RI 0 does not jump but still
    // becomes -1.
    static const std::vector<Przypadek> p = {
        // addressing
        {"LDA_bezposrednio", {R(0, op::LDA, 10), Stop(1), D(10, 1234)}, {}, {{A, 1234}, {LR, 2}}},
        {"LDA_indeksowo", {R(0, op::LDA, 10, X), Stop(1), D(10, 1), D(13, 77)}, {{RI, 3}}, {{A, 77}}},
        {"LDA_wzglednie_od_adresu_rozkazu",
         {R(4, op::LDA, 6, S), Stop(5), D(6, 999), D(10, -5)},
         {{LR, 4}},
         {{A, -5}, {LR, 6}}},
        {"LDA_posrednio", {R(0, op::LDA, 10, I), Stop(1), D(10, 20), D(20, 321)}, {}, {{A, 321}}},
        {"LDA_indeksowo_i_posrednio",
         {R(0, op::LDA, 10, X | I), Stop(1), D(10, 40), D(40, 5), D(12, 30), D(30, -9)},
         {{RI, 2}},
         {{A, -9}}},
        {"LDA_indeks_poza_pamiecia_zawija",
         {R(0, op::LDA, 250, X), Stop(1), D(4, 88)},
         {{RI, 10}},
         {{A, 88}, {XRO, 1}}},
        // transfers
        {"STA", {R(0, op::STA, 10), Stop(1)}, {{A, -7}}, {{A, -7}, {LR, 2}}, {{10, -7}}},
        {"STA_posrednio", {R(0, op::STA, 10, I), Stop(1), D(10, 20)}, {{A, 5}}, {}, {{20, 5}, {10, 20}}},
        {"STQ", {R(0, op::STQ, 10), Stop(1)}, {{MQ, 300}}, {}, {{10, 300}}},
        {"STX", {R(0, op::STX, 10), Stop(1)}, {{RI, -2}}, {}, {{10, -2}}},
        {"STC", {R(0, op::STC, 10), Stop(1)}, {}, {}, {{10, 1}}},
        ZArgumentem("LDX", op::LDX, -300, {}, {{RI, -300}}),
        {"TXA", {R(0, op::TXA, 0), Stop(1)}, {{RI, 9}}, {{A, 9}, {RI, 9}}},
        {"TMQ", {R(0, op::TMQ, 0), Stop(1)}, {{MQ, -4}}, {{A, -4}, {MQ, -4}}},
        // arithmetic and logic
        ZArgumentem("ADS", op::ADS, 7, {{A, 5}}, {{A, 12}, {OFF, 0}}),
        ZArgumentem("ADS_nadmiar", op::ADS, 1, {{A, 32767}}, {{A, -32768}, {OFF, 1}}),
        ZArgumentem("SUS", op::SUS, 7, {{A, 5}}, {{A, -2}, {OFF, 0}}),
        ZArgumentem("SUS_nadmiar", op::SUS, 1, {{A, -32768}}, {{A, 32767}, {OFF, 1}}),
        ZArgumentem("MUL", op::MUL, 250, {{A, 300}}, {{A, 1}, {MQ, 0x24F8}, {OFF, 0}, {LK, 0}}),
        ZArgumentem("MUL_ujemnej_przez_dodatnia", op::MUL, 5, {{A, -3}}, {{A, -1}, {MQ, -15}}),
        ZArgumentem("MUL_dodatniej_przez_ujemna", op::MUL, -250, {{A, 300}}, {{A, -2}, {MQ, -9464}}),
        ZArgumentem("MUL_dwoch_ujemnych", op::MUL, -250, {{A, -300}}, {{A, 1}, {MQ, 9464}, {OFF, 0}}),
        ZArgumentem("MUL_najmniejszych", op::MUL, -32768, {{A, -32768}}, {{A, 0x4000}, {MQ, 0}}),
        ZArgumentem("MUL_najmniejszej_przez_jeden", op::MUL, 1, {{A, -32768}}, {{A, -1}, {MQ, -32768}}),
        ZArgumentem("MUL_przez_minus_jeden", op::MUL, -1, {{A, 7}}, {{A, -1}, {MQ, -7}}),
        ZArgumentem("MUL_zera_przez_ujemna", op::MUL, -5, {{A, 0}}, {{A, 0}, {MQ, 0}}),
        ZArgumentem("MUL_przez_zero", op::MUL, 0, {{A, 1234}, {MQ, 77}}, {{A, 0}, {MQ, 0}}),
        ZArgumentem("MUL_najwiekszych", op::MUL, 32767, {{A, 32767}}, {{A, 0x3FFF}, {MQ, 1}}),
        ZArgumentem("DIV", op::DIV, 7, {{A, 100}}, {{MQ, 14}, {A, 2}, {OFF, 0}}),
        ZArgumentem("DIV_ujemnej", op::DIV, 7, {{A, -100}}, {{MQ, -14}, {A, -2}}),
        ZArgumentem("DIV_przez_ujemna", op::DIV, -7, {{A, 100}}, {{MQ, -14}, {A, 2}}),
        ZArgumentem("DIV_dwoch_ujemnych", op::DIV, -7, {{A, -100}}, {{MQ, 14}, {A, -2}, {OFF, 0}}),
        ZArgumentem("DIV_duzy_dzielnik", op::DIV, 20000, {{A, 30000}}, {{MQ, 1}, {A, 10000}, {OFF, 0}}),
        ZArgumentem("DIV_rowne", op::DIV, 32767, {{A, 32767}}, {{MQ, 1}, {A, 0}}),
        ZArgumentem("DIV_przez_jeden", op::DIV, 1, {{A, 32767}}, {{MQ, 32767}, {A, 0}}),
        ZArgumentem("DIV_najmniejszej_przez_jeden", op::DIV, 1, {{A, -32768}}, {{MQ, -32768}, {A, 0}}),
        ZArgumentem("DIV_najmniejszych", op::DIV, -32768, {{A, -32768}}, {{MQ, 1}, {A, 0}}),
        ZArgumentem("DIV_iloraz_poza_zakresem", op::DIV, -1, {{A, -32768}}, {{MQ, -32768}, {A, 0}, {OFF, 1}}),
        ZArgumentem("DIV_najmniejszej_przez_jeden_bez_nadmiaru", op::DIV, 1, {{A, -32768}, {OFF, 1}},
                    {{OFF, 0}}),
        ZArgumentem("DIV_mniejszej", op::DIV, 9, {{A, 4}}, {{MQ, 0}, {A, 4}}),
        ZArgumentem("DIV_zera", op::DIV, -5, {{A, 0}}, {{MQ, 0}, {A, 0}}),
        ZArgumentem("DIV_przez_zero", op::DIV, 0, {{A, 50}, {OFF, 0}}, {{A, 50}, {MQ, 50}, {OFF, 1}}),
        ZArgumentem("ADX", op::ADX, -8, {{RI, 5}, {A, 3}}, {{RI, -3}, {A, 3}}),
        ZArgumentem("LOR", op::LOR, 0x0F0F, {{A, 0x00F0}}, {{A, 0x0FFF}}),
        ZArgumentem("LPR", op::LPR, 0x00FF, {{A, 0x0FF0}}, {{A, 0x00F0}}),
        ZArgumentem("EOR", op::EOR, 0x0FF0, {{A, 0x00FF}}, {{A, 0x0F0F}}),
        {"LNG", {R(0, op::LNG, 0), Stop(1)}, {{A, 0x00FF}}, {{A, -256}}},
        // jumps
        {"UNB", {R(0, op::UNB, 10), Stop(1), Stop(10)}, {}, {{LR, 11}}},
        {"UNB_wzglednie", {R(3, op::UNB, 5, S), Stop(4), Stop(8)}, {{LR, 3}}, {{LR, 9}}},
        {"UNB_posrednio", {R(0, op::UNB, 10, I), Stop(1), D(10, 20), Stop(20)}, {}, {{LR, 21}}},
        Skok("BAQ_nadmiar", op::BAQ, {{OFF, 1}}, true),
        Skok("BAQ_bez_nadmiaru", op::BAQ, {{OFF, 0}}, false),
        Skok("BXP_dodatni", op::BXP, {{RI, 1}}, true),
        Skok("BXP_zero", op::BXP, {{RI, 0}}, false),
        Skok("BXZ_zero", op::BXZ, {{RI, 0}}, true),
        Skok("BXZ_niezerowy", op::BXZ, {{RI, -3}}, false),
        Skok("BXN_ujemny", op::BXN, {{RI, -1}}, true),
        Skok("BXN_zero", op::BXN, {{RI, 0}}, false),
        Skok("TLD_dodatni", op::TLD, {{RI, 2}}, true, {{RI, 1}}),
        Skok("TLD_jeden", op::TLD, {{RI, 1}}, true, {{RI, 0}}),
        Skok("TLD_zero", op::TLD, {{RI, 0}}, false, {{RI, -1}}),
        Skok("BAP_dodatni", op::BAP, {{A, 1}}, true),
        Skok("BAP_zero", op::BAP, {{A, 0}}, false),
        Skok("BAP_ujemny", op::BAP, {{A, -1}}, false),
        Skok("BAZ_zero", op::BAZ, {{A, 0}}, true),
        Skok("BAZ_niezerowy", op::BAZ, {{A, 5}}, false),
        Skok("BAN_ujemny", op::BAN, {{A, -1}}, true),
        Skok("BAN_zero", op::BAN, {{A, 0}}, false),
        Skok("BDN", op::BDN, {}, true),
        {"SRJ", {R(0, op::SRJ, 10), Stop(1), D(10, 0), Stop(11)}, {}, {{LR, 12}}, {{10, 1}}},
        // instructions that do nothing
        Skok("NOP", op::NOP, {{A, 5}}, false, {{A, 5}}),
        Skok("SIO", op::SIO, {{A, 5}}, false, {{A, 5}}),
        Skok("LIO", op::LIO, {{A, 5}}, false, {{A, 5}}),
        Rozszerzony("OND", aop::OND, 3, {{A, 5}}, {{A, 5}}),
        Rozszerzony("LDS", aop::LDS, 3, {{A, 5}}, {{A, 5}}),
        // extended
        Rozszerzony("CMA", aop::CMA, 0, {{A, 5}}, {{A, -5}}),
        Rozszerzony("CMA_najmniejszej", aop::CMA, 0, {{A, -32768}}, {{A, -32768}}),
        Rozszerzony("ALA_o_2", aop::ALA, 2, {{A, 3}}, {{A, 12}, {LK, 0}}),
        Rozszerzony("ALA_zachowuje_znak", aop::ALA, 1, {{A, 0xC001 - 65536}}, {{A, 0x8002 - 65536}}),
        Rozszerzony("ARA_o_3", aop::ARA, 3, {{A, -16}}, {{A, -2}}),
        Rozszerzony("LRQ_o_4", aop::LRQ, 4, {{A, 0x0012}, {MQ, 0}}, {{A, 0x0001}, {MQ, 0x2000}}),
        Rozszerzony("LLQ_o_4", aop::LLQ, 4, {{A, 0x0001}, {MQ, 0x8000 - 65536}}, {{A, 0x0018}, {MQ, 0}}),
        Rozszerzony("LLA_o_3", aop::LLA, 3, {{A, 0xF001 - 65536}}, {{A, 0x8008 - 65536}}),
        Rozszerzony("LRA_o_3", aop::LRA, 3, {{A, 0x8008 - 65536}}, {{A, 0x1001}}),
        Rozszerzony("LQA_o_4", aop::LQA, 4, {{A, 0x8001 - 65536}}, {{A, 0x0018}}),
        Rozszerzony("LLA_o_0_nic_nie_zmienia", aop::LLA, 0, {{A, 0x1234}}, {{A, 0x1234}}),
        Rozszerzony("LAI", aop::LAI, 100, {{A, -1}}, {{A, 100}}),
        Rozszerzony("LAI_najwieksze_N", aop::LAI, 127, {}, {{A, 127}}),
        Rozszerzony("LXI", aop::LXI, 127, {{RI, -5}}, {{RI, 127}}),
        Rozszerzony("INX", aop::INX, 0, {{RI, -1}}, {{RI, 0}}),
        Rozszerzony("DEX", aop::DEX, 0, {{RI, 0}}, {{RI, -1}}),
    };
    return p;
}

// GoogleTest builds a new fixture for each case, so every case starts from a new machine, and
// cells set by one case cannot reach another.
class Rozkazy : public MaszynaPrzykladow, public ::testing::WithParamInterface<Przypadek> {
protected:
    Rozkazy() { WczytajPrzykladowyMikroprogram(pm); }
};

TEST_P(Rozkazy, WykonujeSieDoStopu) {
    const Przypadek& c = GetParam();
    // The cells are loaded after the microprogram, which the constructor has already put in place.
    for (const KomorkaPrzykladu& k : c.komorki)
        pao.Ustaw(k.adres, k.slowo, k.format);
    // Must come before the run, as LR here chooses the cell of the first instruction; cases that
    // leave it out have their program at cell 0.
    for (auto [n, w] : c.przed)
        stan[n] = static_cast<std::int16_t>(w);

    // A lost or endless routine uses up the limit and gives -1, so the checks below see only a
    // machine that reached STP.
    ASSERT_GT(DoStopu(), 0);
    for (auto [n, w] : c.po)
        EXPECT_EQ(stan[n], static_cast<std::int16_t>(w)) << NazwaRejestru(n);
    for (auto [adres, w] : c.pamiec)
        EXPECT_EQ(pao.CzytajSlowo(adres), static_cast<std::int16_t>(w)) << "komórka " << adres;
    // DoStopu fills this list before each microinstruction, so one entry means that some row
    // started a read or write while the previous access was still going on. The results may be
    // right even then, hence the separate check.
    EXPECT_TRUE(dostepyPrzyZajetejPamieci.empty())
        << "pierwszy przy adresie " << dostepyPrzyZajetejPamieci[0];
}

INSTANTIATE_TEST_SUITE_P(Przyklady, Rozkazy, ::testing::ValuesIn(Przypadki()),
                         [](const ::testing::TestParamInfo<Przypadek>& i) {
                             // The name becomes part of the test's name, so GoogleTest needs it
                             // unique and made only of letters without accents, digits and
                             // underscores.
                             return std::string(i.param.nazwa);
                         });

// --- from the fetch to the routine ---------------------------------------------------

// The rows between the fetch and the first row of an instruction's routine,
// as the examples page gives them: an ordinary instruction without I goes
// from 48 straight to OP; a word with I, or an extended one, goes to 49,
// where the OP bits are tested one a row (137, 139, 141, 143); the first bit
// of OP that is 1 sends an ordinary instruction to the indirect word at 50
// (through 138, 140, 142 or 144 when it is not the first bit), and five
// bits 0 send an extended instruction to the dispatch at 51 without a
// memory read.
std::vector<int> DrogaDoProcedury(std::uint16_t slowo) {
    // The top five bits are OP; 0 there marks an extended instruction.
    const int op = slowo >> 11;
    if (op != 0 && (slowo & 0x100) == 0) return {0, 48};
    std::vector<int> droga = {0, 48, 49};
    const int testy[] = {137, 139, 141, 143};
    int bit = 0; // OP bits from the most significant, 0 to 4
    // The mask runs 16, 8, 4, 2, 1. Row 49 tests the first bit, and each bit found 0 adds the row
    // that tests the next one: after bit 0 comes 137, after bit 3 comes 143. The fifth bit has no
    // row after it, hence the inner condition.
    while (bit < 5 && (op & (16 >> bit)) == 0) {
        if (bit < 4) droga.push_back(testy[bit]);
        ++bit;
    }
    // All five bits were 0, so the path goes from 143 directly to the dispatch and skips the
    // indirect word at 50.
    if (op == 0) {
        droga.push_back(51);
        return droga;
    }
    // A 1 found in a later row leads through the row just below it. For ADS (OP 1) the loop ends
    // with bit 4, so testy[3] + 1 = 144 is added. For UNB (OP 16) bit stays 0 and nothing is
    // added.
    if (bit > 0) droga.push_back(testy[bit - 1] + 1);
    droga.push_back(50);
    droga.push_back(51);
    return droga;
}

struct Slowo {
    std::uint16_t slowo;
    int poczatek; // first row of the routine: OP or AOP + 32
};

// Every ordinary instruction with and without I (and X, S in the word to
// show they change nothing of the path), every extended instruction with
// the smallest and the largest N.
std::vector<Slowo> WszystkieRozkazy() {
    // The list has 31 * 2 * 3 = 186 ordinary words and 16 * 2 = 32 extended ones. In bity, 4 sets
    // X and 2 sets S, so the two are tried one at a time and never together.
    std::vector<Slowo> s;
    for (int kod = 1; kod <= 31; ++kod)
        for (int i = 0; i <= 1; ++i)
            for (int bity : {0, 4, 2})
                s.push_back({ZlozRozkazZwykly(kod, bity >> 2, (bity >> 1) & 1, i, 10), kod});
    // Here 0 is a valid code, that of STP, so the loop starts at 0 and its routine at row 32.
    for (int kod = 0; kod <= 15; ++kod)
        for (int n : {0, 127})
            s.push_back({ZlozRozkazRozszerzony(kod, n), kod + 32});
    return s;
}

class DrogaRozkazu : public MaszynaPrzykladow {
protected:
    DrogaRozkazu() {
        WczytajPrzykladowyMikroprogram(pm);
        // The base fixture turns recording off, but the test counts memory accesses from the
        // recorded lines.
        widok.Nagrywaj = true;
    }
};

TEST_F(DrogaRozkazu, OdPobraniaDoProceduryBezOdczytuDlaRozszerzonych) {
    // Written out by hand, so that DrogaDoProcedury is itself checked before it serves as the
    // model for the machine.
    const std::vector<int> wzorRozszerzonego = {0, 48, 49, 137, 139, 141, 143, 51};
    EXPECT_EQ(DrogaDoProcedury(ZlozRozkazRozszerzony(aop::LXI, 4)), wzorRozszerzonego);
    EXPECT_EQ(DrogaDoProcedury(ZlozRozkazZwykly(op::LDA, 0, 0, 0, 10)), (std::vector<int>{0, 48}));
    EXPECT_EQ(DrogaDoProcedury(ZlozRozkazZwykly(op::UNB, 0, 0, 1, 10)),
              (std::vector<int>{0, 48, 49, 50, 51}));
    // The longest path, ten rows, because only the last bit of OP is 1.
    EXPECT_EQ(DrogaDoProcedury(ZlozRozkazZwykly(op::ADS, 0, 0, 1, 10)),
              (std::vector<int>{0, 48, 49, 137, 139, 141, 143, 144, 50, 51}));

    // The paths as the examples page states them.
    std::ifstream plik(std::filesystem::path(KANTRIX_DANE_TESTOW) / ".." / ".." / "help" / "przyklady.html");
    // If the page cannot be opened, this text stays empty and each search below fails, so a
    // missing page does not go unnoticed.
    std::stringstream strona;
    strona << plik.rdbuf();
    // Joins the rows and the ending as the page writes them: {0, 48} and "OP" give "0, 48, OP".
    const auto Lista = [](const std::vector<int>& droga, const std::string& koniec) {
        std::string t;
        for (int a : droga)
            t += std::to_string(a) + ", ";
        return t + koniec;
    };
    // The sentences are built from the same function that the machine is compared with below, so
    // the page, the model and the microprogram have to agree.
    for (const std::string& zdanie :
         {"rozkaz zwykły bez I: " + Lista(DrogaDoProcedury(ZlozRozkazZwykly(op::LDA, 0, 0, 0, 10)), "OP"),
          "UNB 10,I: " + Lista(DrogaDoProcedury(ZlozRozkazZwykly(op::UNB, 0, 0, 1, 10)), "16"),
          "ADS 20,I: " + Lista(DrogaDoProcedury(ZlozRozkazZwykly(op::ADS, 0, 0, 1, 20)), "1"),
          "rozkaz rozszerzony: " + Lista(wzorRozszerzonego, "AOP + 32")})
        EXPECT_NE(strona.str().find(zdanie), std::string::npos) << zdanie;

    for (const Slowo& r : WszystkieRozkazy()) {
        // Adds the word in hexadecimal to each failure message, since one test goes through all
        // the words.
        SCOPED_TRACE(TekstHex(static_cast<std::int16_t>(r.slowo)));
        // All words share one machine, so registers and memory are cleared for each; otherwise LR
        // and RAPS would go on from the previous word.
        stan.Zerowanie_rejestrow();
        pao.KasujTabele();
        pao.Ustaw(0, r.slowo, FormatKomorki::RZ);
        pao.Ustaw(10, 20, FormatKomorki::DA); // the indirect word (DA, and DA + 0 for S)
        pao.Ustaw(13, 20, FormatKomorki::DA); // DA + RI for X
        // A value that can be recognised later, to show that nothing before the routine changes A.
        stan[rej::A] = 0x1234;
        stan[rej::RI] = 3;
        // Drops the lines of the previous word, so that the count of accesses below belongs to
        // this one.
        widok.Zapis.clear();

        std::vector<int> droga;
        // The limit is twice the longest expected path. A microprogram that never reaches a
        // routine leaves the loop with 20 rows and then fails the comparison.
        while (droga.size() < 20) {
            const int raps = stan[rej::RAPS];
            // Leaves before the row is noted or run, so droga ends with the last row before the
            // routine, and the registers checked below are those the routine will find.
            if (raps >= 1 && raps <= 47) break;
            droga.push_back(raps);
            stan[rej::TrybMakro] = 1;
            Wykonaj();
        }
        // Every read or write shows IA = 1 once; the fetch's own read is not counted.
        const int odczyty = static_cast<int>(widok.Wybrane("IA=1").size()) - 1;

        const bool rozszerzony = (r.slowo >> 11) == 0;
        const bool posredni = !rozszerzony && (r.slowo & 0x100) != 0;
        EXPECT_EQ(stan[rej::RAPS], r.poczatek);
        EXPECT_EQ(droga, DrogaDoProcedury(r.slowo));
        EXPECT_EQ(odczyty, posredni ? 1 : 0) << "odczyty pamięci między pobraniem a procedurą";
        EXPECT_EQ(stan[rej::A], 0x1234) << "A przed procedurą";
        // The fetch from cell 0 has moved LR on by one, and nothing after it may do so again.
        EXPECT_EQ(stan[rej::LR], 1);
        if (rozszerzony) {
            EXPECT_EQ(stan[rej::RAE], r.slowo & 127) << "N w RAE";
        }
        // Both cell 10 and cell 13 hold 20, so the same value is expected with X, with S and
        // without either.
        if (posredni) {
            EXPECT_EQ(stan[rej::RAE], 20) << "słowo pośrednie w RAE";
        }
    }
}

// --- interrupts -------------------------------------------------------------------

// The handler's address is in cell 255. A request is taken while the
// program waits in STP: the address after the STP goes into the handler's
// first cell like SRJ stores it, and the handler returns by an indirect jump.
class Przerwanie : public MaszynaPrzykladow {
protected:
    // The handler keeps its return address in cell 100 and its code starts at 101. LAI 42 leaves a
    // mark in A that shows it ran. Programs in these tests must stay clear of cells 100 to 102 and
    // 255.
    Przerwanie() {
        WczytajPrzykladowyMikroprogram(pm);
        for (const KomorkaPrzykladu& k :
             {D(255, 100), D(100, 0), E(101, aop::LAI, 42), R(102, op::UNB, 100, I)})
            pao.Ustaw(k.adres, k.slowo, k.format);
    }
};

TEST_F(Przerwanie, ZgloszenieCzekaNaStopIWracaZaNim) {
    for (const KomorkaPrzykladu& k : {E(3, aop::LXI, 5), Stop(4), E(5, aop::INX), Stop(6)})
        pao.Ustaw(k.adres, k.slowo, k.format);
    stan[rej::LR] = 3;
    // The request is there before the first instruction, yet it must wait until the program
    // reaches the STP in cell 4.
    stan[rej::INT] = 1;

    // 7 is the address after the STP in cell 6. At the first STP LR is 5, so DoStopu does not take
    // that one for the end and runs on through the handler.
    ASSERT_GT(DoStopu(7), 0);
    EXPECT_EQ(stan[rej::A], 42);
    EXPECT_EQ(stan[rej::RI], 6); // LXI before the interrupt, INX after it
    // The address after the STP in cell 4, stored as the place to return to.
    EXPECT_EQ(pao.CzytajSlowo(100), 5);
    EXPECT_TRUE(dostepyPrzyZajetejPamieci.empty())
        << "pierwszy przy adresie " << dostepyPrzyZajetejPamieci[0];
}

TEST_F(Przerwanie, BezZgloszeniaStopCzekaWMiejscu) {
    // The word 0 has OP and AOP 0, which is STP.
    pao.Ustaw(0, 0, FormatKomorki::RR);
    ASSERT_GT(DoStopu(1), 0);
    // With no request, each further microinstruction must leave the machine at the same row.
    for (int i = 0; i < 20; ++i) {
        stan[rej::TrybMakro] = 1;
        Wykonaj();
        ASSERT_EQ(stan[rej::RAPS], adresy_mikroprogramu::Stop);
    }
    // LR still points just past the STP, so waiting has not fetched anything more.
    EXPECT_EQ(stan[rej::LR], 1);
}

TEST_F(Przerwanie, EniUzbrajaGeneratorTylkoGdyPrzerwaniaDozwolone) {
    for (bool dozwolone : {false, true}) {
        // Both passes use one machine. Without these resets the second would begin at the STP of
        // the first with LR already 2, DoStopu would return 0 and ENI would not run again.
        stan.PrzerwaniaUzbrojone = false;
        stan[rej::LR] = 0;
        stan[rej::RAPS] = 0;
        pao.Ustaw(0, ZlozRozkazRozszerzony(aop::ENI, 0), FormatKomorki::RR);
        pao.Ustaw(1, 0, FormatKomorki::RR);
        widok.Przerwania = dozwolone;
        // Ends on first arrival at the STP in cell 1, so the flag is read before the wait there
        // goes on.
        ASSERT_GT(DoStopu(2), 0);
        EXPECT_EQ(stan.PrzerwaniaUzbrojone, dozwolone);
    }
}

TEST_F(Przerwanie, GeneratorZglaszaAObslugaWracaZaStop) {
    // Needed before the run: ENI arms the generator only when the view allows interrupts.
    widok.Przerwania = true;
    for (const KomorkaPrzykladu& k : {E(0, aop::ENI), E(1, aop::INX), Stop(2), E(3, aop::INX), Stop(4)})
        pao.Ustaw(k.adres, k.slowo, k.format);

    // The test sets no request itself. The only way past the STP in cell 2 is one from the
    // generator, so reaching the STP in cell 4 shows that it came; without it DoStopu would use up
    // its limit and give -1.
    ASSERT_GT(DoStopu(5), 0);
    EXPECT_EQ(stan[rej::A], 42); // the handler ran
    EXPECT_EQ(stan[rej::RI], 2); // and each INX once
    // The address after the STP in cell 2, so the handler was entered from that wait and returned
    // to the second INX.
    EXPECT_EQ(pao.CzytajSlowo(100), 3);
    EXPECT_TRUE(dostepyPrzyZajetejPamieci.empty())
        << "pierwszy przy adresie " << dostepyPrzyZajetejPamieci[0];
}

} // namespace
} // namespace kantrix::testy
