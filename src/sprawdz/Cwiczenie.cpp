/*
 * Turns the text of an exercise into a `Cwiczenie`, runs its cases against a pair of memories and
 * words the results in Polish. Reading goes line by line in `CzytajCwiczenie` and stops at the
 * first fault, which is returned in `blad` beside a half-filled exercise, so callers look at
 * `blad` first. The conditions themselves are parsed by `CzytajOczekiwania`, and the helpers here
 * only add line numbers and limit what may be set before a run. `SprawdzPrzypadek` is the one
 * place where a program is run; the exercise-wide and file-wide checks end up in it. `OpiszWyniki`
 * then pairs cases and results by index, so both lists have to keep their order.
 */
#include "sprawdz/Cwiczenie.h"

#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/PlikZapisow.h"

#include <array>
#include <charconv>
#include <fstream>
#include <memory>

namespace kantrix::sprawdz {

namespace {

// A key as compared: ASCII letters in lower case, runs of blanks as one space.
std::string Klucz(std::string_view t) {
    std::string k;
    for (char c : Przytnij(t)) {
        if (c == ' ' || c == '\t') {
            if (!k.empty() && k.back() != ' ') k += ' ';
            continue;
        }
        // Bytes outside A-Z pass through unchanged, so "Tytuł" becomes "tytuł" and is known, while
        // "TYTUŁ" becomes "tytuŁ" and is not.
        k += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    }
    return k;
}

// Decodes each sequence in full, because the right pattern of lead and continuation bytes is not
// enough. For "ł", bytes C5 82, the lead gives 0x05 and the second byte makes it (0x05 << 6) |
// 0x02 = 0x142, above the two-byte minimum of 0x80. An empty text is valid.
bool PoprawneUtf8(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size()) {
        const auto c = static_cast<unsigned char>(t[i]);
        int dalsze = 0;
        unsigned najmniejszy = 0, kod = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            dalsze = 1, najmniejszy = 0x80, kod = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            dalsze = 2, najmniejszy = 0x800, kod = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            dalsze = 3, najmniejszy = 0x10000, kod = c & 0x07;
        } else {
            return false;
        }
        // The last byte needed is at i + dalsze; a sequence cut off by the end of the text is
        // refused here, before the loop below would read past it.
        if (i + static_cast<std::size_t>(dalsze) >= t.size()) return false;
        for (int k = 1; k <= dalsze; ++k) {
            const auto n = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
            if ((n & 0xC0) != 0x80) return false;
            kod = (kod << 6) | (n & 0x3F);
        }
        // Refuses overlong forms (C0 80 decodes to 0, below 0x80), codes above the Unicode range
        // and the surrogates, which UTF-8 may not carry.
        if (kod < najmniejszy || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(dalsze) + 1;
    }
    return true;
}

// Accepts a decimal number only when it fills the whole text: "12x" stops before the end, " 12"
// and "+12" do not start with a digit or minus, and a value too big for long long sets `ec`. All
// of these, and an empty text, give nullopt.
std::optional<long long> Liczba(std::string_view t) {
    long long w = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), w);
    if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return w;
}

// "PM 1, PAO 2" or "bieżące".
std::optional<std::string> CzytajSloty(std::string_view wartosc, Cwiczenie& c) {
    if (Klucz(wartosc) == "bieżące") {
        c.slotPM.reset();
        c.slotPAO.reset();
        return std::nullopt;
    }
    const std::string wzor = "sloty zapisuje się „PM n, PAO m” (n, m od 1 do " +
                             std::to_string(PlikZapisow::LiczbaSlotow) + ") albo „bieżące”";
    // The numbers are collected here and reach `c` only when both are present and valid, so a
    // faulty line leaves its slots alone.
    std::optional<int> pm, pao;
    while (!wartosc.empty()) {
        const auto przecinek = wartosc.find(',');
        const std::string czesc = Klucz(wartosc.substr(0, przecinek));
        wartosc = przecinek == std::string_view::npos ? std::string_view() : wartosc.substr(przecinek + 1);
        const auto spacja = czesc.find(' ');
        // `Klucz` has already reduced blanks to one space, so "PM  1" arrives as "pm 1" and splits
        // into "pm" and "1". A third word, as in "pm 1 2", stays in the number part and fails in
        // `Liczba`.
        if (spacja == std::string::npos) return wzor;
        const std::string nazwa = czesc.substr(0, spacja);
        const auto n = Liczba(std::string_view(czesc).substr(spacja + 1));
        if (!n || *n < 1 || *n > PlikZapisow::LiczbaSlotow) return wzor;
        if (nazwa != "pm" && nazwa != "pao") return wzor;
        std::optional<int>& slot = nazwa == "pm" ? pm : pao;
        // Naming the same memory twice is a fault, even with the same number; the order of the two
        // is free.
        if (slot) return wzor;
        slot = static_cast<int>(*n);
    }
    if (!pm || !pao) return wzor;
    c.slotPM = pm;
    c.slotPAO = pao;
    return std::nullopt;
}

