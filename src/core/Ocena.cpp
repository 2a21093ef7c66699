/*
 * Judges an answer and turns the running error count into the OCENA register. PorownajOdpowiedz
 * only compares and logs; the count changes in Ocen, which takes the verdict from
 * stan.OdpowiedzDobra, so that flag must be set before WystawOcene is called.
 */
#include "core/Ocena.h"

#include "core/DziennikPracy.h"
#include "core/FormatLogu.h"
#include "core/Procesor.h"
#include "core/StanProcesora.h"
#include "core/TekstyWartosci.h"
#include "core/WidokBezEkranu.h"
#include "core/WidokProcesora.h"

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

bool PorownajOdpowiedz(StanProcesora& stan, DziennikPracy& log, int n, std::int16_t v,
                       std::int16_t odpowiedz) {
    // Set before the comparison, so a right answer names the register too; the mask keeps the
    // index within 0 to 31.
    stan.BiezacyRejestr = TabelaRejestrow[static_cast<std::size_t>(n & 31)].indeksNazwy;
    if (odpowiedz == v) return true;
    if (stan.LogujWartosci)
        log.DodajDoLogu(wiersz::WierszBledu, TekstHex(odpowiedz) + "h\\  " + TekstDziesietny(odpowiedz));
    return false;
}

namespace {

// One body for both view types, so grading is the same with and without a screen. For example, a
// sixth wrong answer makes the count 6, shows "6" and sets OCENA to 3.
template <class P, class W> void Ocen(P& procesor, W& widok, StanProcesora& stan, DziennikPracy& log, int n) {
    const bool zla = !stan.OdpowiedzDobra;
    // The count stops at 32767 instead of overflowing a signed 16-bit range.
    if (zla && stan.LiczbaBledow < 32767) ++stan.LiczbaBledow;
    const int bledy = stan.LiczbaBledow;
    widok.PokazBlad(n, TekstBledow(bledy));
    // Past ten errors OCENA is left alone, as it already became 2 at the tenth.
    if (bledy <= 10) {
        stan[rej::OCENA] = static_cast<std::int16_t>(OcenaZaBledy(bledy));
        // Testing zla as well keeps a right answer given at count 10 from repeating the failing
        // lines and the long beep.
        if (bledy == 10 && zla) {
            log.DodajDoLogu(wiersz::NowyWiersz, {});
            log.DodajDoLogu(wiersz::NowyWiersz, {});
            log.DodajDoLogu(wiersz::Tekst, "\t" + std::string(format_logu::OcenaNiedostateczna));
            log.DodajDoLogu(wiersz::NowyWiersz, {});
            log.DodajDoLogu(wiersz::NowyWiersz, {});
            widok.PokazNiedostateczna();
            widok.Sygnal(2);
        }
    }
    // The grade's own update names OCENA in the log; the question's register
    // is named again afterwards.
    const std::uint8_t biezacy = stan.BiezacyRejestr;
    procesor.AktualizujRejestr(rej::OCENA);
    stan.BiezacyRejestr = biezacy;
    // Cleared for the next question: another call without a new wrong answer adds no error.
    stan.OdpowiedzDobra = true;
    widok.Sygnal(1);
}

} // namespace

void WystawOcene(ProcesorZWidokiem<WidokProcesora>& procesor, WidokProcesora& widok, StanProcesora& stan,
                 DziennikPracy& log, int n) {
    Ocen(procesor, widok, stan, log, n);
}

void WystawOcene(ProcesorZWidokiem<WidokBezEkranu>& procesor, WidokBezEkranu& widok, StanProcesora& stan,
                 DziennikPracy& log, int n) {
    Ocen(procesor, widok, stan, log, n);
}

} // namespace kantrix
