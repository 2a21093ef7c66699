// The command "logi": a row a work log, or with --wg-studenta or --lista
// a row a student, and the summary under the table.
#include "sprawdz/PoleceniaWspolne.h"
#include "sprawdz/Studenci.h"
#include "sprawdz/Wyjscie.h"

#include <algorithm>

namespace kantrix::sprawdz::polecenia {

namespace {

// A file with logs gives a row per log; one without still gets a single row, so that no file
// disappears from the table. The cells of a row go by position, so a new column needs a new cell
// in both kinds of row.
Tabela TabelaLogow(const Partia& p) {
    Tabela t;
    t.kolumny = {{"plik", "plik"},
                 {"log", "log", true},
                 {"opis", "opis"},
                 {"data", "data"},
                 {"data w logu", "data_w_logu"},
                 {"godzina", "godzina"},
                 {"cykle", "cykle", true},
                 {"błędy", "bledy", true},
                 {"ocena", "ocena", true},
                 {"podsumowanie", "podsumowanie"},
                 {"niezaliczony", "niezaliczony"},
                 {"braki", "braki"},
                 {"uwagi", "uwagi"}};
    for (const LogiPliku& w : p.logi) {
        // The reading error comes first: a file that failed to read is not reported as merely
        // having no logs.
        const std::string uwagi = !w.blad.empty() ? w.blad : w.logi.empty() ? "brak logów" : "";
        if (w.logi.empty()) {
            t.wiersze.push_back({Nazwa(w.plik), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, uwagi});
            continue;
        }
        for (const OpisLogu& o : w.logi)
            t.wiersze.push_back({Nazwa(w.plik), static_cast<long long>(o.numer), o.opis, Tekst(o.data),
                                 Tekst(o.dataWLogu), Tekst(o.godzina), o.cykle, o.bledy, Ocena(o.ocena),
                                 o.podsumowanie, o.niezaliczony, Tekst(o.braki), Komorka{}});
    }
    return t;
}

// The hand-in's plik is an index into p.logi. A log number of 0 means the hand-in names no log,
// and then the file name stands alone.
std::string OpisZgloszenia(const Partia& p, const Zgloszenie& z) {
    std::string t = Nazwa(p.logi[z.plik].plik);
    if (z.log) t += " (log " + std::to_string(z.log) + ")";
    return t;
}

// The rows come in five blocks: students, people on the list who handed in nothing, unmatched
// hand-ins, ambiguous ones, and files with errors. The last three fill only the final column,
// uwagi, so each of their rows needs ten empty cells before the text.
Tabela TabelaStudentow(const Partia& p, const Grupy& g) {
    Tabela t;
    t.kolumny = {{"student", "student"},
                 {"dopasowanie", "dopasowanie"},
                 {"pliki", "pliki", true},
                 {"logi", "logi", true},
                 {"najlepsza", "najlepsza", true},
                 {"ostatnia", "ostatnia", true},
                 {"oceny", "oceny"},
                 {"błędy", "bledy", true},
                 {"data", "data"},
                 {"braki", "braki"},
                 {"uwagi", "uwagi"}};
    for (const Student& s : g.studenci) {
        std::vector<std::size_t> pliki;
        // The best grade is the highest over all the logs, while the last grade, the error count
        // and the date come from the final log in the order of zgloszenia.
        std::optional<int> najlepsza, ostatnia;
        std::string oceny, braki, data;
        long long logi = 0, bledy = 0;
        for (const Zgloszenie& z : s.zgloszenia) {
            // Two logs handed in within one file count as one file but as two logs.
            if (std::find(pliki.begin(), pliki.end(), z.plik) == pliki.end()) pliki.push_back(z.plik);
            const OpisLogu* o = LogZgloszenia(p.logi, z);
            // A hand-in without a log still counted as a file above, but adds nothing to the
            // grades, errors or dates.
            if (!o) continue;
            ++logi;
            // Assigned even when this log has no grade, so an ungraded final log leaves the cell
            // empty instead of showing an older grade. Grades 5 and then none give best 5, last
            // empty and the list "5, ?".
            ostatnia = o->ocena;
            bledy = o->bledy;
            data = o->data;
            if (o->ocena && (!najlepsza || *o->ocena > *najlepsza)) najlepsza = o->ocena;
            oceny += (oceny.empty() ? "" : ", ") + (o->ocena ? std::to_string(*o->ocena) : std::string("?"));
            if (!o->braki.empty()) braki += (braki.empty() ? "" : "; ") + OpisZgloszenia(p, z) + ": " + o->braki;
        }
        // With no logs the error cell stays empty, since a 0 there would read as work without
        // errors.
        t.wiersze.push_back({s.nazwa, s.dopasowanie, static_cast<long long>(pliki.size()), logi, Ocena(najlepsza),
                             Ocena(ostatnia), Tekst(oceny), logi ? Komorka{bledy} : Komorka{}, Tekst(data), Tekst(braki),
                             logi ? Komorka{} : Komorka{std::string("brak logów")}});
    }
    // Here the zeros are real counts: the person is on the list and has no files and no logs.
    for (const std::string& b : g.brakujacy)
        t.wiersze.push_back({b, {}, 0LL, 0LL, {}, {}, {}, {}, {}, {}, std::string("nic nie oddał(a)")});
    // The log number is tested before LogZgloszenia is dereferenced, because that call can return
    // null. A hand-in without a log gets empty quotation marks.
    for (const Zgloszenie& z : g.niedopasowane)
        t.wiersze.push_back({{}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                             "nie pasuje do nikogo z listy: " + OpisZgloszenia(p, z) + " „" +
                                 (z.log ? LogZgloszenia(p.logi, z)->opis : std::string()) + "”"});
    // An ambiguous hand-in is credited to nobody in this row; the candidates are listed, joined
    // with commas, for the reader to decide.
    for (const NiejasneDopasowanie& n : g.niejasne) {
        std::string k;
        for (const std::string& c : n.kandydaci)
            k += (k.empty() ? "" : ", ") + c;
        t.wiersze.push_back({{}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                             "niejasne: " + OpisZgloszenia(p, n.zgloszenie) + " „" +
                                 (n.zgloszenie.log ? LogZgloszenia(p.logi, n.zgloszenie)->opis : std::string()) +
                                 "” może należeć do: " + k});
    }
    // Files that could not be read get their reason here, as the student rows have no place for
    // it.
    for (const LogiPliku& l : p.logi)
        if (!l.blad.empty())
            t.wiersze.push_back({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, Nazwa(l.plik) + ": " + l.blad});
    return t;
}

} // namespace

int Logi(const Argumenty& a, Srodowisko& s, std::ostream& out) {
    const auto pliki = Pliki(a);
    const Partia p = CzytajPartie(pliki, false, a, s);
    std::size_t logi = 0;
    for (const LogiPliku& l : p.logi)
        logi += l.logi.size();
    // The summary under the table; with CSV and JSON on standard error.
    std::ostream& podsumowanie = a.format == Format::Tabela ? out : s.err;
    if (a.wgStudenta || a.lista) {
        const std::vector<std::string> lista = a.lista ? Lista(a) : std::vector<std::string>{};
        // The pointer keeps "no list given" apart from a list that turned out empty.
        const Grupy g = Grupuj(p.logi, a.lista ? &lista : nullptr);
        Wypisz(TabelaStudentow(p, g), a.format, out);
        podsumowanie << "Studentów: " << g.studenci.size() << ", plików: " << p.logi.size()
                     << ", nieodczytanych: " << p.nieodczytane << ", logów: " << logi;
        if (a.lista)
            podsumowanie << ", brakujących: " << g.brakujacy.size() << ", bez studenta z listy: "
                         << g.niedopasowane.size() << ", niejasnych: " << g.niejasne.size();
        podsumowanie << '\n';
    } else {
        Wypisz(TabelaLogow(p), a.format, out);
        podsumowanie << "Plików: " << p.logi.size() << ", nieodczytanych: " << p.nieodczytane << ", logów: " << logi
                     << '\n';
    }
    // Missing or unmatched students show in the table and the summary but leave the exit code
    // alone.
    return p.nieodczytane ? KodNieodczytane : KodDobry;
}

} // namespace kantrix::sprawdz::polecenia