// The expectations of one line, each with the line's number; the fault's
// text when one is malformed.
std::optional<std::string> CzytajWarunki(std::string_view wartosc, int wiersz, std::vector<Oczekiwanie>& do_) {
    if (wartosc.empty()) return "brak warunków po dwukropku";
    Oczekiwania o = CzytajOczekiwania(wartosc);
    if (o.blad) {
        // The checker numbers the parts of a line split by ';'; name the part.
        std::string_view reszta = wartosc;
        // Parts count from 1, so a fault in part 3 skips two semicolons and leaves `reszta` at the
        // start of the third part.
        for (int k = 1; k < o.blad->wiersz && !reszta.empty(); ++k) {
            const auto p = reszta.find(';');
            reszta = p == std::string_view::npos ? std::string_view() : reszta.substr(p + 1);
        }
        const std::string_view czesc = Przytnij(reszta.substr(0, reszta.find(';')));
        return "„" + std::string(czesc) + "”: " + o.blad->opis;
    }
    if (o.lista.empty()) return "brak warunków po dwukropku";
    for (Oczekiwanie& w : o.lista) {
        // Replaces the number of the part within the line with the line's number in the exercise
        // file, the one a teacher can look up.
        w.wiersz = wiersz;
        do_.push_back(std::move(w));
    }
    return std::nullopt;
}

// What may be set before the run: a 16-bit register or a cell, with "=".
std::optional<std::string> SprawdzDane(const Oczekiwanie& d) {
    if (d.co != Oczekiwanie::Co::Rejestr && d.co != Oczekiwanie::Co::Komorka)
        return "„" + d.tekst + "”: w danych nadaje się wartość rejestrowi albo komórce PAO";
    if (d.relacja != Relacja::Rowne) return "„" + d.tekst + "”: dane nadaje się znakiem „=”";
    // The kind is tested first because `numer` is an index into the register table only for a
    // register; for a cell it is the cell's address.
    if (d.co == Oczekiwanie::Co::Rejestr &&
        TabelaRejestrow[static_cast<std::size_t>(d.numer)].forma != FormaRejestru::H)
        return "„" + d.tekst + "”: " + std::string(NazwaRejestru(d.numer)) +
               " nie jest rejestrem 16-bitowym, nie można go ustawić przed uruchomieniem";
    return std::nullopt;
}

// Keeps the low 16 bits and reads them as a signed word, so 65535 and -1 both give -1, and 40000
// gives -25536.
std::int16_t SlowoDanej(const Oczekiwanie& d) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(d.wartosc & 0xFFFF));
}

} // namespace

