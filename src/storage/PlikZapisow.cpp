/*
 * Reads and changes a slot file: a signature, a directory of log blocks, descriptions, flags,
 * saved PM and PAO tables, and 2000-byte log blocks. Most changes go through Zmien, which locks
 * the file, alters an ObrazPliku copy of it and puts the whole back, while log blocks are written
 * in place. Reads fetch just the record they need, except that a log is gathered from the whole
 * file. Slot, entry and description numbers count from 1 and are checked before the file is
 * opened. File failures surface as BladPliku, a number out of range as std::out_of_range.
 */
#include "storage/PlikZapisow.h"

#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/DostepDoPliku.h"
#include "storage/ObrazPliku.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

namespace kantrix {

namespace {

// Builds the text once, when the exception is made. The switch has no default, so a compiler can
// warn when a new kind is added without its message; such a kind would get the bare file name from
// the last line.
std::string OpisBledu(BladPliku::Rodzaj rodzaj, const std::filesystem::path& plik, int kod) {
    const std::string nazwa = plik.string();
    using R = BladPliku::Rodzaj;
    switch (rodzaj) {
    case R::Otwarcie: return "Nie mogę otworzyć pliku " + nazwa + " !";
    case R::Odczyt: return "Błąd odczytu pliku " + nazwa + " !";
    case R::Zapis:
        // The errno value matters for write failures only: a full disk and an exhausted quota both
        // earn the hint about space.
        if (kod == ENOSPC || kod == EDQUOT)
            return "Błąd zapisu do pliku " + nazwa + " ! Brak miejsca na dysku.";
        return "Błąd zapisu do pliku " + nazwa + " !";
    case R::Zajety: return "Plik " + nazwa + " jest w tej chwili używany przez inny program.";
    case R::Katalog: return nazwa + " nie jest plikiem, tylko katalogiem !";
    case R::Lacze: return nazwa + " nie jest plikiem, tylko łączem nazwanym !";
    case R::Urzadzenie: return nazwa + " nie jest plikiem, tylko urządzeniem !";
    case R::Gniazdo: return nazwa + " nie jest plikiem, tylko gniazdem !";
    case R::ObcyFormat: return "Plik " + nazwa + " nie jest plikiem w moim formacie !";
    case R::Niezapisany: return "Nie udało się zapisać logu do pliku " + nazwa + " !";
    }
    return nazwa;
}

// "1 bajt", "2 bajty", "5 bajtów", "22 bajty", "12 bajtów".
std::string Bajtow(std::size_t n) {
    // Polish plural: the last digit decides, except that 12 to 14 in the last two digits take the
    // third form. So 22 (j = 2, d = 22) gives "bajty", 112 (j = 2, d = 12) gives "bajtów", and 21
    // also gives "bajtów", because the singular is for exactly 1.
    const std::size_t j = n % 10, d = n % 100;
    const char* slowo = n == 1 ? "bajt" : (j >= 2 && j <= 4 && (d < 12 || d > 14)) ? "bajty" : "bajtów";
    return std::to_string(n) + " " + slowo;
}

} // namespace

BladPliku::BladPliku(Rodzaj rodzaj, const std::filesystem::path& plik, int kod)
    : std::runtime_error(OpisBledu(rodzaj, plik, kod)), rodzaj_(rodzaj), plik_(plik), kod_(kod) {}

// Takes a finished text in place of the one OpisBledu would choose; there is no system error
// behind it, so the code is 0.
BladPliku::BladPliku(Rodzaj rodzaj, const std::filesystem::path& plik, const std::string& tekst)
    : std::runtime_error(tekst), rodzaj_(rodzaj), plik_(plik), kod_(0) {}

BladPliku BladPliku::NiezapisanyLog(const std::filesystem::path& plik, int numerLogu, std::size_t bajtow) {
    // The path may be empty, and the message then leaves out the phrase naming the file.
    const std::string gdzie = plik.empty() ? std::string() : " w pliku " + plik.string();
    return BladPliku(Rodzaj::Niezapisany, plik,
                     "Log nr " + std::to_string(numerLogu) + gdzie + " nie jest kompletny: nie udało się zapisać "
                     "jego ostatnich " + Bajtow(bajtow) + " tekstu.");
}

namespace PlikZapisow {

namespace {

using Sciezka = std::filesystem::path;
using Tryb = DostepDoPliku::Tryb;

constexpr std::array<std::uint8_t, RozmiarSygnatury> ZbudujSygnature() {
    constexpr std::string_view tytul = "Save programu Kantrix";
    // Our 28 bytes: a format tag and version, padded with zeros.
    constexpr std::string_view wlasne = " / zapisy PM PAO logi v1";
    // The title takes bytes 1 to 21 and the second text starts at 22. That text is 24 bytes long
    // now, so it ends at 45, right before the four marks.
    static_assert(tytul.size() == 21 && wlasne.size() <= 28);
    std::array<std::uint8_t, RozmiarSygnatury> s{};
    s[0] = 49;
    for (std::size_t i = 0; i < tytul.size(); ++i)
        s[1 + i] = static_cast<std::uint8_t>(tytul[i]);
    for (std::size_t i = 0; i < wlasne.size(); ++i)
        s[22 + i] = static_cast<std::uint8_t>(wlasne[i]);
    // The marks at fixed places are set last, after both texts, so they hold whatever the text
    // copied before them. ZbadajPlik compares every byte, hence changing any of them, the version
    // included, makes existing files foreign.
    s[46] = 0x4B; // 'K'
    s[47] = 0x58; // 'X'
    s[48] = 0x1A; // end-of-text mark
    s[49] = 0x01; // format version
    return s;
}

// Both ends are allowed. The exception differs from BladPliku because a wrong number is the
// caller's mistake, not a state of the file; `co` becomes its text.
void SprawdzZakres(int n, int od, int dokad, const char* co) {
    if (n < od || n > dokad) throw std::out_of_range(co);
}

// A file longer than any slot file is not read at all.
void OdrzucZaDuzy(const DostepDoPliku& d, const Sciezka& plik) {
    if (d.Rozmiar() > MaksRozmiarPliku) throw BladPliku(BladPliku::Rodzaj::ObcyFormat, plik);
}

// Reads exactly bajty.size() bytes at offset under a shared lock, or throws.
void Czytaj(Sys& sys, const Sciezka& plik, std::uint64_t offset, std::span<std::uint8_t> bajty) {
    DostepDoPliku d(sys, plik, Tryb::Odczyt);
    d.Czytaj(offset, bajty);
}

// One changing operation: the whole file read under the exclusive lock,
// changed in memory, and put back whole (when it changed at all).
template <class Zmiana> auto Zmien(Sys& sys, const Sciezka& plik, Zmiana zmiana) {
    // The lock is taken before reading and the same access object does the writing, so no change
    // by another program that respects the lock can fall between the two. If the change throws,
    // zapisz is not reached and the file keeps its contents.
    DostepDoPliku d(sys, plik, Tryb::Zapis);
    OdrzucZaDuzy(d, plik);
    ObrazPliku obraz(d.CzytajCaly(), plik);
    // A full copy from before the change: it shows whether there is anything to write, and Zastap
    // receives it along with the new bytes.
    const std::vector<std::uint8_t> przed = obraz.Bajty();
    auto zapisz = [&] {
        if (obraz.Bajty() != przed) d.Zastap(obraz.Bajty(), przed);
    };
    // A void result cannot be kept in a variable, so the two cases are split. The call inside
    // decltype is not evaluated; the change runs once, in the branch taken. A result, such as the
    // bool of ZwolnijBlok, is returned only after the write succeeded.
    if constexpr (std::is_void_v<decltype(zmiana(obraz))>) {
        zmiana(obraz);
        zapisz();
    } else {
        auto wynik = zmiana(obraz);
        zapisz();
        return wynik;
    }
}

// Words are stored low byte first whatever the machine's own order: bytes 0xD0, 0x07 give 0x07D0,
// that is 2000.
std::uint16_t Slowo(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
void UstawSlowo(std::uint8_t* p, std::uint16_t w) {
    p[0] = static_cast<std::uint8_t>(w & 0xFF);
    p[1] = static_cast<std::uint8_t>(w >> 8);
}

// Reading the NA text as stored: a decimal number, anything else counts as 0.
std::uint8_t BajtNA(std::string_view tekst) {
    int wartosc = 0;
    // from_chars skips no spaces and the whole text must be used up, so "12x", " 5", an empty text
    // and a number too large for int all give 0. A larger number that fits int keeps its low byte:
    // 300 becomes 44.
    auto [koniec, ec] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
    if (ec != std::errc{} || koniec != tekst.data() + tekst.size()) return 0;
    return static_cast<std::uint8_t>(wartosc & 0xFF);
}

} // namespace

// The initialiser is a constant expression, so the signature is ready before any dynamic
// initialisation in the program.
const std::array<std::uint8_t, RozmiarSygnatury> Sygnatura = ZbudujSygnature();

std::string DomyslnyOpis(int n) {
    SprawdzZakres(n, 1, LiczbaOpisow, "numer opisu");
    // Descriptions come in groups of five: 1 to 5 for PAO, 6 to 10 for PM, the rest for logs.
    // Number 7 gives (7 - 1) % 5 + 1 = 2, hence "Zapis PM nr2".
    const int cyfra = (n - 1) % 5 + 1;
    const char* poczatek = n <= 5 ? "Zapis PAO nr" : n <= 10 ? "Zapis PM nr" : "Zapis przebiegu pracy nr";
    return poczatek + std::to_string(cyfra);
}

void UtworzPlikZapisow(const Sciezka& plik, Sys& sys) {
    const auto nowy = ObrazPliku::Nowy();
    // A file of that name is replaced under its lock, like any other change,
    // so that no other program is writing into it meanwhile.
    for (int proba = 0; proba < 2; ++proba) {
        // The file may appear or vanish between this check and the step that follows. When
        // creating it reports false, the second pass looks again and can take the replacing
        // branch; after two passes the file is reported as busy.
        if (SprawdzRodzaj(sys, plik)) {
            DostepDoPliku d(sys, plik, Tryb::Zapis);
            d.Zastap(nowy.Bajty());
            return;
        }
        if (ZapiszNowyPlik(sys, plik, nowy.Bajty(), false)) return;
    }
    throw BladPliku(BladPliku::Rodzaj::Zajety, plik);
}

bool UtworzJesliBrak(const Sciezka& plik, Sys& sys) {
    // One attempt, with its result handed on: unlike UtworzPlikZapisow, this has no branch that
    // replaces a file already there.
    return ZapiszNowyPlik(sys, plik, ObrazPliku::Nowy().Bajty(), false);
}

bool SprawdzSygnature(const Sciezka& plik) noexcept {
    try {
        // ZbadajPlik can throw, for instance when reading fails, and an exception leaving a
        // noexcept function would end the program. False therefore covers a missing, a foreign and
        // an unreadable file alike; call ZbadajPlik to tell them apart.
        return ZbadajPlik(plik) == StanPliku::Zapisow;
    } catch (...) {
        return false;
    }
}

StanPliku ZbadajPlik(const Sciezka& plik, Sys& sys) {
    if (!SprawdzRodzaj(sys, plik)) return StanPliku::Brak;
    DostepDoPliku d(sys, plik, Tryb::Odczyt);
    // Refused before anything is read: no slot file is that long.
    if (d.Rozmiar() > MaksRozmiarPliku) return StanPliku::Obcy;
    std::array<std::uint8_t, RozmiarSygnatury> b{};
    // CzytajIle returns how many bytes it got, so a file shorter than the signature counts as
    // foreign instead of raising a read error. Nothing beyond the signature is examined: a file
    // cut off later still passes here.
    if (d.CzytajIle(0, b) != b.size() || b != Sygnatura) return StanPliku::Obcy;
    return StanPliku::Zapisow;
}

WpisKatalogu CzytajWpis(const Sciezka& plik, int n, Sys& sys) {
    SprawdzZakres(n, 1, LiczbaWpisow, "numer wpisu");
    std::array<std::uint8_t, 3> b{};
    Czytaj(sys, plik, OffsetWpisu(n), b);
    // The fill is cut to the block size, so a caller can use it as a length within a block: a
    // stored 65535 comes back as 2000. CzytajLogZBajtow reads the raw value instead, as it has to
    // notice such damage.
    return {b[0], std::min<std::uint16_t>(Slowo(b.data() + 1), static_cast<std::uint16_t>(RozmiarBloku))};
}

void ZapiszWpis(const Sciezka& plik, int n, WpisKatalogu wpis, Sys& sys) {
    SprawdzZakres(n, 1, LiczbaWpisow, "numer wpisu");
    Zmien(sys, plik, [&](ObrazPliku& o) { o.UstawWpis(n, wpis); });
}

Katalog CzytajKatalog(const Sciezka& plik, Sys& sys) {
    std::vector<std::uint8_t> b(OffsetOpisow);
    Czytaj(sys, plik, 0, b);
    // An image of just the file's head is enough here, since the directory lies wholly before the
    // descriptions; asking this image for any later record would throw.
    return ObrazPliku(std::move(b), plik).Katalog();
}

std::string CzytajOpis(const Sciezka& plik, int n, Sys& sys) {
    SprawdzZakres(n, 1, LiczbaOpisow, "numer opisu");
    std::array<std::uint8_t, 30> b{};
    Czytaj(sys, plik, OffsetOpisu(n), b);
    // The first byte is the length, counted in stored bytes before ZCp1250 converts them. It is
    // limited so that a damaged length cannot carry the view past the record.
    const std::size_t dlugosc = std::min<std::size_t>(b[0], MaksDlugoscOpisu);
    return ZCp1250(std::string_view(reinterpret_cast<const char*>(b.data() + 1), dlugosc));
}

void ZapiszOpis(const Sciezka& plik, int n, std::string_view tekst, Sys& sys) {
    SprawdzZakres(n, 1, LiczbaOpisow, "numer opisu");
    Zmien(sys, plik, [&](ObrazPliku& o) { o.UstawOpis(n, tekst); });
}

namespace {
std::uint8_t CzytajBajt(Sys& sys, const Sciezka& plik, std::uint64_t offset) {
    std::array<std::uint8_t, 1> b{};
    Czytaj(sys, plik, offset, b);
    return b[0];
}
} // namespace

std::uint8_t CzytajZnacznikPM(const Sciezka& plik, int slot, Sys& sys) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PM");
    // Flags are one byte per slot, with slot 1 at the offset itself, hence slot - 1.
    return CzytajBajt(sys, plik, OffsetZnacznikowPM + std::uint64_t(slot - 1));
}
void ZapiszZnacznikPM(const Sciezka& plik, int slot, std::uint8_t wartosc, Sys& sys) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PM");
    Zmien(sys, plik, [&](ObrazPliku& o) { o.UstawZnacznikPM(slot, wartosc); });
}
std::uint8_t CzytajZnacznikPAO(const Sciezka& plik, int slot, Sys& sys) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PAO");
    return CzytajBajt(sys, plik, OffsetZnacznikowPAO + std::uint64_t(slot - 1));
}
void ZapiszZnacznikPAO(const Sciezka& plik, int slot, std::uint8_t wartosc, Sys& sys) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PAO");
    Zmien(sys, plik, [&](ObrazPliku& o) { o.UstawZnacznikPAO(slot, wartosc); });
}

