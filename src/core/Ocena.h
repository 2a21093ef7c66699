#pragma once
// The knowledge check's outcome: comparing an answer with the register and
// turning the count of wrong answers into a grade, shown through the view.
#include <cstdint>
#include <string>

namespace kantrix {

struct StanProcesora;
class DziennikPracy;
class WidokProcesora;
class WidokBezEkranu;
template <class W> class ProcesorZWidokiem;

// The grade for a count of wrong answers: 5 for 0 or 1, 4 for 2 to 5, 3 for
// 6 to 9, 2 from 10 on.
int OcenaZaBledy(int liczbaBledow);

// The "Błędy" box: the count while it is below 10, "X" from 10 on.
std::string TekstBledow(int liczbaBledow);

// Compares the answer with the value v of register n. BiezacyRejestr names
// n afterwards; a wrong answer is logged (WierszBledu) when register items
// are logged. True for a right answer.
bool PorownajOdpowiedz(StanProcesora& stan, DziennikPracy& log, int n, std::int16_t v,
                       std::int16_t odpowiedz);

// Grading after the answer for register n: a wrong one (OdpowiedzDobra
// false) is counted and the view shows the count; OCENA follows the count up
// to 10, and the tenth error also writes the failing lines into the log, has
// the view show the failing state and sounds the long beep. The grade is
// then shown through the register update (BiezacyRejestr kept across it),
// OdpowiedzDobra becomes true and one beep sounds.
// For the processor of either view type.
void WystawOcene(ProcesorZWidokiem<WidokProcesora>& procesor, WidokProcesora& widok, StanProcesora& stan,
                 DziennikPracy& log, int n);
void WystawOcene(ProcesorZWidokiem<WidokBezEkranu>& procesor, WidokBezEkranu& widok, StanProcesora& stan,
                 DziennikPracy& log, int n);

} // namespace kantrix
