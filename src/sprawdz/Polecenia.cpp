#include "sprawdz/Polecenia.h"

#include "kantrix/Wersja.h"
#include "core/StanProcesora.h"
#include "pm/PamiecMikroprogramu.h"
#include "sprawdz/Cwiczenie.h"
#include "sprawdz/Kopie.h"
#include "sprawdz/Lint.h"
#include "sprawdz/Logi.h"
#include "sprawdz/Pliki.h"
#include "sprawdz/Raport.h"
#include "sprawdz/Studenci.h"
#include "sprawdz/Uruchom.h"
#include "sprawdz/Wyjscie.h"
#include "storage/PlikZapisow.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>

namespace kantrix::sprawdz {

namespace fs = std::filesystem;
namespace pz = PlikZapisow;

std::string TekstWersji() {
    return std::string("kantrix-sprawdz ") + KANTRIX_WERSJA;
}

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

struct Argumenty {
    std::string polecenie;
    std::vector<std::string> sciezki;
    std::vector<std::string> opcje; // the options given, by their main name
    Format format = Format::Tabela;
    std::optional<int> pm, pao, log;
    long long cykle = DomyslnyLimitCykli;
    bool przerwania = false;
    std::vector<std::string> oczekuj;
    std::optional<std::string> oczekujZ;
    std::optional<std::string> cwiczenie;
    std::optional<std::string> lista;
    std::optional<std::string> wyjscie;
    bool wgStudenta = false;
    unsigned watki = 0;
    bool pomoc = false, wersja = false;

    bool Podana(std::string_view opcja) const {
        return std::find(opcje.begin(), opcje.end(), opcja) != opcje.end();
    }
};

class BladUzycia : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

long long Liczba(const std::string& opcja, const std::string& t, long long od, long long doo) {
    long long w = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), w);
    if (ec != std::errc() || p != t.data() + t.size() || w < od || w > doo)
        throw BladUzycia("opcja " + opcja + " wymaga liczby od " + std::to_string(od) + " do " +
                         std::to_string(doo) + ", podano „" + t + "”");
    return w;
}

// One option: its names (the first is the main one, used in messages), a
// value or none, and what it sets. Which command takes it is said by the
// command (Polecenie::opcje).
struct Opcja {
    std::vector<std::string_view> nazwy;
    bool zWartoscia;
    std::function<void(Argumenty&, const std::string& opcja, const std::string& wartosc)> ustaw;
};

