#pragma once
// The microprogram memory: 256 rows by 11 field texts.
#include "core/Pamieci.h"
#include "core/Pola.h"
#include "core/Subskrypcje.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace kantrix {

class PamiecMikroprogramu : public ZrodloMikrorozkazow {
public:
    static constexpr int LiczbaWierszy = 256;
    static_assert(LiczbaWierszy == LiczbaRzedow);
    using Wiersze = std::array<std::array<std::string, pole::Liczba>, LiczbaWierszy>;

    // Texts as stored: a mnemonic, a decimal NA, or empty. Field 1 to 11.
    const std::string& CzytajPole(int adres, int pole) const;
    void UstawPole(int adres, int pole, std::string_view tekst);
    void KasujWiersz(int adres);
    void KasujTabele();
    // Puts all 256 rows in at once (a slot read from the file), with one
    // notice for the whole table.
    void ZastapTabele(const Wiersze& wiersze);

    // Zdekodowany (ZrodloMikrorozkazow): the decoded row, kept until the row changes.

    // After any change the handler receives the address, or -1 for the
    // whole table, until the returned handle is destroyed. Listening
    // changes nothing in the memory, so a reader may listen too.
    [[nodiscard]] Subskrypcja SubskrybujZmiany(ListaSubskrypcji::Obsluga obsluga) const {
        return zmiany_.Subskrybuj(std::move(obsluga));
    }

private:
    void Dekoduj(std::size_t wiersz) const final;

    Wiersze komorki_{};
    mutable ListaSubskrypcji zmiany_;
};

Mikrorozkaz DekodujMikrorozkaz(const PamiecMikroprogramu& pm, int adres);
// The 48-bit code of the row as 12 upper-case hex digits.
std::string KodMikrorozkazu(const PamiecMikroprogramu& pm, int adres);

} // namespace kantrix
