#include "core/StanProcesora.h"

namespace kantrix {

using F = FormaRejestru;

const std::array<OpisRejestru, rej::Liczba> TabelaRejestrow = {{
    {1, F::H},  {2, F::H},  {3, F::H},  {4, F::H},  {5, F::H},  {6, F::H},  {7, F::H},  {8, F::H},
    {9, F::H},  {20, F::D}, {21, F::D}, {22, F::D}, {26, F::D}, {23, F::D}, {27, F::D}, {10, F::H},
    {11, F::H}, {12, F::H}, {13, F::H}, {14, F::K}, {15, F::H}, {16, F::H}, {0, F::Brak}, {0, F::Brak},
    {0, F::Brak}, {25, F::D}, {24, F::D}, {0, F::Brak}, {0, F::Brak}, {17, F::H}, {18, F::H}, {19, F::H},
}};

namespace {
constexpr std::array<std::string_view, 28> NazwyRejestrow = {
    "",    "LK",   "A",    "MQ",  "X",    "RAP",  "LALU", "RALU", "ALU", "RBP",
    "BUS", "RR",   "LR",   "RI",  "RBPS", "RAPS", "RAE",  "l",    "r",   "aa",
    "ZNAK", "XRO", "OFF",  "INT", "TAKT", "OCENA", "MAV", "IA",
};
} // namespace

std::string_view NazwaRejestruWgIndeksu(int indeksNazwy) {
    if (indeksNazwy < 1 || indeksNazwy >= static_cast<int>(NazwyRejestrow.size())) return {};
    return NazwyRejestrow[static_cast<std::size_t>(indeksNazwy)];
}

std::string_view NazwaRejestru(int n) {
    if (n < 0 || n >= rej::Liczba) return {};
    return NazwaRejestruWgIndeksu(TabelaRejestrow[static_cast<std::size_t>(n)].indeksNazwy);
}

void StanProcesora::Zerowanie_rejestrow() {
    for (int n = 0; n < rej::Liczba; ++n) {
        const bool zachowany = n == rej::INT || (n >= rej::RR_X && n <= rej::RR_I);
        if (!zachowany) Rejestry[static_cast<std::size_t>(n)] = 0;
    }
    Rejestry[rej::MAV] = 1;
    Rejestry[rej::OCENA] = 5;
}

std::uint8_t StanProcesora::LosujProg() {
    ZiarnoLosowania = ZiarnoLosowania * 134775813u + 1u;
    const auto liczba = static_cast<std::uint32_t>((static_cast<std::uint64_t>(ZiarnoLosowania) * 15u) >> 32);
    return static_cast<std::uint8_t>(liczba + 3u);
}

} // namespace kantrix