const std::vector<Opcja>& Opcje() {
    static const std::vector<Opcja> o = {
        {{"--help", "-h", "--pomoc"}, false, [](Argumenty& a, auto&, auto&) { a.pomoc = true; }},
        {{"--version", "--wersja"}, false, [](Argumenty& a, auto&, auto&) { a.wersja = true; }},
        {{"--csv"}, false, [](Argumenty& a, auto&, auto&) { a.format = Format::Csv; }},
        {{"--json"}, false, [](Argumenty& a, auto&, auto&) { a.format = Format::Json; }},
        {{"-o", "--wyjscie"}, true, [](Argumenty& a, auto&, const std::string& w) { a.wyjscie = w; }},
        {{"--watki"}, true,
         [](Argumenty& a, const std::string& o, const std::string& w) {
             a.watki = static_cast<unsigned>(Liczba(o, w, 1, 1024));
         }},
        {{"--pm"}, true,
         [](Argumenty& a, const std::string& o, const std::string& w) {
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

Argumenty Czytaj(const std::vector<std::string>& a) {
    Argumenty w;
    std::size_t i = 0;
    bool koniecOpcji = false;
    for (; i < a.size(); ++i) {
        std::string arg = a[i];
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
        if (const auto rowna = arg.find('='); arg.rfind("--", 0) == 0 && rowna != std::string::npos) {
            wbudowana = arg.substr(rowna + 1);
            arg = arg.substr(0, rowna);
        }
        const Opcja* znaleziona = nullptr;
        for (const Opcja& o : Opcje())
            if (std::find(o.nazwy.begin(), o.nazwy.end(), arg) != o.nazwy.end()) znaleziona = &o;
        if (!znaleziona) throw BladUzycia("nieznana opcja „" + arg + "”");
        const std::string glowna(znaleziona->nazwy.front());
        std::string wartosc;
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
        znaleziona->ustaw(w, arg, wartosc);
        w.opcje.push_back(glowna);
    }
    return w;
}

class BrakPlikow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<Wejscie> Pliki(const Argumenty& a) {
    if (a.sciezki.empty()) throw BladUzycia("podaj co najmniej jeden plik lub katalog");
    auto p = ZbierzPliki(a.sciezki);
    if (p.empty()) throw BrakPlikow("nie znaleziono plików *.orx");
    return p;
}

void Wymagaj(bool warunek, const std::string& opis) {
    if (!warunek) throw BladUzycia(opis);
}

// A file name as printed: the same safe text in every format.
std::string Nazwa(const fs::path& p) {
    return TekstBezpieczny(p.string());
}

std::string CzytajPlikTekstowy(const std::string& plik, const std::string& co, std::uintmax_t maks) {
    // Only a regular file of sensible size: a folder, a FIFO or a device
    // (/dev/zero) is refused before it is opened.
    struct stat s {};
    if (::stat(plik.c_str(), &s) != 0)
        throw BladUzycia("nie można odczytać pliku " + co + " „" + plik + "”: " + OpisBleduSystemu(errno, plik));
    if (!S_ISREG(s.st_mode)) throw BladUzycia("plik " + co + " „" + plik + "” nie jest zwykłym plikiem");
    if (static_cast<std::uintmax_t>(s.st_size) > maks)
        throw BladUzycia("plik " + co + " „" + plik + "” jest za duży (ponad " + std::to_string(maks / 1024) +
                         " KiB)");
    std::ifstream f(plik, std::ios::binary);
    Wymagaj(static_cast<bool>(f), "nie można odczytać pliku " + co + " „" + plik + "”");
    std::string t(static_cast<std::size_t>(s.st_size), '\0');
    f.read(t.data(), static_cast<std::streamsize>(t.size()));
    t.resize(static_cast<std::size_t>(f.gcount()));
    if (t.substr(0, 3) == "\xEF\xBB\xBF") t.erase(0, 3);
    return t;
}

std::vector<std::string> Lista(const Argumenty& a) {
    const auto l = CzytajListe(CzytajPlikTekstowy(*a.lista, "listy", 1 << 20));
    Wymagaj(!l.empty(), "lista „" + *a.lista + "” nie zawiera żadnego studenta");
    return l;
}

// Every readable file of the batch read once: its logs and, when wanted,
// its fingerprint for copied work.
struct Partia {
    std::vector<LogiPliku> logi;
    std::vector<std::optional<OdciskPliku>> odciski;
    std::size_t nieodczytane = 0;
};

Partia CzytajPartie(const std::vector<Wejscie>& pliki, bool zOdciskami, const Argumenty& a, Srodowisko& s) {
    Partia p;
    p.logi.resize(pliki.size());
    p.odciski.resize(pliki.size());
    Rownolegle(
        pliki.size(), a.watki,
        [&](std::size_t i) {
            if (!pliki[i].blad.empty()) {
                p.logi[i] = {pliki[i].plik, pliki[i].blad, {}};
                return;
            }
            const PlikWPamieci f = WczytajPlik(pliki[i].plik);
            if (!f.blad.empty()) {
                p.logi[i] = {f.plik, f.blad, {}};
                return;
            }
            p.logi[i] = LogiZBajtow(f.plik, f.bajty);
            if (zOdciskami && p.logi[i].blad.empty()) p.odciski[i] = Odcisk(f.bajty);
        },
        s.postep ? &s.err : nullptr);
    for (const LogiPliku& l : p.logi)
        if (!l.blad.empty()) ++p.nieodczytane;
    return p;
}

Komorka Tekst(const std::string& t) {
    return t.empty() ? Komorka{} : Komorka{t};
}
Komorka Ocena(const std::optional<int>& o) {
    return o ? Komorka{static_cast<long long>(*o)} : Komorka{};
}

// --- logi -----------------------------------------------------------------------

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

std::string OpisZgloszenia(const Partia& p, const Zgloszenie& z) {
    std::string t = Nazwa(p.logi[z.plik].plik);
    if (z.log) t += " (log " + std::to_string(z.log) + ")";
    return t;
}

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
        std::optional<int> najlepsza, ostatnia;
        std::string oceny, braki, data;
        long long logi = 0, bledy = 0;
        for (const Zgloszenie& z : s.zgloszenia) {
            if (std::find(pliki.begin(), pliki.end(), z.plik) == pliki.end()) pliki.push_back(z.plik);
            const OpisLogu* o = LogZgloszenia(p.logi, z);
            if (!o) continue;
            ++logi;
            ostatnia = o->ocena;
            bledy = o->bledy;
            data = o->data;
            if (o->ocena && (!najlepsza || *o->ocena > *najlepsza)) najlepsza = o->ocena;
            oceny += (oceny.empty() ? "" : ", ") + (o->ocena ? std::to_string(*o->ocena) : std::string("?"));
            if (!o->braki.empty()) braki += (braki.empty() ? "" : "; ") + OpisZgloszenia(p, z) + ": " + o->braki;
        }
        t.wiersze.push_back({s.nazwa, s.dopasowanie, static_cast<long long>(pliki.size()), logi, Ocena(najlepsza),
                             Ocena(ostatnia), Tekst(oceny), logi ? Komorka{bledy} : Komorka{}, Tekst(data), Tekst(braki),
                             logi ? Komorka{} : Komorka{std::string("brak logów")}});
    }
    for (const std::string& b : g.brakujacy)
        t.wiersze.push_back({b, {}, 0LL, 0LL, {}, {}, {}, {}, {}, {}, std::string("nic nie oddał(a)")});
    for (const Zgloszenie& z : g.niedopasowane)
        t.wiersze.push_back({{}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                             "nie pasuje do nikogo z listy: " + OpisZgloszenia(p, z) + " „" +
                                 (z.log ? LogZgloszenia(p.logi, z)->opis : std::string()) + "”"});
    for (const NiejasneDopasowanie& n : g.niejasne) {
        std::string k;
        for (const std::string& c : n.kandydaci)
            k += (k.empty() ? "" : ", ") + c;
        t.wiersze.push_back({{}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                             "niejasne: " + OpisZgloszenia(p, n.zgloszenie) + " „" +
                                 (n.zgloszenie.log ? LogZgloszenia(p.logi, n.zgloszenie)->opis : std::string()) +
                                 "” może należeć do: " + k});
    }
    for (const LogiPliku& l : p.logi)
        if (!l.blad.empty())
            t.wiersze.push_back({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, Nazwa(l.plik) + ": " + l.blad});
    return t;
}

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
    return p.nieodczytane ? KodNieodczytane : KodDobry;
}

// --- kopie ----------------------------------------------------------------------

struct Kopie {
    Grupy grupy;
    std::vector<ParaKopii> pary;
    std::vector<std::string> wlasciciele; // the student of each file, by name
};

Kopie SzukajKopii(const Partia& p, const std::vector<std::string>* lista, unsigned watki) {
    Kopie k;
    k.grupy = Grupuj(p.logi, lista);
    // Each file belongs to the student of its hand-ins; a file matched to
    // no one is its own owner.
    std::vector<std::size_t> wlasciciel(p.logi.size());
    k.wlasciciele.assign(p.logi.size(), {});
    for (std::size_t i = 0; i < wlasciciel.size(); ++i) {
        wlasciciel[i] = k.grupy.studenci.size() + i;
        k.wlasciciele[i] = Nazwa(p.logi[i].plik.filename());
    }
    for (std::size_t st = 0; st < k.grupy.studenci.size(); ++st)
        for (const Zgloszenie& z : k.grupy.studenci[st].zgloszenia) {
            wlasciciel[z.plik] = st;
            k.wlasciciele[z.plik] = k.grupy.studenci[st].nazwa;
        }
    std::vector<const OdciskPliku*> odciski;
    for (const auto& o : p.odciski)
        odciski.push_back(o ? &*o : nullptr);
    k.pary = ZnajdzKopie(odciski, wlasciciel, watki);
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
    return p.nieodczytane ? KodNieodczytane : KodDobry;
}

// --- uruchom --------------------------------------------------------------------

std::string TekstRelacji(const WynikSprawdzenia& w) {
    return w.zgodne ? "ok" : "BŁĄD, jest " + w.znaleziono;
}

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
        if (nazwa.empty() || n == rej::TAKT || n == rej::RBPS || v == 0) continue;
        std::string kol(nazwa);
        kol.resize(std::max<std::size_t>(kol.size(), 6), ' ');
        out << "  " << kol << TekstSlowa(v) << '\n';
    }
    out << "Zmienione komórki PAO:";
    bool jest = false;
    for (std::size_t a = 0; a < 256; ++a) {
        if (p.wynik.pamiecPrzed[a] == p.wynik.pamiecPo[a]) continue;
        jest = true;
        out << "\n  PAO[" << a << "]  " << TekstSlowa(static_cast<std::int16_t>(p.wynik.pamiecPrzed[a]))
            << " -> " << TekstSlowa(static_cast<std::int16_t>(p.wynik.pamiecPo[a]));
    }
    out << (jest ? "\n" : " brak\n");
    if (!u.oczekiwania.empty()) {
        out << "Oczekiwania:\n";
        for (std::size_t k = 0; k < u.oczekiwania.size(); ++k)
            out << "  " << TekstBezpieczny(u.oczekiwania[k].tekst) << ": " << TekstRelacji(p.sprawdzenia[k])
                << '\n';
        out << "Zgodne: " << p.zgodne << " z " << u.oczekiwania.size() << '\n';
    }
    if (!p.wynik.zatrzymany && !OczekiwaniaOZatrzymaniu(u.oczekiwania))
        out << "Wynik: program nie zatrzymał się w " << u.limit << " cyklach\n";
}

