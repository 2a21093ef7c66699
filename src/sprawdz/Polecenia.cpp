/*
 * Parses a command line, runs one of three commands over a batch of save files and turns the
 * outcome into an exit status. Wykonaj is the entry: Czytaj fills an Argumenty, then Logi, Uruchom
 * or Lintuj checks its options, gets the paths from Pliki and has Rownolegle fill a vector with
 * one result per file. Output and status are made afterwards from that vector, so they follow the
 * file list and not the order in which the work finishes. Wrong usage and an empty file list
 * travel to Wykonaj as exceptions, while an unreadable file is kept as text in its own result and
 * the rest of the batch goes on.
 */
#include "sprawdz/Polecenia.h"

#include "core/StanProcesora.h"
#include "pm/PamiecMikroprogramu.h"
#include "sprawdz/Lint.h"
#include "sprawdz/Logi.h"
#include "sprawdz/Pliki.h"
#include "sprawdz/Uruchom.h"
#include "sprawdz/Wyjscie.h"
#include "storage/PlikZapisow.h"

#include <charconv>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

namespace kantrix::sprawdz {

namespace fs = std::filesystem;
namespace pz = PlikZapisow;

// The slot range, the default limit and the exit codes are plain text here, so a change to
// pz::LiczbaSlotow, DomyslnyLimitCykli or the Kod constants needs a matching edit.
std::string TekstPomocy() {
    return "kantrix-sprawdz: sprawdzanie plików zapisów (*.orx) po zajęciach\n"
           "\n"
           "Użycie:\n"
           "  kantrix-sprawdz logi PLIK|KATALOG... [--csv|--json]\n"
           "  kantrix-sprawdz uruchom PLIK|KATALOG... --pm N --pao M [--cykle K]\n"
           "                  [--oczekuj WARUNKI | --oczekuj-z PLIK] [--przerwania] [--csv|--json]\n"
           "  kantrix-sprawdz lint PLIK... --pm N [--csv|--json]\n"
           "  kantrix-sprawdz --help\n"
           "\n"
           "Polecenia:\n"
           "  logi     Jeden wiersz na każdy log pracy każdego pliku: plik, numer logu, opis\n"
           "           (imię i nazwisko, ćwiczenie), data z nagłówka logu, godzina zakończenia,\n"
           "           liczba cykli, liczba błędów, ocena, czy symulację zakończono\n"
           "           podsumowaniem i czy zakończyła się oceną niedostateczną (dziesiąty błąd).\n"
           "           Katalogi są przeszukiwane rekurencyjnie (pliki *.orx).\n"
           "  uruchom  Wczytuje slot PM N i slot PAO M, zeruje rejestry jak „Wyzerowanie\n"
           "           REJESTRÓW” i wykonuje program bez sprawdzania wiedzy i bez logu, aż\n"
           "           maszyna się zatrzyma (mikrorozkaz skacze do siebie i niczego nie zmienia)\n"
           "           albo wykona K mikrorozkazów. Podaje liczbę cykli, rejestry różne od 0\n"
           "           i zmienione komórki PAO; dla katalogu jeden wiersz na plik i podsumowanie.\n"
           "  lint     Ostrzeżenia o mikroprogramie ze slotu PM N: wiersz, pole i reguła cyklu.\n"
           "\n"
           "Opcje:\n"
           "  --pm N            slot mikroprogramu (1-5)\n"
           "  --pao M           slot pamięci operacyjnej (1-5)\n"
           "  --cykle K         najwyżej K mikrorozkazów (domyślnie 1000000)\n"
           "  --przerwania      zezwolenie na przerwania (domyślnie wyłączone)\n"
           "  --oczekuj WARUNKI oczekiwane wyniki, rozdzielone średnikiem lub nowym wierszem,\n"
           "                    np. \"A = 75; MQ = 0FFFFh; PAO[20] = 10010b; cykle <= 500\"\n"
           "  --oczekuj-z PLIK  oczekiwane wyniki z pliku, jeden warunek w wierszu (# komentarz)\n"
           "  --csv             wynik w formacie CSV (UTF-8)\n"
           "  --json            wynik w formacie JSON (UTF-8)\n"
           "  --watki N         liczba wątków (domyślnie jeden na rdzeń)\n"
           "  -h, --help        ten opis\n"
           "\n"
           "Warunki: REJESTR, PAO[adres], cykle lub zatrzymany; relacja = != < <= > >=;\n"
           "wartość dziesiętna (-32768..65535), szesnastkowa z „h” (0FFFFh) albo dwójkowa\n"
           "z „b” (10010b); dla „zatrzymany” tak albo nie. Wartość dziesiętna od -32768\n"
           "do 32767 porównuje się ze słowem ze znakiem, szesnastkowa, dwójkowa i dziesiętna\n"
           "powyżej 32767 ze słowem bez znaku (0..65535).\n"
           "\n"
           "Kody wyjścia:\n"
           "  0  wszystkie pliki odczytane (uruchom: warunki spełnione; lint: bez ostrzeżeń)\n"
           "  1  któregoś pliku nie udało się odczytać\n"
           "  2  błąd w wierszu poleceń lub w warunkach\n"
           "  3  uruchom: któryś warunek niespełniony; lint: są ostrzeżenia\n";
}

namespace {

// Czytaj only records what was given; each command decides which combinations it accepts. The
// optionals keep an omitted option apart from a given one, so a command can require or refuse it.
struct Argumenty {
    std::string polecenie;
    std::vector<std::string> sciezki;
    Format format = Format::Tabela;
    std::optional<int> pm, pao;
    long long cykle = DomyslnyLimitCykli;
    // cykle has a default, so its value cannot show whether --cykle was given; logi and lint
    // refuse the option by this flag.
    bool cyklePodane = false;
    bool przerwania = false;
    // Each --oczekuj adds an entry, while the options that store a single value keep the last one
    // given.
    std::vector<std::string> oczekuj;
    std::optional<std::string> oczekujZ;
    unsigned watki = 0;
    bool pomoc = false;
};

class BladUzycia : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Both bounds are inclusive and the whole text must be the number: for --pm, "3" passes, while
// "3x" stops before the end and "0" is below od. A number too large for long long sets ec and
// gives the same message.
long long Liczba(const std::string& opcja, const std::string& t, long long od, long long doo) {
    long long w = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), w);
    if (ec != std::errc() || p != t.data() + t.size() || w < od || w > doo)
        throw BladUzycia("opcja " + opcja + " wymaga liczby od " + std::to_string(od) + " do " +
                         std::to_string(doo) + ", podano „" + t + "”");
    return w;
}

