#pragma once
// The simulated processor: runs one microinstruction of the microprogram
// memory through its clock phases, and is the single path by which a
// register change reaches the view and the work log.
#include "core/Pamieci.h"
#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "core/WidokProcesora.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace kantrix {

// Where a microinstruction's cycle stands: not running, stopped after a
// clock phase in MIKRO until the student steps on, or stopped at a question
// until the student's answer comes.
enum class Postoj : std::uint8_t { Bezczynny, Takt, Pytanie };

class DziennikPracy;
// W is the view type: WidokProcesora for the windows and the tests, whose
// calls are virtual; a final view type known here, such as the headless
// WidokBezEkranu, lets every view call compile to its own body.
template <class W> class ProcesorZWidokiem {
public:
    ProcesorZWidokiem(StanProcesora& stan, const ZrodloMikrorozkazow& pm, PamiecSlow& pao,
                      DziennikPracy& log, W& widok);

    // The view may be replaced, e.g. when the run window is created after
    // the processor.
    void UstawWidok(W& widok) { widok_ = &widok; }

    // The microinstruction at RAPS (TAKT 0, 1, 2, 5, 6, 7) as a sequence of
    // steps. The caller has set TrybMikro or TrybMakro (both are 0 again at
    // the end). Each call runs up to the next place where the student must
    // act and returns there; nothing waits inside a call. A headless view
    // type never stops: Rozpocznij runs the whole microinstruction.
    Postoj Rozpocznij();
    // The answer to the open question; runs on to the next stop.
    Postoj Odpowiedz(std::int16_t odpowiedz);
    // "Następny Takt" at a clock-phase stop; runs on to the next stop.
    Postoj NastepnyTakt();
    Postoj Stan() const { return postoj_; }
    bool Trwa() const { return postoj_ != Postoj::Bezczynny; }
    // The register asked about and its value, while Stan() is Pytanie.
    int PytanyRejestr() const { return pytanie_.n; }
    std::int16_t PytanaWartosc() const { return pytanie_.wartosc; }

    // The whole microinstruction at once: every clock-phase stop stepped on,
    // every question answered by odpowiedz(n, value) (by default rightly).
    // The answers are known at once, so a question is answered where it is
    // asked, without stopping: the view hears the same calls in the same
    // order as when each stop is answered from outside.
    template <class F> void WykonajMikrorozkaz(F&& odpowiedz) {
        if constexpr (!W::Zatrzymuje) {
            Rozpocznij(); // nothing is asked, nothing stops
            return;
        }
        using Funkcja = std::remove_reference_t<F>;
        struct Zwrot { // the answerer goes when this call ends, however it ends
            ProcesorZWidokiem& p;
            Odpowiadajacy poprzedni;
            ~Zwrot() { p.odpowiadajacy_ = poprzedni; }
        } zwrot{*this, odpowiadajacy_};
        if constexpr (std::is_same_v<std::remove_cv_t<Funkcja>, Dobrze>)
            odpowiadajacy_ = {nullptr, nullptr, true};
        else
            odpowiadajacy_ = {[](void* f, int n, std::int16_t w) -> std::int16_t {
                                  return (*static_cast<Funkcja*>(f))(n, w);
                              },
                              const_cast<void*>(static_cast<const void*>(&odpowiedz)), true};
        for (Postoj p = Rozpocznij(); p != Postoj::Bezczynny;)
            p = p == Postoj::Pytanie ? Odpowiedz(odpowiedz(pytanie_.n, pytanie_.wartosc)) : NastepnyTakt();
    }
    void WykonajMikrorozkaz() { WykonajMikrorozkaz(Dobrze{}); }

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
    // The open question: the register, its value, its name's index.
    struct Pytanie {
        int n = -1;
        std::int16_t wartosc = 0;
        std::uint8_t indeksNazwy = 0;
    };
    // The answerer of WykonajMikrorozkaz(): the true value.
    struct Dobrze {
        std::int16_t operator()(int, std::int16_t wartosc) const { return wartosc; }
    };
    // One run of the cycle: what the fields decide about the next address.
    struct Przebieg {
        Mikrorozkaz m;
        bool nastepnyPrzezTest = true;
        int adresOPC = 0;
    };

    void Protokol(int pole, int indeks, int rodzajLogu);
    void LogujPole(int rodzajLogu);
    // A stop was reached in this step; never for a view without a student.
    bool Zatrzymany() const {
        if constexpr (W::Zatrzymuje)
            return zatrzymany_;
        else
            return false;
    }
    // Runs the cycle from step krok_ to the next stop or to the end.
    void Dalej();
    // A clock-phase pause point: the view hears of it; in MIKRO the cycle
    // stops there.
    void Takt();
    void PauzaGdyAktywna();
    void CzyscZatrzaski();
    void CzyscPelneZatrzaski();
    void Loguj(int rodzaj, std::string_view tekst);
    void Ustaw(int n, int wartosc) { stan_[n] = static_cast<std::int16_t>(wartosc); }

    void WykonajS1(int indeks);
    void WykonajD1(int indeks);
    void WykonajS2(int indeks);
    void WykonajD23(int pole, int indeks);
    void WykonajS3(int indeks);
    void WykonajALU(int indeks);
    void ZnakALU();
    void WykonajPrzesuniecie(int indeks);
    void WykonajC1(int indeks);
    void WykonajC2(int indeks);
    void WykonajTest(const Przebieg& p);
    void WybierzNastepny(const Przebieg& p);
    void OdczytPamieci();
    void ZapisPamieci();
    void LimitLR();
    void LimitRAPS();
    void AdresEfektywny();
    void AdresEfektywnySumator();
    int AdresOPC() const;
    void UzbrojPrzerwania();
    void LiczPrzerwania();
    // True when a question was asked: the rest of the update, its interrupt
    // count included, is done or waits for the answer.
    bool PokazHex(int n, std::uint8_t indeksNazwy);
    void PokazDziesietny(int n, std::uint8_t indeksNazwy);
    void LogujWartosc(int n, const TekstRejestru& tekst);
    void PokazKod(std::uint8_t indeksNazwy);
    // The rest of a questioned update once the answer is in: the answer
    // compared, a wrong one graded, the value logged and shown, the
    // interrupt count.
    void DokonczPytanie(const Pytanie& q, std::int16_t odpowiedz);
    void LogujPrzypisanie(std::uint8_t indeksNazwy, std::int16_t wartosc);
    void LogujKod();
    void UstawKodRBPS();

    StanProcesora& stan_;
    const ZrodloMikrorozkazow& pm_;
    PamiecSlow& pao_;
    DziennikPracy& log_;
    W* widok_;
    // DziennikPracy::LogWlaczony, read on every update without the log's header.
    const bool& logWlaczony_;

    // RBPS codes by address, so that an unchanged row is not coded again
    // on every cycle; an entry is valid while its row decodes the same.
    struct KodWiersza {
        Mikrorozkaz m{};
        char kod[12]{};
        bool wazny = false;
    };
    std::array<KodWiersza, 256> kody_{};
    bool KodujWiersz(KodWiersza& k, const Mikrorozkaz& m);

    // Where a stopped cycle goes on: the step of the cycle, the part of the
    // executor it stopped in (0: none), and what that part carries over.
    Przebieg przebieg_{};
    int krok_ = 0;
    int podkrok_ = 0;
    std::int16_t odlozone_ = 0;
    int staryRAPS_ = 0;
    bool zatrzymany_ = false; // set by a stop, until the cycle returns to its caller
    Postoj postoj_ = Postoj::Bezczynny;
    Pytanie pytanie_;
    // While WykonajMikrorozkaz(F) runs: who answers a question in place
    // (no function: every answer right).
    struct Odpowiadajacy {
        std::int16_t (*odpowiedz)(void*, int, std::int16_t) = nullptr;
        void* funkcja = nullptr;
        bool naMiejscu = false;
    } odpowiadajacy_;
};

