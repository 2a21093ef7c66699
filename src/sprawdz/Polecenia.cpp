// The command line of kantrix-sprawdz: the help and version texts, the
// options, and the command they run (each command in PolecenieNAZWA.cpp).
#include "sprawdz/Polecenia.h"

#include "kantrix/Wersja.h"
#include "sprawdz/Pliki.h"
#include "sprawdz/PoleceniaWspolne.h"
#include "sprawdz/Uruchom.h"
#include "sprawdz/Wyjscie.h"
#include "storage/PlikZapisow.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace kantrix::sprawdz {

namespace fs = std::filesystem;
namespace pz = PlikZapisow;
using namespace polecenia;

// No line end in the text: Wykonaj adds it when it prints the version, while TekstPomocy ends its
// last line itself.
std::string TekstWersji() {
    return std::string("kantrix-sprawdz ") + KANTRIX_WERSJA;
}

// One literal, printed as it stands. The ranges, the default limit and the exit statuses in it are
// typed by hand, while the parser takes its limits from constants such as pz::LiczbaSlotow, so a
// change to an option, a command or a limit has to be repeated here.
std::string TekstPomocy() {
    return "kantrix-sprawdz: sprawdzanie plików zapisów (*.orx) po zajęciach\n"
           "\n"
           "Użycie:\n"
           "  kantrix-sprawdz logi PLIK|KATALOG... [--wg-studenta] [--lista LISTA]\n"
           "  kantrix-sprawdz uruchom PLIK|KATALOG... --pm N --pao M [--cykle K]\n"
           "                  [--oczekuj WARUNKI | --oczekuj-z PLIK] [--przerwania]\n"
           "  kantrix-sprawdz uruchom PLIK|KATALOG... --cwiczenie PLIK [--pm N --pao M]\n"
           "  kantrix-sprawdz lint PLIK|KATALOG... --pm N\n"
           "  kantrix-sprawdz kopie PLIK|KATALOG... [--lista LISTA]\n"
           "  kantrix-sprawdz raport PLIK|KATALOG... [--lista LISTA] [--pm N [--pao M] [WARUNKI]]\n"
           "                  [--cwiczenie PLIK]\n"
           "  kantrix-sprawdz pokaz PLIK --log N\n"
           "  kantrix-sprawdz --help | --version\n"
           "Każde polecenie przyjmuje -o PLIK, --watki N, a poza raportem i pokaz --csv albo --json.\n"
           "\n"
           "Polecenia:\n"
           "  logi     Jeden wiersz na każdy log pracy każdego pliku: plik, numer logu, opis\n"
           "           (imię i nazwisko, ćwiczenie), data (RRRR-MM-DD i tak, jak ją zapisał\n"
           "           komputer studenta), godzina zakończenia, liczba cykli, liczba błędów,\n"
           "           ocena, czy symulację zakończono podsumowaniem, czy zakończyła się oceną\n"
           "           niedostateczną i czego w logu brakuje (ucięty, bez podsumowania).\n"
           "           Z --wg-studenta albo --lista jeden wiersz na studenta: najlepsza,\n"
           "           ostatnia i wszystkie oceny oraz sposób dopasowania.\n"
           "           Katalogi są przeszukiwane rekurencyjnie (pliki *.orx).\n"
           "  uruchom  Wczytuje slot PM N i slot PAO M, zeruje rejestry jak „Wyzerowanie\n"
           "           REJESTRÓW” i wykonuje program bez sprawdzania wiedzy i bez logu, aż\n"
           "           maszyna się zatrzyma (mikrorozkaz skacze do siebie i niczego nie zmienia)\n"
           "           albo wykona K mikrorozkazów. Podaje liczbę cykli, rejestry różne od 0\n"
           "           i zmienione komórki PAO; dla katalogu jeden wiersz na plik i podsumowanie.\n"
           "           Program, który się nie zatrzymał, jest niezgodny, chyba że warunki\n"
           "           mówią o „zatrzymany”.\n"
           "           Z --cwiczenie każdy przypadek pliku ćwiczenia (dane, warunki, limit\n"
           "           cykli, przerwania) osobno, na slotach z ćwiczenia albo z --pm i --pao;\n"
           "           te same werdykty, które student widzi w oknie „Ćwiczenie”.\n"
           "  lint     Ostrzeżenia o mikroprogramie ze slotu PM N: wiersz, pole i reguła cyklu.\n"
           "  kopie    Pary studentów o identycznych plikach, mikroprogramach lub programach\n"
           "           (także po przenumerowaniu wierszy i pominięciu pustych) albo o wielu\n"
           "           wspólnych wierszach; ocenia nauczyciel, program tylko wskazuje.\n"
           "  raport   Strona HTML dla całej grupy (do druku na A4): studenci z ocenami,\n"
           "           histogram ocen, brakujący, pary podobnych prac, pliki nieodczytane.\n"
           "  pokaz    Tekst logu N pliku, tak jak w oknie logu, w UTF-8.\n"
           "\n"
           "Opcje:\n"
           "  --pm N            slot mikroprogramu (1-5)\n"
           "  --pao M           slot pamięci operacyjnej (1-5)\n"
           "  --cykle K         najwyżej K mikrorozkazów (domyślnie 1000000)\n"
           "  --przerwania      zezwolenie na przerwania (domyślnie wyłączone)\n"
           "  --oczekuj WARUNKI oczekiwane wyniki, rozdzielone średnikiem lub nowym wierszem,\n"
           "                    np. \"A = 75; MQ = 0FFFFh; PAO[20] = 10010b; cykle <= 500\"\n"
           "  --oczekuj-z PLIK  oczekiwane wyniki z pliku tekstowego, jeden warunek w wierszu\n"
           "                    (# komentarz)\n"
           "  --cwiczenie PLIK  plik ćwiczenia (*.cwi): przypadki z danymi i warunkami\n"
           "  --wg-studenta     jeden wiersz na studenta zamiast na log\n"
           "  --lista LISTA     lista grupy (.txt lub .csv, jeden student w wierszu)\n"
           "  --log N           numer logu (1-5) dla polecenia pokaz\n"
           "  --csv             CSV dla polskiego arkusza: UTF-8 ze znacznikiem BOM, pola\n"
           "                    rozdzielone średnikiem, wiersze zakończone CR LF\n"
           "  --json            wynik w formacie JSON (UTF-8)\n"
           "  -o PLIK           wynik do pliku zamiast na standardowe wyjście\n"
           "  --watki N         liczba wątków (domyślnie jeden na rdzeń)\n"
           "  -h, --help        ten opis\n"
           "  --version         wersja programu\n"
           "\n"
           "Warunki: REJESTR, PAO[adres], cykle lub zatrzymany; relacja = != < <= > >=;\n"
           "wartość dziesiętna (-32768..65535), szesnastkowa z „h” (0FFFFh) albo dwójkowa\n"
           "z „b” (10010b); dla „zatrzymany” tak albo nie. Wartość dziesiętna od -32768\n"
           "do 32767 porównuje się ze słowem ze znakiem, szesnastkowa, dwójkowa i dziesiętna\n"
           "powyżej 32767 ze słowem bez znaku (0..65535).\n"
           "\n"
           "Kody wyjścia:\n"
           "  0  wszystkie pliki odczytane (uruchom: warunki spełnione; lint: bez ostrzeżeń)\n"
           "  1  któregoś pliku nie udało się odczytać albo zapisać wyniku (-o)\n"
           "  2  błąd w wierszu poleceń lub w warunkach\n"
           "  3  uruchom: któryś warunek niespełniony lub program się nie zatrzymał;\n"
           "     lint: są ostrzeżenia\n";
}

