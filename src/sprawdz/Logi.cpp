/*
 * Turns the work logs inside a slot file into summaries or into lines for display. LogiZBajtow
 * takes the directory from the head of the file, finds where each log starts, has its blocks read
 * and hands them, with the way they end, to AnalizujLog, which sorts the lines by kind and settles
 * the error count and grade. LinieLogu finds a log in the same way but returns its text. Both work
 * on bytes already in memory and need them to cover the fixed part they copy; CzytajLogi and
 * BladOdczytu go through WczytajPlik, which refuses files that are too short.
 */
#include "sprawdz/Logi.h"

#include "core/FormatLogu.h"
#include "core/Kodowanie.h"
#include "core/Ocena.h"
#include "sprawdz/Pliki.h"
#include "sprawdz/Polskie.h"
#include "sprawdz/Wyjscie.h"
#include "storage/LinieLogu.h"
#include "storage/ObrazPliku.h"
#include "storage/PlikZapisow.h"

#include <charconv>
#include <system_error>

namespace kantrix::sprawdz {

namespace fs = std::filesystem;
namespace pz = PlikZapisow;

namespace {

// Only spaces and tabs are cut; a text made of nothing else becomes empty.
std::string_view BezOdstepow(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

// substr stops at the end of `t`, so a text shorter than the prefix compares as different and
// nothing is read past it.
bool ZaczynaSie(std::string_view t, std::string_view poczatek) {
    return t.substr(0, poczatek.size()) == poczatek;
}

// The whole text must be one number. "12x", an empty text and a value too large for long long all
// give `domyslna`.
long long Liczba(std::string_view t, long long domyslna) {
    t = BezOdstepow(t);
    long long w = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), w);
    return ec == std::errc() && p == t.data() + t.size() ? w : domyslna;
}

// "-------------------- 12 --------------------": the separator that the
// log writes at TAKT 0 of every microinstruction. RAPS is a register the
// student may set to any word, so a negative address is a separator too.
bool Separator(std::string_view l) {
    using format_logu::Kreski;
    // The length is tested before the character after the dashes is read, so a line of dashes
    // alone is refused.
    if (!ZaczynaSie(l, Kreski) || l.size() <= Kreski.size() || l[Kreski.size()] != ' ') return false;
    l.remove_prefix(Kreski.size() + 1);
    const auto spacja = l.find(' ');
    if (spacja == std::string_view::npos || spacja == 0) return false;
    std::string_view liczba = l.substr(0, spacja);
    if (liczba.front() == '-') liczba.remove_prefix(1);
    if (liczba.empty()) return false;
    for (char c : liczba)
        if (c < '0' || c > '9') return false;
    return l.substr(spacja + 1) == Kreski;
}

void Dopisz(std::string& braki, std::string_view tekst) {
    if (!braki.empty()) braki += "; ";
    braki += tekst;
}

} // namespace

