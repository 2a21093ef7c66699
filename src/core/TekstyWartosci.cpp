/*
 * Converts 16-bit words to and from binary and hexadecimal text, and integers to decimal text.
 * Parsing yields a signed word and formatting folds negatives back to unsigned, so the conversions
 * between the two bases can pass through the signed value: "8000" becomes -32768, then 32768, then
 * a 1 with fifteen zeros.
 */
#include "core/TekstyWartosci.h"

#include <charconv>

namespace kantrix {

namespace {

constexpr char CyfryHex[] = "0123456789ABCDEF";

// Digits of n in the given base (2 or 16), padded with '0' to `minimum`.
std::string TekstWPodstawie(int n, unsigned podstawa, std::size_t minimum) {
    if (n < 0) n += 65536;
    auto u = static_cast<unsigned>(n);
    // Room for the 32 binary digits of an unsigned value; they are gathered lowest first and
    // copied out backwards.
    char bufor[40];
    std::size_t dl = 0;
    do {
        bufor[dl++] = CyfryHex[u % podstawa];
        u /= podstawa;
    } while (u != 0);
    std::string wynik;
    wynik.reserve(dl > minimum ? dl : minimum);
    if (dl < minimum) wynik.append(minimum - dl, '0');
    while (dl > 0)
        wynik.push_back(bufor[--dl]);
    return wynik;
}

std::int16_t NaSlowo(long long suma) {
    // The sum keeps only its low 16 bits: a longer text wraps like the word it stands for.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(suma & 0xFFFF));
}

} // namespace

std::string TekstBinarny(int n) {
    return TekstWPodstawie(n, 2, 16);
}

std::string TekstHex(int n) {
    return TekstWPodstawie(n, 16, 4);
}

std::int16_t WartoscHex(std::string_view tekst) {
    long long suma = 0;
    for (char c : tekst) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        int cyfra = (c >= '0' && c <= '9') ? c - '0' : static_cast<unsigned char>(c) - 55;
        // The mask keeps the sum small however long the text is. "12345" leaves 12345h, which
        // NaSlowo cuts to 2345h.
        suma = ((suma << 4) + cyfra) & 0xFFFFF;
    }
    return NaSlowo(suma);
}

std::int16_t WartoscBinarna(std::string_view tekst) {
    long long suma = 0;
    for (char c : tekst) {
        if (c != '0' && c != '1') return 0;
        suma = ((suma << 1) | (c - '0')) & 0xFFFF;
    }
    return NaSlowo(suma);
}

std::string HexNaBinarny(std::string_view tekst) {
    return TekstBinarny(WartoscHex(tekst));
}

std::string BinarnyNaHex(std::string_view tekst) {
    return TekstHex(WartoscBinarna(tekst));
}

std::string TekstDziesietny(int n) {
    char bufor[16];
    // The longest int text has 11 characters, so the conversion cannot run out of room.
    auto [koniec, blad] = std::to_chars(bufor, bufor + sizeof bufor, n);
    (void)blad;
    return std::string(bufor, koniec);
}

} // namespace kantrix
