#pragma once
// The work log writer: collects the text of a run in a 2000-byte block and
// writes full blocks into the log slots of the chosen slot file.
#include "core/DziennikPracy.h"
#include "storage/PlikZapisow.h"
#include "storage/SystemPlikow.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kantrix {

struct StanProcesora;
class PamiecMikroprogramu;
class Zegar;

// Where the log's blocks go: the slot file for real runs, memory for
// benchmarks and tests.
class MagazynBlokow {
public:
    virtual ~MagazynBlokow() = default;
    // Finds the block for more text of log `numerLogu` (the
    // PlikZapisow::BlokDlaLogu rule) and writes the data there with the entry
    // (numerLogu, wypelnienie), as one step. Returns the block written, or 0
    // when no block is available. With `utrwal` the write is flushed to the
    // disk before it returns. Throws BladPliku when the write fails.
    virtual int ZapiszBlokLogu(int numerLogu, std::uint16_t wypelnienie, const PlikZapisow::BlokLogu& dane,
                               bool utrwal) = 0;
};

// The log blocks of a slot file. Each write takes the file's lock and reads
// the directory under it, so a block goes to an entry that is free in the
// file as it is now, whatever another program wrote into it or put in its
// place meanwhile.
class MagazynWPliku : public MagazynBlokow {
public:
    explicit MagazynWPliku(std::filesystem::path plik, SystemPlikow& system = SystemPlikow::Systemowy())
        : plik_(std::move(plik)), sys_(system) {}
    int ZapiszBlokLogu(int numerLogu, std::uint16_t wypelnienie, const PlikZapisow::BlokLogu& dane,
                       bool utrwal) override;
    const std::filesystem::path& Plik() const { return plik_; }

private:
    std::filesystem::path plik_;
    SystemPlikow& sys_;
};

// A directory and its blocks in memory, laid out as in a new slot file.
class MagazynWPamieci : public MagazynBlokow {
public:
    MagazynWPamieci();
    int ZapiszBlokLogu(int numerLogu, std::uint16_t wypelnienie, const PlikZapisow::BlokLogu& dane,
                       bool utrwal) override;

    PlikZapisow::Katalog katalog{};
    std::array<PlikZapisow::BlokLogu, PlikZapisow::LiczbaWpisow> bloki{};
    int liczbaZapisow = 0;
};

class LogPracy final : public DziennikPracy {
public:
    static constexpr std::size_t RozmiarBloku = PlikZapisow::RozmiarBloku;

    LogPracy(StanProcesora& stan, const PamiecMikroprogramu& pm, Zegar& zegar);
    ~LogPracy();
    LogPracy(const LogPracy&) = delete;
    LogPracy& operator=(const LogPracy&) = delete;

    // text is UTF-8, at most 255 characters; it reaches the file in Windows-1250.
    void DodajDoLogu(int rodzaj, std::string_view tekst) override {
        if (!LogWlaczony) return;
        // The line break and the field lines come with every microinstruction:
        // the break is written here, a field line without the other kinds.
        if (rodzaj == wiersz::NowyWiersz)
            DopiszDoBloku("\r");
        else if (rodzaj >= wiersz::PierwszePole && rodzaj <= wiersz::OstatniePole)
            dopiszPole(rodzaj);
        else
            dodajDoLogu(rodzaj, tekst);
    }
    void DopiszNowyWiersz() override {
        if (LogWlaczony) DopiszDoBloku("\r");
    }
    void DopiszPole(int rodzaj) override;
    // The item of kind Wartosc of a decimal register holding wartosc,
    // composed straight into the block: the same bytes as DodajDoLogu
    // (Wartosc, ...) with its decimal text.
    void DopiszWartosc(std::int16_t wartosc) override;
    // The same for TAKT, DodajDoLogu (Wartosc, "TAKT"): the phase from the
    // machine, after the separator line of a microinstruction at phase 0.
    void DopiszTakt() override;

