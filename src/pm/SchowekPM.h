#pragma once
// The microprogram window's own clipboard: a rectangular block of cells that
// goes back only into the fields it was copied from and never overwrites a
// filled cell.
#include <optional>
#include <string>
#include <vector>

namespace kantrix {

class PamiecMikroprogramu;

// A rectangle of the table: fields lewe..prawe (1 to 11), addresses gorny..dolny (0 to 255).
struct ObszarPM {
    int lewe = 1, prawe = 1;
    int gorny = 0, dolny = 0;
    bool operator==(const ObszarPM&) const = default;
};

enum class WynikWklejenia { Wklejono, SchowekPusty, InnaKolumna, BrakMiejsca };

class SchowekPM {
public:
    void Kopiuj(const PamiecMikroprogramu& pm, const ObszarPM& obszar);
    // Copy, then empty every cell of the rectangle.
    void Wytnij(PamiecMikroprogramu& pm, const ObszarPM& obszar);
    // Merges the block at the rows starting from `gornyCel`, into the fields
    // it came from; `poleKursora` must be the block's first field. Nothing
    // changes unless the result is Wklejono.
    WynikWklejenia Wklej(PamiecMikroprogramu& pm, int poleKursora, int gornyCel) const;
    static void Usun(PamiecMikroprogramu& pm, const ObszarPM& obszar);

    bool Pusty() const { return !blok_.has_value(); }
    int LewePole() const { return blok_ ? blok_->lewe : 0; }

    // The notice a refused paste shows (UTF-8); empty for Wklejono.
    std::string Komunikat(WynikWklejenia wynik) const;

private:
    struct Blok {
        int lewe = 1, gorny = 0;
        int wierszy = 0, pol = 0;
        std::vector<std::string> teksty; // wierszy × pol, row by row
        const std::string& tekst(int i, int j) const { return teksty[static_cast<std::size_t>(i * pol + j)]; }
    };
    std::optional<Blok> blok_;
};

} // namespace kantrix