namespace {

// --- the command line -------------------------------------------------------------

long long Liczba(const std::string& opcja, const std::string& t, long long od, long long doo) {
    // from_chars skips no spaces and takes no plus sign, so " 3" and "+3" are refused like any
    // other text that is not a number.
    long long w = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), w);
    // Three refusals share one message: no number or one too big for long long (ec), text left
    // after the number (p short of the end), and a number outside od..doo. For "--pm 3x" the value
    // 3 is read, but p stops at the x, so it is refused.
    if (ec != std::errc() || p != t.data() + t.size() || w < od || w > doo)
        throw BladUzycia("opcja " + opcja + " wymaga liczby od " + std::to_string(od) + " do " +
                         std::to_string(doo) + ", podano „" + t + "”");
    return w;
}

// One option: its names (the first is the main one, used in messages), a
// value or none, and what it sets. Which command takes it is said by the
// command (Polecenie::opcje).
struct Opcja {
    // Views of string literals, so they stay valid as long as the program runs. Each spelling must
    // belong to one option only, since Czytaj looks an option up by any of them.
    std::vector<std::string_view> nazwy;
    // Decides in Czytaj whether the next argument is consumed as the value, and whether "=value"
    // is allowed.
    bool zWartoscia;
    // `opcja` is the spelling the user typed, so that an error from Liczba quotes it; `wartosc` is
    // empty for an option without a value.
    std::function<void(Argumenty&, const std::string& opcja, const std::string& wartosc)> ustaw;
};

