// The work log writer composing the items of a run straight into the block:
// the register, value and code items, the cycle's phase items with the
// separator line, the field lines and the other kinds of line. The item
// functions run on every microinstruction; they and the helpers they inline
// are kept together here.
#include "storage/LogPracy.h"

#include "core/FormatLogu.h"
#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "core/TekstyWartosci.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracyWspolne.h"

#include <array>
#include <bit>
#include <cstring>

namespace kantrix {

// Items composed as words are laid out for a little-endian machine.
static_assert(std::endian::native == std::endian::little);

namespace {

using format_logu::Kreski;
using log_pracy::NazwyPol;

bool Ascii(std::string_view t) {
    // Eight characters a step: no byte with its high bit set.
    std::uint64_t lub = 0;
    std::size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        std::uint64_t osiem;
        std::memcpy(&osiem, t.data() + i, 8);
        lub |= osiem;
    }
    if (i + 4 <= t.size()) {
        std::uint32_t cztery;
        std::memcpy(&cztery, t.data() + i, 4);
        lub |= cztery;
        i += 4;
    }
    for (; i < t.size(); ++i)
        lub |= static_cast<unsigned char>(t[i]);
    return (lub & 0x8080808080808080u) == 0;
}

// Texts with Polish letters, converted once.
const std::string& TekstBledu() {
    static const std::string t = NaCp1250(format_logu::ZnakBledu);
    return t;
}

} // namespace

template <class F> void LogPracy::zloz(F&& skladaj) {
    // The room past the block always takes a whole item.
    // The fill mark read once: the bytes stored may alias it.
    const std::size_t wypelnienie = wypelnienie_;
    char* poczatek = bufor_.data() + wypelnienie;
    const auto dlugosc = static_cast<std::size_t>(skladaj(poczatek) - poczatek);
    if (dlugosc <= RozmiarBloku - wypelnienie) [[likely]]
        wypelnienie_ = wypelnienie + dlugosc;
    else
        przelejZapas(dlugosc);
}

void LogPracy::przelejZapas(std::size_t dlugosc) {
    char t[MaksSkladanego];
    std::memcpy(t, bufor_.data() + wypelnienie_, dlugosc);
    dopiszPrzezGranice(std::string_view(t, dlugosc));
}

namespace {

// The numbers 0 to 999 as three digits with leading zeros, first digit in
// the lowest byte, and in the highest byte the count of digits without
// them (1 for 0).
constexpr std::array<std::uint32_t, 1000> TrzyCyfry = [] {
    std::array<std::uint32_t, 1000> t{};
    for (std::uint32_t i = 0; i < 1000; ++i)
        t[i] = ('0' + i / 100) | ('0' + i / 10 % 10) << 8 | ('0' + i % 10) << 16 |
               std::uint32_t{i >= 100 ? 3u : i >= 10 ? 2u : 1u} << 24;
    return t;
}();

// The digits of 0 to 999 without leading zeros, in one move of four bytes
// (what lies past them is left for the next byte to cover).
inline char* ZapiszDoTysiaca(char* p, std::uint32_t cyfry) {
    const std::uint32_t ile = cyfry >> 24;
    const std::uint32_t slowo = cyfry >> (24 - 8 * ile);
    std::memcpy(p, &slowo, 4);
    return p + ile;
}

// The signed decimal text of a word (TekstDziesietny's), at most 6
// characters, written at p up to 8 bytes far; returns past its end.
inline char* ZapiszLiczbe(char* p, std::int16_t wartosc) {
    auto u = static_cast<std::uint32_t>(wartosc < 0 ? -static_cast<int>(wartosc) : wartosc);
    if (wartosc < 0) *p++ = '-';
    // Most values are a flag, a clock phase or a small number.
    if (u < 10) {
        *p = static_cast<char>('0' + u);
        return p + 1;
    }
    if (u < 1000) return ZapiszDoTysiaca(p, TrzyCyfry[u]);
    const std::uint32_t tysiace = u / 1000;
    p = ZapiszDoTysiaca(p, TrzyCyfry[tysiace]);
    std::memcpy(p, &TrzyCyfry[u - tysiace * 1000], 4);
    return p + 3;
}

// "00FFh\", four spaces, then the signed decimal; returns past the end.
char* HexIDziesietnie(char* p, std::int16_t wartosc) {
    TekstHex4(static_cast<std::uint16_t>(wartosc), p);
    std::memcpy(p + 4, "h\\    ", 6);
    return ZapiszLiczbe(p + 10, wartosc);
}

// A register's name, kept padded to 8 bytes and copied in one move, and
// ":="; returns past them.
inline char* NazwaPrzypisania(char* p, const std::array<char, 8>& znaki, std::size_t dlugosc) {
    std::memcpy(p, znaki.data(), 8);
    p += dlugosc;
    p[0] = ':';
    p[1] = '=';
    return p + 2;
}

} // namespace

