/*
 * Runs microprograms from saved files without a user interface and judges the outcome against
 * written conditions. CzytajOczekiwania turns text into Oczekiwanie records; UruchomPlik loads the
 * slots, has UruchomProgram run them up to a limit of cycles and passes each condition to Sprawdz.
 * PrzebiegZgodny, Niezgodne and UwagiPrzebiegu then read the finished PrzebiegPliku, whose results
 * stand in the order of the conditions, so they need the same settings the run had. LintujPlik is
 * separate: it examines a microprogram without running it. Read errors are returned as text in
 * blad, which must be checked before the results are used.
 */
#include "sprawdz/Uruchom.h"

#include "core/Procesor.h"
#include "core/TekstyWartosci.h"
#include "core/Zegar.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "sprawdz/Logi.h"
#include "sprawdz/WidokSprawdzarki.h"
#include "storage/LogPracy.h"
#include "storage/PlikZapisow.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>

namespace kantrix::sprawdz {

namespace {

// The log stays off: its clock is never asked.
class ZegarNieczynny : public Zegar {
public:
    std::string KrotkaData() override { return {}; }
    std::string DlugiCzas() override { return {}; }
    int DzienTygodnia() override { return 0; }
};

} // namespace

// Executes until a cycle changes nothing or the limit is reached. The caller's pao is changed by
// the run, so a second run needs freshly loaded memory. A limit of 0 or less executes nothing and
// leaves zatrzymany unset.
WynikPrzebiegu UruchomProgram(const PamiecMikroprogramu& pm, PamiecOperacyjna& pao, long long limit,
                              bool przerwania, std::span<const std::pair<int, std::int16_t>> rejestry) {
    WynikPrzebiegu w;
    for (int a = 0; a < 256; ++a)
        w.pamiecPrzed[static_cast<std::size_t>(a)] = static_cast<std::uint16_t>(pao.CzytajSlowo(a));

    StanProcesora stan;
    stan.Zerowanie_rejestrow();
    // Set after the reset, which would otherwise wipe the given values. The numbers must be valid
    // register indexes.
    for (const auto& [numer, wartosc] : rejestry)
        stan[numer] = wartosc;
    stan.LogujWartosci = false;
    ZegarNieczynny zegar;
    LogPracy log(stan, pm, zegar);
    // The processor needs a log object, but both the log and the recording of values are switched
    // off, so a run leaves no entries.
    log.LogWlaczony = false;
    WidokSprawdzarki widok(przerwania);
    ProcesorSprawdzarki procesor(stan, pm, pao, log, widok);

    // A write that changes a cell is noted; the run has not halted then.
    std::array<std::uint16_t, 256> slowa = w.pamiecPrzed;
    bool zmianaPamieci = false;
    // The callback holds references to slowa and zmianaPamieci. The subscription is declared after
    // them and so is destroyed before them.
    const Subskrypcja zapisy = pao.SubskrybujZmiany([&](int adres) {
        if (adres < 0 || adres > 255) return;
        const auto s = static_cast<std::uint16_t>(pao.CzytajSlowo(adres));
        // Compares with the last known content, so writing 7 over 7 is no change and a loop that
        // does just that can still count as halted.
        if (s != slowa[static_cast<std::size_t>(adres)]) {
            slowa[static_cast<std::size_t>(adres)] = s;
            zmianaPamieci = true;
        }
    });

    while (w.cykle < limit) {
        // The state before the cycle is copied to compare with the state after it. If nothing
        // differs, the next cycle would start from the same state, and the program is taken as
        // halted.
        std::array<std::int16_t, rej::Liczba> przed = stan.Rejestry;
        const bool przelacznik = stan.PrzelacznikMAV, uzbrojone = stan.PrzerwaniaUzbrojone;
        const std::uint8_t licznik = stan.LicznikPrzerwan;
        // Set before each cycle but after the copy, so a cycle that found another value there and
        // leaves 1 counts as a change.
        stan[rej::TrybMakro] = 1;
        procesor.WykonajMikrorozkaz();
        // The cycle that reveals the halt is counted as well: ten cycles with changes and then an
        // idle one give 11.
        ++w.cykle;
        // TAKT is made equal in the copy, so a change in it alone does not keep the run going.
        przed[rej::TAKT] = stan[rej::TAKT];
        if (przed == stan.Rejestry && !zmianaPamieci && przelacznik == stan.PrzelacznikMAV &&
            uzbrojone == stan.PrzerwaniaUzbrojone && licznik == stan.LicznikPrzerwan) {
            w.zatrzymany = true;
            break;
        }
        // Cleared only after the test, so that the next cycle is judged by its own writes.
        zmianaPamieci = false;
    }

    w.rejestry = stan.Rejestry;
    for (int a = 0; a < 256; ++a)
        w.pamiecPo[static_cast<std::size_t>(a)] = static_cast<std::uint16_t>(pao.CzytajSlowo(a));
    return w;
}

// --- expectations -------------------------------------------------------------

std::string_view Przytnij(std::string_view t) {
    // Returns a view into the same text, which must outlive it. The carriage return is trimmed
    // because conditions are split at the newline alone.
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r'))
        t.remove_suffix(1);
    return t;
}

namespace {

// Only the letters A to Z are folded; bytes of Polish letters must match exactly.
bool RowneBezWielkosci(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto m = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (m(a[i]) != m(b[i])) return false;
    }
    return true;
}

// The whole text must be a number: "12x", a leading plus and a value too large for long long all
// give nothing. A leading minus is accepted.
std::optional<long long> LiczbaDziesietna(std::string_view t) {
    long long w = 0;
    const char* p = t.data();
    if (t.empty() || t.front() == '+') return std::nullopt;
    const auto [koniec, ec] = std::from_chars(p, p + t.size(), w);
    if (ec != std::errc() || koniec != p + t.size()) return std::nullopt;
    return w;
}

// A word in one of the value forms, as a signed word; nothing when the
// text is not one.
std::optional<std::int16_t> Slowo(std::string_view t, std::string& blad, bool* bezZnaku = nullptr) {
    if (t.empty()) {
        blad = "brak wartości";
        return std::nullopt;
    }
    const char ostatni = t.back();
    // The last letter alone decides the base, so "1B" is binary 1, while the hexadecimal number is
    // written "1Bh".
    if (ostatni == 'h' || ostatni == 'H' || ostatni == 'b' || ostatni == 'B') {
        const bool hex = ostatni == 'h' || ostatni == 'H';
        std::string_view cyfry = t.substr(0, t.size() - 1);
        const bool dobre = !cyfry.empty() && std::all_of(cyfry.begin(), cyfry.end(), [&](char c) {
            return hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : (c == '0' || c == '1');
        });
        // Leading zeros do not count towards the length, so "0FFFFh" is accepted. One digit is
        // kept, so "0000h" still has a zero to convert.
        while (cyfry.size() > 1 && cyfry.front() == '0')
            cyfry.remove_prefix(1);
        if (!dobre || cyfry.size() > (hex ? 4u : 16u)) {
            blad = hex ? "to nie jest słowo szesnastkowe (do 4 cyfr i „h”)"
                       : "to nie jest słowo dwójkowe (do 16 cyfr i „b”)";
            return std::nullopt;
        }
        // Hexadecimal and binary values are meant without a sign: "FFFFh" is 65535, not -1.
        if (bezZnaku) *bezZnaku = true;
        return hex ? WartoscHex(cyfry) : WartoscBinarna(cyfry);
    }
    const auto d = LiczbaDziesietna(t);
    if (!d || *d < -32768 || *d > 65535) {
        blad = "to nie jest słowo (od -32768 do 65535, szesnastkowo z „h”, dwójkowo z „b”)";
        return std::nullopt;
    }
    // A decimal above 32767 cannot be a signed word, so it asks for an unsigned comparison. 40000
    // is returned as the word -25536 with the flag set, and CzytajLinie turns it back into 40000.
    if (bezZnaku) *bezZnaku = *d > 32767;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(*d & 0xFFFF));
}

