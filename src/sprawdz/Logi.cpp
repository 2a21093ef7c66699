/*
 * Turns the work logs of a slot file into summaries. CzytajLogi first lets BladOdczytu rule out a
 * file that cannot be a slot file, then finds the first catalogue entry of each log and hands its
 * blocks to AnalizujLog. That function joins the blocks into lines, recognises each line by its
 * fixed wording and settles the error count and the grade only after the last line. Failures while
 * reading the catalogue or the logs end up as a text in blad.
 */
#include "sprawdz/Logi.h"

#include "core/Ocena.h"
#include "storage/LinieLogu.h"
#include "storage/PlikZapisow.h"

#include <charconv>
#include <system_error>

namespace kantrix::sprawdz {

namespace fs = std::filesystem;
namespace pz = PlikZapisow;

namespace {

std::string_view BezOdstepow(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
bool ZaczynaSie(std::string_view t, std::string_view poczatek) {
    return t.substr(0, poczatek.size()) == poczatek;
}

// The whole trimmed text must be a number: "12" gives 12, while "12 x", an empty text or a value
// too large for long long gives domyslna.
long long Liczba(std::string_view t, long long domyslna) {
    t = BezOdstepow(t);
    long long w = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), w);
    return ec == std::errc() && p == t.data() + t.size() ? w : domyslna;
}

// "-------------------- 12 --------------------": the separator that the
// log writes at TAKT 0 of every microinstruction.
bool Separator(std::string_view l) {
    constexpr std::string_view Kreski = "-------------------- ";
    if (!ZaczynaSie(l, Kreski)) return false;
    l.remove_prefix(Kreski.size());
    const auto spacja = l.find(' ');
    // With the dashes cut off, "12 --------------------" has its space at 2: the digits stand
    // before it and the closing dashes must match exactly. A space at 0 means there is no number.
    if (spacja == std::string_view::npos || spacja == 0) return false;
    for (char c : l.substr(0, spacja))
        if (c < '0' || c > '9') return false;
    return l.substr(spacja) == " --------------------";
}

} // namespace

OpisLogu AnalizujLog(const std::vector<std::string>& bloki) {
    // All blocks pass through one assembler before any line is taken, so a line may run across the
    // end of a block.
    SkladaczLinii skladacz;
    for (const std::string& b : bloki)
        skladacz.Dodaj(b);
    skladacz.DomknijLinie();
    const std::vector<std::string> linie = skladacz.OdbierzLinie();

    constexpr std::string_view Naglowek = "Log zapisano ";
    constexpr std::string_view Koniec = "Symulację zakończono o godzinie ";
    constexpr std::string_view Ocena = "Ocena końcowa :";
    constexpr std::string_view Bledy = "Ilość błędów  :";

    OpisLogu o;
    long long liczoneBledy = 0;
    // -1 marks a value not found or not readable, so that a real count of 0 errors still counts as
    // found.
    long long bledyPodsumowania = -1;
    int ocenaPodsumowania = -1;
    // Each line goes to the first branch that fits. The first header with a comma supplies the
    // date; for the time, the grade and the count the last matching line wins.
    for (const std::string& cala : linie) {
        const std::string_view l = BezOdstepow(cala);
        if (Separator(l)) {
            ++o.cykle;
        } else if (l.find("***** BŁĄD *****") != std::string_view::npos) {
            ++liczoneBledy;
        } else if (o.data.empty() && ZaczynaSie(l, Naglowek)) {
            const auto przecinek = l.find(',');
            if (przecinek != std::string_view::npos)
                o.data = std::string(BezOdstepow(l.substr(przecinek + 1)));
        } else if (ZaczynaSie(l, Koniec)) {
            std::string_view czas = l.substr(Koniec.size());
            if (!czas.empty() && czas.back() == '.') czas.remove_suffix(1);
            o.godzina = std::string(czas);
            o.podsumowanie = true;
        } else if (ZaczynaSie(l, Ocena)) {
            ocenaPodsumowania = static_cast<int>(Liczba(l.substr(Ocena.size()), -1));
        } else if (ZaczynaSie(l, Bledy)) {
            bledyPodsumowania = Liczba(l.substr(Bledy.size()), -1);
        } else if (l == "OCENA NIEDOSTATECZNA !!!!") {
            o.niezaliczony = true;
        }
    }
    // The summary's numbers are used only when its closing line was seen; otherwise the counted
    // error lines decide. A grade outside 2 to 5 is replaced by the one for the error count, which
    // is capped before the cast to int: 40000 errors are passed as 32767.
    o.bledy = o.podsumowanie && bledyPodsumowania >= 0 ? bledyPodsumowania : liczoneBledy;
    o.ocena = o.podsumowanie && ocenaPodsumowania >= 2 && ocenaPodsumowania <= 5
                  ? ocenaPodsumowania
                  : OcenaZaBledy(static_cast<int>(o.bledy > 32767 ? 32767 : o.bledy));
    if (o.bledy >= 10) o.niezaliczony = true;
    return o;
}

std::string BladOdczytu(const fs::path& plik) {
    std::error_code ec;
    // status follows symbolic links, so a link is judged by its target.
    const auto stan = fs::status(plik, ec);
    if (!fs::exists(stan)) return "brak pliku";
    if (fs::is_directory(stan)) return "nie można odczytać folderu";
    if (!fs::is_regular_file(stan)) return "to nie jest zwykły plik";
    const auto rozmiar = fs::file_size(plik, ec);
    if (ec) return "nie można odczytać pliku";
    // The signature is tested before the full length, so a short foreign file is called foreign
    // and only a file with the right signature can be called damaged.
    if (!pz::SprawdzSygnature(plik))
        return rozmiar < pz::RozmiarSygnatury ? "plik za krótki: to nie jest plik zapisów"
                                              : "to nie jest plik zapisów (obcy nagłówek)";
    if (rozmiar < pz::OffsetBlokow) return "plik uszkodzony: za krótki (" + std::to_string(rozmiar) + " B)";
    return {};
}

LogiPliku CzytajLogi(const fs::path& plik) {
    LogiPliku w{plik, BladOdczytu(plik), {}};
    if (!w.blad.empty()) return w;
    try {
        const pz::Katalog k = pz::CzytajKatalog(plik);
        for (int numer = 1; numer <= pz::LiczbaLogow; ++numer) {
            int pierwszy = 0;
            // Entries are numbered from 1 and 0 means none found, hence the n - 1. An entry with
            // no filled bytes does not start a log, and a log without a start is left out of the
            // result.
            for (int n = 1; n <= pz::LiczbaWpisow && pierwszy == 0; ++n) {
                const WpisKatalogu& e = k[static_cast<std::size_t>(n - 1)];
                if (e.numerLogu == numer && e.wypelnienie > 0) pierwszy = n;
            }
            if (pierwszy == 0) continue;
            OpisLogu o = AnalizujLog(pz::CzytajBlokiLogu(plik, pierwszy));
            o.numer = numer;
            // The descriptions of the logs follow ten others: log 3 has description 13.
            o.opis = pz::CzytajOpis(plik, 10 + numer);
            w.logi.push_back(std::move(o));
        }
    } catch (const BladPliku& b) {
        // Logs read before the failure are dropped, so a caller never gets an error together with
        // a partial list.
        w.logi.clear();
        w.blad = b.rodzaj() == BladPliku::Rodzaj::Otwarcie ? "nie można otworzyć pliku"
                                                           : "plik uszkodzony: blok logu poza końcem pliku";
    } catch (const std::exception&) {
        w.logi.clear();
        w.blad = "plik uszkodzony";
    }
    return w;
}

} // namespace kantrix::sprawdz
