#pragma once
// A small machine for the processor's tests: state, both memories, a work
// log with a fixed clock, the recording view and the processor.
#include "core/Pola.h"
#include "wspolne/MaszynaNagrywajaca.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kantrix::testy {

using Pola = std::initializer_list<std::pair<int, const char*>>;
using Rejestry = std::initializer_list<std::pair<int, int>>;

// "A=00FFh\          255": the text of a hexadecimal register's box as the
// recording view writes it.
inline std::string H(const char* nazwa, int wartosc) {
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%s=%04Xh\\          %d", nazwa, wartosc & 0xFFFF,
                  static_cast<int>(static_cast<std::int16_t>(wartosc)));
    return bufor;
}
inline std::string D(const char* nazwa, int wartosc) {
    return std::string(nazwa) + "=" + std::to_string(wartosc);
}

class MaszynaTestowa : public ::testing::Test, protected MaszynaNagrywajaca {
protected:
    MaszynaTestowa() {
        // The day and time these tests log under.
        zegar.data = "2024-03-05";
        zegar.czas = "12:00:00";
    }

    void Wiersz(int adres, Pola pola) {
        for (auto [p, t] : pola)
            pm.UstawPole(adres, p, t);
    }
    void Ustaw(Rejestry rejestry) {
        for (auto [n, w] : rejestry)
            stan[n] = static_cast<std::int16_t>(w);
    }
    void Mikro() {
        stan[rej::TrybMikro] = 1;
        Wykonaj();
    }
    void Makro() {
        stan[rej::TrybMakro] = 1;
        Wykonaj();
    }
    // The recorded lines of the view that start with any of the prefixes.
    std::vector<std::string> Linie(std::initializer_list<std::string_view> poczatki) const {
        std::vector<std::string> wynik;
        for (const auto& l : widok.Zapis)
            for (auto p : poczatki)
                if (l.starts_with(p)) {
                    wynik.push_back(l);
                    break;
                }
        return wynik;
    }
};

} // namespace kantrix::testy
