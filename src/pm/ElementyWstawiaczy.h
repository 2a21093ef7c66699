#pragma once
// The members of the column inserter family: one entry per choice dialog,
// with its group caption, help context and radio items. Item k (k >= 1)
// writes the mnemonic of vocabulary entry k; item 0 is the "none" line.
#include <span>
#include <string_view>

namespace kantrix {

class PamiecMikroprogramu;

struct PozycjaWstawiacza {
    std::string_view tekst;    // the radio item as shown, leading blanks included
    std::string_view mnemonik; // what choosing it writes into the cell; empty for item 0
};

struct ElementWstawiacza {
    std::string_view klasa; // dialog class name, e.g. "TWstawiaczS1"
    int pole;               // field number 1 to 10
    bool przesuniecia;      // D2 under C1 "SHT": the shift vocabulary
    std::string_view tytul; // radio group caption
    int kontekstPomocy;
    std::span<const PozycjaWstawiacza> pozycje; // item 0 included
};

// The eleven members in column order: S1, D1, S2, D2, D2b, S3, D3, C1, C2, TEST, ALU.
std::span<const ElementWstawiacza> ElementyWstawiaczy();

// The member that edits field `pole` (1 to 10) of a row whose C1 text is
// `tekstC1`: D2 takes the shift member exactly when C1 is "SHT".
const ElementWstawiacza& ElementDlaPola(int pole, std::string_view tekstC1);

// Item `indeks` of the inserter of field `pole` (1 to 10; 12 is the shift
// inserter). Empty for any other field or an index outside the list.
std::string_view TekstPozycji(int pole, int indeks);

// Writes item `indeks` of member `e` into the row's cell of its field: the
// item's mnemonic, or the empty text for item 0.
void WpiszPozycje(PamiecMikroprogramu& pm, int adres, const ElementWstawiacza& e, int indeks);

// The C1 choice `nowy` made on a row whose C1 index was `stary`. When the
// choice crosses the "SHT" boundary and D2 is filled, D2 no longer belongs
// to the vocabulary C1 selects: it is emptied and the result is true, so
// the caller opens the D2 inserter that now applies.
bool WpiszC1(PamiecMikroprogramu& pm, int adres, int nowy, int stary);

} // namespace kantrix