// Built on the first call and never changed, so Czytaj may keep a pointer to an entry. Most
// setters overwrite, so the last use wins: "--csv --json" gives JSON and "--pm 1 --pm 2" gives
// slot 2. Only --oczekuj collects the values of all its uses.
const std::vector<Opcja>& Opcje() {
    static const std::vector<Opcja> o = {
        {{"--help", "-h", "--pomoc"}, false, [](Argumenty& a, auto&, auto&) { a.pomoc = true; }},
        {{"--version", "--wersja"}, false, [](Argumenty& a, auto&, auto&) { a.wersja = true; }},
        {{"--csv"}, false, [](Argumenty& a, auto&, auto&) { a.format = Format::Csv; }},
        {{"--json"}, false, [](Argumenty& a, auto&, auto&) { a.format = Format::Json; }},
        {{"-o", "--wyjscie"}, true, [](Argumenty& a, auto&, const std::string& w) { a.wyjscie = w; }},
        {{"--watki"}, true,
         [](Argumenty& a, const std::string& o, const std::string& w) {
             // The lower bound is 1 because 0 is the default in Argumenty and means one thread a
             // core to Rownolegle. The range also keeps the cast to unsigned exact.
             a.watki = static_cast<unsigned>(Liczba(o, w, 1, 1024));
         }},
        {{"--pm"}, true,
         [](Argumenty& a, const std::string& o, const std::string& w) {
             // The bound comes from the slot file's own constant, so a number that passes here
             // names a slot the file format has.
             a.pm = static_cast<int>(Liczba(o, w, 1, pz::LiczbaSlotow));
         }},
        {{"--pao"}, true,
         [](Argumenty& a, const std::string& o, const std::string& w) {
             a.pao = static_cast<int>(Liczba(o, w, 1, pz::LiczbaSlotow));
         }},
        {{"--log"}, true,
         [](Argumenty& a, const std::string& o, const std::string& w) {
             a.log = static_cast<int>(Liczba(o, w, 1, pz::LiczbaLogow));
         }},
        {{"--cykle"}, true,
         [](Argumenty& a, const std::string& o, const std::string& w) {
             // Argumenty::cykle already holds DomyslnyLimitCykli, so without this option the
             // default limit stays in force.
             a.cykle = Liczba(o, w, 1, MaksymalnyLimitCykli);
         }},
        {{"--przerwania"}, false, [](Argumenty& a, auto&, auto&) { a.przerwania = true; }},
        {{"--oczekuj"}, true, [](Argumenty& a, auto&, const std::string& w) { a.oczekuj.push_back(w); }},
        {{"--oczekuj-z"}, true, [](Argumenty& a, auto&, const std::string& w) { a.oczekujZ = w; }},
        {{"--cwiczenie"}, true, [](Argumenty& a, auto&, const std::string& w) { a.cwiczenie = w; }},
        {{"--lista"}, true, [](Argumenty& a, auto&, const std::string& w) { a.lista = w; }},
        {{"--wg-studenta"}, false, [](Argumenty& a, auto&, auto&) { a.wgStudenta = true; }},
    };
    return o;
}

