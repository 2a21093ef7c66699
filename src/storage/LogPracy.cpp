// The work log writer's life: its tables built once (register names, value
// texts, the cycle's phase and separator items, the field lines), the start
// of a log with its header, and the summary at the end of a simulation.
#include "storage/LogPracy.h"

#include "core/FormatLogu.h"
#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "core/Zegar.h"
#include "storage/LogPracyWspolne.h"

#include <cstring>
#include <stdexcept>

namespace kantrix {

namespace {

using format_logu::Kreski;
using log_pracy::NazwyPol;

} // namespace

// Builds the lookup tables that the writing methods copy from during a run. No log is started
// here: magazyn_ stays null until RozpocznijLog.
LogPracy::LogPracy(StanProcesora& stan, const PamiecMikroprogramu& pm, Zegar& zegar)
    : stan_(stan), pm_(pm), zegar_(zegar) {
    for (std::size_t n = 0; n < nazwy_.size(); ++n) {
        // Cut to the 8 bytes znaki holds; a shorter name keeps zero bytes after it.
        const std::string_view t = NazwaRejestruWgIndeksu(static_cast<int>(n)).substr(0, 8);
        if (!t.empty()) std::memcpy(nazwy_[n].znaki.data(), t.data(), t.size());
        nazwy_[n].dlugosc = static_cast<std::uint8_t>(t.size());
    }
    for (std::size_t i = 0; i < teksty_.size(); ++i) {
        char t[MaksSkladanego] = {};
        // Entry i starts with value i, so entry 255 holds 255 until another value with the low
        // byte FFh, such as 511, is met. The text composed into t is thrown away; the call is made
        // for the entry it fills.
        zapamietaj(teksty_[i], t, static_cast<std::int16_t>(i));
    }
    // TAKT's phase item as one word, when its name is the usual four letters.
    const Nazwa& takt = nazwy_[TabelaRejestrow[rej::TAKT].indeksNazwy & 31u];
    // With a name of another length indeksTaktu_ stays -1 and the separator tables stay zero.
    if (takt.dlugosc == 4) {
        char slowo[8] = {'\r', takt.znaki[0], takt.znaki[1], takt.znaki[2], takt.znaki[3], '=', '0', '\t'};
        // Copied in the machine's byte order: on a little-endian one the digit at index 6 is bits
        // 48 to 55, so phase 3 is added as 3 shifted left by 48.
        std::memcpy(&slowoTaktu_, slowo, 8);
        indeksTaktu_ = TabelaRejestrow[rej::TAKT].indeksNazwy;
        static_assert(DlugoscPoczatkuSeparatora == Kreski.size() + 2 && DlugoscKoncaSeparatora == Kreski.size() + 9);
        poczatekSeparatora_[0] = '\r';
        std::memcpy(poczatekSeparatora_.data() + 1, Kreski.data(), Kreski.size());
        poczatekSeparatora_[1 + Kreski.size()] = ' ';
        koniecSeparatora_[0] = ' ';
        std::memcpy(koniecSeparatora_.data() + 1, Kreski.data(), Kreski.size());
        std::memcpy(koniecSeparatora_.data() + 1 + Kreski.size(), slowo, 8);
    }
    // Field lines run on every executed field: their descriptions are
    // converted once here, not on each line.
    for (int p = pole::S1; p <= pole::Przesuniecie; ++p) {
        if (p == pole::NA) continue;
        // Shifts use D2's name with a vocabulary of their own, but are stored under the index
        // Przesuniecie, apart from D2's entries.
        const int rodzaj = p == pole::Przesuniecie ? pole::D2 : p;
        for (const auto& h : Slownik(rodzaj, p == pole::Przesuniecie)) {
            opisyCp1250_[static_cast<std::size_t>(p)].push_back(NaCp1250(h.opis));
            auto& linie = linieLogu_[static_cast<std::size_t>(p)];
            linie.push_back("\r" + std::string(NazwyPol[rodzaj]) + "\t___ " + NaCp1250(h.mnemonik) + " ___\t" +
                            opisyCp1250_[static_cast<std::size_t>(p)].back() + "\t");
            const std::string& linia = linie.back();
            // The size is taken after push_back, so the first entry gets index 1 and the last one
            // kept here is 31. A line of at most 47 bytes just fills znaki; longer lines and later
            // entries are found only in linieLogu_.
            if (linie.size() < MaksHasel && linia.size() < KrotkaLinia) {
                GotowaLinia& g = gotowe_[static_cast<std::size_t>(p)][linie.size()];
                std::memcpy(g.znaki.data(), linia.data(), linia.size());
                g.dlugosc = static_cast<std::uint8_t>(linia.size());
            }
        }
    }
}

LogPracy::~LogPracy() = default;

// The summary goes through DodajDoLogu like other text, so it is skipped while LogWlaczony is
// false. Its last part stays in the buffer until DomknijLog writes it.
void LogPracy::ZakonczSymulacje() {
    DodajDoLogu(wiersz::NowyWiersz, {});
    DodajDoLogu(wiersz::NowyWiersz, {});
    DodajDoLogu(wiersz::Tekst, std::string(format_logu::DlugoscGwiazdek, '*'));
    DodajDoLogu(wiersz::Tekst, format_logu::LiniaKonca(" ", zegar_.DlugiCzas()));
    DodajDoLogu(wiersz::Tekst, format_logu::LiniaOceny(" ", stan_[rej::OCENA]));
    DodajDoLogu(wiersz::Tekst, format_logu::LiniaBledow(" ", stan_.LiczbaBledow));
}

void LogPracy::RozpocznijLog(const std::filesystem::path& plik, int numer) {
    if (numer < 1 || numer > PlikZapisow::LiczbaLogow) throw std::out_of_range("numer logu");
    // Made before the members change, so an exception here leaves the current log as it was.
    auto nowy = std::make_unique<MagazynWPliku>(plik);
    // Moving the pointer does not move the store: magazyn_ still points to it, and rozpocznij
    // needs that when the old log has unwritten blocks.
    poprzedniMagazyn_ = std::move(magazynPliku_);
    poprzedniPlik_ = plikLogu_;
    magazynPliku_ = std::move(nowy);
    plikLogu_ = plik;
    rozpocznij(*magazynPliku_, numer);
}

// The caller's store is held by plain pointer, also in a debt left behind by its log, so it must
// outlive both.
void LogPracy::RozpocznijLog(MagazynBlokow& magazyn, int numer) {
    if (numer < 1 || numer > PlikZapisow::LiczbaLogow) throw std::out_of_range("numer logu");
    poprzedniMagazyn_ = std::move(magazynPliku_);
    poprzedniPlik_ = plikLogu_;
    plikLogu_.clear();
    rozpocznij(magazyn, numer);
}

void LogPracy::rozpocznij(MagazynBlokow& magazyn, int numer) {
    // What the log before still owes its file is kept, with its store.
    if (!zalegle_.empty() || czesciowy_) {
        Zaleglosc z;
        // Still the old log's store and number, which is why this runs before the assignments
        // below. wlasny keeps that store alive; it is null when the caller owns it.
        z.magazyn = magazyn_;
        z.wlasny = std::move(poprzedniMagazyn_);
        z.plik = poprzedniPlik_;
        z.numer = numerLogu_;
        z.pelne.swap(zalegle_);
        z.czesciowy = czesciowy_;
        z.wypelnienieCzesciowego = wypelnienieCzesciowego_;
        pozostawione_.push_back(std::move(z));
    }
    // Frees the old store if nothing was owed; otherwise the pointer has already moved into the
    // debt.
    poprzedniMagazyn_.reset();
    czesciowy_.reset();
    zgloszonoBiezacego_ = 0;
    magazyn_ = &magazyn;
    numerLogu_ = numer;
    // Empties the buffer without writing it, so DomknijLog has to come first if the old log's last
    // text is to be kept.
    wypelnienie_ = 0;
    wstrzymany_ = false;
    pominiety_ = false;
    zalegle_.clear();
    zgloszony_ = false;
    // The remainder of a negative number is negative in C++: -1 gives -1, then 6, so the index
    // stays within 0 to 6.
    const int dzien = ((zegar_.DzienTygodnia() % 7) + 7) % 7;
    // Written last, since the header is the first text in the emptied buffer.
    DodajDoLogu(wiersz::Tekst, std::string(format_logu::Naglowek) +
                                   std::string(format_logu::DniNaglowka[dzien]) +
                                   std::string(format_logu::PoDniu) + zegar_.KrotkaData());
    DodajDoLogu(wiersz::NowyWiersz, {});
}

} // namespace kantrix
