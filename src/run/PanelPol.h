#pragma once
// The executed-field panel of the run window: four rows of a field name and
// the text of the executed item, filled one row per executed field. A fifth
// field empties the panel and starts again in row 1.
#include <array>
#include <string>
#include <string_view>

namespace kantrix {

// "S1", "D1", "S2", "D2", "S3", "D3", "C1", "C2", "Test", "ALU" for fields
// 1 to 10, "D2" for the shift form of D2 (12); empty for any other number.
std::string_view NazwaPolaPanelu(int pole);

class PanelPol {
public:
    static constexpr int LiczbaWierszy = 4;

    struct Wiersz {
        std::string nazwa; // field name
        std::string tekst; // the inserter's item text, leading blanks included (UTF-8)
        bool operator==(const Wiersz&) const = default;
    };

    // Shows field `pole` with item `indeks` of its inserter list in the next
    // row; returns that row (0 to 3).
    int PokazPole(int pole, int indeks);
    // All rows empty, counter 0 (the end of a cycle).
    void Oproznij();

    // Rows in use, 0 (empty) to 4.
    int Licznik() const { return licznik_; }
    const std::array<Wiersz, LiczbaWierszy>& Wiersze() const { return wiersze_; }
    const Wiersz& operator[](int i) const { return wiersze_[static_cast<std::size_t>(i)]; }

private:
    std::array<Wiersz, LiczbaWierszy> wiersze_{};
    int licznik_ = 0;
};

} // namespace kantrix