// --- PM ---------------------------------------------------------------------

std::array<std::uint8_t, RozmiarZapisuPM> KodujPM(const PamiecMikroprogramu& pm) {
    // Each row takes 11 bytes: ten dictionary fields from S1 to ALU, then NA. DekodujPM relies on
    // the same layout, so the two must change together.
    std::array<std::uint8_t, RozmiarZapisuPM> b{};
    for (int r = 0; r < PamiecMikroprogramu::LiczbaWierszy; ++r) {
        std::uint8_t* wiersz = b.data() + 11 * r;
        // C1 is fetched ahead of the loop because the choice of dictionary can depend on it: when
        // C1 is SHT, D2 uses another one, as DekodujPM shows.
        const std::string& c1 = pm.CzytajPole(r, pole::C1);
        for (int p = pole::S1; p <= pole::ALU; ++p) {
            const int indeks = IndeksPola(p, pm.CzytajPole(r, p), c1);
            // The sum may pass 255 and wrap, which the modulo 256 subtraction in DekodujPM undoes.
            // With an offset of 254, say, index 3 would be stored as 257 & 0xFF = 1, and 1 - 254
            // modulo 256 is 3 again.
            wiersz[p - 1] = static_cast<std::uint8_t>((indeks + PrzesuniecieIndeksuPM) & 0xFF);
        }
        // NA is a plain number, stored without the offset that the dictionary indices get.
        wiersz[10] = BajtNA(pm.CzytajPole(r, pole::NA));
    }
    return b;
}

