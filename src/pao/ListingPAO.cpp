/*
 * Turns the memory into text lines, one per cell that holds a word, and sends them to the viewer.
 * LiniePAO picks the cells and Linia decodes each one by slicing its binary text according to the
 * format tag.
 */
#include "pao/ListingPAO.h"

#include "core/TekstyWartosci.h"
#include "core/WidokListingu.h"

namespace kantrix {

namespace {

std::string Liczba(std::int16_t n) {
    return TekstDziesietny(n);
}

// Needs a cell with zajeta set, because the RZ branch indexes b[5] to b[7] and an empty cell has
// empty text.
std::string Linia(int adres, const KomorkaPAO& k) {
    const std::string b = TekstBinarnyKomorki(k);
    const std::string x = TekstHexKomorki(k);
    // The address padded with two blanks and cut to three characters.
    std::string linia = (TekstDziesietny(adres) + "  ").substr(0, 3);
    linia += '\t';
    linia += b + "b\t" + x + "h\t";
    const std::string_view bv = b;
    switch (k.format) {
    case FormatKomorki::DA: linia += Liczba(WartoscHex(x)); break;
    case FormatKomorki::RZ:
        // Word 0A05h is 0000101000000101, so OP=1, X=0, S=1, I=0 and DA=5.
        linia += "OP=" + Liczba(WartoscBinarna(bv.substr(0, 5)));
        linia += "\tX=" + std::string(1, b[5]);
        linia += "\tS=" + std::string(1, b[6]);
        linia += "\tI=" + std::string(1, b[7]);
        linia += "\tDA=" + Liczba(WartoscBinarna(bv.substr(8, 8)));
        break;
    case FormatKomorki::RR:
        // Word 0085h gives AOP=1 from characters 5 to 8 and N=5 from the last seven.
        linia += "OP=0\tAOP=" + Liczba(WartoscBinarna(bv.substr(5, 4)));
        linia += "\tN=" + Liczba(WartoscBinarna(bv.substr(9, 7)));
        break;
    case FormatKomorki::Brak: break;
    }
    return linia;
}

} // namespace

std::vector<std::string> LiniePAO(const PamiecOperacyjna& pamiec) {
    std::vector<std::string> linie;
    for (int a = 0; a < PamiecOperacyjna::LiczbaKomorek; ++a) {
        const KomorkaPAO& k = pamiec.Czytaj(a);
        if (k.zajeta) linie.push_back(Linia(a, k));
    }
    return linie;
}

void DrukujPAO(const PamiecOperacyjna& pamiec, WidokListingu& widok) {
    DrukujListing(widok, LiniePAO(pamiec));
}

} // namespace kantrix
