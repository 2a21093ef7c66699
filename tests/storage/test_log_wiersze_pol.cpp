// Field lines come ready-made for every vocabulary entry; they must still
// follow the row as it is at the moment of the line (the user may edit the
// microprogram while a cycle waits), foreign texts included.
#include "core/FormatLogu.h"
#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "core/TekstyWartosci.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "wspolne/ZegarStaly.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kantrix {
namespace {

TEST(WierszePolLogu, LiniaCzytaWierszTakiJakiJestTeraz) {
    StanProcesora stan;
    stan[rej::RAPS] = 7;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    LogPracy log(stan, pm, zegar);
    struct Krok {
        int pole;
        const char* tekst;
        const char* c1;
        std::string linia;
    } kroki[] = {
        {pole::S1, "OLR", "", "\rS1\t___ OLR ___\tLR -> BUS\t"},
        {pole::S1, "ORR", "", "\rS1\t___ ORR ___\tRR -> BUS\t"},
        {pole::S1, "XYZ", "", "\rS1\t___ XYZ ___\t\t"},
        {pole::D2, "ALA", "SHT", "\rD2\t___ ALA ___\tarytmetyczne w lewo\t"},
        {pole::D2, "ALA", "", "\rD2\t___ ALA ___\t\t"},
        {pole::D2, "IA", "SHT", "\rD2\t___ IA ___\t\t"},
        {pole::D2, "IA", "", "\rD2\t___ IA ___\tBUS -> A\t"},
        {pole::TEST, "TIND", "", "\rTest\t___ TIND ___\t" + NaCp1250("Adresowanie pośrednie") + "\t"},
        {pole::ALU, "", "", "\rALU\t___  ___\t\t"},
    };
    std::size_t od = 0;
    for (const Krok& k : kroki) {
        SCOPED_TRACE(k.linia);
        pm.UstawPole(7, pole::C1, k.c1);
        pm.UstawPole(7, k.pole, k.tekst);
        log.DodajDoLogu(k.pole, {});
        EXPECT_EQ(log.Bufor().substr(od), k.linia);
        od = log.Bufor().size();
    }
}

// A log being written into an in-memory slot file, for items that cross the
// ends of its 2000-byte blocks.
class LogNaGranicyBloku : public ::testing::Test {
protected:
    void SetUp() override {
        log.PlikLoguWybrany = true;
        log.RozpocznijLog(magazyn, 1);
        stan.LogujWartosci = true;
    }
    // The log started again in an empty directory and filled up to `przed`
    // bytes before the end of its first block; returns what it holds.
    std::string DoKoncaBloku(std::size_t przed) {
        magazyn.katalog = pusty_;
        log.RozpocznijLog(magazyn, 1);
        const std::string naglowek(log.Bufor());
        const std::string wypelnienie(PlikZapisow::RozmiarBloku - przed - naglowek.size(), 'x');
        log.DopiszDoBloku(wypelnienie);
        return naglowek + wypelnienie;
    }
    // The log closed and read back block by block.
    std::string Zapisany() {
        log.DomknijLog();
        std::string zapisane;
        for (int n = 1; n <= PlikZapisow::LiczbaWpisow; ++n) {
            const auto& wpis = magazyn.katalog[static_cast<std::size_t>(n - 1)];
            if (wpis.numerLogu != 1) continue;
            zapisane.append(magazyn.bloki[static_cast<std::size_t>(n - 1)].data(), wpis.wypelnienie);
        }
        return zapisane;
    }
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    MagazynWPamieci magazyn; // outlives the log that writes into it
    const PlikZapisow::Katalog pusty_ = magazyn.katalog;
    LogPracy log{stan, pm, zegar};
};

// The register items composed straight into the block keep their bytes when
// the block fills in the middle of one.
TEST_F(LogNaGranicyBloku, PozycjeRejestrowNaGranicyBloku) {
    std::string oczekiwane(log.Bufor());
    for (int i = 0; i < 400; ++i) {
        const auto w = static_cast<std::int16_t>(i * 331 - 30000);
        log.DopiszPrzypisanie(TabelaRejestrow[rej::RAPS].indeksNazwy, w);
        oczekiwane += "RAPS:=" + TekstHex(w) + "h\\    " + std::to_string(w) + "\t";
        stan.BiezacyRejestr = TabelaRejestrow[rej::TAKT].indeksNazwy;
        stan[rej::TAKT] = static_cast<std::int16_t>(i % 8);
        log.DodajDoLogu(wiersz::Wartosc, "TAKT");
        if (i % 8 == 0) oczekiwane += "\r-------------------- 0 --------------------";
        oczekiwane += "\rTAKT=" + std::to_string(i % 8) + "\t";
        log.DopiszPrzypisanie("RBPS", "500004000000");
        oczekiwane += "RBPS:=500004000000\t";
    }
    EXPECT_GT(oczekiwane.size(), 3 * PlikZapisow::RozmiarBloku);
    EXPECT_EQ(Zapisany(), oczekiwane);
}

// A value item written from the word has the bytes of the item written
// from its text, whether values are logged or not and a line is open or not;
// TAKT's the bytes of the "TAKT" item, the separator at phase 0 included.
TEST(WierszePolLogu, WartoscZSlowaJakZTekstu) {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    LogPracy zTekstu(stan, pm, zegar), zSlowa(stan, pm, zegar);
    stan[rej::RAPS] = 17;
    for (const bool logujWartosci : {true, false})
        for (const bool liniaOtwarta : {true, false})
            for (const int w : {0, 5, 7, -1, 10, 99, 100, 12345, 32767, -32768}) {
                SCOPED_TRACE(std::to_string(w) + (logujWartosci ? " logged" : "") +
                             (liniaOtwarta ? " open" : ""));
                const auto slowo = static_cast<std::int16_t>(w);
                for (const bool takt : {false, true}) {
                    stan.LogujWartosci = logujWartosci;
                    stan.BiezacyRejestr = TabelaRejestrow[takt ? rej::TAKT : rej::OFF].indeksNazwy;
                    stan[rej::TAKT] = slowo;
                    zTekstu.LiniaOtwarta = zSlowa.LiniaOtwarta = liniaOtwarta;
                    zTekstu.DodajDoLogu(wiersz::Wartosc, takt ? "TAKT" : TekstDziesietny(w));
                    if (takt)
                        zSlowa.DopiszTakt();
                    else
                        zSlowa.DopiszWartosc(slowo);
                    EXPECT_EQ(zSlowa.Bufor(), zTekstu.Bufor());
                    EXPECT_EQ(zSlowa.LiniaOtwarta, zTekstu.LiniaOtwarta);
                }
            }
}

// Every word value has its decimal and hexadecimal text in the register
// items, as the boxes show them: met for the first time, met again at once,
// and after a value that shares its low byte.
TEST(WierszePolLogu, KazdaWartoscSlowa) {
    StanProcesora stan;
    stan.LogujWartosci = true;
    stan.BiezacyRejestr = TabelaRejestrow[rej::ZNAK].indeksNazwy;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    MagazynWPamieci magazyn;
    LogPracy log(stan, pm, zegar);
    std::string bledne;
    for (int w = -32768; w <= 32767; ++w) {
        for (const int v : {w, w, w ^ 0x100, w}) {
            // A new log before the block fills: each item is read from the buffer.
            if (log.Wypelnienie() > PlikZapisow::RozmiarBloku - 100) log.RozpocznijLog(magazyn, 1);
            const auto slowo = static_cast<std::int16_t>(v);
            const std::size_t od = log.Wypelnienie();
            log.DopiszPrzypisanie(TabelaRejestrow[rej::A].indeksNazwy, slowo);
            log.DopiszWartosc(slowo);
            const std::string oczekiwane = "A:=" + TekstHex(slowo) + "h\\    " + TekstDziesietny(slowo) +
                                           "\t\rZNAK=" + TekstDziesietny(slowo) + "\t";
            if (log.Bufor().substr(od) != oczekiwane && bledne.size() < 200)
                bledne += std::string(log.Bufor().substr(od)) + "\n";
        }
    }
    EXPECT_EQ(bledne, "");
}

// The items written from the word keep their bytes across block ends too.
TEST_F(LogNaGranicyBloku, WartosciZSlowaNaGranicyBloku) {
    std::string oczekiwane(log.Bufor());
    for (int i = 0; i < 600; ++i) {
        const auto w = static_cast<std::int16_t>(i * 331 - 30000);
        // Each value item follows an assignment, so it opens with a line break.
        log.DopiszPrzypisanie("RBPS", "500004000000");
        oczekiwane += "RBPS:=500004000000\t";
        stan.BiezacyRejestr = TabelaRejestrow[rej::TAKT].indeksNazwy;
        stan[rej::TAKT] = static_cast<std::int16_t>(i % 8);
        log.DopiszTakt();
        if (i % 8 == 0) oczekiwane += "\r-------------------- 0 --------------------";
        oczekiwane += "\rTAKT=" + std::to_string(i % 8) + "\t";
        log.DopiszPrzypisanie("RBPS", "500004000000");
        oczekiwane += "RBPS:=500004000000\t";
        stan.BiezacyRejestr = TabelaRejestrow[rej::ZNAK].indeksNazwy;
        log.DopiszWartosc(w);
        oczekiwane += "\rZNAK=" + std::to_string(w) + "\t";
    }
    EXPECT_GT(oczekiwane.size(), 3 * PlikZapisow::RozmiarBloku);
    EXPECT_EQ(Zapisany(), oczekiwane);
}

// TAKT's item as the general value path writes it: the separator line at
// phase 0 (which opens a line), then the value item of the current register.
std::string TaktOgolnie(StanProcesora& stan, const PamiecMikroprogramu& pm, Zegar& zegar, bool liniaOtwarta) {
    LogPracy log(stan, pm, zegar);
    log.LiniaOtwarta = liniaOtwarta;
    const std::int16_t faza = stan[rej::TAKT];
    if (faza == 0) {
        const std::string kreski(format_logu::Kreski);
        log.DopiszDoBloku("\r" + kreski + " " + std::to_string(stan[rej::RAPS]) + " " + kreski);
        log.LiniaOtwarta = true;
    }
    log.DopiszWartosc(faza);
    return std::string(log.Bufor());
}

// The phase items written as whole words have the bytes of the general
// path, and the general path still serves every other case: a phase of
// more than one digit or below 0, values not logged, another register's
// name current, the log off.
TEST(WierszePolLogu, TaktJakWartoscOgolna) {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    const std::uint8_t takt = TabelaRejestrow[rej::TAKT].indeksNazwy, inny = TabelaRejestrow[rej::RAPS].indeksNazwy;
    for (const int faza : {0, 1, 2, 5, 6, 7, 9, 10, -1, 12345})
        for (const int raps : {0, 7, 99, 255, 999, 1000, -300})
            for (const std::uint8_t nazwa : {takt, inny})
                for (const bool logujWartosci : {true, false})
                    for (const bool liniaOtwarta : {true, false})
                        for (const bool wlaczony : {true, false}) {
                            SCOPED_TRACE(std::to_string(faza) + " RAPS " + std::to_string(raps) + " name " +
                                         std::to_string(nazwa) + (logujWartosci ? " logged" : "") +
                                         (liniaOtwarta ? " open" : "") + (wlaczony ? "" : " off"));
                            stan[rej::TAKT] = static_cast<std::int16_t>(faza);
                            stan[rej::RAPS] = static_cast<std::int16_t>(raps);
                            stan.BiezacyRejestr = nazwa;
                            stan.LogujWartosci = logujWartosci;
                            LogPracy log(stan, pm, zegar);
                            log.LogWlaczony = wlaczony;
                            log.LiniaOtwarta = liniaOtwarta;
                            log.DopiszTakt();
                            EXPECT_EQ(log.Bufor(), wlaczony ? TaktOgolnie(stan, pm, zegar, liniaOtwarta) : "");
                            EXPECT_EQ(log.LiniaOtwarta, wlaczony ? false : liniaOtwarta);
                        }
}

// The same across the end of a block, the item starting at each byte
// before it.
TEST_F(LogNaGranicyBloku, TaktNaGranicyBloku) {
    stan.BiezacyRejestr = TabelaRejestrow[rej::TAKT].indeksNazwy;
    stan[rej::RAPS] = 123;
    for (const int faza : {0, 3})
        for (const bool liniaOtwarta : {true, false})
            for (std::size_t przed = 1; przed <= 60; ++przed) {
                SCOPED_TRACE(std::to_string(faza) + (liniaOtwarta ? " open, " : ", ") + std::to_string(przed) +
                             " bytes before the end");
                stan[rej::TAKT] = static_cast<std::int16_t>(faza);
                std::string oczekiwane = DoKoncaBloku(przed);
                log.LiniaOtwarta = liniaOtwarta;
                log.DopiszTakt();
                log.DopiszDoBloku("|");
                oczekiwane += TaktOgolnie(stan, pm, zegar, liniaOtwarta) + "|";
                EXPECT_EQ(Zapisany(), oczekiwane);
            }
}

// Every vocabulary entry of every field (D2's shifts under SHT too) has its
// line, through the field-line call as through DodajDoLogu; a text outside
// the vocabulary and an empty field still get theirs.
TEST(WierszePolLogu, KazdeHasloMaSwojaLinie) {
    StanProcesora stan;
    stan[rej::RAPS] = 300; // RAPS & 255: row 44
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    const char* const nazwy[] = {"", "S1", "D1", "S2", "D2", "S3", "D3", "C1", "C2", "Test", "ALU"};
    for (int p = pole::S1; p <= pole::ALU; ++p)
        for (const bool sht : {false, true}) {
            if (sht && p != pole::D2) continue;
            std::vector<std::pair<std::string, std::string>> teksty; // the text and its description
            for (const HasloSlownika& h : Slownik(p, sht))
                teksty.emplace_back(std::string(h.mnemonik), NaCp1250(h.opis));
            teksty.emplace_back("QQQ", "");
            teksty.emplace_back("", "");
            for (const auto& [tekst, opis] : teksty) {
                SCOPED_TRACE(std::string(nazwy[p]) + " " + tekst + (sht ? " under SHT" : ""));
                pm.UstawPole(44, pole::C1, p == pole::C1 ? tekst : sht ? "SHT" : "");
                pm.UstawPole(44, p, tekst);
                LogPracy przezPole(stan, pm, zegar), przezDodaj(stan, pm, zegar);
                przezPole.DopiszPole(p);
                przezDodaj.DodajDoLogu(p, {});
                EXPECT_EQ(przezPole.Bufor(),
                          "\r" + std::string(nazwy[p]) + "\t___ " + NaCp1250(tekst) + " ___\t" + opis + "\t");
                EXPECT_EQ(przezDodaj.Bufor(), przezPole.Bufor());
            }
            pm.UstawPole(44, p, "");
        }
    LogPracy wylaczony(stan, pm, zegar);
    wylaczony.LogWlaczony = false;
    pm.UstawPole(44, pole::S1, "OLR");
    wylaczony.DopiszPole(pole::S1);
    EXPECT_EQ(wylaczony.Bufor(), "");
}

// A field line crossing the end of a block, starting at each byte before it.
TEST_F(LogNaGranicyBloku, LiniaPolaNaGranicyBloku) {
    stan[rej::RAPS] = 9;
    pm.UstawPole(9, pole::TEST, "TIND");
    const std::string linia = "\rTest\t___ TIND ___\t" + NaCp1250("Adresowanie pośrednie") + "\t";
    for (std::size_t przed = 1; przed <= linia.size() + 2; ++przed) {
        SCOPED_TRACE(std::to_string(przed) + " bytes before the end");
        std::string oczekiwane = DoKoncaBloku(przed);
        log.DopiszPole(pole::TEST);
        log.DopiszDoBloku("|");
        EXPECT_EQ(Zapisany(), oczekiwane + linia + "|");
    }
}

// An assignment of a 4-byte name and a 12-byte text (the code item's sizes)
// has the bytes of the same item written from its whole text, a non-ASCII
// byte anywhere in the name or the text included.
TEST(WierszePolLogu, PrzypisanieKoduJakZTekstu) {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    struct Przypadek {
        std::string_view nazwa, tekst;
    };
    for (const Przypadek& p : {Przypadek{"RBPS", "500004000000"}, Przypadek{"RBPS", "\xc4\x85" "0000400000"},
                               Przypadek{"RBPS", "5000040000\xc4\x85"}, Przypadek{"R\xc5\x9a" "B", "500004000000"},
                               Przypadek{"RBPS", "50000400000"}}) {
        SCOPED_TRACE(std::string(p.nazwa) + ":=" + std::string(p.tekst));
        LogPracy zTekstu(stan, pm, zegar), zNazwa(stan, pm, zegar);
        zTekstu.DodajDoLogu(wiersz::Przypisanie, std::string(p.nazwa) + ":=" + std::string(p.tekst));
        zNazwa.DopiszPrzypisanie(p.nazwa, p.tekst);
        EXPECT_EQ(zNazwa.Bufor(), zTekstu.Bufor());
        EXPECT_EQ(zNazwa.LiniaOtwarta, zTekstu.LiniaOtwarta);
    }
}

// RBPS's code item has the bytes of the same item written from its whole
// text, whatever the code holds.
TEST(WierszePolLogu, KodJakZTekstu) {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    for (const std::string_view kod : {"500004000000", "\xc4\x85" "0000400000", "5000040000\xc4\x85",
                                       "5000\xc4\x85" "040000", "50000400000", "5000040000001", ""}) {
        SCOPED_TRACE(std::string(kod));
        LogPracy zTekstu(stan, pm, zegar), zKodu(stan, pm, zegar);
        zTekstu.DodajDoLogu(wiersz::Przypisanie, "RBPS:=" + std::string(kod));
        zKodu.DopiszKod(kod);
        EXPECT_EQ(zKodu.Bufor(), zTekstu.Bufor());
        EXPECT_EQ(zKodu.LiniaOtwarta, zTekstu.LiniaOtwarta);
    }
    LogPracy wylaczony(stan, pm, zegar);
    wylaczony.LogWlaczony = false;
    wylaczony.DopiszKod("500004000000");
    EXPECT_EQ(wylaczony.Bufor(), "");
}

// The code item across the end of a block, starting at each byte before it.
TEST_F(LogNaGranicyBloku, KodNaGranicyBloku) {
    for (std::size_t przed = 1; przed <= 21; ++przed) {
        SCOPED_TRACE(std::to_string(przed) + " bytes before the end");
        std::string oczekiwane = DoKoncaBloku(przed);
        log.DopiszKod("5000040000AB");
        log.DopiszDoBloku("|");
        EXPECT_EQ(Zapisany(), oczekiwane + "RBPS:=5000040000AB\t|");
    }
}

// A line break through its own call: the bytes of DodajDoLogu's, at the end
// of a block and past it too, and nothing while the log is off; the open
// line stays as it was.
TEST_F(LogNaGranicyBloku, NowyWierszJakZDodaj) {
    for (const bool liniaOtwarta : {true, false})
        for (std::size_t przed = 0; przed <= 2; ++przed) {
            SCOPED_TRACE(std::to_string(przed) + " bytes before the end" + (liniaOtwarta ? ", open" : ""));
            std::string oczekiwane = DoKoncaBloku(przed);
            log.LiniaOtwarta = liniaOtwarta;
            log.DopiszNowyWiersz();
            EXPECT_EQ(log.LiniaOtwarta, liniaOtwarta);
            log.LogWlaczony = false;
            log.DopiszNowyWiersz();
            log.LogWlaczony = true;
            log.DodajDoLogu(wiersz::NowyWiersz, {});
            log.DopiszDoBloku("|");
            EXPECT_EQ(Zapisany(), oczekiwane + "\r\r|");
        }
}

} // namespace
} // namespace kantrix
