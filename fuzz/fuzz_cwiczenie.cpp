// The exercise file reader on arbitrary text: it never fails other than by
// its error, whose line lies within the text; an exercise it accepts has a
// title and cases that each expect something, with data that only set a
// 16-bit register or a cell. The shipped examples/*.cwi make a seed corpus.
#include "core/StanProcesora.h"
#include "sprawdz/Cwiczenie.h"
// The check macro after the headers: the checker has a function of the same name.
#include "Sprawdz.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace kantrix;
using namespace kantrix::sprawdz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
    const PlikCwiczenia p = CzytajCwiczenie(tekst);
    if (p.blad) {
        const auto wiersze = std::count(tekst.begin(), tekst.end(), '\n') + 1;
        Sprawdz(p.blad->wiersz >= 0 && p.blad->wiersz <= wiersze);
        Sprawdz(!p.blad->opis.empty());
        return 0;
    }
    const Cwiczenie& c = p.cwiczenie;
    Sprawdz(!c.tytul.empty());
    Sprawdz(!c.przypadki.empty());
    Sprawdz(c.limit >= 1 && c.limit <= MaksymalnyLimitCykli);
    Sprawdz(c.slotPM.has_value() == c.slotPAO.has_value());
    for (const Przypadek& k : c.przypadki) {
        Sprawdz(!k.oczekiwania.empty());
        for (const Oczekiwanie& d : k.dane) {
            Sprawdz(d.relacja == Relacja::Rowne);
            Sprawdz(d.co == Oczekiwanie::Co::Komorka ? d.numer >= 0 && d.numer <= 255
                                                     : d.co == Oczekiwanie::Co::Rejestr &&
                                                           TabelaRejestrow[static_cast<std::size_t>(d.numer)].forma ==
                                                               FormaRejestru::H);
        }
    }
    return 0;
}
