#pragma once
// Running a student's program headless: a microprogram and a main-memory
// slot of a slot file, reset as "Wyzerowanie REJESTRÓW" does, run without
// the knowledge check and without the log until the machine halts or a
// limit of microinstructions has run; then the expectations are checked.
#include "core/StanProcesora.h"
#include "sprawdz/Lint.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kantrix {
class PamiecMikroprogramu;
class PamiecOperacyjna;
} // namespace kantrix

namespace kantrix::sprawdz {

inline constexpr long long DomyslnyLimitCykli = 1'000'000;
inline constexpr long long MaksymalnyLimitCykli = 4'000'000'000'000'000'000LL;

struct WynikPrzebiegu {
    long long cykle = 0;     // microinstructions run
    bool zatrzymany = false; // a microinstruction jumped to itself and changed nothing
    std::array<std::int16_t, rej::Liczba> rejestry{};
    std::array<std::uint16_t, 256> pamiecPrzed{}, pamiecPo{};
};

// Runs the machine from the zeroed registers. "Halts" means a
// microinstruction whose next address is its own and after which no
// register (TAKT aside) and no memory cell differs: it would repeat itself
// forever. The halting microinstruction is counted. Interrupts are armed by
// ENI only when `przerwania`. The registers in `rejestry` (number, value)
// are set after the zeroing, before the first microinstruction.
WynikPrzebiegu UruchomProgram(const PamiecMikroprogramu& pm, PamiecOperacyjna& pao, long long limit,
                              bool przerwania, std::span<const std::pair<int, std::int16_t>> rejestry = {});

// A line without the blanks, tabs and carriage returns around it.
std::string_view Przytnij(std::string_view t);

// --- expectations ---------------------------------------------------------------
enum class Relacja { Rowne, Rozne, Mniejsze, MniejszeRowne, Wieksze, WiekszeRowne };

struct Oczekiwanie {
    int wiersz = 0;    // line number, from 1
    std::string tekst; // the line as written, without surrounding spaces
    enum class Co { Rejestr, Komorka, Cykle, Zatrzymany } co = Co::Rejestr;
    int numer = 0; // register number, or memory address
    Relacja relacja = Relacja::Rowne;
    long long wartosc = 0;
    bool bezZnaku = false; // a word written in hexadecimal, binary or above 32767: compared as 0 to 65535
};

struct BladOczekiwan {
    int wiersz;
    std::string opis;
};

// Reads expectation lines: "A = 75", "MQ = 0FFFFh", "PAO[20] = 10010b",
// "RAPS = 32", "cykle <= 500", "zatrzymany = tak". A register is named as
// in the run window (any letter case), a value in one of the value forms:
// decimal (-32768 to 65535), hexadecimal with "h", binary with "b".
// Relations: = == != <> < <= > >=. Registers and cells compare as signed
// words against a decimal value from -32768 to 32767, and as unsigned words
// (0 to 65535) against a value written in hexadecimal, in binary or as a
// decimal above 32767, so "A < 0" and "MQ > 8000h" mean what they say. Lines are separated by new lines or
// ';'; empty lines and text after '#' are ignored. The first malformed line is reported by number.
struct Oczekiwania {
    std::vector<Oczekiwanie> lista;
    std::optional<BladOczekiwan> blad;
};
Oczekiwania CzytajOczekiwania(std::string_view tekst);

struct WynikSprawdzenia {
    bool zgodne;
    std::string znaleziono; // the value found, in the form of the line
};
WynikSprawdzenia Sprawdz(const Oczekiwanie& o, const WynikPrzebiegu& w);

// "004Bh  75": hexadecimal and signed decimal text of a word.
std::string TekstSlowa(std::int16_t slowo);

// --- one file ---------------------------------------------------------------------
struct UstawieniaPrzebiegu {
    int slotPM = 1, slotPAO = 1;
    long long limit = DomyslnyLimitCykli;
    bool przerwania = false;
    std::vector<Oczekiwanie> oczekiwania;
};

struct PrzebiegPliku {
    std::filesystem::path plik;
    std::string blad; // what could not be read; empty when the run took place
    std::string opisPM, opisPAO;
    WynikPrzebiegu wynik;
    std::vector<WynikSprawdzenia> sprawdzenia; // one an expectation
    int zgodne = 0;
};

// Reads the PM and PAO slots of a slot file into the memories, with their
// descriptions; the reason when they cannot be read (empty when read).
// Never throws for a damaged file.
std::string WczytajSloty(const std::filesystem::path& plik, int slotPM, int slotPAO, PamiecMikroprogramu& pm,
                         PamiecOperacyjna& pao, std::string& opisPM, std::string& opisPAO);

// Reads the slots and runs them; never throws for a damaged file.
PrzebiegPliku UruchomPlik(const std::filesystem::path& plik, const UstawieniaPrzebiegu& u);

// True when an expectation speaks of halting ("zatrzymany = nie", say):
// then the expectations alone judge the run.
bool OczekiwaniaOZatrzymaniu(const std::vector<Oczekiwanie>& o);
// The run passed: every expectation met and, unless the expectations speak
// of halting, the program halted. A program that never halts is never
// reported as passing.
bool PrzebiegZgodny(const PrzebiegPliku& p, const UstawieniaPrzebiegu& u);
// The failed expectations with the values found, "; " between them.
std::string Niezgodne(const PrzebiegPliku& p, const UstawieniaPrzebiegu& u);
// "nie zatrzymał się w K cyklach" for a run that did not halt, else empty.
std::string UwagiPrzebiegu(const PrzebiegPliku& p, const UstawieniaPrzebiegu& u);

// --- lint of one file ---------------------------------------------------------------
struct LintPliku {
    std::string blad; // what could not be read; empty when linted
    std::vector<Ostrzezenie> ostrzezenia;
};
LintPliku LintujPlik(const std::filesystem::path& plik, int slotPM);

} // namespace kantrix::sprawdz
