#pragma once
// Where the memory editors send their printable listings: the log viewer
// implements it (clear, add lines, set the font, show).
#include <string>
#include <string_view>
#include <vector>

namespace kantrix {

class WidokListingu {
public:
    virtual ~WidokListingu() = default;
    virtual void Wyczysc() = 0;
    virtual void DodajLinie(std::string_view liniaUtf8) = 0;
    // Font family by name ("MS LineDraw", "SYSTEM", ...); the nearest installed font serves.
    virtual void UstawCzcionke(std::string_view nazwa) = 0;
    // Shows the viewer modally; returns when the user closes it.
    virtual void Pokaz() = 0;
};

// A printable listing: the viewer cleared, the lines in "MS LineDraw", shown,
// and left in "SYSTEM" once closed.
inline void DrukujListing(WidokListingu& widok, const std::vector<std::string>& linie) {
    widok.Wyczysc();
    for (const auto& l : linie)
        widok.DodajLinie(l);
    widok.UstawCzcionke("MS LineDraw");
    widok.Pokaz();
    widok.UstawCzcionke("SYSTEM");
}

} // namespace kantrix
