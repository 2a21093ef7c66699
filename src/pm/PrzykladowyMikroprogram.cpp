#include "pm/PrzykladowyMikroprogram.h"

#include "core/Pola.h"
#include "pm/PamiecMikroprogramu.h"

#include <stdexcept>
#include <string>

namespace kantrix {

namespace {

// Layout of the microprogram memory:
//   0        instruction fetch
//   1 - 31   first row of ordinary instruction OP (C2 OPC jumps to OP)
//   32 - 47  first row of extended instruction AOP (AOP + 32)
//   48 - 50  effective address, indirect word, dispatch
//   51 - 125 the longer microroutines
//   254, 255 interrupt entry (TINT jumps to 254 with RAP = 255)
//
// Interrupt requests are taken only while the program waits in STP (row 32
// tests TINT), the way a halt waits for an interrupt: the interrupt acts as
// SRJ to the address held in cell 255, so the handler finds the address
// after the STP in its first cell and returns by an indirect UNB. Taking
// them at every fetch would not work with the request generator: it raises
// a new request every 256 register updates, about two instructions, so a
// handler of any length would be interrupted again and lose its return
// address.
//
// Memory timing: a read or write clears MAV, and MAV is 1 again only at the
// start of the second microinstruction after it. No row starts a memory
// access in the microinstruction that follows another access; where a
// routine ends with an access, it passes the empty row 52 before the next
// fetch. Every access also runs its C1 in phase 1 (never together with OPC
// or CEA), so MAV shows each memory cycle.
//
// Relative addresses (S) count from the instruction's own address: the
// effective address is computed in row 48 before NSI moves LR on.
constexpr WierszPrzykladu Wiersze[] = {
    // --- fetch, effective address, dispatch ---------------------------------------------
    {0, "S1=OLR D1=IRAP C1=RRC S3=ORBP D3=IRR Test=UNB NA=48", "pobranie rozkazu spod LR do RR"},

    // --- ordinary instructions, address = OP -------------------------------------------
    {1, "S1=ORAE D1=IRAP C1=RRC S3=ORBP D3=IX Test=UNB NA=53", "ADS: argument -> X"},
    {2, "S1=ORAE D1=IRAP C1=RRC S3=ORBP D3=IX Test=UNB NA=54", "SUS: argument -> X"},
    {3, "S1=ORAE D1=IRAP S2=OA D2=IMQ C1=RRC S3=ORBP D3=IX Test=UNB NA=111", "MUL: A -> MQ, argument -> X"},
    {4, "S1=ORAE D1=IRAP S2=OA D2=IMQ C1=RRC S3=ORBP D3=IX Test=UNB NA=82", "DIV: A -> MQ, argument -> X"},
    {5, "S1=ORAE D1=IRAP C1=CWC S3=OMQ D3=IRBP Test=UNB NA=52", "STQ: MQ -> pamięć"},
    {6, "S1=ORAE D1=IRAP C1=CWC S3=OA D3=IRBP Test=UNB NA=52", "STA: A -> pamięć"},
    {7, "S1=ORAE D1=IRAP C1=CWC S3=ORI D3=IRBP Test=UNB NA=52", "STX: RI -> pamięć"},
    {8, "S1=ORAE D1=IRAP C1=RRC S3=ORBP D3=IA Test=UNB NA=52", "LDA: pamięć -> A"},
    {9, "S1=ORAE D1=IRAP C1=RRC S3=ORBP D3=IRI Test=UNB NA=52", "LDX: pamięć -> RI"},
    {10, "S1=ORAE D1=IRAP C1=CWC S3=OLR D3=IRBP Test=UNB NA=52", "STC: LR -> pamięć"},
    {11, "S2=ORI D2=IA C1=END", "TXA: RI -> A"},
    {12, "S2=OMQ D2=IA C1=END", "TMQ: MQ -> A"},
    {13, "S1=ORAE D1=IRAP C1=RRC S3=ORBP D3=IX Test=UNB NA=55", "ADX: argument -> X"},
    {14, "C1=END", "SIO: brak urządzeń, nic nie robi"},
    {15, "C1=END", "LIO: brak urządzeń, nic nie robi"},
    {16, "S2=ORAE D2=ILR C1=END", "UNB: adres -> LR"},
    {17, "Test=UNB NA=61", "BAQ"},
    {18, "Test=UNB NA=63", "BXP"},
    {19, "Test=UNB NA=73", "BXZ"},
    {20, "Test=UNB NA=65", "BXN"},
    {21, "Test=UNB NA=75", "TLD"},
    {22, "Test=UNB NA=67", "BAP"},
    {23, "Test=UNB NA=71", "BAZ"},
    {24, "Test=UNB NA=69", "BAN"},
    {25, "S1=ORAE D1=IRAP C1=RRC S3=ORBP D3=IX Test=UNB NA=56", "LOR: argument -> X"},
    {26, "S1=ORAE D1=IRAP C1=RRC S3=ORBP D3=IX Test=UNB NA=57", "LPR: argument -> X"},
    {27, "S1=IALU ALU=NOTL S2=OBE D2=IA C1=END", "LNG: NOT A -> A"},
    {28, "S1=ORAE D1=IRAP C1=RRC S3=ORBP D3=IX Test=UNB NA=58", "EOR: argument -> X"},
    {29, "S1=ORAE D1=IRAP C1=CWC S3=OLR D3=IRBP Test=UNB NA=59", "SRJ: LR -> pamięć pod adresem"},
    {30, "Test=UNB NA=51", "BDN: urządzenie zawsze niedostępne, skok"},
    {31, "C1=END", "NOP"},

    // --- extended instructions, address = AOP + 32 -------------------------------------
    {32, "Test=TINT NA=32", "STP: pętla w miejscu aż do przerwania"},
    {33, "S1=IALU ALU=CMA S2=OBE D2=IA C1=END", "CMA: -A -> A"},
    {34, "S1=ORR D1=ILK Test=UNB NA=90", "ALA: N -> LK"},
    {35, "S1=ORR D1=ILK Test=UNB NA=93", "ARA: N -> LK"},
    {36, "S1=ORR D1=ILK Test=UNB NA=96", "LRQ: N -> LK"},
    {37, "S1=ORR D1=ILK Test=UNB NA=99", "LLQ: N -> LK"},
    {38, "S1=ORR D1=ILK Test=UNB NA=102", "LLA: N -> LK"},
    {39, "S1=ORR D1=ILK Test=UNB NA=105", "LRA: N -> LK"},
    {40, "S1=ORR D1=ILK Test=UNB NA=108", "LQA: N -> LK"},
    {41, "S2=IRAE S3=ORAE D3=IA C1=END C2=CEA", "LAI: N -> A"},
    {42, "S2=IRAE S3=ORAE D3=IRI C1=END C2=CEA", "LXI: N -> RI"},
    {43, "S1=IXRE ALU=INCL S2=OBE D2=IRI C1=END", "INX: RI + 1 -> RI"},
    {44, "C1=END C2=DRI", "DEX: RI - 1 -> RI"},
    {45, "C1=END", "OND: brak urządzeń, nic nie robi"},
    {46, "C2=ENI Test=UNB", "ENI: zezwolenie na przerwania"},
    {47, "C1=END", "LDS: brak urządzeń, nic nie robi"},

    // --- common rows ---------------------------------------------------------------------
    {48, "S2=IRAE D2=NSI C2=CEA Test=TIND NA=49", "adres efektywny -> RAE, LR + 1; bez I skok do OP"},
    {49, "S1=ORAE D1=IRAP C1=RRC S3=ORBP D3=IBI", "adresowanie pośrednie: słowo spod RAE -> RAE"},
    {50, "C2=OPC", "skok do OP lub AOP + 32"},
    {51, "S2=ORAE D2=ILR C1=END", "skok: RAE -> LR"},
    {52, "C1=END", "czekanie na pamięć przed pobraniem"},
    {53, "S1=IALU D1=OXE ALU=ADS S2=OBE D2=IA C1=END", "ADS: A + X -> A"},
    {54, "S1=IALU D1=OXE ALU=SUS S2=OBE D2=IA C1=END", "SUS: A - X -> A"},
    {55, "S1=IXRE D1=OXE ALU=ADS S2=OBE D2=IRI C1=END", "ADX: RI + X -> RI"},
    {56, "S1=IALU D1=OXE ALU=OR S2=OBE D2=IA C1=END", "LOR: A OR X -> A"},
    {57, "S1=IALU D1=OXE ALU=AND S2=OBE D2=IA C1=END", "LPR: A AND X -> A"},
    {58, "S1=IALU D1=OXE ALU=EOR S2=OBE D2=IA C1=END", "EOR: A XOR X -> A"},
    {59, "S2=ORAE D2=ILR D3=NSI C1=END", "SRJ: adres + 1 -> LR"},

    // --- conditional jumps: the test, then the jump or the end -----------------------
    {61, "Test=TAO", "BAQ: OFF = 1 ?"},
    {62, "S2=ORAE D2=ILR C1=END", "BAQ: skok"},
    {63, "Test=TXP", "BXP: RI > 0 ?"},
    {64, "S2=ORAE D2=ILR C1=END", "BXP: skok"},
    {65, "Test=TXS", "BXN: RI < 0 ?"},
    {66, "S2=ORAE D2=ILR C1=END", "BXN: skok"},
    {67, "Test=TAP", "BAP: A > 0 ?"},
    {68, "S2=ORAE D2=ILR C1=END", "BAP: skok"},
    {69, "Test=TAS", "BAN: A < 0 ?"},
    {70, "S2=ORAE D2=ILR C1=END", "BAN: skok"},
    {71, "Test=TAZ NA=51", "BAZ: A = 0 -> skok"},
    {72, "C1=END", "BAZ: bez skoku"},
    {73, "Test=TXZ NA=51", "BXZ: RI = 0 -> skok"},
    {74, "C1=END", "BXZ: bez skoku"},
    {75, "C2=DRI Test=TXZ NA=51", "TLD: RI - 1 -> RI; RI >= 0 -> skok"},
    {76, "C1=END", "TLD: bez skoku"},

    // --- DIV: MQ := A / argument, A := remainder, restoring division ---------------------
    {82, "S2=OX D2=IA C1=DIV Test=TAZ NA=89", "DIV: 15 -> LK; dzielnik 0 ?"},
    {83, "D2=LLQ C1=SHT C2=RA", "DIV: pierwsze przesunięcie, 0 -> A"},
    {84, "D2=LLQ C1=SHT", "DIV: A || MQ w lewo"},
    {85, "S1=IALU D1=OXE ALU=SUS S2=OBE D2=IA C2=AQ16 Test=TAS NA=87", "DIV: A - X -> A, bit ilorazu"},
    {86, "S1=IALU D1=OXE ALU=ADS S2=OBE D2=IA", "DIV: przywrócenie A"},
    {87, "C2=DLK Test=TLK NA=84", "DIV: LK - 1, dalej ?"},
    {88, "C1=END", "DIV: koniec"},
    {89, "S2=OMQ D2=IA C1=END C2=SOFF", "DIV: dzielenie przez 0, OFF = 1"},

    // --- shifts by N places: the test of LK, the end, one shift -------------------------
    {90, "Test=TLK NA=92", "ALA: LK <> 0 ?"},
    {91, "C1=END", "ALA: koniec"},
    {92, "D2=ALA C1=SHT C2=DLK Test=UNB NA=90", "ALA: przesunięcie"},
    {93, "Test=TLK NA=95", "ARA: LK <> 0 ?"},
    {94, "C1=END", "ARA: koniec"},
    {95, "D2=ARA C1=SHT C2=DLK Test=UNB NA=93", "ARA: przesunięcie"},
    {96, "Test=TLK NA=98", "LRQ: LK <> 0 ?"},
    {97, "C1=END", "LRQ: koniec"},
    {98, "D2=LRQ C1=SHT C2=DLK Test=UNB NA=96", "LRQ: przesunięcie"},
    {99, "Test=TLK NA=101", "LLQ: LK <> 0 ?"},
    {100, "C1=END", "LLQ: koniec"},
    {101, "D2=LLQ C1=SHT C2=DLK Test=UNB NA=99", "LLQ: przesunięcie"},
    {102, "Test=TLK NA=104", "LLA: LK <> 0 ?"},
    {103, "C1=END", "LLA: koniec"},
    {104, "D2=LLA C1=SHT C2=DLK Test=UNB NA=102", "LLA: przesunięcie"},
    {105, "Test=TLK NA=107", "LRA: LK <> 0 ?"},
    {106, "C1=END", "LRA: koniec"},
    {107, "D2=LRA C1=SHT C2=DLK Test=UNB NA=105", "LRA: przesunięcie"},
    {108, "Test=TLK NA=110", "LQA: LK <> 0 ?"},
    {109, "C1=END", "LQA: koniec"},
    {110, "D2=LCA C1=SHT C2=DLK Test=UNB NA=108", "LQA: przesunięcie"},

    // --- MUL: A || MQ := A * argument, signed. The magnitudes are multiplied
    // by shifting and adding in 16 steps, then the 32-bit product is negated
    // when the signs differ (RAE keeps A XOR argument meanwhile). -------------
    {111, "S1=IALU D1=OXE ALU=EOR S2=OBE D2=IBI D3=SGN Test=TSD NA=113",
     "MUL: znak iloczynu -> RAE; X < 0 ?"},
    {112, "D1=OXE ALU=CMX S2=OBE D2=IX", "MUL: |X| -> X"},
    {113, "Test=TAS NA=115", "MUL: A < 0 ?"},
    {114, "S1=IALU ALU=CMA S2=OBE D2=IMQ", "MUL: |A| -> MQ"},
    {115, "C1=MUL C2=RA Test=UNB NA=117", "MUL: 16 -> LK, 0 -> A"},
    {116, "D2=LRQ C1=SHT C2=DLK Test=TLK NA=119", "MUL: A || MQ w prawo, LK - 1"},
    {117, "Test=TQ15 NA=116", "MUL: MQ15 = 1 ?"},
    {118, "S1=IALU D1=OXE ALU=ADS S2=OBE D2=IA Test=UNB NA=116", "MUL: A + X -> A"},
    {119, "S2=ORAE D2=IX D3=SGN Test=TSD NA=125", "MUL: iloczyn ujemny ?"},
    {120, "S2=OA D2=IBI S3=OMQ D3=IA Test=TAZ NA=123", "MUL: A -> RAE, MQ -> A; MQ = 0 ?"},
    {121, "S1=IALU ALU=CMA S2=OBE D2=IMQ S3=ORAE D3=IA", "MUL: -MQ -> MQ, RAE -> A"},
    {122, "S1=IALU ALU=NOTL S2=OBE D2=IA C1=END C2=ROFF", "MUL: NOT A -> A"},
    {123, "S3=ORAE D3=IA", "MUL: RAE -> A (MQ = 0)"},
    {124, "S1=IALU ALU=CMA S2=OBE D2=IA C1=END C2=ROFF", "MUL: -A -> A"},
    {125, "C1=END C2=ROFF", "MUL: koniec"},

    // --- interrupt, taken in STP: like SRJ to the address held in cell 255 ------------
    {254, "C1=RRC S3=ORBP D3=IBI", "przerwanie: adres obsługi z komórki 255 -> RAE"},
    {255, "Test=UNB NA=29", "przerwanie: czekanie na pamięć, dalej jak SRJ"},
};

int NumerKolumny(std::string_view naglowek) {
    for (int p = 1; p <= pole::Liczba; ++p)
        if (NaglowekPola(p) == naglowek) return p;
    throw std::invalid_argument("nieznana kolumna mikroprogramu: " + std::string(naglowek));
}

} // namespace

std::span<const WierszPrzykladu> PrzykladowyMikroprogram() {
    return Wiersze;
}

void WczytajPrzykladowyMikroprogram(PamiecMikroprogramu& pm) {
    pm.KasujTabele();
    for (const WierszPrzykladu& w : Wiersze) {
        std::string_view reszta = w.pola;
        while (!reszta.empty()) {
            const std::size_t spacja = reszta.find(' ');
            const std::string_view para = reszta.substr(0, spacja);
            reszta = spacja == std::string_view::npos ? std::string_view{} : reszta.substr(spacja + 1);
            if (para.empty()) continue;
            const std::size_t rowna = para.find('=');
            if (rowna == std::string_view::npos)
                throw std::invalid_argument("wiersz mikroprogramu bez '=': " + std::string(para));
            pm.UstawPole(w.adres, NumerKolumny(para.substr(0, rowna)), para.substr(rowna + 1));
        }
    }
}

} // namespace kantrix
