#pragma once
// The main memory window's row clipboard: whole cells copied from a range
// of addresses and pasted into free rows elsewhere.
#include "pao/PamiecOperacyjna.h"

#include <string_view>
#include <vector>

namespace kantrix {

// The notices of a refused paste, exactly as shown.
extern const std::string_view KomunikatSchowekPusty; // "Schowek jest pusty!" and 34 blanks
extern const std::string_view KomunikatBrakMiejsca;

class SchowekPAO {
public:
    enum class Wklejenie { Wklejono, SchowekPusty, BrakMiejsca };

    bool Pusty() const { return komorki_.empty(); }
    const std::vector<KomorkaPAO>& Komorki() const { return komorki_; }
    int AdresZrodla() const { return zrodlo_; }

    // Addresses gora..dol inclusive (gora <= dol, both 0 to 255).
    void Kopiuj(const PamiecOperacyjna& pamiec, int gora, int dol);
    void Wytnij(PamiecOperacyjna& pamiec, int gora, int dol);
    // Writes the clipboard from `gora` on when every target row exists and
    // holds no word (a tag alone does not count); otherwise writes nothing.
    Wklejenie Wklej(PamiecOperacyjna& pamiec, int gora) const;
    // Empties gora..dol without touching the clipboard.
    static void Usun(PamiecOperacyjna& pamiec, int gora, int dol);

private:
    std::vector<KomorkaPAO> komorki_;
    int zrodlo_ = -1;
};

} // namespace kantrix
