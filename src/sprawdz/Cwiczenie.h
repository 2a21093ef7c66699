#pragma once
// Exercise files: a small UTF-8 text a teacher writes in any editor, with a
// title, a text for the student, the slots the work is handed in, a cycle
// limit, whether interrupts are allowed, and cases, each with the registers
// and cells set before the run and the expected results in the syntax of
// `CzytajOczekiwania`:
//
//     tytuł: Dodawanie dwóch liczb
//     tekst: Dodaj słowa z komórek 10 i 11, sumę zapisz w komórce 12.
//     sloty: PM 1, PAO 1
//     limit cykli: 5000
//     przerwania: nie
//
//     przypadek: 2 + 3
//     dane: PAO[10] = 2; PAO[11] = 3
//     oczekiwane: PAO[12] = 5; A = 5
//
// Both the student's program (its memories as they are) and the teacher's
// checker (the slots of handed-in files) run the cases with `SprawdzPrzypadek`.
#include "sprawdz/Uruchom.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kantrix::sprawdz {

struct Przypadek {
    int wiersz = 0;    // the line of its "przypadek:"
    std::string nazwa; // may be empty
    // What is set before the run: "A = 5", "PAO[10] = 2" (relation "=" only).
    std::vector<Oczekiwanie> dane;
    std::vector<Oczekiwanie> oczekiwania; // each with the line it stands on
};

struct Cwiczenie {
    std::string tytul;
    std::string tekst; // the "tekst:" lines joined by new lines
    // The slots a handed-in file is run from; none: the memories as they are
    // (the checker's --pm and --pao then).
    std::optional<int> slotPM, slotPAO;
    long long limit = DomyslnyLimitCykli;
    bool przerwania = false;
    std::vector<Przypadek> przypadki;
};

struct BladCwiczenia {
    int wiersz; // from 1; 0 for the file as a whole
    std::string opis;
};

struct PlikCwiczenia {
    Cwiczenie cwiczenie;
    std::optional<BladCwiczenia> blad; // the first fault; the exercise is then not to be used
};

PlikCwiczenia CzytajCwiczenie(std::string_view tekst);
PlikCwiczenia CzytajPlikCwiczenia(const std::filesystem::path& plik);

// "wiersz 7: ..." or the description alone for the file as a whole.
std::string TekstBledu(const BladCwiczenia& b);

struct WynikPrzypadku {
    WynikPrzebiegu przebieg;
    std::vector<WynikSprawdzenia> sprawdzenia; // one an expectation
    int zgodne = 0;
    // Every expectation met and, unless an expectation speaks of halting
    // ("zatrzymany = nie"), the program halted within the limit: the rule
    // of the checker's runs.
    bool zaliczony = false;
};

// Runs one case on copies of the memories: the student's or the teacher's
// memories are never written.
WynikPrzypadku SprawdzPrzypadek(const Cwiczenie& c, const Przypadek& p, const PamiecMikroprogramu& pm,
                                const PamiecOperacyjna& pao);
std::vector<WynikPrzypadku> SprawdzCwiczenie(const Cwiczenie& c, const PamiecMikroprogramu& pm,
                                             const PamiecOperacyjna& pao);

// The teacher's run of one handed-in file: its two slots read once, then
// every case on copies, as the student's check runs them.
struct PrzebiegCwiczenia {
    std::filesystem::path plik;
    std::string blad; // what could not be read; empty when the cases ran
    std::string opisPM, opisPAO;
    std::vector<WynikPrzypadku> przypadki;
    int zaliczone = 0;
};
PrzebiegCwiczenia SprawdzPlikCwiczenia(const std::filesystem::path& plik, const Cwiczenie& c, int slotPM,
                                       int slotPAO);

// The results as the student reads them, in Polish: per case a heading and
// its lines (the data set, whether the program halted, each expectation met
// or not with the value found).
struct OpisPrzypadku {
    std::string naglowek;
    std::vector<std::string> linie;
    bool zaliczony;
};
std::vector<OpisPrzypadku> OpiszWyniki(const Cwiczenie& c, const std::vector<WynikPrzypadku>& wyniki);
// "Zaliczone przypadki: 2 z 3."
std::string Podsumowanie(const std::vector<WynikPrzypadku>& wyniki);

} // namespace kantrix::sprawdz
