#pragma once
// Small slot files for the checker's tests: the example file, a student's
// file with work logs, a damaged and a foreign file, and microprograms
// written row by row.
#include "core/Kodowanie.h"
#include "core/Ocena.h"
#include "core/Pola.h"
#include "storage/PrzykladoweProgramy.h"
#include "pm/PamiecMikroprogramu.h"
#include "pm/PrzykladowyMikroprogram.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne/MaszynaNagrywajaca.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kantrix::testy {

// Rows written as "S1=OLR D1=IRAP Test=UNB NA=48", keys the column headers.
inline void UstawWiersz(PamiecMikroprogramu& pm, int adres, std::string_view pola) {
    std::istringstream s{std::string(pola)};
    std::string para;
    while (s >> para) {
        const auto rowna = para.find('=');
        ASSERT_NE(rowna, std::string::npos) << para;
        const std::string klucz = para.substr(0, rowna);
        int numer = 0;
        for (int p = 1; p <= pole::Liczba; ++p)
            if (NaglowekPola(p) == klucz) numer = p;
        ASSERT_NE(numer, 0) << klucz;
        pm.UstawPole(adres, numer, para.substr(rowna + 1));
    }
}

struct LogStudenta {
    int mikrorozkazy = 0; // of the array-sum example
    int bledy = 0;        // wrong answers graded
    bool podsumowanie = true;
};

// A work log written as the run window writes it: header, the cycles of the
// array-sum example with their register items, the graded wrong answers,
// the summary.
inline void ZapiszLog(const std::filesystem::path& plik, int numer, const LogStudenta& l) {
    auto m = std::make_unique<MaszynaNagrywajaca>();
    m->widok.Nagrywaj = false;
    WczytajPrzykladowyMikroprogram(m->pm);
    WczytajProgram(PrzykladoweProgramy()[0], m->pao);
    m->log.PlikLoguWybrany = true;
    m->log.RozpocznijLog(plik, numer);
    for (int k = 0; k < l.mikrorozkazy; ++k) {
        m->stan[rej::TrybMakro] = 1;
        m->procesor.WykonajMikrorozkaz();
    }
    for (int b = 0; b < l.bledy; ++b) {
        // Answer 0 where A holds 1, graded as the processor grades it.
        m->stan.OdpowiedzDobra = PorownajOdpowiedz(m->stan, m->log, rej::A, 1, 0);
        WystawOcene(m->procesor, m->widok, m->stan, m->log, rej::A);
    }
    if (l.podsumowanie) m->log.ZakonczSymulacje();
    m->log.DomknijLog();
}

inline void ZapiszPlikStudenta(const std::filesystem::path& plik, std::string_view opisLogu1,
                               const std::vector<LogStudenta>& logi) {
    PlikZapisow::UtworzPlikZapisow(plik);
    PlikZapisow::ZapiszOpis(plik, 11, opisLogu1);
    for (std::size_t i = 0; i < logi.size(); ++i)
        ZapiszLog(plik, static_cast<int>(i) + 1, logi[i]);
}

// The example file cut short in the middle of its PM slots.
inline void ZapiszPlikUszkodzony(const std::filesystem::path& wzor, const std::filesystem::path& plik) {
    auto b = CzytajCalyPlik(wzor);
    b.resize(5000);
    ZapiszCalyPlik(plik, b);
}

// A log written as raw text (Windows-1250 bytes, lines ending with CR)
// into the next free blocks of the file, 2000 bytes a block.
inline void ZapiszLogTekstem(const std::filesystem::path& plik, int numer, std::string_view opis,
                             std::string_view tekst) {
    namespace pz = PlikZapisow;
    ASSERT_EQ(pz::PrzydzielLog(plik, numer, opis, true), pz::Przydzial::Przydzielono);
    do {
        const int k = pz::BlokDlaLogu(pz::CzytajKatalog(plik), numer);
        ASSERT_GT(k, 0);
        pz::BlokLogu b{};
        const std::size_t n = std::min(tekst.size(), pz::RozmiarBloku);
        std::copy_n(tekst.data(), n, b.begin());
        pz::ZapiszBlok(plik, k, {static_cast<std::uint8_t>(numer), static_cast<std::uint16_t>(n)}, b);
        tekst.remove_prefix(n);
    } while (!tekst.empty());
}

// The text of a log as the writer lays it out: header with the date text,
// `cykle` cycle separators, `bledy` error lines, and the summary when
// `ocena` is given (grade, then error count).
inline std::string TekstLogu(std::string_view data, int cykle, int bledy, std::optional<int> ocena = 5,
                             bool niedostateczna = false) {
    std::string t = "\rLog zapisano we Wtorek,  " + std::string(data) + "\r";
    for (int c = 0; c < cykle; ++c)
        t += "\r-------------------- " + std::to_string(c) + " --------------------\rTAKT=1\t";
    for (int b = 0; b < bledy; ++b)
        t += "\rA:=0000000000000000   \t***** BŁĄD *****\t";
    if (niedostateczna) t += "\r\tOCENA NIEDOSTATECZNA !!!!";
    if (ocena)
        t += "\r\r" + std::string(60, '*') + "\r Symulację zakończono o godzinie 14:05:09.\r Ocena końcowa :\t" +
             std::to_string(*ocena) + "\r Ilość błędów  :\t" + std::to_string(bledy);
    return NaCp1250(t);
}

inline void ZapiszPlikObcy(const std::filesystem::path& plik) {
    const std::string t = "To jest zwykły tekst, nie plik zapisów, choć ma rozszerzenie orx.\n";
    ZapiszCalyPlik(plik, std::vector<std::uint8_t>(t.begin(), t.end()));
}

// A slot file with the microprogram in PM slot 1 and the memory in PAO slot 1.
inline void ZapiszPlikPM(const std::filesystem::path& plik, const PamiecMikroprogramu& pm,
                         const PamiecOperacyjna& pao, std::string_view opisPM = "Próba") {
    PlikZapisow::UtworzPlikZapisow(plik);
    PlikZapisow::ZapiszPM(plik, 1, pm);
    PlikZapisow::ZapiszZnacznikPM(plik, 1, 1);
    PlikZapisow::ZapiszOpis(plik, 6, opisPM);
    PlikZapisow::ZapiszPAO(plik, 1, pao);
    PlikZapisow::ZapiszZnacznikPAO(plik, 1, 1);
}

} // namespace kantrix::testy