void DekodujPM(const std::array<std::uint8_t, RozmiarZapisuPM>& bajty, WierszePM& wynik) {
    for (int r = 0; r < PamiecMikroprogramu::LiczbaWierszy; ++r) {
        const std::uint8_t* wiersz = bajty.data() + 11 * r;
        // The stored byte less the offset, modulo 256.
        auto indeks = [&](int p) {
            return int{static_cast<std::uint8_t>(wiersz[p - 1] - PrzesuniecieIndeksuPM)};
        };
        // Decoded before the others, as D2 comes earlier in the row yet needs it to pick its
        // dictionary. An index beyond the C1 dictionary becomes 0, an empty field.
        int c1 = indeks(pole::C1);
        if (c1 > static_cast<int>(Slownik(pole::C1).size())) c1 = 0;
        auto& teksty = wynik[static_cast<std::size_t>(r)];
        for (int p = pole::S1; p <= pole::ALU; ++p) {
            const int i = p == pole::C1 ? c1 : indeks(p);
            const auto slownik = Slownik(p, p == pole::D2 && c1 == C1_SHT);
            std::string& t = teksty[static_cast<std::size_t>(p - 1)];
            // Indices count from 1 and 0 means an empty field. One past the dictionary's end,
            // possible in a damaged file, also reads as empty rather than reaching outside the
            // array.
            if (i == 0 || i > static_cast<int>(slownik.size()))
                t.clear();
            else
                t.assign(slownik[static_cast<std::size_t>(i - 1)].mnemonik);
        }
        // Zero stands for no NA, so a field saved as "0" comes back empty, just like one that was
        // empty.
        teksty[pole::NA - 1] = wiersz[10] == 0 ? std::string() : std::to_string(wiersz[10]);
    }
}