// Returns -1 for an unknown name. Registers without a name and RBPS are passed over and so cannot
// be used in a condition.
int NumerRejestru(std::string_view nazwa) {
    for (int n = 0; n < rej::Liczba; ++n) {
        const std::string_view r = NazwaRejestru(n);
        if (!r.empty() && n != rej::RBPS && RowneBezWielkosci(r, nazwa)) return n;
    }
    return -1;
}

// Reads one line; the error text when it is malformed.
std::optional<Oczekiwanie> CzytajLinie(std::string_view l, std::string& blad) {
    Oczekiwanie o;
    // Kept as written, because Niezgodne quotes it.
    o.tekst = std::string(l);
    const auto p = l.find_first_of("=!<>");
    if (p == std::string_view::npos) {
        blad = "brak relacji (=, !=, <, <=, >, >=)";
        return std::nullopt;
    }
    std::string_view lewa = Przytnij(l.substr(0, p));
    std::string_view reszta = l.substr(p);
    // The first match wins, so the two-character signs must stand before the single ones;
    // otherwise "<=5" would be read as "<" with the value "=5".
    static constexpr std::pair<std::string_view, Relacja> Relacje[] = {
        {"==", Relacja::Rowne},         {"!=", Relacja::Rozne},        {"<>", Relacja::Rozne},
        {"<=", Relacja::MniejszeRowne}, {">=", Relacja::WiekszeRowne}, {"=", Relacja::Rowne},
        {"<", Relacja::Mniejsze},       {">", Relacja::Wieksze},
    };
    bool znaleziona = false;
    for (const auto& [znak, rel] : Relacje) {
        if (reszta.substr(0, znak.size()) == znak) {
            o.relacja = rel;
            reszta.remove_prefix(znak.size());
            znaleziona = true;
            break;
        }
    }
    // Reached by a lone exclamation mark, which the search above finds but which is no relation by
    // itself.
    if (!znaleziona) {
        blad = "nieznana relacja";
        return std::nullopt;
    }
    const std::string_view prawa = Przytnij(reszta);
    if (lewa.empty()) {
        blad = "brak nazwy przed relacją";
        return std::nullopt;
    }

    if (RowneBezWielkosci(lewa, "cykle")) {
        o.co = Oczekiwanie::Co::Cykle;
        // Cycles are a plain count, not a machine word, so the value may exceed 65535 and the "h"
        // and "b" forms are refused.
        const auto d = LiczbaDziesietna(prawa);
        if (!d || *d < 0) {
            blad = "liczba cykli musi być liczbą dziesiętną nie mniejszą od 0";
            return std::nullopt;
        }
        o.wartosc = *d;
        return o;
    }
    if (RowneBezWielkosci(lewa, "zatrzymany")) {
        o.co = Oczekiwanie::Co::Zatrzymany;
        if (o.relacja != Relacja::Rowne && o.relacja != Relacja::Rozne) {
            blad = "„zatrzymany” porównuje się tylko przez = lub !=";
            return std::nullopt;
        }
        if (RowneBezWielkosci(prawa, "tak"))
            o.wartosc = 1;
        else if (RowneBezWielkosci(prawa, "nie"))
            o.wartosc = 0;
        else {
            blad = "„zatrzymany” przyjmuje „tak” albo „nie”";
            return std::nullopt;
        }
        return o;
    }
    // The size test demands at least one character between the brackets. In "PAO[10]", 7
    // characters long, the address is the 2 characters from position 4.
    if (lewa.size() > 5 && RowneBezWielkosci(lewa.substr(0, 4), "PAO[") && lewa.back() == ']') {
        o.co = Oczekiwanie::Co::Komorka;
        std::string bladAdresu;
        const std::string_view adres = Przytnij(lewa.substr(4, lewa.size() - 5));
        const auto a = Slowo(adres, bladAdresu);
        // Going through an unsigned word turns a negative address into a large one, -1 into 65535,
        // so the single test against 255 rejects it too.
        const int ad = a ? static_cast<std::uint16_t>(*a) : -1;
        if (!a || ad > 255) {
            blad = "adres komórki PAO musi być od 0 do 255";
            return std::nullopt;
        }
        o.numer = ad;
    } else {
        // Whatever is no other kind of condition must be a register. o.co is not set here and
        // keeps its default.
        o.numer = NumerRejestru(lewa);
        if (o.numer < 0) {
            blad = "nieznany rejestr „" + std::string(lewa) + "”";
            return std::nullopt;
        }
    }
    const auto s = Slowo(prawa, blad, &o.bezZnaku);
    if (!s) return std::nullopt;
    // Stores the value as it will be compared: "FFFFh" as 65535, "-1" as -1. Sprawdz reads the
    // found word in the same way, according to bezZnaku.
    o.wartosc = o.bezZnaku ? static_cast<std::uint16_t>(*s) : *s;
    return o;
}

