// The lines the work log writer composes: every kind of line with its
// exact bytes (and none while logging is off), the field line of every
// vocabulary entry, the log's header and the summary at the end of a run.
#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "storage/PlikZapisow.h"
#include "test_log_wspolne.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

// BiezacyRejestr holds a name index rather than a register number, so rows go through this lookup.
// `rejestr` must be a valid row of TabelaRejestrow; nothing checks it, and a negative number would
// turn into a huge index.
std::uint8_t IndeksNazwy(int rejestr) {
    return TabelaRejestrow[static_cast<std::size_t>(rejestr)].indeksNazwy;
}

// The 12 is the RAPS value that the table test sets before each row. The closing "\r" is left out
// because what follows it depends on the row: "TAKT=0\t" with value logging on, nothing with it
// off.
const std::string Separator12 = "\r-------------------- 12 --------------------";

// Each row runs twice from fresh objects, once with logging on and once with it off, so no row
// depends on the one before.
TEST_F(LogPracyTest, RodzajeWierszyDopisujaDokladneBajty) {
    struct Przypadek {
        const char* nazwa;
        int rodzaj;
        // UTF-8, while `bajty` is Windows-1250: "Zażółć" goes in and "Za\xBF\xF3\xB3\xE6" must
        // come out. Field kinds and the plain line break ignore this text, hence "pominięty".
        std::string tekst;
        // Called after RAPS is set to 12 and the log is built, so a row may override RAPS or the
        // log's own flags.
        std::function<void(StanProcesora&, PamiecMikroprogramu&, LogPracy&)> przygotuj;
        std::string bajty;
        bool liniaOtwartaPo;
    };
    auto nic = [](StanProcesora&, PamiecMikroprogramu&, LogPracy&) {};
    const Przypadek przypadki[] = {
        {"nowy wiersz", wiersz::NowyWiersz, "pominięty", nic, "\r", false},
        {"pole S1", 1, "pominięty", [](auto&, auto& pm, auto&) { pm.UstawPole(12, pole::S1, "OLR"); },
         "\rS1\t___ OLR ___\tLR -> BUS\t", false},
        {"D2 pod SHT", 4, "",
         [](auto&, auto& pm, auto&) {
             // SHT in C1 of the same microprogram row makes D2 use its shift vocabulary. Without
             // it D2 is described as a bus transfer, as the next row shows with ILR.
             pm.UstawPole(12, pole::C1, "SHT");
             pm.UstawPole(12, pole::D2, "ALA");
         },
         "\rD2\t___ ALA ___\tarytmetyczne w lewo\t", false},
        {"D2 bez SHT", 4, "", [](auto&, auto& pm, auto&) { pm.UstawPole(12, pole::D2, "ILR"); },
         "\rD2\t___ ILR ___\tBUS -> RL\t", false},
        {"D3", 6, "", [](auto&, auto& pm, auto&) { pm.UstawPole(12, pole::D3, "ILR"); },
         "\rD3\t___ ILR ___\tBUS -> LR\t", false},
        {"C1 z polskim opisem", 7, "", [](auto&, auto& pm, auto&) { pm.UstawPole(12, pole::C1, "CWC"); },
         "\rC1\t___ CWC ___\tRozpocz\xEA"
         "cie CWC\t",
         false},
        {"puste pole Test", 9, "", nic, "\rTest\t___  ___\t\t", false},
        {"ALU z wiersza RAPS", 10, "",
         [](auto& s, auto& pm, auto&) {
             // The field is written to row 200 only, so the mnemonic appears only if the log takes
             // its row from RAPS and not from a fixed 12.
             s[rej::RAPS] = 200;
             pm.UstawPole(200, pole::ALU, "ONE");
         },
         "\rALU\t___ ONE ___\tALU = 1\t", false},
        {"błąd", wiersz::WierszBledu, "0001",
         [](auto& s, auto&, auto&) { s.BiezacyRejestr = IndeksNazwy(rej::A); },
         "\rA:=0001   \t***** B\xA3\xA5"
         "D *****\t",
         false},
        {"przypisanie", wiersz::Przypisanie, "BUS:=0005", nic, "BUS:=0005\t", true},
        {"separator cyklu", wiersz::Wartosc, "TAKT",
         [](auto& s, auto&, auto&) {
             // TAKT is left at its initial 0, which is what brings the separator. The printed 0
             // comes from the register, as the text passed in is just "TAKT".
             s.LogujWartosci = true;
             s.BiezacyRejestr = IndeksNazwy(rej::TAKT);
         },
         Separator12 + "\rTAKT=0\t", false},
        {"separator bez wartości", wiersz::Wartosc, "TAKT", nic, Separator12 + "\r", false},
        {"TAKT 2 po przypisaniu", wiersz::Wartosc, "TAKT",
         [](auto& s, auto&, auto& l) {
             s.LogujWartosci = true;
             s[rej::TAKT] = 2;
             s.BiezacyRejestr = IndeksNazwy(rej::TAKT);
             // An assignment leaves its line open, so the value must first close it with "\r". The
             // row for TAKT 5 shows that a closed line gets no such break.
             l.LiniaOtwarta = true;
         },
         "\rTAKT=2\t", false},
        {"TAKT 2 bez wartości", wiersz::Wartosc, "TAKT",
         [](auto& s, auto&, auto& l) {
             s[rej::TAKT] = 2;
             l.LiniaOtwarta = true;
         },
         "\r", false},
        {"TAKT 5, linia zamknięta, bez wartości", wiersz::Wartosc, "TAKT",
         [](auto& s, auto&, auto&) { s[rej::TAKT] = 5; }, "", false},
        {"wartość rejestru", wiersz::Wartosc, "0012",
         [](auto& s, auto&, auto&) {
             s.LogujWartosci = true;
             // For a register other than TAKT the value is the text itself: "0012" gives
             // "A=0012\t".
             s.BiezacyRejestr = IndeksNazwy(rej::A);
         },
         "A=0012\t", false},
        {"separator przy RAPS 0", wiersz::Wartosc, "TAKT", [](auto& s, auto&, auto&) { s[rej::RAPS] = 0; },
         "\r-------------------- 0 --------------------\r", false},
        {"tekst", wiersz::Tekst, "Zażółć", nic, "\rZa\xBF\xF3\xB3\xE6", false},
    };
    for (const auto& p : przypadki) {
        StanProcesora s;
        s[rej::RAPS] = 12;
        PamiecMikroprogramu m;
        LogPracy l(s, m, zegar);
        p.przygotuj(s, m, l);
        l.DodajDoLogu(p.rodzaj, p.tekst);
        EXPECT_EQ(l.Bufor(), p.bajty) << p.nazwa;
        EXPECT_EQ(l.LiniaOtwarta, p.liniaOtwartaPo) << p.nazwa;
        // Logging off: the same call adds nothing at all.
        StanProcesora s2;
        s2[rej::RAPS] = 12;
        PamiecMikroprogramu m2;
        LogPracy wylaczony(s2, m2, zegar);
        p.przygotuj(s2, m2, wylaczony);
        wylaczony.LogWlaczony = false;
        // Some rows open the line in `przygotuj`, so the flag is compared with its value before
        // the call, not with false. With logging off, "TAKT 2 po przypisaniu" must keep it true,
        // although the same call clears it when logging is on.
        const bool linia = wylaczony.LiniaOtwarta;
        wylaczony.DodajDoLogu(p.rodzaj, p.tekst);
        EXPECT_EQ(wylaczony.Wypelnienie(), 0u) << p.nazwa;
        EXPECT_EQ(wylaczony.LiniaOtwarta, linia) << p.nazwa;
    }
}

