// The work log over a block store that fails on demand: blocks kept in
// memory and written in order at the next chance, each series of failures
// told once, what is still lost told at the end of the program, a log that
// found no block taking text again, and the notice of a full log.
#include "storage/LogPracy.h"
#include "storage/PlikZapisow.h"
#include "test_log_wspolne.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

using namespace kantrix;
using namespace kantrix::testy;
namespace pz = kantrix::PlikZapisow;

namespace {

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

} // namespace
