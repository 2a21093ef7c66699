#pragma once
// The codes of the vocabulary entries: code k is entry k of its field's
// vocabulary (0 = the empty field), as decoded into a Mikrorozkaz and
// stored in the slot file. Everything that decides by a field's value
// names it here; the records of the vocabularies (Slowniki.cpp) are checked
// to stand in this order.

namespace kantrix::kod {

// S1 (field 1)
namespace s1 {
enum Kod : int { IXRE = 1, OLR, ORR, ORAE, IALU, OXE, OX, Liczba = 7 };
} // namespace s1

// D1 (field 2)
namespace d1 {
enum Kod : int { ILK = 1, IRAP, OXE, Liczba = 3 };
} // namespace d1

// S2 (field 3)
namespace s2 {
enum Kod : int { IRAE = 1, ORR, ORI, ORAE, OA, OMQ, OX, OBE, IXRE, IALU, OXE, Liczba = 11 };
} // namespace s2

// the shift vocabulary (field 4 under C1 SHT)
namespace przes {
enum Kod : int { ALA = 1, ARA, LRQ, LLQ, LLA, LRA, LCA, Liczba = 7 };
} // namespace przes

// S3 (field 5)
namespace s3 {
enum Kod : int { ORI = 1, OLR, OA, ORAE, OMQ, ORBP, OXE, Liczba = 7 };
} // namespace s3

// D3 (field 6); D2 (field 4, C1 not SHT) has its first eleven
namespace d3 {
enum Kod : int { ILR = 1, IX, IBE, IRI, IBI, IA, IMQ, OXE, NSI, IAS, SGN, IRR, IRBP, SRBP, Liczba = 14 };
} // namespace d3

// D2 (field 4 when C1 is not SHT): the first eleven entries of D3.
namespace d2 {
enum Kod : int { ILR = 1, IX, IBE, IRI, IBI, IA, IMQ, OXE, NSI, IAS, SGN, Liczba = 11 };
} // namespace d2

// C1 (field 7)
namespace c1 {
enum Kod : int { CWC = 1, RRC, MUL, DIV, SHT, IWC, END, Liczba = 7 };
} // namespace c1

// C2 (field 8)
namespace c2 {
enum Kod : int { DLK = 1, SOFF, ROFF, SXRO, RXRO, DRI, RA, RMQ, AQ16, RINT, OPC, CEA, ENI, Liczba = 13 };
} // namespace c2

// TEST (field 9)
namespace test {
enum Kod : int { UNB = 1, TINT, TIND, TAS, TXS, TQ15, TLK, TSD, TAO, TXP, TXZ, TRIO, TAP, TAZ, Liczba = 14 };
} // namespace test

// ALU (field 10)
namespace alu {
enum Kod : int {
    ADS = 1,
    SUS,
    CMX,
    CMA,
    OR,
    AND,
    EOR,
    NOTL,
    NOTR,
    L,
    R,
    INCL,
    INLK,
    DECL,
    DELK,
    ONE,
    ZERO,
    Liczba = 17
};
} // namespace alu

} // namespace kantrix::kod
