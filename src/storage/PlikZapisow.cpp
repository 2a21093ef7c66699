#include "storage/PlikZapisow.h"

#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <span>
#include <system_error>
#include <utility>

namespace kantrix {

namespace {

std::string OpisBledu(BladPliku::Rodzaj rodzaj, const std::filesystem::path& plik) {
    const char* co = "";
    switch (rodzaj) {
    case BladPliku::Rodzaj::Otwarcie: co = "Nie można otworzyć pliku "; break;
    case BladPliku::Rodzaj::Odczyt: co = "Błąd odczytu pliku "; break;
    case BladPliku::Rodzaj::Zapis: co = "Błąd zapisu pliku "; break;
    }
    return co + plik.string();
}

} // namespace

BladPliku::BladPliku(Rodzaj rodzaj, const std::filesystem::path& plik)
    : std::runtime_error(OpisBledu(rodzaj, plik)), rodzaj_(rodzaj), plik_(plik) {}

namespace PlikZapisow {

namespace {

using Sciezka = std::filesystem::path;

constexpr std::array<std::uint8_t, RozmiarSygnatury> ZbudujSygnature() {
    constexpr std::string_view tytul = "Save programu Kantrix";
    // Our 28 bytes: a format tag and version, padded with zeros.
    constexpr std::string_view wlasne = " / zapisy PM PAO logi v1";
    static_assert(tytul.size() == 21 && wlasne.size() <= 28);
    std::array<std::uint8_t, RozmiarSygnatury> s{};
    s[0] = 49;
    for (std::size_t i = 0; i < tytul.size(); ++i)
        s[1 + i] = static_cast<std::uint8_t>(tytul[i]);
    for (std::size_t i = 0; i < wlasne.size(); ++i)
        s[22 + i] = static_cast<std::uint8_t>(wlasne[i]);
    s[46] = 0x4B; // 'K'
    s[47] = 0x58; // 'X'
    s[48] = 0x1A; // end-of-text mark
    s[49] = 0x01; // format version
    return s;
}

void SprawdzZakres(int n, int od, int dokad, const char* co) {
    if (n < od || n > dokad) throw std::out_of_range(co);
}

// Reads exactly bajty.size() bytes at offset, or throws.
void Czytaj(const Sciezka& plik, std::uint64_t offset, std::span<std::uint8_t> bajty) {
    std::ifstream f(plik, std::ios::binary);
    if (!f) throw BladPliku(BladPliku::Rodzaj::Otwarcie, plik);
    f.seekg(static_cast<std::streamoff>(offset));
    f.read(reinterpret_cast<char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
    if (!f || static_cast<std::size_t>(f.gcount()) != bajty.size())
        throw BladPliku(BladPliku::Rodzaj::Odczyt, plik);
}

std::uint64_t RozmiarPliku(const Sciezka& plik) {
    std::error_code ec;
    auto r = std::filesystem::file_size(plik, ec);
    if (ec) throw BladPliku(BladPliku::Rodzaj::Otwarcie, plik);
    return r;
}

// Writes the bytes at offset into an existing file. Unless `rozszerzaj`,
// the record must already lie inside the file: a short (damaged) file is
// not silently padded.
void Zapisz(const Sciezka& plik, std::uint64_t offset, std::span<const std::uint8_t> bajty,
            bool rozszerzaj = false) {
    const auto rozmiar = RozmiarPliku(plik);
    if (!rozszerzaj && rozmiar < offset + bajty.size()) throw BladPliku(BladPliku::Rodzaj::Zapis, plik);
    std::fstream f(plik, std::ios::in | std::ios::out | std::ios::binary);
    if (!f) throw BladPliku(BladPliku::Rodzaj::Otwarcie, plik);
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
    f.flush();
    if (!f) throw BladPliku(BladPliku::Rodzaj::Zapis, plik);
    f.close();
    if (f.fail()) throw BladPliku(BladPliku::Rodzaj::Zapis, plik);
}

std::uint16_t Slowo(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
void UstawSlowo(std::uint8_t* p, std::uint16_t w) {
    p[0] = static_cast<std::uint8_t>(w & 0xFF);
    p[1] = static_cast<std::uint8_t>(w >> 8);
}

WpisKatalogu WpisZBajtow(const std::uint8_t* p) {
    return {p[0], std::min<std::uint16_t>(Slowo(p + 1), static_cast<std::uint16_t>(RozmiarBloku))};
}
std::array<std::uint8_t, 3> BajtyWpisu(WpisKatalogu w) {
    std::array<std::uint8_t, 3> b{w.numerLogu, 0, 0};
    UstawSlowo(b.data() + 1, w.wypelnienie);
    return b;
}

WpisKatalogu WpisWolny(int n) {
    return {static_cast<std::uint8_t>(n <= BlokiNowegoPliku ? 0 : 255), 0};
}

std::array<std::uint8_t, 30> BajtyOpisu(std::string_view utf8) {
    std::string cp = NaCp1250(utf8);
    if (cp.size() > MaksDlugoscOpisu) cp.resize(MaksDlugoscOpisu);
    std::array<std::uint8_t, 30> b{};
    b[0] = static_cast<std::uint8_t>(cp.size());
    std::copy(cp.begin(), cp.end(), b.begin() + 1);
    return b;
}

// Reading the NA text as stored: a decimal number, anything else counts as 0.
std::uint8_t BajtNA(std::string_view tekst) {
    int wartosc = 0;
    auto [koniec, ec] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
    if (ec != std::errc{} || koniec != tekst.data() + tekst.size()) return 0;
    return static_cast<std::uint8_t>(wartosc & 0xFF);
}

} // namespace

const std::array<std::uint8_t, RozmiarSygnatury> Sygnatura = ZbudujSygnature();

std::string DomyslnyOpis(int n) {
    SprawdzZakres(n, 1, LiczbaOpisow, "numer opisu");
    const int cyfra = (n - 1) % 5 + 1;
    const char* poczatek = n <= 5 ? "Zapis PAO nr" : n <= 10 ? "Zapis PM nr" : "Zapis przebiegu pracy nr";
    return poczatek + std::to_string(cyfra);
}

void UtworzPlikZapisow(const Sciezka& plik) {
    // Built whole in memory and written at once: entries 1 to 10 are the
    // ten blocks present in a new file, the rest free and absent.
    std::vector<std::uint8_t> bajty(RozmiarNowegoPliku, 0);
    std::copy(Sygnatura.begin(), Sygnatura.end(), bajty.begin());
    for (int n = 1; n <= LiczbaWpisow; ++n) {
        auto w = BajtyWpisu(WpisWolny(n));
        std::copy(w.begin(), w.end(), bajty.begin() + static_cast<std::ptrdiff_t>(OffsetWpisu(n)));
    }
    for (int n = 1; n <= LiczbaOpisow; ++n) {
        auto o = BajtyOpisu(DomyslnyOpis(n));
        std::copy(o.begin(), o.end(), bajty.begin() + static_cast<std::ptrdiff_t>(OffsetOpisu(n)));
    }
    std::ofstream f(plik, std::ios::binary | std::ios::trunc);
    if (!f) throw BladPliku(BladPliku::Rodzaj::Otwarcie, plik);
    f.write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
    f.close();
    if (f.fail()) throw BladPliku(BladPliku::Rodzaj::Zapis, plik);
}

bool SprawdzSygnature(const Sciezka& plik) noexcept {
    try {
        std::array<std::uint8_t, RozmiarSygnatury> b{};
        Czytaj(plik, 0, b);
        return b == Sygnatura;
    } catch (...) {
        return false;
    }
}

WpisKatalogu CzytajWpis(const Sciezka& plik, int n) {
    SprawdzZakres(n, 1, LiczbaWpisow, "numer wpisu");
    std::array<std::uint8_t, 3> b{};
    Czytaj(plik, OffsetWpisu(n), b);
    return WpisZBajtow(b.data());
}

void ZapiszWpis(const Sciezka& plik, int n, WpisKatalogu wpis) {
    SprawdzZakres(n, 1, LiczbaWpisow, "numer wpisu");
    Zapisz(plik, OffsetWpisu(n), BajtyWpisu(wpis));
}

Katalog CzytajKatalog(const Sciezka& plik) {
    std::array<std::uint8_t, 3 * LiczbaWpisow> b{};
    Czytaj(plik, OffsetKatalogu, b);
    Katalog k{};
    for (int i = 0; i < LiczbaWpisow; ++i)
        k[static_cast<std::size_t>(i)] = WpisZBajtow(b.data() + 3 * i);
    return k;
}

std::string CzytajOpis(const Sciezka& plik, int n) {
    SprawdzZakres(n, 1, LiczbaOpisow, "numer opisu");
    std::array<std::uint8_t, 30> b{};
    Czytaj(plik, OffsetOpisu(n), b);
    const std::size_t dlugosc = std::min<std::size_t>(b[0], MaksDlugoscOpisu);
    return ZCp1250(std::string_view(reinterpret_cast<const char*>(b.data() + 1), dlugosc));
}

void ZapiszOpis(const Sciezka& plik, int n, std::string_view tekst) {
    SprawdzZakres(n, 1, LiczbaOpisow, "numer opisu");
    Zapisz(plik, OffsetOpisu(n), BajtyOpisu(tekst));
}

namespace {
std::uint8_t CzytajBajt(const Sciezka& plik, std::uint64_t offset) {
    std::array<std::uint8_t, 1> b{};
    Czytaj(plik, offset, b);
    return b[0];
}
void ZapiszBajt(const Sciezka& plik, std::uint64_t offset, std::uint8_t wartosc) {
    const std::array<std::uint8_t, 1> b{wartosc};
    Zapisz(plik, offset, b);
}
} // namespace

std::uint8_t CzytajZnacznikPM(const Sciezka& plik, int slot) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PM");
    return CzytajBajt(plik, OffsetZnacznikowPM + std::uint64_t(slot - 1));
}
void ZapiszZnacznikPM(const Sciezka& plik, int slot, std::uint8_t wartosc) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PM");
    ZapiszBajt(plik, OffsetZnacznikowPM + std::uint64_t(slot - 1), wartosc);
}
std::uint8_t CzytajZnacznikPAO(const Sciezka& plik, int slot) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PAO");
    return CzytajBajt(plik, OffsetZnacznikowPAO + std::uint64_t(slot - 1));
}
void ZapiszZnacznikPAO(const Sciezka& plik, int slot, std::uint8_t wartosc) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PAO");
    ZapiszBajt(plik, OffsetZnacznikowPAO + std::uint64_t(slot - 1), wartosc);
}

