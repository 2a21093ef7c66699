// The vocabularies of the microinstruction fields: one record per mnemonic
// with everything the program says about it. The inserter dialogs, the
// help's field reference and the checker's rules read these records.
#include "core/Pola.h"
#include "core/StanProcesora.h"

namespace kantrix {

namespace {

using H = HasloSlownika;
using namespace kod;
// The field number of the shift vocabulary. Slownik accepts it as a field of its own, so the shift
// table can be reached in two ways: by this number, or as D2 with przesuniecia set.
constexpr int Przes = pole::Przesuniecie;

// clang-format off
constexpr H SlownikS1[] = {
    {s1::IXRE, "IXRE", "RI  -> LALU", " IXRE       RI  -> LALU", {T1}, fakt::LadujeLALU, rej::LALU,
     "RI przechodzi na lewe wejście ALU (LALU := RI), z którego ALU liczy w takcie 2."},
    {s1::OLR, "OLR", "LR -> BUS", " OLR        LR -> BUS", {T1}, fakt::WystawiaBUS, rej::BUS,
     "LR wychodzi na magistralę (BUS := LR), zwykle po to, by D1 IRAP zrobiło z niego adres pobrania rozkazu."},
    {s1::ORR, "ORR", "RR -> BUS", " ORR       RR -> BUS", {T1}, fakt::WystawiaBUS, rej::BUS,
     "RR wychodzi na magistralę (BUS := RR); D1 ILK bierze z niej N rozkazu rozszerzonego."},
    {s1::ORAE, "ORAE", "RAE -> BUS", " ORAE     RAE -> BUS", {T1}, fakt::WystawiaBUS, rej::BUS,
     "RAE wychodzi na magistralę (BUS := RAE), zwykle po to, by D1 IRAP zrobiło z adresu efektywnego adres dostępu do pamięci."},
    {s1::IALU, "IALU", "A -> LALU", " IALU       A -> LALU", {T1}, fakt::LadujeLALU, rej::LALU,
     "A przechodzi na lewe wejście ALU (LALU := A)."},
    {s1::OXE, "OXE", "X -> RALU", " OXE        X -> RALU", {T1}, fakt::LadujeRALU, rej::RALU,
     "X przechodzi na prawe wejście ALU (RALU := X)."},
    {s1::OX, "OX", "X -> BUS", " OX          X -> BUS", {T1}, fakt::WystawiaBUS, rej::BUS,
     "X wychodzi na magistralę (BUS := X)."},
};

// In each record the code comes first, then the mnemonic, two texts, the phases, the facts, the
// register and the sentence. The register column names what the entry changes, and the facts
// column how it deals with the bus and the ALU latches. ILK and IRAP carry CzytaBUS, so they
// depend on an S1 entry that drives the bus in phase 1. OXE goes straight to RALU and needs no
// bus. ILK keeps seven bits: a bus value of 300 leaves 44 in LK.
constexpr H SlownikD1[] = {
    {d1::ILK, "ILK", "BUS -> LK", " ILK        BUS -> LK", {T1}, fakt::CzytaBUS, rej::LK,
     "LK dostaje 7 najmłodszych bitów magistrali (LK := BUS AND 127), np. N rozkazu przesunięcia."},
    {d1::IRAP, "IRAP", "BUS -> RAP", " IRAP      BUS -> RAP", {T1}, fakt::CzytaBUS, rej::RAP,
     "RAP dostaje magistralę (RAP := BUS) jako adres komórki dla RRC albo CWC; wartość spoza 0–255 zamienia się na 255."},
    {d1::OXE, "OXE", "X -> RAL", " OXE       X -> RAL", {T1}, fakt::LadujeRALU, rej::RALU,
     "X przechodzi na prawe wejście ALU (RALU := X), tak samo jak S1 OXE."},
};

// All entries act in phase 6, after the ALU has worked in phase 2. The LadujeLALU and LadujeRALU
// facts of IXRE, IALU and OXE therefore have to be read together with the phase: the same facts on
// an S1 entry mean a value the ALU can still use. IRAE has no fact at all, because it takes its
// word from the address adder and leaves the bus alone.
constexpr H SlownikS2[] = {
    {s2::IRAE, "IRAE", "SUMA -> RAE", " IRAE      SUMA -> RAE", {T6}, 0, rej::RAE,
     "RAE dostaje wyjście sumatora adresu (RAE := SUM), policzone przez C2 CEA w takcie 1."},
    {s2::ORR, "ORR", "RR -> BUS", " ORR       RR -> BUS", {T6}, fakt::WystawiaBUS, rej::BUS,
     "RR wychodzi na magistralę (BUS := RR) dla D2 tego samego taktu."},
    {s2::ORI, "ORI", "RI -> BUS", " ORI        RI -> BUS", {T6}, fakt::WystawiaBUS, rej::BUS,
     "RI wychodzi na magistralę (BUS := RI) dla D2 tego samego taktu."},
    {s2::ORAE, "ORAE", "RAE -> BUS", " ORAE     RAE -> BUS", {T6}, fakt::WystawiaBUS, rej::BUS,
     "RAE wychodzi na magistralę (BUS := RAE) dla D2 tego samego taktu."},
    {s2::OA, "OA", "A -> BUS", " OA         A -> BUS", {T6}, fakt::WystawiaBUS, rej::BUS,
     "A wychodzi na magistralę (BUS := A) dla D2 tego samego taktu."},
    {s2::OMQ, "OMQ", "MQ -> BUS", " OMQ      MQ -> BUS", {T6}, fakt::WystawiaBUS, rej::BUS,
     "MQ wychodzi na magistralę (BUS := MQ) dla D2 tego samego taktu."},
    {s2::OX, "OX", "X -> BUS", " OX         X -> BUS", {T6}, fakt::WystawiaBUS, rej::BUS,
     "X wychodzi na magistralę (BUS := X) dla D2 tego samego taktu."},
    {s2::OBE, "OBE", "ALU -> BUS", " OBE       ALU -> BUS", {T6}, fakt::WystawiaBUS, rej::BUS,
     "Wynik ALU z taktu 2 wychodzi na magistralę (BUS := ALU), a D2 zabiera go do rejestru."},
    {s2::IXRE, "IXRE", "RI -> LALU", " IXRE      RI -> LALU", {T6}, fakt::LadujeLALU, rej::LALU,
     "LALU := RI; zatrzaski czyszczą się na końcu taktu 6, więc ALU (takt 2) tej wartości już nie użyje."},
    {s2::IALU, "IALU", "A -> LALU", " IALU      A -> LALU", {T6}, fakt::LadujeLALU, rej::LALU,
     "LALU := A; zatrzaski czyszczą się na końcu taktu 6, więc ALU (takt 2) tej wartości już nie użyje."},
    {s2::OXE, "OXE", "X -> RALU", " OXE       X -> RALU", {T6}, fakt::LadujeRALU, rej::RALU,
     "RALU := X; zatrzaski czyszczą się na końcu taktu 6, więc ALU (takt 2) tej wartości już nie użyje."},
};

// Entries with CzytaBUS need an S2 entry that drives the bus in the same phase 6. IBE is the one
// entry here with two facts joined, as it reads the bus and loads RALU. OXE, NSI, IAS and SGN work
// without the bus, and the last three carry no fact. ILR reduces a large address modulo 256, so
// 300 becomes a jump to 44.
constexpr H SlownikD2[] = {
    {d2::ILR, "ILR", "BUS -> RL", " ILR        BUS -> RL", {T6}, fakt::CzytaBUS, rej::LR,
     "LR dostaje magistralę (LR := BUS), czyli skok programu; wartość powyżej 255 jest brana modulo 256 z uwagą w logu."},
    {d2::IX, "IX", "BUS -> X", " IX          BUS -> X", {T6}, fakt::CzytaBUS, rej::X,
     "X dostaje magistralę (X := BUS)."},
    {d2::IBE, "IBE", "BUS -> RALU", " IBE        BUS -> RALU", {T6}, fakt::CzytaBUS | fakt::LadujeRALU, rej::RALU,
     "RALU dostaje magistralę (RALU := BUS); zatrzask czyści się na końcu taktu, więc ALU już z niego nie skorzysta."},
    {d2::IRI, "IRI", "BUS -> RI", " IRI         BUS -> RI", {T6}, fakt::CzytaBUS, rej::RI,
     "RI dostaje magistralę (RI := BUS)."},
    {d2::IBI, "IBI", "BUS -> RAE", " IBI         BUS -> RAE", {T6}, fakt::CzytaBUS, rej::RAE,
     "RAE dostaje magistralę (RAE := BUS)."},
    {d2::IA, "IA", "BUS -> A", " IA          BUS -> A", {T6}, fakt::CzytaBUS, rej::A,
     "A dostaje magistralę (A := BUS)."},
    {d2::IMQ, "IMQ", "BUS -> MQ", " IMQ       BUS -> MQ", {T6}, fakt::CzytaBUS, rej::MQ,
     "MQ dostaje magistralę (MQ := BUS)."},
    {d2::OXE, "OXE", "X -> RALU", " OXE       X -> RALU", {T6}, fakt::LadujeRALU, rej::RALU,
     "X przechodzi na prawe wejście ALU (RALU := X) bez magistrali; ALU już z niego nie skorzysta."},
    {d2::NSI, "NSI", "LR+1 -> LR", " NSI        LR+1 -> LR", {T6}, 0, rej::LR,
     "LR rośnie o 1 (LR := LR + 1), czyli wskazuje następny rozkaz; magistrala nie jest potrzebna."},
    {d2::IAS, "IAS", "A0 -> ZNAK", " IAS        A0 -> ZNAK", {T6}, 0, rej::ZNAK,
     "ZNAK dostaje bit znaku A (ZNAK := A0)."},
    {d2::SGN, "SGN", "X0 -> ZNAK", " SGN      X0 -> ZNAK", {T6}, 0, rej::ZNAK,
     "ZNAK dostaje bit znaku X (ZNAK := X0)."},
};

// These entries take the place of D2 under C1 SHT and act in phase 1, not 6, so a D2 code means
// nothing until C1 is known: code 3 is IBE in one table and LRQ in the other. The record holds a
// single register, A, while the sentences of LRQ and LLQ also tell what happens to MQ. The
// variants differ at the sign bit: from hex 8000, ALA gives 8000, LLA gives 0 and LCA gives 1;
// from hex 4000, ALA gives 8000.
constexpr H SlownikPrzesuniec[] = {
    {przes::ALA, "ALA", "arytmetyczne w lewo", "ALA      arytmetyczne w lewo", {T1}, 0, rej::A,
     "A o jedno miejsce w lewo; bit znaku, który był 1, zostaje 1, bit o wadze 16384 też trafia na miejsce znaku, a najmłodszy bit staje się 0."},
    {przes::ARA, "ARA", "arytmetyczne w prawo", "ARA     arytmetyczne w prawo", {T1}, 0, rej::A,
     "A o jedno miejsce w prawo z powieleniem bitu znaku; najmłodszy bit ginie."},
    {przes::LRQ, "LRQ", "logiczne A i MQ w prawo", "LRQ     logiczne A i MQ w prawo", {T1}, 0, rej::A,
     "A‖MQ o jedno miejsce w prawo: najmłodszy bit A przechodzi na najstarszy bit MQ, na bit znaku A wchodzi 0, najmłodszy bit MQ ginie."},
    {przes::LLQ, "LLQ", "logiczne A i MQ w lewo", "LLQ      logiczne A i MQ w lewo", {T1}, 0, rej::A,
     "A‖MQ o jedno miejsce w lewo: najstarszy bit MQ przechodzi na najmłodszy bit A, najstarszy bit A ginie, najmłodszy bit MQ staje się 0."},
    {przes::LLA, "LLA", "logiczne A w lewo", "LLA      logiczne A w lewo", {T1}, 0, rej::A,
     "A o jedno miejsce w lewo; najstarszy bit ginie, najmłodszy staje się 0."},
    {przes::LRA, "LRA", "logiczne A w prawo", "LRA      logiczne A w prawo", {T1}, 0, rej::A,
     "A o jedno miejsce w prawo; na najstarszy bit wchodzi 0, najmłodszy ginie."},
    {przes::LCA, "LCA", "cykliczne A w lewo", "LCA      cykliczne A w lewo", {T1}, 0, rej::A,
     "A obraca się o jedno miejsce w lewo: najstarszy bit przechodzi na najmłodszy."},
};

// Sources for D3, all in phase 7. ORBP depends on the order of phases: RRC fills RBP in phase 6,
// so the word read from memory can go over the bus to a D3 register within the same
// microinstruction. OXE is the exception that loads RALU and leaves the bus undriven.
constexpr H SlownikS3[] = {
    {s3::ORI, "ORI", "RI -> BUS", " ORI       RI -> BUS", {T7}, fakt::WystawiaBUS, rej::BUS,
     "RI wychodzi na magistralę (BUS := RI) dla D3."},
    {s3::OLR, "OLR", "LR -> BUS", " OLR      LR -> BUS", {T7}, fakt::WystawiaBUS, rej::BUS,
     "LR wychodzi na magistralę (BUS := LR) dla D3, np. adres powrotu do zapisania."},
    {s3::OA, "OA", "A -> BUS", " OA        A -> BUS", {T7}, fakt::WystawiaBUS, rej::BUS,
     "A wychodzi na magistralę (BUS := A) dla D3."},
    {s3::ORAE, "ORAE", "RAE -> BUS", " ORAE    RAE -> BUS", {T7}, fakt::WystawiaBUS, rej::BUS,
     "RAE wychodzi na magistralę (BUS := RAE) dla D3."},
    {s3::OMQ, "OMQ", "MQ -> BUS", " OMQ     MQ -> BUS", {T7}, fakt::WystawiaBUS, rej::BUS,
     "MQ wychodzi na magistralę (BUS := MQ) dla D3."},
    {s3::ORBP, "ORBP", "RBP -> BUS", " ORBP    RBP -> BUS", {T7}, fakt::WystawiaBUS, rej::BUS,
     "RBP wychodzi na magistralę (BUS := RBP), czyli słowo odczytane przez RRC w takcie 6 tego samego mikrorozkazu."},
    {s3::OXE, "OXE", "X -> RALU", " OXE      X -> RALU", {T7}, fakt::LadujeRALU, rej::RALU,
     "X przechodzi na prawe wejście ALU (RALU := X); zatrzask czyści się na końcu mikrorozkazu."},
};

// The first eleven entries have the mnemonics of D2 in the same order, but act in phase 7 and pair
// with S3. IRR, IRBP and SRBP follow and exist only here. IRBP and SRBP have equal phases, facts
// and register, so only the code tells them apart. CWC writes RBP to memory after D3 in phase 7,
// which lets one microinstruction both load RBP and store it.
constexpr H SlownikD3[] = {
    {d3::ILR, "ILR", "BUS -> LR", " ILR        BUS -> LR", {T7}, fakt::CzytaBUS, rej::LR,
     "LR dostaje magistralę (LR := BUS), czyli skok programu; wartość powyżej 255 jest brana modulo 256 z uwagą w logu."},
    {d3::IX, "IX", "BUS -> X", " IX          BUS -> X", {T7}, fakt::CzytaBUS, rej::X,
     "X dostaje magistralę (X := BUS)."},
    {d3::IBE, "IBE", "BUS -> RALU", " IBE        BUS -> RALU", {T7}, fakt::CzytaBUS | fakt::LadujeRALU, rej::RALU,
     "RALU dostaje magistralę (RALU := BUS); zatrzask czyści się na końcu mikrorozkazu."},
    {d3::IRI, "IRI", "BUS -> RI", " IRI         BUS -> RI", {T7}, fakt::CzytaBUS, rej::RI,
     "RI dostaje magistralę (RI := BUS)."},
    {d3::IBI, "IBI", "BUS -> RAE", " IBI         BUS -> RAE", {T7}, fakt::CzytaBUS, rej::RAE,
     "RAE dostaje magistralę (RAE := BUS), np. słowo pośrednie jako nowy adres."},
    {d3::IA, "IA", "BUS -> A", " IA          BUS -> A", {T7}, fakt::CzytaBUS, rej::A,
     "A dostaje magistralę (A := BUS)."},
    {d3::IMQ, "IMQ", "BUS -> MQ", " IMQ       BUS -> MQ", {T7}, fakt::CzytaBUS, rej::MQ,
     "MQ dostaje magistralę (MQ := BUS)."},
    {d3::OXE, "OXE", "X -> RALU", " OXE       X -> RALU", {T7}, fakt::LadujeRALU, rej::RALU,
     "X przechodzi na prawe wejście ALU (RALU := X) bez magistrali."},
    {d3::NSI, "NSI", "LR+1 -> LR", " NSI        LR+1 -> LR", {T7}, 0, rej::LR,
     "LR rośnie o 1 (LR := LR + 1); magistrala nie jest potrzebna."},
    {d3::IAS, "IAS", "A0 -> ZNAK", " IAS        A0 -> ZNAK", {T7}, 0, rej::ZNAK,
     "ZNAK dostaje bit znaku A (ZNAK := A0)."},
    {d3::SGN, "SGN", "X0 -> ZNAK", " SGN       X0 -> ZNAK", {T7}, 0, rej::ZNAK,
     "ZNAK dostaje bit znaku X (ZNAK := X0)."},
    {d3::IRR, "IRR", "BUS -> RR", " IRR        BUS -> RR", {T7}, fakt::CzytaBUS, rej::RR,
     "RR dostaje magistralę (RR := BUS), a procesor zapamiętuje bity X, S i I rozkazu; słowo z OP = 0 (rozkaz rozszerzony) daje X = 0, S = 0 i zawsze I = 1."},
    {d3::IRBP, "IRBP", "BUS -> RBP", " IRBP      BUS -> RBP", {T7}, fakt::CzytaBUS, rej::RBP,
     "RBP dostaje magistralę (RBP := BUS): słowo, które CWC zapisze w tym samym takcie."},
    {d3::SRBP, "SRBP", "BUS -> RBP", " SRBP     BUS -> RBP", {T7}, fakt::CzytaBUS, rej::RBP,
     "RBP dostaje magistralę (RBP := BUS) dokładnie tak jak IRBP; oba różnią się tylko numerem w słowniku, a więc kodem w RBPS."},
};

// CWC and RRC join two phases in one mask because a memory cycle starts in phase 1 and moves its
// word later: in phase 7 for CWC, once D3 can have loaded RBP, and in phase 6 before S2 for RRC,
// so that S3 ORBP can use the word. Their register column names MAV, the one changed at the start
// of the cycle. SHT changes the meaning of D2 and moves the phase of several C2 entries, which is
// why the C2 records can carry a second mask.
constexpr H SlownikC1[] = {
    {c1::CWC, "CWC", "Rozpoczęcie CWC", " CWC     Rozpoczęcie CWC", {T1 | T7}, 0, rej::MAV,
     "Takt 1: MAV := 0 (cykl pamięci się zaczyna); takt 7, po S3, D3 i C2: zapis RBP do komórki o adresie RAP (IA = 1 na czas zapisu); komórka staje się daną."},
    {c1::RRC, "RRC", "Rozpoczęcie RRC", " RRC     Rozpoczęcie RRC", {T1 | T6}, 0, rej::MAV,
     "Takt 1: MAV := 0 (cykl pamięci się zaczyna); takt 6, przed S2: odczyt komórki o adresie RAP do RBP (IA = 1 na czas odczytu)."},
    {c1::MUL, "MUL", "16 -> LK", " MUL     16 -> LK", {T1}, 0, rej::LK,
     "LK := 16, licznik kroków mnożenia."},
    {c1::DIV, "DIV", "15 -> LK", " DIV      15 -> LK", {T1}, 0, rej::LK,
     "LK := 15, licznik kroków dzielenia."},
    {c1::SHT, "SHT", "Operacja przesunięc", " SHT     Operacja przesunięcia", {T1}, 0, BezRejestru,
     "Pole D2 staje się przesunięciem wykonywanym w takcie 1; ALU i cały takt 6 nie działają, a C2 (poza OPC i CEA, które działają w takcie 1) działa dopiero w takcie 7."},
    {c1::IWC, "IWC", "Rozpoczęcie IWC", " IWC     Rozpoczęcie IWC", {T1}, 0, BezRejestru,
     "Nie robi nic: w symulatorze ten cykl nie ma żadnego działania."},
    {c1::END, "END", "Koniec mikroprogram", " END    Koniec mikroprogramu", {T7}, 0, BezRejestru,
     "Koniec mikroprocedury: gdy TEST nie skoczył (następny adres byłby RAPS + 1), RAPS := 0, czyli pobranie następnego rozkazu; z END nie działają akcje C2 taktu 7 (RA, RMQ, RINT, ENI)."},
};

// The second mask holds the phases under C1 SHT, where phase 6 does not run: DLK moves from 6 to
// 7, and RINT, otherwise active in both, keeps only 7. The effect of C1 END on RA, RMQ, RINT and
// ENI is told in the sentences, not in the masks. OPC and CEA act in phase 1 and displace the
// phase 1 work of C1. For CEA, a displacement of 200 with RI = 100 gives 300, so SUM becomes 44
// and XRO is set.
constexpr H SlownikC2[] = {
    {c2::DLK, "DLK", "LK = [LK]-1", " DLK       LK = [LK]-1", {T6, T7}, 0, rej::LK,
     "LK := LK − 1 (licznik pętli; poniżej 0 liczy dalej: −1, −2, …)."},
    {c2::SOFF, "SOFF", "OFF = 1", " SOFF     OFF = 1", {T6, T7}, 0, rej::OFF,
     "OFF := 1."},
    {c2::ROFF, "ROFF", "OFF = 0", " ROFF     OFF = 0", {T6, T7}, 0, rej::OFF,
     "OFF := 0."},
    {c2::SXRO, "SXRO", "RIO = 1", " SXRO     RIO = 1", {T6, T7}, 0, rej::XRO,
     "XRO := 1."},
    {c2::RXRO, "RXRO", "XRO =0", " RXRO    XRO =0", {T6, T7}, 0, rej::XRO,
     "XRO := 0."},
    {c2::DRI, "DRI", "RI = [RI]-1", " DRI       RI = [RI]-1", {T6, T7}, 0, rej::RI,
     "RI := RI − 1."},
    {c2::RA, "RA", "A = 0", " RA        A = 0", {T7}, 0, rej::A,
     "A := 0 (nie działa razem z C1 END)."},
    {c2::RMQ, "RMQ", "MQ = 0", " RMQ      MQ = 0", {T7}, 0, rej::MQ,
     "MQ := 0 (nie działa razem z C1 END)."},
    {c2::AQ16, "AQ16", "NOT A0 -> MQ15", " AQ16     NOT A0 -> MQ15", {T6, T7}, 0, rej::MQ,
     "Najmłodszy bit MQ dostaje zanegowany bit znaku A (MQ15 := NOT A0), krok dzielenia."},
    {c2::RINT, "RINT", "INT = 0", " RINT     INT = 0", {T6 | T7, T7}, 0, rej::INT,
     "INT := 0, czyli skasowanie zgłoszenia przerwania."},
    {c2::OPC, "OPC", "OP /AOP+32/ -> RAPS", " OPC      OP /AOP+32/ -> RAPS", {T1}, 0, BezRejestru,
     "Dekodowanie: następnym adresem jest OP rozkazu w RR (1–31), a dla OP = 0 AOP + 32 (32–47); TEST i NA tego mikrorozkazu nie działają, a C1 nie działa w takcie 1."},
    {c2::CEA, "CEA", "Oblicz adres efektywny", " CEA      Oblicz adres efektywny", {T1}, 0, BezRejestru,
     "Sumator adresu liczy adres efektywny: L := DA (dla rozkazu rozszerzonego N), R := RI przy bicie X, LR przy bicie S, inaczej 0, SUM := L + R modulo 256 (przekroczenie 255 ustawia XRO); bity X i S naraz ustawiają XRO, a L, R i SUM zostają 0; C1 nie działa w takcie 1, a wynik do RAE zabiera S2 IRAE."},
    {c2::ENI, "ENI", "Odblokuj przerwania", " ENI       Odblokuj przerwania", {T7}, 0, BezRejestru,
     "Uruchamia generator przerwań, jeśli zaznaczono „Zezwolenie na przerwania” (nie działa razem z C1 END)."},
};

// The short text of an entry gives, as a rule, the condition for the jump to NA; otherwise the
// next row follows. Zero meets several conditions at once: with A = 0, TAS, TAP and TAZ all jump.
// TLK depends on C1 as well: with LK = 3 it goes to the next row under SHT but jumps under any
// other C1. TINT and TIND can also pick an address other than NA or the next row. No entry here
// touches the bus or the latches, so the facts are 0.
constexpr H SlownikTest[] = {
    {test::UNB, "UNB", "Zawsze pozytywny", " UNB      Zawsze pozytywny", {T7}, 0, BezRejestru,
     "Zawsze skok pod NA."},
    {test::TINT, "TINT", "Brak przerwania", " TINT     Brak przerwania", {T7}, 0, BezRejestru,
     "INT = 1: wejście w przerwanie (RAPS := 254, RAP := 255, INT := 0); bez przerwania skok pod NA, a przy NA = 0 następny wiersz."},
    {test::TIND, "TIND", "Adresowanie pośrednie", " TIND     Adresowanie pośrednie", {T7}, 0, BezRejestru,
     "Rozkaz zwykły bez bitu I: RAPS := OP rozkazu w RR; bit I albo rozkaz rozszerzony (któremu D3 IRR zawsze ustawia I): skok pod NA, a przy NA = 0 następny wiersz."},
    {test::TAS, "TAS", "[A] >= 0", " TAS      [A] >= 0", {T7}, 0, BezRejestru,
     "A < 0: następny wiersz; A ≥ 0: skok pod NA."},
    {test::TXS, "TXS", "[RI] >= 0", " TXS      [RI] >= 0", {T7}, 0, BezRejestru,
     "RI < 0: następny wiersz; RI ≥ 0: skok pod NA."},
    {test::TQ15, "TQ15", "MQ15 = 0", " TQ15     MQ15 = 0", {T7}, 0, BezRejestru,
     "Najmłodszy bit MQ równy 1: następny wiersz; równy 0: skok pod NA."},
    {test::TLK, "TLK", "-LK*SHT lub -SHT*LK", " TLK      -LK*SHT  lub  -SHT*LK", {T7}, 0, BezRejestru,
     "Z C1 SHT: LK ≠ 0 – następny wiersz, LK = 0 – skok pod NA; z innym C1 odwrotnie: LK = 0 – następny wiersz, LK ≠ 0 – skok."},
    {test::TSD, "TSD", "ZNAK = 0", " TSD      ZNAK = 0", {T7}, 0, BezRejestru,
     "ZNAK = 1: następny wiersz; ZNAK = 0: skok pod NA."},
    {test::TAO, "TAO", "OFF = 0", " TAO      OFF = 0", {T7}, 0, BezRejestru,
     "OFF = 1: następny wiersz; OFF = 0: skok pod NA."},
    {test::TXP, "TXP", "[RI] <= 0", " TXP      [RI] <= 0", {T7}, 0, BezRejestru,
     "RI > 0: następny wiersz; RI ≤ 0: skok pod NA."},
    {test::TXZ, "TXZ", "BXZ <> 0 lub TLD = 0", " TXZ      BXZ <> 0  lub  TLD = 0", {T7}, 0, BezRejestru,
     "Według OP w RR: OP 19 (BXZ) – skok pod NA, gdy RI = 0; OP 21 (TLD) – skok, gdy RI ≥ 0; w pozostałych przypadkach następny wiersz."},
    {test::TRIO, "TRIO", "RIO = 0", " TXRO    RIO = 0", {T7}, 0, BezRejestru,
     "XRO = 1: następny wiersz; XRO = 0: skok pod NA."},
    {test::TAP, "TAP", "[A] <= 0", " TAP      [A] <= 0", {T7}, 0, BezRejestru,
     "A > 0: następny wiersz; A ≤ 0: skok pod NA."},
    {test::TAZ, "TAZ", "[A] = 0", " TAZ      [A] = 0", {T7}, 0, BezRejestru,
     "A ≠ 0: następny wiersz; A = 0: skok pod NA."},
};

// The facts tell which latches an operation reads in phase 2, and so which of them must have been
// loaded in phase 1. ONE and ZERO read neither. INLK and DELK work on RALU, as their facts show,
// despite the LK in the mnemonic. The additions, subtractions and steps by one set OFF on overflow
// and clear it otherwise: INCL on 32767 gives OFF = 1. CMX and CMA leave OFF as it was.
constexpr H SlownikALU[] = {
    {alu::ADS, "ADS", "ALU = LALU + RALU", " ADS       ALU = LALU + RALU", {T2}, fakt::CzytaLALU | fakt::CzytaRALU, BezRejestru,
     "ALU := LALU + RALU; OFF := 1 przy nadmiarze dodawania, inaczej 0."},
    {alu::SUS, "SUS", "ALU = LALU - RALU", " SUS       ALU = LALU - RALU", {T2}, fakt::CzytaLALU | fakt::CzytaRALU, BezRejestru,
     "ALU := LALU − RALU; OFF := 1 przy nadmiarze odejmowania, inaczej 0."},
    {alu::CMX, "CMX", "ALU = (NOT RALU) + 1", " CMX       ALU = (NOT RALU) + 1", {T2}, fakt::CzytaRALU, BezRejestru,
     "ALU := −RALU (NOT RALU + 1); OFF bez zmian."},
    {alu::CMA, "CMA", "ALU = (NOT LALU) + 1", " CMA       ALU = (NOT LALU) + 1", {T2}, fakt::CzytaLALU, BezRejestru,
     "ALU := −LALU (NOT LALU + 1); OFF bez zmian."},
    {alu::OR, "OR", "ALU = LALU  OR RALU", " OR         ALU = LALU  OR  RALU", {T2}, fakt::CzytaLALU | fakt::CzytaRALU, BezRejestru,
     "ALU := LALU OR RALU, bit po bicie."},
    {alu::AND, "AND", "ALU = LALU  AND RALU", " AND       ALU = LALU  AND  RALU", {T2}, fakt::CzytaLALU | fakt::CzytaRALU, BezRejestru,
     "ALU := LALU AND RALU, bit po bicie."},
    {alu::EOR, "EOR", "ALU = LALU  XOR RALU", " EOR       ALU = LALU  XOR  RALU", {T2}, fakt::CzytaLALU | fakt::CzytaRALU, BezRejestru,
     "ALU := LALU XOR RALU, bit po bicie."},
    {alu::NOTL, "NOTL", "ALU = NOT LALU", " NOTL     ALU = NOT LALU", {T2}, fakt::CzytaLALU, BezRejestru,
     "ALU := NOT LALU (każdy bit odwrócony)."},
    {alu::NOTR, "NOTR", "ALU = NOT RALU", " NOTR     ALU = NOT RALU", {T2}, fakt::CzytaRALU, BezRejestru,
     "ALU := NOT RALU (każdy bit odwrócony)."},
    {alu::L, "L", "ALU = LALU", " L            ALU = LALU", {T2}, fakt::CzytaLALU, BezRejestru,
     "ALU := LALU (przepisanie lewego wejścia)."},
    {alu::R, "R", "ALU = RALU", " R            ALU = RALU", {T2}, fakt::CzytaRALU, BezRejestru,
     "ALU := RALU (przepisanie prawego wejścia)."},
    {alu::INCL, "INCL", "ALU = LALU + 1", " INCL       ALU = LALU + 1", {T2}, fakt::CzytaLALU, BezRejestru,
     "ALU := LALU + 1; OFF := 1 przy nadmiarze, inaczej 0."},
    {alu::INLK, "INLK", "ALU = RALU +1", " INLK       ALU = RALU +1", {T2}, fakt::CzytaRALU, BezRejestru,
     "ALU := RALU + 1; OFF := 1 przy nadmiarze, inaczej 0."},
    {alu::DECL, "DECL", "ALU = LALU -1", " DECL      ALU = LALU -1", {T2}, fakt::CzytaLALU, BezRejestru,
     "ALU := LALU − 1; OFF := 1 przy nadmiarze, inaczej 0."},
    {alu::DELK, "DELK", "ALU = RALU -1", " DELK      ALU = RALU -1", {T2}, fakt::CzytaRALU, BezRejestru,
     "ALU := RALU − 1; OFF := 1 przy nadmiarze, inaczej 0."},
    {alu::ONE, "ONE", "ALU = 1", " ONE       ALU = 1", {T2}, 0, BezRejestru,
     "ALU := 1."},
    {alu::ZERO, "ZERO", "ALU = 0", " ZERO     ALU = 0", {T2}, 0, BezRejestru,
     "ALU := 0."},
};
// clang-format on

// Entry k of every vocabulary carries code k, and every code has its entry.
template <std::size_t N> constexpr bool WKolejnosci(const H (&t)[N], int liczba) {
    // N is deduced from the array itself, so a record forgotten at the end, or one too many, is
    // caught here; the loop alone would accept a table that is merely too short.
    if (static_cast<int>(N) != liczba) return false;
    // Codes start at 1 and positions at 0, hence the + 1. For the seven entries of S1 the codes
    // must read 1, 2, … 7; a swapped, repeated or skipped code fails at the first position where
    // it shows.
    for (std::size_t i = 0; i < N; ++i)
        if (t[i].kod != static_cast<int>(i) + 1) return false;
    // Reaching this point proves that the codes are exactly 1 to liczba, without gaps or repeats.
    return true;
}
// These checks run at compile time, so a table out of step with its code constants stops the
// build. They compare numbers only: a wrong text, phase or register beside the right code still
// passes.
static_assert(WKolejnosci(SlownikS1, s1::Liczba));
static_assert(WKolejnosci(SlownikD1, d1::Liczba));
static_assert(WKolejnosci(SlownikS2, s2::Liczba));
static_assert(WKolejnosci(SlownikD2, d2::Liczba));
// The shift vocabulary is checked against its own count, as it has seven entries where D2 has
// eleven.
static_assert(WKolejnosci(SlownikPrzesuniec, przes::Liczba));
static_assert(WKolejnosci(SlownikS3, s3::Liczba));
static_assert(WKolejnosci(SlownikD3, d3::Liczba));
static_assert(WKolejnosci(SlownikC1, c1::Liczba));
static_assert(WKolejnosci(SlownikC2, c2::Liczba));
static_assert(WKolejnosci(SlownikTest, test::Liczba));
// A new vocabulary needs a line here as well, because Haslo finds a record by position alone and
// never compares its kod.
static_assert(WKolejnosci(SlownikALU, alu::Liczba));

} // namespace

// Returns a view of one of the constant tables above, without copying; the tables last as long as
// the program, so the view and pointers into it stay valid. The flag przesuniecia matters for D2
// only and is ignored for every other field.
std::span<const HasloSlownika> Slownik(int pole, bool przesuniecia) {
    switch (pole) {
    case pole::S1: return SlownikS1;
    case pole::D1: return SlownikD1;
    case pole::S2: return SlownikS2;
    // The one field with two vocabularies. The caller has to find out whether C1 holds SHT and
    // pass that as przesuniecia; the choice is not made here.
    case pole::D2:
        if (przesuniecia) return SlownikPrzesuniec;
        return SlownikD2;
    case pole::S3: return SlownikS3;
    case pole::D3: return SlownikD3;
    case pole::C1: return SlownikC1;
    case pole::C2: return SlownikC2;
    case pole::TEST: return SlownikTest;
    case pole::ALU: return SlownikALU;
    // Gives the shift table whatever the flag says, for callers that ask for the shifts directly.
    case Przes: return SlownikPrzesuniec;
    // An unknown field number yields an empty view instead of an error, which Haslo then turns
    // into nullptr for any index.
    default: return {};
    }
}

// Looks up one record by its code. The answer is nullptr when the code has no entry, so callers
// must test it before use. The same index can exist in one D2 vocabulary and not in the other: 9
// is NSI normally, but nullptr with przesuniecia set, where the codes end at 7.
const HasloSlownika* Haslo(int pole, int indeks, bool przesuniecia) {
    const auto s = Slownik(pole, przesuniecia);
    // The test for less than 1 must come first: index 0 would pass the size comparison, and the
    // subtraction below would then wrap round to a huge position. With an empty view every index
    // from 1 up exceeds the size 0.
    if (indeks < 1 || static_cast<std::size_t>(indeks) > s.size()) return nullptr;
    // Code k lies at position k − 1, which the compile-time checks above guarantee. The address
    // points into the constant table, not into the local view, so it outlives this call.
    return &s[static_cast<std::size_t>(indeks) - 1];
}

// Writes the phases of an entry as text, with the phases under SHT in brackets when they differ.
// CWC gives "1 i 7", DLK gives "6 (z SHT: 7)" and RINT gives "6 i 7 (z SHT: 7)".
std::string TekstTaktow(Takty t) {
    // Bit n of the mask stands for phase n, so the digits come out in ascending order whatever the
    // order in which the phases were joined.
    auto lista = [](std::uint8_t m) {
        std::string s;
        // Eight steps cover the whole eight-bit mask, and n stays a single digit, which the
        // conversion to a character below relies on.
        for (int n = 0; n < 8; ++n)
            if (m & (1 << n)) {
                // The separator goes in front of every digit but the first, so a mask with one
                // phase gives just its digit.
                if (!s.empty()) s += " i ";
                s += static_cast<char>('0' + n);
            }
        // A mask of 0 gives the empty text.
        return s;
    };
    // The usual phases come first and are written without a label.
    std::string s = lista(t.zwykle);
    // A second mask of 0 adds nothing, and neither does one equal to the first. The text therefore
    // shows a difference only where a record states one, and the absence of brackets does not
    // prove that the entry acts under SHT: the ALU entries show plain "2", although the ALU stands
    // idle then.
    if (t.zSHT != 0 && t.zSHT != t.zwykle) s += " (z SHT: " + lista(t.zSHT) + ")";
    return s;
}

} // namespace kantrix
