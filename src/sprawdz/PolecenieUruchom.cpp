// The command "uruchom": each file's program run from its slots, with the
// expectations of the command line, or every case of an exercise file
// (--cwiczenie); in detail for one file, else a row a file.
#include "core/StanProcesora.h"
#include "sprawdz/Cwiczenie.h"
#include "sprawdz/PoleceniaWspolne.h"
#include "sprawdz/Uruchom.h"
#include "sprawdz/Wyjscie.h"

#include <algorithm>
#include <cstdint>

namespace kantrix::sprawdz::polecenia {

namespace fs = std::filesystem;

namespace {

std::string TekstRelacji(const WynikSprawdzenia& w) {
    return w.zgodne ? "ok" : "BŁĄD, jest " + w.znaleziono;
}

// Meant for a run without an error. The element k of p.sprawdzenia must be the result of
// expectation k in u, as the two are printed side by side.
void Szczegoly(const PrzebiegPliku& p, const UstawieniaPrzebiegu& u, std::ostream& out) {
    out << "Plik: " << Nazwa(p.plik) << '\n';
    out << "Mikroprogram: PM " << u.slotPM << " „" << TekstBezpieczny(p.opisPM) << "”\n";
    out << "Program: PAO " << u.slotPAO << " „" << TekstBezpieczny(p.opisPAO) << "”\n";
    out << "Cykle: " << p.wynik.cykle << '\n';
    out << "Zatrzymany: " << (p.wynik.zatrzymany ? "tak" : "nie (osiągnięto limit cykli)") << '\n';
    out << "Rejestry różne od 0:\n";
    for (int n = 0; n < rej::Liczba; ++n) {
        const std::string_view nazwa = NazwaRejestru(n);
        const std::int16_t v = p.wynik.rejestry[static_cast<std::size_t>(n)];
        // Numbers without a name are skipped, and TAKT and RBPS are left out whatever their value.
        if (nazwa.empty() || n == rej::TAKT || n == rej::RBPS || v == 0) continue;
        std::string kol(nazwa);
        // Pads the name to six characters to align the values. The maximum matters: a plain resize
        // to 6 would cut a longer name.
        kol.resize(std::max<std::size_t>(kol.size(), 6), ' ');
        out << "  " << kol << TekstSlowa(v) << '\n';
    }
    out << "Zmienione komórki PAO:";
    bool jest = false;
    // The list comes from comparing memory before and after the run, so a cell overwritten with
    // the value it already had does not appear.
    for (std::size_t a = 0; a < 256; ++a) {
        if (p.wynik.pamiecPrzed[a] == p.wynik.pamiecPo[a]) continue;
        jest = true;
        out << "\n  PAO[" << a << "]  " << TekstSlowa(static_cast<std::int16_t>(p.wynik.pamiecPrzed[a]))
            << " -> " << TekstSlowa(static_cast<std::int16_t>(p.wynik.pamiecPo[a]));
    }
    // Each cell begins with its own line break, so the last one still needs closing; with no
    // changes the word lands on the heading's line.
    out << (jest ? "\n" : " brak\n");
    if (!u.oczekiwania.empty()) {
        out << "Oczekiwania:\n";
        for (std::size_t k = 0; k < u.oczekiwania.size(); ++k)
            out << "  " << TekstBezpieczny(u.oczekiwania[k].tekst) << ": " << TekstRelacji(p.sprawdzenia[k])
                << '\n';
        out << "Zgodne: " << p.zgodne << " z " << u.oczekiwania.size() << '\n';
    }
    // The closing remark is left out when the expectations deal with stopping, as their own
    // results above already tell it.
    if (!p.wynik.zatrzymany && !OczekiwaniaOZatrzymaniu(u.oczekiwania))
        out << "Wynik: program nie zatrzymał się w " << u.limit << " cyklach\n";
}

// The exit code of runs: unread files first, then any file that did not pass.
int KodPrzebiegow(std::size_t pliki, int nieodczytane, int zgodne) {
    // The count zgodne must cover read files only. Of 10 files with 8 passing, the result is
    // KodNiezgodne; if one of the 10 was also unread, it is KodNieodczytane. No files at all give
    // KodDobry.
    const int odczytane = static_cast<int>(pliki) - nieodczytane;
    return nieodczytane > 0 ? KodNieodczytane : zgodne < odczytane ? KodNiezgodne : KodDobry;
}

// One file named (not a folder) and the table form: the run in detail.
bool JedenPlikWTabeli(const Argumenty& a, std::size_t pliki) {
    std::error_code ec;
    // A folder gets the table even if it holds a single file. The overload with an error code
    // makes a path that cannot be examined count as no folder instead of throwing.
    return pliki == 1 && a.sciezki.size() == 1 && !fs::is_directory(a.sciezki[0], ec) && a.format == Format::Tabela;
}

} // namespace

// Shared with the report. Both callers use it before they read the files, so bad expectations are
// reported before any program runs.
UstawieniaPrzebiegu Ustawienia(const Argumenty& a) {
    Wymagaj(a.oczekuj.empty() || !a.oczekujZ, "podaj --oczekuj albo --oczekuj-z, nie oba");
    UstawieniaPrzebiegu u;
    // The default of 1 only fills the field: uruchom demands both slots, and raport runs a program
    // only when both were given.
    u.slotPM = a.pm.value_or(1);
    u.slotPAO = a.pao.value_or(1);
    u.limit = a.cykle;
    u.przerwania = a.przerwania;
    if (!a.oczekujZ && a.oczekuj.empty()) return u;
    std::string warunki;
    std::string zrodlo = "--oczekuj";
    if (a.oczekujZ) {
        warunki = CzytajPlikTekstowy(*a.oczekujZ, "warunków", 64 * 1024);
        zrodlo = *a.oczekujZ;
    } else {
        // Each option becomes a line of its own, so both sources go through the same parser and
        // the line number in an error points to the option at fault.
        for (const std::string& w : a.oczekuj)
            warunki += w + "\n";
    }
    const Oczekiwania o = CzytajOczekiwania(warunki);
    // The error names its source, either the option or the file with the expectations.
    if (o.blad) throw BladUzycia(zrodlo + ", wiersz " + std::to_string(o.blad->wiersz) + ": " + o.blad->opis);
    u.oczekiwania = o.lista;
    return u;
}

// --- uruchom --cwiczenie ------------------------------------------------------------

CwiczenieWywolania CzytajCwiczenieWywolania(const Argumenty& a) {
    // For the cycle limit the question is whether the option was given at all, because a.cykle
    // holds a value to use in either case.
    Wymagaj(a.oczekuj.empty() && !a.oczekujZ && !a.Podana("--cykle") && !a.przerwania,
            "z --cwiczenie warunki, limit cykli i przerwania podaje plik ćwiczenia");
    const PlikCwiczenia p = CzytajPlikCwiczenia(*a.cwiczenie);
    if (p.blad)
        throw BladUzycia(*a.cwiczenie + (p.blad->wiersz > 0 ? ", " : ": ") + TekstBledu(*p.blad));
    CwiczenieWywolania w{p.cwiczenie};
    // Both slots come from the exercise or both from the command line, never one from each. Giving
    // them in both places is refused, so it is always clear which slots were run.
    if (w.c.slotPM && w.c.slotPAO) {
        Wymagaj(!a.pm && !a.pao, "ćwiczenie „" + *a.cwiczenie + "” samo podaje sloty: bez --pm i --pao");
        w.slotPM = *w.c.slotPM;
        w.slotPAO = *w.c.slotPAO;
    } else {
        Wymagaj(a.pm && a.pao, "ćwiczenie „" + *a.cwiczenie + "” nie podaje slotów: podaj --pm N i --pao M");
        w.slotPM = *a.pm;
        w.slotPAO = *a.pao;
    }
    return w;
}

namespace {

// The run of every file on the worker threads; a file that could not be
// read gets its row with the reason instead.
template <class Wynik, class F>
std::vector<Wynik> NaKazdymPliku(const std::vector<Wejscie>& pliki, const Argumenty& a, Srodowisko& s, F uruchom) {
    // The results keep the order of the files, one element each. The type Wynik has to be default
    // constructible and to have the fields plik and blad.
    std::vector<Wynik> wyniki(pliki.size());
    Rownolegle(
        pliki.size(), a.watki,
        [&](std::size_t i) {
            if (!pliki[i].blad.empty()) {
                wyniki[i].plik = pliki[i].plik;
                wyniki[i].blad = pliki[i].blad;
                return;
            }
            // This call happens on several threads at once, so the function passed in may only
            // read what it shares. Both callers capture just constant settings.
            wyniki[i] = uruchom(pliki[i].plik);
        },
        s.postep ? &s.err : nullptr);
    return wyniki;
}

// Every case, all the files.
std::vector<PrzebiegCwiczenia> SprawdzPlikiCwiczenia(const std::vector<Wejscie>& pliki, const CwiczenieWywolania& c,
                                                     const Argumenty& a, Srodowisko& s) {
    return NaKazdymPliku<PrzebiegCwiczenia>(pliki, a, s, [&](const std::filesystem::path& plik) {
        return SprawdzPlikCwiczenia(plik, c.c, c.slotPM, c.slotPAO);
    });
}

// What failed in the cases not passed: "2: PAO[22] = -4 (jest ...); 3: nie zatrzymał się w 2000 cyklach".
std::string NiezaliczonePrzypadki(const Cwiczenie& c, const PrzebiegCwiczenia& p) {
    std::string w;
    // The cases of the run and of the exercise share the index k, and likewise the checks and the
    // expectations share j. The number shown is k + 1.
    for (std::size_t k = 0; k < p.przypadki.size(); ++k) {
        const WynikPrzypadku& r = p.przypadki[k];
        if (r.zaliczony) continue;
        std::string co;
        // A run cut off by the limit is named first, and any failed expectations follow it after a
        // comma. Without this a case could be listed as failed with no reason beside it.
        if (!r.przebieg.zatrzymany && !OczekiwaniaOZatrzymaniu(c.przypadki[k].oczekiwania))
            co = "nie zatrzymał się w " + std::to_string(c.limit) + " cyklach";
        for (std::size_t j = 0; j < r.sprawdzenia.size(); ++j)
            if (!r.sprawdzenia[j].zgodne)
                co += (co.empty() ? "" : ", ") + c.przypadki[k].oczekiwania[j].tekst + " (jest " +
                      r.sprawdzenia[j].znaleziono + ")";
        w += (w.empty() ? "" : "; ") + std::to_string(k + 1) + ": " + co;
    }
    return w;
}

// The settings are read first, then every file is run, and only then is the form of the output
// chosen: details for one file, otherwise a table with a summary.
int UruchomCwiczenie(const Argumenty& a, Srodowisko& s, std::ostream& out) {
    const CwiczenieWywolania c = CzytajCwiczenieWywolania(a);
    const auto pliki = Pliki(a);
    const std::vector<PrzebiegCwiczenia> wyniki = SprawdzPlikiCwiczenia(pliki, c, a, s);
    const std::size_t n = c.c.przypadki.size();

    int nieodczytane = 0, zaliczonePliki = 0;
    for (const PrzebiegCwiczenia& p : wyniki) {
        if (!p.blad.empty())
            ++nieodczytane;
        else if (p.zaliczone == static_cast<int>(n))
            ++zaliczonePliki;
    }
    // Computed before the output splits, so the details and the table give the same exit code for
    // the same results.
    const int kod = KodPrzebiegow(wyniki.size(), nieodczytane, zaliczonePliki);
    // A true answer also guarantees exactly one result, which makes wyniki[0] valid.
    if (JedenPlikWTabeli(a, wyniki.size())) {
        const PrzebiegCwiczenia& p = wyniki[0];
        if (!p.blad.empty()) {
            s.err << "kantrix-sprawdz: " << Nazwa(p.plik) << ": " << p.blad << '\n';
            return kod;
        }
        // The student's own texts, so both read the same.
        out << "Plik: " << Nazwa(p.plik) << '\n';
        out << "Ćwiczenie: " << TekstBezpieczny(c.c.tytul) << '\n';
        out << "Mikroprogram: PM " << c.slotPM << " „" << TekstBezpieczny(p.opisPM) << "”\n";
        out << "Program: PAO " << c.slotPAO << " „" << TekstBezpieczny(p.opisPAO) << "”\n";
        for (const OpisPrzypadku& o : OpiszWyniki(c.c, p.przypadki)) {
            out << TekstBezpieczny(o.naglowek) << '\n';
            for (const std::string& l : o.linie)
                out << "  " << TekstBezpieczny(l) << '\n';
        }
        out << Podsumowanie(p.przypadki) << '\n';
        return kod;
    }

    Tabela t;
    t.kolumny = {{"plik", "plik"}, {"mikroprogram", "mikroprogram"}};
    // The width depends on the exercise: two columns, one per case, then four more. Three cases
    // make nine columns, and the rows below must add their cells in this order.
    for (std::size_t k = 0; k < n; ++k)
        t.kolumny.push_back({"przypadek " + std::to_string(k + 1), "przypadek" + std::to_string(k + 1)});
    t.kolumny.insert(t.kolumny.end(), {{"zaliczone", "zaliczone", true},
                                       {"przypadki", "przypadki", true},
                                       {"niezaliczone", "niezaliczone"},
                                       {"uwagi", "uwagi"}});
    for (const PrzebiegCwiczenia& p : wyniki) {
        std::vector<Komorka> w{Nazwa(p.plik)};
        if (!p.blad.empty()) {
            // Filling up to the full width with empty cells puts the reason in the last column,
            // uwagi, whatever the number of cases.
            w.resize(t.kolumny.size());
            w.back() = p.blad;
            t.wiersze.push_back(std::move(w));
            continue;
        }
        w.emplace_back(p.opisPM);
        for (const WynikPrzypadku& r : p.przypadki)
            w.emplace_back(r.zaliczony);
        w.emplace_back(static_cast<long long>(p.zaliczone));
        w.emplace_back(static_cast<long long>(n));
        w.emplace_back(Tekst(NiezaliczonePrzypadki(c.c, p)));
        w.emplace_back(Komorka{});
        t.wiersze.push_back(std::move(w));
    }
    Wypisz(t, a.format, out);
    // With CSV and JSON the summary goes to standard error, so that the output holds nothing but
    // data.
    std::ostream& podsumowanie = a.format == Format::Tabela ? out : s.err;
    podsumowanie << "Plików: " << wyniki.size() << ", nieodczytanych: " << nieodczytane
                 << ", ze wszystkimi przypadkami zaliczonymi: " << zaliczonePliki << '\n';
    return kod;
}

} // namespace

int Uruchom(const Argumenty& a, Srodowisko& s, std::ostream& out) {
    // Exercises branch off before the slot checks, because an exercise may name its own slots and
    // then refuses --pm and --pao.
    if (a.cwiczenie) return UruchomCwiczenie(a, s, out);
    Wymagaj(a.pm.has_value(), "polecenie uruchom wymaga --pm N");
    Wymagaj(a.pao.has_value(), "polecenie uruchom wymaga --pao M");
    const UstawieniaPrzebiegu u = Ustawienia(a);
    const auto pliki = Pliki(a);
    const std::vector<PrzebiegPliku> wyniki =
        NaKazdymPliku<PrzebiegPliku>(pliki, a, s, [&](const std::filesystem::path& plik) { return UruchomPlik(plik, u); });

    int nieodczytane = 0, zatrzymane = 0, zgodnePliki = 0;
    for (const PrzebiegPliku& p : wyniki) {
        if (!p.blad.empty()) {
            ++nieodczytane;
            continue;
        }
        // Stopping and meeting the expectations are counted apart, since PrzebiegZgodny decides
        // the second with the settings as well.
        if (p.wynik.zatrzymany) ++zatrzymane;
        if (PrzebiegZgodny(p, u)) ++zgodnePliki;
    }
    // Unread files are taken out first, so they do not pass for programs that failed to stop: 10
    // files, 1 unread and 6 stopped leave 3 not stopped.
    const int odczytane = static_cast<int>(wyniki.size()) - nieodczytane;
    const int kod = KodPrzebiegow(wyniki.size(), nieodczytane, zgodnePliki);
    if (JedenPlikWTabeli(a, wyniki.size())) {
        const PrzebiegPliku& p = wyniki[0];
        if (!p.blad.empty()) {
            s.err << "kantrix-sprawdz: " << Nazwa(p.plik) << ": " << p.blad << '\n';
            return kod;
        }
        Szczegoly(p, u, out);
        return kod;
    }

    Tabela t;
    t.kolumny = {{"plik", "plik"},           {"mikroprogram", "mikroprogram"},
                 {"cykle", "cykle", true},   {"zatrzymany", "zatrzymany"},
                 {"zgodne", "zgodne", true}, {"warunki", "warunki", true},
                 {"niezgodne", "niezgodne"}, {"uwagi", "uwagi"}};
    for (const PrzebiegPliku& p : wyniki) {
        if (!p.blad.empty()) {
            // The reason goes into the eighth and last cell; the six between stay empty instead of
            // showing zeros for a run that never took place.
            t.wiersze.push_back({Nazwa(p.plik), {}, {}, {}, {}, {}, {}, p.blad});
            continue;
        }
        t.wiersze.push_back({Nazwa(p.plik), p.opisPM, p.wynik.cykle, p.wynik.zatrzymany,
                             static_cast<long long>(p.zgodne), static_cast<long long>(u.oczekiwania.size()),
                             Tekst(Niezgodne(p, u)), Tekst(UwagiPrzebiegu(p, u))});
    }
    Wypisz(t, a.format, out);
    std::ostream& podsumowanie = a.format == Format::Tabela ? out : s.err;
    podsumowanie << "Plików: " << wyniki.size() << ", nieodczytanych: " << nieodczytane
                 << ", zatrzymanych: " << zatrzymane << ", niezatrzymanych: " << odczytane - zatrzymane
                 << ", ze wszystkimi warunkami spełnionymi: " << zgodnePliki << '\n';
    return kod;
}

} // namespace kantrix::sprawdz::polecenia
