// The end of the desktop session and the signals: the program's end steps,
// the exit question only when the session manager lets the program talk to
// the user, "Nie" cancelling, and the signal handler's socket pair.
#include "app/KoniecSesjiQt.h"
#include "app/Program.h"
#include "core/Pola.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"
#include "wspolne_okna/StanowiskoProgramu.h"

#include <QPushButton>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <vector>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

using Stanowisko = StanowiskoProgramu;


} // namespace

// The end of the desktop session: the same end steps, the question only
// when the session manager lets the program talk to the user.
TEST(KoniecSesji, ZapisujePodsumowanieRazIPytaTylkoGdyWolno) {
    Stanowisko s;
    Program& p = s.program;
    KoniecSesji koniec(p);
    p.pm.UstawPole(0, pole::S1, "OLR");

    s.pow.odpowiedzi = {false};
    EXPECT_FALSE(koniec.ZakonczSesje(true)) << "\"Nie\" cancels the end of the session";
    EXPECT_EQ(s.pow.teksty().size(), 1u);
    EXPECT_EQ(p.log.Bufor().find("Ocena"), std::string_view::npos);

    EXPECT_TRUE(koniec.ZakonczSesje(false));
    EXPECT_EQ(s.pow.teksty().size(), 1u) << "no question without the user";
    const std::string poSesji(p.log.Bufor());
    EXPECT_NE(poSesji.find("Ocena"), std::string::npos);

    // The session went on after all; closing later adds no second summary.
    p.log.DodajDoLogu(wiersz::Tekst, "dalej");
    s.pow.odpowiedzi = {true};
    p.glowne.show();
    p.glowne.close();
    const std::string koniecBufora(p.log.Bufor());
    EXPECT_EQ(koniecBufora, poSesji + "\rdalej");
}

// The session manager's request, as the manager sees it: asked for leave
// only with a memory changed; the question only with the leave; "Nie"
// cancels the end, "Tak" lets it go on; the leave is given back after.
TEST(KoniecSesji, MenedzerSesjiPytaTylkoZaPozwoleniem) {
    struct Menedzer final : KoniecSesji::Menedzer {
        bool pozwala = true;
        int prosby = 0, zwolnienia = 0, anulowania = 0;
        bool PozwalaPytac() override {
            ++prosby;
            return pozwala;
        }
        void Zwolnij() override { ++zwolnienia; }
        void Anuluj() override { ++anulowania; }
    };
    struct {
        const char* nazwa;
        bool zmieniona, pozwala;
        std::vector<bool> odpowiedzi; // to the exit question
        int pytania, prosby, zwolnienia, anulowania;
    } przypadki[] = {
        {"bez zmian", false, true, {}, 0, 0, 0, 0},
        {"zmiana, bez pozwolenia", true, false, {}, 0, 1, 0, 0},
        {"zmiana, Tak", true, true, {true}, 1, 1, 1, 0},
        {"zmiana, Nie", true, true, {false}, 1, 1, 1, 1},
    };
    for (const auto& c : przypadki) {
        Stanowisko s;
        Program& p = s.program;
        KoniecSesji koniec(p);
        if (c.zmieniona) p.pm.UstawPole(0, pole::S1, "OLR");
        s.pow.odpowiedzi = {c.odpowiedzi.begin(), c.odpowiedzi.end()};
        Menedzer m;
        m.pozwala = c.pozwala;
        koniec.PrzyZapisieSesji(m);
        EXPECT_EQ(int(s.pow.teksty().size()), c.pytania) << c.nazwa;
        EXPECT_EQ(m.prosby, c.prosby) << c.nazwa;
        EXPECT_EQ(m.zwolnienia, c.zwolnienia) << c.nazwa;
        EXPECT_EQ(m.anulowania, c.anulowania) << c.nazwa;
        // A summary unless the end was cancelled.
        EXPECT_EQ(p.log.Bufor().find("Ocena") != std::string_view::npos, c.anulowania == 0) << c.nazwa;
    }
}

