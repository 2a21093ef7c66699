// What the checker's commands share: the files of the batch, read once,
// the small text files of the command line, and the cells they all print.
#include "sprawdz/PoleceniaWspolne.h"
#include "sprawdz/Studenci.h"

#include <fstream>
#include <sys/stat.h>

namespace kantrix::sprawdz::polecenia {

namespace fs = std::filesystem;

std::vector<Wejscie> Pliki(const Argumenty& a) {
    if (a.sciezki.empty()) throw BladUzycia("podaj co najmniej jeden plik lub katalog");
    auto p = ZbierzPliki(a.sciezki);
    // A folder that could not be listed is an entry with its `blad`, so p is not empty then and
    // the batch goes on to report it.
    if (p.empty()) throw BrakPlikow("nie znaleziono plików *.orx");
    return p;
}

void Wymagaj(bool warunek, const std::string& opis) {
    if (!warunek) throw BladUzycia(opis);
}

std::string Nazwa(const fs::path& p) {
    return TekstBezpieczny(p.string());
}

std::string CzytajPlikTekstowy(const std::string& plik, const std::string& co, std::uintmax_t maks) {
    // Only a regular file of sensible size: a folder, a FIFO or a device
    // (/dev/zero) is refused before it is opened.
    struct stat s {};
    // stat follows links, so a link to a regular file is accepted. The type is tested before the
    // size, because st_size is meaningful here only for a regular file.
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
    // Keeps only the bytes really read, in case the file became shorter after stat.
    t.resize(static_cast<std::size_t>(f.gcount()));
    if (t.substr(0, 3) == "\xEF\xBB\xBF") t.erase(0, 3);
    return t;
}

// Call only when --lista was given. The limit 1 << 20 is 1048576 bytes, shown in the error as 1024
// KiB.
std::vector<std::string> Lista(const Argumenty& a) {
    const auto l = CzytajListe(CzytajPlikTekstowy(*a.lista, "listy", 1 << 20));
    Wymagaj(!l.empty(), "lista „" + *a.lista + "” nie zawiera żadnego studenta");
    return l;
}

Partia CzytajPartie(const std::vector<Wejscie>& pliki, bool zOdciskami, const Argumenty& a, Srodowisko& s) {
    Partia p;
    // Both vectors get their full size before the threads start. Each call then writes only at its
    // own index, so no lock is needed and the results keep the order of `pliki`.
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
            // A file whose logs could not be read gets no fingerprint, and its optional stays
            // empty.
            if (zOdciskami && p.logi[i].blad.empty()) p.odciski[i] = Odcisk(f.bajty);
        },
        s.postep ? &s.err : nullptr);
    // Counted after Rownolegle has returned, so a plain counter is enough. Entries that failed at
    // listing, reading or decoding all count.
    for (const LogiPliku& l : p.logi)
        if (!l.blad.empty()) ++p.nieodczytane;
    return p;
}

Komorka Tekst(const std::string& t) {
    return t.empty() ? Komorka{} : Komorka{t};
}
// A grade of 0 would still be a number; only a missing one gives the empty cell.
Komorka Ocena(const std::optional<int>& o) {
    return o ? Komorka{static_cast<long long>(*o)} : Komorka{};
}

} // namespace kantrix::sprawdz::polecenia
