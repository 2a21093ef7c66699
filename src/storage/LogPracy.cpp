#include "storage/LogPracy.h"

#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "core/TekstyWartosci.h"
#include "core/Zegar.h"
#include "pm/PamiecMikroprogramu.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace kantrix {

// --- block stores -------------------------------------------------------------

int MagazynWPliku::ZnajdzBlok(int numerLogu) {
    return PlikZapisow::BlokDlaLogu(PlikZapisow::CzytajKatalog(plik_), numerLogu);
}

void MagazynWPliku::ZapiszBlok(int n, WpisKatalogu wpis, const PlikZapisow::BlokLogu& dane) {
    PlikZapisow::ZapiszBlok(plik_, n, wpis, dane);
}

MagazynWPamieci::MagazynWPamieci() {
    for (int n = 1; n <= PlikZapisow::LiczbaWpisow; ++n)
        katalog[static_cast<std::size_t>(n - 1)] = {
            static_cast<std::uint8_t>(n <= PlikZapisow::BlokiNowegoPliku ? 0 : 255), 0};
}

int MagazynWPamieci::ZnajdzBlok(int numerLogu) {
    return PlikZapisow::BlokDlaLogu(katalog, numerLogu);
}

void MagazynWPamieci::ZapiszBlok(int n, WpisKatalogu wpis, const PlikZapisow::BlokLogu& dane) {
    if (n < 1 || n > PlikZapisow::LiczbaWpisow) throw std::out_of_range("numer bloku");
    katalog[static_cast<std::size_t>(n - 1)] = wpis;
    bloki[static_cast<std::size_t>(n - 1)] = dane;
    ++liczbaZapisow;
}

// --- the writer -------------------------------------------------------------------

