/*
 * One constant table ties each button to a register and an action, and the functions below look a
 * register up in it before they act. ZapiszZmiane accepts the typed registers and PrzelaczFlage
 * the toggled flags; both change the processor state and log the new value.
 */
#include "run/EdycjaRejestrow.h"

#include "core/StanProcesora.h"
#include "core/TekstyWartosci.h"
#include "storage/LogPracy.h"

#include <array>

namespace kantrix {

namespace {

using D = DzialanieEdycji;

constexpr std::array<PrzyciskEdycji, 10> Przyciski{{
    {1, "LK", rej::LK, D::Otworz},
    {2, "A", rej::A, D::Otworz},
    {3, "MQ", rej::MQ, D::Otworz},
    {4, "X", rej::X, D::Otworz},
    {5, "RR", rej::RR, D::Otworz},
    {6, "LR", rej::LR, D::Otworz},
    {7, "RI", rej::RI, D::Otworz},
    {8, "Znak", rej::ZNAK, D::Przelacz},
    {9, "RAPS", rej::RAPS, D::Otworz},
    {10, "OFF", rej::OFF, D::Przelacz},
}};

// The first match wins, so a register must have one row in the table. Null means the page does not
// edit it.
const PrzyciskEdycji* PrzyciskRejestru(int n) {
    for (const auto& p : Przyciski)
        if (p.rejestr == n) return &p;
    return nullptr;
}

void ZapiszDoLogu(LogPracy& log, int n, int wartosc) {
    log.DodajDoLogu(wiersz::Tekst, TekstZmiany(n) + TekstDziesietny(wartosc));
    log.DodajDoLogu(wiersz::NowyWiersz, {});
}

} // namespace

std::span<const PrzyciskEdycji> PrzyciskiEdycji() {
    return Przyciski;
}

bool RejestrEdytowalny(int n) {
    const PrzyciskEdycji* p = PrzyciskRejestru(n);
    return p && p->dzialanie == D::Otworz;
}

std::string TekstZmiany(int n) {
    const PrzyciskEdycji* p = PrzyciskRejestru(n);
    if (!p) return {};
    if (p->dzialanie == D::Przelacz)
        return " Zmiana zawartości flagi " + std::string(NazwaRejestru(n)) + " - nowa wartość to ";
    return " Zmiana zawartości rejestru " + std::string(NazwaRejestru(n)) + " - nowa wartość to ";
}

bool ZapiszZmiane(StanProcesora& stan, LogPracy& log, int n, std::int16_t wartosc) {
    // An equal value stops here, so reading back an untouched box adds no log line.
    if (!RejestrEdytowalny(n) || stan[n] == wartosc) return false;
    ZapiszDoLogu(log, n, wartosc);
    stan[n] = wartosc;
    return true;
}

int PrzelaczFlage(StanProcesora& stan, LogPracy& log, int n) {
    const PrzyciskEdycji* p = PrzyciskRejestru(n);
    // -1 cannot be mistaken for a flag's new value, which is 0 or 1.
    if (!p || p->dzialanie != D::Przelacz) return -1;
    // A flag holds 0 or 1; anything else counts as set, so the toggle always
    // lands on one of the two.
    const std::int16_t nowa = stan[n] == 0 ? 1 : 0;
    stan[n] = nowa;
    ZapiszDoLogu(log, n, nowa);
    return nowa;
}

} // namespace kantrix
