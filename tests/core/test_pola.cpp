/*
 * Checks how the texts of a microinstruction's fields become indices, descriptions and a 48-bit
 * code. The expected vocabularies are written out by position, and the tests look every word up in
 * both directions, from text to index and from index to text, with 0 and the empty string standing
 * for an empty field. The text of C1 decides which vocabulary D2 is read with, so the lookups take
 * it along. The later tests put texts into rows of a microprogram memory, decode them to indices
 * and compare the packed result with twelve hexadecimal digits.
 */
#include "core/Pola.h"
#include "pm/PamiecMikroprogramu.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>

using namespace kantrix;

namespace {

// The position in the array is part of what is expected: entry i has index i + 1, because 0 is
// kept for an empty field. Inserting or moving a word shifts the indices, and so the codes, of the
// words after it.
struct Haslo {
    const char* mnemonik;
    const char* opis;
};

// The vocabularies as the microinstruction reference lists them.
const Haslo SlownikS1[] = {
    {"IXRE", "RI  -> LALU"}, {"OLR", "LR -> BUS"}, {"ORR", "RR -> BUS"}, {"ORAE", "RAE -> BUS"},
    {"IALU", "A -> LALU"},   {"OXE", "X -> RALU"}, {"OX", "X -> BUS"},
};

const Haslo SlownikD1[] = {
    {"ILK", "BUS -> LK"},
    {"IRAP", "BUS -> RAP"},
    {"OXE", "X -> RAL"},
};

const Haslo SlownikS2[] = {
    {"IRAE", "SUMA -> RAE"}, {"ORR", "RR -> BUS"},  {"ORI", "RI -> BUS"}, {"ORAE", "RAE -> BUS"},
    {"OA", "A -> BUS"},      {"OMQ", "MQ -> BUS"},  {"OX", "X -> BUS"},   {"OBE", "ALU -> BUS"},
    {"IXRE", "RI -> LALU"},  {"IALU", "A -> LALU"}, {"OXE", "X -> RALU"},
};

const Haslo SlownikD2[] = {
    {"ILR", "BUS -> RL"},  {"IX", "BUS -> X"},    {"IBE", "BUS -> RALU"}, {"IRI", "BUS -> RI"},
    {"IBI", "BUS -> RAE"}, {"IA", "BUS -> A"},    {"IMQ", "BUS -> MQ"},   {"OXE", "X -> RALU"},
    {"NSI", "LR+1 -> LR"}, {"IAS", "A0 -> ZNAK"}, {"SGN", "X0 -> ZNAK"},
};

// The first eleven mnemonics stand in the same order as in D2 and so have the same indices, but
// ILR is described with LR here and with RL there. IRR, IRBP and SRBP follow as 12 to 14.
const Haslo SlownikD3[] = {
    {"ILR", "BUS -> LR"},   {"IX", "BUS -> X"},     {"IBE", "BUS -> RALU"}, {"IRI", "BUS -> RI"},
    {"IBI", "BUS -> RAE"},  {"IA", "BUS -> A"},     {"IMQ", "BUS -> MQ"},   {"OXE", "X -> RALU"},
    {"NSI", "LR+1 -> LR"},  {"IAS", "A0 -> ZNAK"},  {"SGN", "X0 -> ZNAK"},  {"IRR", "BUS -> RR"},
    {"IRBP", "BUS -> RBP"}, {"SRBP", "BUS -> RBP"},
};

// These replace D2's own words while C1 is SHT, so one index has two readings: 1 is ALA with SHT
// and ILR without it.
const Haslo SlownikPrzesuniec[] = {
    {"ALA", "arytmetyczne w lewo"},    {"ARA", "arytmetyczne w prawo"}, {"LRQ", "logiczne A i MQ w prawo"},
    {"LLQ", "logiczne A i MQ w lewo"}, {"LLA", "logiczne A w lewo"},    {"LRA", "logiczne A w prawo"},
    {"LCA", "cykliczne A w lewo"},
};

const Haslo SlownikS3[] = {
    {"ORI", "RI -> BUS"}, {"OLR", "LR -> BUS"},   {"OA", "A -> BUS"},   {"ORAE", "RAE -> BUS"},
    {"OMQ", "MQ -> BUS"}, {"ORBP", "RBP -> BUS"}, {"OXE", "X -> RALU"},
};

const Haslo SlownikC1[] = {
    {"CWC", "Rozpoczęcie CWC"},
    {"RRC", "Rozpoczęcie RRC"},
    {"MUL", "16 -> LK"},
    {"DIV", "15 -> LK"},
    {"SHT", "Operacja przesunięc"},
    {"IWC", "Rozpoczęcie IWC"},
    {"END", "Koniec mikroprogram"},
};

const Haslo SlownikC2[] = {
    {"DLK", "LK = [LK]-1"},
    {"SOFF", "OFF = 1"},
    {"ROFF", "OFF = 0"},
    {"SXRO", "RIO = 1"},
    {"RXRO", "XRO =0"},
    {"DRI", "RI = [RI]-1"},
    {"RA", "A = 0"},
    {"RMQ", "MQ = 0"},
    {"AQ16", "NOT A0 -> MQ15"},
    {"RINT", "INT = 0"},
    {"OPC", "OP /AOP+32/ -> RAPS"},
    {"CEA", "Oblicz adres efektywny"},
    {"ENI", "Odblokuj przerwania"},
};

const Haslo SlownikTest[] = {
    {"UNB", "Zawsze pozytywny"},
    {"TINT", "Brak przerwania"},
    {"TIND", "Adresowanie pośrednie"},
    {"TAS", "[A] >= 0"},
    {"TXS", "[RI] >= 0"},
    {"TQ15", "MQ15 = 0"},
    {"TLK", "-LK*SHT lub -SHT*LK"},
    {"TSD", "ZNAK = 0"},
    {"TAO", "OFF = 0"},
    {"TXP", "[RI] <= 0"},
    {"TXZ", "BXZ <> 0 lub TLD = 0"},
    {"TRIO", "RIO = 0"},
    {"TAP", "[A] <= 0"},
    {"TAZ", "[A] = 0"},
};

const Haslo SlownikALU[] = {
    {"ADS", "ALU = LALU + RALU"},
    {"SUS", "ALU = LALU - RALU"},
    {"CMX", "ALU = (NOT RALU) + 1"},
    {"CMA", "ALU = (NOT LALU) + 1"},
    {"OR", "ALU = LALU  OR RALU"},
    {"AND", "ALU = LALU  AND RALU"},
    {"EOR", "ALU = LALU  XOR RALU"},
    {"NOTL", "ALU = NOT LALU"},
    {"NOTR", "ALU = NOT RALU"},
    {"L", "ALU = LALU"},
    {"R", "ALU = RALU"},
    {"INCL", "ALU = LALU + 1"},
    {"INLK", "ALU = RALU +1"},
    {"DECL", "ALU = LALU -1"},
    {"DELK", "ALU = RALU -1"},
    {"ONE", "ALU = 1"},
    {"ZERO", "ALU = 0"},
};

// One vocabulary expected under one setting of C1. C1 is given twice because the lookups by text
// take its text and the lookup by index takes its index; the two must name the same entry, as
// "SHT" and 5 do.
struct Wzorzec {
    int pole;
    std::span<const Haslo> hasla;
    const char* tekstC1; // the C1 text that selects this vocabulary
    int indeksC1;
};

const Wzorzec Wzorce[] = {
    {pole::S1, SlownikS1, "", 0},
    {pole::D1, SlownikD1, "", 0},
    {pole::S2, SlownikS2, "", 0},
    {pole::D2, SlownikD2, "", 0},
    {pole::D2, SlownikD2, "CWC", 1},
    {pole::D2, SlownikPrzesuniec, "SHT", 5},
    {pole::Przesuniecie, SlownikPrzesuniec, "", 0},
    {pole::S3, SlownikS3, "", 0},
    {pole::D3, SlownikD3, "SHT", 5},
    {pole::C1, SlownikC1, "", 0},
    {pole::C2, SlownikC2, "", 0},
    {pole::TEST, SlownikTest, "", 0},
    {pole::ALU, SlownikALU, "", 0},
};

} // namespace