void ZapiszPM(const Sciezka& plik, int slot, const PamiecMikroprogramu& pm, Sys& sys) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PM");
    Zmien(sys, plik, [&](ObrazPliku& o) { o.UstawPM(slot, pm); });
}

void ZapiszSlotPM(const Sciezka& plik, int slot, const PamiecMikroprogramu& pm, std::string_view opis,
                  Sys& sys) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PM");
    // Record, flag and description change in one image and reach the file in one write. Separate
    // calls would release the lock in between and let another program see a new record with an old
    // description.
    Zmien(sys, plik, [&](ObrazPliku& o) { o.ZapiszSlotPM(slot, pm, opis); });
}

void CzytajPM(const Sciezka& plik, int slot, PamiecMikroprogramu& pm, Sys& sys) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PM");
    // Both tables are held on the heap, which keeps the stack frame small: WierszePM has a string
    // for every field of every row.
    auto bajty = std::make_unique<std::array<std::uint8_t, RozmiarZapisuPM>>();
    Czytaj(sys, plik, OffsetZapisuPM(slot), *bajty);
    auto wiersze = std::make_unique<WierszePM>();
    DekodujPM(*bajty, *wiersze);
    // The memory is touched only now, after the read and the decoding have succeeded, so a failure
    // before this leaves `pm` as it was.
    pm.ZastapTabele(*wiersze);
}

