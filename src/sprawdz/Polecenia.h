#pragma once
// The command line of kantrix-sprawdz: "logi", "uruchom", "lint", "kopie",
// "raport" and "pokaz".
#include <ostream>
#include <string>
#include <vector>

namespace kantrix::sprawdz {

// Exit statuses. Unreadable files count before failed conditions: a batch
// with both ends with KodNieodczytane.
inline constexpr int KodDobry = 0;        // every file read (and, for uruchom and lint, passed)
inline constexpr int KodNieodczytane = 1; // some file could not be read, or -o could not be written
inline constexpr int KodUzycia = 2;       // the command line is wrong
inline constexpr int KodNiezgodne = 3;    // uruchom: an expectation failed or a program did not halt; lint: warnings

struct Srodowisko {
    std::ostream& out;
    std::ostream& err;
    bool postep = false; // standard error is a terminal: show progress on long batches
};

// Runs the command line (argumenty without the program name) and returns
// the exit status.
int Wykonaj(const std::vector<std::string>& argumenty, Srodowisko& s);

// The help text (UTF-8).
std::string TekstPomocy();
// "kantrix-sprawdz 1.0.0-123".
std::string TekstWersji();

} // namespace kantrix::sprawdz
