/*
 * Turns grouped hand-ins and check results into HTML, written to a stream from top to bottom.
 * WypiszRaport walks through the sections, and text that comes from files passes through
 * TekstHtml, directly or by way of Td, before it reaches the page. Grades are not kept with the
 * student: Najlepsza looks them up through LogZgloszenia, both for the student table and for
 * PoliczOceny. Files are referred to by their index in the batch, so the batch and the per-file
 * vectors must share one order.
 */
#include "sprawdz/Raport.h"

#include "sprawdz/Wyjscie.h"

#include <algorithm>

namespace kantrix::sprawdz {

// Looks at each character of the cleaned text once, so the ampersand of an entity just added is
// not escaped a second time. Bytes of multi-byte UTF-8 letters match no case and pass through as
// they are.
std::string TekstHtml(std::string_view t) {
    std::string w;
    for (char c : TekstBezpieczny(t)) {
        switch (c) {
        case '&': w += "&amp;"; break;
        case '<': w += "&lt;"; break;
        case '>': w += "&gt;"; break;
        case '"': w += "&quot;"; break;
        case '\'': w += "&#39;"; break;
        default: w += c;
        }
    }
    return w;
}

namespace {

// Empty when no log of the student has a grade. Hand-ins without a log and logs without a grade
// are passed over, so grades 3, none, 4 give 4.
std::optional<int> Najlepsza(const std::vector<LogiPliku>& pliki, const Student& s) {
    std::optional<int> w;
    for (const Zgloszenie& z : s.zgloszenia)
        if (const OpisLogu* o = LogZgloszenia(pliki, z); o && o->ocena && (!w || *o->ocena > *w)) w = o->ocena;
    return w;
}

// Browsers tend to drop backgrounds when printing, so print-color-adjust keeps the header shading
// and the histogram bars, which are nothing but background. The table-header-group rule repeats
// the column headings on every printed page of a long table.
constexpr std::string_view Styl = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10pt; margin: 1.5em; color: #000; }
h1 { font-size: 16pt; margin: 0 0 0.3em 0; }
h2 { font-size: 12pt; margin: 1.2em 0 0.4em 0; border-bottom: 1px solid #888; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 1px solid #999; padding: 2px 4px; text-align: left; vertical-align: top; }
th { background: #e8e8e8; }
td.l { text-align: right; white-space: nowrap; }
tr { page-break-inside: avoid; }
thead { display: table-header-group; }
.uwaga { color: #a00; }
.histogram td.pasek { width: 70%; }
.histogram div { background: #555; height: 0.9em; }
p.maly { font-size: 8pt; color: #444; }
@page { size: A4; margin: 15mm; }
@media print {
  body { margin: 0; font-size: 9pt; }
  th { background: #e8e8e8 !important; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  .histogram div { background: #555 !important; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  h2 { page-break-after: avoid; }
}
)";

// Takes plain text and escapes it here; a caller that passed ready HTML would see its tags printed
// as text. With liczba the cell gets the class that aligns it right and keeps it on one line.
std::string Td(std::string_view t, bool liczba = false) {
    return std::string(liczba ? "<td class=\"l\">" : "<td>") + TekstHtml(t) + "</td>";
}

std::string Ocena(const std::optional<int>& o) {
    return o ? std::to_string(*o) : std::string();
}

} // namespace

// Grade n is counted at index n - 2, so 2 goes to index 0 and 5 to index 3. A grade outside 2 to 5
// counts as no grade, which keeps the index in range and makes the counts add up to the number of
// students.
Histogram PoliczOceny(const std::vector<LogiPliku>& pliki, const Grupy& g) {
    Histogram h;
    for (const Student& s : g.studenci) {
        const auto o = Najlepsza(pliki, s);
        if (o && *o >= 2 && *o <= 5)
            ++h.oceny[*o - 2];
        else
            ++h.bezOceny;
    }
    return h;
}

// d.pliki and d.grupy must not be null, and the groups must have been made from this same batch,
// since their hand-ins index into it. When opisSprawdzenia is set, program and lint need an entry
// for each file a hand-in points to.
void WypiszRaport(const DaneRaportu& d, std::ostream& out) {
    const auto& pliki = *d.pliki;
    const Grupy& g = *d.grupy;
    std::size_t nieodczytane = 0;
    for (const LogiPliku& p : pliki)
        if (!p.blad.empty()) ++nieodczytane;

    out << "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<title>Raport z zajęć</title>\n<style>"
        << Styl << "</style>\n</head>\n<body>\n<h1>Raport z zajęć</h1>\n";
    out << "<p>Przeczytane: ";
    for (std::size_t i = 0; i < d.zrodla.size(); ++i)
        out << (i ? ", " : "") << "<code>" << TekstHtml(d.zrodla[i]) << "</code>";
    out << "<br>Studentów: " << g.studenci.size() << ", plików: " << pliki.size()
        << ", nieodczytanych: " << nieodczytane;
    if (d.zLista) out << ", brakujących z listy: " << g.brakujacy.size();
    out << ", par podobnych prac: " << d.kopie.size() << "</p>\n";

    // Students.
    const bool zeSprawdzeniem = !d.opisSprawdzenia.empty();
    out << "<h2>Studenci</h2>\n<table>\n<thead><tr><th>Student</th><th>Dopasowanie</th><th>Pliki</th>"
           "<th>Oceny</th><th>Najlepsza</th><th>Ostatnia</th><th>Błędy</th><th>Cykle</th>";
    // These optional headings must match, in number and order, the cells written for each student
    // under the same condition below.
    if (zeSprawdzeniem)
    {
        out << "<th>Program (" << TekstHtml(d.opisSprawdzenia) << ")</th>";
        for (const std::string& p : d.przypadki)
            out << "<th>" << TekstHtml(p) << "</th>";
        out << "<th>Ostrzeżenia lint</th>";
    }
    out << "<th>Uwagi</th></tr></thead>\n<tbody>\n";
    for (const Student& s : g.studenci) {
        std::vector<std::size_t> ktore;
        std::string oceny, uwagi;
        std::optional<int> ostatnia;
        // -1 means that no log has been seen, which leaves the errors cell empty instead of
        // showing 0. Errors are taken from the newest log, while cycles are summed over all logs
        // of the student.
        long long bledy = -1, cykle = 0;
        // Grupuj leaves hand-ins oldest first, so the last one names the newest file, whose
        // program and lint results are shown.
        std::size_t plikOstatni = s.zgloszenia.empty() ? 0 : s.zgloszenia.back().plik;
        for (const Zgloszenie& z : s.zgloszenia) {
            // A file with several logs gives several hand-ins but is listed once, where it first
            // appears.
            if (std::find(ktore.begin(), ktore.end(), z.plik) == ktore.end()) ktore.push_back(z.plik);
            const OpisLogu* o = LogZgloszenia(pliki, z);
            if (!o) continue;
            // A log without a grade shows as a question mark, so three logs may read "3, ?, 4".
            oceny += (oceny.empty() ? "" : ", ") + (o->ocena ? std::to_string(*o->ocena) : std::string("?"));
            // Overwritten even by a log without a grade: after 4 and then none, the last grade is
            // empty while the best one stays 4.
            ostatnia = o->ocena;
            bledy = o->bledy;
            cykle += o->cykle;
            if (!o->braki.empty())
                uwagi += (uwagi.empty() ? "" : "; ") + std::string("log ") + std::to_string(o->numer) + ": " + o->braki;
        }
        std::string nazwyPlikow;
        for (std::size_t i : ktore)
            nazwyPlikow += (nazwyPlikow.empty() ? "" : ", ") + pliki[i].plik.filename().string();
        out << "<tr>" << Td(s.nazwa) << Td(s.dopasowanie) << Td(nazwyPlikow) << Td(oceny)
            << Td(Ocena(Najlepsza(pliki, s)), true) << Td(Ocena(ostatnia), true)
            << Td(bledy >= 0 ? std::to_string(bledy) : std::string(), true)
            << Td(std::to_string(cykle), true);
        if (zeSprawdzeniem)
        {
            out << Td(d.program[plikOstatni].value_or(""));
            for (std::size_t k = 0; k < d.przypadki.size(); ++k) {
                // A file past the end of the results gets an empty row, and a row shorter than the
                // headings is padded with empty cells, so the columns stay aligned. The const
                // reference keeps the temporary vector alive for the loop body.
                const auto& w = plikOstatni < d.wynikiPrzypadkow.size() ? d.wynikiPrzypadkow[plikOstatni]
                                                                         : std::vector<std::string>{};
                out << Td(k < w.size() ? w[k] : std::string());
            }
            out << Td(d.lint[plikOstatni].value_or(""), true);
        }
        out << Td(uwagi) << "</tr>\n";
    }
    out << "</tbody>\n</table>\n";
    if (zeSprawdzeniem)
        out << "<p class=\"maly\">Program i lint: plik z ostatnim logiem studenta.</p>\n";

    // Histogram of the best grades.
    const Histogram h = PoliczOceny(pliki, g);
    // Bars are scaled to the largest count, those without a grade included, so the longest bar is
    // always full width.
    int najwiecej = h.bezOceny;
    for (int n : h.oceny)
        najwiecej = std::max(najwiecej, n);
    out << "<h2>Rozkład ocen (najlepsza ocena studenta)</h2>\n<table class=\"histogram\">\n"
           "<thead><tr><th>Ocena</th><th>Studentów</th><th></th></tr></thead>\n<tbody>\n";
    auto pasek = [&](const std::string& etykieta, int n) {
        // With counts 2, 8 and 3 the largest is 8, giving 25, 100 and 37 percent, rounded down.
        // With no students the largest is 0 and the test avoids dividing by it.
        const int proc = najwiecej ? 100 * n / najwiecej : 0;
        out << "<tr>" << Td(etykieta) << Td(std::to_string(n), true) << "<td class=\"pasek\"><div style=\"width: "
            << proc << "%\"></div></td></tr>\n";
    };
    for (int o = 5; o >= 2; --o)
        pasek(std::to_string(o), h.oceny[o - 2]);
    pasek("bez oceny", h.bezOceny);
    out << "</tbody>\n</table>\n";

    // Grupuj fills the missing, unmatched and unclear lists only when it was given a class list,
    // so without one these sections would say nothing.
    if (d.zLista) {
        out << "<h2>Brakujący (z listy, bez żadnego pliku)</h2>\n";
        if (g.brakujacy.empty()) out << "<p>Brak.</p>\n";
        else {
            out << "<ul>\n";
            for (const std::string& b : g.brakujacy)
                out << "<li>" << TekstHtml(b) << "</li>\n";
            out << "</ul>\n";
        }
        // Names the file by its full path and, if the hand-in is a log, adds its number and
        // description, so that several logs of one file can be told apart.
        auto opis = [&](const Zgloszenie& z) {
            std::string t = pliki[z.plik].plik.string();
            if (const OpisLogu* o = LogZgloszenia(pliki, z)) t += " (log " + std::to_string(z.log) + " „" + o->opis + "”)";
            return t;
        };
        out << "<h2>Pliki bez studenta z listy</h2>\n";
        if (g.niedopasowane.empty() && g.niejasne.empty()) out << "<p>Brak.</p>\n";
        else {
            out << "<table>\n<thead><tr><th>Plik</th><th>Może należeć do</th></tr></thead>\n<tbody>\n";
            for (const Zgloszenie& z : g.niedopasowane)
                out << "<tr>" << Td(opis(z)) << Td("nikogo z listy") << "</tr>\n";
            for (const NiejasneDopasowanie& n : g.niejasne) {
                std::string k;
                for (const std::string& c : n.kandydaci)
                    k += (k.empty() ? "" : ", ") + c;
                out << "<tr>" << Td(opis(n.zgloszenie)) << Td("niejasne: " + k) << "</tr>\n";
            }
            out << "</tbody>\n</table>\n";
        }
    }

    out << "<h2>Podobne prace</h2>\n";
    if (d.kopie.empty()) out << "<p>Nie znaleziono.</p>\n";
    else {
        out << "<p class=\"maly\">Program tylko wskazuje pary; czy to kopia, ocenia nauczyciel.</p>\n"
               "<table>\n<thead><tr><th>Student</th><th>Plik</th><th>Student</th><th>Plik</th><th>%</th>"
               "<th>Co wspólne</th></tr></thead>\n<tbody>\n";
        // a and b of a pair are file indexes, used for both wlasciciele and the batch, so
        // wlasciciele needs an entry for each file in a pair.
        for (const ParaKopii& k : d.kopie)
            out << "<tr>" << Td(d.wlasciciele[k.a]) << Td(pliki[k.a].plik.string())
                << Td(d.wlasciciele[k.b]) << Td(pliki[k.b].plik.string())
                << Td(std::to_string(k.podobienstwo), true) << Td(k.coWspolne) << "</tr>\n";
        out << "</tbody>\n</table>\n";
    }

    out << "<h2>Pliki nieodczytane</h2>\n";
    if (nieodczytane == 0) out << "<p>Brak.</p>\n";
    else {
        out << "<table>\n<thead><tr><th>Plik</th><th>Dlaczego</th></tr></thead>\n<tbody>\n";
        for (const LogiPliku& p : pliki)
            if (!p.blad.empty()) out << "<tr>" << Td(p.plik.string()) << Td(p.blad) << "</tr>\n";
        out << "</tbody>\n</table>\n";
    }
    out << "</body>\n</html>\n";
}

} // namespace kantrix::sprawdz
