/*
 * Stores the main memory's cells and translates them between words, typed hexadecimal text and
 * instruction fields. Cells given from outside pass through Uporzadkowana before they are stored,
 * which keeps the typed text and the word in agreement. Every change then reports through zmiana,
 * with the address of the cell or -1 for the whole table. OpiszKomorke takes a word apart at the
 * same bit positions at which the two Zloz functions put it together.
 */
#include "pao/PamiecOperacyjna.h"

#include "core/TekstyWartosci.h"

namespace kantrix {

namespace {

// Does not check the range: callers must pass 0 to LiczbaKomorek - 1, and a negative address would
// become a huge index.
std::size_t Indeks(int adres) {
    return static_cast<std::size_t>(adres);
}

// Bits [od, od + szerokosc) of the word counted from the least significant.
unsigned Bity(std::uint16_t slowo, int od, int szerokosc) {
    // Shifts the field down to bit 0 and masks off the rest: for 0C05, od 11 and szerokosc 5, the
    // shift gives 1 and the mask 31 keeps it. The width must stay below the number of bits in
    // unsigned.
    return (static_cast<unsigned>(slowo) >> od) & ((1u << szerokosc) - 1u);
}

std::string BinarnieWSzerokosci(unsigned wartosc, int szerokosc) {
    // Starts from all zeros, so leading zeros are kept: 5 in a width of 8 gives 00000101. Bits
    // above the width are dropped.
    std::string t(static_cast<std::size_t>(szerokosc), '0');
    for (int b = 0; b < szerokosc; ++b)
        if (wartosc & (1u << b)) t[static_cast<std::size_t>(szerokosc - 1 - b)] = '1';
    return t;
}

PoleOpisu Wiersz(const char* nazwa, unsigned wartosc, int szerokosc) {
    return {nazwa, TekstHex(static_cast<int>(wartosc)), TekstDziesietny(static_cast<int>(wartosc)),
            BinarnieWSzerokosci(wartosc, szerokosc)};
}

// The typed hexadecimal text is kept only while it still names the cell's
// word, so the hexadecimal column can never contradict the binary one.
// Leading zeros stay as typed (0FFFF names FFFF); a value beyond FFFF never
// names a word, however the digits would wrap.
std::string ZgodnyHex(std::string_view tekst, std::uint16_t slowo) {
    // An empty result means there is no typed text, and TekstHexKomorki then makes the text from
    // the word.
    if (tekst.empty()) return {};
    std::string t(tekst);
    unsigned long wartosc = 0;
    for (char& c : t) {
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return {};
        // Letters are already upper case here, so one comparison with '9' tells digits from
        // letters. The limit is tested after each digit, before the number can overflow: 1FFFF
        // reaches 1FFF, then 131071, and is refused.
        wartosc = wartosc * 16 + static_cast<unsigned long>(c <= '9' ? c - '0' : c - 'A' + 10);
        if (wartosc > 0xFFFF) return {};
    }
    // With the word FFFF, the typed 0ffff is kept as 0FFFF; with any other word it is discarded.
    if (wartosc != slowo) return {};
    return t;
}

// An empty cell carries no word and no typed text, whatever it was given.
KomorkaPAO Uporzadkowana(KomorkaPAO k) {
    // The format is left as it was, so a free cell can still be marked as data or as an
    // instruction.
    if (!k.zajeta) {
        k.slowo = 0;
        k.hexWpisany.clear();
    } else {
        k.hexWpisany = ZgodnyHex(k.hexWpisany, k.slowo);
    }
    return k;
}

} // namespace

// Indexed by the five-bit OP code, so the order is part of the meaning: entry 16 is UNB. All 32
// codes have an entry, so a masked code cannot run past the end. Entry 0 is a line of dashes,
// since OP 0 marks the extended format.
const std::array<std::string_view, 32> RozkazyZwykle = {
    "----------------------------------------------",
    "ADS  - Dodawanie",
    "SUS  - Odejmowanie",
    "MUL  - Mnożenie",
    "DIV   - Dzielenie",
    "STQ  - Zapamiętaj rejestr MQ",
    "STA   - Zapamiętaj akumulator A",
    "STX   - Zapamiętaj modyfikator RI",
    "LDA   - Ładuj A",
    "LDX   - Ładuj modyfikator RI",
    "STC   - Zapamiętaj LR",
    "TXA   - Prześlij RI do A",
    "TMQ  - Prześlij MQ do A",
    "ADX   - Dodaj do RI",
    "SIO    - Start operacji WE-WY",
    "LIO    - Ładuj licznik słów WE-WY",
    "UNB   - Skok bezwarunkowy",
    "BAQ   - Skocz jeśli nadmiar A",
    "BXP   - Skocz jeśli RI dodatni",
    "BXZ   - Skocz jeśli RI=0",
    "BXN   - Skocz jeśli RI ujemny",
    "TLD   - Skocz jeśli RI>0  i  RI=RI-1",
    "BAP   - Skocz jeśli A dodatni",
    "BAZ   - Skocz jeśli A=0",
    "BAN   - Skocz jeśli A ujemny",
    "LOR   - Suma logiczna A i komórki",
    "LPR   - Iloczyn logiczny A i komórki",
    "LNG   - Negacja logiczna A",
    "EOR   - Różnica symetryczna A i komórki",
    "SRJ    - Skok ze śladem",
    "BDN   - Skok jeśli urządzenie niedostępne",
    "NOP   - Nic nie rób",
};

// Indexed by the four-bit AOP code in the same way: entry 3 is ARA.
const std::array<std::string_view, 16> RozkazyRozszerzone = {
    "STP   - stop dynamiczny",
    "CMA   - uzupełnienie A do 2",
    "ALA   - przesunięcie arytm. w lewo A",
    "ARA   - przesunięcie arytm. w prawo A",
    "LRQ   - przesunięcie logiczne w prawo A || MQ",
    "LLQ   - przesunięcie logiczne w lewo A || MQ",
    "LLA   - przesunięcie logiczne w lewo A",
    "LRA   - przesunięcie logiczne w prawo A",
    "LQA   - przesunięcie cykliczne w lewo A",
    "LAI    - ładuj A bezpośrednio",
    "LXI    - ładuj RI bezpośrednio",
    "INX    - zwiększ modyfikator RI",
    "DEX   - zmniejsz modyfikator RI",
    "OND   - podłącz urządzenie",
    "ENI    - zezwolenie na przerwania",
    "LDS   - podaj status",
};

std::string_view TekstFormatu(FormatKomorki f) {
    switch (f) {
    case FormatKomorki::DA: return "DA";
    case FormatKomorki::RZ: return "RZ";
    case FormatKomorki::RR: return "RR";
    case FormatKomorki::Brak: break;
    }
    return {};
}

// The reverse of TekstFormatu. The match is exact, so "da", an empty text or any unknown one gives
// Brak.
FormatKomorki FormatZTekstu(std::string_view tekst) {
    if (tekst == "DA") return FormatKomorki::DA;
    if (tekst == "RZ") return FormatKomorki::RZ;
    if (tekst == "RR") return FormatKomorki::RR;
    return FormatKomorki::Brak;
}

std::string_view RodzajFormatu(FormatKomorki f) {
    switch (f) {
    case FormatKomorki::DA: return "DANA";
    case FormatKomorki::RZ: return "ROZKAZ ZWYKŁY";
    case FormatKomorki::RR: return "ROZKAZ ROZSZERZONY";
    case FormatKomorki::Brak: break;
    }
    return {};
}

std::string TekstBinarnyKomorki(const KomorkaPAO& k) {
    // The empty text tells a free cell from an occupied one that holds the word 0.
    if (!k.zajeta) return {};
    return TekstBinarny(k.slowo);
}

std::string TekstHexKomorki(const KomorkaPAO& k) {
    if (!k.zajeta) return {};
    // The typed form wins over the generated one, which keeps leading zeros visible.
    if (!k.hexWpisany.empty()) return k.hexWpisany;
    return TekstHex(k.slowo);
}

// Each field is cut to its width so that a value out of range cannot spill
// into the neighbouring field.
std::uint16_t ZlozRozkazZwykly(int op, int x, int s, int i, int da) {
    const unsigned u = ((static_cast<unsigned>(op) & 31u) << 11) | ((static_cast<unsigned>(x) & 1u) << 10) |
                       ((static_cast<unsigned>(s) & 1u) << 9) | ((static_cast<unsigned>(i) & 1u) << 8) |
                       (static_cast<unsigned>(da) & 255u);
    return static_cast<std::uint16_t>(u);
}

std::uint16_t ZlozRozkazRozszerzony(int aop, int n) {
    // Bits 15-11 stay zero, which is the OP of this format. AOP 3 and N 3 give 0180 + 3 = 0183.
    const unsigned u = ((static_cast<unsigned>(aop) & 15u) << 7) | (static_cast<unsigned>(n) & 127u);
    return static_cast<std::uint16_t>(u);
}

std::optional<OpisKomorki> OpiszKomorke(const KomorkaPAO& k) {
    // Without a format there is no way to divide the word, so even an occupied cell gets no
    // description.
    if (k.format == FormatKomorki::Brak) return std::nullopt;
    // A free cell that has a format is described as if it held 0.
    const std::uint16_t slowo = k.zajeta ? k.slowo : 0;
    OpisKomorki o;
    o.rodzaj = RodzajFormatu(k.format);
    // The value is shown signed: FFFF reads as -1.
    o.wartosc = TekstDziesietny(static_cast<std::int16_t>(slowo));
    switch (k.format) {
    case FormatKomorki::RZ: {
        const unsigned op = Bity(slowo, 11, 5);
        o.mnemonik = RozkazyZwykle[op];
        o.pola = {Wiersz("OP", op, 5), Wiersz("X", Bity(slowo, 10, 1), 1), Wiersz("S", Bity(slowo, 9, 1), 1),
                  Wiersz("I", Bity(slowo, 8, 1), 1), Wiersz("DA", Bity(slowo, 0, 8), 8)};
        break;
    }
    case FormatKomorki::RR: {
        const unsigned aop = Bity(slowo, 7, 4);
        o.mnemonik = RozkazyRozszerzone[aop];
        // The extended format has OP = 0 by definition, whatever bits 15-11 hold.
        o.pola = {PoleOpisu{"OP", "0", "0", "00000"}, Wiersz("AOP", aop, 4),
                  Wiersz("N", Bity(slowo, 0, 7), 7)};
        break;
    }
    // A data cell has only its kind and value; the mnemonic and the fields stay empty.
    default: break;
    }
    return o;
}

std::int16_t PamiecOperacyjna::CzytajSlowo(int adres) const {
    const auto& k = komorki_[Indeks(adres)];
    return k.zajeta ? static_cast<std::int16_t>(k.slowo) : std::int16_t{0};
}

void PamiecOperacyjna::ZapiszSlowo(int adres, std::int16_t slowo) {
    // A plain word write turns the cell into data, whatever format it had, and drops the typed
    // text.
    komorki_[Indeks(adres)] = KomorkaPAO{true, static_cast<std::uint16_t>(slowo), FormatKomorki::DA, {}};
    zmiana(adres);
}

const KomorkaPAO& PamiecOperacyjna::Czytaj(int adres) const {
    // The reference shows the stored cell itself, so later writes to that address are seen through
    // it; copy the cell to keep its old state.
    return komorki_[Indeks(adres)];
}

void PamiecOperacyjna::Wstaw(int adres, const KomorkaPAO& komorka) {
    komorki_[Indeks(adres)] = Uporzadkowana(komorka);
    zmiana(adres);
}

void PamiecOperacyjna::Ustaw(int adres, std::uint16_t slowo, FormatKomorki format, std::string hexWpisany) {
    // The cell becomes occupied even when the word is 0. Typed text that does not name the word is
    // dropped without notice to the caller.
    komorki_[Indeks(adres)] = Uporzadkowana(KomorkaPAO{true, slowo, format, std::move(hexWpisany)});
    zmiana(adres);
}

void PamiecOperacyjna::UsunZawartosc(int adres) {
    auto& k = komorki_[Indeks(adres)];
    // The format survives here, whereas Kasuj resets it too.
    k.zajeta = false;
    k.slowo = 0;
    k.hexWpisany.clear();
    zmiana(adres);
}

void PamiecOperacyjna::Kasuj(int adres) {
    komorki_[Indeks(adres)] = KomorkaPAO{};
    zmiana(adres);
}

void PamiecOperacyjna::KasujTabele() {
    komorki_.fill(KomorkaPAO{});
    // One report covers the whole table, instead of one for each cell.
    zmiana(-1);
}

void PamiecOperacyjna::ZastapTabele(const std::array<KomorkaPAO, LiczbaKomorek>& komorki) {
    // Each cell is tidied on its own, so a table from elsewhere cannot bring in typed text that
    // contradicts its words.
    for (std::size_t r = 0; r < komorki_.size(); ++r)
        komorki_[r] = Uporzadkowana(komorki[r]);
    zmiana(-1);
}

std::optional<OpisKomorki> PamiecOperacyjna::Opisz(int adres) const {
    return OpiszKomorke(komorki_[Indeks(adres)]);
}

} // namespace kantrix
