/*
 * Looks up register names, resets the register file and draws interrupt thresholds. Names take two
 * steps, from register number through TabelaRejestrow to a name index: register 12 has index 26,
 * "MAV".
 */
#include "core/StanProcesora.h"

namespace kantrix {

namespace {
constexpr std::array<std::string_view, 28> NazwyRejestrow = {
    "",     "LK",   "A",   "MQ", "X", "RAP", "LALU", "RALU", "ALU", "RBP", "BUS",  "RR",    "LR",  "RI",
    "RBPS", "RAPS", "RAE", "l",  "r", "aa",  "ZNAK", "XRO",  "OFF", "INT", "TAKT", "OCENA", "MAV", "IA",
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
    // Set after the loop, which zeroes these two as well.
    Rejestry[rej::MAV] = 1;
    Rejestry[rej::OCENA] = 5;
}

std::uint8_t StanProcesora::LosujProg() {
    // The seed wraps modulo 2^32, and the high half of seed * 15 is 0 to 14. Seed 0 becomes 1,
    // giving 0 and threshold 3.
    ZiarnoLosowania = ZiarnoLosowania * 134775813u + 1u;
    const auto liczba = static_cast<std::uint32_t>((static_cast<std::uint64_t>(ZiarnoLosowania) * 15u) >> 32);
    return static_cast<std::uint8_t>(liczba + 3u);
}

} // namespace kantrix