TEST(Pola, SlownikiZMnemonikamiIOpisami) {
    for (const auto& w : Wzorce) {
        SCOPED_TRACE(testing::Message() << "pole " << w.pole << " C1 \"" << w.tekstC1 << '"');
        const auto slownik = Slownik(w.pole, std::string_view(w.tekstC1) == "SHT");
        // A wrong size ends the test here, since the loop below indexes both lists up to the
        // expected length.
        ASSERT_EQ(slownik.size(), w.hasla.size());
        for (std::size_t i = 0; i < w.hasla.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            const auto& h = w.hasla[i];
            EXPECT_EQ(slownik[i].mnemonik, h.mnemonik) << k;
            EXPECT_EQ(slownik[i].opis, h.opis) << k;
            EXPECT_EQ(IndeksPola(w.pole, h.mnemonik, w.tekstC1), k) << h.mnemonik;
            EXPECT_EQ(MnemonikPola(w.pole, k, w.indeksC1), h.mnemonik) << k;
            EXPECT_EQ(OpisPola(w.pole, h.mnemonik, w.tekstC1), h.opis) << h.mnemonik;
        }
        // One past the last word gives an empty text: index 8 for the seven words of S1.
        EXPECT_EQ(MnemonikPola(w.pole, static_cast<int>(w.hasla.size()) + 1, w.indeksC1), "");
    }
}