    // Appends raw Windows-1250 bytes, writing every block that fills up.
    void DopiszDoBloku(std::string_view bajty) {
        // Nearly every text fits in the free part of the block.
        if (bajty.size() <= RozmiarBloku - wypelnienie_) {
            if (!bajty.empty()) std::memcpy(bufor_.data() + wypelnienie_, bajty.data(), bajty.size());
            wypelnienie_ += bajty.size();
        } else {
            dopiszPrzezGranice(bajty);
        }
    }
    // The register item of kind Przypisanie, "A:=00FFh\    255" and a tab,
    // for the register of that name index, composed straight into the block:
    // the same bytes as DodajDoLogu (Przypisanie, ...) with the composed text.
    void DopiszPrzypisanie(int indeksNazwy, std::int16_t wartosc) override;
    // The same with a text of its own: "RBPS:=500004000000" and a tab.
    void DopiszPrzypisanie(std::string_view nazwa, std::string_view tekst) override;
    // RBPS's code item of every cycle, "RBPS:=500004000000" and a tab.
    void DopiszKod(std::string_view kod) override;
    // Writes the partly filled block; the text stays and continues the block.
    void DomknijLog();
    // The end-of-simulation summary: time, grade and error count.
    void ZakonczSymulacje();
    // Starts log `numer` (1 to 5) in the slot file: empties the buffer and
    // writes the header.
    void RozpocznijLog(const std::filesystem::path& plik, int numer);
    // The same into any block store (kept by the caller); PlikLogu is emptied.
    void RozpocznijLog(MagazynBlokow& magazyn, int numer);

    std::string_view Bufor() const { return {bufor_.data(), wypelnienie_}; }
    std::size_t Wypelnienie() const { return wypelnienie_; }
    const std::filesystem::path& PlikLogu() const { return plikLogu_; }
    int NumerLogu() const { return numerLogu_; }
    // Set once text had to be dropped (no free block left: the log is full);
    // cleared when a log is started.
    bool TekstPominiety() const { return pominiety_; }
    // Full blocks whose write failed (a full disk, a file held by another
    // program ...), kept in order to be written before any later text.
    std::size_t ZaleglychBlokow() const { return zalegle_.size(); }

    // Notices for the student raised while a run goes on, oldest first; each
    // is handed out once and then forgotten. The run window shows them when
    // a cycle stops (a notice in the middle of a cycle would stand between
    // the student and the question). Today there is one kind: the log became
    // full (TekstPelnegoLogu), raised once per log, the first time text of
    // that log has to be dropped; the run goes on without logging the rest.
    std::vector<std::string> OdbierzKomunikaty();
    bool SaKomunikaty() const { return !komunikaty_.empty(); }
    // The notice of a full log (UTF-8): which log of which file, that the
    // rest of the run is not written, and that the run goes on.
    std::string TekstPelnegoLogu() const;

    // Log text that is not in the file yet although its log is no longer
    // written to (a new log was started, or the end-of-run flush failed):
    // the blocks and the last partly filled block are kept and written at
    // the next chance (the next block or flush of any log, DomknijLog,
    // DomknijNaKoniec). What is still owed, log by log:
    struct Niezapisany {
        std::filesystem::path plik; // empty for a store in memory
        int numerLogu = 0;
        std::size_t bajtow = 0;
    };
    std::vector<Niezapisany> Niezapisane() const;
    // The end of the program (or of the session): the flush of DomknijLog,
    // one more try at everything still owed, and then, for each log whose
    // text still cannot be written, a failure of the kind
    // BladPliku::Rodzaj::Niezapisany through PoBledzie that says which log
    // lost how much (each loss told once).
    void DomknijNaKoniec();

    // LogWlaczony: DziennikPracy's.
    bool PlikLoguWybrany = false;
    bool LiniaOtwarta = false;

