#pragma once
// The microprogram memory: 256 rows by 11 field texts.
#include "core/Pola.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace kantrix {

class PamiecMikroprogramu {
public:
    static constexpr int LiczbaWierszy = 256;

    // Texts as stored: a mnemonic, a decimal NA, or empty. Field 1 to 11.
    const std::string& CzytajPole(int adres, int pole) const;
    void UstawPole(int adres, int pole, std::string_view tekst);
    void KasujWiersz(int adres);
    void KasujTabele();

    // Decoded row, kept until the row changes so that the cycle does not
    // look its texts up again on every run.
    const Mikrorozkaz& Zdekodowany(int adres) const {
        const auto w = static_cast<std::size_t>(adres);
        if (!aktualne_[w]) Dekoduj(w);
        return zdekodowane_[w];
    }

    // Called after any change: the address, or -1 for the whole table.
    std::function<void(int adres)> PoZmianie;

private:
    void Dekoduj(std::size_t wiersz) const;

    std::array<std::array<std::string, pole::Liczba>, LiczbaWierszy> komorki_{};
    mutable std::array<Mikrorozkaz, LiczbaWierszy> zdekodowane_{};
    mutable std::array<bool, LiczbaWierszy> aktualne_{};
};

} // namespace kantrix