// --- PM ---------------------------------------------------------------------

std::array<std::uint8_t, RozmiarZapisuPM> KodujPM(const PamiecMikroprogramu& pm) {
    std::array<std::uint8_t, RozmiarZapisuPM> b{};
    for (int r = 0; r < PamiecMikroprogramu::LiczbaWierszy; ++r) {
        std::uint8_t* wiersz = b.data() + 11 * r;
        const std::string& c1 = pm.CzytajPole(r, pole::C1);
        for (int p = pole::S1; p <= pole::ALU; ++p) {
            const int indeks = IndeksPola(p, pm.CzytajPole(r, p), c1);
            wiersz[p - 1] = static_cast<std::uint8_t>((indeks + PrzesuniecieIndeksuPM) & 0xFF);
        }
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
        int c1 = indeks(pole::C1);
        if (c1 > static_cast<int>(Slownik(pole::C1).size())) c1 = 0;
        auto& teksty = wynik[static_cast<std::size_t>(r)];
        for (int p = pole::S1; p <= pole::ALU; ++p) {
            const int i = p == pole::C1 ? c1 : indeks(p);
            const auto slownik = Slownik(p, p == pole::D2 && c1 == C1_SHT);
            std::string& t = teksty[static_cast<std::size_t>(p - 1)];
            if (i == 0 || i > static_cast<int>(slownik.size()))
                t.clear();
            else
                t.assign(slownik[static_cast<std::size_t>(i - 1)].mnemonik);
        }
        teksty[pole::NA - 1] = wiersz[10] == 0 ? std::string() : std::to_string(wiersz[10]);
    }
}

