/*
 * Compares a full copy of the cell texts taken before an edit with the memory after it, and keeps
 * only the cells that differ. ZrobObraz must therefore run before the edit and Zapamietaj after
 * it. Cofnij takes the newest step from the back of the queue and writes its old texts back.
 */
#include "pm/HistoriaPM.h"

#include "core/Pola.h"
#include "pm/PamiecMikroprogramu.h"

namespace kantrix {

ObrazPM ZrobObraz(const PamiecMikroprogramu& pm) {
    ObrazPM obraz(PamiecMikroprogramu::LiczbaWierszy);
    for (int a = 0; a < PamiecMikroprogramu::LiczbaWierszy; ++a)
        for (int p = 1; p <= pole::Liczba; ++p)
            obraz[static_cast<std::size_t>(a)][static_cast<std::size_t>(p - 1)] = pm.CzytajPole(a, p);
    return obraz;
}

void HistoriaPM::Zapamietaj(const ObrazPM& przed, const PamiecMikroprogramu& pm) {
    std::vector<Zmiana> krok;
    for (int a = 0; a < PamiecMikroprogramu::LiczbaWierszy; ++a)
        for (int p = 1; p <= pole::Liczba; ++p) {
            const std::string& stary = przed[static_cast<std::size_t>(a)][static_cast<std::size_t>(p - 1)];
            const std::string& nowy = pm.CzytajPole(a, p);
            if (stary != nowy) krok.push_back({a, p, stary, nowy});
        }
    if (krok.empty()) return;
    kroki_.push_back(std::move(krok));
    // The oldest step is dropped once a 51st arrives.
    if (kroki_.size() > Pojemnosc) kroki_.pop_front();
}

bool HistoriaPM::Cofnij(PamiecMikroprogramu& pm) {
    if (kroki_.empty()) return false;
    // Every cell is compared before any is written, so a refused undo leaves the table untouched.
    const auto& krok = kroki_.back();
    for (const auto& z : krok)
        if (pm.CzytajPole(z.adres, z.pole) != z.po) {
            kroki_.clear();
            return false;
        }
    for (const auto& z : krok)
        pm.UstawPole(z.adres, z.pole, z.przed);
    kroki_.pop_back();
    return true;
}

} // namespace kantrix
