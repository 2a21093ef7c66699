#pragma once
// The example microprogram that turns the simulated processor into a working
// computer: the instruction fetch at address 0, the effective address, the
// test that keeps extended instructions off the indirect word, the indirect
// word, the dispatch by OP and AOP + 32, a microroutine for
// every instruction of both mnemonic tables and the interrupt entry at 254.
//
// The rows are kept as readable text, one row a line of field=mnemonic
// pairs ("S1=OLR D1=IRAP C1=RRC Test=TINT NA=48"), so the table reads like
// the microprogram memory itself and every cell holds exactly what an
// editor dialog would write.
#include <span>
#include <string_view>

namespace kantrix {

class PamiecMikroprogramu;

struct WierszPrzykladu {
    int adres;
    std::string_view pola;      // "S1=OLR D1=IRAP ..." with the column headers as keys
    std::string_view komentarz; // what the row does, for the reader and the help page
};

// The rows of the example microprogram, in address order; every other
// address stays empty.
std::span<const WierszPrzykladu> PrzykladowyMikroprogram();

// Empties the table and writes the example rows into it. A row whose text
// names an unknown column throws std::invalid_argument (a fault of the table).
void WczytajPrzykladowyMikroprogram(PamiecMikroprogramu& pm);

// Description of the PM slot that holds the example.
inline constexpr std::string_view OpisPrzykladowegoMikroprogramu = "Mikroprogram przykładowy";

// Addresses of the example microprogram that a run is watched at.
namespace adresy_mikroprogramu {
inline constexpr int Pobranie = 0;        // instruction fetch
inline constexpr int AdresEfektywny = 48; // CEA and TIND
inline constexpr int TestOP = 49;         // an I bit or an extended instruction: the OP bits tested
inline constexpr int Posredni = 50;       // reading the indirect word
inline constexpr int Dekodowanie = 51;    // OPC
inline constexpr int Stop = 32;           // STP loops here (AOP 0 + 32)
inline constexpr int Przerwanie = 254;    // entry of TINT
} // namespace adresy_mikroprogramu

} // namespace kantrix
