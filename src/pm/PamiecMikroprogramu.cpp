/*
 * Stores the field texts and keeps each row's decoded form in step with them. Every change writes
 * the texts, marks the decoded form as out of date and then sends a notice, in that order;
 * Dekoduj() later fills the form again from the texts.
 */
#include "pm/PamiecMikroprogramu.h"

#include <cstddef>

namespace kantrix {

namespace {

std::size_t Wiersz(int adres) {
    return static_cast<std::size_t>(adres);
}
// Fields count from 1 and the array from 0: field 1 is at 0, field 11 at 10. Nothing checks the
// range, so field 0 would wrap to a huge index.
std::size_t Kolumna(int pole) {
    return static_cast<std::size_t>(pole - 1);
}

} // namespace

const std::string& PamiecMikroprogramu::CzytajPole(int adres, int pole) const {
    return komorki_[Wiersz(adres)][Kolumna(pole)];
}

void PamiecMikroprogramu::UstawPole(int adres, int pole, std::string_view tekst) {
    komorki_[Wiersz(adres)][Kolumna(pole)] = tekst;
    // Cleared before the notice, so a listener that asks for the decoded row does not get the old
    // one.
    aktualne_[Wiersz(adres)] = false;
    zmiany_.Powiadom(adres);
}

void PamiecMikroprogramu::KasujWiersz(int adres) {
    for (auto& k : komorki_[Wiersz(adres)])
        k.clear();
    aktualne_[Wiersz(adres)] = false;
    zmiany_.Powiadom(adres);
}

void PamiecMikroprogramu::KasujTabele() {
    for (auto& wiersz : komorki_)
        for (auto& k : wiersz)
            k.clear();
    aktualne_.fill(false);
    zmiany_.Powiadom(-1);
}

void PamiecMikroprogramu::ZastapTabele(const Wiersze& wiersze) {
    komorki_ = wiersze;
    aktualne_.fill(false);
    zmiany_.Powiadom(-1);
}

void PamiecMikroprogramu::Dekoduj(std::size_t w) const {
    const auto& wiersz = komorki_[w];
    const std::string& c1 = wiersz[Kolumna(pole::C1)];
    Mikrorozkaz m;
    // The D2 lookup depends on the row's C1 text (the shift vocabulary under SHT).
    for (int p = 1; p <= pole::Liczba; ++p)
        m[p] = static_cast<std::uint16_t>(IndeksPola(p, wiersz[Kolumna(p)], c1));
    zdekodowane_[w] = m;
    aktualne_[w] = true;
}

Mikrorozkaz DekodujMikrorozkaz(const PamiecMikroprogramu& pm, int adres) {
    return pm.Zdekodowany(adres);
}

std::string KodMikrorozkazu(const PamiecMikroprogramu& pm, int adres) {
    return KodMikrorozkazu(pm.Zdekodowany(adres));
}

} // namespace kantrix
