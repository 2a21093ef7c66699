/*
 * Builds one HTML page in Polish that explains the words of the microinstruction fields, and
 * offers the sentences behind it for lookup. Two constant tables feed it: one gives a phase and a
 * sentence for a pair of field and word, the other gives each page section its anchor, title and
 * introduction. The page code goes through the sections in table order, takes the rows of each
 * from the dictionary returned by Slownik, and joins the matching sentence and the panel text to
 * each row. The dictionary therefore decides which words appear and in what order, while the
 * sentence table only fills the last two columns. Nothing here changes after start-up, so the
 * functions can be called in any order and any number of times.
 */
#include "run/PrzewodnikPol.h"

#include "core/Pola.h"
#include "pm/ElementyWstawiaczy.h"

namespace kantrix {

namespace {

// The shift form of D2 counts as a field of its own in both tables below, so "ALA" or "LRQ" is
// stored under this key and not under pole::D2. TekstPozycji takes the same number, but Slownik
// does not get it: there the page code passes pole::D2 and a flag instead.
constexpr int Przes = pole::Przesuniecie;

// "następny wiersz" is RAPS + 1, "skok" is RAPS := NA.
constexpr DzialanieMnemonika Dzialania[] = {
    // S1, phase 1
    {pole::S1, "IXRE", "1",
     "RI przechodzi na lewe wejście ALU (LALU := RI), z którego ALU liczy w takcie 2."},
    {pole::S1, "OLR", "1",
     "LR wychodzi na magistralę (BUS := LR), zwykle po to, by D1 IRAP zrobiło z niego adres pobrania "
     "rozkazu."},
    {pole::S1, "ORR", "1",
     "RR wychodzi na magistralę (BUS := RR); D1 ILK bierze z niej N rozkazu rozszerzonego."},
    {pole::S1, "ORAE", "1",
     "RAE wychodzi na magistralę (BUS := RAE), zwykle po to, by D1 IRAP zrobiło z adresu efektywnego adres "
     "dostępu do pamięci."},
    {pole::S1, "IALU", "1", "A przechodzi na lewe wejście ALU (LALU := A)."},
    {pole::S1, "OXE", "1", "X przechodzi na prawe wejście ALU (RALU := X)."},
    {pole::S1, "OX", "1", "X wychodzi na magistralę (BUS := X)."},
    // D1, phase 1
    {pole::D1, "ILK", "1",
     "LK dostaje 7 najmłodszych bitów magistrali (LK := BUS AND 127), np. N rozkazu przesunięcia."},
    {pole::D1, "IRAP", "1",
     "RAP dostaje magistralę (RAP := BUS) jako adres komórki dla RRC albo CWC; wartość spoza 0–255 zamienia "
     "się na 255."},
    {pole::D1, "OXE", "1", "X przechodzi na prawe wejście ALU (RALU := X), tak samo jak S1 OXE."},
    // S2, phase 6
    {pole::S2, "IRAE", "6",
     "RAE dostaje wyjście sumatora adresu (RAE := SUM), policzone przez C2 CEA w takcie 1."},
    {pole::S2, "ORR", "6", "RR wychodzi na magistralę (BUS := RR) dla D2 tego samego taktu."},
    {pole::S2, "ORI", "6", "RI wychodzi na magistralę (BUS := RI) dla D2 tego samego taktu."},
    {pole::S2, "ORAE", "6", "RAE wychodzi na magistralę (BUS := RAE) dla D2 tego samego taktu."},
    {pole::S2, "OA", "6", "A wychodzi na magistralę (BUS := A) dla D2 tego samego taktu."},
    {pole::S2, "OMQ", "6", "MQ wychodzi na magistralę (BUS := MQ) dla D2 tego samego taktu."},
    {pole::S2, "OX", "6", "X wychodzi na magistralę (BUS := X) dla D2 tego samego taktu."},
    {pole::S2, "OBE", "6",
     "Wynik ALU z taktu 2 wychodzi na magistralę (BUS := ALU), a D2 zabiera go do rejestru."},
    {pole::S2, "IXRE", "6",
     "LALU := RI; zatrzaski czyszczą się na końcu taktu 6, więc ALU (takt 2) tej wartości już nie użyje."},
    {pole::S2, "IALU", "6",
     "LALU := A; zatrzaski czyszczą się na końcu taktu 6, więc ALU (takt 2) tej wartości już nie użyje."},
    {pole::S2, "OXE", "6",
     "RALU := X; zatrzaski czyszczą się na końcu taktu 6, więc ALU (takt 2) tej wartości już nie użyje."},
    // D2, phase 6 (not under C1 SHT)
    {pole::D2, "ILR", "6",
     "LR dostaje magistralę (LR := BUS), czyli skok programu; wartość powyżej 255 jest brana modulo 256 z "
     "uwagą w logu."},
    {pole::D2, "IX", "6", "X dostaje magistralę (X := BUS)."},
    {pole::D2, "IBE", "6",
     "RALU dostaje magistralę (RALU := BUS); zatrzask czyści się na końcu taktu, więc ALU już z niego nie "
     "skorzysta."},
    {pole::D2, "IRI", "6", "RI dostaje magistralę (RI := BUS)."},
    {pole::D2, "IBI", "6", "RAE dostaje magistralę (RAE := BUS)."},
    {pole::D2, "IA", "6", "A dostaje magistralę (A := BUS)."},
    {pole::D2, "IMQ", "6", "MQ dostaje magistralę (MQ := BUS)."},
    {pole::D2, "OXE", "6",
     "X przechodzi na prawe wejście ALU (RALU := X) bez magistrali; ALU już z niego nie skorzysta."},
    {pole::D2, "NSI", "6",
     "LR rośnie o 1 (LR := LR + 1), czyli wskazuje następny rozkaz; magistrala nie jest potrzebna."},
    {pole::D2, "IAS", "6", "ZNAK dostaje bit znaku A (ZNAK := A0)."},
    {pole::D2, "SGN", "6", "ZNAK dostaje bit znaku X (ZNAK := X0)."},
    // the shift vocabulary: D2 under C1 SHT, phase 1
    {Przes, "ALA", "1",
     "A o jedno miejsce w lewo; bit znaku, który był 1, zostaje 1, bit o wadze 16384 też trafia na miejsce "
     "znaku, a najmłodszy bit staje się 0."},
    {Przes, "ARA", "1", "A o jedno miejsce w prawo z powieleniem bitu znaku; najmłodszy bit ginie."},
    {Przes, "LRQ", "1",
     "A‖MQ o jedno miejsce w prawo: najmłodszy bit A przechodzi na najstarszy bit MQ, na bit znaku A wchodzi "
     "0, najmłodszy bit MQ ginie."},
    {Przes, "LLQ", "1",
     "A‖MQ o jedno miejsce w lewo: najstarszy bit MQ przechodzi na najmłodszy bit A, najstarszy bit A ginie, "
     "najmłodszy bit MQ staje się 0."},
    {Przes, "LLA", "1", "A o jedno miejsce w lewo; najstarszy bit ginie, najmłodszy staje się 0."},
    {Przes, "LRA", "1", "A o jedno miejsce w prawo; na najstarszy bit wchodzi 0, najmłodszy ginie."},
    {Przes, "LCA", "1", "A obraca się o jedno miejsce w lewo: najstarszy bit przechodzi na najmłodszy."},
    // S3, phase 7
    {pole::S3, "ORI", "7", "RI wychodzi na magistralę (BUS := RI) dla D3."},
    {pole::S3, "OLR", "7", "LR wychodzi na magistralę (BUS := LR) dla D3, np. adres powrotu do zapisania."},
    {pole::S3, "OA", "7", "A wychodzi na magistralę (BUS := A) dla D3."},
    {pole::S3, "ORAE", "7", "RAE wychodzi na magistralę (BUS := RAE) dla D3."},
    {pole::S3, "OMQ", "7", "MQ wychodzi na magistralę (BUS := MQ) dla D3."},
    {pole::S3, "ORBP", "7",
     "RBP wychodzi na magistralę (BUS := RBP), czyli słowo odczytane przez RRC w takcie 6 tego samego "
     "mikrorozkazu."},
    {pole::S3, "OXE", "7",
     "X przechodzi na prawe wejście ALU (RALU := X); zatrzask czyści się na końcu mikrorozkazu."},
    // D3, phase 7
    {pole::D3, "ILR", "7",
     "LR dostaje magistralę (LR := BUS), czyli skok programu; wartość powyżej 255 jest brana modulo 256 z "
     "uwagą w logu."},
    {pole::D3, "IX", "7", "X dostaje magistralę (X := BUS)."},
    {pole::D3, "IBE", "7",
     "RALU dostaje magistralę (RALU := BUS); zatrzask czyści się na końcu mikrorozkazu."},
    {pole::D3, "IRI", "7", "RI dostaje magistralę (RI := BUS)."},
    {pole::D3, "IBI", "7", "RAE dostaje magistralę (RAE := BUS), np. słowo pośrednie jako nowy adres."},
    {pole::D3, "IA", "7", "A dostaje magistralę (A := BUS)."},
    {pole::D3, "IMQ", "7", "MQ dostaje magistralę (MQ := BUS)."},
    {pole::D3, "OXE", "7", "X przechodzi na prawe wejście ALU (RALU := X) bez magistrali."},
    {pole::D3, "NSI", "7", "LR rośnie o 1 (LR := LR + 1); magistrala nie jest potrzebna."},
    {pole::D3, "IAS", "7", "ZNAK dostaje bit znaku A (ZNAK := A0)."},
    {pole::D3, "SGN", "7", "ZNAK dostaje bit znaku X (ZNAK := X0)."},
    {pole::D3, "IRR", "7",
     "RR dostaje magistralę (RR := BUS), a procesor zapamiętuje bity X, S i I rozkazu; słowo z OP = 0 "
     "(rozkaz rozszerzony) daje X = 0, S = 0 i zawsze I = 1."},
    {pole::D3, "IRBP", "7",
     "RBP dostaje magistralę (RBP := BUS): słowo, które CWC zapisze w tym samym takcie."},
    {pole::D3, "SRBP", "7",
     "RBP dostaje magistralę (RBP := BUS) dokładnie tak jak IRBP; oba różnią się tylko numerem w słowniku, a "
     "więc kodem w RBPS."},
    // C1
    {pole::C1, "CWC", "1 i 7",
     "Takt 1: MAV := 0 (cykl pamięci się zaczyna); takt 7, po S3, D3 i C2: zapis RBP do komórki o adresie "
     "RAP (IA = 1 na czas zapisu); komórka staje się daną."},
    {pole::C1, "RRC", "1 i 6",
     "Takt 1: MAV := 0 (cykl pamięci się zaczyna); takt 6, przed S2: odczyt komórki o adresie RAP do RBP (IA "
     "= 1 na czas odczytu)."},
    {pole::C1, "MUL", "1", "LK := 16, licznik kroków mnożenia."},
    {pole::C1, "DIV", "1", "LK := 15, licznik kroków dzielenia."},
    {pole::C1, "SHT", "1",
     "Pole D2 staje się przesunięciem wykonywanym w takcie 1; ALU i cały takt 6 nie działają, a C2 (poza OPC "
     "i CEA, które działają w takcie 1) działa dopiero w takcie 7."},
    {pole::C1, "IWC", "1", "Nie robi nic: w symulatorze ten cykl nie ma żadnego działania."},
    {pole::C1, "END", "7",
     "Koniec mikroprocedury: gdy TEST nie skoczył (następny adres byłby RAPS + 1), RAPS := 0, czyli pobranie "
     "następnego rozkazu; z END nie działają akcje C2 taktu 7 (RA, RMQ, RINT, ENI)."},
    // C2
    {pole::C2, "DLK", "6 (z SHT: 7)", "LK := LK − 1 (licznik pętli; poniżej 0 liczy dalej: −1, −2, …)."},
    {pole::C2, "SOFF", "6 (z SHT: 7)", "OFF := 1."},
    {pole::C2, "ROFF", "6 (z SHT: 7)", "OFF := 0."},
    {pole::C2, "SXRO", "6 (z SHT: 7)", "XRO := 1."},
    {pole::C2, "RXRO", "6 (z SHT: 7)", "XRO := 0."},
    {pole::C2, "DRI", "6 (z SHT: 7)", "RI := RI − 1."},
    {pole::C2, "RA", "7", "A := 0 (nie działa razem z C1 END)."},
    {pole::C2, "RMQ", "7", "MQ := 0 (nie działa razem z C1 END)."},
    {pole::C2, "AQ16", "6 (z SHT: 7)",
     "Najmłodszy bit MQ dostaje zanegowany bit znaku A (MQ15 := NOT A0), krok dzielenia."},
    {pole::C2, "RINT", "6 i 7 (z SHT: 7)", "INT := 0, czyli skasowanie zgłoszenia przerwania."},
    {pole::C2, "OPC", "1",
     "Dekodowanie: następnym adresem jest OP rozkazu w RR (1–31), a dla OP = 0 AOP + 32 (32–47); TEST i NA "
     "tego mikrorozkazu nie działają, a C1 nie działa w takcie 1."},
    {pole::C2, "CEA", "1",
     "Sumator adresu liczy adres efektywny: L := DA (dla rozkazu rozszerzonego N), R := RI przy bicie X, LR "
     "przy bicie S, inaczej 0, SUM := L + R modulo 256 (przekroczenie 255 ustawia XRO); bity X i S naraz "
     "ustawiają XRO, a L, R i SUM zostają 0; C1 nie działa w takcie 1, a wynik do RAE zabiera S2 IRAE."},
    {pole::C2, "ENI", "7",
     "Uruchamia generator przerwań, jeśli zaznaczono „Zezwolenie na przerwania” (nie działa razem z C1 "
     "END)."},
    // TEST, phase 7: "następny wiersz" = RAPS + 1, "skok" = RAPS := NA
    {pole::TEST, "UNB", "7", "Zawsze skok pod NA."},
    {pole::TEST, "TINT", "7",
     "INT = 1: wejście w przerwanie (RAPS := 254, RAP := 255, INT := 0); bez przerwania skok pod NA, a przy "
     "NA = 0 następny wiersz."},
    {pole::TEST, "TIND", "7",
     "Rozkaz zwykły bez bitu I: RAPS := OP rozkazu w RR; bit I albo rozkaz rozszerzony (któremu D3 IRR "
     "zawsze ustawia I): skok pod NA, a przy NA = 0 następny wiersz."},
    {pole::TEST, "TAS", "7", "A < 0: następny wiersz; A ≥ 0: skok pod NA."},
    {pole::TEST, "TXS", "7", "RI < 0: następny wiersz; RI ≥ 0: skok pod NA."},
    {pole::TEST, "TQ15", "7", "Najmłodszy bit MQ równy 1: następny wiersz; równy 0: skok pod NA."},
    {pole::TEST, "TLK", "7",
     "Z C1 SHT: LK ≠ 0 – następny wiersz, LK = 0 – skok pod NA; z innym C1 odwrotnie: LK = 0 – następny "
     "wiersz, LK ≠ 0 – skok."},
    {pole::TEST, "TSD", "7", "ZNAK = 1: następny wiersz; ZNAK = 0: skok pod NA."},
    {pole::TEST, "TAO", "7", "OFF = 1: następny wiersz; OFF = 0: skok pod NA."},
    {pole::TEST, "TXP", "7", "RI > 0: następny wiersz; RI ≤ 0: skok pod NA."},
    {pole::TEST, "TXZ", "7",
     "Według OP w RR: OP 19 (BXZ) – skok pod NA, gdy RI = 0; OP 21 (TLD) – skok, gdy RI ≥ 0; w pozostałych "
     "przypadkach następny wiersz."},
    {pole::TEST, "TRIO", "7", "XRO = 1: następny wiersz; XRO = 0: skok pod NA."},
    {pole::TEST, "TAP", "7", "A > 0: następny wiersz; A ≤ 0: skok pod NA."},
    {pole::TEST, "TAZ", "7", "A ≠ 0: następny wiersz; A = 0: skok pod NA."},
    // ALU, phase 2
    {pole::ALU, "ADS", "2", "ALU := LALU + RALU; OFF := 1 przy nadmiarze dodawania, inaczej 0."},
    {pole::ALU, "SUS", "2", "ALU := LALU − RALU; OFF := 1 przy nadmiarze odejmowania, inaczej 0."},
    {pole::ALU, "CMX", "2", "ALU := −RALU (NOT RALU + 1); OFF bez zmian."},
    {pole::ALU, "CMA", "2", "ALU := −LALU (NOT LALU + 1); OFF bez zmian."},
    {pole::ALU, "OR", "2", "ALU := LALU OR RALU, bit po bicie."},
    {pole::ALU, "AND", "2", "ALU := LALU AND RALU, bit po bicie."},
    {pole::ALU, "EOR", "2", "ALU := LALU XOR RALU, bit po bicie."},
    {pole::ALU, "NOTL", "2", "ALU := NOT LALU (każdy bit odwrócony)."},
    {pole::ALU, "NOTR", "2", "ALU := NOT RALU (każdy bit odwrócony)."},
    {pole::ALU, "L", "2", "ALU := LALU (przepisanie lewego wejścia)."},
    {pole::ALU, "R", "2", "ALU := RALU (przepisanie prawego wejścia)."},
    {pole::ALU, "INCL", "2", "ALU := LALU + 1; OFF := 1 przy nadmiarze, inaczej 0."},
    {pole::ALU, "INLK", "2", "ALU := RALU + 1; OFF := 1 przy nadmiarze, inaczej 0."},
    {pole::ALU, "DECL", "2", "ALU := LALU − 1; OFF := 1 przy nadmiarze, inaczej 0."},
    {pole::ALU, "DELK", "2", "ALU := RALU − 1; OFF := 1 przy nadmiarze, inaczej 0."},
    {pole::ALU, "ONE", "2", "ALU := 1."},
    {pole::ALU, "ZERO", "2", "ALU := 0."},
};

// One section of the page: a link in the list at the top, then a heading, an introduction and a
// table of words. The D2 column has two sections, one for its ordinary words and one for the
// shifts, because the two vocabularies and their phases differ.
struct OpisGrupy {
    // A field number or Przes. It is the key for the sentences and for the panel texts, so it has
    // to equal the number used in the rows of Dzialania.
    int pole;
    // Written into the page without escaping, once as a link target and once as an anchor name. It
    // must therefore be unique among the sections and free of quotes, ampersands and angle
    // brackets; "D2SHT" keeps the shift section apart from "D2".
    const char* kotwica;
    const char* tytul;
    // Plain text, as is the title: both are escaped on output, so a tag typed here would show up
    // on the page as literal characters.
    const char* wstep;
};

// The order here is the order of the links and of the sections. A field with sentences in
// Dzialania but without a row here would not reach the page. NA has no row, because it holds a
// number and not a word; its link and its section are written directly in StronaPolMikrorozkazu.
constexpr OpisGrupy Grupy[] = {
    {pole::S1, "S1", "S1 – źródło w takcie 1",
     "Wystawia rejestr na magistralę (BUS) albo na wejście ALU; D1 tego samego taktu może wartość z "
     "magistrali zabrać."},
    {pole::D1, "D1", "D1 – cel w takcie 1", "Zabiera magistralę wystawioną przez S1."},
    {pole::S2, "S2", "S2 – źródło w takcie 6",
     "Na początku taktu 6 magistrala jest pusta (0); S2 wystawia na nią rejestr dla D2."},
    {pole::D2, "D2", "D2 – cel w takcie 6 (C1 inne niż SHT)",
     "Zabiera magistralę wystawioną przez S2; bez S2 dostaje 0."},
    {Przes, "D2SHT", "D2 pod C1 SHT – przesunięcie w takcie 1",
     "Gdy C1 = SHT, kolumna D2 zawiera przesunięcie o jedno miejsce. Przesunięcia nie zmieniają znaczników "
     "ani LK; o N miejsc przesuwa pętla z C2 DLK i TEST TLK."},
    {pole::S3, "S3", "S3 – źródło w takcie 7",
     "Na początku taktu 7 magistrala znowu jest pusta; S3 wystawia rejestr dla D3."},
    {pole::D3, "D3", "D3 – cel w takcie 7",
     "Ma te same hasła co D2 i trzy własne: IRR, IRBP, SRBP. Zabiera magistralę wystawioną przez S3."},
    {pole::C1, "C1", "C1 – pamięć i licznik LK",
     "Działa w takcie 1, chyba że C2 to OPC albo CEA (wtedy C1 nie działa w takcie 1, ale odczyt lub zapis "
     "pamięci w taktach 6 i 7 i tak następuje)."},
    {pole::C2, "C2", "C2 – drobne operacje, dekodowanie, adres efektywny",
     "Takt zależy od hasła (kolumna „takt”)."},
    {pole::TEST, "Test", "Test – następny adres w takcie 7",
     "„Następny wiersz” to RAPS + 1, „skok” to RAPS := NA. Puste pole Test oznacza następny wiersz. "
     "Z C1 END następny wiersz zamienia się na adres 0."},
    {pole::ALU, "ALU", "ALU – działanie w takcie 2",
     "Liczy z zatrzasków LALU i RALU ustawionych w takcie 1 (nie działa z C1 SHT). Każde działanie ustawia "
     "ZNAK "
     "według bitu znaku wyniku; OFF zmieniają tylko te, przy których to napisano. Wynik zostaje w rejestrze "
     "ALU, "
     "więc S2 OBE w takcie 6 może go wystawić na magistralę."},
};

// Appends plain text to s and replaces the four characters that HTML could take for markup, so the
// "<" of a sentence such as "A < 0: następny wiersz" stays visible as text. Working byte by byte
// does not harm UTF-8: the bytes of a Polish letter or of "≥" all lie above the ASCII range and
// fall through to the default case. Pass raw text and pass it once, since a second pass would
// escape the ampersands produced by the first.
void DopiszHtml(std::string& s, std::string_view tekst) {
    for (char c : tekst) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        default: s += c;
        }
    }
}

