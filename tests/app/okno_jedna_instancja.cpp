// The single-instance guard: where its socket lives, who may use it, and
// what a second start can tell the first copy.
#include "app/JednaInstancjaQt.h"
#include "wspolne/PlikiSpecjalne.h"
#include "wspolne_okna/Gui.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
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

void UstawPrawa(const QString& sciezka, mode_t prawa) {
    ASSERT_EQ(::chmod(QFile::encodeName(sciezka).constData(), prawa), 0);
}

mode_t Prawa(const QString& sciezka) {
    struct stat st {};
    if (::lstat(QFile::encodeName(sciezka).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// A second start that hands over a file waits for the answer, so it runs on
// a thread of its own while the first copy's events are processed here.
JednaInstancja::Przekazanie PrzekazPlik(const QString& sciezka, const QString& plik,
                                        bool* pierwsza = nullptr) {
    std::atomic<bool> gotowe{false};
    bool zajeta = false;
    JednaInstancja::Przekazanie wynik{};
    std::thread druga([&] {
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
    // Whatever the variables hold, the name stays one plain file name.
    const QString dziwna = sesja("../../x", "", "host/a b:0");
    EXPECT_EQ(QFileInfo(dziwna).absolutePath(), QDir::cleanPath(runtime.path()));
    EXPECT_FALSE(QFileInfo(dziwna).fileName().contains(QLatin1Char('/')));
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
    pierwsza.PrzyPliku = [&](const QString& plik, std::function<void(bool)> odpowiedz) {
        pliki << plik;
        odpowiedz(otwieraj);
    };

    // A path with Polish letters, spaces and a newline goes over whole.
    const QString plik = QStringLiteral("/home/student/zajęcia 3/grupa\nB/lab.orx");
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
    JednaInstancja bezGniazda{QString()};
    EXPECT_TRUE(bezGniazda.Zajmij());
    JednaInstancja druga{QString()};
    EXPECT_TRUE(druga.Zajmij());
}