TEST_F(LogPracyTest, WierszPolaKazdegoHaslaNiesieJegoOpis) {
    for (int p = pole::S1; p <= pole::ALU; ++p) {
        for (bool sht : {false, true}) {
            // D2 alone has a second vocabulary under SHT, so other fields go through the loop
            // once.
            if (sht && p != pole::D2) continue;
            for (const auto& h : Slownik(p, sht)) {
                PamiecMikroprogramu m;
                // C1 goes first: when `p` is C1 itself, the next write replaces this value with
                // the entry under test.
                m.UstawPole(12, pole::C1, sht ? "SHT" : "");
                m.UstawPole(12, p, h.mnemonik);
                LogPracy l(stan, m, zegar);
                l.DodajDoLogu(p, {});
                // Read back after both writes, because the description of D2 depends on C1.
                const std::string c1 = m.CzytajPole(12, pole::C1);
                EXPECT_EQ(l.Bufor(), "\r" + std::string(NaglowekPola(p)) + "\t___ " +
                                         std::string(h.mnemonik) + " ___\t" +
                                         NaCp1250(OpisPola(p, h.mnemonik, c1)) + "\t")
                    << p << " " << h.mnemonik;
            }
        }
    }
}

TEST_F(LogPracyTest, NieznaneRodzajeNicNieDopisuja) {
    stan.LogujWartosci = true;
    // Value logging is on, so silence cannot come from that switch. One log takes all the kinds,
    // and a single check after the loop covers them together.
    for (int rodzaj : {-1, 11, 12, 15, 19, 23, 24, 26, 100, 255})
        log.DodajDoLogu(rodzaj, "tekst");
    EXPECT_EQ(log.Wypelnienie(), 0u);
}

TEST_F(LogPracyTest, NaglowekZDniemTygodnia) {
    struct Przypadek {
        int dzien;
        // A literal is split where the letter after a hex escape is itself a hex digit: "\xB3ek"
        // would be read as \xB3e. "\xB9tek" needs no split, since t is not one.
        std::string fraza; // Windows-1250
    } przypadki[] = {
        {0, "w Niedziel\xEA"},
        {1, "w Poniedzia\xB3"
            "ek"},
        {2, "we Wtorek"},
        {3, "w \x8Crod\xEA"},
        {4, "w Czwartek"},
        {5, "w Pi\xB9tek"},
        {6, "w Sobot\xEA"},
    };
    for (const auto& p : przypadki) {
        zegar.dzien = p.dzien;
        zegar.data = "12.03.2024";
        MagazynWPamieci m;
        // The same log is started again for each day, and the exact comparison shows that a start
        // discards the previous header.
        log.RozpocznijLog(m, 4);
        EXPECT_EQ(log.Bufor(), "\rLog zapisano " + p.fraza + ",  12.03.2024\r") << p.dzien;
        EXPECT_EQ(log.NumerLogu(), 4);
    }
}

TEST_F(LogPracyTest, PodsumowanieSymulacji) {
    zegar.czas = "9:07:44";
    // The mark comes from a register and the error count from a plain counter; different values, 4
    // and 3, would reveal a swap.
    stan[rej::OCENA] = 4;
    stan.LiczbaBledow = 3;
    // No log was started, so the buffer holds the summary alone. Each line begins with "\r", which
    // makes the first two empty.
    log.ZakonczSymulacje();
    EXPECT_EQ(log.Bufor(), "\r\r\r" + std::string(60, '*') +
                               "\r Symulacj\xEA zako\xF1"
                               "czono o godzinie 9:07:44."
                               "\r Ocena ko\xF1"
                               "cowa :\t4"
                               "\r Ilo\x9C\xE6 b\xB3\xEA"
                               "d\xF3w  :\t3");
}

} // namespace
