#pragma once
// The text forms of a 16-bit word: binary, hexadecimal and signed decimal.
#include <cstdint>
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

// Writes the 4 hex digits of a word into out[0..3] without allocating.
void TekstHex4(std::uint16_t slowo, char* out);

} // namespace kantrix
