#include "run/OdczytPola.h"

#include "core/StanProcesora.h"
#include "core/TekstyWartosci.h"

#include <charconv>

namespace kantrix {

namespace {

bool CyfraHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool TylkoHex(std::string_view t) {
    for (char c : t)
        if (!CyfraHex(c)) return false;
    return true;
}

// A signed decimal integer after optional leading spaces; 0 when the text is
// not one or lies outside a 16-bit word.
int Dziesietna(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    if (!t.empty() && t.front() == '+') return 0;
    int wynik = 0;
    const char* koniec = t.data() + t.size();
    auto [p, blad] = std::from_chars(t.data(), koniec, wynik);
    if (blad != std::errc() || p != koniec) return 0;
    if (wynik < -32768 || wynik > 32767) return 0;
    return wynik;
}

int Wartosc(std::string_view t) {
    if (t.empty()) return 0;
    const char ostatni = t.back();
    if (ostatni == 'H' || ostatni == 'h') {
        if (t.size() > 5) return 0; // more than four digits: not a word
        t.remove_suffix(1);
        // A stray '-' inside a hexadecimal text makes it no number at all.
        return TylkoHex(t) ? WartoscHex(t) : 0;
    }
    if (ostatni == 'B' || ostatni == 'b') {
        if (t.size() > 17) return 0;
        t.remove_suffix(1);
        return WartoscBinarna(t);
    }
    if (ostatni >= '0' && ostatni <= '9') return Dziesietna(t);
    return 0; // "-" without a digit, or any other last character
}

int Strzez(int v, StrazPola straz) {
    switch (straz) {
    case StrazPola::LK: return v % 128;
    case StrazPola::LR: return v % 256;
    case StrazPola::RAPS: return v > 255 ? 255 : v;
    case StrazPola::Brak: break;
    }
    return v;
}

} // namespace

StrazPola StrazRejestru(int n) {
    switch (n) {
    case rej::LK: return StrazPola::LK;
    case rej::LR: return StrazPola::LR;
    case rej::RAPS: return StrazPola::RAPS;
    default: return StrazPola::Brak;
    }
}

std::string TekstOdczytany(int wartosc) {
    if (wartosc == 0) return "0000h\\      0";
    return TekstHex(wartosc) + "h\\     " + TekstDziesietny(wartosc);
}

OdczytanePole OdczytajPole(std::string_view tekst, StrazPola straz) {
    const int v = Strzez(Wartosc(tekst), straz);
    return {static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF)), TekstOdczytany(v)};
}

std::string TekstPrzeciagniety(std::string_view zrodlo, StrazPola cel) {
    if (cel == StrazPola::Brak) return std::string(zrodlo.substr(0, 5));
    // The source's value is its leading hexadecimal digits (a box being typed
    // into may hold "12h" or "-5"; what is not a digit ends the value).
    std::string_view cyfry = zrodlo.substr(0, 4);
    std::size_t n = 0;
    while (n < cyfry.size() && CyfraHex(cyfry[n]))
        ++n;
    const std::string bity = HexNaBinarny(cyfry.substr(0, n));
    const std::size_t ile = cel == StrazPola::LK ? 7 : 8;
    return BinarnyNaHex(std::string_view(bity).substr(bity.size() - ile)) + "h";
}

std::int16_t OdpowiedzWPolu(std::string_view tekstPola) {
    return WartoscHex(tekstPola.substr(0, 4));
}

} // namespace kantrix