TEST(Pola, NaglowkiKolumn) {
    const char* naglowki[] = {"Adres", "S1", "D1", "S2", "D2", "S3", "D3", "C1", "C2", "Test", "ALU", "NA"};
    // Liczba itself is included: 0 is the address column and NA, the last field, is number 11.
    for (int p = 0; p <= pole::Liczba; ++p)
        EXPECT_EQ(NaglowekPola(p), naglowki[p]) << p;
    // The constants have to follow the order of the C1 vocabulary, where SHT is fifth and END
    // seventh; the two lines after them tie each constant to its word.
    EXPECT_EQ(C1_SHT, 5);
    EXPECT_EQ(C1_END, 7);
    EXPECT_EQ(MnemonikPola(pole::C1, C1_SHT, 0), "SHT");
    EXPECT_EQ(MnemonikPola(pole::C1, C1_END, 0), "END");
}

// Only C1 "SHT" switches field 4 to the shifts; D3 never does.
TEST(Pola, WyborSlownikaD2PrzezC1) {
    // LCA is found in D2 with SHT only, and ILR without it only. Neither "sht" nor "SHT " counts
    // as SHT, so D2 keeps its own words there: ALA gives 0 beside the first and ILR gives 1 beside
    // the second.
    struct Przypadek {
        int pole;
        const char* tekst;
        const char* c1;
        int indeks;
        const char* opis;
    } przypadki[] = {
        {pole::D2, "ALA", "SHT", 1, "arytmetyczne w lewo"},
        {pole::D2, "LCA", "SHT", 7, "cykliczne A w lewo"},
        {pole::D2, "LCA", "", 0, ""},
        {pole::D2, "LCA", "CWC", 0, ""},
        {pole::D2, "ALA", "sht", 0, ""},
        {pole::D2, "ILR", "", 1, "BUS -> RL"},
        {pole::D2, "ILR", "SHT", 0, ""},
        {pole::D2, "ILR", "SHT ", 1, "BUS -> RL"},
        {pole::D3, "ILR", "", 1, "BUS -> LR"},
        {pole::D3, "ILR", "SHT", 1, "BUS -> LR"},
        {pole::D3, "ALA", "SHT", 0, ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(IndeksPola(p.pole, p.tekst, p.c1), p.indeks) << p.pole << ' ' << p.tekst << " / " << p.c1;
        EXPECT_EQ(OpisPola(p.pole, p.tekst, p.c1), p.opis) << p.pole << ' ' << p.tekst << " / " << p.c1;
    }
    EXPECT_EQ(MnemonikPola(pole::D2, 1, C1_SHT), "ALA");
    EXPECT_EQ(MnemonikPola(pole::D2, 1, 0), "ILR");
    // Index 11 is SGN among D2's own words, but there are only seven shifts. An index therefore
    // means something only together with the C1 of the same row.
    EXPECT_EQ(MnemonikPola(pole::D2, 11, C1_SHT), "");
}

// The lookup compares bytes: no case folding, no trimming; anything else
// is an empty field.
TEST(Pola, TekstSpozaSlownikaToPustePole) {
    // Besides case and spaces: OL and ZER are only the beginnings of OLR and ZERO, SXR0 ends in a
    // digit where SXRO has a letter, and ORI and ILR are words of other fields.
    struct Przypadek {
        int pole;
        const char* tekst;
    } przypadki[] = {
        {pole::S1, "olr"}, {pole::S1, " OLR"}, {pole::S1, "OLR "}, {pole::S1, "OL"},  {pole::S1, "ORI"},
        {pole::D1, "ILR"}, {pole::C2, "SXR0"}, {pole::ALU, "ZER"}, {pole::TEST, "X"}, {pole::C1, "SHT\n"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(IndeksPola(p.pole, p.tekst, ""), 0) << p.tekst;
        EXPECT_EQ(OpisPola(p.pole, p.tekst, ""), "") << p.tekst;
    }
    for (int p = 1; p <= pole::Liczba; ++p) {
        EXPECT_EQ(IndeksPola(p, "", "SHT"), 0) << p;
        EXPECT_EQ(OpisPola(p, "", ""), "") << p;
        for (int c1 : {0, C1_SHT})
            EXPECT_EQ(MnemonikPola(p, 0, c1), "") << p;
    }
}

namespace {

using Wiersz = std::map<int, std::string>;

// A row given by its filled fields only; a field missing from the map stays empty and packs as
// zero bits.
struct Kod {
    const char* nazwa;
    Wiersz wiersz;
    const char* kod;
};

// Fields are packed from the top bit down: S1 takes 3 bits, D1 2, S2 4, D2 4, S3 3, D3 4, C1 3, C2
// 4, TEST 5, then ALU and NA a byte each. In OLR IRAP RRC the indices are all 2: S1 and D1 give
// 010 10, the leading 50, and C1 gives the 04 of the third byte. LCA without SHT is no D2 word, so
// only C1's 02 is left. NA counts as a decimal number, and 256, 12a and -1 leave its byte 00.
const Kod Kody[] = {
    {"pusty", {}, "000000000000"},
    {"OLR IRAP RRC", {{pole::S1, "OLR"}, {pole::D1, "IRAP"}, {pole::C1, "RRC"}}, "500004000000"},
    {"wszystko na maksimum",
     {{pole::S1, "OX"},
      {pole::D1, "OXE"},
      {pole::S2, "OXE"},
      {pole::D2, "SGN"},
      {pole::S3, "OXE"},
      {pole::D3, "SRBP"},
      {pole::C1, "END"},
      {pole::C2, "ENI"},
      {pole::TEST, "TAZ"},
      {pole::ALU, "ZERO"},
      {pole::NA, "255"}},
     "FDDFEFAE11FF"},
    {"przesuniecie LCA", {{pole::D2, "LCA"}, {pole::C1, "SHT"}}, "00380A000000"},
    {"LCA bez SHT", {{pole::D2, "LCA"}, {pole::C1, "CWC"}}, "000002000000"},
    {"OXE w S1", {{pole::S1, "OXE"}}, "C00000000000"},
    {"OXE w D3", {{pole::D3, "OXE"}}, "000080000000"},
    {"NA 1", {{pole::NA, "1"}}, "000000000001"},
    {"NA 007", {{pole::NA, "007"}}, "000000000007"},
    {"NA 256", {{pole::ALU, "ADS"}, {pole::NA, "256"}}, "000000000100"},
    {"NA nie liczba", {{pole::NA, "12a"}}, "000000000000"},
    {"NA ujemne", {{pole::NA, "-1"}}, "000000000000"},
    {"C2 OPC TEST UNB", {{pole::C2, "OPC"}, {pole::TEST, "UNB"}}, "000001610000"},
};

} // namespace

TEST(Pola, KodMikrorozkazu48Bitow) {
    for (const auto& k : Kody) {
        PamiecMikroprogramu pm;
        const int adres = 77;
        for (const auto& [p, tekst] : k.wiersz)
            pm.UstawPole(adres, p, tekst);
        // The code is reached by two routes, straight from the memory and through the decoded
        // indices, and both must agree. Row 76 stays zero because a write may touch its own row
        // only.
        EXPECT_EQ(KodMikrorozkazu(pm, adres), k.kod) << k.nazwa;
        EXPECT_EQ(KodMikrorozkazu(DekodujMikrorozkaz(pm, adres)), k.kod) << k.nazwa;
        EXPECT_EQ(KodMikrorozkazu(pm, adres - 1), "000000000000") << k.nazwa;
    }
}

TEST(Pola, DekodowanieWiersza) {
    PamiecMikroprogramu pm;
    // ARA is stored before C1 receives SHT, yet it must decode as the second shift: D2 is read
    // with the C1 of the finished row. Among D2's own words ARA does not exist and would give 0.
    const std::pair<int, const char*> teksty[] = {
        {pole::S1, "ORAE"},  {pole::D1, "ILK"},   {pole::S2, "OBE"}, {pole::D2, "ARA"},
        {pole::S3, "ORBP"},  {pole::D3, "IRR"},   {pole::C1, "SHT"}, {pole::C2, "AQ16"},
        {pole::TEST, "TLK"}, {pole::ALU, "INLK"}, {pole::NA, "200"}};
    for (auto [p, t] : teksty)
        pm.UstawPole(255, p, t);
    Mikrorozkaz oczekiwany;
    oczekiwany.pola = {4, 1, 8, 2, 6, 12, 5, 9, 7, 13, 200};
    EXPECT_EQ(DekodujMikrorozkaz(pm, 255), oczekiwany);
    EXPECT_EQ(DekodujMikrorozkaz(pm, 0), Mikrorozkaz{});
}

// Packing takes the indices as they are, without asking the vocabularies: TEST 31 lies beyond the
// last word, TAZ at 14, but fills its five bits as 1F. S1 = 7 fills the top three bits, E0, and S3
// = 7 the low three of the second byte, 07.
TEST(Pola, KodZSurowychIndeksow) {
    Mikrorozkaz m;
    m[pole::S1] = 7;
    m[pole::S3] = 7;
    m[pole::TEST] = 31;
    m[pole::NA] = 255;
    EXPECT_EQ(KodMikrorozkazu(m), "E007001F00FF");
}
