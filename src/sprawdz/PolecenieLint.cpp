// The command "lint": the warnings about a slot's microprogram, a row each.
#include "sprawdz/Lint.h"
#include "sprawdz/PoleceniaWspolne.h"
#include "sprawdz/Uruchom.h"
#include "sprawdz/Wyjscie.h"

namespace kantrix::sprawdz::polecenia {

int Lintuj(const Argumenty& a, Srodowisko& s, std::ostream& out) {
    Wymagaj(a.pm.has_value(), "polecenie lint wymaga --pm N");
    const auto pliki = Pliki(a);
    std::vector<LintPliku> wyniki(pliki.size());
    // Each worker writes only its own element of a vector sized beforehand, so no lock is needed
    // and the results stay in the order of the files, whatever the number of threads.
    Rownolegle(
        pliki.size(), a.watki,
        [&](std::size_t i) {
            wyniki[i] = pliki[i].blad.empty() ? LintujPlik(pliki[i].plik, *a.pm) : LintPliku{pliki[i].blad, {}};
        },
        s.postep ? &s.err : nullptr);

    const bool zPlikiem = pliki.size() > 1;
    Tabela t;
    // The same condition guards the cell in the rows below; the two must change together or the
    // cells slip out of their columns.
    if (zPlikiem) t.kolumny.push_back({"plik", "plik"});
    t.kolumny.push_back({"wiersz", "wiersz", true});
    t.kolumny.push_back({"pole", "pole"});
    t.kolumny.push_back({"reguła", "regula"});
    t.kolumny.push_back({"opis", "opis"});
    bool nieodczytane = false, ostrzezenia = false;
    for (std::size_t i = 0; i < wyniki.size(); ++i) {
        const LintPliku& w = wyniki[i];
        // An unread file gets no row, only a message, and the rest are still listed.
        if (!w.blad.empty()) {
            nieodczytane = true;
            s.err << "kantrix-sprawdz: " << Nazwa(pliki[i].plik) << ": " << w.blad << '\n';
            continue;
        }
        for (const Ostrzezenie& o : w.ostrzezenia) {
            ostrzezenia = true;
            std::vector<Komorka> r;
            if (zPlikiem) r.emplace_back(Nazwa(pliki[i].plik));
            r.emplace_back(static_cast<long long>(o.wiersz));
            r.emplace_back(o.pole);
            r.emplace_back(std::string(NazwaReguly(o.regula)));
            r.emplace_back(o.opis);
            t.wiersze.push_back(std::move(r));
        }
    }
    // CSV and JSON are written even without rows. The sentence that there are no warnings appears
    // only when every file was read.
    if (a.format != Format::Tabela || ostrzezenia)
        Wypisz(t, a.format, out);
    else if (!nieodczytane)
        out << "Brak ostrzeżeń.\n";
    // An unread file outranks warnings.
    return nieodczytane ? KodNieodczytane : ostrzezenia ? KodNiezgodne : KodDobry;
}

} // namespace kantrix::sprawdz::polecenia
