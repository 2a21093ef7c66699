#pragma once
// A listing view that records every call it gets, in order: "Wyczysc",
// "+" and the line, "font " and the font name, "Pokaz".
#include "core/WidokListingu.h"

#include <string>
#include <string_view>
#include <vector>

namespace kantrix {

struct WidokListinguNagrywajacy : WidokListingu {
    std::vector<std::string> wywolania;
    void Wyczysc() override { wywolania.push_back("Wyczysc"); }
    void DodajLinie(std::string_view l) override { wywolania.push_back("+" + std::string(l)); }
    void UstawCzcionke(std::string_view n) override { wywolania.push_back("font " + std::string(n)); }
    void Pokaz() override { wywolania.push_back("Pokaz"); }
};

} // namespace kantrix
