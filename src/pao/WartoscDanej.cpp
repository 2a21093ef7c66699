/*
 * Checks characters typed in binary, decimal or hexadecimal, carries a text from one mode to
 * another and turns a confirmed text into a 16-bit word. Nothing is kept between calls: the text
 * comes in as an argument and a new one goes back. OcenZnak builds the text as it would become and
 * only then tests its limits, while PrzeliczTekst and Zatwierdz reduce what they read to 16 bits,
 * negative decimals in two's complement.
 */
#include "pao/WartoscDanej.h"

#include "core/TekstyWartosci.h"

#include <climits>

namespace kantrix {

namespace {

bool CyfraHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

char Wielka(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// An unsigned hexadecimal reading that stops counting once past FFFF, so
// that any number of leading zeros is fine and no length overflows.
long WartoscHexBezZnaku(std::string_view tekst) {
    long suma = 0;
    for (char c : tekst) {
        c = Wielka(c);
        const int cyfra = (c >= '0' && c <= '9') ? c - '0' : c - 'A' + 10;
        suma = suma * 16 + cyfra;
        // 0x10000 is one above the largest word, so a caller can tell overflow from FFFF: "12345"
        // reaches 0x1234, then 0x12345, and stops here.
        if (suma > 0xFFFF) return 0x10000;
    }
    return suma;
}

// Replaces ile characters from od with znak, or only inserts it when ile is 0. Both numbers are
// clamped first, as substr throws for a start past the end: '7' over two characters at 1 in "12A4"
// gives "174".
std::string Wstawiony(std::string_view tekst, char znak, std::size_t od, std::size_t ile) {
    if (od > tekst.size()) od = tekst.size();
    if (ile > tekst.size() - od) ile = tekst.size() - od;
    std::string t(tekst.substr(0, od));
    t.push_back(znak);
    t.append(tekst.substr(od + ile));
    return t;
}

// A selection is erased whole; with none, the character before od goes, and at od 0 the text stays
// as it was.
std::string PoCofnieciu(std::string_view tekst, std::size_t od, std::size_t ile) {
    if (od > tekst.size()) od = tekst.size();
    if (ile > tekst.size() - od) ile = tekst.size() - od;
    std::string t(tekst);
    if (ile > 0)
        t.erase(od, ile);
    else if (od > 0)
        t.erase(od - 1, 1);
    return t;
}

bool SameZera(std::string_view tekst) {
    return tekst.find_first_not_of('0') == std::string_view::npos;
}

} // namespace

std::string KomunikatNieLiczba(std::string_view tekst) {
    std::string k = "'";
    k.append(tekst);
    k.append("' is not a valid integer value");
    return k;
}

std::optional<int> CzytajDziesietny(std::string_view tekst) {
    std::size_t i = 0;
    bool ujemna = false;
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) {
        ujemna = tekst[i] == '-';
        ++i;
    }
    if (i == tekst.size()) return std::nullopt;
    long long wartosc = 0;
    for (; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c < '0' || c > '9') return std::nullopt;
        wartosc = wartosc * 10 + (c - '0');
        // One past INT_MAX is let through so that "-2147483648" can be read; the last range test
        // refuses the same digits without a minus. Leaving early also keeps a long run of digits
        // from overflowing the sum.
        if (wartosc > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (ujemna) wartosc = -wartosc;
    if (wartosc > INT_MAX || wartosc < INT_MIN) return std::nullopt;
    return static_cast<int>(wartosc);
}

OcenaZnaku OcenZnak(TrybZapisu tryb, std::string_view tekst, char znak, std::size_t od, std::size_t ile) {
    OcenaZnaku o;
    if (od == std::string_view::npos || od > tekst.size()) od = tekst.size();
    if (znak == '\b') {
        o.decyzja = OcenaZnaku::Przyjety;
        o.znak = znak;
        o.nowyTekst = PoCofnieciu(tekst, od, ile);
        return o;
    }
    switch (tryb) {
    case TrybZapisu::Binarny: {
        if (znak != '0' && znak != '1') return o;
        std::string nowy = Wstawiony(tekst, znak, od, ile);
        if (nowy.size() > 16) return o;
        o.nowyTekst = std::move(nowy);
        break;
    }
    case TrybZapisu::Dziesietny: {
        if (znak == '-') {
            // A minus sign is taken anywhere; the reading judges the text later.
            o.nowyTekst = Wstawiony(tekst, znak, od, ile);
            break;
        }
        if (znak < '0' || znak > '9') return o;
        std::string nowy = Wstawiony(tekst, znak, od, ile);
        const auto n = CzytajDziesietny(nowy);
        // Can fail because a minus may stand anywhere: '3' typed before "-5" gives "3-5". The
        // failed text is handed back with the verdict, unlike a plain refusal, which leaves
        // nowyTekst empty.
        if (!n) {
            o.decyzja = OcenaZnaku::NieLiczba;
            o.nowyTekst = std::move(nowy);
            return o;
        }
        // The signed 16-bit range: '8' after "3276" is refused, after "-3276" it is taken.
        if (*n > 32767 || *n < -32768) return o;
        o.nowyTekst = std::move(nowy);
        break;
    }
    case TrybZapisu::Szesnastkowy: {
        if (!CyfraHex(znak)) return o;
        znak = Wielka(znak);
        std::string nowy = Wstawiony(tekst, znak, od, ile);
        // Value, not length, is the limit: "0000FFFF" passes, a fifth digit after "FFFF" does not.
        if (WartoscHexBezZnaku(nowy) > 0xFFFF) return o;
        o.nowyTekst = std::move(nowy);
        break;
    }
    }
    o.decyzja = OcenaZnaku::Przyjety;
    o.znak = znak;
    return o;
}

std::optional<std::string> PrzeliczTekst(std::string_view tekst, TrybZapisu z, TrybZapisu na) {
    const std::string_view t = tekst.empty() ? std::string_view("0") : tekst;
    if (z == na) return std::string(t);
    std::uint16_t slowo = 0;
    switch (z) {
    case TrybZapisu::Binarny: slowo = static_cast<std::uint16_t>(WartoscBinarna(t)); break;
    case TrybZapisu::Dziesietny: {
        const auto n = CzytajDziesietny(t);
        if (!n) return std::nullopt;
        // Keeps the low 16 bits, so -1 becomes FFFF; the int16_t cast below turns FFFF back into
        // -1.
        slowo = static_cast<std::uint16_t>(static_cast<unsigned>(*n) & 0xFFFFu);
        break;
    }
    case TrybZapisu::Szesnastkowy: slowo = static_cast<std::uint16_t>(WartoscHexBezZnaku(t) & 0xFFFF); break;
    }
    switch (na) {
    case TrybZapisu::Binarny: return TekstBinarny(slowo);
    case TrybZapisu::Dziesietny: return TekstDziesietny(static_cast<std::int16_t>(slowo));
    case TrybZapisu::Szesnastkowy: return TekstHex(slowo);
    }
    return std::nullopt;
}

Zatwierdzenie Zatwierdz(TrybZapisu tryb, std::string_view tekst) {
    Zatwierdzenie w;
    w.tekstEdycji = std::string(tekst);
    if (SameZera(tekst)) return w; // empty or "0" characters only
    w.rodzaj = Zatwierdzenie::Slowo;
    switch (tryb) {
    case TrybZapisu::Binarny:
        // Padded before reading, since tekstEdycji is also the text that is read: "101" gains
        // thirteen zeros and still means 5.
        if (w.tekstEdycji.size() < 16) w.tekstEdycji.insert(0, 16 - w.tekstEdycji.size(), '0');
        w.slowo = static_cast<std::uint16_t>(WartoscBinarna(w.tekstEdycji));
        break;
    case TrybZapisu::Dziesietny: {
        const auto n = CzytajDziesietny(tekst);
        if (!n) {
            w.rodzaj = Zatwierdzenie::NieLiczba;
            return w;
        }
        w.slowo = static_cast<std::uint16_t>(static_cast<unsigned>(*n) & 0xFFFFu);
        break;
    }
    case TrybZapisu::Szesnastkowy:
        w.slowo = static_cast<std::uint16_t>(WartoscHexBezZnaku(tekst) & 0xFFFF);
        // The typed digits are kept with their leading zeros, which the word alone would lose:
        // "00ff" is stored as "00FF".
        for (char c : tekst)
            w.hexWpisany.push_back(Wielka(c));
        break;
    }
    return w;
}

} // namespace kantrix