// Walks the arguments once. Options may stand before or after the command, because the first
// argument that is not an option becomes the command and later ones become paths.
Argumenty Czytaj(const std::vector<std::string>& a) {
    Argumenty w;
    std::size_t i = 0;
    bool koniecOpcji = false;
    // Gives the value joined with "=" if there is one, otherwise takes the next argument and moves
    // i past it, so the main loop does not read it again. That argument is taken even if it starts
    // with a dash.
    auto wartosc = [&](const std::string& opcja, std::optional<std::string>& wbudowana) {
        if (wbudowana) return *wbudowana;
        if (i + 1 >= a.size()) throw BladUzycia("opcja " + opcja + " wymaga wartości");
        return a[++i];
    };
    for (; i < a.size(); ++i) {
        std::string arg = a[i];
        // A lone "-" is too short to be an option and counts as a plain argument. After "--" the
        // same holds for everything, which lets a path start with a dash.
        if (koniecOpcji || arg.size() < 2 || arg[0] != '-') {
            if (w.polecenie.empty())
                w.polecenie = arg;
            else
                w.sciezki.push_back(arg);
            continue;
        }
        if (arg == "--") {
            koniecOpcji = true;
            continue;
        }
        std::optional<std::string> wbudowana;
        // Only the first "=" splits, so "--oczekuj=A=75" gives the option "--oczekuj" and the
        // value "A=75". The value has to be copied out before arg is cut down to the name.
        if (const auto rowna = arg.find('='); arg.rfind("--", 0) == 0 && rowna != std::string::npos) {
            wbudowana = arg.substr(rowna + 1);
            arg = arg.substr(0, rowna);
        }
        if (arg == "-h" || arg == "--help" || arg == "--pomoc") {
            w.pomoc = true;
        } else if (arg == "--csv") {
            w.format = Format::Csv;
        } else if (arg == "--json") {
            w.format = Format::Json;
        } else if (arg == "--pm") {
            w.pm = static_cast<int>(Liczba(arg, wartosc(arg, wbudowana), 1, pz::LiczbaSlotow));
        } else if (arg == "--pao") {
            w.pao = static_cast<int>(Liczba(arg, wartosc(arg, wbudowana), 1, pz::LiczbaSlotow));
        } else if (arg == "--cykle") {
            // The upper bound is below the long long maximum of about 9.2e18, so a cycle counter
            // that stops at the limit cannot overflow.
            w.cykle = Liczba(arg, wartosc(arg, wbudowana), 1, 4'000'000'000'000'000'000LL);
            w.cyklePodane = true;
        } else if (arg == "--watki") {
            w.watki = static_cast<unsigned>(Liczba(arg, wartosc(arg, wbudowana), 1, 1024));
        } else if (arg == "--przerwania") {
            w.przerwania = true;
        } else if (arg == "--oczekuj") {
            w.oczekuj.push_back(wartosc(arg, wbudowana));
        } else if (arg == "--oczekuj-z") {
            w.oczekujZ = wartosc(arg, wbudowana);
        } else {
            throw BladUzycia("nieznana opcja „" + arg + "”");
        }
    }
    return w;
}

