// Crashes, failed writes and a full disk at every single write of every
// operation that changes a slot file: afterwards the file reads as it was
// before the operation or as it is after it, never a mix, and a failure
// leaves nothing behind.
#include "core/Pola.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "storage/ObrazPliku.h"
#include "storage/PlikZapisow.h"
#include "wspolne/SystemBezBlokad.h"
#include "wspolne/InnyProgram.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne/SystemZAwaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>
#include <string>
#include <vector>

using namespace kantrix;
using kantrix::testy::SystemZAwaria;
namespace pz = kantrix::PlikZapisow;

namespace {

using Bajty = std::vector<std::uint8_t>;
using Tryb = SystemZAwaria::Tryb;

pz::BlokLogu Blok(char znak, std::size_t ile = pz::RozmiarBloku, char reszta = 0) {
    pz::BlokLogu b{};
    b.fill(reszta);
    std::fill_n(b.begin(), ile, znak);
    return b;
}

// What a reader of the file can see: the fixed part whole, and of every
// used block only the bytes its entry counts.
std::string Tresc(const Bajty& b) {
    if (b.size() < pz::OffsetBlokow) return std::string(b.begin(), b.end());
    std::string t(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(pz::OffsetBlokow));
    const auto katalog = ObrazPliku(b).Katalog();
    for (int k = 1; k <= pz::LiczbaWpisow; ++k) {
        const auto& w = katalog[static_cast<std::size_t>(k - 1)];
        if (w.Wolny()) continue;
        const auto od = static_cast<std::ptrdiff_t>(pz::OffsetBloku(k));
        EXPECT_LE(static_cast<std::size_t>(od) + w.wypelnienie, b.size()) << "entry " << k << " past the end";
        if (static_cast<std::size_t>(od) + w.wypelnienie > b.size()) return "USZKODZONY";
        t += "|" + std::to_string(k) + ":" + std::string(b.begin() + od, b.begin() + od + w.wypelnienie);
    }
    return t;
}

std::vector<std::string> Pliki(const std::filesystem::path& folder) {
    std::vector<std::string> v;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

// Runs a write that a fault may stop: true when it ended with a file error;
// stopped where a killed program would stop, it reports nothing.
template <class F> bool ZgloszonyBlad(F&& zapis) {
    try {
        zapis();
    } catch (const SystemZAwaria::Przerwanie&) {
    } catch (const BladPliku&) {
        return true;
    }
    return false;
}

struct Operacja {
    const char* nazwa;
    bool wMiejscu; // writes into the file instead of replacing it
    std::function<void(const std::filesystem::path&, SystemPlikow&)> wykonaj;
};

class AwariePliku : public ::testing::Test {
public:
    KatalogTymczasowy katalog;
    std::filesystem::path plik = katalog / "zapis.orx";
    // The user's state folder, beside the test's folder (not in it: the
    // slot folder holds only the slot file).
    std::filesystem::path stan = katalog.sciezka().string() + "-stan";
    std::filesystem::path rekordy = stan / "kantrix";
    PamiecMikroprogramu pmNowa;
    PamiecOperacyjna paoNowa;
    std::string stanPrzed;
    bool bylStan = false;

    void SetUp() override {
        if (const char* s = std::getenv("XDG_STATE_HOME")) {
            bylStan = true;
            stanPrzed = s;
        }
        ::setenv("XDG_STATE_HOME", stan.c_str(), 1);
    }
    void TearDown() override {
        if (bylStan)
            ::setenv("XDG_STATE_HOME", stanPrzed.c_str(), 1);
        else
            ::unsetenv("XDG_STATE_HOME");
        std::error_code ec;
        std::filesystem::remove_all(stan, ec);
    }
    // A file system through which this test's folder takes no new file.
    SystemZAwaria BezTworzenia(Tryb tryb = Tryb::Licz, int n = 0, int kod = EACCES) {
        SystemZAwaria s(tryb, n);
        s.bezTworzeniaW = katalog.sciezka();
        s.kodTworzenia = kod;
        s.katalogStanu = rekordy;
        return s;
    }
    std::vector<std::string> Rekordy() const {
        return std::filesystem::exists(rekordy) ? Pliki(rekordy) : std::vector<std::string>{};
    }

    // Slots, descriptions and three logs; the second crosses block 10, the
    // third ends with a partly filled block.
    Bajty Poczatek() {
        pz::UtworzPlikZapisow(plik);
        PamiecMikroprogramu pm;
        pm.UstawPole(0, pole::S1, "OLR");
        pz::ZapiszSlotPM(plik, 1, pm, "stary PM 1");
        pz::ZapiszSlotPM(plik, 3, pm, "stary PM 3");
        PamiecOperacyjna pao;
        pao.Ustaw(5, 1234, FormatKomorki::DA);
        pz::ZapiszSlotPAO(plik, 2, pao, "stara PAO 2");
        int k = 1;
        for (int i = 0; i < 3; ++i)
            pz::ZapiszBlok(plik, k++, {1, 2000}, Blok('a'));
        for (int i = 0; i < 12; ++i)
            pz::ZapiszBlok(plik, k++, {2, 2000}, Blok(static_cast<char>('b' + i % 3)));
        pz::ZapiszBlok(plik, k++, {3, 2000}, Blok('c'));
        pz::ZapiszBlok(plik, k++, {3, 700}, Blok('d', 700, 'z'));
        return CzytajCalyPlik(plik);
    }

    std::vector<Operacja> Operacje() {
        pmNowa.UstawPole(7, pole::ALU, "ADS");
        pmNowa.UstawPole(7, pole::NA, "9");
        paoNowa.Ustaw(0, 77, FormatKomorki::RZ);
        return {
            {"zapis PM", false, [this](auto& p, auto& s) { pz::ZapiszSlotPM(p, 3, pmNowa, "nowy PM", s); }},
            {"zapis PAO", false,
             [this](auto& p, auto& s) { pz::ZapiszSlotPAO(p, 2, paoNowa, "nowa PAO", s); }},
            {"opis", false, [](auto& p, auto& s) { pz::ZapiszOpis(p, 12, "opis logu", s); }},
            {"przydział logu z usunięciem starego", false,
             [](auto& p, auto& s) {
                 EXPECT_EQ(pz::PrzydzielLog(p, 2, "log 2", true, s), pz::Przydzial::Przydzielono);
             }},
            {"usunięcie logu", false, [](auto& p, auto& s) { pz::UsunLog(p, 1, 1, s); }},
            {"nowy plik w miejsce starego", false, [](auto& p, auto& s) { pz::UtworzPlikZapisow(p, s); }},
            {"zwolnienie ostatniego bloku", false, [](auto& p, auto& s) { pz::ZwolnijBlok(p, 17, s); }},
            {"blok logu dopisany w miejscu", true,
             [](auto& p, auto& s) {
                 // The flushed block grows: the same 700 bytes and more after them.
                 MagazynWPliku m(p, s);
                 EXPECT_EQ(m.ZapiszBlokLogu(3, 1500, Blok('d', 1500), false), 17);
             }},
            {"blok logu utrwalony", true,
             [](auto& p, auto& s) {
                 MagazynWPliku m(p, s);
                 EXPECT_EQ(m.ZapiszBlokLogu(3, 2000, Blok('d'), true), 17);
             }},
            {"nowy blok nowego logu", true,
             [](auto& p, auto& s) {
                 MagazynWPliku m(p, s);
                 EXPECT_EQ(m.ZapiszBlokLogu(4, 2000, Blok('e'), false), 18);
             }},
        };
    }
};

TEST_F(AwariePliku, KazdySlotIKazdyLogStaryAlboNowyPoAwariiPrzyKazdymZapisie) {
    const Bajty przed = Poczatek();
    for (const Operacja& op : Operacje()) {
        SCOPED_TRACE(op.nazwa);
        ZapiszCalyPlik(plik, przed);
        SystemZAwaria licznik;
        op.wykonaj(plik, licznik);
        const Bajty po = CzytajCalyPlik(plik);
        ASSERT_NE(Tresc(po), Tresc(przed));
        ASSERT_GT(licznik.zmian, 0);

        for (Tryb tryb : {Tryb::Przerwij, Tryb::Zawiedz, Tryb::PelnyDysk}) {
            for (int n = 1; n <= licznik.zmian; ++n) {
                SCOPED_TRACE("tryb " + std::to_string(int(tryb)) + ", zapis " + std::to_string(n));
                // What an earlier stopped run left behind, as a killed program would.
                std::filesystem::remove_all(katalog.sciezka());
                std::filesystem::create_directories(katalog.sciezka());
                ZapiszCalyPlik(plik, przed);
                SystemZAwaria awaria(tryb, n);
                const bool blad = ZgloszonyBlad([&] { op.wykonaj(plik, awaria); });
                const Bajty teraz = CzytajCalyPlik(plik);
                const std::string tresc = Tresc(teraz);
                ASSERT_TRUE(tresc == Tresc(przed) || tresc == Tresc(po)) << "a mix of old and new";
                // A replaced file is replaced whole, byte for byte.
                if (!op.wMiejscu) {
                    EXPECT_TRUE(teraz == przed || teraz == po);
                }
                if (tryb != Tryb::Przerwij) {
                    // A reported failure changed nothing; no failure, the whole change.
                    EXPECT_TRUE(tresc == (blad ? Tresc(przed) : Tresc(po)))
                        << (blad ? "failed, yet changed" : "no failure, yet unchanged");
                    if (!awaria.zawiodloUsuwanie) {
                        EXPECT_EQ(Pliki(katalog.sciezka()), std::vector<std::string>{"zapis.orx"});
                    }
                }
                // Whatever happened, the file still takes the operation.
                if (tresc == Tresc(przed)) {
                    op.wykonaj(plik, SystemPlikow::Systemowy());
                    EXPECT_TRUE(Tresc(CzytajCalyPlik(plik)) == Tresc(po)) << "the operation again";
                    // A temporary file the stopped run left is gone with the next replacing write.
                    if (!op.wMiejscu) {
                        EXPECT_EQ(Pliki(katalog.sciezka()), std::vector<std::string>{"zapis.orx"});
                    }
                }
            }
        }
    }
}

// A folder that takes no new file, with a slot file that may be written:
// every change still goes through, in one write into the file, and leaves
// nothing beside it.
TEST_F(AwariePliku, FolderBezPrawaZapisuZmieniaPlikJednymZapisem) {
    const Bajty przed = Poczatek();
    for (const Operacja& op : Operacje()) {
        if (op.wMiejscu) continue;
        for (int kod : {EACCES, EPERM}) {
            SCOPED_TRACE(std::string(op.nazwa) + (kod == EPERM ? ", EPERM" : ", EACCES"));
            ZapiszCalyPlik(plik, przed);
            op.wykonaj(plik, SystemPlikow::Systemowy());
            const Bajty po = CzytajCalyPlik(plik);

            ZapiszCalyPlik(plik, przed);
            SystemZAwaria folder = BezTworzenia(Tryb::Licz, 0, kod);
            op.wykonaj(plik, folder);
            EXPECT_TRUE(CzytajCalyPlik(plik) == po);
            EXPECT_LE(std::count(folder.wywolania.begin(), folder.wywolania.end(), "pisz zapis.orx"), 1);
            EXPECT_EQ(Pliki(katalog.sciezka()), std::vector<std::string>{"zapis.orx"});
            EXPECT_TRUE(Rekordy().empty()) << "the rollback record is gone";
        }
    }
}

// In place, a change of a single byte (a slot's flag) reaches the file too.
TEST_F(AwariePliku, WMiejscuZmianaJednegoBajtu) {
    const Bajty przed = Poczatek();
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        ZapiszCalyPlik(plik, przed);
        SystemZAwaria folder = BezTworzenia();
        const std::uint8_t stary = pz::CzytajZnacznikPAO(plik, slot);
        pz::ZapiszZnacznikPAO(plik, slot, static_cast<std::uint8_t>(stary ^ 1), folder);
        EXPECT_EQ(pz::CzytajZnacznikPAO(plik, slot), stary ^ 1);
        Bajty po = przed;
        po[pz::OffsetZnacznikowPAO + std::uint64_t(slot - 1)] ^= 1;
        EXPECT_TRUE(CzytajCalyPlik(plik) == po);
    }
}

// In place, killed at any call or failed at any call: the next access of
// the file (by the next program) finds the file old or new, never a mix,
// and leaves no record behind; a failure reported is the old file, no
// failure the new one.
TEST_F(AwariePliku, WMiejscuKazdaAwariaZostawiaStaryAlboNowyPlik) {
    const Bajty przed = Poczatek();
    for (const Operacja& op : Operacje()) {
        if (op.wMiejscu) continue;
        SCOPED_TRACE(op.nazwa);
        ZapiszCalyPlik(plik, przed);
        SystemZAwaria licznik = BezTworzenia();
        op.wykonaj(plik, licznik);
        const Bajty po = CzytajCalyPlik(plik);
        for (Tryb tryb : {Tryb::Przerwij, Tryb::Zawiedz, Tryb::PelnyDysk}) {
            for (int n = 1; n <= licznik.zmian; ++n) {
                SCOPED_TRACE("tryb " + std::to_string(int(tryb)) + ", wywołanie " + std::to_string(n) + ": " +
                             licznik.wywolania[std::size_t(n - 1)]);
                ZapiszCalyPlik(plik, przed);
                std::filesystem::remove_all(rekordy);
                SystemZAwaria awaria = BezTworzenia(tryb, n);
                const bool blad = ZgloszonyBlad([&] { op.wykonaj(plik, awaria); });
                // The next look at the file (a full disk may have refused
                // even the old bytes back: the record then puts them back).
                (void)pz::ZbadajPlik(plik);
                const Bajty teraz = CzytajCalyPlik(plik);
                EXPECT_TRUE(teraz == przed || teraz == po) << "a mix of old and new";
                if (tryb != Tryb::Przerwij) {
                    EXPECT_TRUE(teraz == (blad ? przed : po)) << (blad ? "failed, yet changed" : "unchanged");
                }
                EXPECT_TRUE(Rekordy().empty());
                EXPECT_EQ(Pliki(katalog.sciezka()), std::vector<std::string>{"zapis.orx"});
            }
        }
    }
}

// A record that its program did not finish writing was never acted on: it
// is dropped and the file stays as it is. A record of a program that still
// runs where there are no locks is left to that program.
TEST_F(AwariePliku, RekordUcietyPomijanyRekordZywegoProgramuZostaje) {
    const Bajty przed = Poczatek();
    // Another program, killed in the file's own write.
    const pid_t inny = ::fork();
    ASSERT_GE(inny, 0);
    if (inny == 0) {
        PamiecMikroprogramu pm;
        for (int r = 0; r < 256; ++r)
            pm.UstawPole(r, pole::NA, std::to_string(r % 200 + 1));
        SystemZAwaria s = BezTworzenia(Tryb::Przerwij, 4);
        try {
            pz::ZapiszSlotPM(plik, 2, pm, "nowy", s);
        } catch (const SystemZAwaria::Przerwanie&) {
            ::_exit(s.wywolania.size() > 3 && s.wywolania[3] == "pisz zapis.orx" ? 0 : 1);
        }
        ::_exit(2);
    }
    int wynik = -1;
    ASSERT_EQ(::waitpid(inny, &wynik, 0), inny);
    ASSERT_TRUE(WIFEXITED(wynik) && WEXITSTATUS(wynik) == 0);
    ASSERT_EQ(Rekordy().size(), 1u);
    const auto rekord = rekordy / Rekordy()[0];
    const Bajty zapisRekordu = CzytajCalyPlik(rekord);
    const Bajty mieszany = CzytajCalyPlik(plik);
    ASSERT_NE(mieszany, przed);

    // Cut short: not a record.
    ZapiszCalyPlik(rekord, Bajty(zapisRekordu.begin(), zapisRekordu.end() - 3));
    (void)pz::ZbadajPlik(plik);
    EXPECT_TRUE(Rekordy().empty());
    EXPECT_EQ(CzytajCalyPlik(plik), mieszany);

    // Its program still runs and the file system has no locks: left alone.
    class ZywyBezBlokad : public testy::SystemBezBlokad {
    public:
        bool ProcesDziala(pid_t) override { return true; }
    } zywy;
    ZapiszCalyPlik(rekord, zapisRekordu);
    (void)pz::ZbadajPlik(plik, zywy);
    EXPECT_EQ(CzytajCalyPlik(plik), mieszany);
    EXPECT_EQ(Rekordy().size(), 1u);
    // With the lock, nobody can be in the middle of it: rolled back.
    (void)pz::CzytajOpis(plik, 2);
    EXPECT_EQ(CzytajCalyPlik(plik), przed);
    EXPECT_TRUE(Rekordy().empty());
}

// The order of the calls that make a change durable.
TEST_F(AwariePliku, KolejnoscZapisuIUtrwalania) {
    const std::string tym = ".zapis.orx.zapis-*";
    struct Przypadek {
        const char* co;
        bool nowyPlik;
        std::function<void(AwariePliku&, SystemZAwaria&)> przygotuj;
        std::function<void(const std::filesystem::path&, SystemZAwaria&)> wykonaj;
        std::vector<std::string> wywolania;
    } przypadki[] = {
        {"a change replaces the file", false, [](auto&, auto&) {},
         [](auto& p, auto& s) { pz::ZapiszOpis(p, 1, "nowy", s); },
         {"pisz " + tym, "utrwal " + tym, "zmien " + tym + " zapis.orx", "utrwal ."}},
        {"a change that changes nothing writes nothing", false, [](auto&, auto&) {},
         [](auto& p, auto& s) { pz::ZapiszOpis(p, 1, pz::DomyslnyOpis(1), s); }, {}},
        {"a new file is linked", true, [](auto&, auto&) {},
         [](auto& p, auto& s) { EXPECT_TRUE(pz::UtworzJesliBrak(p, s)); },
         {"pisz " + tym, "utrwal " + tym, "dowiaz " + tym + " zapis.orx", "usun " + tym, "utrwal ."}},
        {"a new file without hard links", true, [](auto&, auto& s) { s.kodDowiazania = EPERM; },
         [](auto& p, auto& s) { EXPECT_TRUE(pz::UtworzJesliBrak(p, s)); },
         {"pisz " + tym, "utrwal " + tym, "dowiaz " + tym + " zapis.orx", "zmien " + tym + " zapis.orx",
          "utrwal ."}},
        {"in place, with its rollback record", false,
         [](auto& t, auto& s) {
             s.bezTworzeniaW = t.katalog.sciezka();
             s.katalogStanu = t.rekordy;
         },
         [](auto& p, auto& s) { pz::ZapiszOpis(p, 1, "nowy", s); },
         {"pisz cofnij", "utrwal cofnij", "utrwal stan", "pisz zapis.orx", "utrwal zapis.orx", "usun cofnij"}},
        {"a flushed log block: text, then entry", false, [](auto&, auto&) {},
         [](auto& p, auto& s) { MagazynWPliku(p, s).ZapiszBlokLogu(1, 10, Blok('x', 10), true); },
         {"pisz zapis.orx", "utrwal zapis.orx", "pisz zapis.orx", "utrwal zapis.orx"}},
        {"a full log block, not flushed", false, [](auto&, auto&) {},
         [](auto& p, auto& s) { MagazynWPliku(p, s).ZapiszBlokLogu(1, 2000, Blok('x'), false); },
         {"pisz zapis.orx", "pisz zapis.orx"}},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        std::filesystem::remove(plik);
        if (!p.nowyPlik) pz::UtworzPlikZapisow(plik);
        SystemZAwaria s;
        p.przygotuj(*this, s);
        p.wykonaj(plik, s);
        EXPECT_EQ(s.wywolania, p.wywolania);
    }
}

// A new file that another program made in the moment between the look and
// the link is taken under the lock and replaced, as an existing one is.
TEST_F(AwariePliku, UtworzenieZastepujePlikZrobionyWMiedzyczasie) {
    class Wyprzedzony : public SystemPlikow {
    public:
        std::filesystem::path plik;
        int Dowiaz(const char* z, const char* na) override {
            if (std::filesystem::path(na) == plik && !std::filesystem::exists(plik)) {
                Bajty cudzy = ObrazPliku::Nowy().Bajty();
                ZapiszCalyPlik(plik, cudzy);
                pz::ZapiszOpis(plik, 1, "cudzy");
            }
            return SystemPlikow::Dowiaz(z, na);
        }
    } wyprzedzony;
    wyprzedzony.plik = plik;
    pz::UtworzPlikZapisow(plik, wyprzedzony);
    EXPECT_EQ(CzytajCalyPlik(plik), ObrazPliku::Nowy().Bajty());
    EXPECT_EQ(Pliki(katalog.sciezka()), std::vector<std::string>{"zapis.orx"});
}

// A failed unlink of the temporary name after the link is tried again: the
// file is made (and said to be), and no second name of it stays.
TEST_F(AwariePliku, NieudaneUsuniecieNazwyTymczasowejPonawiane) {
    SystemZAwaria licznik;
    ASSERT_TRUE(pz::UtworzJesliBrak(plik, licznik));
    const auto usun = std::find_if(licznik.wywolania.begin(), licznik.wywolania.end(),
                                   [](const std::string& w) { return w.starts_with("usun "); });
    ASSERT_NE(usun, licznik.wywolania.end());
    std::filesystem::remove(plik);
    SystemZAwaria awaria(Tryb::Zawiedz, int(usun - licznik.wywolania.begin()) + 1);
    EXPECT_TRUE(pz::UtworzJesliBrak(plik, awaria));
    EXPECT_EQ(CzytajCalyPlik(plik), ObrazPliku::Nowy().Bajty());
    EXPECT_EQ(Pliki(katalog.sciezka()), std::vector<std::string>{"zapis.orx"});
}

// A temporary file whose close fails (a network file system reports a
// failed write there) is not renamed over the file.
TEST_F(AwariePliku, NieudaneZamkniecieTymczasowegoToBlad) {
    class ZleZamkniecie : public SystemZAwaria {
    public:
        int Zamknij(int fd) override {
            const bool tymczasowy = ostatniTymczasowy == fd;
            const int r = SystemZAwaria::Zamknij(fd);
            if (!tymczasowy) return r;
            errno = EIO;
            return -1;
        }
        int Otworz(const char* sciezka, int flagi, mode_t tryb) override {
            const int fd = SystemZAwaria::Otworz(sciezka, flagi, tryb);
            if (std::string_view(sciezka).find(".zapis-") != std::string_view::npos && (flagi & O_CREAT))
                ostatniTymczasowy = fd;
            return fd;
        }
        int ostatniTymczasowy = -1;
    };
    const Bajty przed = Poczatek();
    ZleZamkniecie s;
    EXPECT_THROW(pz::ZapiszOpis(plik, 1, "nowy", s), BladPliku);
    EXPECT_EQ(CzytajCalyPlik(plik), przed);
    EXPECT_EQ(Pliki(katalog.sciezka()), std::vector<std::string>{"zapis.orx"});
}

// Temporary files a killed program left: the next write of that file
// removes those whose program no longer runs, and only those of that file
// that nobody holds.
TEST_F(AwariePliku, PozostawionePlikiTymczasoweUsuwaNastepnyZapis) {
    class Procesy : public SystemPlikow {
    public:
        bool ProcesDziala(pid_t pid) override { return pid == 4242; }
    } procesy;
    const std::string mojPid = std::to_string(::getpid());
    const std::vector<std::string> stare = {".zapis.orx.zapis-777-3", ".zapis.orx.zapis-" + mojPid + "-99"};
    const std::vector<std::string> zostaja = {
        ".zapis.orx.zapis-4242-1", // its program runs
        ".zapis.orx.zapis-778-1",  // held by a program (on another machine, say)
        ".inny.orx.zapis-777-1",   // another file's
        ".zapis.orx.zapis-x-1",    // not one of ours
    };
    struct {
        const char* co;
        bool istnieje;
        std::function<void()> zapis;
    } przypadki[] = {
        {"a change of the file", true, [&] { pz::ZapiszOpis(plik, 1, "nowy", procesy); }},
        {"a new file of that name", false, [&] { EXPECT_TRUE(pz::UtworzJesliBrak(plik, procesy)); }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        std::filesystem::remove_all(katalog.sciezka());
        std::filesystem::create_directories(katalog.sciezka());
        if (p.istnieje) pz::UtworzPlikZapisow(plik);
        for (const auto& n : stare)
            ZapiszCalyPlik(katalog / n, Bajty(100, 1));
        for (const auto& n : zostaja)
            ZapiszCalyPlik(katalog / n, Bajty(100, 1));
        testy::InnyProgram trzyma(katalog / ".zapis.orx.zapis-778-1", true);
        ASSERT_TRUE(trzyma.trzyma);
        p.zapis();
        std::vector<std::string> oczekiwane = zostaja;
        oczekiwane.push_back("zapis.orx");
        std::sort(oczekiwane.begin(), oczekiwane.end());
        EXPECT_EQ(Pliki(katalog.sciezka()), oczekiwane);
    }
}


// A new file is there complete or not at all; a failure leaves no stub
// (that the program would call "not my format" afterwards).
TEST_F(AwariePliku, NowyPlikCalyAlboWcale) {
    const Bajty nowy = ObrazPliku::Nowy().Bajty();
    const std::function<void(SystemPlikow&)> tworzenia[] = {
        [this](SystemPlikow& s) { pz::UtworzPlikZapisow(plik, s); },
        [this](SystemPlikow& s) { EXPECT_TRUE(pz::UtworzJesliBrak(plik, s)); },
    };
    for (const auto& utworz : tworzenia) {
        std::filesystem::remove(plik);
        SystemZAwaria licznik;
        utworz(licznik);
        ASSERT_EQ(CzytajCalyPlik(plik), nowy);
        for (Tryb tryb : {Tryb::Przerwij, Tryb::Zawiedz, Tryb::PelnyDysk}) {
            for (int n = 1; n <= licznik.zmian; ++n) {
                SCOPED_TRACE("tryb " + std::to_string(int(tryb)) + ", zapis " + std::to_string(n));
                std::filesystem::remove_all(katalog.sciezka());
                std::filesystem::create_directories(katalog.sciezka());
                SystemZAwaria awaria(tryb, n);
                const bool blad = ZgloszonyBlad([&] { utworz(awaria); });
                if (std::filesystem::exists(plik)) {
                    EXPECT_FALSE(blad);
                    EXPECT_EQ(CzytajCalyPlik(plik), nowy);
                }
                if (tryb != Tryb::Przerwij) {
                    EXPECT_EQ(std::filesystem::exists(plik), !blad);
                    // Only a temporary file that could not be unlinked may stay.
                    if (!awaria.zawiodloUsuwanie) {
                        EXPECT_LE(Pliki(katalog.sciezka()).size(), 1u);
                    }
                }
            }
        }
    }
}

// Creating a file another program made first keeps that program's file.
TEST_F(AwariePliku, UtworzenieNieZastepujeIstniejacegoPliku) {
    Poczatek();
    const Bajty przed = CzytajCalyPlik(plik);
    EXPECT_FALSE(pz::UtworzJesliBrak(plik));
    EXPECT_EQ(CzytajCalyPlik(plik), przed);
    EXPECT_EQ(Pliki(katalog.sciezka()), std::vector<std::string>{"zapis.orx"});
}

// A replaced file keeps its permissions; a symbolic link keeps pointing at
// the file, which is the one replaced.
TEST_F(AwariePliku, ZastapionyPlikZachowujePrawaIDowiazanie) {
    Poczatek();
    std::filesystem::permissions(plik, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    const auto dowiazanie = katalog / "skrot.orx";
    std::filesystem::create_symlink(plik, dowiazanie);
    pz::ZapiszOpis(dowiazanie, 1, "przez dowiązanie");
    EXPECT_TRUE(std::filesystem::is_symlink(dowiazanie));
    EXPECT_EQ(pz::CzytajOpis(plik, 1), "przez dowiązanie");
    EXPECT_EQ(std::filesystem::status(plik).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

} // namespace
