#include "core/Pola.h"

#include "core/TekstyWartosci.h"

#include <charconv>

namespace kantrix {

namespace {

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

// Packs the fields into three 16-bit words, four hex digits each. In the first, S1 starts at bit
// 13, D1 at 11, S2 at 7, D2 at 3 and S3 at 0. With S1 = OLR (2) and D2 = IX (2) alone, that is
// 4000h + 10h, written "4010".
std::string KodMikrorozkazu(const Mikrorozkaz& m) {
    // Shifted indexes are ORed without masking: an index wider than its
    // bits (a raw C2 of 16, say) reaches into the field before it.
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

} // namespace kantrix
