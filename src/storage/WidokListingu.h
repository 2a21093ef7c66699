#pragma once
// Where the memory editors send their printable listings: the log viewer
// implements it (clear, add lines, set the font, show).
#include <string_view>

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

} // namespace kantrix