void LogPracy::DopiszPrzypisanie(int indeksNazwy, std::int16_t wartosc) {
    if (!LogWlaczony) return;
    const TekstWartosci& zapamietany = teksty_[static_cast<std::uint16_t>(wartosc) % teksty_.size()];
    // A value not met last: composed out of line, so that this path saves no registers.
    if (zapamietany.wartosc != wartosc) [[unlikely]] return dopiszPrzypisanieNowe(indeksNazwy, wartosc);
    const Nazwa& nazwa = nazwy_[static_cast<std::size_t>(indeksNazwy) & 31];
    LiniaOtwarta = true;
    zloz([&](char* p) {
        p = NazwaPrzypisania(p, nazwa.znaki, nazwa.dlugosc);
        std::memcpy(p, zapamietany.znaki.data(), zapamietany.znaki.size());
        return p + zapamietany.dlugosc;
    });
}

void LogPracy::dopiszPrzypisanieNowe(int indeksNazwy, std::int16_t wartosc) {
    TekstWartosci& zapamietany = teksty_[static_cast<std::uint16_t>(wartosc) % teksty_.size()];
    const Nazwa& nazwa = nazwy_[static_cast<std::size_t>(indeksNazwy) & 31];
    LiniaOtwarta = true;
    zloz([&](char* p) { return zapamietaj(zapamietany, NazwaPrzypisania(p, nazwa.znaki, nazwa.dlugosc), wartosc); });
}

char* LogPracy::zapamietaj(TekstWartosci& t, char* p, std::int16_t wartosc) {
    char* const koniec = HexIDziesietnie(p, wartosc);
    *koniec = '\t';
    t.wartosc = wartosc;
    t.dlugosc = static_cast<std::uint8_t>(koniec + 1 - p);
    std::memcpy(t.znaki.data(), p, t.znaki.size());
    return koniec + 1;
}

void LogPracy::DopiszPrzypisanie(std::string_view nazwa, std::string_view tekst) {
    if (!LogWlaczony) return;
    if (nazwa.size() == 4 && tekst.size() == 12) {
        // The code item of every cycle, "RBPS:=" and 12 digits: moves of
        // fixed sizes, and the ASCII check on the same words.
        std::uint32_t n4, t4;
        std::uint64_t t8;
        std::memcpy(&n4, nazwa.data(), 4);
        std::memcpy(&t8, tekst.data(), 8);
        std::memcpy(&t4, tekst.data() + 8, 4);
        if (((n4 | t4 | static_cast<std::uint32_t>(t8 | t8 >> 32)) & 0x80808080u) == 0) {
            zloz([&](char* p) {
                std::memcpy(p, &n4, 4);
                std::memcpy(p + 4, ":=", 2);
                std::memcpy(p + 6, &t8, 8);
                std::memcpy(p + 14, &t4, 4);
                p[18] = '\t';
                return p + 19;
            });
            LiniaOtwarta = true;
            return;
        }
    }
    if (nazwa.size() + tekst.size() + 3 > 64 || !Ascii(nazwa) || !Ascii(tekst)) {
        DodajDoLogu(wiersz::Przypisanie, std::string(nazwa) + ":=" + std::string(tekst));
        return;
    }
    zloz([&](char* p) {
        if (!nazwa.empty()) std::memcpy(p, nazwa.data(), nazwa.size());
        p += nazwa.size();
        *p++ = ':';
        *p++ = '=';
        if (!tekst.empty()) std::memcpy(p, tekst.data(), tekst.size());
        p += tekst.size();
        *p++ = '\t';
        return p;
    });
    LiniaOtwarta = true;
}

