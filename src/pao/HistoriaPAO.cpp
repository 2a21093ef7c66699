/*
 * Keeps a bounded stack of cell copies: an edit is preceded by Zapamietaj, may be followed by
 * PorzucJesliBezZmian, and is reverted by Cofnij.
 */
#include "pao/HistoriaPAO.h"

#include <algorithm>

namespace kantrix {

void HistoriaPAO::Zapamietaj(const PamiecOperacyjna& pamiec, int od, int do_) {
    if (od > do_) std::swap(od, do_);
    // A range reaching outside the memory is trimmed, so -5..3 remembers 0..3.
    od = std::clamp(od, 0, PamiecOperacyjna::LiczbaKomorek - 1);
    do_ = std::clamp(do_, 0, PamiecOperacyjna::LiczbaKomorek - 1);
    Krok k;
    k.reserve(static_cast<std::size_t>(do_ - od + 1));
    for (int a = od; a <= do_; ++a)
        k.emplace_back(a, pamiec.Czytaj(a));
    kroki_.push_back(std::move(k));
    if (kroki_.size() > Glebokosc) kroki_.pop_front();
}

void HistoriaPAO::ZapamietajWszystko(const PamiecOperacyjna& pamiec) {
    Zapamietaj(pamiec, 0, PamiecOperacyjna::LiczbaKomorek - 1);
}

void HistoriaPAO::PorzucJesliBezZmian(const PamiecOperacyjna& pamiec) {
    if (kroki_.empty()) return;
    // Only the newest step is compared, so call this right after the edit that step was remembered
    // for.
    const Krok& k = kroki_.back();
    const bool bezZmian =
        std::all_of(k.begin(), k.end(), [&](const auto& p) { return pamiec.Czytaj(p.first) == p.second; });
    if (bezZmian) kroki_.pop_back();
}

bool HistoriaPAO::Cofnij(PamiecOperacyjna& pamiec) {
    if (kroki_.empty()) return false;
    // The step leaves the history before the cells are written, and there is no redo.
    Krok k = std::move(kroki_.back());
    kroki_.pop_back();
    for (const auto& [adres, komorka] : k)
        pamiec.Wstaw(adres, komorka);
    return true;
}

} // namespace kantrix
