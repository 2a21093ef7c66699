/*
 * Keeps copies of whole memory cells and moves them between address ranges. Copying fills the
 * buffer, cutting copies first and then clears the same rows, and pasting leaves the buffer as it
 * was, so it can be repeated. Copy and delete ranges are normalised; a paste that does not fit is
 * refused.
 */
#include "pao/SchowekPAO.h"

#include <algorithm>

namespace kantrix {

const std::string_view KomunikatSchowekPusty = "Schowek jest pusty!                                  ";
const std::string_view KomunikatBrakMiejsca =
    "Kopiowanie nie jest możliwe ponieważ spowodowałoby to nadpisanie już istniejących danych lub jest za "
    "mało miejsca na wpis !";

namespace {

// Keeps a range inside the memory whatever the caller passed.
void Zakres(int& gora, int& dol) {
    // Ordering comes before clamping, which keeps the order: 300 and 250 become 250 and 255.
    if (gora > dol) std::swap(gora, dol);
    gora = std::clamp(gora, 0, PamiecOperacyjna::LiczbaKomorek - 1);
    dol = std::clamp(dol, 0, PamiecOperacyjna::LiczbaKomorek - 1);
}

} // namespace

void SchowekPAO::Kopiuj(const PamiecOperacyjna& pamiec, int gora, int dol) {
    Zakres(gora, dol);
    komorki_.clear();
    for (int a = gora; a <= dol; ++a)
        komorki_.push_back(pamiec.Czytaj(a));
    zrodlo_ = gora;
}

void SchowekPAO::Wytnij(PamiecOperacyjna& pamiec, int gora, int dol) {
    Kopiuj(pamiec, gora, dol);
    Usun(pamiec, gora, dol);
}

SchowekPAO::Wklejenie SchowekPAO::Wklej(PamiecOperacyjna& pamiec, int gora) const {
    if (komorki_.empty()) return Wklejenie::SchowekPusty;
    const int n = static_cast<int>(komorki_.size());
    if (gora < 0 || gora + n > PamiecOperacyjna::LiczbaKomorek) return Wklejenie::BrakMiejsca;
    // Checking every target before the first write keeps a refused paste from leaving part of a
    // block.
    for (int i = 0; i < n; ++i)
        if (pamiec.Czytaj(gora + i).zajeta) return Wklejenie::BrakMiejsca;
    for (int i = 0; i < n; ++i)
        pamiec.Wstaw(gora + i, komorki_[static_cast<std::size_t>(i)]);
    return Wklejenie::Wklejono;
}

void SchowekPAO::Usun(PamiecOperacyjna& pamiec, int gora, int dol) {
    Zakres(gora, dol);
    for (int a = gora; a <= dol; ++a)
        pamiec.Kasuj(a);
}

} // namespace kantrix