void LogPracy::DopiszKod(std::string_view kod) {
    if (!LogWlaczony) return;
    if (kod.size() == 12) [[likely]] {
        // The usual 12 digits: moves of fixed sizes, and the ASCII check on
        // the same words.
        std::uint64_t k8;
        std::uint32_t k4;
        std::memcpy(&k8, kod.data(), 8);
        std::memcpy(&k4, kod.data() + 8, 4);
        if (((k4 | static_cast<std::uint32_t>(k8 | k8 >> 32)) & 0x80808080u) == 0) [[likely]] {
            LiniaOtwarta = true;
            zloz([&](char* p) {
                std::memcpy(p, "RBPS:=\t\t", 8);
                std::memcpy(p + 6, &k8, 8);
                std::memcpy(p + 14, &k4, 4);
                p[18] = '\t';
                return p + 19;
            });
            return;
        }
    }
    DopiszPrzypisanie("RBPS", kod);
}

void LogPracy::dopiszTekst(std::string_view utf8) {
    // Most log text is ASCII and goes into the buffer as it is.
    if (Ascii(utf8))
        DopiszDoBloku(utf8);
    else
        DopiszDoBloku(NaCp1250(utf8));
}

inline char* LogPracy::poczatekWartosci(char* p, bool separator, bool zNazwa) {
    if (separator) {
        *p++ = '\r';
        std::memcpy(p, Kreski.data(), Kreski.size());
        p += Kreski.size();
        *p++ = ' ';
        p = ZapiszLiczbe(p, stan_[rej::RAPS]);
        *p++ = ' ';
        std::memcpy(p, Kreski.data(), Kreski.size());
        p += Kreski.size();
        LiniaOtwarta = true;
    }
    if (LiniaOtwarta) *p++ = '\r';
    LiniaOtwarta = false;
    if (!zNazwa) return p;
    const Nazwa& nazwa = nazwy_[stan_.BiezacyRejestr & 31u];
    std::memcpy(p, nazwa.znaki.data(), 8);
    p += nazwa.dlugosc;
    *p++ = '=';
    return p;
}

inline void LogPracy::dopiszWartosc(bool takt, std::int16_t wartosc) {
    if (!LogWlaczony) return;
    const bool zWartoscia = stan_.LogujWartosci;
    zloz([&](char* p) {
        p = poczatekWartosci(p, takt && wartosc == 0, zWartoscia);
        if (!zWartoscia) return p;
        p = ZapiszLiczbe(p, wartosc);
        *p++ = '\t';
        return p;
    });
}

void LogPracy::DopiszWartosc(std::int16_t wartosc) {
    if (!LogWlaczony) return;
    if (!stan_.LogujWartosci) return dopiszWartosc(false, wartosc);
    // The break of an open line written always and kept only when the line
    // is open: no branch.
    const Nazwa& nazwa = nazwy_[stan_.BiezacyRejestr & 31u];
    const unsigned otwarta = LiniaOtwarta;
    LiniaOtwarta = false;
    zloz([&](char* p) {
        *p = '\r';
        p += otwarta;
        std::memcpy(p, nazwa.znaki.data(), 8);
        p += nazwa.dlugosc;
        *p++ = '=';
        p = ZapiszLiczbe(p, wartosc);
        *p++ = '\t';
        return p;
    });
}

void LogPracy::DopiszTakt() {
    const StanProcesora& s = stan_;
    const auto faza = static_cast<std::uint16_t>(s[rej::TAKT]);
    // The cycle's own phase items: TAKT's name, values logged, one digit.
    if (LogWlaczony && s.LogujWartosci && s.BiezacyRejestr == indeksTaktu_) [[likely]] {
        // Each is one word, "\rTAKT=5\t", without its break when no line
        // is open.
        if (static_cast<unsigned>(faza - 1) < 9u) [[likely]] {
            const unsigned otwarta = LiniaOtwarta;
            LiniaOtwarta = false;
            zloz([&](char* p) {
                const std::uint64_t slowo = (slowoTaktu_ + (std::uint64_t{faza} << 48)) >> (8 - 8 * otwarta);
                std::memcpy(p, &slowo, 8);
                return p + 7 + otwarta;
            });
            return;
        }
        if (faza == 0) return dopiszTaktZero();
    }
    dopiszTaktOgolnie();
}