// One pass from left to right. The first argument that is not an option is the command, later ones
// are paths, and options may stand anywhere, even before the command; that is why Wykonaj, not
// this loop, checks whether the command takes them. "uruchom a.orx --pm 2" gives polecenie
// "uruchom", sciezki {"a.orx"}, pm 2 and opcje {"--pm"}.
Argumenty Czytaj(const std::vector<std::string>& a) {
    Argumenty w;
    std::size_t i = 0;
    bool koniecOpcji = false;
    for (; i < a.size(); ++i) {
        std::string arg = a[i];
        // A lone "-" is too short to be an option and counts as a command or path. After "--"
        // everything does, which lets a file name begin with a dash.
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
        // Only long options can carry their value after "=", and the first "=" splits:
        // "--oczekuj=A = 75" becomes "--oczekuj" with the value "A = 75". Something like "-o=x" is
        // looked up whole and ends as an unknown option.
        if (const auto rowna = arg.find('='); arg.rfind("--", 0) == 0 && rowna != std::string::npos) {
            // The value has to be copied out before the next line cuts arg down to the name.
            // "--lista=" leaves a present but empty value, which the optional keeps apart from no
            // value at all.
            wbudowana = arg.substr(rowna + 1);
            arg = arg.substr(0, rowna);
        }
        const Opcja* znaleziona = nullptr;
        for (const Opcja& o : Opcje())
            if (std::find(o.nazwy.begin(), o.nazwy.end(), arg) != o.nazwy.end()) znaleziona = &o;
        if (!znaleziona) throw BladUzycia("nieznana opcja „" + arg + "”");
        // The main name goes into w.opcje whatever spelling was used, because Polecenie::opcje and
        // Argumenty::Podana compare with main names only: "--wyjscie" is recorded as "-o".
        const std::string glowna(znaleziona->nazwy.front());
        std::string wartosc;
        // The following argument is taken as the value even when it begins with a dash, so "--pm
        // -1" reaches Liczba and fails on the range. The ++i also keeps the value from being read
        // again as a path.
        if (znaleziona->zWartoscia) {
            if (wbudowana)
                wartosc = *wbudowana;
            else if (i + 1 < a.size())
                wartosc = a[++i];
            else
                throw BladUzycia("opcja " + arg + " wymaga wartości");
        } else if (wbudowana) {
            throw BladUzycia("opcja " + arg + " nie przyjmuje wartości");
        }
        // A bad number throws here and ends the whole parse, so the caller never sees a partly
        // filled Argumenty.
        znaleziona->ustaw(w, arg, wartosc);
        w.opcje.push_back(glowna);
    }
    return w;
}

// --- the commands ---------------------------------------------------------------

struct Polecenie {
    // Compared exactly, letter case included, with the command as typed.
    std::string_view nazwa;
    std::vector<std::string_view> opcje; // the options it takes besides --help, -o and --watki
    // Results go to the stream passed last, which is a buffer when -o is given; Srodowisko serves
    // for messages and progress. A command that wrote to s.out itself would bypass -o.
    std::function<int(const Argumenty&, Srodowisko&, std::ostream&)> wykonaj;
};

// Options must be listed by their main name, the only one Czytaj records; another spelling here
// would never match and the option would be refused. Format options are left out of raport and
// pokaz, so --csv with them is a usage error.
const std::vector<Polecenie>& Polecenia() {
    static const std::vector<Polecenie> p = {
        {"logi", {"--csv", "--json", "--wg-studenta", "--lista"}, Logi},
        {"uruchom",
         {"--csv", "--json", "--pm", "--pao", "--cykle", "--przerwania", "--oczekuj", "--oczekuj-z",
          "--cwiczenie"},
         Uruchom},
        {"lint", {"--csv", "--json", "--pm"}, Lintuj},
        {"kopie", {"--csv", "--json", "--lista"}, Kopie_},
        {"raport",
         {"--lista", "--pm", "--pao", "--cykle", "--przerwania", "--oczekuj", "--oczekuj-z", "--cwiczenie"},
         Raportuj},
        {"pokaz", {"--log"}, Pokaz},
    };
    return p;
}