void ZapiszPM(const Sciezka& plik, int slot, const PamiecMikroprogramu& pm) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PM");
    Zapisz(plik, OffsetZapisuPM(slot), KodujPM(pm));
}

void CzytajPM(const Sciezka& plik, int slot, PamiecMikroprogramu& pm) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PM");
    auto bajty = std::make_unique<std::array<std::uint8_t, RozmiarZapisuPM>>();
    Czytaj(plik, OffsetZapisuPM(slot), *bajty);
    auto wiersze = std::make_unique<WierszePM>();
    DekodujPM(*bajty, *wiersze);
    pm.ZastapTabele(*wiersze);
}

// --- PAO --------------------------------------------------------------------

void ZapiszPAO(const Sciezka& plik, int slot, const PamiecOperacyjna& pao) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PAO");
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
        if (k.format != FormatKomorki::Brak && k.zajeta) slowo = k.slowo;
        UstawSlowo(b.data() + 2 * r, slowo);
        b[static_cast<std::size_t>(512 + r)] = litera;
    }
    Zapisz(plik, OffsetZapisuPAO(slot), b);
}

void CzytajPAO(const Sciezka& plik, int slot, PamiecOperacyjna& pao) {
    SprawdzZakres(slot, 1, LiczbaSlotow, "numer zapisu PAO");
    std::array<std::uint8_t, RozmiarZapisuPAO> b{};
    Czytaj(plik, OffsetZapisuPAO(slot), b);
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
    pao.ZastapTabele(komorki);
}

