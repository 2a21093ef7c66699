#include "pm/ListingPM.h"

#include "core/Pola.h"
#include "pm/PamiecMikroprogramu.h"
#include "core/WidokListingu.h"

#include <string_view>

namespace kantrix {
namespace {

// The text padded with three blanks and cut to four characters, so that
// headings and values line up in a fixed-pitch font.
std::string Szerokosc4(std::string_view tekst) {
    std::string s(tekst);
    s += "   ";
    s.resize(4);
    return s;
}

} // namespace

std::vector<std::string> LiniePM(const PamiecMikroprogramu& pm) {
    std::vector<std::string> linie;
    for (int a = 0; a < PamiecMikroprogramu::LiczbaWierszy; ++a) {
        const std::string& c1 = pm.CzytajPole(a, pole::C1);
        bool pierwsza = true;
        for (int p = 1; p <= pole::Liczba; ++p) {
            const std::string& tekst = pm.CzytajPole(a, p);
            if (tekst.empty()) continue;
            if (pierwsza && !linie.empty()) linie.emplace_back(); // between used addresses only
            std::string l;
            if (pierwsza) {
                l = ' ';
                l += std::to_string(a);
            }
            l += '\t' + Szerokosc4(NaglowekPola(p)) + "\t___  " + Szerokosc4(tekst);
            if (pierwsza || p != pole::NA) l += "\t\t___  " + std::string(OpisPola(p, tekst, c1));
            linie.push_back(std::move(l));
            pierwsza = false;
        }
    }
    return linie;
}

void DrukujPM(const PamiecMikroprogramu& pm, WidokListingu& widok) {
    DrukujListing(widok, LiniePM(pm));
}

} // namespace kantrix