OpisLogu AnalizujLog(const std::vector<std::string>& bloki, KoniecLogu koniec) {
    // All blocks go through one assembler, in order, so that the log is read as one continuous
    // text. The last line has to be closed before the lines are taken out.
    SkladaczLinii skladacz;
    for (const std::string& b : bloki)
        skladacz.Dodaj(b);
    skladacz.DomknijLinie();
    const std::vector<std::string> linie = skladacz.OdbierzLinie();

    using format_logu::Naglowek;
    constexpr std::string_view Koniec = format_logu::KoniecSymulacji;
    constexpr std::string_view Ocena = format_logu::OcenaKoncowa;
    constexpr std::string_view Bledy = format_logu::IloscBledow;

    OpisLogu o;
    long long liczoneBledy = 0;
    // -1 means "not read" and has to differ from 0, which is a valid number of errors.
    long long bledyPodsumowania = -1;
    long long ocenaPodsumowania = -1;
    bool naglowek = false;
    for (const std::string& cala : linie) {
        const std::string_view l = BezOdstepow(cala);
        // The order of the tests matters, as a line counts for one kind only. An error mark
        // anywhere in a line outranks the header and summary prefixes. If a summary line is
        // repeated, the last one stands.
        if (Separator(l)) {
            ++o.cykle;
        } else if (l.find(format_logu::ZnakBledu) != std::string_view::npos) {
            ++liczoneBledy;
        } else if (!naglowek && ZaczynaSie(l, Naglowek)) {
            naglowek = true;
            // Without a comma both date fields stay empty, and the remark about an unreadable date
            // is not made.
            const auto przecinek = l.find(',');
            if (przecinek != std::string_view::npos) {
                o.dataWLogu = std::string(BezOdstepow(l.substr(przecinek + 1)));
                o.data = DataIso(o.dataWLogu);
            }
        } else if (ZaczynaSie(l, Koniec)) {
            std::string_view czas = l.substr(Koniec.size());
            if (!czas.empty() && czas.back() == '.') czas.remove_suffix(1);
            o.godzina = std::string(czas);
            o.podsumowanie = true;
        } else if (ZaczynaSie(l, Ocena)) {
            ocenaPodsumowania = Liczba(l.substr(Ocena.size()), -1);
        } else if (ZaczynaSie(l, Bledy)) {
            bledyPodsumowania = Liczba(l.substr(Bledy.size()), -1);
        } else if (l == format_logu::OcenaNiedostateczna) {
            o.niezaliczony = true;
        }
    }
    const bool cale = koniec == KoniecLogu::Caly;
    // One cause gives one remark where possible: a file that ends early or a log out of blocks
    // already explains a missing summary, so "brak podsumowania" is kept for whole logs. Running
    // out of blocks does not matter once the summary is there.
    if (koniec == KoniecLogu::KoniecPliku) Dopisz(o.braki, "plik kończy się przed końcem logu");
    if (koniec == KoniecLogu::LimitBlokow && !o.podsumowanie)
        Dopisz(o.braki, "log ucięty: w pliku zabrakło miejsca (199 bloków)");
    if (!naglowek)
        Dopisz(o.braki, "brak nagłówka");
    else if (!o.dataWLogu.empty() && o.data.empty())
        Dopisz(o.braki, "nieczytelna data");
    if (!o.podsumowanie && cale) Dopisz(o.braki, "brak podsumowania");
    if (o.podsumowanie && (bledyPodsumowania < 0 || ocenaPodsumowania < 0))
        Dopisz(o.braki, "podsumowanie niepełne");

    // An unreadable count in the summary falls back on the error lines: with -1 read and 4 such
    // lines, the result is 4.
    o.bledy = o.podsumowanie && bledyPodsumowania >= 0 ? bledyPodsumowania : liczoneBledy;
    // Ten errors fail the log even when the line with the failing grade is not in it.
    if (o.bledy >= 10) o.niezaliczony = true;
    // A grade of 7 gets a remark and is then ignored in favour of one worked out from the errors.
    // A grade of -1 was already reported as an incomplete summary.
    const bool ocenaWSkali = ocenaPodsumowania >= 2 && ocenaPodsumowania <= 5;
    if (o.podsumowanie && ocenaPodsumowania >= 0 && !ocenaWSkali)
        Dopisz(o.braki, "ocena w podsumowaniu spoza skali 2-5");
    // A log cut short, with no summary and no failure, leaves the grade unset, because error lines
    // may be lost with its end. The limit of 32767 keeps the count within int before the cast.
    if (o.niezaliczony)
        o.ocena = 2; // the failing grade stays whatever else the log says
    else if (o.podsumowanie && ocenaWSkali)
        o.ocena = static_cast<int>(ocenaPodsumowania);
    else if (cale || o.podsumowanie)
        o.ocena = OcenaZaBledy(static_cast<int>(std::min<long long>(o.bledy, 32767)));
    return o;
}