using Procesor = ProcesorZWidokiem<WidokProcesora>;

// The register update runs some twenty times per microinstruction: its
// dispatch and the common paths are inline, the log items are not.

template <class W> [[gnu::always_inline]] inline void ProcesorZWidokiem<W>::AktualizujRejestr(int n) {
    if (static_cast<unsigned>(n) < static_cast<unsigned>(rej::Liczba)) {
        const OpisRejestru opis = TabelaRejestrow[static_cast<std::size_t>(n)];
        if (opis.forma == FormaRejestru::D) {
            PokazDziesietny(n, opis.indeksNazwy);
        } else if (opis.forma == FormaRejestru::H) {
            // A question's update is finished, with its interrupt count,
            // once the answer comes.
            if (PokazHex(n, opis.indeksNazwy)) return;
        } else if (opis.forma == FormaRejestru::K) {
            PokazKod(opis.indeksNazwy);
        }
    }
    if (stan_.PrzerwaniaUzbrojone) LiczPrzerwania();
}

template <class W> inline void ProcesorZWidokiem<W>::PokazDziesietny(int n, std::uint8_t indeksNazwy) {
    StanProcesora& s = stan_;
    s.BiezacyRejestr = indeksNazwy;
    const TekstRejestru t = TekstRejestru::Dziesietny(s[n]);
    widok_->PokazRejestr(n, t);
    if (logWlaczony_ && s.LogujWartosci && n != rej::INT) LogujWartosc(n, t);
}

template <class W> [[gnu::always_inline]] inline bool ProcesorZWidokiem<W>::PokazHex(int n, std::uint8_t indeksNazwy) {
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
    // Without a student every value counts as known: nothing is asked.
    if constexpr (W::Zatrzymuje) {
        if (s.SprawdzanieWlaczone) {
            pytanie_ = {n, wartosc, indeksNazwy};
            widok.Sprawdz_wiedze_uzytkownika(n, wartosc);
            if (!odpowiadajacy_.naMiejscu) {
                zatrzymany_ = true;
                postoj_ = Postoj::Pytanie;
                return true;
            }
            const std::int16_t odpowiedz = odpowiadajacy_.odpowiedz == nullptr
                                               ? wartosc
                                               : odpowiadajacy_.odpowiedz(odpowiadajacy_.funkcja, n, wartosc);
            if (odpowiedz != wartosc) {
                const Pytanie q = pytanie_;
                DokonczPytanie(q, odpowiedz);
                return true;
            }
            // A right answer: the rest is the update without a question
            // (DokonczPytanie's steps for an answer that needs no grade).
            s.OdpowiedzDobra = true;
            s.BiezacyRejestr = indeksNazwy;
        }
    }
    if (logWlaczony_ && s.LogujWartosci) LogujPrzypisanie(indeksNazwy, wartosc);
    widok.PokazRejestr(n, TekstRejestru::Hex(wartosc));
    return false;
}

template <class W> inline void ProcesorZWidokiem<W>::Protokol(int pole, int indeks, int rodzajLogu) {
    stan_.AktywnoscFazy = true;
    if (indeks != 0) {
        widok_->PokazPole(pole, indeks);
        if (logWlaczony_) LogujPole(rodzajLogu);
    }
}

} // namespace kantrix
