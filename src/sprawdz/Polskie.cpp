/*
 * Compares, lowercases, strips and splits Polish text, and turns written dates into ISO form, all
 * without the system locale. The text functions walk their UTF-8 input through one decoder and
 * share a table of nine letter pairs, which supplies the case, the alphabetical place and the
 * ASCII replacement. The decoder marks invalid bytes with values above Unicode, so functions that
 * rewrite text can copy them unchanged while the word splitter treats them as gaps. The date
 * parser works on plain bytes and uses neither. Nothing here keeps state between calls.
 */
#include "sprawdz/Polskie.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace kantrix::sprawdz {

namespace {

// One character of a UTF-8 text; an invalid byte is returned as itself
// above the range of characters, so it still sorts and compares.
char32_t Nastepny(std::string_view t, std::size_t& i) {
    // The caller must ensure that i is inside the text. Every path moves i forward by at least one
    // byte, which is what ends the callers' loops.
    const auto b = static_cast<unsigned char>(t[i]);
    auto dalej = [&](std::size_t k) {
        // The bound is tested before the byte is read, so a character cut off at the end of the
        // text counts as invalid.
        return i + k < t.size() && (static_cast<unsigned char>(t[i + k]) & 0xC0) == 0x80;
    };
    auto bity = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(t[i + k]) & 0x3F); };
    if (b < 0x80) {
        ++i;
        return b;
    }
    // C0 and C1 are left out because they could only start an overlong form of ASCII. The bytes C4
    // 84 give (4 << 6) | 4 = 0x104, the letter Ą.
    if (b >= 0xC2 && b < 0xE0 && dalej(1)) {
        const char32_t c = (static_cast<char32_t>(b & 0x1F) << 6) | bity(1);
        i += 2;
        return c;
    }
    if (b >= 0xE0 && b < 0xF0 && dalej(1) && dalej(2)) {
        const char32_t c = (static_cast<char32_t>(b & 0x0F) << 12) | (bity(1) << 6) | bity(2);
        // A smaller value would be an overlong form of a shorter sequence; it falls through to the
        // invalid case.
        if (c >= 0x800) {
            i += 3;
            return c;
        }
    }
    if (b >= 0xF0 && b < 0xF5 && dalej(1) && dalej(2) && dalej(3)) {
        const char32_t c = (static_cast<char32_t>(b & 0x07) << 18) | (bity(1) << 12) | (bity(2) << 6) | bity(3);
        if (c >= 0x10000 && c <= 0x10FFFF) {
            i += 4;
            return c;
        }
    }
    // Only one byte is consumed, so decoding resumes at the very next one. The byte FF comes back
    // as 0x1100FF.
    ++i;
    return 0x110000 + b;
}

// Takes values below 0x110000 only; both callers keep the marks of invalid bytes away from it.
void DopiszUtf8(std::string& w, char32_t c) {
    if (c < 0x80) {
        w += static_cast<char>(c);
    } else if (c < 0x800) {
        w += static_cast<char>(0xC0 | (c >> 6));
        w += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        w += static_cast<char>(0xE0 | (c >> 12));
        w += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        w += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        w += static_cast<char>(0xF0 | (c >> 18));
        w += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        w += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        w += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The Polish letters outside ASCII: capital, small, the ASCII letter they
// follow in the alphabet.
struct LiteraPolska {
    char32_t duza, mala;
    char po;
};
constexpr std::array<LiteraPolska, 9> Polskie = {{{U'Ą', U'ą', 'a'},
                                                  {U'Ć', U'ć', 'c'},
                                                  {U'Ę', U'ę', 'e'},
                                                  {U'Ł', U'ł', 'l'},
                                                  {U'Ń', U'ń', 'n'},
                                                  {U'Ó', U'ó', 'o'},
                                                  {U'Ś', U'ś', 's'},
                                                  {U'Ź', U'ź', 'z'},
                                                  {U'Ż', U'ż', 'z'}}};

char32_t Mala(char32_t c) {
    // ASCII capitals lie 32 below their small letters. Beyond these and the nine Polish letters
    // nothing changes, so É stays É.
    if (c >= 'A' && c <= 'Z') return c + 32;
    for (const auto& l : Polskie)
        if (c == l.duza) return l.mala;
    return c;
}

// The place of a character in the order: letters by the alphabet (small and
// capital alike), everything before letters by its code, the rest after ż.
std::uint32_t Miejsce(char32_t c) {
    c = Mala(c);
    // Steps of 12 leave room for the Polish letters between neighbours: a is 1000, ą 1001, b 1012,
    // and at the end z is 1300, ź 1301, ż 1302.
    if (c >= 'a' && c <= 'z') return 1000 + 12 * static_cast<std::uint32_t>(c - 'a');
    for (std::size_t k = 0; k < Polskie.size(); ++k) {
        if (c != Polskie[k].mala) continue;
        // Right after its ASCII letter; ź before ż.
        const std::uint32_t po = 1000 + 12 * static_cast<std::uint32_t>(Polskie[k].po - 'a');
        return po + (c == U'ż' ? 2 : 1);
    }
    // Characters before the letters keep codes below 97, well under 1000, and the 2000 added to
    // the rest puts them past ż.
    if (c < 'a') return static_cast<std::uint32_t>(c);
    return 2000 + static_cast<std::uint32_t>(c);
}

} // namespace

// Returns -1, 0 or 1. The first differing place decides, and a text that is the beginning of the
// other sorts before it.
int PorownajPolskie(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const std::uint32_t x = Miejsce(Nastepny(a, i)), y = Miejsce(Nastepny(b, j));
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    // Texts that differ only in case are equal so far, so their bytes settle the order: "Ala"
    // comes before "ala". Thus 0 means identical texts, and a sort does not depend on the input
    // order.
    const int bajty = a.compare(b);
    return bajty < 0 ? -1 : bajty > 0 ? 1 : 0;
}

std::string MaleLitery(std::string_view t) {
    std::string w;
    w.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t od = i;
        const char32_t c = Nastepny(t, i);
        // An invalid byte is copied as it was, since it has no character to encode.
        if (c >= 0x110000)
            w += t.substr(od, i - od);
        else
            DopiszUtf8(w, Mala(c));
    }
    return w;
}