PlikCwiczenia CzytajCwiczenie(std::string_view tekst) {
    PlikCwiczenia w;
    Cwiczenie& c = w.cwiczenie;
    if (tekst.substr(0, 3) == "\xEF\xBB\xBF") tekst.remove_prefix(3); // an editor's byte order mark
    // Sets the fault and returns a copy of `w`, which lets each check end the function with a
    // single return.
    auto blad = [&](int wiersz, std::string opis) {
        w.blad = BladCwiczenia{wiersz, std::move(opis)};
        return w;
    };
    int wiersz = 0;
    // The line where each single-use key first stood; 0 means not seen yet, which works because
    // lines count from 1.
    int wierszTytulu = 0, wierszSlotow = 0, wierszLimitu = 0, wierszPrzerwan = 0;
    // Tells an empty first "tekst:" line from none at all: an empty one followed by "tekst: x"
    // gives a blank line and then x. Testing `c.tekst` for emptiness would lose that blank line.
    bool tekstJest = false;
    while (!tekst.empty()) {
        const auto koniec = tekst.find('\n');
        const std::string_view linia = Przytnij(tekst.substr(0, koniec));
        tekst = koniec == std::string_view::npos ? std::string_view() : tekst.substr(koniec + 1);
        ++wiersz;
        // Checked per line so that the fault gets a line number; a newline byte cannot occur
        // inside a valid multi-byte sequence, so the split cuts none. Comment lines are checked
        // too, since they are skipped only afterwards.
        if (!PoprawneUtf8(linia)) return blad(wiersz, "tekst nie jest zapisany w UTF-8");
        if (linia.empty() || linia.front() == '#') continue;
        // Only the first colon separates, so "przypadek: a: b" names the case "a: b".
        const auto dwukropek = linia.find(':');
        if (dwukropek == std::string_view::npos)
            return blad(wiersz, "wiersz ma postać „klucz: wartość”, brak dwukropka");
        const std::string klucz = Klucz(linia.substr(0, dwukropek));
        const std::string_view wartosc = Przytnij(linia.substr(dwukropek + 1));

        const bool naglowek = klucz == "tytuł" || klucz == "tekst" || klucz == "sloty" ||
                              klucz == "limit cykli" || klucz == "przerwania";
        if (naglowek && !c.przypadki.empty())
            return blad(wiersz, "„" + klucz + ":” należy do nagłówka, przed pierwszym „przypadek:”");
        auto drugi = [&](int& pierwszy) -> std::optional<std::string> {
            if (pierwszy) return "drugi „" + klucz + ":” (pierwszy w wierszu " + std::to_string(pierwszy) + ")";
            pierwszy = wiersz;
            return std::nullopt;
        };

        if (klucz == "tytuł") {
            if (auto b = drugi(wierszTytulu)) return blad(wiersz, *b);
            if (wartosc.empty()) return blad(wiersz, "pusty tytuł");
            c.tytul = wartosc;
        } else if (klucz == "tekst") {
            if (tekstJest) c.tekst += '\n';
            c.tekst += wartosc;
            tekstJest = true;
        } else if (klucz == "sloty") {
            if (auto b = drugi(wierszSlotow)) return blad(wiersz, *b);
            if (auto b = CzytajSloty(wartosc, c)) return blad(wiersz, *b);
        } else if (klucz == "limit cykli") {
            if (auto b = drugi(wierszLimitu)) return blad(wiersz, *b);
            const auto n = Liczba(wartosc);
            if (!n || *n < 1 || *n > MaksymalnyLimitCykli)
                return blad(wiersz, "limit cykli musi być liczbą od 1 do " + std::to_string(MaksymalnyLimitCykli));
            c.limit = *n;
        } else if (klucz == "przerwania") {
            if (auto b = drugi(wierszPrzerwan)) return blad(wiersz, *b);
            const std::string k = Klucz(wartosc);
            if (k != "tak" && k != "nie") return blad(wiersz, "„przerwania” przyjmuje „tak” albo „nie”");
            c.przerwania = k == "tak";
        } else if (klucz == "przypadek") {
            // A case is known to be complete only when the next one opens, so the previous one is
            // judged here, and the fault points to the line where that case began.
            if (!c.przypadki.empty() && c.przypadki.back().oczekiwania.empty())
                return blad(c.przypadki.back().wiersz, "przypadek bez „oczekiwane:”");
            c.przypadki.push_back({wiersz, std::string(wartosc), {}, {}});
        } else if (klucz == "dane" || klucz == "oczekiwane") {
            if (c.przypadki.empty())
                return blad(wiersz, "„" + klucz + ":” należy do przypadku: najpierw „przypadek:”");
            Przypadek& p = c.przypadki.back();
            std::vector<Oczekiwanie>& lista = klucz == "dane" ? p.dane : p.oczekiwania;
            // A case may have several "dane:" lines that add to one list; only the entries this
            // line appended are checked below.
            const std::size_t odKtorego = lista.size();
            if (auto b = CzytajWarunki(wartosc, wiersz, lista)) return blad(wiersz, *b);
            if (klucz == "dane")
                for (std::size_t k = odKtorego; k < lista.size(); ++k)
                    if (auto b = SprawdzDane(lista[k])) return blad(wiersz, *b);
        } else {
            return blad(wiersz, "nieznany klucz „" + klucz +
                                    "” (tytuł, tekst, sloty, limit cykli, przerwania, przypadek, dane, "
                                    "oczekiwane)");
        }
    }
    // The last case has no successor to trigger the check made in the loop.
    if (!c.przypadki.empty() && c.przypadki.back().oczekiwania.empty())
        return blad(c.przypadki.back().wiersz, "przypadek bez „oczekiwane:”");
    if (!wierszTytulu) return blad(0, "brak „tytuł:”");
    if (c.przypadki.empty()) return blad(0, "ćwiczenie nie ma żadnego „przypadek:”");
    return w;
}

