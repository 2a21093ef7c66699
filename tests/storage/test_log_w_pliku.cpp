// The work log with a real slot file: the text read back from the file's
// blocks, and the file gone or the disk full in the middle of a run.
#include "storage/LogPracy.h"
#include "storage/PlikZapisow.h"
#include "storage/SystemPlikow.h"
#include "test_log_wspolne.h"
#include "wspolne/KatalogTymczasowy.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

using namespace kantrix;
using namespace kantrix::testy;
namespace pz = kantrix::PlikZapisow;

namespace {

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
