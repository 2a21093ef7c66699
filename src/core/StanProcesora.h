#pragma once
// The machine state of the simulated processor: the register file, the code
// text of RBPS and the core's own flags and counters.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kantrix {

// Register numbers: a register's identity everywhere in the program.
namespace rej {
inline constexpr int LK = 0, A = 1, MQ = 2, X = 3, RAP = 4, LALU = 5, RALU = 6, ALU = 7, RBP = 8, ZNAK = 9,
                     XRO = 10, OFF = 11, MAV = 12, INT = 13, IA = 14, BUS = 15, RR = 16, LR = 17, RI = 18,
                     RBPS = 19, RAPS = 20, RAE = 21, RR_X = 22, RR_S = 23, RR_I = 24, OCENA = 25, TAKT = 26,
                     TrybMakro = 27, TrybMikro = 28, l = 29, r = 30, aa = 31;
inline constexpr int Liczba = 32;
} // namespace rej

// How a register is shown: H = four hex digits and a signed decimal,
// D = signed decimal only, K = the microinstruction code text, Brak = not shown.
enum class FormaRejestru : std::uint8_t { Brak, H, D, K };

struct OpisRejestru {
    std::uint8_t indeksNazwy; // entry of the register-name table, 0 = none
    FormaRejestru forma;
};

// Register table, indexed by register number. Visible here so that an
// update of a register named by a constant compiles down to its own form.
inline constexpr std::array<OpisRejestru, rej::Liczba> TabelaRejestrow = {{
    {1, FormaRejestru::H},    {2, FormaRejestru::H},  {3, FormaRejestru::H},    {4, FormaRejestru::H},
    {5, FormaRejestru::H},    {6, FormaRejestru::H},  {7, FormaRejestru::H},    {8, FormaRejestru::H},
    {9, FormaRejestru::H},    {20, FormaRejestru::D}, {21, FormaRejestru::D},   {22, FormaRejestru::D},
    {26, FormaRejestru::D},   {23, FormaRejestru::D}, {27, FormaRejestru::D},   {10, FormaRejestru::H},
    {11, FormaRejestru::H},   {12, FormaRejestru::H}, {13, FormaRejestru::H},   {14, FormaRejestru::K},
    {15, FormaRejestru::H},   {16, FormaRejestru::H}, {0, FormaRejestru::Brak}, {0, FormaRejestru::Brak},
    {0, FormaRejestru::Brak}, {25, FormaRejestru::D}, {24, FormaRejestru::D},   {0, FormaRejestru::Brak},
    {0, FormaRejestru::Brak}, {17, FormaRejestru::H}, {18, FormaRejestru::H},   {19, FormaRejestru::H},
}};

// Register-name table, index 1 to 27 (index 0 gives the empty text).
std::string_view NazwaRejestruWgIndeksu(int indeksNazwy);
// Name of register n (empty for the unnamed registers 22 to 24, 27, 28).
std::string_view NazwaRejestru(int n);

struct StanProcesora {
    std::array<std::int16_t, rej::Liczba> Rejestry{};
    std::string KodRBPS = "000000000000";

    bool AktywnoscFazy = false;
    bool PrzelacznikMAV = false;
    bool PrzerwaniaUzbrojone = false;
    std::uint8_t LicznikPrzerwan = 0;
    std::uint8_t ProgPrzerwania = 0;
    bool SprawdzanieWlaczone = true;
    bool LogujWartosci = false;
    std::uint8_t BiezacyRejestr = 0;

    // Seed of the program-wide pseudo-random sequence of interrupt thresholds.
    std::uint32_t ZiarnoLosowania = 0;

    // Knowledge-check error count of the current run (read by the work log).
    int LiczbaBledow = 0;
    // The last knowledge-check answer was right.
    bool OdpowiedzDobra = false;

    std::int16_t& operator[](int n) { return Rejestry[static_cast<std::size_t>(n)]; }
    std::int16_t operator[](int n) const { return Rejestry[static_cast<std::size_t>(n)]; }

    // The machine-state side of zeroing the registers: 0 to 11, 14 to 21 and
    // 25 to 31 become 0, MAV 1, then OCENA 5; INT and RR_X/RR_S/RR_I survive,
    // KodRBPS is kept.
    void Zerowanie_rejestrow();

    // Next interrupt threshold, 3 to 17, from the fixed sequence.
    std::uint8_t LosujProg();
};

} // namespace kantrix