// --- log blocks -------------------------------------------------------------

void ZapiszBlok(const Sciezka& plik, int n, WpisKatalogu wpis, const BlokLogu& dane) {
    SprawdzZakres(n, 1, LiczbaWpisow, "numer bloku");
    // Blocks live after the fixed part; a file without it is not a slot file.
    if (RozmiarPliku(plik) < OffsetBlokow) throw BladPliku(BladPliku::Rodzaj::Zapis, plik);
    Zapisz(plik, OffsetBloku(n),
           std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(dane.data()), dane.size()),
           true);
    ZapiszWpis(plik, n, wpis);
}

std::optional<BlokLogu> CzytajBlok(const Sciezka& plik, int n) {
    if (CzytajWpis(plik, n).numerLogu == 255) return std::nullopt;
    BlokLogu b{};
    Czytaj(plik, OffsetBloku(n),
           std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(b.data()), b.size()));
    return b;
}

bool ZwolnijBlok(const Sciezka& plik, int n) {
    SprawdzZakres(n, 1, LiczbaWpisow, "numer bloku");
    // The file may end at block n only when nothing follows it: the next
    // entry must be free, not merely empty, or a later log's blocks would be
    // cut off with it.
    const bool nicDalej = n == LiczbaWpisow || CzytajWpis(plik, n + 1).Wolny();
    ZapiszWpis(plik, n, WpisWolny(n));
    if (n < BlokiNowegoPliku || !nicDalej) return false;
    ZapiszWpis(plik, n, {0, 0});
    if (RozmiarPliku(plik) <= OffsetBloku(n)) return false;
    std::error_code ec;
    std::filesystem::resize_file(plik, OffsetBloku(n), ec);
    if (ec) throw BladPliku(BladPliku::Rodzaj::Zapis, plik);
    return true;
}

void UsunLog(const Sciezka& plik, int numerLogu, int pierwszy) {
    SprawdzZakres(pierwszy, 1, LiczbaWpisow, "numer bloku");
    // Only a block of that log may be freed: another log's text stays.
    if (numerLogu < 1 || numerLogu > LiczbaLogow || CzytajWpis(plik, pierwszy).numerLogu != numerLogu) return;
    int k = pierwszy;
    WpisKatalogu e{};
    do {
        ZwolnijBlok(plik, k);
        ++k;
        if (k > LiczbaWpisow) return;
        e = CzytajWpis(plik, k);
    } while (e.numerLogu == numerLogu);

    int doBloku = pierwszy;
    int zBloku = k;
    while (!e.Wolny()) {
        auto dane = CzytajBlok(plik, zBloku);
        ZapiszBlok(plik, doBloku, e, *dane); // entry is not 255, so the block was read
        ZwolnijBlok(plik, zBloku);
        ZapiszWpis(plik, zBloku, WpisWolny(zBloku));
        ++doBloku;
        ++zBloku;
        if (zBloku > LiczbaWpisow) break;
        e = CzytajWpis(plik, zBloku);
    }
}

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
        if (w.Wolny() || (w.numerLogu == numerLogu && w.wypelnienie < RozmiarBloku))
            return n < LiczbaWpisow ? n : 0;
    }
    return 0;
}

int ZnajdzPoczatekLogu(const Sciezka& plik, int numerLogu) {
    const Katalog k = CzytajKatalog(plik);
    for (int n = 1; n <= LiczbaWpisow; ++n) {
        const auto& w = k[static_cast<std::size_t>(n - 1)];
        if (w.numerLogu == numerLogu && w.wypelnienie > 0) return n;
    }
    return 0;
}

std::vector<std::string> CzytajBlokiLogu(const Sciezka& plik, int pierwszy) {
    SprawdzZakres(pierwszy, 1, LiczbaWpisow, "numer bloku");
    const Katalog k = CzytajKatalog(plik);
    std::vector<std::string> wynik;
    const std::uint8_t log = k[static_cast<std::size_t>(pierwszy - 1)].numerLogu;
    if (log == 0 || log == 255) return wynik;
    for (int p = pierwszy; p < LiczbaWpisow && k[static_cast<std::size_t>(p - 1)].numerLogu == log; ++p) {
        BlokLogu b{};
        Czytaj(plik, OffsetBloku(p),
               std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(b.data()), b.size()));
        wynik.emplace_back(b.data(), k[static_cast<std::size_t>(p - 1)].wypelnienie);
    }
    return wynik;
}

} // namespace PlikZapisow
} // namespace kantrix
