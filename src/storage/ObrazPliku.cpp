/*
 * Holds a whole slot file as bytes in memory and reads or edits its directory, descriptions,
 * marks, slots and log blocks there; nothing here touches the disk. The typed setters encode a
 * value, take its offset from PlikZapisow and pass both to pisz, while the getters go the opposite
 * way through czytaj. Removing a log closes the gap it leaves by moving the blocks after it down,
 * so the log operations rely on the directory and the block area changing together. The path
 * serves only to name the file in errors.
 */
#include "storage/ObrazPliku.h"

#include "core/Kodowanie.h"
#include "storage/Sloty.h"

#include <algorithm>
#include <stdexcept>

namespace kantrix {

namespace pz = PlikZapisow;

namespace {

// A number out of range is the caller's mistake and gives std::out_of_range; an image too short
// for a valid number gives BladPliku instead.
void SprawdzZakres(int n, int od, int dokad, const char* co) {
    if (n < od || n > dokad) throw std::out_of_range(co);
}

std::uint16_t Slowo(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

WpisKatalogu WpisZBajtow(const std::uint8_t* p) {
    // The fill is stored low byte first: bytes 208 and 7 give 208 + 7 * 256 = 2000. A larger value
    // from a damaged directory is cut to RozmiarBloku, so that no reader runs past the block.
    return {p[0], std::min<std::uint16_t>(Slowo(p + 1), static_cast<std::uint16_t>(pz::RozmiarBloku))};
}
std::array<std::uint8_t, 3> BajtyWpisu(WpisKatalogu w) {
    return {w.numerLogu, static_cast<std::uint8_t>(w.wypelnienie & 0xFF),
            static_cast<std::uint8_t>(w.wypelnienie >> 8)};
}

WpisKatalogu WpisWolny(int n) {
    return {static_cast<std::uint8_t>(n <= pz::BlokiNowegoPliku ? 0 : 255), 0};
}

// A length byte, the characters, then zeros. The text is cut after the conversion, when each
// character is one byte, so no UTF-8 sequence is split. MaksDlugoscOpisu must not exceed 29, the
// room left after the length byte.
std::array<std::uint8_t, 30> BajtyOpisu(std::string_view utf8) {
    std::string cp = NaCp1250(utf8);
    if (cp.size() > pz::MaksDlugoscOpisu) cp.resize(pz::MaksDlugoscOpisu);
    std::array<std::uint8_t, 30> b{};
    b[0] = static_cast<std::uint8_t>(cp.size());
    std::copy(cp.begin(), cp.end(), b.begin() + 1);
    return b;
}

// A view, not a copy: the block must outlive it.
std::span<const std::uint8_t> JakoBajty(const pz::BlokLogu& b) {
    return {reinterpret_cast<const std::uint8_t*>(b.data()), b.size()};
}

} // namespace

ObrazPliku ObrazPliku::Nowy() {
    // Entries 1 to 10 are the ten blocks present in a new file, the rest
    // free and absent; slots, reserved bytes and blocks are zeros.
    ObrazPliku o(std::vector<std::uint8_t>(pz::RozmiarNowegoPliku, 0));
    std::copy(pz::Sygnatura.begin(), pz::Sygnatura.end(), o.bajty_.begin());
    for (int n = 1; n <= pz::LiczbaWpisow; ++n)
        o.UstawWpis(n, WpisWolny(n));
    for (int n = 1; n <= pz::LiczbaOpisow; ++n)
        o.UstawOpis(n, pz::DomyslnyOpis(n));
    return o;
}

// Takes bytes of any length unchecked. MagazynWPliku passes just the part before the descriptions
// to decode the directory, so a short image must stay acceptable here.
ObrazPliku::ObrazPliku(std::vector<std::uint8_t> bajty, std::filesystem::path plik)
    : bajty_(std::move(bajty)), plik_(std::move(plik)) {}

bool ObrazPliku::MaSygnature() const {
    // The size is tested first because std::equal would read past the end of a shorter image.
    return bajty_.size() >= pz::RozmiarSygnatury &&
           std::equal(pz::Sygnatura.begin(), pz::Sygnatura.end(), bajty_.begin());
}

void ObrazPliku::czytaj(std::uint64_t offset, std::span<std::uint8_t> bajty) const {
    // Checked before anything is copied, so a failed read leaves the target as it was.
    if (offset + bajty.size() > bajty_.size()) throw BladPliku(BladPliku::Rodzaj::Odczyt, plik_);
    std::copy_n(bajty_.begin() + static_cast<std::ptrdiff_t>(offset), bajty.size(), bajty.begin());
}

// Never lengthens the image, and a write that does not fit changes nothing; ZapiszBlok makes room
// beforehand.
void ObrazPliku::pisz(std::uint64_t offset, std::span<const std::uint8_t> bajty) {
    if (offset + bajty.size() > bajty_.size()) throw BladPliku(BladPliku::Rodzaj::Zapis, plik_);
    std::copy(bajty.begin(), bajty.end(), bajty_.begin() + static_cast<std::ptrdiff_t>(offset));
}

WpisKatalogu ObrazPliku::Wpis(int n) const {
    SprawdzZakres(n, 1, pz::LiczbaWpisow, "numer wpisu");
    std::array<std::uint8_t, 3> b{};
    czytaj(pz::OffsetWpisu(n), b);
    return WpisZBajtow(b.data());
}

pz::Katalog ObrazPliku::Katalog() const {
    std::array<std::uint8_t, 3 * pz::LiczbaWpisow> b{};
    czytaj(pz::OffsetKatalogu, b);
    pz::Katalog k{};
    // Entry n lands at index n - 1.
    for (int i = 0; i < pz::LiczbaWpisow; ++i)
        k[static_cast<std::size_t>(i)] = WpisZBajtow(b.data() + 3 * i);
    return k;
}

std::string ObrazPliku::Opis(int n) const {
    SprawdzZakres(n, 1, pz::LiczbaOpisow, "numer opisu");
    std::array<std::uint8_t, 30> b{};
    czytaj(pz::OffsetOpisu(n), b);
    // A damaged length byte must not lead past the 30 bytes read.
    const std::size_t dlugosc = std::min<std::size_t>(b[0], pz::MaksDlugoscOpisu);
    return ZCp1250(std::string_view(reinterpret_cast<const char*>(b.data() + 1), dlugosc));
}

std::uint8_t ObrazPliku::ZnacznikPM(int slot) const {
    SprawdzZakres(slot, 1, pz::LiczbaSlotow, "numer zapisu PM");
    std::array<std::uint8_t, 1> b{};
    czytaj(pz::OffsetZnacznikowPM + std::uint64_t(slot - 1), b);
    return b[0];
}

std::uint8_t ObrazPliku::ZnacznikPAO(int slot) const {
    SprawdzZakres(slot, 1, pz::LiczbaSlotow, "numer zapisu PAO");
    std::array<std::uint8_t, 1> b{};
    czytaj(pz::OffsetZnacznikowPAO + std::uint64_t(slot - 1), b);
    return b[0];
}

void ObrazPliku::UstawWpis(int n, WpisKatalogu wpis) {
    SprawdzZakres(n, 1, pz::LiczbaWpisow, "numer wpisu");
    pisz(pz::OffsetWpisu(n), BajtyWpisu(wpis));
}

void ObrazPliku::UstawOpis(int n, std::string_view tekst) {
    SprawdzZakres(n, 1, pz::LiczbaOpisow, "numer opisu");
    pisz(pz::OffsetOpisu(n), BajtyOpisu(tekst));
}

void ObrazPliku::UstawZnacznikPM(int slot, std::uint8_t wartosc) {
    SprawdzZakres(slot, 1, pz::LiczbaSlotow, "numer zapisu PM");
    const std::array<std::uint8_t, 1> b{wartosc};
    pisz(pz::OffsetZnacznikowPM + std::uint64_t(slot - 1), b);
}

void ObrazPliku::UstawZnacznikPAO(int slot, std::uint8_t wartosc) {
    SprawdzZakres(slot, 1, pz::LiczbaSlotow, "numer zapisu PAO");
    const std::array<std::uint8_t, 1> b{wartosc};
    pisz(pz::OffsetZnacznikowPAO + std::uint64_t(slot - 1), b);
}

// Stores the contents alone; ZapiszSlotPM also sets the mark and the description.
void ObrazPliku::UstawPM(int slot, const PamiecMikroprogramu& pm) {
    SprawdzZakres(slot, 1, pz::LiczbaSlotow, "numer zapisu PM");
    pisz(pz::OffsetZapisuPM(slot), pz::KodujPM(pm));
}

void ObrazPliku::UstawPAO(int slot, const PamiecOperacyjna& pao) {
    SprawdzZakres(slot, 1, pz::LiczbaSlotow, "numer zapisu PAO");
    pisz(pz::OffsetZapisuPAO(slot), pz::KodujPAO(pao));
}

void ObrazPliku::ZapiszBlok(int n, WpisKatalogu wpis, const pz::BlokLogu& dane) {
    SprawdzZakres(n, 1, pz::LiczbaWpisow, "numer bloku");
    // Blocks live after the fixed part; a file without it is not a slot file.
    if (bajty_.size() < pz::OffsetBlokow) throw BladPliku(BladPliku::Rodzaj::Zapis, plik_);
    const std::uint64_t koniec = pz::OffsetBloku(n) + pz::RozmiarBloku;
    // Any gap is filled with zeros: writing block 13 to an image that ends after block 10 also
    // adds blocks 11 and 12, whose entries stay as they were.
    if (bajty_.size() < koniec) bajty_.resize(static_cast<std::size_t>(koniec), 0);
    pisz(pz::OffsetBloku(n), JakoBajty(dane));
    UstawWpis(n, wpis);
}

// Returns true only when the image was shortened. On false the entry is freed all the same, and
// the block's bytes stay in place.
bool ObrazPliku::ZwolnijBlok(int n) {
    SprawdzZakres(n, 1, pz::LiczbaWpisow, "numer bloku");
    // The file may end at block n only when nothing follows it: the next
    // entry must be free, not merely empty, or a later log's blocks would be
    // cut off with it. In a damaged directory a used entry may follow a free
    // one, so every later entry is looked at.
    const pz::Katalog katalog = Katalog();
    bool nicDalej = true;
    for (int k = n + 1; k <= pz::LiczbaWpisow; ++k)
        nicDalej = nicDalej && katalog[static_cast<std::size_t>(k - 1)].Wolny();
    UstawWpis(n, WpisWolny(n));
    if (n < pz::BlokiNowegoPliku || !nicDalej) return false;
    UstawWpis(n, {0, 0});
    // For an image that ends before this block, the resize below would lengthen it.
    if (bajty_.size() <= pz::OffsetBloku(n)) return false;
    bajty_.resize(static_cast<std::size_t>(pz::OffsetBloku(n)));
    return true;
}

void ObrazPliku::UsunLog(int numerLogu, int pierwszy) {
    SprawdzZakres(pierwszy, 1, pz::LiczbaWpisow, "numer bloku");
    // Only a block of that log may be freed: another log's text stays.
    if (numerLogu < 1 || numerLogu > pz::LiczbaLogow || Wpis(pierwszy).numerLogu != numerLogu) return;
    int k = pierwszy;
    WpisKatalogu e{};
    // Frees the run of consecutive blocks of this log. Afterwards k is the first block past the
    // run and e its entry; a run that reaches the last entry leaves nothing to move.
    do {
        ZwolnijBlok(k);
        ++k;
        if (k > pz::LiczbaWpisow) return;
        e = Wpis(k);
    } while (e.numerLogu == numerLogu);

    int doBloku = pierwszy;
    int zBloku = k;
    // Moves the following blocks down by the length of the removed run, up to the first free
    // entry. With the log in blocks 3 and 4 and others in 5 to 7, block 5 goes to 3, 6 to 4 and 7
    // to 5. The ascending order matters: block 5 is overwritten only after its own text has moved.
    while (!e.Wolny()) {
        pz::BlokLogu dane{};
        czytaj(pz::OffsetBloku(zBloku),
               std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(dane.data()), dane.size()));
        ZapiszBlok(doBloku, e, dane);
        ZwolnijBlok(zBloku);
        // ZwolnijBlok leaves (0, 0) in the entry of a last block such as 12; this puts back 255,
        // the free value for entries above BlokiNowegoPliku.
        UstawWpis(zBloku, WpisWolny(zBloku));
        ++doBloku;
        ++zBloku;
        if (zBloku > pz::LiczbaWpisow) break;
        e = Wpis(zBloku);
    }
}

void ObrazPliku::ZapiszSlotPM(int slot, const PamiecMikroprogramu& pm, std::string_view opis) {
    // The contents go first: if the image is too short for them, the exception leaves the mark and
    // the description unchanged.
    UstawPM(slot, pm);
    UstawZnacznikPM(slot, 1);
    UstawOpis(sloty::OpisSlotu(sloty::Rodzaj::PM, slot), opis);
}

void ObrazPliku::ZapiszSlotPAO(int slot, const PamiecOperacyjna& pao, std::string_view opis) {
    UstawPAO(slot, pao);
    UstawZnacznikPAO(slot, 1);
    UstawOpis(sloty::OpisSlotu(sloty::Rodzaj::PAO, slot), opis);
}

// Without usunIstniejacy an existing log is only reported and nothing changes. On success just the
// description is set: the log gets its directory entries when its blocks are written.
pz::Przydzial ObrazPliku::PrzydzielLog(int numer, std::string_view opis, bool usunIstniejacy) {
    SprawdzZakres(numer, 1, pz::LiczbaLogow, "numer logu");
    const pz::Katalog katalog = Katalog();
    const pz::Przydzial miejsce = pz::MiejsceNaLog(katalog, numer);
    if (miejsce == pz::Przydzial::BrakMiejsca) return miejsce;
    if (miejsce == pz::Przydzial::LogIstnieje) {
        if (!usunIstniejacy) return miejsce;
        UsunLog(numer, pz::PierwszyWolnyLubLogu(katalog, numer));
    }
    UstawOpis(sloty::OpisSlotu(sloty::Rodzaj::Log, numer), opis);
    return pz::Przydzial::Przydzielono;
}

} // namespace kantrix