// --- PAO --------------------------------------------------------------------

std::array<std::uint8_t, RozmiarZapisuPAO> KodujPAO(const PamiecOperacyjna& pao) {
    // The words fill the first 512 bytes, two per cell, and one format letter per cell follows:
    // cell 3 has its word at bytes 6 and 7 and its letter at 515.
    std::array<std::uint8_t, RozmiarZapisuPAO> b{};
    for (int r = 0; r < PamiecOperacyjna::LiczbaKomorek; ++r) {
        const KomorkaPAO& k = pao.Czytaj(r);
        std::uint8_t litera = '?';
        std::uint16_t slowo = 0;
        switch (k.format) {
        case FormatKomorki::Brak: break;
        case FormatKomorki::DA: litera = 'D'; break;
        case FormatKomorki::RZ: litera = 'Z'; break;
        case FormatKomorki::RR: litera = 'R'; break;
        }
        // The word is stored only for an occupied cell with a format. In other cells it is 0, so
        // leftover contents of an empty cell do not get into the file.
        if (k.format != FormatKomorki::Brak && k.zajeta) slowo = k.slowo;
        UstawSlowo(b.data() + 2 * r, slowo);
        b[static_cast<std::size_t>(512 + r)] = litera;
    }
    return b;
}

void ZapiszPAO(const Sciezka& plik, int slot, const PamiecOperacyjna& pao, Sys& sys) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PAO");
    Zmien(sys, plik, [&](ObrazPliku& o) { o.UstawPAO(slot, pao); });
}

