/*
 * Holds the vocabulary of each microinstruction field and translates between a mnemonic, its
 * index, its description and the packed code. An index is the mnemonic's position in its table
 * counted from 1, and 0 means an empty field. The D2 field has two vocabularies, and the content
 * of C1 selects between them, which is why the lookups take C1 as well. NA has no vocabulary: its
 * index is the address itself.
 */
#include "core/Pola.h"

#include "core/TekstyWartosci.h"
#include "pm/PamiecMikroprogramu.h"

#include <charconv>

namespace kantrix {

namespace {

using H = HasloSlownika;

// Entry order is part of the code format: moving or inserting an entry changes the indexes, and
// with them the packed code. Positions hold for one table only: OXE is 6 here, 3 in D1 and 11 in
// S2. Seven entries fill the three bits this field has in the code.
constexpr H SlownikS1[] = {
    {"IXRE", "RI  -> LALU"}, {"OLR", "LR -> BUS"}, {"ORR", "RR -> BUS"}, {"ORAE", "RAE -> BUS"},
    {"IALU", "A -> LALU"},   {"OXE", "X -> RALU"}, {"OX", "X -> BUS"},
};

constexpr H SlownikD1[] = {
    {"ILK", "BUS -> LK"},
    {"IRAP", "BUS -> RAP"},
    {"OXE", "X -> RAL"},
};

constexpr H SlownikS2[] = {
    {"IRAE", "SUMA -> RAE"}, {"ORR", "RR -> BUS"},  {"ORI", "RI -> BUS"}, {"ORAE", "RAE -> BUS"},
    {"OA", "A -> BUS"},      {"OMQ", "MQ -> BUS"},  {"OX", "X -> BUS"},   {"OBE", "ALU -> BUS"},
    {"IXRE", "RI -> LALU"},  {"IALU", "A -> LALU"}, {"OXE", "X -> RALU"},
};

// D2 and D3 share their first eleven mnemonics; the description of ILR
// differs between them.
constexpr H SlownikD2[] = {
    {"ILR", "BUS -> RL"},  {"IX", "BUS -> X"},    {"IBE", "BUS -> RALU"}, {"IRI", "BUS -> RI"},
    {"IBI", "BUS -> RAE"}, {"IA", "BUS -> A"},    {"IMQ", "BUS -> MQ"},   {"OXE", "X -> RALU"},
    {"NSI", "LR+1 -> LR"}, {"IAS", "A0 -> ZNAK"}, {"SGN", "X0 -> ZNAK"},
};

constexpr H SlownikD3[] = {
    {"ILR", "BUS -> LR"},   {"IX", "BUS -> X"},     {"IBE", "BUS -> RALU"}, {"IRI", "BUS -> RI"},
    {"IBI", "BUS -> RAE"},  {"IA", "BUS -> A"},     {"IMQ", "BUS -> MQ"},   {"OXE", "X -> RALU"},
    {"NSI", "LR+1 -> LR"},  {"IAS", "A0 -> ZNAK"},  {"SGN", "X0 -> ZNAK"},  {"IRR", "BUS -> RR"},
    {"IRBP", "BUS -> RBP"}, {"SRBP", "BUS -> RBP"},
};

// These share the D2 bits of the code, so an index alone is ambiguous: 7 is LCA when C1 holds SHT
// and IMQ otherwise.
constexpr H SlownikPrzesuniec[] = {
    {"ALA", "arytmetyczne w lewo"},    {"ARA", "arytmetyczne w prawo"}, {"LRQ", "logiczne A i MQ w prawo"},
    {"LLQ", "logiczne A i MQ w lewo"}, {"LLA", "logiczne A w lewo"},    {"LRA", "logiczne A w prawo"},
    {"LCA", "cykliczne A w lewo"},
};

constexpr H SlownikS3[] = {
    {"ORI", "RI -> BUS"}, {"OLR", "LR -> BUS"},   {"OA", "A -> BUS"},   {"ORAE", "RAE -> BUS"},
    {"OMQ", "MQ -> BUS"}, {"ORBP", "RBP -> BUS"}, {"OXE", "X -> RALU"},
};

// SHT stands fifth, and C1_SHT must name that same position, because MnemonikPola compares indexes
// where IndeksPola compares the text.
constexpr H SlownikC1[] = {
    {"CWC", "Rozpoczęcie CWC"},
    {"RRC", "Rozpoczęcie RRC"},
    {"MUL", "16 -> LK"},
    {"DIV", "15 -> LK"},
    {"SHT", "Operacja przesunięc"},
    {"IWC", "Rozpoczęcie IWC"},
    {"END", "Koniec mikroprogram"},
};

constexpr H SlownikC2[] = {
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

constexpr H SlownikTest[] = {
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

// Seventeen entries need five bits, so ZERO, index 17, sets bit 12 of the third code word.
constexpr H SlownikALU[] = {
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

constexpr std::string_view Naglowki[] = {"Adres", "S1", "D1", "S2",   "D2",  "S3",
                                         "D3",    "C1", "C2", "Test", "ALU", "NA"};

bool JestSHT(std::string_view tekstC1) {
    return tekstC1 == "SHT";
}

// NA as stored: empty for 0, else the decimal address. Anything that is not
// a decimal number from 0 to 255 is read as 0, so a damaged cell sends the
// microprogram to address 0 instead of into the ALU bits of the code.
std::uint16_t WartoscNA(std::string_view tekst) {
    if (tekst.empty()) return 0;
    unsigned v = 0;
    auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), v);
    // The whole text must be digits, so "12x" gives 0. So does "300", which would otherwise set
    // bit 8, the lowest ALU bit.
    if (blad != std::errc{} || koniec != tekst.data() + tekst.size() || v > 255) return 0;
    return static_cast<std::uint16_t>(v);
}

} // namespace

// The flag matters for D2 alone. The spans point at constant tables that last as long as the
// program, so callers may keep them. NA and unknown field numbers get an empty span, which the
// lookups below turn into an empty result.
std::span<const HasloSlownika> Slownik(int pole, bool przesuniecia) {
    switch (pole) {
    case pole::S1: return SlownikS1;
    case pole::D1: return SlownikD1;
    case pole::S2: return SlownikS2;
    case pole::D2:
        if (przesuniecia) return SlownikPrzesuniec;
        return SlownikD2;
    case pole::S3: return SlownikS3;
    case pole::D3: return SlownikD3;
    case pole::C1: return SlownikC1;
    case pole::C2: return SlownikC2;
    case pole::TEST: return SlownikTest;
    case pole::ALU: return SlownikALU;
    case pole::Przesuniecie: return SlownikPrzesuniec;
    default: return {};
    }
}

std::string_view NaglowekPola(int pole) {
    // The shift vocabulary has no column of its own and goes under the D2 heading.
    if (pole == pole::Przesuniecie) return Naglowki[pole::D2];
    // Liczba itself is a valid field number here, so the heading table must have Liczba + 1
    // entries, with "Adres" at 0.
    if (pole < 0 || pole > pole::Liczba) return {};
    return Naglowki[pole];
}

int IndeksPola(int pole, std::string_view tekst, std::string_view tekstC1) {
    if (tekst.empty()) return 0;
    // Returned as an address, not a position, so an empty cell and address 0 give the same result.
    if (pole == pole::NA) return WartoscNA(tekst);
    auto slownik = Slownik(pole, JestSHT(tekstC1));
    for (std::size_t i = 0; i < slownik.size(); ++i)
        if (slownik[i].mnemonik == tekst) return static_cast<int>(i) + 1;
    // Not a mnemonic of this vocabulary (a shift left under another C1 by a
    // block move, say): the field is taken as empty, so it executes nothing
    // and is described as nothing.
    return 0;
}

// The reverse of IndeksPola for fields with a vocabulary; index 0 or one past the table gives an
// empty text. For NA the result is empty whatever the index.
std::string_view MnemonikPola(int pole, int indeks, int indeksC1) {
    auto slownik = Slownik(pole, indeksC1 == C1_SHT);
    if (indeks < 1 || static_cast<std::size_t>(indeks) > slownik.size()) return {};
    return slownik[static_cast<std::size_t>(indeks) - 1].mnemonik;
}

std::string_view OpisPola(int pole, std::string_view tekst, std::string_view tekstC1) {
    int indeks = IndeksPola(pole, tekst, tekstC1);
    auto slownik = Slownik(pole, JestSHT(tekstC1));
    // Also covers NA: the text "12" gives index 12, but its vocabulary is empty, so there is no
    // description.
    if (indeks < 1 || static_cast<std::size_t>(indeks) > slownik.size()) return {};
    return slownik[static_cast<std::size_t>(indeks) - 1].opis;
}

Mikrorozkaz DekodujMikrorozkaz(const PamiecMikroprogramu& pm, int adres) {
    return pm.Zdekodowany(adres);
}

// Packs the fields into three 16-bit words, four hex digits each. In the first, S1 starts at bit
// 13, D1 at 11, S2 at 7, D2 at 3 and S3 at 0. With S1 = OLR (2) and D2 = IX (2) alone, that is
// 4000h + 10h, written "4010".
std::string KodMikrorozkazu(const Mikrorozkaz& m) {
    // Shifted indexes are ORed without masking, as the code is defined.
    const unsigned slowo1 =
        (m[pole::S1] << 13) | (m[pole::D1] << 11) | (m[pole::S2] << 7) | (m[pole::D2] << 3) | m[pole::S3];
    // D3 = NSI (9), C1 = END (7) and TEST = UNB (1) give 9000h + E00h + 1, written "9E01".
    const unsigned slowo2 = (m[pole::D3] << 12) | (m[pole::C1] << 9) | (m[pole::C2] << 5) | m[pole::TEST];
    // NA takes the low eight bits, hence its limit of 255; ALU = ZERO (17) with NA = 255 gives
    // "11FF".
    const unsigned slowo3 = (m[pole::ALU] << 8) | m[pole::NA];
    // Sized to all twelve digits first, because TekstHex4 writes in place at offsets 0, 4 and 8.
    std::string kod(12, '0');
    TekstHex4(static_cast<std::uint16_t>(slowo1), kod.data());
    TekstHex4(static_cast<std::uint16_t>(slowo2), kod.data() + 4);
    TekstHex4(static_cast<std::uint16_t>(slowo3), kod.data() + 8);
    return kod;
}

std::string KodMikrorozkazu(const PamiecMikroprogramu& pm, int adres) {
    return KodMikrorozkazu(pm.Zdekodowany(adres));
}

} // namespace kantrix
