#pragma once
// The simulated processor: runs one microinstruction of the microprogram
// memory through its clock phases, and is the single path by which a
// register change reaches the view and the work log.
#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "core/WidokProcesora.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kantrix {

class PamiecMikroprogramu;
class PamiecOperacyjna;
class LogPracy;
// W is the view type: WidokProcesora for the windows and the tests, whose
// calls are virtual; a final view type known here, such as the headless
// WidokBezEkranu, lets every view call compile to its own body.
template <class W> class ProcesorZWidokiem {
public:
    ProcesorZWidokiem(StanProcesora& stan, const PamiecMikroprogramu& pm, PamiecOperacyjna& pao,
                      LogPracy& log, W& widok);

    // The view may be replaced, e.g. when the run window is created after
    // the processor.
    void UstawWidok(W& widok) { widok_ = &widok; }

    // Runs the microinstruction at RAPS (TAKT 0, 1, 2, 5, 6, 7). The caller
    // has set TrybMikro or TrybMakro; both are 0 again afterwards.
    void WykonajMikrorozkaz();

    // Shows register n after a change: range rule, knowledge check (hex
    // registers, while SprawdzanieWlaczone), log item (while LogujWartosci),
    // box text, then one count of the armed interrupt generator. Any n is
    // accepted; a number without a box only counts. Safe to call from inside
    // the knowledge check (the grade update), which nests. Defined below, so
    // that a call naming a constant register keeps only that register's path.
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
    void LogujPole(int rodzajLogu);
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
    void PokazDziesietny(int n, std::uint8_t indeksNazwy);
    void LogujWartosc(int n, const TekstRejestru& tekst);
    void PokazKod(std::uint8_t indeksNazwy);
    // The knowledge check of register n: the view's answer compared, a wrong
    // one graded.
    void SprawdzWiedze(int n, std::int16_t wartosc);
    void LogujPrzypisanie(std::uint8_t indeksNazwy, std::int16_t wartosc);
    void UstawKodRBPS();

    StanProcesora& stan_;
    const PamiecMikroprogramu& pm_;
    PamiecOperacyjna& pao_;
    LogPracy& log_;
    W* widok_;
    // LogPracy::LogWlaczony, read on every update without the log's header.
    const bool& logWlaczony_;

    // RBPS codes by address, so that an unchanged row is not coded again
    // on every cycle; an entry is valid while its row decodes the same.
    struct KodWiersza {
        Mikrorozkaz m{};
        char kod[12]{};
        bool wazny = false;
    };
    std::array<KodWiersza, 256> kody_{};
};

using Procesor = ProcesorZWidokiem<WidokProcesora>;

// The register update runs some twenty times per microinstruction: its
// dispatch and the common paths are inline, the log items are not.

template <class W> [[gnu::always_inline]] inline void ProcesorZWidokiem<W>::AktualizujRejestr(int n) {
    if (static_cast<unsigned>(n) < static_cast<unsigned>(rej::Liczba)) {
        const OpisRejestru opis = TabelaRejestrow[static_cast<std::size_t>(n)];
        if (opis.forma == FormaRejestru::D)
            PokazDziesietny(n, opis.indeksNazwy);
        else if (opis.forma == FormaRejestru::H)
            PokazHex(n, opis.indeksNazwy);
        else if (opis.forma == FormaRejestru::K)
            PokazKod(opis.indeksNazwy);
    }
    if (stan_.PrzerwaniaUzbrojone) LiczPrzerwania();
}

template <class W> inline void ProcesorZWidokiem<W>::PokazDziesietny(int n, std::uint8_t indeksNazwy) {
    StanProcesora& s = stan_;
    s.BiezacyRejestr = indeksNazwy;
    const TekstRejestru t = TekstRejestru::Dziesietny(s[n]);
    widok_->PokazRejestr(n, t);
    if (s.LogujWartosci && n != rej::INT && logWlaczony_) LogujWartosc(n, t);
}

template <class W> inline void ProcesorZWidokiem<W>::PokazHex(int n, std::uint8_t indeksNazwy) {
    StanProcesora& s = stan_;
    W& widok = *widok_;
    s.BiezacyRejestr = indeksNazwy;
    std::int16_t& r = s[n];
    if (n == rej::LK)
        r = static_cast<std::int16_t>(r % 128);
    else if (n == rej::RAP && (r > 255 || r < 0))
        r = 255;
    else if (n == rej::LR)
        r = static_cast<std::int16_t>(r % 256);
    const std::int16_t wartosc = r;
    if (s.SprawdzanieWlaczone) {
        SprawdzWiedze(n, wartosc);
        // The check may nest the grade's update; the name index of this
        // register must survive it.
        s.BiezacyRejestr = indeksNazwy;
    }
    if (s.LogujWartosci && logWlaczony_) LogujPrzypisanie(indeksNazwy, wartosc);
    widok.PokazRejestr(n, TekstRejestru::Hex(wartosc));
}

template <class W> inline void ProcesorZWidokiem<W>::Protokol(int pole, int indeks, int rodzajLogu) {
    stan_.AktywnoscFazy = true;
    if (indeks != 0) {
        widok_->PokazPole(pole, indeks);
        if (logWlaczony_) LogujPole(rodzajLogu);
    }
}

} // namespace kantrix
