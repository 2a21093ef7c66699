#pragma once
// The fifteen description numbers and what they belong to: 1 to 5 the main
// memory slots 1 to 5, 6 to 10 the microprogram slots 1 to 5, 11 to 15 the
// logs 1 to 5. The one place where description numbers and slots meet.
namespace kantrix::sloty {

enum class Rodzaj { PAO = 0, PM = 1, Log = 2 };

inline constexpr Rodzaj RodzajOpisu(int opis) {
    return Rodzaj((opis - 1) / 5);
}
// The PAO slot, PM slot or log number (1 to 5) of a description number.
inline constexpr int SlotOpisu(int opis) {
    return (opis - 1) % 5 + 1;
}
// The description number of slot (or log) 1 to 5 of a kind.
inline constexpr int OpisSlotu(Rodzaj r, int slot) {
    return 5 * int(r) + slot;
}

static_assert(OpisSlotu(Rodzaj::PM, 1) == 6 && SlotOpisu(15) == 5 && RodzajOpisu(11) == Rodzaj::Log);

} // namespace kantrix::sloty
