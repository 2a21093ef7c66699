#pragma once
// The class report: one self-contained HTML page (no scripts, no network,
// styles for an A4 printout) with the students and their grades, a grade
// histogram, the missing students, the pairs that look copied and the
// files that could not be read.
#include "sprawdz/Kopie.h"
#include "sprawdz/Logi.h"
#include "sprawdz/Studenci.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kantrix::sprawdz {

struct DaneRaportu {
    std::vector<std::string> zrodla;              // the folders and files named
    const std::vector<LogiPliku>* pliki = nullptr; // the batch
    const Grupy* grupy = nullptr;
    bool zLista = false;                          // a class list was given
    std::vector<std::string> wlasciciele;         // the student of each file, by name
    std::vector<ParaKopii> kopie;
    std::string opisSprawdzenia;                  // "PM 1, PAO 2" when programs were checked
    std::vector<std::optional<std::string>> program; // per file: the program check
    std::vector<std::optional<std::string>> lint;    // per file: the count of lint warnings or why none
    // With an exercise: its cases' headings, a column each, and per file
    // each case's verdict (none for a file whose slots could not be read).
    std::vector<std::string> przypadki;
    std::vector<std::vector<std::string>> wynikiPrzypadkow;
};

// HTML text: &, <, >, " and ' as entities, after TekstBezpieczny.
std::string TekstHtml(std::string_view t);

// The grades counted for the histogram: each student's best grade.
struct Histogram {
    int oceny[4] = {0, 0, 0, 0}; // grades 2, 3, 4, 5
    int bezOceny = 0;
};
Histogram PoliczOceny(const std::vector<LogiPliku>& pliki, const Grupy& g);

void WypiszRaport(const DaneRaportu& d, std::ostream& out);

} // namespace kantrix::sprawdz