// A file name as printed; control characters are shown as "?".
std::string Nazwa(const fs::path& p) {
    return BezZnakowSterujacych(p.string());
}

// Kept apart from BladUzycia because Wykonaj gives it status 1 and no hint about the help.
class BrakPlikow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Never returns an empty list: no paths at all is a usage error, while paths that lead to no file
// raise BrakPlikow. The commands call it after checking their options, so a usage error is
// reported before the file search.
std::vector<fs::path> Pliki(const Argumenty& a) {
    if (a.sciezki.empty()) throw BladUzycia("podaj co najmniej jeden plik lub katalog");
    auto p = ZbierzPliki(a.sciezki);
    if (p.empty()) throw BrakPlikow("nie znaleziono plików *.orx");
    return p;
}

void Wymagaj(bool warunek, const std::string& opis) {
    if (!warunek) throw BladUzycia(opis);
}

// --- logi -----------------------------------------------------------------------

int Logi(const Argumenty& a, Srodowisko& s) {
    Wymagaj(!a.pm && !a.pao && a.oczekuj.empty() && !a.oczekujZ && !a.przerwania && !a.cyklePodane,
            "polecenie logi przyjmuje tylko pliki, katalogi, --csv, --json i --watki");
    const auto pliki = Pliki(a);
    // Sized in advance so that each task assigns only its own element; the vector must not grow
    // while Rownolegle runs.
    std::vector<LogiPliku> wyniki(pliki.size());
    Rownolegle(
        pliki.size(), a.watki, [&](std::size_t i) { wyniki[i] = CzytajLogi(pliki[i]); },
        s.postep ? &s.err : nullptr);

    Tabela t;
    t.kolumny = {{"plik", "plik"},
                 {"log", "log", true},
                 {"opis", "opis"},
                 {"data", "data"},
                 {"godzina", "godzina"},
                 {"cykle", "cykle", true},
                 {"błędy", "bledy", true},
                 {"ocena", "ocena", true},
                 {"podsumowanie", "podsumowanie"},
                 {"niezaliczony", "niezaliczony"},
                 {"uwagi", "uwagi"}};
    bool wszystkie = true;
    for (const LogiPliku& w : wyniki) {
        if (!w.blad.empty()) {
            wszystkie = false;
            // Cells match kolumny by position: the file name, nine empty cells and the remark make
            // the eleven columns. A new column needs a cell in all three kinds of row.
            t.wiersze.push_back({Nazwa(w.plik), {}, {}, {}, {}, {}, {}, {}, {}, {}, w.blad});
            continue;
        }
        // A file without logs still gets a row, so it does not vanish from the table, but it
        // leaves the exit status alone.
        if (w.logi.empty()) {
            t.wiersze.push_back(
                {Nazwa(w.plik), {}, {}, {}, {}, {}, {}, {}, {}, {}, std::string("brak logów")});
            continue;
        }
        for (const OpisLogu& o : w.logi) {
            Komorka godzina = o.godzina.empty() ? Komorka{} : Komorka{o.godzina};
            Komorka data = o.data.empty() ? Komorka{} : Komorka{o.data};
            t.wiersze.push_back({Nazwa(w.plik), static_cast<long long>(o.numer), o.opis, data, godzina,
                                 o.cykle, o.bledy, static_cast<long long>(o.ocena), o.podsumowanie,
                                 o.niezaliczony, Komorka{}});
        }
    }
    Wypisz(t, a.format, s.out);
    return wszystkie ? KodDobry : KodNieodczytane;
}