void ZapiszSlotPAO(const Sciezka& plik, int slot, const PamiecOperacyjna& pao, std::string_view opis,
                   Sys& sys) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PAO");
    Zmien(sys, plik, [&](ObrazPliku& o) { o.ZapiszSlotPAO(slot, pao, opis); });
}

void CzytajPAO(const Sciezka& plik, int slot, PamiecOperacyjna& pao, Sys& sys) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PAO");
    std::array<std::uint8_t, RozmiarZapisuPAO> b{};
    Czytaj(sys, plik, OffsetZapisuPAO(slot), b);
    // Cells start out empty and the loop fills only those with a known letter.
    std::array<KomorkaPAO, PamiecOperacyjna::LiczbaKomorek> komorki{};
    for (int r = 0; r < PamiecOperacyjna::LiczbaKomorek; ++r) {
        FormatKomorki f = FormatKomorki::Brak;
        switch (b[static_cast<std::size_t>(512 + r)]) {
        case 'D': f = FormatKomorki::DA; break;
        case 'Z': f = FormatKomorki::RZ; break;
        case 'R': f = FormatKomorki::RR; break;
        default: break; // "?" and anything a damaged file holds: an empty cell
        }
        // A tagged cell holds the stored word; any other is left empty.
        if (f != FormatKomorki::Brak)
            komorki[static_cast<std::size_t>(r)] = {true, Slowo(b.data() + 2 * r), f, {}};
    }
    // The table is replaced in one step after the whole record was read, so a failed read leaves
    // `pao` unchanged.
    pao.ZastapTabele(komorki);
}

// --- log blocks -------------------------------------------------------------

void ZapiszBlok(const Sciezka& plik, int n, WpisKatalogu wpis, const BlokLogu& dane, Sys& sys) {
    SprawdzZakres(n, 1, LiczbaWpisow, "numer bloku");
    // Unlike the other changes, this does not go through Zmien: only the block and its 3-byte
    // entry are written, not the whole file.
    DostepDoPliku d(sys, plik, Tryb::Zapis);
    // Blocks live after the fixed part; a file without it is not a slot file.
    if (d.Rozmiar() < OffsetBlokow) throw BladPliku(BladPliku::Rodzaj::Zapis, plik);
    OdrzucZaDuzy(d, plik);
    ZapiszBlokNaMiejscu(d, n, wpis, dane, false);
}

void ZapiszBlokNaMiejscu(DostepDoPliku& d, int n, WpisKatalogu wpis, const BlokLogu& dane, bool utrwal) {
    // The text first, its entry after: until the entry is written, the log
    // reads as it was.
    d.Pisz(OffsetBloku(n),
           std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(dane.data()), dane.size()));
    // Without this flush the system could put the entry on disk before the text, and a power cut
    // would leave an entry that vouches for text never stored. A failure here still throws, as the
    // entry is not yet written.
    if (utrwal) d.Utrwal();
    // Entry layout: log number, then the fill low byte first. Log 3 with a full block of 2000 is
    // stored as 3, 0xD0, 0x07.
    const std::array<std::uint8_t, 3> e{wpis.numerLogu, static_cast<std::uint8_t>(wpis.wypelnienie & 0xFF),
                                        static_cast<std::uint8_t>(wpis.wypelnienie >> 8)};
    d.Pisz(OffsetWpisu(n), e);
    // The block is written and visible; a failed flush now cannot be undone,
    // and reporting it would make the caller write the block a second time.
    if (utrwal) d.UtrwalBezBledu();
}

