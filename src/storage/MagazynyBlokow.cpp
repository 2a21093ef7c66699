// The block stores of the work log: the slot file's log blocks, written
// under the file's lock, and a directory with its blocks in memory.
#include "storage/LogPracy.h"

#include "storage/DostepDoPliku.h"
#include "storage/ObrazPliku.h"

#include <vector>

namespace kantrix {

int MagazynWPliku::ZapiszBlokLogu(int numerLogu, std::uint16_t wypelnienie, const PlikZapisow::BlokLogu& dane,
                                  bool utrwal) {
    DostepDoPliku d(sys_, plik_, DostepDoPliku::Tryb::Zapis);
    // Blocks live after the fixed part; a file without it is not a slot
    // file, nor is one longer than the format can describe.
    if (d.Rozmiar() < PlikZapisow::OffsetBlokow) throw BladPliku(BladPliku::Rodzaj::Zapis, plik_);
    if (d.Rozmiar() > PlikZapisow::MaksRozmiarPliku) throw BladPliku(BladPliku::Rodzaj::ObcyFormat, plik_);
    // The directory is read under the lock for every block: another program
    // may have written into the file, or replaced it, since the last one.
    // It is 600 bytes per 2000 bytes of log text.
    std::vector<std::uint8_t> poczatek(PlikZapisow::OffsetOpisow);
    d.Czytaj(0, poczatek);
    const int k = PlikZapisow::BlokDlaLogu(ObrazPliku(std::move(poczatek), plik_).Katalog(), numerLogu);
    if (k == 0) return 0;
    PlikZapisow::ZapiszBlokNaMiejscu(d, k, {static_cast<std::uint8_t>(numerLogu), wypelnienie}, dane, utrwal);
    return k;
}

MagazynWPamieci::MagazynWPamieci() {
    for (int n = 1; n <= PlikZapisow::LiczbaWpisow; ++n)
        katalog[static_cast<std::size_t>(n - 1)] = {
            static_cast<std::uint8_t>(n <= PlikZapisow::BlokiNowegoPliku ? 0 : 255), 0};
}

int MagazynWPamieci::ZapiszBlokLogu(int numerLogu, std::uint16_t wypelnienie,
                                    const PlikZapisow::BlokLogu& dane, bool) {
    const int n = PlikZapisow::BlokDlaLogu(katalog, numerLogu);
    if (n == 0) return 0;
    katalog[static_cast<std::size_t>(n - 1)] = {static_cast<std::uint8_t>(numerLogu), wypelnienie};
    bloki[static_cast<std::size_t>(n - 1)] = dane;
    ++liczbaZapisow;
    return n;
}

} // namespace kantrix
