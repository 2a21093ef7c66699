#pragma once
// The slot file (".orx"): five microprogram slots, five main-memory slots,
// up to five work logs in 2000-byte blocks and fifteen descriptions, all at
// fixed offsets, little-endian, texts in Windows-1250.
//
// Every operation opens the file, does its work and closes it again; no
// handle stays open. Each takes the file's lock for its whole length and
// changes the file all or nothing (DostepDoPliku.h says how). Every
// input/output failure (file missing, not a plain file, held by another
// program, too short for the record asked for, unreadable, unwritable)
// throws BladPliku, and an operation that throws has changed nothing, in
// memory or in the file.
//
// The last argument of each operation is the system the file is reached
// through; only tests pass another one.
#include "storage/BladPliku.h"
#include "storage/SystemPlikow.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kantrix {

class PamiecMikroprogramu;
class PamiecOperacyjna;
class DostepDoPliku;

// One block-directory entry.
struct WpisKatalogu {
    std::uint8_t numerLogu = 0;    // 1 to 5 = a block of that log; 0 or 255 = free
    std::uint16_t wypelnienie = 0; // bytes of log text in the block
    bool Wolny() const { return numerLogu == 0 || numerLogu == 255; }
    bool operator==(const WpisKatalogu&) const = default;
};

namespace PlikZapisow {

// --- layout -----------------------------------------------------------------
inline constexpr std::size_t RozmiarSygnatury = 50;
inline constexpr int LiczbaWpisow = 200;
inline constexpr int LiczbaOpisow = 15;
inline constexpr int LiczbaSlotow = 5;
inline constexpr int LiczbaLogow = 5;
inline constexpr std::size_t RozmiarBloku = 2000;
inline constexpr int MaksDlugoscOpisu = 29;
inline constexpr int BlokiNowegoPliku = 10;

inline constexpr std::uint64_t OffsetKatalogu = 50;
inline constexpr std::uint64_t OffsetOpisow = 650;
inline constexpr std::uint64_t OffsetZnacznikowPM = 1100;
inline constexpr std::uint64_t OffsetPM = 1105;
inline constexpr std::uint64_t RozmiarZapisuPM = 2816;
inline constexpr std::uint64_t OffsetZnacznikowPAO = 15185;
inline constexpr std::uint64_t OffsetPAO = 15190;
inline constexpr std::uint64_t RozmiarZapisuPAO = 768;
inline constexpr std::uint64_t OffsetZarezerwowany = 19030;
inline constexpr std::uint64_t OffsetBlokow = 19130;
inline constexpr std::uint64_t RozmiarNowegoPliku = OffsetBlokow + BlokiNowegoPliku * RozmiarBloku; // 39130
// The largest file the format can describe: every block present. A longer
// file is no slot file, and nothing reads more than this of any file.
inline constexpr std::uint64_t MaksRozmiarPliku = OffsetBlokow + LiczbaWpisow * RozmiarBloku; // 419130

// Added to every PM field index in a stored row (modulo 256).
inline constexpr std::uint8_t PrzesuniecieIndeksuPM = 0x30;

// The first 50 bytes of every slot file: a length byte 49, the program's
// title, and 28 bytes of our own.
extern const std::array<std::uint8_t, RozmiarSygnatury> Sygnatura;

inline constexpr std::uint64_t OffsetWpisu(int n) {
    return OffsetKatalogu + 3 * std::uint64_t(n - 1);
}
inline constexpr std::uint64_t OffsetOpisu(int n) {
    return OffsetOpisow + 30 * std::uint64_t(n - 1);
}
inline constexpr std::uint64_t OffsetZapisuPM(int slot) {
    return OffsetPM + RozmiarZapisuPM * std::uint64_t(slot - 1);
}
inline constexpr std::uint64_t OffsetZapisuPAO(int slot) {
    return OffsetPAO + RozmiarZapisuPAO * std::uint64_t(slot - 1);
}
inline constexpr std::uint64_t OffsetBloku(int n) {
    return OffsetBlokow + RozmiarBloku * std::uint64_t(n - 1);
}

using Katalog = std::array<WpisKatalogu, LiczbaWpisow>; // entry n at [n - 1]
using BlokLogu = std::array<char, RozmiarBloku>;

using Sys = SystemPlikow;
inline Sys& System() {
    return SystemPlikow::Systemowy();
}

// --- whole file -------------------------------------------------------------
// Creates (or replaces) the file with the contents of a new slot file.
void UtworzPlikZapisow(const std::filesystem::path& plik, Sys& sys = System());
// Creates a new slot file unless something of that name exists (made by
// another program meanwhile, say); true when this call created it.
bool UtworzJesliBrak(const std::filesystem::path& plik, Sys& sys = System());
// True when the file's first 50 bytes are the signature; false for a
// missing, unreadable, shorter or not plain file (never throws, never waits
// for a named pipe).
bool SprawdzSygnature(const std::filesystem::path& plik) noexcept;

enum class StanPliku { Brak, Zapisow, Obcy };
// What a name chosen in a file chooser holds: nothing, a slot file, or
// another file. A file that cannot be opened (permissions), a directory,
// named pipe, device or socket, and a file locked by another program throw
// BladPliku saying so.
StanPliku ZbadajPlik(const std::filesystem::path& plik, Sys& sys = System());

// --- directory --------------------------------------------------------------
WpisKatalogu CzytajWpis(const std::filesystem::path& plik, int n, Sys& sys = System());
void ZapiszWpis(const std::filesystem::path& plik, int n, WpisKatalogu wpis, Sys& sys = System());
// All 200 entries in one read. Fill counts above 2000 read as 2000.
Katalog CzytajKatalog(const std::filesystem::path& plik, Sys& sys = System());

// --- descriptions (UTF-8 in memory, Windows-1250 in the file) ---------------
std::string CzytajOpis(const std::filesystem::path& plik, int n, Sys& sys = System());
// Stores the text cut to 29 Windows-1250 characters.
void ZapiszOpis(const std::filesystem::path& plik, int n, std::string_view tekst, Sys& sys = System());
// Default description n of a new file ("Zapis PAO nr1" ...).
std::string DomyslnyOpis(int n);

// --- slot flags -------------------------------------------------------------
std::uint8_t CzytajZnacznikPM(const std::filesystem::path& plik, int slot, Sys& sys = System());
void ZapiszZnacznikPM(const std::filesystem::path& plik, int slot, std::uint8_t wartosc, Sys& sys = System());
std::uint8_t CzytajZnacznikPAO(const std::filesystem::path& plik, int slot, Sys& sys = System());
void ZapiszZnacznikPAO(const std::filesystem::path& plik, int slot, std::uint8_t wartosc,
                       Sys& sys = System());

// --- memory slots -----------------------------------------------------------
// Saving a slot as the save dialog does: the record, its flag set to 1 and
// its description (the text cut to 29 characters), in one step.
void ZapiszSlotPM(const std::filesystem::path& plik, int slot, const PamiecMikroprogramu& pm,
                  std::string_view opis, Sys& sys = System());
void ZapiszSlotPAO(const std::filesystem::path& plik, int slot, const PamiecOperacyjna& pao,
                   std::string_view opis, Sys& sys = System());
// The record alone.
void ZapiszPM(const std::filesystem::path& plik, int slot, const PamiecMikroprogramu& pm,
              Sys& sys = System());
// Replaces all 256 rows; on failure the memory is left as it was.
void CzytajPM(const std::filesystem::path& plik, int slot, PamiecMikroprogramu& pm, Sys& sys = System());
void ZapiszPAO(const std::filesystem::path& plik, int slot, const PamiecOperacyjna& pao, Sys& sys = System());
// Replaces all 256 cells; on failure the memory is left as it was.
void CzytajPAO(const std::filesystem::path& plik, int slot, PamiecOperacyjna& pao, Sys& sys = System());

// The record bytes of a slot, and their decoding (shared with the fuzzer
// and the tests; the file operations above use these).
std::array<std::uint8_t, RozmiarZapisuPM> KodujPM(const PamiecMikroprogramu& pm);
std::array<std::uint8_t, RozmiarZapisuPAO> KodujPAO(const PamiecOperacyjna& pao);
// Field texts of row r at [r][pole - 1]; bytes outside a vocabulary give "".
using WierszePM = std::array<std::array<std::string, 11>, 256>;
void DekodujPM(const std::array<std::uint8_t, RozmiarZapisuPM>& bajty, WierszePM& wynik);

// --- log blocks -------------------------------------------------------------
// Writes the 2000 bytes at block n's offset (extending the file when it ends
// before), then the directory entry n; in place, see DostepDoPliku.h.
void ZapiszBlok(const std::filesystem::path& plik, int n, WpisKatalogu wpis, const BlokLogu& dane,
                Sys& sys = System());
// The 2000 bytes of block n; nothing when entry n is 255.
std::optional<BlokLogu> CzytajBlok(const std::filesystem::path& plik, int n, Sys& sys = System());
// The same into a file open for writing; with `utrwal` the text and then
// the entry are each flushed to the disk.
void ZapiszBlokNaMiejscu(DostepDoPliku& dostep, int n, WpisKatalogu wpis, const BlokLogu& dane, bool utrwal);
// Frees entry n; true when the file was shortened.
bool ZwolnijBlok(const std::filesystem::path& plik, int n, Sys& sys = System());
// Removes log `numerLogu` whose blocks start at entry `pierwszy` and moves
// the later blocks down, so the directory stays one packed run from entry 1.
void UsunLog(const std::filesystem::path& plik, int numerLogu, int pierwszy, Sys& sys = System());

// Whether log `numer` may start: the entry where the scan of the save
// dialog stops is free and at most 198, or it holds that log already.
enum class Przydzial { Przydzielono, LogIstnieje, BrakMiejsca };
Przydzial MiejsceNaLog(const Katalog& katalog, int numer);
// Grants log `numer` (1 to 5) and stores its description (description
// number 10 + numer), in one step. An existing log of that number is
// removed first when `usunIstniejacy`; otherwise it is left and LogIstnieje
// returned. BrakMiejsca when no log can start.
Przydzial PrzydzielLog(const std::filesystem::path& plik, int numer, std::string_view opis,
                       bool usunIstniejacy, Sys& sys = System());

// First entry (1 to 200) with log `numerLogu` and a fill count above 0;
// 0 when there is none. Where the log viewer starts.
int ZnajdzPoczatekLogu(const std::filesystem::path& plik, int numerLogu, Sys& sys = System());
// First entry (1 to 200) that is free or belongs to `numerLogu`; 0 when
// none. The save dialog's check for a log slot.
int PierwszyWolnyLubLogu(const Katalog& katalog, int numerLogu);
// First entry 1 to 199 that is free or belongs to `numerLogu` with a fill
// count below 2000: the block the log writer uses next. 0 when none.
int BlokDlaLogu(const Katalog& katalog, int numerLogu);

// A log as far as the file holds it: the significant bytes (Windows-1250)
// of its blocks in order, from entry `pierwszy` while the entries carry the
// log number of entry `pierwszy`, up to entry 199. When the file ends inside
// a block, that block's bytes up to the end are the last ones and
// `niepelny` is set; so it is when an entry points past the end, and when an
// entry's fill count is above 2000 (that block's 2000 bytes are the last).
// `pelny` when the log fills entry 199 to the end: the file had no room for
// the rest of its run.
struct OdczytanyLog {
    std::vector<std::string> bloki;
    bool niepelny = false;
    bool pelny = false;
};
OdczytanyLog CzytajLog(const std::filesystem::path& plik, int pierwszy, Sys& sys = System());
// The same from the whole file's bytes already in memory (read once for
// all its logs); a file too short for the directory throws BladPliku.
OdczytanyLog CzytajLogZBajtow(std::span<const std::uint8_t> plik, int pierwszy);
// The blocks of CzytajLog alone.
std::vector<std::string> CzytajBlokiLogu(const std::filesystem::path& plik, int pierwszy,
                                         Sys& sys = System());

} // namespace PlikZapisow
} // namespace kantrix
