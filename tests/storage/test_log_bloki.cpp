// The work log's text in blocks: text split exactly at a block end, a
// full buffer kept until the next byte, the flush of a partly filled block,
// the blocks of other logs passed over, and a full file dropping the rest.
#include "core/StanProcesora.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "storage/PlikZapisow.h"
#include "test_log_wspolne.h"
#include "wspolne/ZegarStaly.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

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

} // namespace