std::optional<BlokLogu> CzytajBlok(const Sciezka& plik, int n, Sys& sys) {
    SprawdzZakres(n, 1, LiczbaWpisow, "numer bloku");
    DostepDoPliku d(sys, plik, Tryb::Odczyt);
    std::array<std::uint8_t, 3> e{};
    // Entry and block are read through one access object, under one lock, so they belong to the
    // same state of the file.
    d.Czytaj(OffsetWpisu(n), e);
    // 255 marks an entry without a block to read. An entry with 0 does not stop here: its block is
    // returned, and always at full size, whatever the fill says.
    if (e[0] == 255) return std::nullopt;
    BlokLogu b{};
    d.Czytaj(OffsetBloku(n), std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(b.data()), b.size()));
    return b;
}

bool ZwolnijBlok(const Sciezka& plik, int n, Sys& sys) {
    SprawdzZakres(n, 1, LiczbaWpisow, "numer bloku");
    return Zmien(sys, plik, [&](ObrazPliku& o) { return o.ZwolnijBlok(n); });
}

void UsunLog(const Sciezka& plik, int numerLogu, int pierwszy, Sys& sys) {
    SprawdzZakres(pierwszy, 1, LiczbaWpisow, "numer bloku");
    Zmien(sys, plik, [&](ObrazPliku& o) { o.UsunLog(numerLogu, pierwszy); });
}

Przydzial MiejsceNaLog(const Katalog& katalog, int numer) {
    // The search returns the first entry that is free or carries this number, so the two tests
    // below only have to tell which of them it met, and whether it lies too near the end.
    const int k = PierwszyWolnyLubLogu(katalog, numer);
    if (k > 0 && katalog[static_cast<std::size_t>(k - 1)].numerLogu == numer) return Przydzial::LogIstnieje;
    // Entries 199 and 200 cannot start a log.
    if (k == 0 || k > LiczbaWpisow - 2) return Przydzial::BrakMiejsca;
    return Przydzial::Przydzielono;
}

Przydzial PrzydzielLog(const Sciezka& plik, int numer, std::string_view opis, bool usunIstniejacy, Sys& sys) {
    SprawdzZakres(numer, 1, LiczbaLogow, "numer logu");
    // Looking for room, removing an old log and granting the new one all happen on one image under
    // one lock, so no other program can take the place in between.
    return Zmien(sys, plik, [&](ObrazPliku& o) { return o.PrzydzielLog(numer, opis, usunIstniejacy); });
}

// Returns a number counted from 1, or 0 when no entry fits. A full block of the log matches here
// too, unlike in BlokDlaLogu.
int PierwszyWolnyLubLogu(const Katalog& katalog, int numerLogu) {
    for (int n = 1; n <= LiczbaWpisow; ++n) {
        const auto& w = katalog[static_cast<std::size_t>(n - 1)];
        if (w.Wolny() || w.numerLogu == numerLogu) return n;
    }
    return 0;
}

int BlokDlaLogu(const Katalog& katalog, int numerLogu) {
    for (int n = 1; n <= LiczbaWpisow; ++n) {
        const auto& w = katalog[static_cast<std::size_t>(n - 1)];
        // A log goes on in its own block while that has room, otherwise in the first free one.
        // With log 3 holding entry 1 at 2000 and entry 2 at 1500, the answer is 2; once entry 2 is
        // full too, it is 3 if that is free. The last entry is never handed out: reaching it means
        // no room, and the reading loop in CzytajLogZBajtow stops before it as well.
        if (w.Wolny() || (w.numerLogu == numerLogu && w.wypelnienie < RozmiarBloku))
            return n < LiczbaWpisow ? n : 0;
    }
    return 0;
}

