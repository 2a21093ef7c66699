#pragma once
// The eleven microinstruction fields, their vocabularies with descriptions,
// and the decoding of a microprogram row.
#include "core/Kody.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kantrix {


// Field numbers 1 to 11.
namespace pole {
inline constexpr int S1 = 1, D1 = 2, S2 = 3, D2 = 4, S3 = 5, D3 = 6, C1 = 7, C2 = 8, TEST = 9, ALU = 10,
                     NA = 11;
inline constexpr int Liczba = 11;
// View field of the shift executor (the description panel's D2 row under SHT).
inline constexpr int Przesuniecie = 12;
} // namespace pole

// C1 indexes used by the rules of the cycle and the editor.
inline constexpr int C1_SHT = kod::c1::SHT;
inline constexpr int C1_END = kod::c1::END;

// Clock phases as bits, bit n for TAKT n.
inline constexpr std::uint8_t T1 = 1 << 1, T2 = 1 << 2, T5 = 1 << 5, T6 = 1 << 6, T7 = 1 << 7;

// The phases a mnemonic acts in; `zSHT` when C1 SHT moves it (0: the same).
struct Takty {
    std::uint8_t zwykle = 0;
    std::uint8_t zSHT = 0;
    bool operator==(const Takty&) const = default;
};

// What other parts need to know of a mnemonic (bits of HasloSlownika::fakty).
namespace fakt {
inline constexpr std::uint8_t WystawiaBUS = 1; // puts a register on the bus
inline constexpr std::uint8_t CzytaBUS = 2;    // takes its value from the bus
inline constexpr std::uint8_t LadujeLALU = 4;  // loads an ALU input latch
inline constexpr std::uint8_t LadujeRALU = 8;
inline constexpr std::uint8_t CzytaLALU = 16; // the ALU operation reads the latch
inline constexpr std::uint8_t CzytaRALU = 32;
} // namespace fakt

// "No register": an action that changes none the cycle would not change anyway.
inline constexpr int BezRejestru = -1;

// One vocabulary entry with everything said about it.
struct HasloSlownika {
    int kod; // its index in the vocabulary, from Kody.h
    std::string_view mnemonik;
    std::string_view opis;    // the work log's and the printout's description
    std::string_view pozycja; // the inserter's item text, also the run window's field panel
    Takty takty;              // when it acts (the help's field reference)
    std::uint8_t fakty;       // fakt:: bits
    int rejestr;              // the register its action changes, or BezRejestru
    std::string_view zdanie;  // the help's sentence on what it does
};

// The help's phase text: "1", "1 i 7", "6 (z SHT: 7)".
std::string TekstTaktow(Takty t);

// Vocabulary of field 1 to 10 (entry k-1 holds index k). For field 4 the
// shift vocabulary when `przesuniecia`; field 12 is the shift vocabulary too.
std::span<const HasloSlownika> Slownik(int pole, bool przesuniecia = false);
// Entry `indeks` of that vocabulary, or nullptr outside it.
const HasloSlownika* Haslo(int pole, int indeks, bool przesuniecia = false);

// Header text of field 1 to 11 ("S1" ... "Test", "ALU", "NA"); "Adres" for 0.
std::string_view NaglowekPola(int pole);

// 1-based index of text in the field's vocabulary, 0 for the empty text.
// A text that is not in the vocabulary also gives 0, so such a field acts
// as empty everywhere (decoding, preselection, descriptions).
int IndeksPola(int pole, std::string_view tekst, std::string_view tekstC1);
std::string_view MnemonikPola(int pole, int indeks, int indeksC1);
std::string_view OpisPola(int pole, std::string_view tekst, std::string_view tekstC1);

struct Mikrorozkaz {
    std::array<std::uint16_t, pole::Liczba> pola{}; // field order S1 ... NA
    std::uint16_t operator[](int numerPola) const { return pola[static_cast<std::size_t>(numerPola - 1)]; }
    std::uint16_t& operator[](int numerPola) { return pola[static_cast<std::size_t>(numerPola - 1)]; }
    bool operator==(const Mikrorozkaz&) const = default;
};

// The 48-bit code of a microinstruction as 12 upper-case hex digits.
std::string KodMikrorozkazu(const Mikrorozkaz& m);

} // namespace kantrix
