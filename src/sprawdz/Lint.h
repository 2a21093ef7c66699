#pragma once
// Warnings about a microprogram that follow from the rules of the cycle:
// what a row asks for but the cycle will not do, or will do with a value
// the row did not mean.
#include <string>
#include <string_view>
#include <vector>

namespace kantrix {
class PamiecMikroprogramu;
}

namespace kantrix::sprawdz {

// The rules, each with its Polish name (used in the output and in tests).
enum class Regula {
    PustaSzyna,        // a destination takes the bus in a phase where no source drives it: it receives 0
    PustyZatrzask,     // the ALU reads a latch nobody loaded in phase 1: it reads 0
    ZatrzaskBezUzytku, // a latch loaded in phase 6 or 7 is cleared before any ALU can read it
    PamiecZajeta,      // a memory access starts while the previous one is still in progress (MAV = 0)
    SkokDoPustego,     // a jump to an empty row
    Nieosiagalny,      // a row never reached from address 0
    PoleBezDzialania,  // a field that cannot act under the row's C1, C2 or TEST
};

std::string_view NazwaReguly(Regula r);

struct Ostrzezenie {
    int wiersz;       // the row's address
    std::string pole; // "S1" ... "NA", the header of the field
    Regula regula;
    std::string opis; // what happens, in Polish
};

// Every warning, by row and then by field order.
std::vector<Ostrzezenie> Lint(const PamiecMikroprogramu& pm);

} // namespace kantrix::sprawdz
