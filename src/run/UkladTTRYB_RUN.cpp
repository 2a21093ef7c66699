#include "run/UkladTTRYB_RUN.h"

#include "core/StanProcesora.h"

#include <array>

namespace kantrix {

namespace {

using R = RodzajPola;
using M = MiejscePola;

constexpr std::array<UkladPola, 29> Pola{{
    {rej::LK, 1, "LK", R::Wartosc, M::Sciezka, 60, 247, 149},
    {rej::A, 2, "A", R::Wartosc, M::Sciezka, 240, 247, 147},
    {rej::MQ, 3, "MQ", R::Wartosc, M::Sciezka, 416, 247, 146},
    {rej::X, 4, "X", R::Wartosc, M::Sciezka, 592, 247, 145},
    {rej::RAP, 5, "RAP", R::Wartosc, M::Sciezka, 60, 311, 148},
    {rej::LALU, 6, "LALU", R::Wartosc, M::Sciezka, 240, 311, 146},
    {rej::RALU, 7, "RALU", R::Wartosc, M::Sciezka, 416, 311, 146},
    {rej::ALU, 14, "ALU", R::Wartosc, M::Sciezka, 328, 369, 143},
    {rej::RBP, 11, "RBP", R::Wartosc, M::Sciezka, 60, 369, 147},
    {rej::ZNAK, 8, "ZNAK", R::Flaga, M::Sciezka, 592, 311, 13},
    {rej::XRO, 9, "XRO", R::Flaga, M::Sciezka, 652, 311, 13},
    {rej::OFF, 10, "OFF", R::Flaga, M::Sciezka, 712, 311, 13},
    {rej::MAV, 12, "MAV", R::Flaga, M::Sciezka, 240, 369, 13},
    {rej::INT, 15, "INT", R::Flaga, M::Sciezka, 507, 369, 13},
    {rej::IA, 13, "IA", R::Flaga, M::Sciezka, 284, 369, 13},
    {rej::BUS, 16, "BUS", R::Wartosc, M::Sciezka, 61, 408, 146},
    {rej::RR, 17, "RR", R::Wartosc, M::Sciezka, 234, 431, 142},
    {rej::LR, 18, "LR", R::Wartosc, M::Sciezka, 410, 431, 141},
    {rej::RI, 19, "RI", R::Wartosc, M::Sciezka, 586, 431, 141},
    {rej::RBPS, 22, "RBPS", R::Kod, M::Sciezka, 240, 495, 133},
    {rej::RAPS, 23, "RAPS", R::Wartosc, M::Sciezka, 416, 495, 133},
    {rej::RAE, 24, "RAE", R::Wartosc, M::Sciezka, 592, 495, 133},
    {rej::OCENA, 20, "Ocena", R::Status, M::Status, 452, 124, 13},
    {rej::TAKT, 21, "Takt", R::Status, M::Status, 452, 163, 13},
    {rej::l, 25, "L", R::Wartosc, M::Sumator, 332, 469, 128},
    {rej::r, 26, "R", R::Wartosc, M::Sumator, 512, 469, 126},
    {rej::aa, 27, "SUM", R::Wartosc, M::Sumator, 420, 508, 134},
    {pole_statusu::Cykl, 28, "Cykl", R::Status, M::Status, 452, 180, 21},
    {pole_statusu::Bledy, 29, "Błędy", R::Status, M::Status, 452, 141, 13},
}};

} // namespace

std::span<const UkladPola> UkladPol() {
    return Pola;
}

const UkladPola* UkladRejestru(int n) {
    for (const auto& p : Pola)
        if (p.rejestr == n) return &p;
    return nullptr;
}

} // namespace kantrix
