/*
 * Sorts the hand-ins of a batch by time and assigns each to a student. Grupuj first flattens the
 * files into Dane records, one per log or one for a file without logs, and then takes one of two
 * routes. Without a class list the name words form a key, and equal keys share a student; with a
 * list each hand-in is tested against every person, and anything but a single clear match is set
 * aside. Both routes append in time order, so the sort must come first. CzytajListe prepares the
 * list, and LogZgloszenia later leads from a hand-in back to its log.
 */
#include "sprawdz/Studenci.h"

#include "sprawdz/Polskie.h"

#include <algorithm>
#include <map>
#include <set>

namespace kantrix::sprawdz {

namespace {

// Words that say what the work is, not whose it is.
bool SlowoSzumu(const std::string& s) {
    static const std::set<std::string> Szum = {
        "cw",       "ćw",    "ćwiczenie", "cwiczenie", "ćwiczenia",     "cwiczenia", "lab",  "laboratorium",
        "gr",       "grupa", "nr",        "zadanie",   "zad",           "log",       "zapis", "przebiegu",
        "pracy",    "orx",   "program",   "mikroprogram", "sprawozdanie", "poprawa",  "wersja", "kopia",
        "termin",   "sekcja"};
    // The size is in bytes, so a lone unaccented letter, such as an initial, is dropped as noise.
    return s.size() < 2 || Szum.count(s) > 0;
}

// Keeps the words that may be a name, in their original order: "Ćwiczenie 3 Jan Kowalski" leaves
// "jan" and "kowalski", as Slowa drops the digit and SlowoSzumu the first word.
std::vector<std::string> Imienne(std::string_view t) {
    std::vector<std::string> w;
    for (std::string& s : Slowa(t))
        if (!SlowoSzumu(s)) w.push_back(std::move(s));
    return w;
}

// Only the beginning is compared, so "Zapis PM nr 7" counts as default whatever follows. An empty
// description counts too, as it names nobody either.
bool OpisDomyslny(std::string_view opis) {
    for (std::string_view d : {"Zapis przebiegu pracy nr", "Zapis PM nr", "Zapis PAO nr"})
        if (opis.substr(0, d.size()) == d) return true;
    return opis.empty();
}

// A hand-in with what is needed to match and sort it. The pointers lead into the batch given to
// Grupuj, so a record is valid only while that vector stays unchanged.
struct Dane {
    Zgloszenie z;
    std::string opis; // the description, or empty when it is the default one
    std::string rdzen; // the file name without its extension
    const OpisLogu* log = nullptr;
    const LogiPliku* plik = nullptr;
};

std::string Przytnij(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return std::string(t);
}

bool WszystkieW(const std::vector<std::string>& szukane, const std::set<std::string>& zbior) {
    // Without this an empty list of words would count as found in every hand-in.
    if (szukane.empty()) return false;
    for (const std::string& s : szukane)
        if (!zbior.count(s)) return false;
    return true;
}

// Words that differ only in Polish marks merge into one here, which does no harm as the set is
// only asked whether it holds a word.
std::set<std::string> BezZnakow(const std::set<std::string>& z) {
    std::set<std::string> w;
    for (const std::string& s : z)
        w.insert(BezPolskichZnakow(s));
    return w;
}

std::vector<std::string> BezZnakow(const std::vector<std::string>& z) {
    std::vector<std::string> w;
    for (const std::string& s : z)
        w.push_back(BezPolskichZnakow(s));
    return w;
}

// Oldest first: the log's date and time, then the file and the log number.
bool Wczesniej(const Dane& a, const Dane& b) {
    // A file without a log has an empty date and time, so it sorts before any log that has a date.
    // Dates and times are compared as text.
    const std::string da = a.log ? a.log->data : std::string(), db = b.log ? b.log->data : std::string();
    if (da != db) return da < db;
    const std::string ga = a.log ? a.log->godzina : std::string(), gb = b.log ? b.log->godzina : std::string();
    if (ga != gb) return ga < gb;
    // The path and log number settle ties, so the result does not depend on the order in which
    // files were given.
    const int p = PorownajPolskie(a.plik->plik.string(), b.plik->plik.string());
    if (p != 0) return p < 0;
    return a.z.log < b.z.log;
}

} // namespace

std::vector<std::string> CzytajListe(std::string_view tekst) {
    // The mark would otherwise stick to the start of the first line.
    if (tekst.substr(0, 3) == "\xEF\xBB\xBF") tekst.remove_prefix(3);
    static const std::set<std::string> Naglowki = {"lp",     "nr",    "imię", "imie", "nazwisko", "nazwiska",
                                                   "imiona", "student", "studentka", "indeks", "grupa", "album"};
    std::vector<std::string> w;
    // Stays true until a line with some content has been seen, so a header is still recognised
    // below blank lines or comments.
    bool pierwsza = true;
    while (!tekst.empty()) {
        const auto koniec = tekst.find('\n');
        std::string_view linia = tekst.substr(0, koniec);
        tekst = koniec == std::string_view::npos ? std::string_view() : tekst.substr(koniec + 1);
        std::string l;
        // Separators and quotes become spaces, so text and CSV lines are read alike. The carriage
        // return is here because lines are split at the newline alone.
        for (char c : linia)
            l += c == ';' || c == ',' || c == '\t' || c == '"' || c == '\r' ? ' ' : c;
        // A line's ordinal or an index number is not part of the name.
        std::string bezLiczb;
        std::size_t i = 0;
        while (i < l.size()) {
            const std::size_t od = i;
            while (i < l.size() && l[i] != ' ')
                ++i;
            const std::string slowo = l.substr(od, i - od);
            // Dots and brackets are allowed so that "1." and "2)" count as numbers. The line
            // "1;Kowalski;Jan;123456" thus becomes "Kowalski Jan".
            const bool liczba = !slowo.empty() && std::all_of(slowo.begin(), slowo.end(), [](char c) {
                return (c >= '0' && c <= '9') || c == '.' || c == ')';
            });
            if (!slowo.empty() && !liczba) bezLiczb += (bezLiczb.empty() ? "" : " ") + slowo;
            while (i < l.size() && l[i] == ' ')
                ++i;
        }
        const std::string nazwa = Przytnij(bezLiczb);
        if (nazwa.empty() || nazwa.front() == '#') continue;
        const auto slowa = Slowa(nazwa);
        // Every word must be a column name, so "Lp;Nazwisko;Imię" is skipped but a student's line
        // that merely contains one such word is kept.
        const bool naglowek = pierwsza && !slowa.empty() && std::all_of(slowa.begin(), slowa.end(), [](const std::string& s) {
            return Naglowki.count(s) > 0;
        });
        pierwsza = false;
        if (naglowek || slowa.empty()) continue;
        w.push_back(nazwa);
    }
    return w;
}

// Searches by the log's own number, not its position, and also gives nullptr when no log has that
// number. The pointer leads into pliki, and z.plik must be a valid index there.
const OpisLogu* LogZgloszenia(const std::vector<LogiPliku>& pliki, const Zgloszenie& z) {
    if (z.log == 0) return nullptr;
    for (const OpisLogu& o : pliki[z.plik].logi)
        if (o.numer == z.log) return &o;
    return nullptr;
}

Grupy Grupuj(const std::vector<LogiPliku>& pliki, const std::vector<std::string>* lista) {
    std::vector<Dane> dane;
    for (std::size_t i = 0; i < pliki.size(); ++i) {
        const LogiPliku& p = pliki[i];
        if (!p.blad.empty()) continue;
        const std::string rdzen = p.plik.stem().string();
        // Log 0 stands for the whole file, so a file without logs still counts as handed in.
        if (p.logi.empty()) dane.push_back({{i, 0}, {}, rdzen, nullptr, &p});
        for (const OpisLogu& o : p.logi)
            dane.push_back({{i, o.numer}, OpisDomyslny(o.opis) ? std::string() : Przytnij(o.opis), rdzen, &o, &p});
    }
    // Must precede grouping: hand-ins are appended in this order, and without a class list the
    // oldest one also gives the student's displayed name.
    std::stable_sort(dane.begin(), dane.end(), Wczesniej);

    Grupy g;
    if (!lista) {
        std::map<std::string, std::size_t> klucze;
        for (const Dane& d : dane) {
            auto slowa = Imienne(d.opis);
            std::string jak = "opis";
            std::string nazwa = d.opis;
            // The description holds no name words, either because it is the default one or because
            // it is all noise, so the file name is tried instead.
            if (slowa.empty()) {
                slowa = Imienne(d.rdzen);
                jak = "nazwa pliku";
                nazwa = d.rdzen;
            }
            std::string klucz;
            if (slowa.empty()) {
                // Keys made of words contain only letters and spaces, so the leading control
                // character keeps a path from ever equaling one.
                klucz = "\x01" + d.plik->plik.string(); // nothing to go by: the file alone
                jak = "plik";
            } else {
                // Sorting and removing repeats makes the key independent of word order: "Kowalski
                // Jan" and "jan kowalski" both give "jan kowalski ".
                std::sort(slowa.begin(), slowa.end());
                slowa.erase(std::unique(slowa.begin(), slowa.end()), slowa.end());
                for (const std::string& s : slowa)
                    klucz += s + " ";
            }
            // The current size is the index the new student will get, so it must be read before
            // the push_back below. For a known key the stored index is kept.
            auto [it, nowy] = klucze.try_emplace(klucz, g.studenci.size());
            if (nowy) g.studenci.push_back({nazwa, jak, {}});
            Student& s = g.studenci[it->second];
            // Each way of matching is named once, so a student found both ways reads "opis, nazwa
            // pliku".
            if (s.dopasowanie != jak && s.dopasowanie.find(jak) == std::string::npos)
                s.dopasowanie += ", " + jak;
            s.zgloszenia.push_back(d.z);
        }
    } else {
        // One person of the class list while matching. slowaBezZnakow holds the same words as
        // slowa with Polish marks removed, and jak collects the ways in which hand-ins were
        // matched.
        struct Osoba {
            std::string nazwa;
            std::vector<std::string> slowa, slowaBezZnakow;
            std::vector<Zgloszenie> z;
            std::set<std::string> jak;
        };
        std::vector<Osoba> osoby;
        for (const std::string& n : *lista) {
            std::vector<std::string> s;
            for (std::string& slowo : Slowa(n))
                if (slowo.size() >= 2) s.push_back(std::move(slowo));
            if (s.empty()) continue;
            osoby.push_back({n, s, BezZnakow(s), {}, {}});
        }
        for (const Dane& d : dane) {
            const auto wOpisie = Slowa(d.opis);
            const std::set<std::string> opis(wOpisie.begin(), wOpisie.end());
            std::set<std::string> razem = opis;
            for (std::string& s : Slowa(d.rdzen))
                razem.insert(std::move(s));
            const std::set<std::string> razemBez = BezZnakow(razem);
            std::vector<std::size_t> pelne;
            std::vector<std::string> jakPelne;
            for (std::size_t k = 0; k < osoby.size(); ++k) {
                const Osoba& o = osoby[k];
                // From the strictest test to the loosest, and a person is added at most once, with
                // the first that holds. For "Anna Nowak", description "Nowak" and file name "anna"
                // fail the first test but pass the second, on the words of both together.
                if (WszystkieW(o.slowa, opis)) {
                    pelne.push_back(k);
                    jakPelne.push_back("opis");
                } else if (WszystkieW(o.slowa, razem)) {
                    pelne.push_back(k);
                    jakPelne.push_back(d.opis.empty() ? "nazwa pliku" : "opis i nazwa pliku");
                } else if (WszystkieW(o.slowaBezZnakow, razemBez)) {
                    pelne.push_back(k);
                    jakPelne.push_back("bez polskich znaków");
                }
            }
            // The file name names another student and not this one (a file
            // handed in under someone else's description): unclear.
            std::vector<std::size_t> wNazwie;
            if (pelne.size() == 1) {
                std::set<std::string> plik;
                for (const std::string& w : Slowa(d.rdzen))
                    plik.insert(BezPolskichZnakow(w));
                auto nazywa = [&](const Osoba& o) {
                    // One word of at least three bytes is enough to name a person, since file
                    // names often carry just a surname.
                    return std::any_of(o.slowaBezZnakow.begin(), o.slowaBezZnakow.end(),
                                       [&](const std::string& w) { return w.size() >= 3 && plik.count(w); });
                };
                // Looked for only when the file name holds no word of the matched student. If the
                // description says Jan Kowalski and the file is called "nowak", each Nowak on the
                // list becomes a candidate.
                if (!nazywa(osoby[pelne[0]]))
                    for (std::size_t k = 0; k < osoby.size(); ++k)
                        if (k != pelne[0] && nazywa(osoby[k])) wNazwie.push_back(k);
            }
            if (pelne.size() == 1 && wNazwie.empty()) {
                osoby[pelne[0]].z.push_back(d.z);
                osoby[pelne[0]].jak.insert(jakPelne[0]);
                continue;
            }
            NiejasneDopasowanie n{d.z, {}};
            // The student matched by the description comes first, followed by those the file name
            // points to.
            if (!wNazwie.empty()) {
                n.kandydaci.push_back(osoby[pelne[0]].nazwa);
                for (std::size_t k : wNazwie)
                    n.kandydaci.push_back(osoby[k].nazwa);
            } else if (pelne.size() > 1) {
                for (std::size_t k : pelne)
                    n.kandydaci.push_back(osoby[k].nazwa);
            } else {
                // Some words of a name (a surname with an initial, say): unclear.
                for (const Osoba& o : osoby) {
                    // Shorter words are ignored, as they would tie a hand-in to people by chance.
                    const bool czesc = std::any_of(o.slowaBezZnakow.begin(), o.slowaBezZnakow.end(),
                                                   [&](const std::string& s) { return s.size() >= 3 && razemBez.count(s); });
                    if (czesc) n.kandydaci.push_back(o.nazwa);
                }
            }
            if (n.kandydaci.empty())
                g.niedopasowane.push_back(d.z);
            else
                g.niejasne.push_back(std::move(n));
        }
        // Runs once all hand-ins are placed. Moving o.z out is fine because osoby is not used
        // afterwards.
        for (Osoba& o : osoby) {
            if (o.z.empty()) {
                g.brakujacy.push_back(o.nazwa);
                continue;
            }
            std::string jak;
            for (const std::string& j : o.jak)
                jak += (jak.empty() ? "" : ", ") + j;
            g.studenci.push_back({o.nazwa, "lista: " + jak, std::move(o.z)});
        }
    }
    std::stable_sort(g.studenci.begin(), g.studenci.end(),
                     [](const Student& a, const Student& b) { return PrzedPolskie(a.nazwa, b.nazwa); });
    // Grouping produced list order or time order; the names are put in Polish order only here, and
    // equal names keep their earlier order.
    std::stable_sort(g.brakujacy.begin(), g.brakujacy.end(), PrzedPolskie);
    return g;
}

} // namespace kantrix::sprawdz
