#pragma once
// Rules of the data value dialog, free of any window: which typed characters
// are taken in each writing mode, how the text is carried over when the mode
// changes, and what confirming a text stores.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kantrix {

// The items of the "Sposób zapisu" group, in their order.
enum class TrybZapisu : std::uint8_t { Binarny = 0, Dziesietny = 1, Szesnastkowy = 2 };

// "'<tekst>' is not a valid integer value": the decimal reading's failure.
std::string KomunikatNieLiczba(std::string_view tekst);

// The decimal reading: an optional sign followed by at least one digit,
// nothing else. Values beyond the int range fail as well.
std::optional<int> CzytajDziesietny(std::string_view tekst);

struct OcenaZnaku {
    enum Decyzja { Przyjety, Odrzucony, NieLiczba } decyzja = Odrzucony;
    char znak = 0;         // the character to insert (small hex letters made capital)
    std::string nowyTekst; // the text after the insertion when accepted
};

// Judges one typed character. The character replaces [od, od + ile) of the
// text (the caret or the selection); by default it is appended. The limits
// are checked on the text as it would become, so a digit typed in the
// middle cannot carry the number out of its range.
OcenaZnaku OcenZnak(TrybZapisu tryb, std::string_view tekst, char znak,
                    std::size_t od = std::string_view::npos, std::size_t ile = 0);

// The text carried from one mode into another; an empty text counts as "0".
// Fails (nullopt) only when a decimal text is not an integer.
std::optional<std::string> PrzeliczTekst(std::string_view tekst, TrybZapisu z, TrybZapisu na);

struct Zatwierdzenie {
    enum Rodzaj { Zero, Slowo, NieLiczba } rodzaj = Zero;
    std::uint16_t slowo = 0;
    std::string hexWpisany;  // the typed text kept as the cell's hex text (hex mode only)
    std::string tekstEdycji; // what the edit box shows after confirming (binary is padded)
};

// What "&Zatwierdź" makes of the text: zero (empty or only "0" characters)
// empties the word; otherwise the word read in the given mode.
Zatwierdzenie Zatwierdz(TrybZapisu tryb, std::string_view tekst);

} // namespace kantrix