namespace {

constexpr std::string_view NazwyPol[] = {"", "S1", "D1", "S2", "D2", "S3", "D3", "C1", "C2", "Test", "ALU"};
constexpr std::string_view Kreski = "--------------------";

bool Ascii(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Texts with Polish letters, converted once.
const std::string& TekstBledu() {
    static const std::string t = NaCp1250("***** BŁĄD *****");
    return t;
}

} // namespace

LogPracy::LogPracy(StanProcesora& stan, const PamiecMikroprogramu& pm, Zegar& zegar)
    : stan_(stan), pm_(pm), zegar_(zegar) {
    // Field lines run on every executed field: their descriptions are
    // converted once here, not on each line.
    for (int p = pole::S1; p <= pole::Przesuniecie; ++p) {
        if (p == pole::NA) continue;
        const int rodzaj = p == pole::Przesuniecie ? pole::D2 : p;
        for (const auto& h : Slownik(rodzaj, p == pole::Przesuniecie)) {
            opisyCp1250_[static_cast<std::size_t>(p)].push_back(NaCp1250(h.opis));
            linieLogu_[static_cast<std::size_t>(p)].push_back(
                "\r" + std::string(NazwyPol[rodzaj]) + "\t___ " + NaCp1250(h.mnemonik) + " ___\t" +
                opisyCp1250_[static_cast<std::size_t>(p)].back() + "\t");
        }
    }
}

void LogPracy::DopiszPrzypisanie(std::string_view nazwa, std::int16_t wartosc) {
    if (!LogWlaczony) return;
    static constexpr char Cyfry[] = "0123456789ABCDEF";
    char t[48];
    const std::size_t n = nazwa.size() < 16 ? nazwa.size() : 16;
    std::memcpy(t, nazwa.data(), n);
    char* p = t + n;
    const auto w = static_cast<std::uint16_t>(wartosc);
    p[0] = ':';
    p[1] = '=';
    p[2] = Cyfry[w >> 12];
    p[3] = Cyfry[(w >> 8) & 15];
    p[4] = Cyfry[(w >> 4) & 15];
    p[5] = Cyfry[w & 15];
    std::memcpy(p + 6, "h\\    ", 6);
    p += 12;
    unsigned u = static_cast<unsigned>(wartosc < 0 ? -static_cast<int>(wartosc) : wartosc);
    if (wartosc < 0) *p++ = '-';
    p += u >= 10000 ? 5 : u >= 1000 ? 4 : u >= 100 ? 3 : u >= 10 ? 2 : 1;
    char* q = p;
    do {
        *--q = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    *p++ = '\t';
    DopiszDoBloku(std::string_view(t, static_cast<std::size_t>(p - t)));
    LiniaOtwarta = true;
}

void LogPracy::DopiszPrzypisanie(std::string_view nazwa, std::string_view tekst) {
    if (!LogWlaczony) return;
    char t[64];
    if (nazwa.size() + tekst.size() + 3 > sizeof t || !Ascii(nazwa) || !Ascii(tekst)) {
        DodajDoLogu(wiersz::Przypisanie, std::string(nazwa) + ":=" + std::string(tekst));
        return;
    }
    std::memcpy(t, nazwa.data(), nazwa.size());
    char* p = t + nazwa.size();
    *p++ = ':';
    *p++ = '=';
    std::memcpy(p, tekst.data(), tekst.size());
    p += tekst.size();
    *p++ = '\t';
    DopiszDoBloku(std::string_view(t, static_cast<std::size_t>(p - t)));
    LiniaOtwarta = true;
}

LogPracy::~LogPracy() = default;

void LogPracy::dopiszTekst(std::string_view utf8) {
    // Most log text is ASCII and goes into the buffer as it is.
    if (Ascii(utf8))
        DopiszDoBloku(utf8);
    else
        DopiszDoBloku(NaCp1250(utf8));
}

void LogPracy::dopiszLiczbe(int wartosc) {
    char cyfry[12];
    auto [koniec, ec] = std::to_chars(cyfry, cyfry + sizeof cyfry, wartosc);
    (void)ec;
    DopiszDoBloku(std::string_view(cyfry, static_cast<std::size_t>(koniec - cyfry)));
}

void LogPracy::DodajDoLogu(int rodzaj, std::string_view tekst) {
    if (!LogWlaczony) return;
    switch (rodzaj) {
    case wiersz::NowyWiersz: DopiszDoBloku("\r"); return;
    case wiersz::WierszBledu:
        DopiszDoBloku("\r");
        DopiszDoBloku(NazwaRejestruWgIndeksu(stan_.BiezacyRejestr));
        DopiszDoBloku(":=");
        dopiszTekst(tekst);
        DopiszDoBloku("   \t");
        DopiszDoBloku(TekstBledu());
        DopiszDoBloku("\t");
        return;
    case wiersz::Przypisanie:
        dopiszTekst(tekst);
        DopiszDoBloku("\t");
        LiniaOtwarta = true;
        return;
    case wiersz::Wartosc: {
        // Composed whole and written at once (the texts are short and ASCII
        // but for a value text, which goes its own way).
        const bool takt = tekst == "TAKT";
        char t[128];
        char* p = t;
        auto dodaj = [&p](std::string_view s) {
            std::memcpy(p, s.data(), s.size());
            p += s.size();
        };
        if (takt && stan_[rej::TAKT] == 0) {
            *p++ = '\r';
            dodaj(Kreski);
            *p++ = ' ';
            p = std::to_chars(p, p + 12, static_cast<int>(stan_[rej::RAPS])).ptr;
            *p++ = ' ';
            dodaj(Kreski);
            LiniaOtwarta = true;
        }
        if (LiniaOtwarta) *p++ = '\r';
        LiniaOtwarta = false;
        if (!stan_.LogujWartosci) {
            DopiszDoBloku(std::string_view(t, static_cast<std::size_t>(p - t)));
            return;
        }
        const std::string_view nazwa = NazwaRejestruWgIndeksu(stan_.BiezacyRejestr);
        dodaj(nazwa.substr(0, 16));
        *p++ = '=';
        if (takt) {
            p = std::to_chars(p, p + 12, static_cast<int>(stan_[rej::TAKT])).ptr;
        } else if (tekst.size() <= 24 && Ascii(tekst)) {
            dodaj(tekst);
        } else {
            DopiszDoBloku(std::string_view(t, static_cast<std::size_t>(p - t)));
            dopiszTekst(tekst);
            DopiszDoBloku("\t");
            return;
        }
        *p++ = '\t';
        DopiszDoBloku(std::string_view(t, static_cast<std::size_t>(p - t)));
        return;
    }
    case wiersz::Tekst:
        DopiszDoBloku("\r");
        dopiszTekst(tekst);
        return;
    default: break;
    }
    if (rodzaj >= pole::S1 && rodzaj <= pole::ALU) {
        // RAPS holds an address; the mask keeps a stray value inside the table.
        const int adres = static_cast<std::uint16_t>(stan_[rej::RAPS]) & 0xFF;
        // A text of the vocabulary (the row as it is now) has its whole line ready.
        const Mikrorozkaz& m = pm_.Zdekodowany(adres);
        const int indeksPola = m[rodzaj];
        if (indeksPola > 0) {
            const auto& linie = linieLogu_[static_cast<std::size_t>(
                rodzaj == pole::D2 && m[pole::C1] == C1_SHT ? pole::Przesuniecie : rodzaj)];
            if (indeksPola <= static_cast<int>(linie.size())) {
                DopiszDoBloku(linie[static_cast<std::size_t>(indeksPola - 1)]);
                return;
            }
        }
        const std::string& mnemonik = pm_.CzytajPole(adres, rodzaj);
        DopiszDoBloku("\r");
        DopiszDoBloku(NazwyPol[rodzaj]);
        DopiszDoBloku("\t___ ");
        dopiszTekst(mnemonik);
        DopiszDoBloku(" ___\t");
        if (!mnemonik.empty()) {
            const std::string& c1 = pm_.CzytajPole(adres, pole::C1);
            // The decoded row holds IndeksPola of this very text under this C1.
            const int indeks = pm_.Zdekodowany(adres)[rodzaj];
            const auto& opisy = opisyCp1250_[static_cast<std::size_t>(
                rodzaj == pole::D2 && c1 == "SHT" ? pole::Przesuniecie : rodzaj)];
            if (indeks > 0 && indeks <= static_cast<int>(opisy.size()))
                DopiszDoBloku(opisy[static_cast<std::size_t>(indeks - 1)]);
        }
        DopiszDoBloku("\t");
    }
}

void LogPracy::dopiszPrzezGranice(std::string_view bajty) {
    for (;;) {
        const std::size_t wolne = RozmiarBloku - wypelnienie_;
        if (bajty.size() <= wolne) {
            if (!bajty.empty()) std::memcpy(bufor_.data() + wypelnienie_, bajty.data(), bajty.size());
            wypelnienie_ += bajty.size();
            return;
        }
        if (wolne > 0) std::memcpy(bufor_.data() + wypelnienie_, bajty.data(), wolne);
        wypelnienie_ = RozmiarBloku;
        bajty.remove_prefix(wolne);
        if (wstrzymany_ || !zapiszBufor(static_cast<std::uint16_t>(RozmiarBloku))) {
            // No block for it: the rest is dropped and the buffer stays full,
            // so every later text of this log goes the same way, without
            // touching the file again.
            wstrzymany_ = true;
            pominiety_ = true;
            return;
        }
        wypelnienie_ = 0;
    }
}

bool LogPracy::zapiszBufor(std::uint16_t wypelnienie) {
    if (magazyn_ == nullptr) return false;
    try {
        const int k = magazyn_->ZnajdzBlok(numerLogu_);
        if (k == 0) return false;
        magazyn_->ZapiszBlok(k, {static_cast<std::uint8_t>(numerLogu_), wypelnienie}, bufor_);
        return true;
    } catch (const BladPliku& blad) {
        if (PoBledzie) PoBledzie(blad);
        return false;
    }
}

void LogPracy::DomknijLog() {
    if (!PlikLoguWybrany || !LogWlaczony) return;
    // Tried even after a failed block write: the file may be writable again.
    if (!zapiszBufor(static_cast<std::uint16_t>(wypelnienie_))) return;
    wstrzymany_ = false;
    if (wypelnienie_ == RozmiarBloku) wypelnienie_ = 0; // never stored twice
}

void LogPracy::ZakonczSymulacje() {
    DodajDoLogu(wiersz::NowyWiersz, {});
    DodajDoLogu(wiersz::NowyWiersz, {});
    DodajDoLogu(wiersz::Tekst, std::string(60, '*'));
    DodajDoLogu(wiersz::Tekst, " Symulację zakończono o godzinie " + zegar_.DlugiCzas() + ".");
    DodajDoLogu(wiersz::Tekst, " Ocena końcowa :\t" + std::to_string(stan_[rej::OCENA]));
    DodajDoLogu(wiersz::Tekst, " Ilość błędów  :\t" + std::to_string(stan_.LiczbaBledow));
}

void LogPracy::RozpocznijLog(const std::filesystem::path& plik, int numer) {
    if (numer < 1 || numer > PlikZapisow::LiczbaLogow) throw std::out_of_range("numer logu");
    magazynPliku_ = std::make_unique<MagazynWPliku>(plik);
    rozpocznij(*magazynPliku_, numer);
    plikLogu_ = plik;
}

void LogPracy::RozpocznijLog(MagazynBlokow& magazyn, int numer) {
    if (numer < 1 || numer > PlikZapisow::LiczbaLogow) throw std::out_of_range("numer logu");
    magazynPliku_.reset();
    plikLogu_.clear();
    rozpocznij(magazyn, numer);
}

void LogPracy::rozpocznij(MagazynBlokow& magazyn, int numer) {
    magazyn_ = &magazyn;
    numerLogu_ = numer;
    wypelnienie_ = 0;
    wstrzymany_ = false;
    pominiety_ = false;
    static constexpr std::string_view Dni[] = {"w Niedzielę", "w Poniedziałek", "we Wtorek", "w Środę",
                                               "w Czwartek",  "w Piątek",       "w Sobotę"};
    const int dzien = ((zegar_.DzienTygodnia() % 7) + 7) % 7;
    DodajDoLogu(wiersz::Tekst, "Log zapisano " + std::string(Dni[dzien]) + ",  " + zegar_.KrotkaData());
    DodajDoLogu(wiersz::NowyWiersz, {});
}

} // namespace kantrix