// --- uruchom --------------------------------------------------------------------

std::string TekstRelacji(const WynikSprawdzenia& w) {
    return w.zgodne ? "ok" : "BŁĄD, jest " + w.znaleziono;
}

// Expects a run without an error text: after a failed read p.sprawdzenia is empty and the loop
// over the expectations would index past its end.
void Szczegoly(const PrzebiegPliku& p, const UstawieniaPrzebiegu& u, std::ostream& out) {
    out << "Plik: " << Nazwa(p.plik) << '\n';
    out << "Mikroprogram: PM " << u.slotPM << " „" << BezZnakowSterujacych(p.opisPM) << "”\n";
    out << "Program: PAO " << u.slotPAO << " „" << BezZnakowSterujacych(p.opisPAO) << "”\n";
    out << "Cykle: " << p.wynik.cykle << '\n';
    out << "Zatrzymany: " << (p.wynik.zatrzymany ? "tak" : "nie (osiągnięto limit cykli)") << '\n';
    out << "Rejestry różne od 0:\n";
    for (int n = 0; n < rej::Liczba; ++n) {
        const std::string_view nazwa = NazwaRejestru(n);
        const std::int16_t v = p.wynik.rejestry[static_cast<std::size_t>(n)];
        if (nazwa.empty() || n == rej::TAKT || n == rej::RBPS || v == 0) continue;
        std::string kol(nazwa);
        // Pads short names to six characters so the values line up; a longer name is kept whole.
        kol.resize(std::max<std::size_t>(kol.size(), 6), ' ');
        out << "  " << kol << TekstSlowa(v) << '\n';
    }
    out << "Zmienione komórki PAO:";
    bool jest = false;
    for (std::size_t a = 0; a < 256; ++a) {
        // Compares memory before and after the run, so a cell that was changed and then restored
        // is not listed.
        if (p.wynik.pamiecPrzed[a] == p.wynik.pamiecPo[a]) continue;
        jest = true;
        out << "\n  PAO[" << a << "]  " << TekstSlowa(static_cast<std::int16_t>(p.wynik.pamiecPrzed[a]))
            << " -> " << TekstSlowa(static_cast<std::int16_t>(p.wynik.pamiecPo[a]));
    }
    out << (jest ? "\n" : " brak\n");
    if (!u.oczekiwania.empty()) {
        out << "Oczekiwania:\n";
        for (std::size_t k = 0; k < u.oczekiwania.size(); ++k)
            out << "  " << u.oczekiwania[k].tekst << ": " << TekstRelacji(p.sprawdzenia[k]) << '\n';
        out << "Zgodne: " << p.zgodne << " z " << u.oczekiwania.size() << '\n';
    }
}