// Cuts blanks from both ends and keeps those inside. The panel's item texts carry leading blanks
// that mean nothing in a table cell. The result is a view into the caller's characters, not a
// copy, so it must be used while they still exist. Only the space character is cut, not tabs or
// line ends.
std::string_view BezOdstepow(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    // A text made only of blanks is already empty after the first loop. The test for empty has to
    // come before back(), which is undefined on an empty view.
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

} // namespace

// Gives a view of the whole sentence table, which lives as long as the program, so the caller may
// keep the span or pointers into it. The takt of an entry is text to display and not a number: C1
// CWC has "1 i 7" and C2 DLK has "6 (z SHT: 7)", so it cannot be compared with a phase number.
std::span<const DzialanieMnemonika> DzialaniaMnemonikow() {
    return Dzialania;
}

// Searches the table from the start for an exact match of both field and word. The word alone is
// not enough: "OXE" stands under S1, D1, S2, D2, S3 and D3, with phase 1, 6 or 7 depending on the
// field. Shifts are found only under Przes, so pole::D2 with "ALA" gives null. Case and blanks
// count, and if a pair were entered twice the first entry would win.
const DzialanieMnemonika* ZnajdzDzialanie(int pole, std::string_view mnemonik) {
    // The loop variable must stay a reference: the address returned is that of the table entry,
    // which outlives the call, while the address of a copy would dangle.
    for (const DzialanieMnemonika& d : Dzialania)
        if (d.pole == pole && d.mnemonik == mnemonik) return &d;
    // No sentence for this pair. Callers have to test for null; the page code then leaves the
    // phase and action cells blank.
    return nullptr;
}

