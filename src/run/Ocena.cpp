/*
 * Checks an answer against a register's value and turns the running error count into a grade. The
 * caller passes the verdict to WystawOcene through odpowiedzDobra.
 */
#include "run/Ocena.h"

#include "core/StanProcesora.h"
#include "core/TekstyWartosci.h"
#include "storage/LogPracy.h"

namespace kantrix {

int OcenaZaBledy(int liczbaBledow) {
    if (liczbaBledow <= 1) return 5;
    if (liczbaBledow <= 5) return 4;
    if (liczbaBledow <= 9) return 3;
    return 2;
}

std::string TekstBledow(int liczbaBledow) {
    return liczbaBledow < 10 ? std::to_string(liczbaBledow) : std::string("X");
}

bool PorownajOdpowiedz(StanProcesora& stan, LogPracy& log, int n, std::int16_t v,
                       std::string_view tekstPola) {
    const std::int16_t a = WartoscHex(tekstPola.substr(0, 4));
    // The mask keeps the table index within 0 to 31.
    stan.BiezacyRejestr = TabelaRejestrow[static_cast<std::size_t>(n & 31)].indeksNazwy;
    if (a == v) return true;
    if (stan.LogujWartosci) log.DodajDoLogu(wiersz::WierszBledu, TekstHex(a) + "h\\  " + TekstDziesietny(a));
    return false;
}

SkutekOceny WystawOcene(StanProcesora& stan, LogPracy& log, bool& odpowiedzDobra) {
    if (!odpowiedzDobra && stan.LiczbaBledow < 32767) ++stan.LiczbaBledow;
    const int bledy = stan.LiczbaBledow;
    bool niedostateczna = false;
    if (bledy <= 10) {
        stan[rej::OCENA] = static_cast<std::int16_t>(OcenaZaBledy(bledy));
        // A right answer given while the count stands at 10 sets the grade 2 again but does not
        // repeat the failing lines. Above 10 OCENA is left as it is.
        if (bledy == 10 && !odpowiedzDobra) {
            niedostateczna = true;
            log.DodajDoLogu(wiersz::NowyWiersz, {});
            log.DodajDoLogu(wiersz::NowyWiersz, {});
            log.DodajDoLogu(wiersz::Tekst, "\tOCENA NIEDOSTATECZNA !!!!");
            log.DodajDoLogu(wiersz::NowyWiersz, {});
            log.DodajDoLogu(wiersz::NowyWiersz, {});
        }
    }
    // The next answer counts as right unless the caller clears this again.
    odpowiedzDobra = true;
    return {TekstBledow(bledy), niedostateczna};
}

} // namespace kantrix