    // Called with the failure when writing a block fails, once until a
    // write succeeds again. The run goes on; the text that could not be
    // written stays in memory and is written with the next block or the
    // next flush, once the file takes it again.
    std::function<void(const BladPliku&)> PoBledzie;

private:
    // Lets `skladaj` (char* -> char* past the end) write at most
    // MaksSkladanego bytes straight into the buffer at the fill mark; the
    // part that does not fit the block moves on through przelejZapas.
    static constexpr std::size_t MaksSkladanego = 160;
    template <class F> [[gnu::always_inline]] inline void zloz(F&& skladaj);
    [[gnu::noinline]] void przelejZapas(std::size_t dlugosc);
    const PlikZapisow::BlokLogu& blok() const { return bufor_.blok; } // the first RozmiarBloku bytes
    void dodajDoLogu(int rodzaj, std::string_view tekst);
    void dopiszPole(int rodzaj);
    // A field line that is not in gotowe_: out of line, so that the common
    // path saves no registers.
    [[gnu::noinline]] void dopiszPoleInaczej(int adres, int rodzaj);
    // A field whose text is not one of the vocabulary's entries.
    [[gnu::noinline]] void dopiszPoleZPamieci(int adres, int rodzaj);
    void dopiszWartosc(bool takt, std::int16_t wartosc);
    // DopiszTakt's phase 0 of the cycle (the separator line first), and
    // the general value path for anything but the cycle's own items.
    [[gnu::noinline]] void dopiszTaktZero();
    [[gnu::noinline]] void dopiszTaktOgolnie();
    // The start of a value item: the separator line (when asked for), the
    // break of an open line, and with zNazwa the register's name and "=".
    char* poczatekWartosci(char* p, bool separator, bool zNazwa);
    void dopiszPrzezGranice(std::string_view bajty);
    void dopiszTekst(std::string_view utf8);
    enum class Zapis { Zapisany, BrakBloku, Blad };
    Zapis zapisz(const PlikZapisow::BlokLogu& dane, std::uint16_t wypelnienie, bool utrwal);
    Zapis wypiszZalegle(bool utrwal);
    void pelnyBufor();
    void rozpocznij(MagazynBlokow& magazyn, int numer);
    // Text of this log dropped: the log is full; told once.
    void pomin();

    // What one log still owes its file: full blocks in order, then the last
    // partly filled block (the one whose flush failed).
    struct Zaleglosc {
        MagazynBlokow* magazyn = nullptr;
        std::unique_ptr<MagazynWPliku> wlasny; // the store, when this writer made it
        std::filesystem::path plik;
        int numer = 0;
        std::deque<PlikZapisow::BlokLogu> pelne;
        std::optional<PlikZapisow::BlokLogu> czesciowy;
        std::uint16_t wypelnienieCzesciowego = 0;
        std::size_t zgloszono = 0; // bytes told lost at the end already
        std::size_t Bajtow() const {
            return pelne.size() * RozmiarBloku + (czesciowy ? wypelnienieCzesciowego : 0);
        }
    };
    // Writes what `z` owes; Zapisany when nothing is left.
    Zapis splac(Zaleglosc& z, bool utrwal);
    Zapis zapiszDo(MagazynBlokow* magazyn, int numer, const PlikZapisow::BlokLogu& dane,
                   std::uint16_t wypelnienie, bool utrwal);
    void zachowajCzesciowy();
    std::unique_ptr<MagazynWPliku> poprzedniMagazyn_; // the store of the log before, while a log starts
    std::filesystem::path poprzedniPlik_;
    std::size_t zgloszonoBiezacego_ = 0;
    // The earlier logs' debts, before any text of the current log.
    Zapis splacPozostawione(bool utrwal);
    // The current log's partly filled block whose flush failed.
    std::optional<PlikZapisow::BlokLogu> czesciowy_;
    std::uint16_t wypelnienieCzesciowego_ = 0;
    std::vector<Zaleglosc> pozostawione_;
    std::vector<std::string> komunikaty_;

    StanProcesora& stan_;
    const PamiecMikroprogramu& pm_;
    Zegar& zegar_;

