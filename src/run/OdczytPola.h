#pragma once
// Reading a register box's text back into a value, and the text a value
// dragged from one box leaves in another. Plain functions on texts.
#include <cstdint>
#include <string>
#include <string_view>

namespace kantrix {

// The correction a box applies to the value read from it.
enum class StrazPola : std::uint8_t {
    Brak,
    LK,  // value rem 128 (sign of the dividend)
    LR,  // value rem 256
    RAPS // values above 255 become 255
};

// The guard of register n's box.
StrazPola StrazRejestru(int n);

struct OdczytanePole {
    std::int16_t wartosc; // low 16 bits of the guarded value
    std::string tekst;    // the box's new text, the read-back form
};

// Reads a box text judged by its last character: "...h" hexadecimal (at most
// five characters), "...b" binary (at most seventeen), a digit decimal
// (-32768 to 32767), anything else 0. Text that does not form a number of
// its kind reads as 0.
OdczytanePole OdczytajPole(std::string_view tekst, StrazPola straz);

// "HHHHh\     D", or "0000h\      0" for 0: the text of a box after reading.
std::string TekstOdczytany(int wartosc);
// The text of a zeroed wide box and of the RBPS box after zeroing.
inline constexpr std::string_view TekstZerowy = "0000h\\                0";
inline constexpr std::string_view TekstZerowyRBPS = "000000000000h\\";

// The text an open box of guard `cel` receives when the value of a box
// showing `zrodlo` is dropped on it: its first five characters, or for the
// LK box the low seven bits and for the LR and RAPS boxes the low eight bits
// of its hexadecimal value, as four digits and "h".
std::string TekstPrzeciagniety(std::string_view zrodlo, StrazPola cel);

// The answer a box holds after it was read back: its first four characters
// read as hexadecimal (WartoscHex, signed 16-bit).
std::int16_t OdpowiedzWPolu(std::string_view tekstPola);

} // namespace kantrix