// Returns the complete page as one string and writes no file itself. The text only grows by
// appending, so the order of the statements is the order of the page: head and introduction, the
// list of links, one section for each row of Grupy, then NA and the closing tags.
std::string StronaPolMikrorozkazu() {
    std::string s;
    // This text is markup and so goes in without DopiszHtml. It declares UTF-8 for the Polish
    // letters and symbols that follow. Its links rely on spis.html and sciezka.html lying beside
    // this page, the latter with the anchors "sciezka" and "takty". The last paragraph opened here
    // stays open to hold the links and is closed after the loop below.
    s += "<!DOCTYPE html>\n<html lang=\"pl\">\n<head><meta charset=\"utf-8\"><title>Pola "
         "mikrorozkazu</title></head>\n"
         "<body>\n<p><a href=\"spis.html\">Spis treści</a> · <a href=\"sciezka.html#sciezka\">Ścieżka danych "
         "i "
         "takty</a></p>\n<h1><a name=\"pola\"></a>Pola mikrorozkazu</h1>\n"
         "<p>Każde hasło każdego pola: „opis w logu” to tekst, który log pracy i wydruk mikroprogramu piszą "
         "przy "
         "haśle, „na panelu” to pozycja okienka wyboru, którą pokazuje panel pól w oknie „Praca procesora”. "
         "Takty mikrorozkazu to kolejno 0, 1, 2, 5, 6, 7 (opis w <a href=\"sciezka.html#takty\">Ścieżce "
         "danych i "
         "taktach</a>).</p>\n<p>";
    // Each link is followed by a separator, including the last one, which is why the NA link can
    // be added after the loop without one of its own.
    for (const OpisGrupy& g : Grupy) {
        s += "<a href=\"#";
        s += g.kotwica;
        s += "\">";
        // The shift section gets a fixed label so that its link can be told from the ordinary D2
        // link; the other sections use the column heading of their field.
        DopiszHtml(s, g.pole == Przes ? "D2 (SHT)" : NaglowekPola(g.pole));
        s += "</a> · ";
    }
    s += "<a href=\"#NA\">NA</a></p>\n";

    // Goes through the same table as the links did, so each link target written above gets its
    // anchor here.
    for (const OpisGrupy& g : Grupy) {
        s += "\n<h2><a name=\"";
        s += g.kotwica;
        s += "\"></a>";
        DopiszHtml(s, g.tytul);
        s += "</h2>\n<p>";
        DopiszHtml(s, g.wstep);
        // Five headings, matched by the five cells written for each word below; a new column needs
        // a change in both places.
        s += "</p>\n<table border=\"1\" cellpadding=\"3\">\n<tr><th>hasło</th><th>opis w logu</th><th>na "
             "panelu</th><th>takt</th><th>działanie</th></tr>\n";
        const bool przes = g.pole == Przes;
        // Slownik expects a real field number and a flag for the shift vocabulary, so Przes turns
        // into pole::D2 with true, and S1, for example, stays S1 with false. The two lookups
        // inside the loop take g.pole unchanged, because for them the shift form is a separate
        // field.
        const auto slownik = Slownik(przes ? pole::D2 : g.pole, przes);
        for (std::size_t i = 0; i < slownik.size(); ++i) {
            const HasloSlownika& h = slownik[i];
            // Joined by the word itself and not by position, so the entries of Dzialania may stand
            // in another order than the dictionary.
            const DzialanieMnemonika* d = ZnajdzDzialanie(g.pole, h.mnemonik);
            s += "<tr><td><b>";
            DopiszHtml(s, h.mnemonik);
            s += "</b></td><td>";
            DopiszHtml(s, h.opis);
            s += "</td><td>";
            // Joined by position: the dictionary index starts at 0 and the item number at 1, so
            // the third word (i = 2) gets item 3. This holds only while the dictionary and the
            // inserter list keep the same order. The trimmed view is used up within this one
            // statement, so whatever TekstPozycji returns still exists when it is read.
            DopiszHtml(s, BezOdstepow(TekstPozycji(g.pole, static_cast<int>(i) + 1)));
            s += "</td><td>";
            // The cell itself is written even without an entry, which keeps the columns aligned.
            if (d) DopiszHtml(s, d->takt);
            s += "</td><td>";
            if (d) DopiszHtml(s, d->zdanie);
            s += "</td></tr>\n";
        }
        s += "</table>\n";
    }
    // Written by hand as ready markup, since NA is a number from 0 to 255 and has no words to
    // list. The anchor name must stay equal to the target of the NA link added after the link
    // loop. The closing tags of the whole page are part of this text, so a further section has to
    // be added before it.
    s += "\n<h2><a name=\"NA\"></a>NA – adres skoku</h2>\n<p>Liczba 0 do 255: adres mikrorozkazu, pod który "
         "skacze "
         "pole Test (UNB zawsze, pozostałe testy przy „skoku”). Bez pola Test NA nie ma znaczenia; C2 OPC "
         "też go nie "
         "używa.</p>\n</body>\n</html>\n";
    return s;
}

} // namespace kantrix