// `bajty` must reach at least OffsetZnacznikowPM, as that much is copied without a check.
LogiPliku LogiZBajtow(const fs::path& plik, std::span<const std::uint8_t> bajty) {
    LogiPliku w{plik, {}, {}};
    try {
        const ObrazPliku obraz(
            std::vector<std::uint8_t>(bajty.begin(), bajty.begin() + pz::OffsetZnacznikowPM), plik);
        const pz::Katalog k = obraz.Katalog();
        for (int numer = 1; numer <= pz::LiczbaLogow; ++numer) {
            int pierwszy = 0;
            // Entries count from 1 while the array counts from 0, hence n - 1. The first entry
            // with this log's number and some content is the start; 0 means there is none.
            for (int n = 1; n <= pz::LiczbaWpisow && pierwszy == 0; ++n) {
                const WpisKatalogu& e = k[static_cast<std::size_t>(n - 1)];
                if (e.numerLogu == numer && e.wypelnienie > 0) pierwszy = n;
            }
            if (pierwszy == 0) continue;
            const pz::OdczytanyLog log = pz::CzytajLogZBajtow(bajty, pierwszy);
            KoniecLogu koniec = log.niepelny ? KoniecLogu::KoniecPliku : KoniecLogu::Caly;
            // A log that starts at entry 150 and has 50 blocks ends at 150 + 50 - 1 = 199. If that
            // last usable block is also full, the log is taken as cut for lack of room.
            const int ostatni = pierwszy + static_cast<int>(log.bloki.size()) - 1;
            if (!log.niepelny && ostatni == pz::LiczbaWpisow - 1 &&
                k[static_cast<std::size_t>(ostatni - 1)].wypelnienie >= pz::RozmiarBloku)
                koniec = KoniecLogu::LimitBlokow;
            OpisLogu o = AnalizujLog(log.bloki, koniec);
            o.numer = numer;
            // Log descriptions follow ten others: log 1 has description 11 and log 5 has 15.
            o.opis = obraz.Opis(10 + numer);
            w.logi.push_back(std::move(o));
        }
    } catch (const std::exception&) {
        // Logs read before the failure are dropped as well, so a result with an error text holds
        // no logs.
        w.logi.clear();
        w.blad = "plik uszkodzony";
    }
    return w;
}

LogiPliku CzytajLogi(const fs::path& plik) {
    const PlikWPamieci p = WczytajPlik(plik);
    if (!p.blad.empty()) return {plik, p.blad, {}};
    return LogiZBajtow(plik, p.bajty);
}

// Unlike LogiZBajtow this catches nothing, so an exception from reading the blocks reaches the
// caller. `bajty` must reach at least OffsetOpisow.
std::optional<std::vector<std::string>> LinieLogu(std::span<const std::uint8_t> bajty, int numer) {
    const ObrazPliku obraz(std::vector<std::uint8_t>(bajty.begin(), bajty.begin() + pz::OffsetOpisow));
    const pz::Katalog k = obraz.Katalog();
    int pierwszy = 0;
    for (int n = 1; n <= pz::LiczbaWpisow && pierwszy == 0; ++n) {
        const WpisKatalogu& e = k[static_cast<std::size_t>(n - 1)];
        if (e.numerLogu == numer && e.wypelnienie > 0) pierwszy = n;
    }
    if (pierwszy == 0) return std::nullopt;
    const pz::OdczytanyLog log = pz::CzytajLogZBajtow(bajty, pierwszy);
    std::vector<std::string> linie;
    for (const auto& kawalek : KawalkiLogu(log.bloki, log.niepelny))
        for (const std::string& l : kawalek) {
            // Tabs to the next column of eight, as a terminal shows them.
            std::string bezTabow;
            std::size_t kolumna = 0;
            for (char c : l) {
                if (c == '\t') {
                    // At column 3 a tab becomes 5 spaces, at column 8 a full 8.
                    const std::size_t ile = 8 - kolumna % 8;
                    bezTabow.append(ile, ' ');
                    kolumna += ile;
                } else {
                    bezTabow += c;
                    // Bytes of the form 10xxxxxx continue a UTF-8 character and take no column, so
                    // a two-byte Polish letter moves the next tab stop by one.
                    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++kolumna;
                }
            }
            // Tabs have to be expanded before this call, while they can still be told from the
            // other control characters.
            linie.push_back(TekstBezpieczny(bezTabow));
        }
    return linie;
}

// Reads the whole file and keeps only the error text, so a caller that also needs the content
// should call WczytajPlik once instead.
std::string BladOdczytu(const fs::path& plik) {
    return WczytajPlik(plik).blad;
}

} // namespace kantrix::sprawdz