// A file the output may not replace: one of the files being read, or any
// slot file (the checker never writes slot files).
void SprawdzWyjscie(const Argumenty& a) {
    // The caller must have checked that -o was given, since the optional is dereferenced without a
    // test.
    const fs::path cel(*a.wyjscie);
    // With an error code the filesystem calls do not throw: a path that cannot be examined counts
    // as not existing or not the same file, and the check goes on.
    std::error_code ec;
    // A target that does not exist yet gives an empty PlikWPamieci, with no `blad` and no bytes.
    // That is why the condition below also asks for bytes: an empty `blad` alone would refuse
    // every new file.
    const PlikWPamieci istniejacy = fs::exists(cel, ec) ? WczytajPlik(cel) : PlikWPamieci{};
    if (istniejacy.blad.empty() && !istniejacy.bajty.empty())
        throw BladUzycia("„" + *a.wyjscie + "” jest plikiem zapisów: wynik nie zastąpi go");
    // Catches a named input that did not pass as a slot file above, such as a damaged one.
    // equivalent compares the files themselves, so another spelling of the path or a link to the
    // same file is found too.
    for (const std::string& s : a.sciezki) {
        if (fs::equivalent(cel, s, ec))
            throw BladUzycia("plik wyniku „" + *a.wyjscie + "” jest jednym z czytanych plików");
    }
}

} // namespace

// Parses first, then answers help and version, then finds the command, checks its options and runs
// it. BladUzycia and BrakPlikow, from here or from a command, become exit statuses; other
// exceptions pass on to the caller.
int Wykonaj(const std::vector<std::string>& argumenty, Srodowisko& s) {
    try {
        const Argumenty a = Czytaj(argumenty);
        // Help wins over the version and over a missing or unknown command, but only once the
        // whole line has parsed: an unknown option beside --help is still an error.
        if (a.pomoc || a.polecenie == "pomoc") {
            s.out << TekstPomocy();
            return KodDobry;
        }
        if (a.wersja) {
            s.out << TekstWersji() << '\n';
            return KodDobry;
        }
        if (a.polecenie.empty()) throw BladUzycia("podaj polecenie: logi, uruchom, lint, kopie, raport albo pokaz");
        const auto& lista = Polecenia();
        const auto p = std::find_if(lista.begin(), lista.end(), [&](const Polecenie& x) { return x.nazwa == a.polecenie; });
        if (p == lista.end()) throw BladUzycia("nieznane polecenie „" + a.polecenie + "”");
        // "lint x.orx --pao 2" stops here, as --pao is not in lint's list. Only -o and --watki are
        // let through for every command.
        for (const std::string& o : a.opcje)
            if (o != "-o" && o != "--watki" && std::find(p->opcje.begin(), p->opcje.end(), o) == p->opcje.end())
                throw BladUzycia("polecenie " + a.polecenie + " nie przyjmuje opcji " + o);
        // Without -o the command writes straight to standard output, with no buffer between.
        if (!a.wyjscie) return p->wykonaj(a, s, s.out);

        // Checked before the command runs, so a refused target costs no work on the batch.
        SprawdzWyjscie(a);
        // The output is collected in memory and the file opened only after the command has
        // returned. If the command throws, an existing result file keeps its contents.
        std::ostringstream bufor;
        const int kod = p->wykonaj(a, s, bufor);
        // Binary mode keeps the line ends just as the command wrote them, such as the CR LF of the
        // CSV format.
        std::ofstream plik(*a.wyjscie, std::ios::binary | std::ios::trunc);
        plik << bufor.str();
        // Closing flushes the last bytes, so a full disk may show only now. The stream keeps its
        // failed state, so the single test below covers opening, writing and closing.
        plik.close();
        if (!plik) {
            s.err << "kantrix-sprawdz: nie można zapisać pliku „" << TekstBezpieczny(*a.wyjscie) << "”\n";
            // Replaces the command's own status, even KodNiezgodne, because the result did not
            // reach the file.
            return KodNieodczytane;
        }
        // The file is written whatever the status: a run with failed conditions still leaves its
        // output and returns KodNiezgodne.
        return kod;
    } catch (const BrakPlikow& b) {
        // An empty batch is no mistake in the syntax, so the hint about --help is left out.
        s.err << "kantrix-sprawdz: " << b.what() << '\n';
        return KodNieodczytane;
    } catch (const BladUzycia& b) {
        // The message may quote arguments as typed, so it goes through TekstBezpieczny before it
        // is printed.
        s.err << "kantrix-sprawdz: " << TekstBezpieczny(b.what()) << "\nSpróbuj „kantrix-sprawdz --help”.\n";
        return KodUzycia;
    }
}

} // namespace kantrix::sprawdz
