#pragma once
// What the cycle reads from the two memories: the decoded row of the
// microprogram memory and the words of the main memory. The memories
// implement these; the cycle knows nothing else about them.
#include "core/Pola.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kantrix {

// The decoded rows are kept here, each until the memory marks it stale, so
// that the cycle reaches a row without a call into the memory and without
// looking its texts up again on every run.
class ZrodloMikrorozkazow {
public:
    static constexpr std::size_t LiczbaRzedow = 256;

    // The row at 0..255, decoded.
    const Mikrorozkaz& Zdekodowany(int adres) const {
        const auto w = static_cast<std::size_t>(adres);
        if (!aktualne_[w]) Dekoduj(w);
        return zdekodowane_[w];
    }

protected:
    // Fills zdekodowane_[wiersz] and sets aktualne_[wiersz].
    virtual void Dekoduj(std::size_t wiersz) const = 0;
    mutable std::array<Mikrorozkaz, LiczbaRzedow> zdekodowane_{};
    mutable std::array<bool, LiczbaRzedow> aktualne_{};

    ZrodloMikrorozkazow() = default;
    ZrodloMikrorozkazow(const ZrodloMikrorozkazow&) = default;
    ZrodloMikrorozkazow& operator=(const ZrodloMikrorozkazow&) = default;
    ~ZrodloMikrorozkazow() = default;
};

class PamiecSlow {
public:
    // The word at 0..255.
    virtual std::int16_t CzytajSlowo(int adres) const = 0;
    virtual void ZapiszSlowo(int adres, std::int16_t slowo) = 0;

protected:
    PamiecSlow() = default;
    PamiecSlow(const PamiecSlow&) = default;
    PamiecSlow& operator=(const PamiecSlow&) = default;
    ~PamiecSlow() = default;
};

} // namespace kantrix
