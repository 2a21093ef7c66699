#pragma once
// The headless view: shows nothing, is never waited for and takes every
// value as known (no knowledge check); interrupts only when asked for. Its type is
// final and its operations are inline, so a processor built for it
// (ProcesorZWidokiem<WidokBezEkranu>) runs without a single view call.
#include "core/WidokProcesora.h"

#include <cstdint>
#include <string_view>

namespace kantrix {

class WidokBezEkranu final {
public:
    // No student: the cycle never stops and asks nothing.
    static constexpr bool Zatrzymuje = false;

    explicit WidokBezEkranu(bool przerwania = false) : przerwania_(przerwania) {}
    void PokazBiezaceWiersze(int, int) {}
    void CzekajNaTakt() {}
    void PokazSumator(bool) {}
    void PokazPole(int, int) {}
    void PokazRejestr(int, const TekstRejestru&) {}
    void Sprawdz_wiedze_uzytkownika(int, std::int16_t) {}
    void PokazBlad(int, std::string_view) {}
    void PokazNiedostateczna() {}
    bool PrzerwaniaDozwolone() const { return przerwania_; }
    void Sygnal(int) {}
    void KoniecMikrorozkazu() {}

private:
    bool przerwania_;
};

} // namespace kantrix
