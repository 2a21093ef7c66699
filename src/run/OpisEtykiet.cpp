#include "run/OpisEtykiet.h"

#include "core/TekstyWartosci.h"
#include "pao/PamiecOperacyjna.h"

#include <algorithm>

namespace kantrix {

namespace {

// Digits `od` to `do_` of the binary text (1-based, both included) as four
// hexadecimal digits and "h".
std::string Grupa(std::string_view b, std::size_t od, std::size_t do_) {
    return BinarnyNaHex(b.substr(od - 1, do_ - od + 1)) + "h";
}

bool SzesnascieBitow(std::string_view b) {
    return b.size() == 16 && std::all_of(b.begin(), b.end(), [](char c) { return c == '0' || c == '1'; });
}

} // namespace

LinieOpisu Opisanie_etykiet(std::string_view znacznik, std::string_view b) {
    // A row given a kind before its value shows no binary text; the processor
    // reads such a cell as the word 0, and so it is described.
    if (b.empty()) b = "0000000000000000";
    LinieOpisu l;
    if (znacznik == "DA") {
        l[0] = "DANA";
        if (SzesnascieBitow(b)) l[1] = TekstDziesietny(WartoscBinarna(b)) + "d";
    } else if (znacznik == "RZ") {
        l[0] = "ROZKAZ ZWYKŁY";
        if (SzesnascieBitow(b)) {
            l[1] = "OP = " + Grupa(b, 1, 5);
            l[2] = "X   = " + Grupa(b, 6, 6);
            l[3] = "S   = " + Grupa(b, 7, 7);
            l[4] = "I    = " + Grupa(b, 8, 8);
            l[5] = "DA = " + Grupa(b, 9, 16);
        }
    } else if (znacznik == "RR") {
        l[0] = "ROZKAZ ROZSZERZONY";
        if (SzesnascieBitow(b)) {
            l[1] = "AOP = " + Grupa(b, 6, 9);
            l[2] = "N     = " + Grupa(b, 10, 16);
        }
    }
    return l;
}

LinieOpisu Opisanie_etykiet(const KomorkaPAO& k) {
    return Opisanie_etykiet(TekstFormatu(k.format), TekstBinarny(k.zajeta ? k.slowo : 0));
}

} // namespace kantrix
