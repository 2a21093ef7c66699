// The command "raport": the group's HTML page, with the lint and run
// (or exercise) results of every file when --pm or --cwiczenie is given.
#include "sprawdz/Cwiczenie.h"
#include "sprawdz/PoleceniaWspolne.h"
#include "sprawdz/Raport.h"
#include "sprawdz/Uruchom.h"

#include <optional>

namespace kantrix::sprawdz::polecenia {

int Raportuj(const Argumenty& a, Srodowisko& s, std::ostream& out) {
    // With --pm alone the report can still lint, but a run needs both slots. An exercise has its
    // own rules for slots, checked when it is read below.
    Wymagaj(a.cwiczenie || !a.pao || a.pm, "polecenie raport z --pao wymaga też --pm");
    // The exercise and the settings are read before the batch, so a mistake in them surfaces
    // before the work on the files begins.
    const std::optional<CwiczenieWywolania> cwiczenie =
        a.cwiczenie ? std::optional(CzytajCwiczenieWywolania(a)) : std::nullopt;
    const UstawieniaPrzebiegu u = Ustawienia(a);
    const auto pliki = Pliki(a);
    const Partia p = CzytajPartie(pliki, true, a, s);
    const std::vector<std::string> lista = a.lista ? Lista(a) : std::vector<std::string>{};
    Kopie k = SzukajKopii(p, a.lista ? &lista : nullptr, a.watki);

    DaneRaportu d;
    d.zrodla = a.sciezki;
    // The report data keeps pointers to p.logi and k.grupy, so p and k must live until
    // WypiszRaport returns.
    d.pliki = &p.logi;
    d.grupy = &k.grupy;
    d.zLista = a.lista.has_value();
    d.wlasciciele = k.wlasciciele;
    // Only the pairs are moved out of k; its grupy has to stay in place because d.grupy points to
    // it.
    d.kopie = std::move(k.pary);
    // These vectors run parallel to the files and are sized before the workers start, since each
    // worker then writes to element i alone.
    d.program.resize(pliki.size());
    d.lint.resize(pliki.size());
    if (cwiczenie) {
        // A column per case, with the verdicts the student's check gives.
        const Cwiczenie& c = cwiczenie->c;
        d.opisSprawdzenia = "ćwiczenie „" + c.tytul + "”, PM " + std::to_string(cwiczenie->slotPM) + ", PAO " +
                            std::to_string(cwiczenie->slotPAO);
        // Inside this loop k is the case index and hides the Kopie object of the same name. The
        // second case is headed "2: " and its name, or just "2" when it has none.
        for (std::size_t k = 0; k < c.przypadki.size(); ++k)
            d.przypadki.push_back(std::to_string(k + 1) +
                                  (c.przypadki[k].nazwa.empty() ? "" : ": " + c.przypadki[k].nazwa));
        d.wynikiPrzypadkow.resize(pliki.size());
        Rownolegle(
            pliki.size(), a.watki,
            [&](std::size_t i) {
                // An unread file leaves its lint and program cells empty.
                if (!p.logi[i].blad.empty()) return;
                const LintPliku l = LintujPlik(p.logi[i].plik, cwiczenie->slotPM);
                // The cell holds the number of warnings as text, or the reason the lint failed. A
                // failed lint does not stop the run below.
                d.lint[i] = l.blad.empty() ? std::to_string(l.ostrzezenia.size()) : l.blad;
                const PrzebiegCwiczenia r =
                    SprawdzPlikCwiczenia(p.logi[i].plik, c, cwiczenie->slotPM, cwiczenie->slotPAO);
                if (!r.blad.empty()) {
                    d.program[i] = r.blad;
                    return;
                }
                d.program[i] = std::to_string(r.zaliczone) + " z " + std::to_string(c.przypadki.size()) +
                               " przypadków";
                for (const WynikPrzypadku& w : r.przypadki)
                    d.wynikiPrzypadkow[i].push_back(w.zaliczony ? "zaliczony" : "niezaliczony");
            },
            s.postep ? &s.err : nullptr);
    } else if (a.pm) {
        d.opisSprawdzenia = "PM " + std::to_string(*a.pm) + (a.pao ? ", PAO " + std::to_string(*a.pao) : "");
        Rownolegle(
            pliki.size(), a.watki,
            [&](std::size_t i) {
                if (!p.logi[i].blad.empty()) return;
                const LintPliku l = LintujPlik(p.logi[i].plik, *a.pm);
                d.lint[i] = l.blad.empty() ? std::to_string(l.ostrzezenia.size()) : l.blad;
                // Without --pao the column for the program stays empty.
                if (!a.pao) return;
                const PrzebiegPliku r = UruchomPlik(p.logi[i].plik, u);
                // The first case that fits decides the cell: an error, then a program that did not
                // stop, then the count of met expectations, then the cycles. The second is skipped
                // when OczekiwaniaOZatrzymaniu holds for the expectations, so a run of that kind
                // is judged by its count, such as "2 z 3".
                if (!r.blad.empty())
                    d.program[i] = r.blad;
                else if (!r.wynik.zatrzymany && !OczekiwaniaOZatrzymaniu(u.oczekiwania))
                    d.program[i] = "nie zatrzymał się";
                else if (!u.oczekiwania.empty())
                    d.program[i] = std::to_string(r.zgodne) + " z " + std::to_string(u.oczekiwania.size());
                else
                    d.program[i] = "zatrzymany po " + std::to_string(r.wynik.cykle) + " cyklach";
            },
            s.postep ? &s.err : nullptr);
    }
    WypiszRaport(d, out);
    // Failed cases and lint warnings do not affect the exit code of a report.
    return p.nieodczytane ? KodNieodczytane : KodDobry;
}

} // namespace kantrix::sprawdz::polecenia
