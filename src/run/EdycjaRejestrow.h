#pragma once
// Setting registers by hand on the "Edycja" page of the run window: which
// register each of the ten buttons edits, storing a value typed into a box,
// toggling the two flags, and the work-log lines of every real change.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kantrix {

struct StanProcesora;
class LogPracy;

enum class DzialanieEdycji : std::uint8_t {
    Otworz,  // the register's box is opened for typing
    Przelacz // the flag is toggled at once
};

struct PrzyciskEdycji {
    int numer;               // k of "SpeedButton<k>", 1 to 10
    std::string_view podpis; // the button's caption
    int rejestr;             // register number
    DzialanieEdycji dzialanie;
};

// The ten register buttons of the page, SpeedButton1 to SpeedButton10.
std::span<const PrzyciskEdycji> PrzyciskiEdycji();

// True for the eight registers typed into their boxes: LK, A, MQ, X, RR,
// LR, RI and RAPS.
bool RejestrEdytowalny(int n);

// The log text announcing a new value of register or flag n, to be followed
// by the value in signed decimal: " Zmiana zawartości rejestru LK - nowa
// wartość to ", " Zmiana zawartości flagi ZNAK - nowa wartość to ". Empty
// for a register that is not edited from the page.
std::string TekstZmiany(int n);

// A value read back from register n's box while the "Edycja" page is shown.
// For the eight typed registers, when it differs from the register: the log
// gets the change text with the value and a new line, and the register takes
// the value directly (no knowledge check, no register update). Returns
// whether the register was changed.
bool ZapiszZmiane(StanProcesora& stan, LogPracy& log, int n, std::int16_t wartosc);

// Toggles flag n (ZNAK or OFF) between 0 and 1 and logs the new value.
// Returns the new value; any other register is left alone and -1 returned.
int PrzelaczFlage(StanProcesora& stan, LogPracy& log, int n);

} // namespace kantrix
