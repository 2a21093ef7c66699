#pragma once
// The checker's view: shows nothing, waits for nothing and takes every
// value as known (no knowledge check); interrupts only when asked for.
#include "core/Procesor.h"
#include "core/WidokProcesora.h"

namespace kantrix::sprawdz {

class WidokSprawdzarki final : public WidokProcesora {
public:
    explicit WidokSprawdzarki(bool przerwania) : przerwania_(przerwania) {}
    void PokazBiezaceWiersze(int, int) override {}
    void CzekajNaTakt() override {}
    void PokazSumator(bool) override {}
    void PokazPole(int, int) override {}
    void PokazRejestr(int, const TekstRejestru&) override {}
    void Sprawdz_wiedze_uzytkownika(int, std::int16_t) override {}
    bool PrzerwaniaDozwolone() override { return przerwania_; }
    void Sygnal(int) override {}
    void KoniecMikrorozkazu() override {}

private:
    bool przerwania_;
};

using ProcesorSprawdzarki = Procesor;

} // namespace kantrix::sprawdz