    // The block being filled, and room past it for one composed item, so
    // that every item is composed in place; what lies past the block goes
    // on into the next one.
    // The block is handed to the store as it lies here, without a copy.
    struct BuforBloku {
        PlikZapisow::BlokLogu blok{};
        std::array<char, MaksSkladanego> zapas{};
        // The bytes of both, one after the other.
        char* data() { return reinterpret_cast<char*>(this); }
        const char* data() const { return reinterpret_cast<const char*>(this); }
    };
    static_assert(sizeof(BuforBloku) == RozmiarBloku + MaksSkladanego);
    BuforBloku bufor_;
    std::size_t wypelnienie_ = 0;
    int numerLogu_ = 0;
    std::filesystem::path plikLogu_;
    std::unique_ptr<MagazynWPliku> magazynPliku_;
    MagazynBlokow* magazyn_ = nullptr;
    bool pominiety_ = false;
    // Descriptions of every vocabulary entry in Windows-1250, by field
    // number (pole::Przesuniecie for the shifts).
    std::array<std::vector<std::string>, 13> opisyCp1250_;
    // The whole field line of every vocabulary entry, in Windows-1250, by
    // field number (pole::Przesuniecie for D2 under SHT): "\r", the field
    // name, "\t___ ", the mnemonic, " ___\t", the description, "\t".
    using LiniaPola = std::string;
    // The same for the first MaksHasel entries of each field (by IndeksPola,
    // 0 unused) whose line is shorter than KrotkaLinia, padded to a fixed
    // size, so that it is copied in place in one fixed move of KrotkaLinia
    // bytes; dlugosc 0: not kept here. 64 bytes an entry and 32 entries a
    // field, so that an entry is found by shifts.
    static constexpr std::size_t KrotkaLinia = 48, MaksHasel = 32;
    static_assert(KrotkaLinia <= MaksSkladanego);
    struct GotowaLinia {
        std::array<char, KrotkaLinia - 1> znaki{};
        std::uint8_t dlugosc = 0;
        std::array<char, 16> dopelnienie{};
    };
    static_assert(sizeof(GotowaLinia) == 64);
    std::array<std::array<GotowaLinia, MaksHasel>, 13> gotowe_{};
    std::array<std::vector<LiniaPola>, 13> linieLogu_;
    // Register names by name index, padded to 8 bytes, so that each is
    // copied in one move.
    struct Nazwa {
        std::array<char, 8> znaki{};
        std::uint8_t dlugosc = 0;
    };
    std::array<Nazwa, 32> nazwy_{};
    // TAKT's phase item "\rTAKT=0\t" as a word (the phase digit is added
    // to its seventh byte), and the name index it is written for (-1:
    // TAKT's name does not fit the word, every phase item goes the general way).
    std::uint64_t slowoTaktu_ = 0;
    int indeksTaktu_ = -1;
    // The separator line of a microinstruction before and after its RAPS,
    // "\r----...---- " and " ----...----" with the phase 0 item after it.
    static constexpr std::size_t DlugoscPoczatkuSeparatora = 22, DlugoscKoncaSeparatora = 29;
    std::array<char, 24> poczatekSeparatora_{};
    std::array<char, 32> koniecSeparatora_{};
    // The value part of the register items, "00FFh\    255" and a tab, of
    // the last value met with each low byte: a value met again is copied
    // whole. Every entry holds a value from the start. 32 bytes an entry,
    // so that it is found by a shift.
    struct TekstWartosci {
        std::array<char, 24> znaki{};
        std::int16_t wartosc = 0;
        std::uint8_t dlugosc = 0;
        std::array<char, 5> dopelnienie{};
    };
    static_assert(sizeof(TekstWartosci) == 32);
    std::array<TekstWartosci, 256> teksty_{};
    [[gnu::noinline]] static char* zapamietaj(TekstWartosci& t, char* p, std::int16_t wartosc);
    [[gnu::noinline]] void dopiszPrzypisanieNowe(int indeksNazwy, std::int16_t wartosc);
    bool wstrzymany_ = false; // no block for a full buffer: drop without file access
    std::deque<PlikZapisow::BlokLogu> zalegle_;
    bool zgloszony_ = false; // the failure was told; quiet until a write succeeds
};

} // namespace kantrix
