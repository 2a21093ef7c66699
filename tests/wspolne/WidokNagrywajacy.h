#pragma once
// A processor view for tests: records every call in order as a line of text
// and keeps a script of answers to the knowledge-check questions, which the
// machine hands to the cycle (Odpowiedz).
#include "core/WidokProcesora.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kantrix {

// One scripted answer of the knowledge check.
struct Odpowiedz {
    enum class Rodzaj { Dobra, Zla, Wartosc } rodzaj = Rodzaj::Dobra;
    std::int16_t wartosc = 0; // the typed value, for Rodzaj::Wartosc
    static Odpowiedz Dobra() { return {}; }
    static Odpowiedz Zla() { return {Rodzaj::Zla, 0}; }
    static Odpowiedz Wpisana(std::int16_t w) { return {Rodzaj::Wartosc, w}; }
};

// Lines recorded, one per call:
//   "Wiersze 3 12"            PokazBiezaceWiersze(LR 3, RAPS 12)
//   "Takt"                    CzekajNaTakt
//   "Sumator 1" / "Sumator 0" PokazSumator
//   "Pole S1 OLR"             PokazPole (field header and mnemonic; field 12
//                             as "Pole D2" with the shift mnemonic)
//   "BUS=00FFh\          255" PokazRejestr (register name, "=", the text)
//   "? A 255"                 Sprawdz_wiedze_uzytkownika (name, true value)
//   "Blad A 3"                PokazBlad (name, the "Błędy" text)
//   "Niedostateczna"          PokazNiedostateczna
//   "Przerwania 1"            PrzerwaniaDozwolone with its answer
//   "Sygnal 4"                Sygnal
//   "Koniec"                  KoniecMikrorozkazu
class WidokNagrywajacy : public WidokProcesora {
public:
    std::vector<std::string> Zapis;

    // Answers, taken in order; once the script is used up every answer is right.
    std::deque<Odpowiedz> Odpowiedzi;
    // Called at every CzekajNaTakt, e.g. to edit the machine during a pause.
    std::function<void()> PrzyTakcie;

    bool Przerwania = false; // answer of PrzerwaniaDozwolone
    bool Nagrywaj = true;    // off: calls are answered but not recorded
    int LiczbaPytan = 0;
    int LiczbaBlednych = 0; // answers given wrong by the script

    void PokazBiezaceWiersze(int lr, int raps) override;
    void CzekajNaTakt() override;
    void PokazSumator(bool pokazany) override;
    void PokazPole(int pole, int indeks) override;
    void PokazRejestr(int n, const TekstRejestru& tekst) override;
    void Sprawdz_wiedze_uzytkownika(int n, std::int16_t wartosc) override;
    // The scripted answer to the question for n, whose value is wartosc.
    std::int16_t OdpowiedzZeSkryptu(int n, std::int16_t wartosc);
    void PokazBlad(int n, std::string_view bledy) override;
    void PokazNiedostateczna() override;
    bool PrzerwaniaDozwolone() override;
    void Sygnal(int wzor) override;
    void KoniecMikrorozkazu() override;

    // Lines recorded so far that start with the given text.
    std::vector<std::string> Wybrane(std::string_view poczatek) const;
    void Wyczysc() { Zapis.clear(); }

private:
    void Dodaj(std::string linia) {
        if (Nagrywaj) Zapis.push_back(std::move(linia));
    }
};

} // namespace kantrix
