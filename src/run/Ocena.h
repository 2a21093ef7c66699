#pragma once
// The knowledge check's rules: comparing an answer with the register and
// turning the count of wrong answers into a grade.
#include <cstdint>
#include <string>
#include <string_view>

namespace kantrix {

struct StanProcesora;
class LogPracy;

// The grade for a count of wrong answers: 5 for 0 or 1, 4 for 2 to 5, 3 for
// 6 to 9, 2 from 10 on.
int OcenaZaBledy(int liczbaBledow);

// The "Błędy" box: the count while it is below 10, "X" from 10 on.
std::string TekstBledow(int liczbaBledow);

// Compares the answer in the box text (its first four characters, read as
// hexadecimal) with the value v of register n. BiezacyRejestr names n
// afterwards; a wrong answer is logged when register items are logged.
// True for a right answer.
bool PorownajOdpowiedz(StanProcesora& stan, LogPracy& log, int n, std::int16_t v, std::string_view tekstPola);

// What the window still has to show after WystawOcene.
struct SkutekOceny {
    std::string tekstBledow; // for the "Błędy" box
    bool niedostateczna;     // this answer brought the failing grade
};

// The model side of grading an answer: counts it when odpowiedzDobra is
// false, sets OCENA by the count (the tenth error also writes the failing
// lines into the log), and leaves odpowiedzDobra true. The window then shows
// OCENA through the register update and beeps.
SkutekOceny WystawOcene(StanProcesora& stan, LogPracy& log, bool& odpowiedzDobra);

} // namespace kantrix
