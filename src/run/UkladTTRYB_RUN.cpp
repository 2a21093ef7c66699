#include "run/UkladTTRYB_RUN.h"

#include "core/StanProcesora.h"

#include <array>

namespace kantrix {

namespace {

using R = RodzajPola;
using M = MiejscePola;

// Captions sit above their boxes where the lines leave room, at least one
// unit clear of every line, box and ALU polygon. Under the BUS line RR, LR
// and RI have no room above: their captions stand at their upper right; the
// flags ZNAK, XRO, OFF lie right under a line and have theirs at their right;
// the row under the ALU polygon (MAV, IA, ALU, INT) has its captions under
// the boxes, clear of the polygon; RBP's stands right of the line coming down
// into the box. On the adder panel L has its caption at its
// left, R at its right and SUM at its left, under the polygon. The "Cykl"
// box is wide enough for every count up to 65535, its caption pressed to the
// frame's right edge.
constexpr std::array<UkladPola, 29> Pola{{
    {rej::LK, 1, "LK", R::Wartosc, M::Sciezka, 60, 247, 149, 60, 234, 16},
    {rej::A, 2, "A", R::Wartosc, M::Sciezka, 240, 247, 147, 240, 234, 11},
    {rej::MQ, 3, "MQ", R::Wartosc, M::Sciezka, 416, 247, 146, 416, 234, 21},
    {rej::X, 4, "X", R::Wartosc, M::Sciezka, 592, 247, 145, 592, 234, 11},
    {rej::RAP, 5, "RAP", R::Wartosc, M::Sciezka, 60, 311, 148, 60, 298, 24},
    {rej::LALU, 6, "LALU", R::Wartosc, M::Sciezka, 240, 311, 146, 240, 298, 31},
    {rej::RALU, 7, "RALU", R::Wartosc, M::Sciezka, 416, 311, 146, 416, 298, 31},
    {rej::ALU, 14, "ALU", R::Wartosc, M::Sciezka, 328, 369, 143, 328, 393, 24},
    {rej::RBP, 11, "RBP", R::Wartosc, M::Sciezka, 60, 369, 147, 140, 355, 25},
    {rej::ZNAK, 8, "ZNAK", R::Flaga, M::Sciezka, 592, 311, 13, 608, 316, 33},
    {rej::XRO, 9, "XRO", R::Flaga, M::Sciezka, 652, 311, 13, 668, 316, 27},
    {rej::OFF, 10, "OFF", R::Flaga, M::Sciezka, 712, 311, 13, 728, 316, 24},
    {rej::MAV, 12, "MAV", R::Flaga, M::Sciezka, 240, 369, 13, 240, 393, 27},
    {rej::INT, 15, "INT", R::Flaga, M::Sciezka, 507, 369, 13, 507, 393, 21},
    {rej::IA, 13, "IA", R::Flaga, M::Sciezka, 284, 369, 13, 284, 393, 14},
    {rej::BUS, 16, "BUS", R::Wartosc, M::Sciezka, 61, 408, 146, 61, 395, 26},
    {rej::RR, 17, "RR", R::Wartosc, M::Sciezka, 234, 431, 142, 379, 426, 18},
    {rej::LR, 18, "LR", R::Wartosc, M::Sciezka, 410, 431, 141, 554, 426, 17},
    {rej::RI, 19, "RI", R::Wartosc, M::Sciezka, 586, 431, 141, 730, 426, 14},
    {rej::RBPS, 22, "RBPS", R::Kod, M::Sciezka, 240, 495, 133, 240, 482, 32},
    {rej::RAPS, 23, "RAPS", R::Wartosc, M::Sciezka, 416, 495, 133, 416, 482, 31},
    {rej::RAE, 24, "RAE", R::Wartosc, M::Sciezka, 592, 495, 133, 592, 482, 25},
    {rej::OCENA, 20, "Ocena", R::Status, M::Status, 452, 124, 13, 469, 125, 40},
    {rej::TAKT, 21, "Takt", R::Status, M::Status, 452, 163, 13, 469, 164, 40},
    {rej::l, 25, "L", R::Wartosc, M::Sumator, 332, 469, 128, 321, 474, 9, true},
    {rej::r, 26, "R", R::Wartosc, M::Sumator, 512, 469, 126, 641, 474, 11},
    {rej::aa, 27, "SUM", R::Wartosc, M::Sumator, 420, 508, 134, 391, 513, 27, true},
    {pole_statusu::Cykl, 28, "Cykl", R::Status, M::Status, 448, 180, 42, 491, 181, 27},
    {pole_statusu::Bledy, 29, "Błędy", R::Status, M::Status, 452, 141, 13, 469, 142, 40},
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
