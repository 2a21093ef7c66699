#pragma once
// The shipped exercises and programs for them: a right one for each and a
// few wrong ones, all for the example microprogram.
#include "pao/PamiecOperacyjna.h"
#include "storage/PrzykladoweProgramy.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kantrix::testy {

inline std::filesystem::path PlikCwiczeniaPrzykladowego(const std::string& nazwa) {
    return std::filesystem::path(KANTRIX_DANE_TESTOW) / ".." / ".." / "examples" / nazwa;
}

struct ProgramCwiczenia {
    const char* opis;
    std::vector<KomorkaPrzykladu> komorki;
};

inline void WczytajKomorki(const ProgramCwiczenia& p, PamiecOperacyjna& pao) {
    pao.KasujTabele();
    for (const KomorkaPrzykladu& k : p.komorki)
        pao.Ustaw(k.adres, k.slowo, k.format);
}

// dodawanie.cwi: PAO[22] := PAO[20] + PAO[21].
inline ProgramCwiczenia DodawanieDobre() {
    return {"dobre dodawanie",
            {Rozkaz(0, op::LDA, 20), Rozkaz(1, op::ADS, 21), Rozkaz(2, op::STA, 22),
             RozkazRozszerzony(3, aop::STP), Dana(20, 1), Dana(21, 1)}};
}
inline ProgramCwiczenia DodawanieBezZapisu() {
    return {"dodaje, nie zapisuje",
            {Rozkaz(0, op::LDA, 20), Rozkaz(1, op::ADS, 21), RozkazRozszerzony(2, aop::STP)}};
}
inline ProgramCwiczenia DodawanieOdejmuje() {
    return {"odejmuje zamiast dodawać",
            {Rozkaz(0, op::LDA, 20), Rozkaz(1, op::SUS, 21), Rozkaz(2, op::STA, 22),
             RozkazRozszerzony(3, aop::STP)}};
}
// Stores the sum and then jumps to itself instead of STP: it never halts.
inline ProgramCwiczenia DodawanieBezKonca() {
    return {"bez STP",
            {Rozkaz(0, op::LDA, 20), Rozkaz(1, op::ADS, 21), Rozkaz(2, op::STA, 22), Rozkaz(3, op::UNB, 3)}};
}

// suma_tablicy.cwi: the array-sum example program.
inline ProgramCwiczenia SumaDobra() {
    ProgramCwiczenia p{"suma z przykładów", {}};
    for (const KomorkaPrzykladu& k : PrzykladoweProgramy()[0].komorki)
        p.komorki.push_back(k);
    return p;
}
// Counts RI from 3: the first element is left out.
inline ProgramCwiczenia SumaBezPierwszego() {
    return {"pomija PAO[20]",
            {RozkazRozszerzony(0, aop::LXI, 3), RozkazRozszerzony(1, aop::LAI, 0),
             Rozkaz(2, op::ADS, 21, tryb::Indeksowy), Rozkaz(3, op::TLD, 2), Rozkaz(4, op::STA, 30),
             RozkazRozszerzony(5, aop::STP)}};
}

} // namespace kantrix::testy