int ZnajdzPoczatekLogu(const Sciezka& plik, int numerLogu, Sys& sys) {
    const Katalog k = CzytajKatalog(plik, sys);
    for (int n = 1; n <= LiczbaWpisow; ++n) {
        const auto& w = k[static_cast<std::size_t>(n - 1)];
        // An entry of the log with a fill of 0 is passed over, so a log without any text yet gives
        // 0, as if it were not there.
        if (w.numerLogu == numerLogu && w.wypelnienie > 0) return n;
    }
    return 0;
}

OdczytanyLog CzytajLog(const Sciezka& plik, int pierwszy, Sys& sys) {
    SprawdzZakres(pierwszy, 1, LiczbaWpisow, "numer bloku");
    DostepDoPliku d(sys, plik, Tryb::Odczyt);
    OdrzucZaDuzy(d, plik);
    // Read whole under one lock, so the directory and the blocks come from the same moment even if
    // a run is adding to the log.
    const std::vector<std::uint8_t> bajty = d.CzytajCaly();
    // CzytajLogZBajtow makes the same check but has no path to report; testing here puts the
    // file's name in the message.
    if (bajty.size() < OffsetOpisow) throw BladPliku(BladPliku::Rodzaj::Odczyt, plik);
    return CzytajLogZBajtow(bajty, pierwszy);
}

OdczytanyLog CzytajLogZBajtow(std::span<const std::uint8_t> plik, int pierwszy) {
    SprawdzZakres(pierwszy, 1, LiczbaWpisow, "numer bloku");
    if (plik.size() < OffsetOpisow) throw BladPliku(BladPliku::Rodzaj::Odczyt, {});
    // The fill counts as stored: one above 2000 is a damaged entry.
    auto wpis = [&](int n) {
        const std::uint8_t* e = plik.data() + OffsetWpisu(n);
        return std::pair<std::uint8_t, std::size_t>(e[0], Slowo(e + 1));
    };
    OdczytanyLog wynik;
    const std::uint8_t log = wpis(pierwszy).first;
    // Neither value is a log's number, so there is nothing to follow and the result stays empty,
    // with no mark set.
    if (log == 0 || log == 255) return wynik;
    // Declared outside the loop because the test for a full log needs to know where the loop
    // stopped.
    int p = pierwszy;
    // A log is an unbroken run of entries with one number; the first entry with another number
    // ends it. With 200 entries, p = 200 afterwards means that the run went on through entry 199.
    for (; p < LiczbaWpisow && wpis(p).first == log; ++p) {
        const std::size_t zapisane = wpis(p).second;
        const bool uszkodzony = zapisane > RozmiarBloku;
        const std::size_t ile = std::min(zapisane, RozmiarBloku);
        const std::uint64_t od = OffsetBloku(p);
        // How much of the block the file really has: a fill of 2000 in a file that ends 500 bytes
        // into the block gives 500. The first test keeps the unsigned subtraction from wrapping
        // when the block starts at or past the end.
        const std::size_t jest = od >= plik.size() ? 0 : std::min<std::size_t>(ile, plik.size() - od);
        // With nothing to copy, the pointer stays at the start of the data, since forming one
        // beyond its end would be undefined even for a length of 0.
        std::string tekst(reinterpret_cast<const char*>(plik.data()) + (jest ? od : 0), jest);
        if (jest < ile) {
            // The file ends inside this block or before it: what is there is shown.
            if (!tekst.empty()) wynik.bloki.push_back(std::move(tekst));
            wynik.niepelny = true;
            break;
        }
        wynik.bloki.push_back(std::move(tekst));
        if (uszkodzony) {
            // What the block holds is shown; what follows cannot be trusted.
            wynik.niepelny = true;
            break;
        }
    }
    // The log reached the last entry a log may take, with no room left in
    // it: whatever its run wrote after that was dropped.
    if (!wynik.niepelny && p == LiczbaWpisow && wpis(p - 1).second == RozmiarBloku) wynik.pelny = true;
    return wynik;
}

std::vector<std::string> CzytajBlokiLogu(const Sciezka& plik, int pierwszy, Sys& sys) {
    // Only the texts are passed on; a caller that must know whether the log is cut short or full
    // needs CzytajLog and its marks.
    return CzytajLog(plik, pierwszy, sys).bloki;
}

} // namespace PlikZapisow
} // namespace kantrix
