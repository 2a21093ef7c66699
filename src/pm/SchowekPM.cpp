/*
 * Holds one copied rectangle of cell texts together with the column it came from, and moves it in
 * and out of the microprogram memory. Cutting is a copy followed by emptying the same rectangle,
 * so the texts are stored before they vanish. Pasting checks everything before it writes, and its
 * result value picks the notice shown to the user.
 */
#include "pm/SchowekPM.h"

#include "core/Pola.h"
#include "pm/PamiecMikroprogramu.h"

namespace kantrix {

void SchowekPM::Kopiuj(const PamiecMikroprogramu& pm, const ObszarPM& o) {
    Blok b;
    b.lewe = o.lewe;
    b.gorny = o.gorny;
    // Both edges belong to the rectangle, hence the added one: addresses 10 to 12 give 3 rows.
    b.wierszy = o.dolny - o.gorny + 1;
    b.pol = o.prawe - o.lewe + 1;
    b.teksty.reserve(static_cast<std::size_t>(b.wierszy * b.pol));
    for (int a = o.gorny; a <= o.dolny; ++a)
        for (int p = o.lewe; p <= o.prawe; ++p)
            b.teksty.push_back(pm.CzytajPole(a, p));
    blok_ = std::move(b);
}

void SchowekPM::Wytnij(PamiecMikroprogramu& pm, const ObszarPM& o) {
    Kopiuj(pm, o);
    Usun(pm, o);
}

void SchowekPM::Usun(PamiecMikroprogramu& pm, const ObszarPM& o) {
    for (int a = o.gorny; a <= o.dolny; ++a)
        for (int p = o.lewe; p <= o.prawe; ++p)
            if (!pm.CzytajPole(a, p).empty()) pm.UstawPole(a, p, "");
}

WynikWklejenia SchowekPM::Wklej(PamiecMikroprogramu& pm, int poleKursora, int gornyCel) const {
    if (!blok_) return WynikWklejenia::SchowekPusty;
    const Blok& b = *blok_;
    if (poleKursora != b.lewe) return WynikWklejenia::InnaKolumna;
    // With addresses ending at 255, a block of 3 rows still fits at 253 but not at 254.
    if (gornyCel + b.wierszy > PamiecMikroprogramu::LiczbaWierszy) return WynikWklejenia::BrakMiejsca;
    // Checked in a separate pass before any write, so a collision in the last row cannot leave
    // half a block pasted. Only filled cell against filled cell collides.
    for (int i = 0; i < b.wierszy; ++i)
        for (int j = 0; j < b.pol; ++j)
            if (!b.tekst(i, j).empty() && !pm.CzytajPole(gornyCel + i, b.lewe + j).empty())
                return WynikWklejenia::BrakMiejsca;
    for (int i = 0; i < b.wierszy; ++i)
        for (int j = 0; j < b.pol; ++j)
            if (!b.tekst(i, j).empty()) pm.UstawPole(gornyCel + i, b.lewe + j, b.tekst(i, j));
    return WynikWklejenia::Wklejono;
}

std::string SchowekPM::Komunikat(WynikWklejenia wynik) const {
    switch (wynik) {
    case WynikWklejenia::Wklejono: return {};
    case WynikWklejenia::SchowekPusty: return "Schowek jest pusty!" + std::string(34, ' ');
    case WynikWklejenia::InnaKolumna:
        return "Musisz być w odpowiedniej kolumnie, tj. " + std::string(NaglowekPola(LewePole())) + " !";
    case WynikWklejenia::BrakMiejsca:
        return "Kopiowanie nie jest możliwe ponieważ spowodowałoby to nadpisanie już istniejących danych lub "
               "jest za mało miejsca na wpis !";
    }
    return {};
}

} // namespace kantrix