void LogPracy::dopiszTaktZero() {
    // The separator line of the microinstruction, then the phase item.
    LiniaOtwarta = false;
    zloz([&](char* p) {
        std::memcpy(p, poczatekSeparatora_.data(), poczatekSeparatora_.size());
        // RAPS holds an address, 0 to 255.
        const auto raps = static_cast<std::uint16_t>(stan_[rej::RAPS]);
        p = raps < 1000 ? ZapiszDoTysiaca(p + DlugoscPoczatkuSeparatora, TrzyCyfry[raps])
                        : ZapiszLiczbe(p + DlugoscPoczatkuSeparatora, static_cast<std::int16_t>(raps));
        std::memcpy(p, koniecSeparatora_.data(), koniecSeparatora_.size());
        return p + DlugoscKoncaSeparatora;
    });
}

void LogPracy::dopiszTaktOgolnie() {
    dopiszWartosc(true, stan_[rej::TAKT]);
}

void LogPracy::dodajDoLogu(int rodzaj, std::string_view tekst) {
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
        if (tekst == "TAKT") {
            DopiszTakt();
            return;
        }
        // Composed whole straight into the block (the texts are short and
        // ASCII, but for a value text, which goes its own way).
        const bool wartosc = stan_.LogujWartosci;
        const bool prosty = tekst.size() <= 24 && Ascii(tekst);
        zloz([&](char* p) {
            p = poczatekWartosci(p, false, wartosc);
            if (!wartosc || !prosty) return p;
            if (!tekst.empty()) std::memcpy(p, tekst.data(), tekst.size());
            p += tekst.size();
            *p++ = '\t';
            return p;
        });
        if (wartosc && !prosty) {
            dopiszTekst(tekst);
            DopiszDoBloku("\t");
        }
        return;
    }
    case wiersz::Tekst:
        DopiszDoBloku("\r");
        dopiszTekst(tekst);
        return;
    default: break;
    }
    if (rodzaj >= pole::S1 && rodzaj <= pole::ALU) dopiszPole(rodzaj);
}

void LogPracy::dopiszPole(int rodzaj) {
    // RAPS holds an address; the mask keeps a stray value inside the table.
    const int adres = static_cast<std::uint16_t>(stan_[rej::RAPS]) & 0xFF;
    // A text of the vocabulary (the row as it is now) has its whole line ready.
    const Mikrorozkaz& m = pm_.Zdekodowany(adres);
    const std::size_t indeks = m[rodzaj];
    const auto tabela = static_cast<std::size_t>(rodzaj == pole::D2 && m[pole::C1] == C1_SHT ? pole::Przesuniecie : rodzaj);
    if (indeks < MaksHasel) [[likely]] {
        const GotowaLinia& linia = gotowe_[tabela][indeks];
        if (linia.dlugosc != 0) [[likely]] {
            zloz([&](char* p) {
                std::memcpy(p, &linia, KrotkaLinia);
                return p + linia.dlugosc;
            });
            return;
        }
    }
    dopiszPoleInaczej(adres, rodzaj);
}

void LogPracy::DopiszPole(int rodzaj) {
    if (!LogWlaczony) return;
    if (rodzaj >= wiersz::PierwszePole && rodzaj <= wiersz::OstatniePole) [[likely]]
        dopiszPole(rodzaj);
    else
        DodajDoLogu(rodzaj, {});
}

void LogPracy::dopiszPoleInaczej(int adres, int rodzaj) {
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
    dopiszPoleZPamieci(adres, rodzaj);
}

void LogPracy::dopiszPoleZPamieci(int adres, int rodzaj) {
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

} // namespace kantrix