bool Porownaj(long long a, Relacja r, long long b) {
    switch (r) {
    case Relacja::Rowne: return a == b;
    case Relacja::Rozne: return a != b;
    case Relacja::Mniejsze: return a < b;
    case Relacja::MniejszeRowne: return a <= b;
    case Relacja::Wieksze: return a > b;
    case Relacja::WiekszeRowne: return a >= b;
    }
    return false;
}

} // namespace

Oczekiwania CzytajOczekiwania(std::string_view tekst) {
    Oczekiwania w;
    int numer = 0;
    while (!tekst.empty() || numer == 0) {
        // A semicolon separates conditions just as a newline does and also raises the number, so
        // in "cykle<9; zatrzymany=tak" the second condition is number 2.
        const auto koniec = tekst.find_first_of("\n;");
        std::string_view linia = tekst.substr(0, koniec);
        tekst = koniec == std::string_view::npos ? std::string_view() : tekst.substr(koniec + 1);
        ++numer;
        // The split comes first, so a comment ends at a semicolon as well as at the end of the
        // line.
        if (const auto hasz = linia.find('#'); hasz != std::string_view::npos) linia = linia.substr(0, hasz);
        linia = Przytnij(linia);
        if (linia.empty()) {
            if (tekst.empty()) break;
            continue;
        }
        std::string blad;
        auto o = CzytajLinie(linia, blad);
        if (!o) {
            w.blad = BladOczekiwan{numer, blad};
            // One malformed condition discards those already read, so a caller never gets part of
            // the list.
            w.lista.clear();
            return w;
        }
        o->wiersz = numer;
        w.lista.push_back(std::move(*o));
    }
    // Expectations asked for but none given would pass every program.
    if (w.lista.empty()) w.blad = BladOczekiwan{1, "brak warunków"};
    return w;
}

