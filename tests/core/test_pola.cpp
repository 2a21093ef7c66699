/*
 * Checks the vocabularies of the microinstruction fields and the 48-bit code built from them.
 * Tables of expected values drive the lookups both ways, text to index and index to text, with 0
 * and the empty string standing for an empty field. D2 is the special case: the C1 passed along
 * decides which of two vocabularies it uses. The later tests write texts into a
 * PamiecMikroprogramu row, decode it into a Mikrorozkaz of indices and compare the twelve
 * hexadecimal digits.
 */
#include "core/Pola.h"
#include "pm/PamiecMikroprogramu.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>

using namespace kantrix;

namespace {

// Each vocabulary with the C1 text that selects it for the field.
struct Wzorzec {
    int pole;
    bool przesuniecia; // the vocabulary expected: the shift one
    const char* tekstC1;
    // Has to name the same entry as tekstC1, since MnemonikPola takes C1 as an index while
    // IndeksPola and OpisPola take its text: "SHT" goes with 5, "CWC" with 1.
    int indeksC1;
    std::size_t rozmiar; // the field's index range in the code
};

// D2 has 11 entries without C1 or under CWC and 7 under SHT; D3 keeps its 14 even under SHT.
const Wzorzec Wzorce[] = {
    {pole::S1, false, "", 0, 7},          {pole::D1, false, "", 0, 3},     {pole::S2, false, "", 0, 11},
    {pole::D2, false, "", 0, 11},         {pole::D2, false, "CWC", 1, 11}, {pole::D2, true, "SHT", 5, 7},
    {pole::Przesuniecie, true, "", 0, 7}, {pole::S3, false, "", 0, 7},     {pole::D3, false, "SHT", 5, 14},
    {pole::C1, false, "", 0, 7},          {pole::C2, false, "", 0, 13},    {pole::TEST, false, "", 0, 14},
    {pole::ALU, false, "", 0, 17},
};

} // namespace

// Every entry is found by its text under the C1 that selects its
// vocabulary, gives its text back by index, and describes itself; the
// sizes are those of the code's index ranges.
TEST(Pola, SlownikiWPrzodIWstecz) {
    for (const auto& w : Wzorce) {
        SCOPED_TRACE(testing::Message() << "pole " << w.pole << " C1 \"" << w.tekstC1 << '"');
        const auto slownik = Slownik(w.pole, std::string_view(w.tekstC1) == "SHT");
        ASSERT_EQ(slownik.size(), w.rozmiar);
        // Comparing data pointers tells which array came back, so D2 under SHT and Przesuniecie
        // have to share one. For D3 the flag passed to Slownik is true as well, yet the shifts
        // must not come back.
        EXPECT_EQ(slownik.data() == Slownik(pole::Przesuniecie).data(), w.przesuniecia);
        std::set<std::string_view> mnemoniki;
        for (std::size_t i = 0; i < slownik.size(); ++i) {
            // Indices start at 1 because 0 means an empty field.
            const int k = static_cast<int>(i) + 1;
            const auto& h = slownik[i];
            EXPECT_TRUE(mnemoniki.insert(h.mnemonik).second) << "twice: " << h.mnemonik;
            EXPECT_EQ(IndeksPola(w.pole, h.mnemonik, w.tekstC1), k) << h.mnemonik;
            EXPECT_EQ(MnemonikPola(w.pole, k, w.indeksC1), h.mnemonik) << k;
            EXPECT_EQ(OpisPola(w.pole, h.mnemonik, w.tekstC1), h.opis) << h.mnemonik;
        }
        EXPECT_EQ(MnemonikPola(w.pole, static_cast<int>(slownik.size()) + 1, w.indeksC1), "");
    }
}

// A few entries as the program has always named and described them, the
// odd spellings among them.
TEST(Pola, KotwiceSlownikow) {
    struct {
        int pole, indeks;
        const char *tekstC1, *mnemonik, *opis;
    } przypadki[] = {
        {pole::S1, 1, "", "IXRE", "RI  -> LALU"},
        {pole::S1, 7, "", "OX", "X -> BUS"},
        {pole::D1, 3, "", "OXE", "X -> RAL"},
        {pole::S2, 8, "", "OBE", "ALU -> BUS"},
        {pole::D2, 1, "", "ILR", "BUS -> RL"},
        {pole::D3, 1, "", "ILR", "BUS -> LR"},
        {pole::D3, 14, "", "SRBP", "BUS -> RBP"},
        {pole::D2, 7, "SHT", "LCA", "cykliczne A w lewo"},
        {pole::S3, 6, "", "ORBP", "RBP -> BUS"},
        {pole::C1, 5, "", "SHT", "Operacja przesunięc"},
        {pole::C1, 7, "", "END", "Koniec mikroprogram"},
        {pole::C2, 4, "", "SXRO", "RIO = 1"},
        {pole::C2, 5, "", "RXRO", "XRO =0"},
        {pole::C2, 11, "", "OPC", "OP /AOP+32/ -> RAPS"},
        {pole::TEST, 7, "", "TLK", "-LK*SHT lub -SHT*LK"},
        {pole::TEST, 12, "", "TRIO", "RIO = 0"},
        {pole::ALU, 5, "", "OR", "ALU = LALU  OR RALU"},
        {pole::ALU, 13, "", "INLK", "ALU = RALU +1"},
        {pole::ALU, 17, "", "ZERO", "ALU = 0"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.mnemonik);
        EXPECT_EQ(IndeksPola(p.pole, p.mnemonik, p.tekstC1), p.indeks);
        EXPECT_EQ(OpisPola(p.pole, p.mnemonik, p.tekstC1), p.opis);
    }
}