// Checks the options and parses all the conditions before looking for files, so one malformed
// condition stops the batch before any program runs. The tasks then share u by reference and only
// read it.
int Uruchom(const Argumenty& a, Srodowisko& s) {
    Wymagaj(a.pm.has_value(), "polecenie uruchom wymaga --pm N");
    Wymagaj(a.pao.has_value(), "polecenie uruchom wymaga --pao M");
    Wymagaj(a.oczekuj.empty() || !a.oczekujZ, "podaj --oczekuj albo --oczekuj-z, nie oba");
    UstawieniaPrzebiegu u;
    u.slotPM = *a.pm;
    u.slotPAO = *a.pao;
    u.limit = a.cykle;
    u.przerwania = a.przerwania;
    std::string warunki;
    std::string zrodlo = "--oczekuj";
    if (a.oczekujZ) {
        std::ifstream f(*a.oczekujZ, std::ios::binary);
        Wymagaj(static_cast<bool>(f), "nie można odczytać pliku warunków „" + *a.oczekujZ + "”");
        std::ostringstream b;
        b << f.rdbuf();
        warunki = b.str();
        zrodlo = *a.oczekujZ;
    } else {
        // The line break keeps conditions from separate options apart, and numbering runs on
        // across them: with "A = 1; B = 2" and then "C = 3", an error in the last is reported as
        // number 3.
        for (const std::string& w : a.oczekuj)
            warunki += w + "\n";
    }
    const Oczekiwania o = CzytajOczekiwania(warunki);
    if (o.blad) throw BladUzycia(zrodlo + ", wiersz " + std::to_string(o.blad->wiersz) + ": " + o.blad->opis);
    u.oczekiwania = o.lista;

    const auto pliki = Pliki(a);
    std::vector<PrzebiegPliku> wyniki(pliki.size());
    Rownolegle(
        pliki.size(), a.watki, [&](std::size_t i) { wyniki[i] = UruchomPlik(pliki[i], u); },
        s.postep ? &s.err : nullptr);

    int nieodczytane = 0, zatrzymane = 0, zgodnePliki = 0;
    for (const PrzebiegPliku& p : wyniki) {
        if (!p.blad.empty()) {
            ++nieodczytane;
            continue;
        }
        if (p.wynik.zatrzymany) ++zatrzymane;
        // Without conditions both sides are 0, so each file that was read counts as passed.
        if (p.zgodne == static_cast<int>(u.oczekiwania.size())) ++zgodnePliki;
    }
    // An unreadable file outranks a failed condition: if one of three files cannot be read and
    // another fails a condition, the status is KodNieodczytane. Unreadable files are not in
    // zgodnePliki either, so the second test is only meaningful once the first has ruled them out.
    const int kod = nieodczytane > 0                                ? KodNieodczytane
                    : zgodnePliki < static_cast<int>(wyniki.size()) ? KodNiezgodne
                                                                    : KodDobry;

    std::error_code ec;
    // The detailed report is for one file named directly; a directory that happens to hold a
    // single file still gets the table. Passing ec makes is_directory report trouble as false
    // instead of throwing.
    const bool jedenPlik = wyniki.size() == 1 && a.sciezki.size() == 1 && !fs::is_directory(a.sciezki[0], ec);
    if (jedenPlik && a.format == Format::Tabela) {
        const PrzebiegPliku& p = wyniki[0];
        if (!p.blad.empty()) {
            s.err << "kantrix-sprawdz: " << Nazwa(p.plik) << ": " << p.blad << '\n';
            return kod;
        }
        Szczegoly(p, u, s.out);
        return kod;
    }

    Tabela t;
    t.kolumny = {{"plik", "plik"},           {"mikroprogram", "mikroprogram"},
                 {"cykle", "cykle", true},   {"zatrzymany", "zatrzymany"},
                 {"zgodne", "zgodne", true}, {"warunki", "warunki", true},
                 {"niezgodne", "niezgodne"}, {"uwagi", "uwagi"}};
    for (const PrzebiegPliku& p : wyniki) {
        if (!p.blad.empty()) {
            t.wiersze.push_back({Nazwa(p.plik), {}, {}, {}, {}, {}, {}, p.blad});
            continue;
        }
        std::string niezgodne;
        for (std::size_t k = 0; k < p.sprawdzenia.size(); ++k)
            if (!p.sprawdzenia[k].zgodne)
                niezgodne += (niezgodne.empty() ? "" : "; ") + u.oczekiwania[k].tekst + " (jest " +
                             p.sprawdzenia[k].znaleziono + ")";
        t.wiersze.push_back({Nazwa(p.plik), p.opisPM, p.wynik.cykle, p.wynik.zatrzymany,
                             static_cast<long long>(p.zgodne), static_cast<long long>(u.oczekiwania.size()),
                             niezgodne, Komorka{}});
    }
    Wypisz(t, a.format, s.out);
    // With CSV or JSON the summary goes to the error stream, so standard output holds only the
    // formatted data.
    std::ostream& podsumowanie = a.format == Format::Tabela ? s.out : s.err;
    podsumowanie << "Plików: " << wyniki.size() << ", nieodczytanych: " << nieodczytane
                 << ", zatrzymanych: " << zatrzymane
                 << ", ze wszystkimi warunkami spełnionymi: " << zgodnePliki << '\n';
    return kod;
}

// --- lint -----------------------------------------------------------------------

struct LintPliku {
    // When this is not empty the file gave no result and ostrzezenia is empty.
    std::string blad;
    std::vector<Ostrzezenie> ostrzezenia;
};

