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
//   48 - 52  effective address, the test for an extended instruction,
//            indirect word, dispatch, waiting for the memory
//   53 - 136 the longer microroutines (60 is the common jump)
//   137-144  the rest of the test for an extended instruction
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
// routine ends with an access, it passes row 52 (END alone) before the next
// fetch. Every access also runs its C1 in phase 1 (never together with OPC
// or CEA), so MAV shows each memory cycle.
//
// Relative addresses (S) count from the instruction's own address: the
// effective address is computed in row 48 before NSI moves LR on.
//
// The path from the fetch to a routine. TIND in row 48 sends an ordinary
// instruction without I straight to OP. Every other word reaches row 49:
// an ordinary instruction with I, or an extended instruction (D3 IRR sets
// the I latch for every word whose OP is 0, so TIND cannot tell the two
// apart). An extended instruction has no indirect word, so rows 49 and 137
// to 143 look at the five OP bits before any memory read: A is kept in the
// ALU register (ALU = L), the instruction word goes into A, and TAS after
// each LLA finds a bit of OP that is 1. An ordinary instruction then reads
// its indirect word in row 50; an extended one, with all five bits 0, goes
// to the dispatch in row 51 without touching the memory. Row 51 gives A back
// from the ALU register before OPC.
constexpr WierszPrzykladu Wiersze[] = {
    // --- fetch, effective address, dispatch ---------------------------------------------
    {0, "S1=OLR D1=IRAP C1=RRC S3=ORBP D3=IRR Test=UNB NA=48", "pobranie rozkazu spod LR do RR"},

    // --- ordinary instructions, address = OP -------------------------------------------
    {1, "S1=ORAE D1=IRAP C1=RRC S3=ORBP D3=IX Test=UNB NA=53", "ADS: argument -> X"},
    {2, "S1=ORAE D1=IRAP C1=RRC S3=ORBP D3=IX Test=UNB NA=54", "SUS: argument -> X"},
    {3, "S1=ORAE D1=IRAP S2=OA D2=IMQ C1=RRC S3=ORBP D3=IX Test=UNB NA=98", "MUL: A -> MQ, argument -> X"},
    {4, "S1=ORAE D1=IRAP S2=OA D2=IMQ C1=RRC S3=ORBP D3=IX Test=UNB NA=113", "DIV: A -> MQ, argument -> X"},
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
    {30, "Test=UNB NA=60", "BDN: urządzenie zawsze niedostępne, skok"},
    {31, "C1=END", "NOP"},

    // --- extended instructions, address = AOP + 32 -------------------------------------
    {32, "Test=TINT NA=32", "STP: pętla w miejscu aż do przerwania"},
    {33, "S1=IALU ALU=CMA S2=OBE D2=IA C1=END", "CMA: -A -> A"},
    {34, "S1=ORR D1=ILK Test=UNB NA=77", "ALA: N -> LK"},
    {35, "S1=ORR D1=ILK Test=UNB NA=80", "ARA: N -> LK"},
    {36, "S1=ORR D1=ILK Test=UNB NA=83", "LRQ: N -> LK"},
    {37, "S1=ORR D1=ILK Test=UNB NA=86", "LLQ: N -> LK"},
    {38, "S1=ORR D1=ILK Test=UNB NA=89", "LLA: N -> LK"},
    {39, "S1=ORR D1=ILK Test=UNB NA=92", "LRA: N -> LK"},
    {40, "S1=ORR D1=ILK Test=UNB NA=95", "LQA: N -> LK"},
    {41, "S3=ORAE D3=IA C1=END", "LAI: N (w RAE od adresu 48) -> A"},
    {42, "S3=ORAE D3=IRI C1=END", "LXI: N (w RAE od adresu 48) -> RI"},
    {43, "S1=IXRE ALU=INCL S2=OBE D2=IRI C1=END", "INX: RI + 1 -> RI"},
    {44, "C1=END C2=DRI", "DEX: RI - 1 -> RI"},
    {45, "C1=END", "OND: brak urządzeń, nic nie robi"},
    {46, "C2=ENI Test=UNB", "ENI: zezwolenie na przerwania"},
    {47, "C1=END", "LDS: brak urządzeń, nic nie robi"},

    // --- common rows ---------------------------------------------------------------------
    {48, "S2=IRAE D2=NSI C2=CEA Test=TIND NA=49", "adres efektywny -> RAE, LR + 1; bez I skok do OP"},
    {49, "S1=IALU ALU=L S3=ORBP D3=IA Test=TAS NA=137", "A -> ALU, słowo rozkazu -> A; bit OP0 = 1 ?"},
    {50, "S1=ORAE D1=IRAP C1=RRC S3=ORBP D3=IBI Test=UNB NA=51",
     "adresowanie pośrednie: słowo spod RAE -> RAE"},
    {51, "S2=OBE D2=IA C2=OPC", "ALU -> A; skok do OP lub AOP + 32"},
    {52, "C1=END", "czekanie na pamięć przed pobraniem"},
    {53, "S1=IALU D1=OXE ALU=ADS S2=OBE D2=IA C1=END", "ADS: A + X -> A"},
    {54, "S1=IALU D1=OXE ALU=SUS S2=OBE D2=IA C1=END", "SUS: A - X -> A"},
    {55, "S1=IXRE D1=OXE ALU=ADS S2=OBE D2=IRI C1=END", "ADX: RI + X -> RI"},
    {56, "S1=IALU D1=OXE ALU=OR S2=OBE D2=IA C1=END", "LOR: A OR X -> A"},
    {57, "S1=IALU D1=OXE ALU=AND S2=OBE D2=IA C1=END", "LPR: A AND X -> A"},
    {58, "S1=IALU D1=OXE ALU=EOR S2=OBE D2=IA C1=END", "EOR: A XOR X -> A"},
    {59, "S2=ORAE D2=ILR D3=NSI C1=END", "SRJ: adres + 1 -> LR"},
    {60, "S2=ORAE D2=ILR C1=END", "skok: RAE -> LR"},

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
    {71, "Test=TAZ NA=60", "BAZ: A = 0 -> skok"},
    {72, "C1=END", "BAZ: bez skoku"},
    {73, "Test=TXZ NA=60", "BXZ: RI = 0 -> skok"},
    {74, "C1=END", "BXZ: bez skoku"},
    {75, "C2=DRI Test=TXZ NA=60", "TLD: RI - 1 -> RI; RI >= 0 -> skok"},
    {76, "C1=END", "TLD: bez skoku"},

    // --- shifts by N places: the test of LK, the end, one shift -------------------------
    {77, "Test=TLK NA=79", "ALA: LK <> 0 ?"},
    {78, "C1=END", "ALA: koniec"},
    {79, "D2=ALA C1=SHT C2=DLK Test=UNB NA=77", "ALA: przesunięcie"},
    {80, "Test=TLK NA=82", "ARA: LK <> 0 ?"},
    {81, "C1=END", "ARA: koniec"},
    {82, "D2=ARA C1=SHT C2=DLK Test=UNB NA=80", "ARA: przesunięcie"},
    {83, "Test=TLK NA=85", "LRQ: LK <> 0 ?"},
    {84, "C1=END", "LRQ: koniec"},
    {85, "D2=LRQ C1=SHT C2=DLK Test=UNB NA=83", "LRQ: przesunięcie"},
    {86, "Test=TLK NA=88", "LLQ: LK <> 0 ?"},
    {87, "C1=END", "LLQ: koniec"},
    {88, "D2=LLQ C1=SHT C2=DLK Test=UNB NA=86", "LLQ: przesunięcie"},
    {89, "Test=TLK NA=91", "LLA: LK <> 0 ?"},
    {90, "C1=END", "LLA: koniec"},
    {91, "D2=LLA C1=SHT C2=DLK Test=UNB NA=89", "LLA: przesunięcie"},
    {92, "Test=TLK NA=94", "LRA: LK <> 0 ?"},
    {93, "C1=END", "LRA: koniec"},
    {94, "D2=LRA C1=SHT C2=DLK Test=UNB NA=92", "LRA: przesunięcie"},
    {95, "Test=TLK NA=97", "LQA: LK <> 0 ?"},
    {96, "C1=END", "LQA: koniec"},
    {97, "D2=LCA C1=SHT C2=DLK Test=UNB NA=95", "LQA: przesunięcie"},

    // --- MUL: A || MQ := A * argument, signed. The magnitudes are multiplied
    // by shifting and adding in 16 steps, then the 32-bit product is negated
    // when the signs differ (RAE keeps A XOR argument meanwhile). -------------
    {98, "S1=IALU D1=OXE ALU=EOR S2=OBE D2=IBI D3=SGN Test=TSD NA=100", "MUL: znak iloczynu -> RAE; X < 0 ?"},
    {99, "D1=OXE ALU=CMX S2=OBE D2=IX", "MUL: |X| -> X"},
    {100, "Test=TAS NA=102", "MUL: A < 0 ?"},
    {101, "S1=IALU ALU=CMA S2=OBE D2=IMQ", "MUL: |A| -> MQ"},
    {102, "C1=MUL C2=RA Test=UNB NA=104", "MUL: 16 -> LK, 0 -> A"},
    {103, "D2=LRQ C1=SHT C2=DLK Test=TLK NA=106", "MUL: A || MQ w prawo, LK - 1"},
    {104, "Test=TQ15 NA=103", "MUL: MQ15 = 1 ?"},
    {105, "S1=IALU D1=OXE ALU=ADS S2=OBE D2=IA Test=UNB NA=103", "MUL: A + X -> A"},
    {106, "S2=ORAE D2=IX D3=SGN Test=TSD NA=112", "MUL: iloczyn ujemny ?"},
    {107, "S2=OA D2=IBI S3=OMQ D3=IA Test=TAZ NA=110", "MUL: A -> RAE, MQ -> A; MQ = 0 ?"},
    {108, "S1=IALU ALU=CMA S2=OBE D2=IMQ S3=ORAE D3=IA", "MUL: -MQ -> MQ, RAE -> A"},
    {109, "S1=IALU ALU=NOTL S2=OBE D2=IA C1=END C2=ROFF", "MUL: NOT A -> A"},
    {110, "S3=ORAE D3=IA", "MUL: RAE -> A (MQ = 0)"},
    {111, "S1=IALU ALU=CMA S2=OBE D2=IA C1=END C2=ROFF", "MUL: -A -> A"},
    {112, "C1=END C2=ROFF", "MUL: koniec"},

    // --- DIV: MQ := A / argument, A := remainder, signed. The magnitudes are
    // divided with restoring of the remainder in 16 steps; the quotient takes
    // the sign of A XOR argument (kept in RAE), the remainder the sign of A
    // (kept in RBP). -------------------------------------------------------------
    {113, "S1=IALU D1=OXE ALU=EOR S2=OBE D2=IBI S3=OA D3=IRBP C1=DIV",
     "DIV: znak ilorazu -> RAE, A -> RBP, 15 -> LK"},
    {114, "S2=OX D2=IA Test=TAZ NA=134", "DIV: dzielnik 0 ?"},
    {115, "D3=SGN Test=TSD NA=117", "DIV: X < 0 ?"},
    {116, "D1=OXE ALU=CMX S2=OBE D2=IX", "DIV: |X| -> X"},
    {117, "S2=OMQ D2=IA Test=TAS NA=119", "DIV: dzielna < 0 ?"},
    {118, "S1=IALU ALU=CMA S2=OBE D2=IMQ", "DIV: |dzielna| -> MQ"},
    {119, "C2=RA", "DIV: 0 -> A"},
    {120, "D2=LLQ C1=SHT", "DIV: krok 1, A || MQ w lewo"},
    {121, "S1=IALU D1=OXE ALU=SUS S2=OBE D2=IA C2=AQ16 Test=TAS NA=123", "DIV: A - X -> A, bit ilorazu"},
    {122, "S1=IALU D1=OXE ALU=ADS S2=OBE D2=IA", "DIV: przywrócenie A"},
    {123, "D2=LLQ C1=SHT", "DIV: kroki 2 do 16, A || MQ w lewo"},
    {124, "S1=IALU D1=OXE ALU=SUS S2=OBE D2=IA C2=AQ16 Test=TAS NA=126", "DIV: A - X -> A, bit ilorazu"},
    {125, "S1=IALU D1=OXE ALU=ADS S2=OBE D2=IA", "DIV: przywrócenie A"},
    {126, "C2=DLK Test=TLK NA=123", "DIV: LK - 1, dalej ?"},
    {127, "S2=ORAE D2=IX D3=SGN C2=ROFF Test=TSD NA=135", "DIV: iloraz ujemny ?"},
    {128, "S2=OMQ D2=IX", "DIV: MQ -> X"},
    {129, "D1=OXE ALU=CMX S2=OBE D2=IMQ", "DIV: -MQ -> MQ"},
    {130, "S3=ORBP D3=IX", "DIV: dzielna -> X"},
    {131, "D3=SGN Test=TSD NA=133", "DIV: dzielna ujemna ?"},
    {132, "S1=IALU ALU=CMA S2=OBE D2=IA C1=END", "DIV: -A -> A"},
    {133, "C1=END", "DIV: koniec"},
    {134, "S2=OMQ D2=IA C1=END C2=SOFF", "DIV: dzielenie przez 0, OFF = 1"},
    {135, "S2=OMQ D2=IX D3=SGN Test=TSD NA=130", "DIV: dodatni iloraz poza zakresem ?"},
    {136, "C2=SOFF Test=UNB NA=130", "DIV: -32768 / -1, OFF = 1"},

    // --- the test for an extended instruction, after row 49: one bit of OP a row ----------
    {137, "D2=LLA C1=SHT Test=TAS NA=139", "A w lewo; bit OP1 = 1 ?"},
    {138, "Test=UNB NA=50", "rozkaz zwykły z I"},
    {139, "D2=LLA C1=SHT Test=TAS NA=141", "A w lewo; bit OP2 = 1 ?"},
    {140, "Test=UNB NA=50", "rozkaz zwykły z I"},
    {141, "D2=LLA C1=SHT Test=TAS NA=143", "A w lewo; bit OP3 = 1 ?"},
    {142, "Test=UNB NA=50", "rozkaz zwykły z I"},
    {143, "D2=LLA C1=SHT Test=TAS NA=51", "A w lewo; bit OP4 = 1 ? (nie: rozkaz rozszerzony)"},
    {144, "Test=UNB NA=50", "rozkaz zwykły z I"},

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