UstawieniaPrzebiegu Ustawienia(const Argumenty& a) {
    Wymagaj(a.oczekuj.empty() || !a.oczekujZ, "podaj --oczekuj albo --oczekuj-z, nie oba");
    UstawieniaPrzebiegu u;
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
        for (const std::string& w : a.oczekuj)
            warunki += w + "\n";
    }
    const Oczekiwania o = CzytajOczekiwania(warunki);
    if (o.blad) throw BladUzycia(zrodlo + ", wiersz " + std::to_string(o.blad->wiersz) + ": " + o.blad->opis);
    u.oczekiwania = o.lista;
    return u;
}

// The exit code of runs: unread files first, then any file that did not pass.
int KodPrzebiegow(std::size_t pliki, int nieodczytane, int zgodne) {
    const int odczytane = static_cast<int>(pliki) - nieodczytane;
    return nieodczytane > 0 ? KodNieodczytane : zgodne < odczytane ? KodNiezgodne : KodDobry;
}

// One file named (not a folder) and the table form: the run in detail.
bool JedenPlikWTabeli(const Argumenty& a, std::size_t pliki) {
    std::error_code ec;
    return pliki == 1 && a.sciezki.size() == 1 && !fs::is_directory(a.sciezki[0], ec) && a.format == Format::Tabela;
}

