// One writer at a time, and only plain files: a file another process holds
// is refused with a notice naming it and stays as it was; a directory, a
// named pipe, a device or a socket is refused at once, never opened; a
// file the user may not open says so.
#include "pm/PamiecMikroprogramu.h"
#include "storage/DostepDoPliku.h"
#include "storage/LogPracy.h"
#include "storage/PlikZapisow.h"
#include "wspolne/InnyProgram.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne/SystemBezBlokad.h"
#include "wspolne/GniazdaIUrzadzenia.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace kantrix;
using kantrix::testy::InnyProgram;
namespace pz = kantrix::PlikZapisow;

namespace {

class BlokadaPliku : public ::testing::Test {
protected:
    KatalogTymczasowy katalog;
    std::filesystem::path plik = katalog / "zapis.orx";
    void SetUp() override { pz::UtworzPlikZapisow(plik); }
};

TEST_F(BlokadaPliku, DrugiPiszacyJestOdrzucanyINiczegoNieZmienia) {
    const auto przed = CzytajCalyPlik(plik);
    PamiecMikroprogramu pm;
    {
        InnyProgram inny(plik, true);
        ASSERT_TRUE(inny.trzyma);
        const std::function<void()> operacje[] = {
            [&] { pz::ZapiszSlotPM(plik, 1, pm, "mój"); },
            [&] { pz::ZapiszOpis(plik, 3, "opis"); },
            [&] { pz::PrzydzielLog(plik, 1, "log", true); },
            [&] {
                pz::ZapiszBlok(plik, 1, {1, 5}, pz::BlokLogu{});
            },
            [&] { pz::UtworzPlikZapisow(plik); },
            [&] { (void)pz::CzytajOpis(plik, 1); }, // a read waits for no half-written file
            [&] { (void)pz::ZbadajPlik(plik); },
        };
        for (const auto& operacja : operacje) {
            try {
                operacja();
                ADD_FAILURE() << "not refused";
            } catch (const BladPliku& b) {
                EXPECT_EQ(b.rodzaj(), BladPliku::Rodzaj::Zajety);
                EXPECT_EQ(std::string(b.what()),
                          "Plik " + plik.string() + " jest w tej chwili używany przez inny program.");
            }
        }
        EXPECT_EQ(CzytajCalyPlik(plik), przed);
    }
    // Once the other program is done, the same save goes through.
    pz::ZapiszSlotPM(plik, 1, pm, "mój");
    EXPECT_EQ(pz::CzytajOpis(plik, 6), "mój");
}

TEST_F(BlokadaPliku, CzytajacyNieWstrzymujaSiebieNawzajemAleWstrzymujaPiszacego) {
    InnyProgram czytajacy(plik, false);
    ASSERT_TRUE(czytajacy.trzyma);
    EXPECT_EQ(pz::CzytajOpis(plik, 1), "Zapis PAO nr1");
    EXPECT_THROW(pz::ZapiszOpis(plik, 1, "nowy"), BladPliku);
    czytajacy.Pusc();
    pz::ZapiszOpis(plik, 1, "nowy");
    EXPECT_EQ(pz::CzytajOpis(plik, 1), "nowy");
}

// Another program renamed its new version over the name while this one
// waited for the lock: this one then works on the new file, and the other
// program's change stays.
TEST_F(BlokadaPliku, PlikZastapionyWTrakcieCzekaniaJestOtwieranyOdNowa) {
    class Podmiana : public SystemPlikow {
    public:
        std::filesystem::path plik;
        bool zrobiona = false;
        int Zablokuj(int fd, short rodzaj) override {
            if (!zrobiona) {
                zrobiona = true;
                pz::ZapiszOpis(plik, 2, "cudzy"); // replaces the file under the open descriptor
            }
            return SystemPlikow::Zablokuj(fd, rodzaj);
        }
    } podmiana;
    podmiana.plik = plik;
    pz::ZapiszOpis(plik, 4, "mój", podmiana);
    EXPECT_TRUE(podmiana.zrobiona);
    EXPECT_EQ(pz::CzytajOpis(plik, 2), "cudzy");
    EXPECT_EQ(pz::CzytajOpis(plik, 4), "mój");
}

// Two programs logging into one file, each keeping the directory in
// memory: each block goes to an entry still free in the file, even when the
// other program took the one this program last knew as free (in place,
// inside the blocks a new file has, leaving the file's length as it was).
TEST_F(BlokadaPliku, DwaLogiJednegoPlikuNieNadpisujaSobieBlokow) {
    MagazynWPliku pierwszy(plik), drugi(plik);
    pz::BlokLogu a{}, b{};
    a.fill('a');
    b.fill('b');
    EXPECT_EQ(pierwszy.ZapiszBlokLogu(1, 2000, a, false), 1);
    EXPECT_EQ(drugi.ZapiszBlokLogu(2, 2000, b, false), 2);
    EXPECT_EQ(pierwszy.ZapiszBlokLogu(1, 2000, a, false), 3);
    EXPECT_EQ(drugi.ZapiszBlokLogu(2, 2000, b, false), 4);
    EXPECT_EQ(std::filesystem::file_size(plik), pz::RozmiarNowegoPliku);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(pz::CzytajWpis(plik, k).numerLogu, k % 2 == 1 ? 1 : 2) << k;
        EXPECT_EQ(*pz::CzytajBlok(plik, k), k % 2 == 1 ? a : b) << k;
    }
}

