// The single-instance guard: where its socket lives, who may use it, and
// what a second start can tell the first copy.
#include "app/JednaInstancjaQt.h"
#include "wspolne/GniazdaIUrzadzenia.h"
#include "wspolne_okna/Gui.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <vector>
#include <unistd.h>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

// A private folder for one test's sockets, as a runtime folder is.
struct Gniazda {
    QTemporaryDir katalog{QString::fromStdString(WzorKataloguGniazd())};
    QString sciezka(const QString& nazwa = QStringLiteral("kantrix")) const {
        return katalog.filePath(nazwa);
    }
};

// A failed ASSERT leaves just this helper: the test is marked as failed but runs on with the old
// permissions.
void UstawPrawa(const QString& sciezka, mode_t prawa) {
    ASSERT_EQ(::chmod(QFile::encodeName(sciezka).constData(), prawa), 0);
}

// Uses lstat, so a link is described by itself and not by its target. The mask drops the file
// type: a folder's 040700 becomes 0700. A path that cannot be examined gives 0.
mode_t Prawa(const QString& sciezka) {
    struct stat st {};
    if (::lstat(QFile::encodeName(sciezka).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// A second start that hands over a file waits for the answer, so it runs on
// a thread of its own while the first copy's events are processed here.
JednaInstancja::Przekazanie PrzekazPlik(const QString& sciezka, const QString& plik,
                                        bool* pierwsza = nullptr) {
    // Only this flag is read while the thread runs. The two plain results are written before it is
    // set and read after join, so they need no lock.
    std::atomic<bool> gotowe{false};
    bool zajeta = false;
    JednaInstancja::Przekazanie wynik{};
    std::thread druga([&] {
        // Built, used and destroyed on the one thread, as a QObject with a socket should be.
        JednaInstancja d(sciezka);
        zajeta = d.Zajmij(plik);
        wynik = d.Wynik();
        gotowe = true;
    });
    CzekajAz([&] { return gotowe.load(); }, 20000);
    druga.join();
    if (pierwsza) *pierwsza = zajeta;
    return wynik;
}

} // namespace

TEST(JednaInstancja, KatalogGniazdaMusiBycPrywatnymKatalogiemUzytkownika) {
    QTemporaryDir baza;
    const QString katalog = baza.filePath(QStringLiteral("k"));
    const QString link = baza.filePath(QStringLiteral("link"));
    const QString plik = baza.filePath(QStringLiteral("plik"));
    ASSERT_TRUE(QDir().mkdir(katalog));
    ASSERT_TRUE(QFile::link(katalog, link));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    UstawPrawa(plik, 0700);

    struct {
        const char* co;
        QString sciezka;
        mode_t prawa;
        bool bezpieczny;
    } przypadki[] = {
        {"0700 folder", katalog, 0700, true},
        {"group may list it", katalog, 0750, false},
        {"others may enter it", katalog, 0701, false},
        {"open to all", katalog, 0777, false},
        {"a link to a private folder", link, 0700, false},
        {"a file", plik, 0700, false},
        {"missing", baza.filePath(QStringLiteral("brak")), 0700, false},
    };
    for (const auto& p : przypadki) {
        if (QFileInfo::exists(katalog)) UstawPrawa(katalog, p.prawa);
        EXPECT_EQ(JednaInstancja::KatalogBezpieczny(p.sciezka), p.bezpieczny) << p.co;
    }
    UstawPrawa(katalog, 0700);
    // A private folder of another user: the superuser gives one away; anyone
    // else finds one in the superuser's home.
    QString cudzy = QStringLiteral("/root");
    if (::geteuid() == 0) {
        cudzy = baza.filePath(QStringLiteral("cudzy"));
        ASSERT_TRUE(QDir().mkdir(cudzy));
        UstawPrawa(cudzy, 0700);
        ASSERT_EQ(::chown(QFile::encodeName(cudzy).constData(), 65534, 65534), 0);
    }
    struct stat st {};
    if (::lstat(QFile::encodeName(cudzy).constData(), &st) == 0 && st.st_uid != ::getuid()) {
        EXPECT_FALSE(JednaInstancja::KatalogBezpieczny(cudzy)) << "another user's folder";
    }
}

TEST(JednaInstancja, KatalogPrywatnyZeZmiennejAlboWlasnyWKataloguTymczasowym) {
    QTemporaryDir runtime, tmp;
    UstawPrawa(runtime.path(), 0700);
    QProcessEnvironment srodowisko;
    srodowisko.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    srodowisko.insert(QStringLiteral("TMPDIR"), tmp.path());
    EXPECT_EQ(JednaInstancja::KatalogPrywatny(srodowisko), QDir::cleanPath(runtime.path()));

    // A runtime folder others can enter is not used: the program makes its own, 0700.
    UstawPrawa(runtime.path(), 0755);
    // The user's number is part of the name, so users who share one temporary folder get separate
    // folders.
    const QString wlasny = QDir(tmp.path()).filePath(QStringLiteral("kantrix-gniazda-%1").arg(::getuid()));
    EXPECT_EQ(JednaInstancja::KatalogPrywatny(srodowisko), wlasny);
    EXPECT_EQ(Prawa(wlasny), mode_t(0700));
    srodowisko.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    EXPECT_EQ(JednaInstancja::KatalogPrywatny(srodowisko), wlasny) << "the same folder next time";

    // A folder of that name that is not private (made there by someone else,
    // say) is neither used nor repaired: there is then no socket at all.
    UstawPrawa(wlasny, 0777);
    EXPECT_EQ(JednaInstancja::KatalogPrywatny(srodowisko), QString());
    EXPECT_EQ(JednaInstancja::SciezkaDomyslna(srodowisko), QString());
    UstawPrawa(wlasny, 0700);
    // The real folder has to go first, since the link is created under exactly the same name.
    ASSERT_TRUE(QDir(wlasny).removeRecursively());
    ASSERT_TRUE(QFile::link(runtime.path(), wlasny));
    EXPECT_EQ(JednaInstancja::KatalogPrywatny(srodowisko), QString()) << "a link put in its place";
    UstawPrawa(runtime.path(), 0700);
}

TEST(JednaInstancja, KazdaSesjaGraficznaMaWlasneGniazdo) {
    QTemporaryDir runtime;
    UstawPrawa(runtime.path(), 0700);
    const auto sesja = [&](const char* id, const char* wayland, const char* display) {
        QProcessEnvironment s;
        s.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (*id) s.insert(QStringLiteral("XDG_SESSION_ID"), QString::fromLatin1(id));
        if (*wayland) s.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(wayland));
        if (*display) s.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        return JednaInstancja::SciezkaDomyslna(s);
    };
    const QString pierwsza = sesja("3", "wayland-0", ":0");
    EXPECT_EQ(QFileInfo(pierwsza).absolutePath(), QDir::cleanPath(runtime.path()));
    EXPECT_TRUE(QFileInfo(pierwsza).fileName().startsWith(QStringLiteral("kantrix-")));
    struct {
        const char* co;
        QString a, b;
        bool ta_sama;
    } przypadki[] = {
        {"the same session", pierwsza, sesja("3", "wayland-0", ":0"), true},
        {"a start that does not know the login session", pierwsza, sesja("", "wayland-0", ":0"), true},
        {"another Wayland session", pierwsza, sesja("3", "wayland-1", ":1"), false},
        {"two X displays", sesja("", "", ":0"), sesja("", "", ":1"), false},
        {"one X display written three ways", sesja("", "", ":0"), sesja("", "", "unix:0.0"), true},
        {"another X server's host", sesja("", "", ":0"), sesja("", "", "lab:0"), false},
        {"no display: the login sessions", sesja("3", "", ""), sesja("7", "", ""), false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.a == p.b, p.ta_sama) << p.co << ": " << p.a.toStdString() << " / " << p.b.toStdString();
    // Whatever the variables hold, the name stays one plain file name of
    // ASCII letters, digits, dots, dashes and underscores, short enough for a
    // socket's address.
    const QString dziwna = sesja("../../x", "", "host/a b:0");
    EXPECT_EQ(QFileInfo(dziwna).absolutePath(), QDir::cleanPath(runtime.path()));
    EXPECT_FALSE(QFileInfo(dziwna).fileName().contains(QLatin1Char('/')));
    for (const char* display : {"ząb-żółw:0", "\xD0\x9A\xD0\xB0:1", "host/a b:0"}) {
        QProcessEnvironment e;
        e.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(display));
        const QString klucz = JednaInstancja::KluczSesji(e);
        EXPECT_FALSE(klucz.isEmpty());
        for (QChar c : klucz)
            EXPECT_TRUE((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                        c == u'.' || c == u'-' || c == u'_')
                << display << ": " << klucz.toStdString();
    }
    QProcessEnvironment dlugi;
    dlugi.insert(QStringLiteral("WAYLAND_DISPLAY"), QString(300, QLatin1Char('w')));
    EXPECT_EQ(JednaInstancja::KluczSesji(dlugi).size(), 48);
}

TEST(JednaInstancja, DrugaKopiaBudziPierwszaIKonczySie) {
    Gniazda g;
    JednaInstancja pierwsza(g.sciezka());
    ASSERT_TRUE(pierwsza.Zajmij());
    int aktywacji = 0;
    QObject::connect(&pierwsza, &JednaInstancja::aktywuj, [&] { ++aktywacji; });

    JednaInstancja druga(g.sciezka());
    EXPECT_FALSE(druga.Zajmij());
    EXPECT_EQ(druga.Wynik(), JednaInstancja::Przekazanie::Aktywowano);
    // The signal depends on the first copy's events being processed, so the test waits for it
    // instead of checking the counter at once.
    EXPECT_TRUE(CzekajAz([&] { return aktywacji == 1; }));
}

TEST(JednaInstancja, PlikDrugiegoStartuTrafiaDoPierwszejKopiiIWracaOdpowiedz) {
    Gniazda g;
    JednaInstancja pierwsza(g.sciezka());
    ASSERT_TRUE(pierwsza.Zajmij());
    int aktywacji = 0;
    QObject::connect(&pierwsza, &JednaInstancja::aktywuj, [&] { ++aktywacji; });
    QStringList pliki;
    bool otwieraj = true;
    // The handler answers through the callback, and that bool decides what the second start gets:
    // true gives Otwarto, false gives Odmowa. otwieraj is captured by reference, so changing it
    // later changes the next answer.
    pierwsza.PrzyPliku = [&](const QString& plik, std::function<void(bool)> odpowiedz) {
        pliki << plik;
        odpowiedz(otwieraj);
    };

    // A path with Polish letters, spaces and a newline goes over whole.
    const QString plik = QStringLiteral("/home/student/zajęcia 3/grupa\nB/lab.orx");
    // Starts as true, so that false afterwards proves the value came from Zajmij.
    bool zajeta = true;
    EXPECT_EQ(PrzekazPlik(g.sciezka(), plik, &zajeta), JednaInstancja::Przekazanie::Otwarto);
    EXPECT_FALSE(zajeta) << "the second start does not become a copy of its own";
    otwieraj = false;
    EXPECT_EQ(PrzekazPlik(g.sciezka(), QStringLiteral("/tmp/inny.txt")), JednaInstancja::Przekazanie::Odmowa);
    EXPECT_EQ(pliki, (QStringList{plik, QStringLiteral("/tmp/inny.txt")}));
    EXPECT_EQ(aktywacji, 2) << "the first copy also comes forward";
}

TEST(JednaInstancja, ObceIMilczacePolaczeniaSaZrywane) {
    Gniazda g;
    JednaInstancja pierwsza(g.sciezka());
    ASSERT_TRUE(pierwsza.Zajmij());
    int aktywacji = 0, plikow = 0;
    QObject::connect(&pierwsza, &JednaInstancja::aktywuj, [&] { ++aktywacji; });
    pierwsza.PrzyPliku = [&](const QString&, std::function<void(bool)> odpowiedz) {
        ++plikow;
        odpowiedz(true);
    };

    // None of these may count as a message: silence, a cut or foreign text, a path in characters
    // outside base64, a well-encoded path that is not absolute, and 40000 bytes with no newline.
    struct {
        const char* co;
        QByteArray tresc;
    } przypadki[] = {
        {"nothing at all", {}},
        {"half of the message", QByteArray(JednaInstancja::Wiadomosc).left(6)},
        {"another message", "cokolwiek innego, dłuższego niż wiadomość\n"},
        {"a file that is not base64", QByteArray(JednaInstancja::WiadomoscPliku) + "%%%\n"},
        {"a relative path",
         QByteArray(JednaInstancja::WiadomoscPliku) + QByteArray("lab.orx").toBase64() + "\n"},
        {"a line without end", QByteArray(40000, 'x')},
    };
    for (const auto& p : przypadki) {
        QLocalSocket obcy;
        obcy.connectToServer(g.sciezka());
        ASSERT_TRUE(obcy.waitForConnected(2000)) << p.co;
        if (!p.tresc.isEmpty()) {
            obcy.write(p.tresc);
            obcy.waitForBytesWritten(1000);
        }
        // The client never closes the connection itself, so reaching UnconnectedState means the
        // first copy ended it. This also holds for the silent client, which sends nothing to react
        // to.
        EXPECT_TRUE(CzekajAz([&] { return obcy.state() == QLocalSocket::UnconnectedState; }, 10000))
            << p.co << ": the first copy drops the connection";
    }
    EXPECT_EQ(aktywacji, 0);
    EXPECT_EQ(plikow, 0);

    // After all that the next real second start is still heard.
    JednaInstancja druga(g.sciezka());
    EXPECT_FALSE(druga.Zajmij());
    EXPECT_TRUE(CzekajAz([&] { return aktywacji == 1; }));
}

TEST(JednaInstancja, GniazdoPozostawionePrzezPadnietaKopieNieBlokujeStartu) {
    // A socket file nobody listens on, as a crashed copy leaves it.
    Gniazda g;
    const QString sciezka = g.sciezka(QStringLiteral("gniazdo"));
    {
        GniazdoTestowe zostawione(QFile::encodeName(sciezka).toStdString());
        ASSERT_TRUE(zostawione.zrobione());
    }
    ASSERT_TRUE(QFile::exists(sciezka));

    JednaInstancja nowa(sciezka);
    EXPECT_TRUE(nowa.Zajmij());
    JednaInstancja kolejna(sciezka);
    EXPECT_FALSE(kolejna.Zajmij());
}

TEST(JednaInstancja, BezBezpiecznegoMiejscaProgramDzialaSam) {
    // Braces are needed: with parentheses the line would declare a function. An empty path means
    // no socket, so neither copy can see the other and both may run.
    JednaInstancja bezGniazda{QString()};
    EXPECT_TRUE(bezGniazda.Zajmij());
    JednaInstancja druga{QString()};
    EXPECT_TRUE(druga.Zajmij());
}

namespace {

// Connections that do not wait, as a flood of half-made second starts
// makes them; closed with the object.
struct Zalew {
    std::vector<int> gniazda;
    // Connects up to `ile` times; stops at the first refusal for lack of room.
    int Polacz(const QString& sciezka, int ile) {
        sockaddr_un adres{};
        adres.sun_family = AF_UNIX;
        const QByteArray n = QFile::encodeName(sciezka);
        std::memcpy(adres.sun_path, n.constData(), std::size_t(n.size()));
        for (int i = 0; i < ile; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) {
                ::close(fd);
                return i;
            }
            gniazda.push_back(fd);
        }
        return ile;
    }
    ~Zalew() {
        for (int fd : gniazda)
            ::close(fd);
    }
};

} // namespace

// A first copy that takes no connection now (busy, its queue full) is
// waited for and never replaced: the second start gives up, the socket
// stays the first copy's, and the first copy hears the next start.
TEST(JednaInstancja, ZajetaPierwszaKopiaNieJestZastepowana) {
    Gniazda g;
    JednaInstancja pierwsza(g.sciezka());
    ASSERT_TRUE(pierwsza.Zajmij());
    int aktywacji = 0;
    QObject::connect(&pierwsza, &JednaInstancja::aktywuj, [&] { ++aktywacji; });
    {
        Zalew zalew;
        // No events are processed here: the first copy takes nothing.
        const int weszlo = zalew.Polacz(g.sciezka(), 10000);
        ASSERT_LT(weszlo, 10000) << "the queue never filled";
        JednaInstancja druga(g.sciezka());
        EXPECT_FALSE(druga.Zajmij()) << "a busy copy is not taken for a dead one";
        EXPECT_EQ(druga.Wynik(), JednaInstancja::Przekazanie::BrakOdpowiedzi);
    }
    // The flood gone, the first copy still listens on its socket.
    EXPECT_TRUE(CzekajAz([&] {
        JednaInstancja trzecia(g.sciezka());
        return !trzecia.Zajmij() && trzecia.Wynik() == JednaInstancja::Przekazanie::Aktywowano;
    }, 15000));
    EXPECT_TRUE(CzekajAz([&] { return aktywacji >= 1; }, 15000));
}

// A flood of connections that never say anything: the first copy holds at
// most MaksPolaczen of them at a time, and a real second start still gets
// through once they are dropped.
TEST(JednaInstancja, ZalewPolaczenOgraniczonyIPrzetrwany) {
    Gniazda g;
    JednaInstancja pierwsza(g.sciezka());
    ASSERT_TRUE(pierwsza.Zajmij());
    int aktywacji = 0;
    QObject::connect(&pierwsza, &JednaInstancja::aktywuj, [&] { ++aktywacji; });
    Zalew zalew;
    int razem = 0;
    for (int runda = 0; runda < 20 && razem < 300; ++runda) {
        razem += zalew.Polacz(g.sciezka(), 300 - razem);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_GT(pierwsza.NajwiecejPolaczen(), 0);
    EXPECT_LE(pierwsza.NajwiecejPolaczen(), JednaInstancja::MaksPolaczen);
    std::atomic<bool> gotowe{false};
    JednaInstancja::Przekazanie wynik{};
    std::thread druga([&] {
        JednaInstancja d(g.sciezka());
        for (int proba = 0; proba < 20; ++proba) {
            if (d.Zajmij()) return; // must not happen: the first copy listens
            if (d.Wynik() == JednaInstancja::Przekazanie::Aktywowano) break;
        }
        wynik = d.Wynik();
        gotowe = true;
    });
    EXPECT_TRUE(CzekajAz([&] { return gotowe.load() && aktywacji >= 1; }, 30000));
    druga.join();
    EXPECT_EQ(wynik, JednaInstancja::Przekazanie::Aktywowano);
    EXPECT_LE(pierwsza.NajwiecejPolaczen(), JednaInstancja::MaksPolaczen);
}

// The first copy may take its time to show the file (its dialog opens
// first): the answer still reaches the second start, whose connection is
// not dropped as a silent one once its message is whole.
TEST(JednaInstancja, OdpowiedzPoChwiliDocieraDoDrugiegoStartu) {
    Gniazda g;
    JednaInstancja pierwsza(g.sciezka());
    ASSERT_TRUE(pierwsza.Zajmij());
    pierwsza.PrzyPliku = [&](const QString&, std::function<void(bool)> odpowiedz) {
        QTimer::singleShot(JednaInstancja::LimitWiadomosciMs + 500, [odpowiedz] { odpowiedz(true); });
    };
    EXPECT_EQ(PrzekazPlik(g.sciezka(), QStringLiteral("/tmp/lab.orx")), JednaInstancja::Przekazanie::Otwarto);
}

// A line longer than any message is dropped as soon as it is too long, not
// only when its time is up.
TEST(JednaInstancja, ZaDlugaWiadomoscZrywanaOdRazu) {
    Gniazda g;
    JednaInstancja pierwsza(g.sciezka());
    pierwsza.UstawLimitWiadomosci(600000);
    ASSERT_TRUE(pierwsza.Zajmij());
    QLocalSocket obcy;
    obcy.connectToServer(g.sciezka());
    ASSERT_TRUE(obcy.waitForConnected(2000));
    obcy.write(QByteArray(40000, 'x'));
    obcy.waitForBytesWritten(1000);
    EXPECT_TRUE(CzekajAz([&] { return obcy.state() == QLocalSocket::UnconnectedState; }, 10000));
}

