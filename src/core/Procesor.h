#pragma once
// The simulated processor: runs one microinstruction of the microprogram
// memory through its clock phases, and is the single path by which a
// register change reaches the view and the work log.
#include "core/Pola.h"
#include "core/StanProcesora.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kantrix {

class PamiecMikroprogramu;
class PamiecOperacyjna;
class LogPracy;
class WidokProcesora;

class Procesor {
public:
    Procesor(StanProcesora& stan, const PamiecMikroprogramu& pm, PamiecOperacyjna& pao, LogPracy& log,
             WidokProcesora& widok);

    // The view may be replaced, e.g. when the run window is created after
    // the processor.
    void UstawWidok(WidokProcesora& widok) { widok_ = &widok; }

    // Runs the microinstruction at RAPS (TAKT 0, 1, 2, 5, 6, 7). The caller
    // has set TrybMikro or TrybMakro; both are 0 again afterwards.
    void WykonajMikrorozkaz();

    // Shows register n after a change: range rule, knowledge check (hex
    // registers, while SprawdzanieWlaczone), log item (while LogujWartosci),
    // box text, then one count of the armed interrupt generator. Any n is
    // accepted; a number without a box only counts. Safe to call from inside
    // the knowledge check (the grade update), which nests.
    void AktualizujRejestr(int n);

    // The same without the knowledge check and without log items; both
    // flags are on again afterwards.
    void AktualizujPoCichu(int n);

private:
    // One run of the cycle: what the fields decide about the next address.
    struct Przebieg {
        Mikrorozkaz m;
        bool nastepnyPrzezTest = true;
        int adresOPC = 0;
    };

    void Protokol(int pole, int indeks, int rodzajLogu);
    void PauzaGdyAktywna();
    void CzyscZatrzaski();
    void Loguj(int rodzaj, std::string_view tekst);
    void Ustaw(int n, int wartosc) { stan_[n] = static_cast<std::int16_t>(wartosc); }

    void WykonajS1(int indeks);
    void WykonajD1(int indeks);
    void WykonajS2(int indeks);
    void WykonajD23(int pole, int indeks);
    void WykonajS3(int indeks);
    void WykonajALU(int indeks);
    void WykonajPrzesuniecie(int indeks);
    void WykonajC1(int indeks);
    void WykonajC2(int indeks);
    void WykonajTest(const Przebieg& p);
    void OdczytPamieci();
    void ZapisPamieci();
    void LimitLR();
    void LimitRAPS();
    void AdresEfektywny();
    int AdresOPC() const;
    void UzbrojPrzerwania();
    void LiczPrzerwania();
    void PokazHex(int n, std::uint8_t indeksNazwy);
    void PokazKod(std::uint8_t indeksNazwy);
    void LogujPrzypisanie(std::uint8_t indeksNazwy, std::int16_t wartosc);
    void UstawKodRBPS();

    StanProcesora& stan_;
    const PamiecMikroprogramu& pm_;
    PamiecOperacyjna& pao_;
    LogPracy& log_;
    WidokProcesora* widok_;

    // RBPS codes by address, so that an unchanged row is not coded again
    // on every cycle; an entry is valid while its row decodes the same.
    struct KodWiersza {
        Mikrorozkaz m{};
        char kod[12]{};
        bool wazny = false;
    };
    std::array<KodWiersza, 256> kody_{};
};

} // namespace kantrix