// --- what is not a plain file -------------------------------------------------

struct NieZwykly {
    const char* nazwa;
    BladPliku::Rodzaj rodzaj;
    const char* tekst; // after the name
};

class NieZwyklyPlik : public ::testing::TestWithParam<NieZwykly> {
protected:
    KatalogTymczasowy katalog;

    // The file of the case in the test's own folder; empty when this
    // process cannot make it (`pominiecie` says why).
    std::filesystem::path Utworz(std::string& pominiecie) {
        const auto p = katalog / "to.orx";
        switch (GetParam().rodzaj) {
        case BladPliku::Rodzaj::Katalog: std::filesystem::create_directory(p); break;
        case BladPliku::Rodzaj::Lacze: EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0); break;
        case BladPliku::Rodzaj::Urzadzenie:
            pominiecie = UtworzUrzadzenie(p);
            if (!pominiecie.empty()) return {};
            break;
        case BladPliku::Rodzaj::Gniazdo: gniazdo_ = std::make_unique<GniazdoTestowe>(p); break;
        default: break;
        }
        return p;
    }

private:
    std::unique_ptr<GniazdoTestowe> gniazdo_;
};

// Every operation refuses at once; a named pipe with no writer would make
// an open for reading wait for ever, so a hang here is the failure.
TEST_P(NieZwyklyPlik, OdrzucanyOdRazuZNazwaIPowodem) {
    std::string pominiecie;
    const auto p = Utworz(pominiecie);
    if (!pominiecie.empty()) GTEST_SKIP() << pominiecie;
    PamiecMikroprogramu pm;
    const std::function<void()> operacje[] = {
        [&] { (void)pz::ZbadajPlik(p); },         [&] { (void)pz::CzytajOpis(p, 1); },
        [&] { pz::CzytajPM(p, 1, pm); },          [&] { (void)pz::CzytajLog(p, 1); },
        [&] { pz::ZapiszSlotPM(p, 1, pm, "x"); }, [&] { pz::ZapiszBlok(p, 1, {1, 1}, pz::BlokLogu{}); },
        [&] { pz::UtworzPlikZapisow(p); },        [&] { (void)pz::UtworzJesliBrak(p); },
    };
    for (const auto& operacja : operacje) {
        try {
            operacja();
            ADD_FAILURE() << "not refused";
        } catch (const BladPliku& b) {
            EXPECT_EQ(b.rodzaj(), GetParam().rodzaj);
            EXPECT_EQ(std::string(b.what()), p.string() + GetParam().tekst);
        }
    }
    EXPECT_FALSE(pz::SprawdzSygnature(p));
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0); // still there, untouched
    EXPECT_FALSE(S_ISREG(st.st_mode));
}