PlikCwiczenia CzytajPlikCwiczenia(const std::filesystem::path& plik) {
    PlikCwiczenia w;
    std::ifstream f(plik, std::ios::binary);
    std::error_code ec;
    // On some platforms a directory opens as a stream without an error, hence the separate test.
    // The overload with `ec` reports trouble without throwing.
    if (!f || std::filesystem::is_directory(plik, ec)) {
        w.blad = BladCwiczenia{0, "nie można odczytać pliku"};
        return w;
    }
    // Anything longer is not an exercise; reading on would only fill the memory.
    constexpr std::streamsize Najwiecej = 1 << 20;
    std::string tekst(static_cast<std::size_t>(Najwiecej) + 1, '\0');
    // Asks for one byte more than allowed: a file of exactly 1048576 bytes passes, and reading a
    // 1048577th byte shows that it is too long.
    f.read(tekst.data(), Najwiecej + 1);
    // A shorter file sets eofbit and failbit, which is the normal case here; only badbit means
    // that reading itself failed. `gcount` then gives the real length.
    if (f.bad()) {
        w.blad = BladCwiczenia{0, "nie można odczytać pliku"};
        return w;
    }
    tekst.resize(static_cast<std::size_t>(f.gcount()));
    if (static_cast<std::streamsize>(tekst.size()) > Najwiecej) {
        w.blad = BladCwiczenia{0, "plik jest za duży jak na ćwiczenie (ponad 1 MB)"};
        return w;
    }
    return CzytajCwiczenie(tekst);
}

std::string TekstBledu(const BladCwiczenia& b) {
    return b.wiersz > 0 ? "wiersz " + std::to_string(b.wiersz) + ": " + b.opis : b.opis;
}

// Builds a fresh copy of main memory, puts the case's data into it and runs the program there, so
// one case cannot see what another wrote. The cells go into the copy at once, while the registers
// are gathered and handed to `UruchomProgram`. The data must have passed `SprawdzDane`: whatever
// is not a cell is taken for a register.
WynikPrzypadku SprawdzPrzypadek(const Cwiczenie& c, const Przypadek& p, const PamiecMikroprogramu& pm,
                                const PamiecOperacyjna& pao) {
    auto kopia = std::make_unique<PamiecOperacyjna>();
    auto komorki = std::make_unique<std::array<KomorkaPAO, PamiecOperacyjna::LiczbaKomorek>>();
    for (int a = 0; a < PamiecOperacyjna::LiczbaKomorek; ++a)
        (*komorki)[static_cast<std::size_t>(a)] = pao.Czytaj(a);
    kopia->ZastapTabele(*komorki);

    std::vector<std::pair<int, std::int16_t>> rejestry;
    for (const Oczekiwanie& d : p.dane) {
        if (d.co == Oczekiwanie::Co::Komorka)
            kopia->Ustaw(d.numer, static_cast<std::uint16_t>(SlowoDanej(d)), FormatKomorki::DA);
        else
            rejestry.emplace_back(d.numer, SlowoDanej(d));
    }

    WynikPrzypadku w;
    w.przebieg = UruchomProgram(pm, *kopia, c.limit, c.przerwania, rejestry);
    for (const Oczekiwanie& o : p.oczekiwania) {
        // One result per expectation, in the same order; `OpiszWyniki` relies on matching indexes.
        w.sprawdzenia.push_back(Sprawdz(o, w.przebieg));
        if (w.sprawdzenia.back().zgodne) ++w.zgodne;
    }
    // A run cut off by the limit fails even with all values right, unless the case itself has an
    // expectation about halting. With no expectations the count test would hold as 0 == 0, which
    // is why the parser refuses such a case.
    w.zaliczony = (w.przebieg.zatrzymany || OczekiwaniaOZatrzymaniu(p.oczekiwania)) &&
                  w.zgodne == static_cast<int>(p.oczekiwania.size());
    return w;
}