std::string TekstSlowa(std::int16_t slowo) {
    return TekstHex(slowo) + "h  " + std::to_string(slowo);
}

// Gives the verdict together with the value found, as text for the reader. The text of a word
// shows its hexadecimal and signed forms even when the comparison was unsigned.
WynikSprawdzenia Sprawdz(const Oczekiwanie& o, const WynikPrzebiegu& w) {
    switch (o.co) {
    case Oczekiwanie::Co::Cykle: return {Porownaj(w.cykle, o.relacja, o.wartosc), std::to_string(w.cykle)};
    case Oczekiwanie::Co::Zatrzymany:
        return {Porownaj(w.zatrzymany ? 1 : 0, o.relacja, o.wartosc), w.zatrzymany ? "tak" : "nie"};
    case Oczekiwanie::Co::Rejestr: {
        const std::int16_t v = w.rejestry[static_cast<std::size_t>(o.numer)];
        // The flag decides how the same bits are read. For a word 8000h, "> 7FFFh" compares 32768
        // with 32767 and holds, while "> 32767" compares -32768 and does not.
        return {Porownaj(o.bezZnaku ? static_cast<std::uint16_t>(v) : v, o.relacja, o.wartosc),
                TekstSlowa(v)};
    }
    case Oczekiwanie::Co::Komorka: {
        // Conditions on memory look at its content after the run, not before it.
        const auto v = static_cast<std::int16_t>(w.pamiecPo[static_cast<std::size_t>(o.numer)]);
        return {Porownaj(o.bezZnaku ? static_cast<std::uint16_t>(v) : v, o.relacja, o.wartosc),
                TekstSlowa(v)};
    }
    }
    return {false, {}};
}

// --- one file -------------------------------------------------------------------

