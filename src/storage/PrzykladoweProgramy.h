#pragma once
// Example programs for the main memory, written for the example
// microprogram, and the slot file that carries them: the microprogram in
// PM slot 1 and one program in each PAO slot.
#include "pao/PamiecOperacyjna.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace kantrix {

// Operation codes of the ordinary instructions (OP) and of the extended
// ones (AOP), as numbered in the mnemonic tables.
namespace op {
inline constexpr int ADS = 1, SUS = 2, MUL = 3, DIV = 4, STQ = 5, STA = 6, STX = 7, LDA = 8, LDX = 9,
                     STC = 10, TXA = 11, TMQ = 12, ADX = 13, SIO = 14, LIO = 15, UNB = 16, BAQ = 17, BXP = 18,
                     BXZ = 19, BXN = 20, TLD = 21, BAP = 22, BAZ = 23, BAN = 24, LOR = 25, LPR = 26, LNG = 27,
                     EOR = 28, SRJ = 29, BDN = 30, NOP = 31;
} // namespace op
namespace aop {
inline constexpr int STP = 0, CMA = 1, ALA = 2, ARA = 3, LRQ = 4, LLQ = 5, LLA = 6, LRA = 7, LQA = 8, LAI = 9,
                     LXI = 10, INX = 11, DEX = 12, OND = 13, ENI = 14, LDS = 15;
} // namespace aop

// Addressing bits of an ordinary instruction.
namespace tryb {
inline constexpr int Bezposredni = 0;
inline constexpr int Indeksowy = 4; // X: address + RI
inline constexpr int Wzgledny = 2;  // S: address + LR of the instruction
inline constexpr int Posredni = 1;  // I: the word at the address is the address
} // namespace tryb

// One cell of an example program.
struct KomorkaPrzykladu {
    int adres;
    FormatKomorki format;
    std::uint16_t slowo;
};

// An ordinary instruction: OP, addressing bits (tryb::...) and DA.
constexpr KomorkaPrzykladu Rozkaz(int adres, int kod, int da, int bity = tryb::Bezposredni) {
    return {adres, FormatKomorki::RZ,
            static_cast<std::uint16_t>(kod * 2048 + ((bity >> 2) & 1) * 1024 + ((bity >> 1) & 1) * 512 +
                                       (bity & 1) * 256 + (da & 255))};
}
// An extended instruction: AOP and N.
constexpr KomorkaPrzykladu RozkazRozszerzony(int adres, int kod, int n = 0) {
    return {adres, FormatKomorki::RR, static_cast<std::uint16_t>(kod * 128 + (n & 127))};
}
// A datum.
constexpr KomorkaPrzykladu Dana(int adres, int wartosc) {
    return {adres, FormatKomorki::DA, static_cast<std::uint16_t>(wartosc)};
}

struct ProgramPrzykladowy {
    std::string_view opis; // the slot description, at most 29 characters
    std::span<const KomorkaPrzykladu> komorki;
};

// The example programs in slot order (slot 1 first). Each starts at
// address 0 and ends with STP.
std::span<const ProgramPrzykladowy> PrzykladoweProgramy();

// Empties the memory and writes the program's cells into it.
void WczytajProgram(const ProgramPrzykladowy& program, PamiecOperacyjna& pao);

// Writes a new slot file with the example microprogram in PM slot 1 and the
// example programs in PAO slots 1 onwards, each with its description.
// Throws BladPliku when the file cannot be written.
void ZapiszPlikPrzykladow(const std::filesystem::path& plik);

inline constexpr int SlotMikroprogramuPrzykladow = 1;

} // namespace kantrix