std::vector<WynikPrzypadku> SprawdzCwiczenie(const Cwiczenie& c, const PamiecMikroprogramu& pm,
                                             const PamiecOperacyjna& pao) {
    std::vector<WynikPrzypadku> w;
    for (const Przypadek& p : c.przypadki)
        w.push_back(SprawdzPrzypadek(c, p, pm, pao));
    return w;
}

// Takes the slots from its arguments and does not look at those in `c`, so the caller decides
// between them. Both memories are read once and serve all the cases.
PrzebiegCwiczenia SprawdzPlikCwiczenia(const std::filesystem::path& plik, const Cwiczenie& c, int slotPM,
                                       int slotPAO) {
    PrzebiegCwiczenia w;
    w.plik = plik;
    auto pm = std::make_unique<PamiecMikroprogramu>();
    auto pao = std::make_unique<PamiecOperacyjna>();
    w.blad = WczytajSloty(plik, slotPM, slotPAO, *pm, *pao, w.opisPM, w.opisPAO);
    // A non-empty text means the slots could not be read; the case list then stays empty and
    // `zaliczone` stays 0.
    if (!w.blad.empty()) return w;
    w.przypadki = SprawdzCwiczenie(c, *pm, *pao);
    for (const WynikPrzypadku& p : w.przypadki)
        if (p.zaliczony) ++w.zaliczone;
    return w;
}

std::vector<OpisPrzypadku> OpiszWyniki(const Cwiczenie& c, const std::vector<WynikPrzypadku>& wyniki) {
    std::vector<OpisPrzypadku> opisy;
    // Stops at the shorter of the two lists, so results that do not match the exercise in number
    // cannot be indexed past the end.
    for (std::size_t i = 0; i < wyniki.size() && i < c.przypadki.size(); ++i) {
        const Przypadek& p = c.przypadki[i];
        const WynikPrzypadku& w = wyniki[i];
        OpisPrzypadku o;
        o.zaliczony = w.zaliczony;
        o.naglowek = "Przypadek " + std::to_string(i + 1) + (p.nazwa.empty() ? "" : ": " + p.nazwa) + " – " +
                     (w.zaliczony ? "zaliczony" : "niezaliczony");
        if (!p.dane.empty()) {
            std::string dane = "Dane: ";
            for (std::size_t k = 0; k < p.dane.size(); ++k)
                dane += (k ? "; " : "") + p.dane[k].tekst;
            o.linie.push_back(dane);
        }
        const long long n = w.przebieg.cykle;
        // Polish changes the noun with the number, so a single cycle gets its own form in both
        // sentences.
        if (w.przebieg.zatrzymany)
            o.linie.push_back("Program zatrzymał się po " + std::to_string(n) + (n == 1 ? " cyklu." : " cyklach."));
        else
            o.linie.push_back("Program nie zatrzymał się w ciągu " + std::to_string(n) +
                              (n == 1 ? " cyklu" : " cykli") + " (limit ćwiczenia).");
        for (std::size_t k = 0; k < p.oczekiwania.size() && k < w.sprawdzenia.size(); ++k)
            o.linie.push_back(p.oczekiwania[k].tekst + " – " +
                              (w.sprawdzenia[k].zgodne ? "spełniony" : "niespełniony") + " (jest " +
                              w.sprawdzenia[k].znaleziono + ")");
        opisy.push_back(std::move(o));
    }
    return opisy;
}

std::string Podsumowanie(const std::vector<WynikPrzypadku>& wyniki) {
    std::size_t zaliczone = 0;
    for (const WynikPrzypadku& w : wyniki)
        if (w.zaliczony) ++zaliczone;
    return "Zaliczone przypadki: " + std::to_string(zaliczone) + " z " + std::to_string(wyniki.size()) + ".";
}

} // namespace kantrix::sprawdz
