#pragma once
// The text forms of a 16-bit word: binary, hexadecimal and signed decimal.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kantrix {

// n from -65536 to 65535; a negative n stands for n + 65536.
std::string TekstBinarny(int n); // at least 16 digits
std::string TekstHex(int n);     // at least 4 upper-case digits
std::int16_t WartoscHex(std::string_view tekst);
std::int16_t WartoscBinarna(std::string_view tekst); // 0 for any character other than 0/1
std::string HexNaBinarny(std::string_view tekst);
std::string BinarnyNaHex(std::string_view tekst);
std::string TekstDziesietny(int n); // plain signed integer text

// The two upper-case hex digits of every byte, "00" to "FF", in byte order.
inline constexpr auto ParyHex = [] {
    std::array<char, 512> pary{};
    constexpr char Cyfry[] = "0123456789ABCDEF";
    for (unsigned b = 0; b < 256; ++b) {
        pary[2 * b] = Cyfry[b >> 4];
        pary[2 * b + 1] = Cyfry[b & 15];
    }
    return pary;
}();

// Writes the 4 upper-case hex digits of a word into out[0..3], a byte's
// two digits at a time.
inline void TekstHex4(std::uint16_t slowo, char* out) {
    std::memcpy(out, ParyHex.data() + 2 * (slowo >> 8), 2);
    std::memcpy(out + 2, ParyHex.data() + 2 * (slowo & 0xFF), 2);
}

// Writes the signed decimal text of a word at p (at most 6 characters) and
// returns past its end; the same text as TekstDziesietny. Inline: register
// boxes and the work log write some thirty of them per microinstruction.
inline char* ZapiszDziesietnie(char* p, std::int16_t wartosc) {
    static constexpr char Pary[] = "00010203040506070809"
                                   "10111213141516171819"
                                   "20212223242526272829"
                                   "30313233343536373839"
                                   "40414243444546474849"
                                   "50515253545556575859"
                                   "60616263646566676869"
                                   "70717273747576777879"
                                   "80818283848586878889"
                                   "90919293949596979899";
    unsigned u = static_cast<unsigned>(wartosc < 0 ? -static_cast<int>(wartosc) : wartosc);
    if (wartosc < 0) *p++ = '-';
    // Most values are a flag, a clock phase or a small number.
    if (u < 10) {
        *p = static_cast<char>('0' + u);
        return p + 1;
    }
    // Digits written from the last one back, two at a time, straight into place.
    p += u >= 10000 ? 5 : u >= 1000 ? 4 : u >= 100 ? 3 : 2;
    char* q = p;
    while (u >= 100) {
        const unsigned para = (u % 100) * 2;
        u /= 100;
        *--q = Pary[para + 1];
        *--q = Pary[para];
    }
    if (u >= 10) {
        *--q = Pary[u * 2 + 1];
        *--q = Pary[u * 2];
    } else {
        *--q = static_cast<char>('0' + u);
    }
    return p;
}

} // namespace kantrix
