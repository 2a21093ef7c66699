// The command "kopie": the pairs of students with similar work; its
// search is also the report's.
#include "sprawdz/Kopie.h"
#include "sprawdz/PoleceniaWspolne.h"
#include "sprawdz/Studenci.h"
#include "sprawdz/Wyjscie.h"

#include <algorithm>

namespace kantrix::sprawdz::polecenia {

// Passing null for lista means no class list was given. In the result, wlasciciele runs parallel
// to p.logi, and grupy is handed back too, so the report need not group the files again.
Kopie SzukajKopii(const Partia& p, const std::vector<std::string>* lista, unsigned watki) {
    Kopie k;
    k.grupy = Grupuj(p.logi, lista);
    // Each file belongs to the student of its hand-ins; a file matched to
    // no one is its own owner.
    std::vector<std::size_t> wlasciciel(p.logi.size());
    k.wlasciciele.assign(p.logi.size(), {});
    for (std::size_t i = 0; i < wlasciciel.size(); ++i) {
        // Owner numbers of students and of unmatched files must not meet: students take 0 up to
        // their count, and file i takes the count plus i. With 3 students, file 0 is owner 3 and
        // file 1 is owner 4.
        wlasciciel[i] = k.grupy.studenci.size() + i;
        k.wlasciciele[i] = Nazwa(p.logi[i].plik.filename());
    }
    for (std::size_t st = 0; st < k.grupy.studenci.size(); ++st)
        for (const Zgloszenie& z : k.grupy.studenci[st].zgloszenia) {
            // This overwrites the file's own number set above, so that loop has to run first. When
            // a file holds hand-ins of several students, the last of them in the order of grupy
            // becomes its owner.
            wlasciciel[z.plik] = st;
            k.wlasciciele[z.plik] = k.grupy.studenci[st].nazwa;
        }
    std::vector<const OdciskPliku*> odciski;
    // A file without a fingerprint keeps its place as null. Dropping it would shift the indexes,
    // and para.a and para.b are used to look up both p.logi and wlasciciele.
    for (const auto& o : p.odciski)
        odciski.push_back(o ? &*o : nullptr);
    k.pary = ZnajdzKopie(odciski, wlasciciel, watki);
    // Stable, so pairs of equal similarity stay in the order the search gave them.
    std::stable_sort(k.pary.begin(), k.pary.end(),
                     [](const ParaKopii& x, const ParaKopii& y) { return x.podobienstwo > y.podobienstwo; });
    return k;
}

int Kopie_(const Argumenty& a, Srodowisko& s, std::ostream& out) {
    const auto pliki = Pliki(a);
    const Partia p = CzytajPartie(pliki, true, a, s);
    const std::vector<std::string> lista = a.lista ? Lista(a) : std::vector<std::string>{};
    const Kopie k = SzukajKopii(p, a.lista ? &lista : nullptr, a.watki);
    Tabela t;
    t.kolumny = {{"student", "student_a"},     {"plik", "plik_a"}, {"student", "student_b"},
                 {"plik", "plik_b"},           {"podobieństwo %", "podobienstwo", true},
                 {"co wspólne", "co_wspolne"}};
    for (const ParaKopii& para : k.pary)
        t.wiersze.push_back({k.wlasciciele[para.a], Nazwa(p.logi[para.a].plik), k.wlasciciele[para.b],
                             Nazwa(p.logi[para.b].plik), static_cast<long long>(para.podobienstwo), para.coWspolne});
    if (a.format == Format::Tabela && t.wiersze.empty())
        out << "Nie znaleziono podobnych prac.\n";
    else
        Wypisz(t, a.format, out);
    // Found pairs do not change the exit code, only unread files do.
    return p.nieodczytane ? KodNieodczytane : KodDobry;
}

} // namespace kantrix::sprawdz::polecenia
