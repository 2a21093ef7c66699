/*
 * Supplies the radio items of the column choice dialogs and writes the chosen mnemonic into the
 * microprogram memory. Elementy ties each item table to a field number, a caption and a help
 * context; ElementDlaPola picks the entry for a field, and WpiszPozycje turns an item index into
 * the text stored through UstawPole. Field D2 has two entries, and the row's C1 text decides which
 * applies, so WpiszC1 clears D2 when a new C1 choice switches between them. The tables are
 * constant data, so the spans and views handed out stay valid for the whole run.
 */
#include "pm/ElementyWstawiaczy.h"

#include "core/Pola.h"
#include "pm/PamiecMikroprogramu.h"

#include <array>

namespace kantrix {
namespace {

// Item texts are the dialogs' own: their spacing differs from the vocabulary
// descriptions and is kept as it is. TEST item 12 shows "TXRO" but writes
// the vocabulary's "TRIO".
// clang-format off
constexpr PozycjaWstawiacza PozycjeS1[] = {
    {"  ----        ---------------", ""},
    {" IXRE       RI  -> LALU", "IXRE"},
    {" OLR        LR -> BUS", "OLR"},
    {" ORR       RR -> BUS", "ORR"},
    {" ORAE     RAE -> BUS", "ORAE"},
    {" IALU       A -> LALU", "IALU"},
    {" OXE        X -> RALU", "OXE"},
    {" OX          X -> BUS", "OX"},
};
// Indices count within one column only: OXE is item 3 here but item 6 in S1 and 11 in S2.
constexpr PozycjaWstawiacza PozycjeD1[] = {
    {"  ----        ---------------", ""},
    {" ILK        BUS -> LK", "ILK"},
    {" IRAP      BUS -> RAP", "IRAP"},
    {" OXE       X -> RAL", "OXE"},
};
constexpr PozycjaWstawiacza PozycjeS2[] = {
    {"  ----        ---------------", ""},
    {" IRAE      SUMA -> RAE", "IRAE"},
    {" ORR       RR -> BUS", "ORR"},
    {" ORI        RI -> BUS", "ORI"},
    {" ORAE     RAE -> BUS", "ORAE"},
    {" OA         A -> BUS", "OA"},
    {" OMQ      MQ -> BUS", "OMQ"},
    {" OX         X -> BUS", "OX"},
    {" OBE       ALU -> BUS", "OBE"},
    {" IXRE      RI -> LALU", "IXRE"},
    {" IALU      A -> LALU", "IALU"},
    {" OXE       X -> RALU", "OXE"},
};
constexpr PozycjaWstawiacza PozycjeD2[] = {
    {"  ----        ---------------", ""},
    {" ILR        BUS -> RL", "ILR"},
    {" IX          BUS -> X", "IX"},
    {" IBE        BUS -> RALU", "IBE"},
    {" IRI         BUS -> RI", "IRI"},
    {" IBI         BUS -> RAE", "IBI"},
    {" IA          BUS -> A", "IA"},
    {" IMQ       BUS -> MQ", "IMQ"},
    {" OXE       X -> RALU", "OXE"},
    {" NSI        LR+1 -> LR", "NSI"},
    {" IAS        A0 -> ZNAK", "IAS"},
    {" SGN      X0 -> ZNAK", "SGN"},
};
// A second vocabulary for the same field D2, so an index means nothing without the row's C1: item
// 1 is ALA here and ILR in PozycjeD2.
constexpr PozycjaWstawiacza PozycjeD2b[] = {
    {"  ----      ---------------", ""},
    {"ALA      arytmetyczne w lewo", "ALA"},
    {"ARA     arytmetyczne w prawo", "ARA"},
    {"LRQ     logiczne A i MQ w prawo", "LRQ"},
    {"LLQ      logiczne A i MQ w lewo", "LLQ"},
    {"LLA      logiczne A w lewo", "LLA"},
    {"LRA      logiczne A w prawo", "LRA"},
    {"LCA      cykliczne A w lewo", "LCA"},
};
constexpr PozycjaWstawiacza PozycjeS3[] = {
    {"  ----        ---------------", ""},
    {" ORI       RI -> BUS", "ORI"},
    {" OLR      LR -> BUS", "OLR"},
    {" OA        A -> BUS", "OA"},
    {" ORAE    RAE -> BUS", "ORAE"},
    {" OMQ     MQ -> BUS", "OMQ"},
    {" ORBP    RBP -> BUS", "ORBP"},
    {" OXE      X -> RALU", "OXE"},
};
// Items 1 to 11 write the same mnemonics in the same order as those of PozycjeD2; IRR, IRBP and
// SRBP follow them.
constexpr PozycjaWstawiacza PozycjeD3[] = {
    {"  ----        ---------------", ""},
    {" ILR        BUS -> LR", "ILR"},
    {" IX          BUS -> X", "IX"},
    {" IBE        BUS -> RALU", "IBE"},
    {" IRI         BUS -> RI", "IRI"},
    {" IBI         BUS -> RAE", "IBI"},
    {" IA          BUS -> A", "IA"},
    {" IMQ       BUS -> MQ", "IMQ"},
    {" OXE       X -> RALU", "OXE"},
    {" NSI        LR+1 -> LR", "NSI"},
    {" IAS        A0 -> ZNAK", "IAS"},
    {" SGN       X0 -> ZNAK", "SGN"},
    {" IRR        BUS -> RR", "IRR"},
    {" IRBP      BUS -> RBP", "IRBP"},
    {" SRBP     BUS -> RBP", "SRBP"},
};
// SHT must stay at the index C1_SHT, since WpiszC1 compares item indices with that constant to
// find out whether D2 changes its vocabulary.
constexpr PozycjaWstawiacza PozycjeC1[] = {
    {"  ----        ---------------", ""},
    {" CWC     Rozpoczęcie CWC", "CWC"},
    {" RRC     Rozpoczęcie RRC", "RRC"},
    {" MUL     16 -> LK", "MUL"},
    {" DIV      15 -> LK", "DIV"},
    {" SHT     Operacja przesunięcia", "SHT"},
    {" IWC     Rozpoczęcie IWC", "IWC"},
    {" END    Koniec mikroprogramu", "END"},
};
constexpr PozycjaWstawiacza PozycjeC2[] = {
    {"  ----        ---------------", ""},
    {" DLK       LK = [LK]-1", "DLK"},
    {" SOFF     OFF = 1", "SOFF"},
    {" ROFF     OFF = 0", "ROFF"},
    {" SXRO     RIO = 1", "SXRO"},
    {" RXRO    XRO =0", "RXRO"},
    {" DRI       RI = [RI]-1", "DRI"},
    {" RA        A = 0", "RA"},
    {" RMQ      MQ = 0", "RMQ"},
    {" AQ16     NOT A0 -> MQ15", "AQ16"},
    {" RINT     INT = 0", "RINT"},
    {" OPC      OP /AOP+32/ -> RAPS", "OPC"},
    {" CEA      Oblicz adres efektywny", "CEA"},
    {" ENI       Odblokuj przerwania", "ENI"},
};
constexpr PozycjaWstawiacza PozycjeTEST[] = {
    {"  ----        ---------------", ""},
    {" UNB      Zawsze pozytywny", "UNB"},
    {" TINT     Brak przerwania", "TINT"},
    {" TIND     Adresowanie pośrednie", "TIND"},
    {" TAS      [A] >= 0", "TAS"},
    {" TXS      [RI] >= 0", "TXS"},
    {" TQ15     MQ15 = 0", "TQ15"},
    {" TLK      -LK*SHT  lub  -SHT*LK", "TLK"},
    {" TSD      ZNAK = 0", "TSD"},
    {" TAO      OFF = 0", "TAO"},
    {" TXP      [RI] <= 0", "TXP"},
    {" TXZ      BXZ <> 0  lub  TLD = 0", "TXZ"},
    {" TXRO    RIO = 0", "TRIO"},
    {" TAP      [A] <= 0", "TAP"},
    {" TAZ      [A] = 0", "TAZ"},
};
constexpr PozycjaWstawiacza PozycjeALU[] = {
    {"  ----        ---------------", ""},
    {" ADS       ALU = LALU + RALU", "ADS"},
    {" SUS       ALU = LALU - RALU", "SUS"},
    {" CMX       ALU = (NOT RALU) + 1", "CMX"},
    {" CMA       ALU = (NOT LALU) + 1", "CMA"},
    {" OR         ALU = LALU  OR  RALU", "OR"},
    {" AND       ALU = LALU  AND  RALU", "AND"},
    {" EOR       ALU = LALU  XOR  RALU", "EOR"},
    {" NOTL     ALU = NOT LALU", "NOTL"},
    {" NOTR     ALU = NOT RALU", "NOTR"},
    {" L            ALU = LALU", "L"},
    {" R            ALU = RALU", "R"},
    {" INCL       ALU = LALU + 1", "INCL"},
    {" INLK       ALU = RALU +1", "INLK"},
    {" DECL      ALU = LALU -1", "DECL"},
    {" DELK      ALU = RALU -1", "DELK"},
    {" ONE       ALU = 1", "ONE"},
    {" ZERO     ALU = 0", "ZERO"},
};
// clang-format on

constexpr std::array<ElementWstawiacza, 11> Elementy{{
    {"TWstawiaczS1", pole::S1, false, "Kolumna  S1", 101, PozycjeS1},
    {"TWstawiaczD1", pole::D1, false, "Kolumna  D1", 102, PozycjeD1},
    {"TWstawiaczS2", pole::S2, false, "Kolumna  S2", 103, PozycjeS2},
    {"TWstawiaczD2", pole::D2, false, "Kolumna  D2", 104, PozycjeD2},
    {"TWstawiaczD2b", pole::D2, true, "Kolumna  D2  ---  przesunięcia", 104, PozycjeD2b},
    {"TWstawiaczS3", pole::S3, false, "Kolumna  S3", 105, PozycjeS3},
    {"TWstawiaczD3", pole::D3, false, "Kolumna  D3", 106, PozycjeD3},
    {"TWstawiaczC1", pole::C1, false, "Kolumna  C1", 107, PozycjeC1},
    {"TWstawiaczC2", pole::C2, false, "Kolumna  C2", 108, PozycjeC2},
    {"TWstawiaczTEST", pole::TEST, false, "Kolumna  TEST", 109, PozycjeTEST},
    {"TWstawiaczALU", pole::ALU, false, "Kolumna  ALU", 110, PozycjeALU},
}};

// Position of the shift entry in Elementy, counted from 0: S1, D1, S2 and D2 come before it. It
// has to follow any entry inserted or moved ahead of it, or shift lookups would return another
// column's list.
constexpr std::size_t IndeksD2b = 4;

} // namespace

std::span<const ElementWstawiacza> ElementyWstawiaczy() {
    return Elementy;
}

const ElementWstawiacza& ElementDlaPola(int numerPola, std::string_view tekstC1) {
    // Tested first because the loop below passes over entries marked przesuniecia. For any other
    // field tekstC1 has no effect.
    if (numerPola == pole::D2 && tekstC1 == "SHT") return Elementy[IndeksD2b];
    for (const auto& e : Elementy)
        if (e.pole == numerPola && !e.przesuniecia) return e;
    // A field without an inserter gets the S1 entry, so the reference is always valid, but a
    // caller to whom that matters must check the number first, as TekstPozycji does.
    return Elementy[0];
}

std::string_view TekstPozycji(int numerPola, int indeks) {
    const ElementWstawiacza* e = nullptr;
    // The shift list has a field number of its own here, so no C1 text is needed; D2 asked for
    // with an empty C1 gives the ordinary list. Index 1 thus yields the ALA line for
    // pole::Przesuniecie and the ILR line for pole::D2.
    if (numerPola == pole::Przesuniecie)
        e = &Elementy[IndeksD2b];
    else if (numerPola >= pole::S1 && numerPola <= pole::ALU)
        e = &ElementDlaPola(numerPola, {});
    // A null e means a field number outside both cases; the index is checked as signed before it
    // is cast, so -1 cannot become a huge position.
    if (e == nullptr || indeks < 0 || indeks >= static_cast<int>(e->pozycje.size())) return {};
    return e->pozycje[static_cast<std::size_t>(indeks)].tekst;
}

void WpiszPozycje(PamiecMikroprogramu& pm, int adres, const ElementWstawiacza& e, int indeks) {
    std::string_view mnemonik;
    // Item 0 and an index out of range both leave mnemonik empty, so the cell is cleared rather
    // than left alone.
    if (indeks > 0 && indeks < static_cast<int>(e.pozycje.size()))
        mnemonik = e.pozycje[static_cast<std::size_t>(indeks)].mnemonik;
    pm.UstawPole(adres, e.pole, mnemonik);
}

bool WpiszC1(PamiecMikroprogramu& pm, int adres, int nowy, int stary) {
    // C1 goes in first, so whoever is notified of the D2 change already finds the new C1 in the
    // row.
    WpiszPozycje(pm, adres, ElementDlaPola(pole::C1, {}), nowy);
    // True when exactly one of the two choices is SHT: MUL to SHT or SHT to END crosses, CWC to
    // RRC does not.
    const bool granica = (nowy == C1_SHT) != (stary == C1_SHT);
    if (!granica || pm.CzytajPole(adres, pole::D2).empty()) return false;
    pm.UstawPole(adres, pole::D2, "");
    return true;
}

} // namespace kantrix