TEST(Pola, NaglowkiKolumn) {
    const char* naglowki[] = {"Adres", "S1", "D1", "S2", "D2", "S3", "D3", "C1", "C2", "Test", "ALU", "NA"};
    // Index 0 is the address column. naglowki has 12 entries, so a larger pole::Liczba needs
    // another heading here, or the loop reads past the array.
    for (int p = 0; p <= pole::Liczba; ++p)
        EXPECT_EQ(NaglowekPola(p), naglowki[p]) << p;
    // These constants are positions in the C1 vocabulary; the two lookups below fail if an entry
    // inserted before SHT or END moves it.
    EXPECT_EQ(C1_SHT, 5);
    EXPECT_EQ(C1_END, 7);
    EXPECT_EQ(MnemonikPola(pole::C1, C1_SHT, 0), "SHT");
    EXPECT_EQ(MnemonikPola(pole::C1, C1_END, 0), "END");
}

// Only C1 "SHT" switches field 4 to the shifts; D3 never does.
TEST(Pola, WyborSlownikaD2PrzezC1) {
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
    // C1 is matched exactly: "sht" and "SHT " both leave D2 with its ordinary vocabulary, so ALA
    // gives 0 under the first and ILR gives 1 under the second.
    for (const auto& p : przypadki) {
        EXPECT_EQ(IndeksPola(p.pole, p.tekst, p.c1), p.indeks) << p.pole << ' ' << p.tekst << " / " << p.c1;
        EXPECT_EQ(OpisPola(p.pole, p.tekst, p.c1), p.opis) << p.pole << ' ' << p.tekst << " / " << p.c1;
    }
    EXPECT_EQ(MnemonikPola(pole::D2, 1, C1_SHT), "ALA");
    EXPECT_EQ(MnemonikPola(pole::D2, 1, 0), "ILR");
    EXPECT_EQ(MnemonikPola(pole::D2, 11, C1_SHT), "");
}

// The lookup compares bytes: no case folding, no trimming; anything else
// is an empty field.
TEST(Pola, TekstSpozaSlownikaToPustePole) {
    // ILR is tried under D1 because it belongs to D2 and D3: a known mnemonic in the wrong field
    // counts as empty too.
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

struct Kod {
    const char* nazwa;
    Wiersz wiersz;
    const char* kod;
};

// From the top bit the code holds S1 in 3 bits, D1 in 2, S2 and D2 in 4 each, S3 in 3, D3 in 4, C1
// in 3, C2 in 4 and TEST in 5; ALU starts at bit 8 and NA fills the low byte. OLR and IRAP are
// both 2, so 010 and 10 give the leading 5. LCA counts as 7 with SHT and as 0 with CWC. An NA of
// 256, 12a or -1 leaves the low byte 00.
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
        EXPECT_EQ(KodMikrorozkazu(pm, adres), k.kod) << k.nazwa;
        EXPECT_EQ(KodMikrorozkazu(DekodujMikrorozkaz(pm, adres)), k.kod) << k.nazwa;
        // Row 76 was not written, so a field stored at the wrong address would show here.
        EXPECT_EQ(KodMikrorozkazu(pm, adres - 1), "000000000000") << k.nazwa;
    }
}

TEST(Pola, DekodowanieWiersza) {
    PamiecMikroprogramu pm;
    const std::pair<int, const char*> teksty[] = {
        {pole::S1, "ORAE"},  {pole::D1, "ILK"},   {pole::S2, "OBE"}, {pole::D2, "ARA"},
        {pole::S3, "ORBP"},  {pole::D3, "IRR"},   {pole::C1, "SHT"}, {pole::C2, "AQ16"},
        {pole::TEST, "TLK"}, {pole::ALU, "INLK"}, {pole::NA, "200"}};
    for (auto [p, t] : teksty)
        pm.UstawPole(255, p, t);
    // D2 was written before C1, yet ARA is expected as 2, its index among the shifts: the
    // vocabulary follows the C1 found when decoding, not the one present when D2 was set.
    Mikrorozkaz oczekiwany;
    oczekiwany.pola = {4, 1, 8, 2, 6, 12, 5, 9, 7, 13, 200};
    EXPECT_EQ(DekodujMikrorozkaz(pm, 255), oczekiwany);
    EXPECT_EQ(DekodujMikrorozkaz(pm, 0), Mikrorozkaz{});
}

TEST(Pola, KodZSurowychIndeksow) {
    Mikrorozkaz m;
    m[pole::S1] = 7;
    m[pole::S3] = 7;
    // 31 lies past the 14 TEST entries but fits the 5 bits, so raw indices are encoded without
    // asking the vocabulary; it gives the digits 1F.
    m[pole::TEST] = 31;
    m[pole::NA] = 255;
    EXPECT_EQ(KodMikrorozkazu(m), "E007001F00FF");
}