// The signal handler's socket pair: a stream whose ends never block (a
// flood of signals cannot hang the handler) and do not leak into programs
// started from this one.
TEST(KoniecSesji, GniazdaSygnalowNieBlokujaINieSaDziedziczone) {
    Stanowisko s;
    KoniecSesji koniec(s.program);
    for (int k : {0, 1}) {
        const int fd = KoniecSesji::GniazdoSygnalow(k);
        ASSERT_GE(fd, 0) << k;
        int typ = 0;
        socklen_t dlugosc = sizeof typ;
        ASSERT_EQ(::getsockopt(fd, SOL_SOCKET, SO_TYPE, &typ, &dlugosc), 0);
        EXPECT_EQ(typ, SOCK_STREAM) << k;
        EXPECT_NE(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << k;
        EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << k;
    }
}

// The session may end while a work window hides the main window: the exit
// question then stands over the window the user sees.
TEST(KoniecSesji, PytanieStoiNadWidocznymOknem) {
    Stanowisko s;
    Program& p = s.program;
    KoniecSesji koniec(p);
    p.glowne.show();
    p.pm.UstawPole(0, pole::S1, "OLR");
    bool mozna = true;
    Otworz(
        p, p.glowne.przyciskPM, &p.oknoPM,
        [&] {
            s.pow.odpowiedzi = {false};
            mozna = koniec.ZakonczSesje(true);
        },
        p.oknoPM.przyciskWyjscie);
    EXPECT_FALSE(mozna);
    ASSERT_EQ(s.pow.teksty().size(), 1u);
    EXPECT_EQ(s.pow.zdarzenia.back().rodzic, &p.oknoPM);
}

// The user agreed to end the session with unsaved memories; the session
// manager then ends the program by closing its windows, which asks nothing
// more. A memory changed after the agreement asks again.
TEST(KoniecSesji, ZgodaNaKoniecSesjiNiePytaPonownieGdyOknaSaZamykane) {
    for (bool zmianaPoZgodzie : {false, true}) {
        Stanowisko s;
        Program& p = s.program;
        KoniecSesji koniec(p);
        p.glowne.show();
        p.pm.UstawPole(0, pole::S1, "OLR");
        s.pow.odpowiedzi = {true};
        EXPECT_TRUE(koniec.ZakonczSesje(true));
        if (zmianaPoZgodzie) p.pao.Ustaw(3, 0x0007, FormatKomorki::DA);
        s.pow.odpowiedzi = {true};
        // The session manager's last word: Qt closes every window.
        p.glowne.close();
        EXPECT_EQ(s.pow.teksty().size(), zmianaPoZgodzie ? 2u : 1u) << zmianaPoZgodzie;
        EXPECT_FALSE(p.glowne.isVisible()) << zmianaPoZgodzie;
    }
}

// A log write that fails while the session ends out of the user's reach
// opens no notice, which would hold up the end; it is reported on standard
// error, and later failures are the user's notices again.
TEST(KoniecSesji, BezUzytkownikaBladZapisuLoguNieOtwieraKomunikatu) {
    KatalogTymczasowy katalog;
    const auto plik = katalog / "lab.orx";
    PlikZapisow::UtworzPlikZapisow(plik);
    Stanowisko s;
    Program& p = s.program;
    KoniecSesji koniec(p);
    p.log.PlikLoguWybrany = true;
    p.log.RozpocznijLog(plik, 1);
    // The file cannot take the last block any more.
    std::filesystem::remove(plik);
    std::filesystem::create_directory(plik);

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(koniec.ZakonczSesje(false));
    const std::string bledy = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(s.pow.zdarzenia.empty()) << s.pow.zdarzenia.front().tekst.toStdString();
    EXPECT_NE(bledy.find("nie jest plikiem, tylko katalogiem"), std::string::npos) << bledy;

    ASSERT_TRUE(p.log.PoBledzie);
    p.log.PoBledzie(BladPliku(BladPliku::Rodzaj::Zapis, plik));
    EXPECT_EQ(s.pow.teksty().size(), 1u);
}
