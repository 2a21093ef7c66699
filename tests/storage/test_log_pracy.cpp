#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne/ZegarStaly.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

using namespace kantrix;
namespace pz = kantrix::PlikZapisow;

namespace {

std::uint8_t IndeksNazwy(int rejestr) {
    return TabelaRejestrow[static_cast<std::size_t>(rejestr)].indeksNazwy;
}

const std::string Separator12 = "\r-------------------- 12 --------------------";

class LogPracyTest : public ::testing::Test {
protected:
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    LogPracy log{stan, pm, zegar};
    MagazynWPamieci magazyn;

    void SetUp() override { stan[rej::RAPS] = 12; }

    std::string Blok(int n) const {
        const auto& b = magazyn.bloki[static_cast<std::size_t>(n - 1)];
        return {b.data(), magazyn.katalog[static_cast<std::size_t>(n - 1)].wypelnienie};
    }
    // Starts log `numer` in memory and forgets the header.
    void Rozpocznij(int numer) {
        log.PlikLoguWybrany = true;
        log.RozpocznijLog(magazyn, numer);
        naglowek = std::string(log.Bufor());
    }
    std::string naglowek;
};

TEST_F(LogPracyTest, RodzajeWierszyDopisujaDokladneBajty) {
    struct Przypadek {
        const char* nazwa;
        int rodzaj;
        std::string tekst;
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
        const bool linia = wylaczony.LiniaOtwarta;
        wylaczony.DodajDoLogu(p.rodzaj, p.tekst);
        EXPECT_EQ(wylaczony.Wypelnienie(), 0u) << p.nazwa;
        EXPECT_EQ(wylaczony.LiniaOtwarta, linia) << p.nazwa;
    }
}

TEST_F(LogPracyTest, WierszPolaKazdegoHaslaNiesieJegoOpis) {
    for (int p = pole::S1; p <= pole::ALU; ++p) {
        for (bool sht : {false, true}) {
            if (sht && p != pole::D2) continue;
            for (const auto& h : Slownik(p, sht)) {
                PamiecMikroprogramu m;
                m.UstawPole(12, pole::C1, sht ? "SHT" : "");
                m.UstawPole(12, p, h.mnemonik);
                LogPracy l(stan, m, zegar);
                l.DodajDoLogu(p, {});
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
    for (int rodzaj : {-1, 11, 12, 15, 19, 23, 24, 26, 100, 255})
        log.DodajDoLogu(rodzaj, "tekst");
    EXPECT_EQ(log.Wypelnienie(), 0u);
}

TEST_F(LogPracyTest, NaglowekZDniemTygodnia) {
    struct Przypadek {
        int dzien;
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
        log.RozpocznijLog(m, 4);
        EXPECT_EQ(log.Bufor(), "\rLog zapisano " + p.fraza + ",  12.03.2024\r") << p.dzien;
        EXPECT_EQ(log.NumerLogu(), 4);
    }
}

TEST_F(LogPracyTest, PodsumowanieSymulacji) {
    zegar.czas = "9:07:44";
    stan[rej::OCENA] = 4;
    stan.LiczbaBledow = 3;
    log.ZakonczSymulacje();
    EXPECT_EQ(log.Bufor(), "\r\r\r" + std::string(60, '*') +
                               "\r Symulacj\xEA zako\xF1"
                               "czono o godzinie 9:07:44."
                               "\r Ocena ko\xF1"
                               "cowa :\t4"
                               "\r Ilo\x9C\xE6 b\xB3\xEA"
                               "d\xF3w  :\t3");
}

TEST_F(LogPracyTest, TekstDzielonyDokladnieNaGranicyBloku) {
    Rozpocznij(2);
    log.DopiszDoBloku(std::string(1995 - naglowek.size(), '.'));
    ASSERT_EQ(log.Wypelnienie(), 1995u);
    log.DopiszDoBloku("0123456789");
    EXPECT_EQ(magazyn.katalog[0], (WpisKatalogu{2, 2000}));
    EXPECT_EQ(Blok(1).substr(0, naglowek.size()), naglowek);
    EXPECT_EQ(Blok(1).substr(1995), "01234");
    EXPECT_EQ(log.Bufor(), "56789");
    EXPECT_EQ(magazyn.liczbaZapisow, 1);

    // A text longer than a whole block fills blocks one after another.
    log.DopiszDoBloku(std::string(1995, 'a') + std::string(2000, 'b') + "c");
    EXPECT_EQ(magazyn.katalog[1], (WpisKatalogu{2, 2000}));
    EXPECT_EQ(Blok(2), "56789" + std::string(1995, 'a'));
    EXPECT_EQ(Blok(3), std::string(2000, 'b'));
    EXPECT_EQ(log.Bufor(), "c");
}

// A buffer filled to exactly 2000 bytes stays in memory, however it got
// there; the next byte writes the block and is left alone in the buffer.
TEST(LogPracyGranica, PelnyBuforCzekaNaNastepnyBajt) {
    struct Przypadek {
        const char* nazwa;
        std::vector<std::size_t> konce; // each text of 'x' bytes ends at this count of log bytes
        int zapisanePrzed;              // blocks written when the buffer is full
    } przypadki[] = {
        {"jednym tekstem", {2000}, 0},
        {"dwoma tekstami", {1000, 2000}, 0},
        {"tekstem przez granice bloku", {4000}, 1}, // fills block 1, then exactly the next
    };
    for (const auto& p : przypadki) {
        StanProcesora stan;
        PamiecMikroprogramu pm;
        ZegarStaly zegar;
        LogPracy log{stan, pm, zegar};
        MagazynWPamieci magazyn;
        log.PlikLoguWybrany = true;
        log.RozpocznijLog(magazyn, 1);
        std::size_t razem = log.Wypelnienie(); // the header
        for (std::size_t koniec : p.konce) {
            log.DopiszDoBloku(std::string(koniec - razem, 'x'));
            razem = koniec;
        }
        EXPECT_EQ(log.Wypelnienie(), 2000u) << p.nazwa;
        EXPECT_EQ(magazyn.liczbaZapisow, p.zapisanePrzed) << p.nazwa;
        const auto pelny = static_cast<std::size_t>(p.zapisanePrzed);
        EXPECT_EQ(magazyn.katalog[pelny], (WpisKatalogu{0, 0})) << p.nazwa;

        log.DopiszDoBloku("y");
        EXPECT_EQ(magazyn.liczbaZapisow, p.zapisanePrzed + 1) << p.nazwa;
        EXPECT_EQ(magazyn.katalog[pelny], (WpisKatalogu{1, 2000})) << p.nazwa;
        EXPECT_EQ(magazyn.bloki[pelny][1999], 'x') << p.nazwa;
        EXPECT_EQ(log.Wypelnienie(), 1u) << p.nazwa;
        EXPECT_EQ(log.Bufor(), "y") << p.nazwa;
    }
}

TEST_F(LogPracyTest, DwaDomknieciaZostawiajaJedenBlok) {
    Rozpocznij(3);
    log.DopiszDoBloku("pierwszy");
    log.DomknijLog();
    EXPECT_EQ(magazyn.katalog[0], (WpisKatalogu{3, static_cast<std::uint16_t>(naglowek.size() + 8)}));
    log.DopiszDoBloku(" drugi");
    log.DomknijLog();
    EXPECT_EQ(magazyn.katalog[0], (WpisKatalogu{3, static_cast<std::uint16_t>(naglowek.size() + 14)}));
    EXPECT_EQ(Blok(1), naglowek + "pierwszy drugi");
    EXPECT_EQ(magazyn.katalog[1], (WpisKatalogu{0, 0})); // nothing in block 2
    EXPECT_EQ(log.Bufor(), naglowek + "pierwszy drugi"); // the text stays

    // When it fills up, the same block is completed in place.
    log.DopiszDoBloku(std::string(2000, 'z'));
    EXPECT_EQ(magazyn.katalog[0], (WpisKatalogu{3, 2000}));
    EXPECT_EQ(Blok(1).substr(0, naglowek.size() + 14), naglowek + "pierwszy drugi");
    EXPECT_EQ(magazyn.katalog[1], (WpisKatalogu{0, 0}));
    log.DomknijLog();
    EXPECT_EQ(magazyn.katalog[1], (WpisKatalogu{3, static_cast<std::uint16_t>(naglowek.size() + 14)}));
}

TEST_F(LogPracyTest, DomkniecieDokladniePelnegoBuforaOprozniaGo) {
    Rozpocznij(1);
    log.DopiszDoBloku(std::string(2000 - naglowek.size(), 'x'));
    log.DomknijLog();
    EXPECT_EQ(magazyn.katalog[0], (WpisKatalogu{1, 2000}));
    EXPECT_EQ(log.Wypelnienie(), 0u);
    log.DopiszDoBloku("dalej");
    log.DomknijLog();
    EXPECT_EQ(magazyn.katalog[1], (WpisKatalogu{1, 5}));
    EXPECT_EQ(Blok(2), "dalej");
    EXPECT_EQ(Blok(1), naglowek + std::string(2000 - naglowek.size(), 'x')); // not stored twice
}

TEST_F(LogPracyTest, DomkniecieNicNieRobiBezPlikuLubPrzyWylaczonymLogu) {
    log.RozpocznijLog(magazyn, 1);
    log.PlikLoguWybrany = false;
    log.DomknijLog();
    log.PlikLoguWybrany = true;
    log.LogWlaczony = false;
    log.DomknijLog();
    EXPECT_EQ(magazyn.liczbaZapisow, 0);
}

TEST_F(LogPracyTest, LogZaLogamiInnychNumerow) {
    for (int k = 1; k <= 3; ++k)
        magazyn.katalog[static_cast<std::size_t>(k - 1)] = {5, 2000};
    magazyn.katalog[3] = {5, 100}; // log 5 still open: not ours
    Rozpocznij(2);
    log.DomknijLog();
    EXPECT_EQ(magazyn.katalog[4], (WpisKatalogu{2, static_cast<std::uint16_t>(naglowek.size())}));
}

TEST_F(LogPracyTest, PelnyPlikGubiTekstBezDalszychZapisow) {
    struct Przypadek {
        int zajete;           // entries taken by log 5 before ours
        int zapisanychBlokow; // blocks our log gets
    } przypadki[] = {{199, 0}, {198, 1}, {197, 2}};
    for (const auto& p : przypadki) {
        MagazynWPamieci m;
        for (int k = 1; k <= p.zajete; ++k)
            m.katalog[static_cast<std::size_t>(k - 1)] = {5, 2000};
        log.PlikLoguWybrany = true;
        log.RozpocznijLog(m, 1);
        for (int i = 0; i < 5; ++i)
            log.DopiszDoBloku(std::string(1500, 'q'));
        EXPECT_EQ(m.liczbaZapisow, p.zapisanychBlokow) << p.zajete;
        EXPECT_EQ(log.Wypelnienie(), 2000u) << p.zajete;
        EXPECT_TRUE(log.TekstPominiety());
        log.DodajDoLogu(wiersz::Tekst, "jeszcze");
        log.DomknijLog();
        EXPECT_EQ(m.liczbaZapisow, p.zapisanychBlokow) << p.zajete;
        EXPECT_EQ(m.katalog[199], (WpisKatalogu{255, 0})); // entry 200 is never a log's
    }
}

// --- a store that fails on demand -------------------------------------------------

// Blocks in memory that fail, as a full disk or a vanished file does, while
// `zawodzi` is set.
class MagazynZAwaria : public MagazynWPamieci {
public:
    bool zawodzi = false;
    int ZapiszBlokLogu(int numerLogu, std::uint16_t wypelnienie, const pz::BlokLogu& dane, bool utrwal) override {
        if (zawodzi) throw BladPliku(BladPliku::Rodzaj::Zapis, "log.orx", ENOSPC);
        return MagazynWPamieci::ZapiszBlokLogu(numerLogu, wypelnienie, dane, utrwal);
    }
    // The text of log `numer` in the order of its entries.
    std::string Log(int numer) const {
        std::string t;
        for (std::size_t k = 0; k < katalog.size(); ++k)
            if (katalog[k].numerLogu == numer) t.append(bloki[k].data(), katalog[k].wypelnienie);
        return t;
    }
};

class LogZAwariaTest : public LogPracyTest {
protected:
    MagazynZAwaria m;
    std::vector<std::string> bledy;
    void SetUp() override {
        LogPracyTest::SetUp();
        log.PoBledzie = [this](const BladPliku& b) { bledy.push_back(b.what()); };
    }
public:
    // Log `numer` started in `m`; its header is the returned text's start.
    std::string Rozpocznij(int numer) {
        log.PlikLoguWybrany = true;
        log.LogWlaczony = true;
        log.RozpocznijLog(m, numer);
        return std::string(log.Bufor());
    }
};

// The flush at the end of a run fails once: the block is written at the
// next chance, whichever comes first, and nothing of it is lost.
TEST_F(LogZAwariaTest, OstatniBlokPoNieudanymDomknieciuZapisanyPrzyNastepnejOkazji) {
    struct Przypadek {
        const char* okazja;
        std::function<void(LogPracy&, LogZAwariaTest&)> okazjaPo;
    } przypadki[] = {
        {"the run's registers zeroed, then a flush",
         [](LogPracy& l, LogZAwariaTest&) {
             l.PlikLoguWybrany = false; // as the zeroing leaves it
             l.DomknijLog();
         }},
        {"the next run's log fills a block",
         [](LogPracy& l, LogZAwariaTest& t) {
             t.Rozpocznij(2);
             l.DopiszDoBloku(std::string(2500, 'n'));
         }},
        {"the next run's log is flushed",
         [](LogPracy& l, LogZAwariaTest& t) {
             t.Rozpocznij(2);
             l.DomknijLog();
         }},
        {"logging refused for the next run, then the program ends",
         [](LogPracy& l, LogZAwariaTest&) {
             l.PlikLoguWybrany = true;
             l.LogWlaczony = false;
             l.DomknijNaKoniec();
         }},
        {"the program ends", [](LogPracy& l, LogZAwariaTest&) { l.DomknijNaKoniec(); }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.okazja);
        m = MagazynZAwaria{};
        bledy.clear();
        std::string tekst = Rozpocznij(1);
        for (int i = 0; i < 3; ++i) {
            log.DodajDoLogu(wiersz::Tekst, "krok " + std::to_string(i));
            tekst += "\rkrok " + std::to_string(i);
        }
        m.zawodzi = true;
        log.DomknijLog();
        ASSERT_EQ(bledy.size(), 1u);
        EXPECT_EQ(log.Niezapisane().size(), 1u);
        m.zawodzi = false;
        p.okazjaPo(log, *this);
        EXPECT_EQ(m.Log(1), tekst);
        EXPECT_EQ(m.katalog[0].numerLogu, 1) << "the late block comes before the next log's";
        EXPECT_TRUE(log.Niezapisane().empty());
        EXPECT_EQ(bledy.size(), 1u) << "nothing more to tell";
    }
}

// Still unwritable when the program ends: the student learns which log
// lost how much, once; a log in memory is named by its number alone.
TEST_F(LogZAwariaTest, NaKoniecProgramuMowiKtoryLogIleStracil) {
    const std::string naglowek = Rozpocznij(3);
    log.DopiszDoBloku(std::string(2000 - naglowek.size(), 'a')); // one full block
    log.DopiszDoBloku(std::string(1500, 'b'));                     // written with the next bytes
    m.zawodzi = true;
    log.DopiszDoBloku(std::string(2000, 'c')); // this full block fails: kept
    log.DomknijLog();
    ASSERT_EQ(m.Log(3), naglowek + std::string(2000 - naglowek.size(), 'a'));
    const std::size_t stracone = 2000 + 1500;
    ASSERT_EQ(log.Niezapisane().size(), 1u);
    EXPECT_EQ(log.Niezapisane()[0].numerLogu, 3);
    EXPECT_EQ(log.Niezapisane()[0].bajtow, stracone);
    bledy.clear();
    log.DomknijNaKoniec();
    EXPECT_EQ(bledy, (std::vector<std::string>{"Log nr 3 nie jest kompletny: nie udało się zapisać jego ostatnich "
                                               "3500 bajtów tekstu."}));
    log.DomknijNaKoniec(); // a second end (a session end first) tells it no more
    EXPECT_EQ(bledy.size(), 1u);
}

TEST(BladPliku, NiezapisanyLogMowiPoPolskuIleBajtow) {
    const std::string t = BladPliku::NiezapisanyLog("/dom/lab.orx", 2, 2835).what();
    EXPECT_EQ(t, "Log nr 2 w pliku /dom/lab.orx nie jest kompletny: nie udało się zapisać jego ostatnich "
                 "2835 bajtów tekstu.");
    EXPECT_EQ(BladPliku::NiezapisanyLog("/dom/lab.orx", 2, 2835).rodzaj(), BladPliku::Rodzaj::Niezapisany);
}

// Failed writes keep at most the blocks a log can ever hold: 199 in all,
// the last of them in the buffer; once the file takes them, exactly those
// reach it, in order, and the log is full.
TEST_F(LogZAwariaTest, ZachowaneBlokiNieWiecejNizMiesciLog) {
    std::string tekst = Rozpocznij(1);
    m.zawodzi = true;
    for (int i = 0; i < 205; ++i) {
        const std::string t(2000, static_cast<char>('A' + i % 26));
        log.DopiszDoBloku(t);
        tekst += t;
    }
    EXPECT_EQ(log.ZaleglychBlokow(), 198u);
    EXPECT_TRUE(log.TekstPominiety());
    m.zawodzi = false;
    log.DomknijLog();
    EXPECT_EQ(m.Log(1), tekst.substr(0, 199 * 2000));
    EXPECT_EQ(m.katalog[199], (WpisKatalogu{255, 0}));
}

// A write that succeeds again ends the quiet after a failure: the next
// failure is told too.
TEST_F(LogZAwariaTest, KazdaNowaSeriaBledowZglaszanaRaz) {
    Rozpocznij(1);
    const std::string blok(2000, 'x');
    const bool zawodzi[] = {true, true, false, true, true, false, true};
    for (bool z : zawodzi) {
        m.zawodzi = z;
        log.DopiszDoBloku(blok);
    }
    EXPECT_EQ(bledy.size(), 3u);
}

// A log that found no block drops its text; a block freed later (another
// program removed a log) takes the log's text again from the next flush on.
TEST_F(LogZAwariaTest, WstrzymanyLogPiszeZnowGdyZwolniSieBlok) {
    for (int k = 1; k <= 199; ++k)
        m.katalog[static_cast<std::size_t>(k - 1)] = {5, 2000};
    const std::string naglowek = Rozpocznij(1);
    log.DopiszDoBloku(std::string(2000, 'a')); // no block: the rest is dropped
    ASSERT_TRUE(log.TekstPominiety());
    for (int k = 1; k <= 199; ++k)
        m.katalog[static_cast<std::size_t>(k - 1)] = {static_cast<std::uint8_t>(k <= 10 ? 0 : 255), 0};
    log.DomknijLog();
    log.DopiszDoBloku(std::string(2500, 'b')); // across a block end again
    log.DopiszDoBloku("dalej");
    log.DomknijLog();
    EXPECT_EQ(m.Log(1), naglowek + std::string(2000 - naglowek.size(), 'a') + std::string(2500, 'b') + "dalej");
}

// A full log is told once, in Polish, naming the log; the run goes on and
// the next log may be told again.
TEST_F(LogZAwariaTest, PelnyLogZglaszanyRaz) {
    for (int k = 1; k <= 198; ++k)
        m.katalog[static_cast<std::size_t>(k - 1)] = {5, 2000};
    Rozpocznij(2);
    EXPECT_FALSE(log.SaKomunikaty());
    for (int i = 0; i < 5; ++i)
        log.DopiszDoBloku(std::string(1500, 'q'));
    log.DomknijLog();
    EXPECT_EQ(log.OdbierzKomunikaty(),
              (std::vector<std::string>{"Log nr 2 jest pełny: dalsza część tego przebiegu nie zostanie "
                                        "zapisana. Symulacja trwa dalej."}));
    log.DopiszDoBloku(std::string(3000, 'r'));
    log.DomknijLog();
    EXPECT_FALSE(log.SaKomunikaty()) << "told once";
    Rozpocznij(3);
    log.DopiszDoBloku(std::string(3000, 's'));
    EXPECT_EQ(log.OdbierzKomunikaty().size(), 1u);
}

// A flush that finds no block (the file is full) drops the text: that is
// the full log's notice too.
TEST_F(LogZAwariaTest, DomkniecieBezWolnegoBlokuToPelnyLog) {
    for (int k = 1; k <= 199; ++k)
        m.katalog[static_cast<std::size_t>(k - 1)] = {5, 2000};
    Rozpocznij(1);
    log.DomknijLog();
    EXPECT_TRUE(log.TekstPominiety());
    EXPECT_EQ(log.OdbierzKomunikaty().size(), 1u);
}

// --- with a real slot file ------------------------------------------------------

class LogWPlikuTest : public LogPracyTest {
protected:
    KatalogTymczasowy katalog;
    std::filesystem::path plik = katalog / "log.orx";
};

TEST_F(LogWPlikuTest, TekstWracaZBlokowPliku) {
    pz::UtworzPlikZapisow(plik);
    log.PlikLoguWybrany = true;
    log.RozpocznijLog(plik, 3);
    EXPECT_EQ(log.PlikLogu(), plik);
    stan.LogujWartosci = true;
    std::string oczekiwany(log.Bufor());
    for (int i = 0; i < 700; ++i) {
        log.DodajDoLogu(wiersz::Tekst, "krok " + std::to_string(i) + " – ćma");
        oczekiwany += "\rkrok " + std::to_string(i) + " \x96 \xE6ma";
    }
    log.ZakonczSymulacje();
    log.DomknijLog();
    const auto start = pz::ZnajdzPoczatekLogu(plik, 3);
    ASSERT_EQ(start, 1);
    std::string odczyt;
    for (const auto& b : pz::CzytajBlokiLogu(plik, start))
        odczyt += b;
    ASSERT_GT(odczyt.size(), 2 * 2000u);
    EXPECT_EQ(odczyt.substr(0, oczekiwany.size()), oczekiwany);
    EXPECT_EQ(odczyt.substr(oczekiwany.size(), 3), "\r\r\r");
}

// The file gone in the middle of a run: the user is told once, the text
// stays in memory, and when the file is back the next flush writes all of it
// in order.
TEST_F(LogWPlikuTest, BladZapisuZglaszanyRazATekstCzekaWPamieci) {
    pz::UtworzPlikZapisow(plik);
    std::vector<std::string> bledy;
    log.PoBledzie = [&](const BladPliku& b) { bledy.push_back(b.what()); };
    log.PlikLoguWybrany = true;
    log.RozpocznijLog(plik, 1);
    std::string oczekiwany(log.Bufor());
    std::filesystem::remove(plik);
    for (int i = 0; i < 100; ++i) {
        const std::string t(100, static_cast<char>('a' + i % 26));
        log.DopiszDoBloku(t);
        oczekiwany += t;
    }
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0], "Nie mogę otworzyć pliku " + plik.string() + " !");
    EXPECT_FALSE(log.TekstPominiety());
    EXPECT_EQ(log.ZaleglychBlokow(), 5u);
    log.DomknijLog(); // still no file: nothing is lost, nothing told again
    EXPECT_EQ(bledy.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(plik));

    pz::UtworzPlikZapisow(plik);
    log.DomknijLog();
    EXPECT_EQ(log.ZaleglychBlokow(), 0u);
    std::string odczyt;
    for (const auto& b : pz::CzytajBlokiLogu(plik, 1))
        odczyt += b;
    EXPECT_EQ(odczyt, oczekiwany);
    EXPECT_EQ(pz::CzytajWpis(plik, 6),
              (WpisKatalogu{1, static_cast<std::uint16_t>(oczekiwany.size() - 10000)}));
    EXPECT_EQ(bledy.size(), 1u);
}

// The disk fills up in the middle of a run: the user is told once, the
// log in the file stays whole, the text waits in memory, and once there is
// room again it reaches the file in order with the next block.
TEST_F(LogWPlikuTest, PelnyDyskTrzymaOgonLoguWPamieciIZapisujeGoPozniej) {
    class Dysk : public SystemPlikow {
    public:
        bool pelny = false;
        ssize_t Pisz(int fd, const void* b, std::size_t ile, off_t offset) override {
            if (pelny) {
                errno = ENOSPC;
                return -1;
            }
            return SystemPlikow::Pisz(fd, b, ile, offset);
        }
    } dysk;
    pz::UtworzPlikZapisow(plik);
    MagazynWPliku magazynPliku(plik, dysk);
    std::vector<std::string> bledy;
    log.PoBledzie = [&](const BladPliku& b) { bledy.push_back(b.what()); };
    log.PlikLoguWybrany = true;
    log.RozpocznijLog(magazynPliku, 2);
    std::string tekst(log.Bufor());
    auto dopisz = [&](int ile) {
        for (int i = 0; i < ile; ++i) {
            const std::string t = "linia " + std::to_string(tekst.size()) + "\r";
            log.DopiszDoBloku(t);
            tekst += t;
        }
    };
    auto wPliku = [&] {
        std::string t;
        for (const auto& b : pz::CzytajBlokiLogu(plik, 1))
            t += b;
        return t;
    };
    dopisz(300); // about 3500 bytes: one block in the file
    ASSERT_EQ(pz::CzytajWpis(plik, 1), (WpisKatalogu{2, 2000}));
    const auto zapisaneWczesniej = CzytajCalyPlik(plik);

    dysk.pelny = true;
    dopisz(1000);
    log.DomknijLog();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0], "Błąd zapisu do pliku " + plik.string() + " ! Brak miejsca na dysku.");
    EXPECT_GT(log.ZaleglychBlokow(), 4u);
    EXPECT_FALSE(log.TekstPominiety());
    EXPECT_EQ(CzytajCalyPlik(plik), zapisaneWczesniej); // the log in the file is as it was, whole

    dysk.pelny = false;
    dopisz(200); // the next full block takes the whole tail with it
    EXPECT_EQ(log.ZaleglychBlokow(), 0u);
    log.DomknijLog();
    EXPECT_EQ(wPliku(), tekst);
    EXPECT_EQ(bledy.size(), 1u);
}

} // namespace