// Turns a damaged file or an empty slot into text in blad, so a BladPliku does not leave the task
// and the other files are still checked. A marker of 0 means an empty slot and is tested before
// loading.
LintPliku LintujPlik(const fs::path& plik, int slot) {
    LintPliku w;
    w.blad = BladOdczytu(plik);
    if (!w.blad.empty()) return w;
    try {
        if (pz::CzytajZnacznikPM(plik, slot) == 0) {
            w.blad = "slot PM " + std::to_string(slot) + " jest pusty";
            return w;
        }
        auto pm = std::make_unique<PamiecMikroprogramu>();
        pz::CzytajPM(plik, slot, *pm);
        w.ostrzezenia = Lint(*pm);
    } catch (const BladPliku&) {
        w.blad = "plik uszkodzony: nie można odczytać slotu PM";
    }
    return w;
}

int Lintuj(const Argumenty& a, Srodowisko& s) {
    Wymagaj(a.pm.has_value(), "polecenie lint wymaga --pm N");
    Wymagaj(!a.pao && a.oczekuj.empty() && !a.oczekujZ && !a.przerwania && !a.cyklePodane,
            "polecenie lint nie przyjmuje --pao, --cykle, --przerwania ani warunków");
    const auto pliki = Pliki(a);
    std::vector<LintPliku> wyniki(pliki.size());
    Rownolegle(
        pliki.size(), a.watki, [&](std::size_t i) { wyniki[i] = LintujPlik(pliki[i], *a.pm); },
        s.postep ? &s.err : nullptr);

    // The file column exists only for more than one file. The header and the rows below must both
    // follow this flag, or the cells shift against their columns.
    const bool zPlikiem = pliki.size() > 1;
    Tabela t;
    if (zPlikiem) t.kolumny.push_back({"plik", "plik"});
    t.kolumny.push_back({"wiersz", "wiersz", true});
    t.kolumny.push_back({"pole", "pole"});
    t.kolumny.push_back({"reguła", "regula"});
    t.kolumny.push_back({"opis", "opis"});
    bool nieodczytane = false, ostrzezenia = false;
    for (std::size_t i = 0; i < wyniki.size(); ++i) {
        const LintPliku& w = wyniki[i];
        if (!w.blad.empty()) {
            nieodczytane = true;
            s.err << "kantrix-sprawdz: " << Nazwa(pliki[i]) << ": " << w.blad << '\n';
            continue;
        }
        for (const Ostrzezenie& o : w.ostrzezenia) {
            ostrzezenia = true;
            std::vector<Komorka> r;
            if (zPlikiem) r.emplace_back(Nazwa(pliki[i]));
            r.emplace_back(static_cast<long long>(o.wiersz));
            r.emplace_back(o.pole);
            r.emplace_back(std::string(NazwaReguly(o.regula)));
            r.emplace_back(o.opis);
            t.wiersze.push_back(std::move(r));
        }
    }
    // CSV and JSON are written even with no warnings, so a reader of the output gets a valid empty
    // result. In table form the all-clear line appears only if every file was read, since an
    // unreadable one may have warnings nobody saw.
    if (a.format != Format::Tabela || ostrzezenia)
        Wypisz(t, a.format, s.out);
    else if (!nieodczytane)
        s.out << "Brak ostrzeżeń.\n";
    // As in uruchom, an unreadable file outranks the findings in the others.
    return nieodczytane ? KodNieodczytane : ostrzezenia ? KodNiezgodne : KodDobry;
}

} // namespace

// Turns the two exception types of this program into a message and a status; other exceptions pass
// through to the caller.
int Wykonaj(const std::vector<std::string>& argumenty, Srodowisko& s) {
    try {
        const Argumenty a = Czytaj(argumenty);
        // Tested before the empty command, so "--help" works alone. Czytaj has already read the
        // whole line by then, so an unknown option next to "--help" is still an error.
        if (a.pomoc || a.polecenie == "pomoc") {
            s.out << TekstPomocy();
            return KodDobry;
        }
        if (a.polecenie.empty()) throw BladUzycia("podaj polecenie: logi, uruchom albo lint");
        if (a.polecenie == "logi") return Logi(a, s);
        if (a.polecenie == "uruchom") return Uruchom(a, s);
        if (a.polecenie == "lint") return Lintuj(a, s);
        throw BladUzycia("nieznane polecenie „" + a.polecenie + "”");
    } catch (const BrakPlikow& b) {
        s.err << "kantrix-sprawdz: " << b.what() << '\n';
        return KodNieodczytane;
    } catch (const BladUzycia& b) {
        s.err << "kantrix-sprawdz: " << b.what() << "\nSpróbuj „kantrix-sprawdz --help”.\n";
        return KodUzycia;
    }
}

} // namespace kantrix::sprawdz