std::string WczytajSloty(const std::filesystem::path& plik, int slotPM, int slotPAO, PamiecMikroprogramu& pm,
                         PamiecOperacyjna& pao, std::string& opisPM, std::string& opisPAO) {
    namespace pz = PlikZapisow;
    // Returns an empty text on success and otherwise the reason. On failure pm may already be
    // filled while pao is not, so neither should be used.
    if (std::string blad = BladOdczytu(plik); !blad.empty()) return blad;
    try {
        // A marker of 0 means an empty slot. Both markers are checked before anything is loaded,
        // so an empty slot leaves both memories untouched.
        if (pz::CzytajZnacznikPM(plik, slotPM) == 0) return "slot PM " + std::to_string(slotPM) + " jest pusty";
        if (pz::CzytajZnacznikPAO(plik, slotPAO) == 0) return "slot PAO " + std::to_string(slotPAO) + " jest pusty";
        pz::CzytajPM(plik, slotPM, pm);
        pz::CzytajPAO(plik, slotPAO, pao);
        // Descriptions of both kinds share one numbering: PAO slots use their own number and PM
        // slots are shifted by 5, so PM slot 2 has description 7.
        opisPM = pz::CzytajOpis(plik, 5 + slotPM);
        opisPAO = pz::CzytajOpis(plik, slotPAO);
    } catch (const BladPliku&) {
        return "plik uszkodzony: nie można odczytać slotów";
    }
    return {};
}

// Each call loads fresh memories, so what one program writes cannot affect the next file. After a
// read error the result carries only blad, with no checks made.
PrzebiegPliku UruchomPlik(const std::filesystem::path& plik, const UstawieniaPrzebiegu& u) {
    PrzebiegPliku p;
    p.plik = plik;
    auto pm = std::make_unique<PamiecMikroprogramu>();
    auto pao = std::make_unique<PamiecOperacyjna>();
    p.blad = WczytajSloty(plik, u.slotPM, u.slotPAO, *pm, *pao, p.opisPM, p.opisPAO);
    if (!p.blad.empty()) return p;
    p.wynik = UruchomProgram(*pm, *pao, u.limit, u.przerwania);
    for (const Oczekiwanie& o : u.oczekiwania) {
        // Exactly one result per condition, in the same order; Niezgodne pairs the two lists by
        // index.
        p.sprawdzenia.push_back(Sprawdz(o, p.wynik));
        if (p.sprawdzenia.back().zgodne) ++p.zgodne;
    }
    return p;
}

bool OczekiwaniaOZatrzymaniu(const std::vector<Oczekiwanie>& o) {
    return std::any_of(o.begin(), o.end(), [](const Oczekiwanie& x) { return x.co == Oczekiwanie::Co::Zatrzymany; });
}

// A program that did not halt fails unless some condition speaks of halting, so "zatrzymany = nie"
// can accept an endless one. With no conditions at all, halting is enough.
bool PrzebiegZgodny(const PrzebiegPliku& p, const UstawieniaPrzebiegu& u) {
    if (!p.blad.empty()) return false;
    if (!p.wynik.zatrzymany && !OczekiwaniaOZatrzymaniu(u.oczekiwania)) return false;
    return p.zgodne == static_cast<int>(u.oczekiwania.size());
}

// Lists the failed conditions with what was found instead, for example "cykle < 100 (jest 120)".
// Empty when all hold, and also after a read error, when there are no results.
std::string Niezgodne(const PrzebiegPliku& p, const UstawieniaPrzebiegu& u) {
    std::string w;
    for (std::size_t k = 0; k < p.sprawdzenia.size(); ++k)
        if (!p.sprawdzenia[k].zgodne)
            w += (w.empty() ? "" : "; ") + u.oczekiwania[k].tekst + " (jest " + p.sprawdzenia[k].znaleziono + ")";
    return w;
}

std::string UwagiPrzebiegu(const PrzebiegPliku& p, const UstawieniaPrzebiegu& u) {
    // After a read error there is nothing to remark on, as the reason is already in blad.
    if (!p.blad.empty() || p.wynik.zatrzymany) return {};
    return "nie zatrzymał się w " + std::to_string(u.limit) + " cyklach";
}

// Needs only the microprogram, so an empty PAO slot does not matter here. An empty ostrzezenia
// means no warnings only if blad is empty too.
LintPliku LintujPlik(const std::filesystem::path& plik, int slot) {
    namespace pz = PlikZapisow;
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

} // namespace kantrix::sprawdz
