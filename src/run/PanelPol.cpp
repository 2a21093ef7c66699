/*
 * Fills four panel rows in turn and clears them when a fifth field arrives; the name and the item
 * text both come from the field number.
 */
#include "run/PanelPol.h"

#include "core/Pola.h"
#include "pm/ElementyWstawiaczy.h"

namespace kantrix {

std::string_view NazwaPolaPanelu(int pole) {
    static constexpr std::string_view Nazwy[] = {"S1", "D1", "S2", "D2",   "S3",
                                                 "D3", "C1", "C2", "Test", "ALU"};
    // Field numbers start at 1 and the table at 0, so 10 reads Nazwy[9], "ALU".
    if (pole >= 1 && pole <= 10) return Nazwy[pole - 1];
    if (pole == pole::Przesuniecie) return "D2";
    return {};
}

int PanelPol::PokazPole(int pole, int indeks) {
    if (++licznik_ > LiczbaWierszy) {
        Oproznij();
        licznik_ = 1;
    }
    Wiersz& w = wiersze_[static_cast<std::size_t>(licznik_ - 1)];
    w.nazwa = NazwaPolaPanelu(pole);
    // TekstPozycji knows fields 1 to 10 and the shift list (12) only.
    w.tekst = TekstPozycji(pole, indeks);
    return licznik_ - 1;
}

void PanelPol::Oproznij() {
    wiersze_ = {};
    licznik_ = 0;
}

} // namespace kantrix
