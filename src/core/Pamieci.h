#pragma once
// What the cycle reads from the two memories: the decoded row of the
// microprogram memory and the words of the main memory. The memories
// implement these; the cycle knows nothing else about them.
#include "core/Pola.h"

#include <cstdint>

namespace kantrix {

class ZrodloMikrorozkazow {
public:
    // The row at 0..255, decoded.
    virtual const Mikrorozkaz& Zdekodowany(int adres) const = 0;

protected:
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