std::string BezPolskichZnakow(std::string_view t) {
    std::string w;
    w.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t od = i;
        const char32_t c = Nastepny(t, i);
        bool zamieniony = false;
        for (const auto& l : Polskie) {
            if (c == l.mala || c == l.duza) {
                // The table holds small ASCII letters, and subtracting 32 gives the capital, so
                // "Łódź" becomes "Lodz".
                w += c == l.duza ? static_cast<char>(l.po - 32) : l.po;
                zamieniony = true;
            }
        }
        if (!zamieniony) w += t.substr(od, i - od);
    }
    return w;
}

std::vector<std::string> Slowa(std::string_view t) {
    std::vector<std::string> w;
    std::string slowo;
    for (std::size_t i = 0; i < t.size();) {
        const char32_t c = Mala(Nastepny(t, i));
        // 0xD7 and 0xF7 are the signs × and ÷, which sit among the accented Latin letters. Digits,
        // spaces, hyphens and invalid bytes end a word: "Nowak-Łoś 2" gives "nowak" and "łoś".
        const bool litera = (c >= 'a' && c <= 'z') || (c >= 0xC0 && c < 0x110000 && c != 0xD7 && c != 0xF7);
        if (litera) {
            DopiszUtf8(slowo, c);
        } else if (!slowo.empty()) {
            w.push_back(std::move(slowo));
            // A moved-from string has unspecified content, so it is cleared before the next word.
            slowo.clear();
        }
    }
    // A word that runs to the end of the text has no separator after it to store it.
    if (!slowo.empty()) w.push_back(std::move(slowo));
    return w;
}

// Accepts the year first, as in 2024-03-12, or the day first, as in 12.03.2024 or 12/3/24, and
// gives 2024-03-12 for all three. Anything else, an empty text included, gives an empty string.
std::string DataIso(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '.'))
        t.remove_suffix(1);
    // Three numbers with one separator between them.
    int liczby[3] = {0, 0, 0};
    std::size_t cyfry[3] = {0, 0, 0};
    char separator = 0;
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k) {
        const std::size_t od = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        cyfry[k] = i - od;
        // The limit of four digits also keeps the number well within an int.
        if (cyfry[k] == 0 || cyfry[k] > 4) return {};
        std::from_chars(t.data() + od, t.data() + i, liczby[k]);
        if (k == 2) break;
        if (i >= t.size()) return {};
        const char s = t[i];
        if (s != '-' && s != '.' && s != '/') return {};
        // Both separators must be the same, so "12.03-2024" is refused.
        if (separator && s != separator) return {};
        separator = s;
        ++i;
        if (i < t.size() && t[i] == ' ') ++i; // "12. 03. 2024"
    }
    if (i != t.size()) return {};
    int rok = 0, miesiac = 0, dzien = 0;
    if (cyfry[0] == 4) {
        rok = liczby[0];
        miesiac = liczby[1];
        dzien = liczby[2];
        if (cyfry[1] > 2 || cyfry[2] > 2) return {};
    } else {
        if (cyfry[0] > 2 || cyfry[1] > 2 || (cyfry[2] != 4 && cyfry[2] != 2)) return {};
        // A two-digit year always falls in this century: 24 is 2024 and 99 is 2099.
        rok = cyfry[2] == 2 ? 2000 + liczby[2] : liczby[2];
        dzien = liczby[0];
        miesiac = liczby[1];
        // Month and day are swapped only when the first reading is impossible: 03/25/2024 becomes
        // 25 March, while 03/04/2024 stays 3 April.
        if (miesiac > 12 && dzien <= 12) std::swap(dzien, miesiac);
    }
    static constexpr int Dni[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes the table. February has 29 days there, and the leap
    // year test below removes the 29th where it does not exist, as in 1900 but not in 2000.
    if (miesiac < 1 || miesiac > 12 || dzien < 1 || dzien > Dni[miesiac - 1] || rok < 1900) return {};
    const bool przestepny = (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
    if (miesiac == 2 && dzien == 29 && !przestepny) return {};
    if (rok > 9999) return {};
    auto dwie = [](int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); };
    return std::to_string(rok) + "-" + dwie(miesiac) + "-" + dwie(dzien);
}

} // namespace kantrix::sprawdz
