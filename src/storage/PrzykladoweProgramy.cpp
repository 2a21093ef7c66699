#include "storage/PrzykladoweProgramy.h"

#include "pm/PamiecMikroprogramu.h"
#include "pm/PrzykladowyMikroprogram.h"
#include "storage/DostepDoPliku.h"
#include "storage/ObrazPliku.h"
#include "storage/PlikZapisow.h"

#include <memory>

namespace kantrix {

namespace {

using R = KomorkaPrzykladu;

// Sum of the five numbers at 20 to 24 into cell 30. RI counts down from 4
// to 0 and indexes the array; TLD repeats while RI was above 0.
constexpr R SumaTablicy[] = {
    RozkazRozszerzony(0, aop::LXI, 4),       // RI := 4
    RozkazRozszerzony(1, aop::LAI, 0),       // A := 0
    Rozkaz(2, op::ADS, 20, tryb::Indeksowy), // A := A + M[20 + RI]
    Rozkaz(3, op::TLD, 2),                   // RI := RI - 1; back to 2 while RI >= 0
    Rozkaz(4, op::STA, 30),                  // M[30] := A
    RozkazRozszerzony(5, aop::STP),
    Dana(20, 12),
    Dana(21, -3),
    Dana(22, 7),
    Dana(23, 40),
    Dana(24, 19),
};

// 300 * 250 = 75000: the high word 1 goes to cell 12, the low word 9464 to 13.
constexpr R Mnozenie[] = {
    Rozkaz(0, op::LDA, 10), // A := 300
    Rozkaz(1, op::MUL, 11), // A || MQ := A * 250
    Rozkaz(2, op::STA, 12), // high word
    Rozkaz(3, op::STQ, 13), // low word
    RozkazRozszerzony(4, aop::STP), Dana(10, 300), Dana(11, 250),
};

// Every element of the array at 20 to 23 doubled into 30 to 33; the same
// index RI addresses both arrays.
constexpr R PetlaIndeksowa[] = {
    RozkazRozszerzony(0, aop::LXI, 3),       // RI := 3
    Rozkaz(1, op::LDA, 20, tryb::Indeksowy), // A := M[20 + RI]
    Rozkaz(2, op::ADS, 20, tryb::Indeksowy), // A := A + M[20 + RI]
    Rozkaz(3, op::STA, 30, tryb::Indeksowy), // M[30 + RI] := A
    Rozkaz(4, op::TLD, 1),                   // RI := RI - 1; back to 1 while RI >= 0
    RozkazRozszerzony(5, aop::STP),
    Dana(20, 1),
    Dana(21, -2),
    Dana(22, 30),
    Dana(23, 400),
};

// A subroutine at 10 that doubles A, called twice. SRJ leaves the return
// address in cell 10 and starts at 11; the subroutine returns by an
// indirect jump through cell 10.
constexpr R Podprogram[] = {
    Rozkaz(0, op::LDA, 20),
    Rozkaz(1, op::SRJ, 10),
    Rozkaz(2, op::STA, 21),
    Rozkaz(3, op::LDA, 22),
    Rozkaz(4, op::SRJ, 10),
    Rozkaz(5, op::STA, 23),
    RozkazRozszerzony(6, aop::STP),
    Dana(10, 0),                             // return address
    Rozkaz(11, op::STA, 15),                 // M[15] := A
    Rozkaz(12, op::ADS, 15),                 // A := A + M[15]
    Rozkaz(13, op::UNB, 10, tryb::Posredni), // back to the address in cell 10
    Dana(20, 7),
    Dana(22, -12),
};

// 100 / 7: the quotient 14 goes to cell 12, the remainder 2 to cell 13.
constexpr R Dzielenie[] = {
    Rozkaz(0, op::LDA, 10), // A := 100
    Rozkaz(1, op::DIV, 11), // MQ := A / 7, A := A mod 7
    Rozkaz(2, op::STQ, 12),
    Rozkaz(3, op::STA, 13),
    RozkazRozszerzony(4, aop::STP),
    Dana(10, 100),
    Dana(11, 7),
};

constexpr ProgramPrzykladowy Programy[] = {
    {"Suma elementów tablicy", SumaTablicy},   {"Mnożenie rozkazem MUL", Mnozenie},
    {"Pętla z indeksowaniem", PetlaIndeksowa}, {"Wywołanie podprogramu SRJ", Podprogram},
    {"Dzielenie rozkazem DIV", Dzielenie},
};

static_assert(std::size(Programy) <= PlikZapisow::LiczbaSlotow);

} // namespace

std::span<const ProgramPrzykladowy> PrzykladoweProgramy() {
    return Programy;
}

void WczytajProgram(const ProgramPrzykladowy& program, PamiecOperacyjna& pao) {
    pao.KasujTabele();
    for (const KomorkaPrzykladu& k : program.komorki)
        pao.Ustaw(k.adres, k.slowo, k.format);
}

void ZapiszPlikPrzykladow(const std::filesystem::path& plik) {
    // The whole file is built in memory and written in one piece.
    ObrazPliku obraz = ObrazPliku::Nowy();

    auto pm = std::make_unique<PamiecMikroprogramu>();
    WczytajPrzykladowyMikroprogram(*pm);
    obraz.ZapiszSlotPM(SlotMikroprogramuPrzykladow, *pm, OpisPrzykladowegoMikroprogramu);

    auto pao = std::make_unique<PamiecOperacyjna>();
    int slot = 1;
    for (const ProgramPrzykladowy& program : Programy) {
        WczytajProgram(program, *pao);
        obraz.ZapiszSlotPAO(slot, *pao, program.opis);
        ++slot;
    }
    ZapiszNowyPlik(SystemPlikow::Systemowy(), plik, obraz.Bajty(), true);
}

} // namespace kantrix