// --- uruchom --cwiczenie ------------------------------------------------------------

struct CwiczenieWywolania {
    Cwiczenie c;
    int slotPM = 1, slotPAO = 1;
};

// The exercise file of --cwiczenie with the slots to run: the exercise's
// own, or --pm and --pao when it names none. Its cases bring their own
// expectations, limit and interrupts.
CwiczenieWywolania CzytajCwiczenieWywolania(const Argumenty& a) {
    Wymagaj(a.oczekuj.empty() && !a.oczekujZ && !a.Podana("--cykle") && !a.przerwania,
            "z --cwiczenie warunki, limit cykli i przerwania podaje plik ćwiczenia");
    const PlikCwiczenia p = CzytajPlikCwiczenia(*a.cwiczenie);
    if (p.blad)
        throw BladUzycia(*a.cwiczenie + (p.blad->wiersz > 0 ? ", " : ": ") + TekstBledu(*p.blad));
    CwiczenieWywolania w{p.cwiczenie};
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

// The run of every file on the worker threads; a file that could not be
// read gets its row with the reason instead.
template <class Wynik, class F>
std::vector<Wynik> NaKazdymPliku(const std::vector<Wejscie>& pliki, const Argumenty& a, Srodowisko& s, F uruchom) {
    std::vector<Wynik> wyniki(pliki.size());
    Rownolegle(
        pliki.size(), a.watki,
        [&](std::size_t i) {
            if (!pliki[i].blad.empty()) {
                wyniki[i].plik = pliki[i].plik;
                wyniki[i].blad = pliki[i].blad;
                return;
            }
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
    for (std::size_t k = 0; k < p.przypadki.size(); ++k) {
        const WynikPrzypadku& r = p.przypadki[k];
        if (r.zaliczony) continue;
        std::string co;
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
    const int kod = KodPrzebiegow(wyniki.size(), nieodczytane, zaliczonePliki);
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
    for (std::size_t k = 0; k < n; ++k)
        t.kolumny.push_back({"przypadek " + std::to_string(k + 1), "przypadek" + std::to_string(k + 1)});
    t.kolumny.insert(t.kolumny.end(), {{"zaliczone", "zaliczone", true},
                                       {"przypadki", "przypadki", true},
                                       {"niezaliczone", "niezaliczone"},
                                       {"uwagi", "uwagi"}});
    for (const PrzebiegCwiczenia& p : wyniki) {
        std::vector<Komorka> w{Nazwa(p.plik)};
        if (!p.blad.empty()) {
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
    std::ostream& podsumowanie = a.format == Format::Tabela ? out : s.err;
    podsumowanie << "Plików: " << wyniki.size() << ", nieodczytanych: " << nieodczytane
                 << ", ze wszystkimi przypadkami zaliczonymi: " << zaliczonePliki << '\n';
    return kod;
}

int Uruchom(const Argumenty& a, Srodowisko& s, std::ostream& out) {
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
        if (p.wynik.zatrzymany) ++zatrzymane;
        if (PrzebiegZgodny(p, u)) ++zgodnePliki;
    }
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

// --- lint -----------------------------------------------------------------------

int Lintuj(const Argumenty& a, Srodowisko& s, std::ostream& out) {
    Wymagaj(a.pm.has_value(), "polecenie lint wymaga --pm N");
    const auto pliki = Pliki(a);
    std::vector<LintPliku> wyniki(pliki.size());
    Rownolegle(
        pliki.size(), a.watki,
        [&](std::size_t i) {
            wyniki[i] = pliki[i].blad.empty() ? LintujPlik(pliki[i].plik, *a.pm) : LintPliku{pliki[i].blad, {}};
        },
        s.postep ? &s.err : nullptr);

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
    if (a.format != Format::Tabela || ostrzezenia)
        Wypisz(t, a.format, out);
    else if (!nieodczytane)
        out << "Brak ostrzeżeń.\n";
    return nieodczytane ? KodNieodczytane : ostrzezenia ? KodNiezgodne : KodDobry;
}

// --- raport ---------------------------------------------------------------------

int Raportuj(const Argumenty& a, Srodowisko& s, std::ostream& out) {
    Wymagaj(a.cwiczenie || !a.pao || a.pm, "polecenie raport z --pao wymaga też --pm");
    const std::optional<CwiczenieWywolania> cwiczenie =
        a.cwiczenie ? std::optional(CzytajCwiczenieWywolania(a)) : std::nullopt;
    const UstawieniaPrzebiegu u = Ustawienia(a);
    const auto pliki = Pliki(a);
    const Partia p = CzytajPartie(pliki, true, a, s);
    const std::vector<std::string> lista = a.lista ? Lista(a) : std::vector<std::string>{};
    Kopie k = SzukajKopii(p, a.lista ? &lista : nullptr, a.watki);

    DaneRaportu d;
    d.zrodla = a.sciezki;
    d.pliki = &p.logi;
    d.grupy = &k.grupy;
    d.zLista = a.lista.has_value();
    d.wlasciciele = k.wlasciciele;
    d.kopie = std::move(k.pary);
    d.program.resize(pliki.size());
    d.lint.resize(pliki.size());
    if (cwiczenie) {
        // A column per case, with the verdicts the student's check gives.
        const Cwiczenie& c = cwiczenie->c;
        d.opisSprawdzenia = "ćwiczenie „" + c.tytul + "”, PM " + std::to_string(cwiczenie->slotPM) + ", PAO " +
                            std::to_string(cwiczenie->slotPAO);
        for (std::size_t k = 0; k < c.przypadki.size(); ++k)
            d.przypadki.push_back(std::to_string(k + 1) +
                                  (c.przypadki[k].nazwa.empty() ? "" : ": " + c.przypadki[k].nazwa));
        d.wynikiPrzypadkow.resize(pliki.size());
        Rownolegle(
            pliki.size(), a.watki,
            [&](std::size_t i) {
                if (!p.logi[i].blad.empty()) return;
                const LintPliku l = LintujPlik(p.logi[i].plik, cwiczenie->slotPM);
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
                if (!a.pao) return;
                const PrzebiegPliku r = UruchomPlik(p.logi[i].plik, u);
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
    return p.nieodczytane ? KodNieodczytane : KodDobry;
}

// --- pokaz ----------------------------------------------------------------------

int Pokaz(const Argumenty& a, Srodowisko& s, std::ostream& out) {
    Wymagaj(a.sciezki.size() == 1, "polecenie pokaz wymaga jednego pliku");
    Wymagaj(a.log.has_value(), "polecenie pokaz wymaga --log N");
    const PlikWPamieci p = WczytajPlik(a.sciezki[0]);
    if (!p.blad.empty()) {
        s.err << "kantrix-sprawdz: " << Nazwa(p.plik) << ": " << p.blad << '\n';
        return KodNieodczytane;
    }
    std::optional<std::vector<std::string>> linie;
    try {
        linie = LinieLogu(p.bajty, *a.log);
    } catch (const std::exception&) {
        s.err << "kantrix-sprawdz: " << Nazwa(p.plik) << ": plik uszkodzony\n";
        return KodNieodczytane;
    }
    if (!linie) {
        s.err << "kantrix-sprawdz: " << Nazwa(p.plik) << ": w pliku nie ma logu " << *a.log << '\n';
        return KodNieodczytane;
    }
    for (const std::string& l : *linie)
        out << l << '\n';
    return KodDobry;
}

// --- the commands ---------------------------------------------------------------

struct Polecenie {
    std::string_view nazwa;
    std::vector<std::string_view> opcje; // the options it takes besides --help, -o and --watki
    std::function<int(const Argumenty&, Srodowisko&, std::ostream&)> wykonaj;
};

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
    const fs::path cel(*a.wyjscie);
    std::error_code ec;
    const PlikWPamieci istniejacy = fs::exists(cel, ec) ? WczytajPlik(cel) : PlikWPamieci{};
    if (istniejacy.blad.empty() && !istniejacy.bajty.empty())
        throw BladUzycia("„" + *a.wyjscie + "” jest plikiem zapisów: wynik nie zastąpi go");
    for (const std::string& s : a.sciezki) {
        if (fs::equivalent(cel, s, ec))
            throw BladUzycia("plik wyniku „" + *a.wyjscie + "” jest jednym z czytanych plików");
    }
}

} // namespace

int Wykonaj(const std::vector<std::string>& argumenty, Srodowisko& s) {
    try {
        const Argumenty a = Czytaj(argumenty);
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
        for (const std::string& o : a.opcje)
            if (o != "-o" && o != "--watki" && std::find(p->opcje.begin(), p->opcje.end(), o) == p->opcje.end())
                throw BladUzycia("polecenie " + a.polecenie + " nie przyjmuje opcji " + o);
        if (!a.wyjscie) return p->wykonaj(a, s, s.out);

        SprawdzWyjscie(a);
        std::ostringstream bufor;
        const int kod = p->wykonaj(a, s, bufor);
        std::ofstream plik(*a.wyjscie, std::ios::binary | std::ios::trunc);
        plik << bufor.str();
        plik.close();
        if (!plik) {
            s.err << "kantrix-sprawdz: nie można zapisać pliku „" << TekstBezpieczny(*a.wyjscie) << "”\n";
            return KodNieodczytane;
        }
        return kod;
    } catch (const BrakPlikow& b) {
        s.err << "kantrix-sprawdz: " << b.what() << '\n';
        return KodNieodczytane;
    } catch (const BladUzycia& b) {
        s.err << "kantrix-sprawdz: " << TekstBezpieczny(b.what()) << "\nSpróbuj „kantrix-sprawdz --help”.\n";
        return KodUzycia;
    }
}

} // namespace kantrix::sprawdz
