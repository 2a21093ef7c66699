#pragma once
// The command line of kantrix-sprawdz: "logi", "uruchom" and "lint".
#include <ostream>
#include <string>
#include <vector>

namespace kantrix::sprawdz {

// Exit statuses.
inline constexpr int KodDobry = 0;        // every file read (and, for uruchom and lint, passed)
inline constexpr int KodNieodczytane = 1; // some file could not be read
inline constexpr int KodUzycia = 2;       // the command line is wrong
inline constexpr int KodNiezgodne = 3;    // uruchom: an expectation failed; lint: warnings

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

} // namespace kantrix::sprawdz