INSTANTIATE_TEST_SUITE_P(
    Rodzaje, NieZwyklyPlik,
    ::testing::Values(
        NieZwykly{"katalog", BladPliku::Rodzaj::Katalog, " nie jest plikiem, tylko katalogiem !"},
        NieZwykly{"lacze", BladPliku::Rodzaj::Lacze, " nie jest plikiem, tylko łączem nazwanym !"},
        NieZwykly{"urzadzenie", BladPliku::Rodzaj::Urzadzenie, " nie jest plikiem, tylko urządzeniem !"},
        NieZwykly{"gniazdo", BladPliku::Rodzaj::Gniazdo, " nie jest plikiem, tylko gniazdem !"}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// A file the user may not open (the tests may run as the superuser, whom
// permissions do not stop: the refusal comes from the system interface).
TEST_F(BlokadaPliku, PlikBezPrawDostepuToNieMogeOtworzyc) {
    class BezPraw : public SystemPlikow {
    public:
        int Otworz(const char* s, int flagi, mode_t tryb) override {
            if (std::string_view(s).ends_with("zapis.orx")) {
                errno = EACCES;
                return -1;
            }
            return SystemPlikow::Otworz(s, flagi, tryb);
        }
    } bezPraw;
    for (auto operacja :
         {+[](const std::filesystem::path&p, SystemPlikow&s) { (void)pz::ZbadajPlik(p, s); },
          +[](const std::filesystem::path&p, SystemPlikow&s) { pz::ZapiszOpis(p, 1, "x", s); }}) {
        try {
            operacja(plik, bezPraw);
            ADD_FAILURE() << "not refused";
        } catch (const BladPliku& b) {
            EXPECT_EQ(b.rodzaj(), BladPliku::Rodzaj::Otwarcie);
            EXPECT_EQ(std::string(b.what()), "Nie mogę otworzyć pliku " + plik.string() + " !");
        }
    }
    EXPECT_EQ(pz::ZbadajPlik(plik), pz::StanPliku::Zapisow);
    if (::geteuid() != 0) {
        std::filesystem::permissions(plik, std::filesystem::perms::none);
        EXPECT_THROW((void)pz::ZbadajPlik(plik), BladPliku);
        std::filesystem::permissions(plik, std::filesystem::perms::owner_all);
    }
}

// --- branches of the opening, driven through the file-system seam ------------

// A lock another program keeps is tried exactly the set number of times,
// then refused; the file is never opened unlocked for it.
TEST_F(BlokadaPliku, ZajetaBlokadaProbowanaUstalonaLiczbeRazy) {
    class Zajety : public SystemPlikow {
    public:
        int prob = 0;
        int Zablokuj(int, short) override {
            ++prob;
            errno = EAGAIN;
            return -1;
        }
    } zajety;
    try {
        (void)pz::CzytajOpis(plik, 1, zajety);
        ADD_FAILURE() << "not refused";
    } catch (const BladPliku& b) {
        EXPECT_EQ(b.rodzaj(), BladPliku::Rodzaj::Zajety);
    }
    EXPECT_EQ(zajety.prob, DostepDoPliku::ProbyBlokady);
}

// A name whose folder part is a file names nothing: it is "missing", as a
// name in a folder that does not exist is, not an error of its own.
TEST_F(BlokadaPliku, SciezkaPrzezPlikToBrakPliku) {
    for (const auto& p : {plik / "inny.orx", katalog / "brak" / "inny.orx"}) {
        SCOPED_TRACE(p.string());
        EXPECT_EQ(pz::ZbadajPlik(p), pz::StanPliku::Brak);
        EXPECT_FALSE(SprawdzRodzaj(SystemPlikow::Systemowy(), p));
    }
}

// The name changes kind between the look and the open (a named pipe put in
// the place of the slot file): the open does not wait for a writer, and the
// status of what was opened refuses it.
TEST_F(BlokadaPliku, PodmianaNaLaczeMiedzyStatIOtwarciem) {
    class Podmiana : public SystemPlikow {
    public:
        std::filesystem::path plik, lacze;
        int Stat(const char* s, struct stat* st) override {
            // The look sees the slot file, the open gets the pipe.
            return SystemPlikow::Stat(std::filesystem::path(s) == lacze ? plik.c_str() : s, st);
        }
        int Otworz(const char* s, int flagi, mode_t tryb) override {
            if (std::filesystem::path(s) == lacze && !(flagi & O_NONBLOCK)) {
                ADD_FAILURE() << "a named pipe opened so waits for a writer";
                errno = EINTR;
                return -1;
            }
            return SystemPlikow::Otworz(s, flagi, tryb);
        }
    } podmiana;
    podmiana.plik = plik;
    podmiana.lacze = katalog / "lacze.orx";
    ASSERT_EQ(::mkfifo(podmiana.lacze.c_str(), 0600), 0);
    const std::function<void()> operacje[] = {
        [&] { (void)pz::ZbadajPlik(podmiana.lacze, podmiana); },
        [&] { pz::ZapiszOpis(podmiana.lacze, 1, "x", podmiana); },
    };
    for (const auto& operacja : operacje) {
        try {
            operacja();
            ADD_FAILURE() << "not refused";
        } catch (const BladPliku& b) {
            EXPECT_EQ(b.rodzaj(), BladPliku::Rodzaj::Lacze);
        }
    }
}

// Where the file system has no locks, the file is still used, and the
// dialogs are told so once per file.
TEST_F(BlokadaPliku, BezBlokadOstrzezenieRazNaPlik) {
    testy::SystemBezBlokad bezBlokad;
    const auto drugi = katalog / "drugi.orx";
    pz::UtworzPlikZapisow(drugi);
    EXPECT_FALSE(OdbierzBrakBlokad(plik));
    (void)pz::ZbadajPlik(plik); // with locks: nothing to say
    EXPECT_FALSE(OdbierzBrakBlokad(plik));
    pz::ZapiszOpis(plik, 1, "bez blokad", bezBlokad);
    EXPECT_EQ(pz::CzytajOpis(plik, 1), "bez blokad");
    EXPECT_TRUE(OdbierzBrakBlokad(plik));
    EXPECT_FALSE(OdbierzBrakBlokad(plik)) << "once";
    (void)pz::ZbadajPlik(plik, bezBlokad);
    EXPECT_FALSE(OdbierzBrakBlokad(plik)) << "once, however often it is used";
    EXPECT_FALSE(OdbierzBrakBlokad(drugi));
    (void)pz::ZbadajPlik(drugi, bezBlokad);
    EXPECT_TRUE(OdbierzBrakBlokad(drugi)) << "every file once";
}

} // namespace
