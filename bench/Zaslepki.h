#pragma once
// Stand-ins for the benchmarks: a view that shows nothing (the processor
// answers its questions rightly), and a clock that always tells the same day
// and time.
#include "core/WidokProcesora.h"
#include "core/Zegar.h"

#include <cstdint>
#include <string>
#include <utility>

namespace kantrix::pomiary {

class WidokPusty : public WidokProcesora {
public:
    void PokazBiezaceWiersze(int, int) override {}
    void CzekajNaTakt() override {}
    void PokazSumator(bool) override {}
    void PokazPole(int, int) override {}
    void PokazRejestr(int, const TekstRejestru&) override {}
    void Sprawdz_wiedze_uzytkownika(int, std::int16_t) override {}
    void PokazBlad(int, std::string_view) override {}
    void PokazNiedostateczna() override {}
    bool PrzerwaniaDozwolone() override { return false; }
    void Sygnal(int) override {}
    void KoniecMikrorozkazu() override {}
};

class ZegarStaly : public Zegar {
public:
    ZegarStaly(std::string data, std::string czas, int dzien)
        : data_(std::move(data)), czas_(std::move(czas)), dzien_(dzien) {}
    std::string KrotkaData() override { return data_; }
    std::string DlugiCzas() override { return czas_; }
    int DzienTygodnia() override { return dzien_; }

private:
    std::string data_;
    std::string czas_;
    int dzien_;
};

} // namespace kantrix::pomiary
