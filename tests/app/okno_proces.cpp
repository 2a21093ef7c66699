// The program as a process: the real program started twice (the second copy
// wakes the first and ends, handing it the slot file of its command line),
// the command line's own answers, and the end of a session by a signal in
// the middle of a logged run.
#include "app/JednaInstancjaQt.h"
#include "app/KoniecSesjiQt.h"
#include "app/Program.h"
#include "kantrix/Wersja.h"
#include "core/Kodowanie.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne/GniazdaIUrzadzenia.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#ifdef KANTRIX_PROGRAM

using namespace kantrix;
using namespace kantrix::testy;

namespace {

// One graphical session of the test's own: a private runtime folder and a
// display name, so that a copy of the program the user runs is not disturbed
// (the offscreen platform does not use the display).
class Sesja {
public:
    explicit Sesja(const QString& id = QStringLiteral("test")) {
        srodowisko_ = QProcessEnvironment::systemEnvironment();
        srodowisko_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        srodowisko_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        srodowisko_.remove(QStringLiteral("WAYLAND_DISPLAY"));
        srodowisko_.insert(QStringLiteral("DISPLAY"), QStringLiteral(":kantrix-") + id);
    }
    Sesja(const Sesja& inna, const QString& id) : Sesja(id) {
        srodowisko_.insert(QStringLiteral("XDG_RUNTIME_DIR"), inna.srodowisko_.value("XDG_RUNTIME_DIR"));
    }

    void Uruchom(QProcess& p, const QStringList& argumenty = {}) const {
        p.setProcessEnvironment(srodowisko_);
        p.start(QStringLiteral(KANTRIX_PROGRAM), argumenty);
        ASSERT_TRUE(p.waitForStarted(10000));
    }
    QString Runtime() const { return QDir::cleanPath(runtime_.path()); }
    QString Gniazdo() const { return JednaInstancja::SciezkaDomyslna(srodowisko_); }
    bool Slucha() const {
        QLocalSocket s;
        s.connectToServer(Gniazdo());
        const bool jest = s.waitForConnected(200);
        s.abort();
        return jest;
    }
    // Starts the first copy and waits until it listens.
    void UruchomPierwsza(QProcess& p, const QStringList& argumenty = {}) const {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Uruchom(p, argumenty);
        ASSERT_TRUE(CzekajAz([&] { return Slucha(); }, 20000)) << "the first copy listens for a second start";
    }

private:
    QTemporaryDir runtime_{QString::fromStdString(WzorKataloguGniazd())};
    QProcessEnvironment srodowisko_;
};

struct Zakonczony {
    int kod = -1;
    QString wyjscie, bledy;
};

Zakonczony Czekaj(QProcess& p) {
    Zakonczony z;
    EXPECT_TRUE(p.waitForFinished(30000)) << "the copy ends by itself";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    z.kod = p.exitCode();
    z.wyjscie = QString::fromLocal8Bit(p.readAllStandardOutput());
    z.bledy = QString::fromLocal8Bit(p.readAllStandardError());
    return z;
}

void Zakoncz(QProcess& p) {
    p.kill();
    p.waitForFinished(10000);
}

} // namespace

TEST(Proces, DrugaKopiaProgramuKonczySieOdRazuAPierwszaDziala) {
    Sesja sesja;
    QProcess pierwsza;
    sesja.UruchomPierwsza(pierwsza);
    EXPECT_EQ(QFileInfo(sesja.Gniazdo()).absolutePath(), sesja.Runtime())
        << "the socket is in the runtime folder";

    QProcess druga;
    sesja.Uruchom(druga);
    EXPECT_EQ(Czekaj(druga).kod, 0);

    Przetworz();
    EXPECT_EQ(pierwsza.state(), QProcess::Running) << "the first copy goes on";
    Zakoncz(pierwsza);
}

TEST(Proces, DrugaSesjaTegoSamegoUzytkownikaMaWlasnyProgram) {
    Sesja pierwszaSesja(QStringLiteral("1"));
    Sesja drugaSesja(pierwszaSesja, QStringLiteral("2"));
    ASSERT_NE(pierwszaSesja.Gniazdo(), drugaSesja.Gniazdo());
    QProcess pierwsza, druga;
    pierwszaSesja.UruchomPierwsza(pierwsza);
    drugaSesja.UruchomPierwsza(druga);
    EXPECT_EQ(druga.state(), QProcess::Running) << "the other session's program keeps running";
    EXPECT_EQ(pierwsza.state(), QProcess::Running);
    Zakoncz(druga);
    Zakoncz(pierwsza);
}

TEST(Proces, PlikDrugiegoStartuOtwieraOknoOdczytuPierwszejKopii) {
    QTemporaryDir pliki;
    const QString zapisy = pliki.filePath(QStringLiteral("lab grupy 3.orx"));
    PlikZapisow::UtworzPlikZapisow(std::filesystem::path(zapisy.toStdString()));
    const QString obcy = pliki.filePath(QStringLiteral("notatki.orx"));
    {
        QFile f(obcy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("To nie jest plik zapisów.\n");
    }
    // The second copy's exit status is the first copy's answer: 0 only once
    // the read dialog is on the screen with that very file.
    struct {
        const char* co;
        QStringList argumenty;
        int kod;
        const char* naBledach;
    } przypadki[] = {
        {"a slot file", {zapisy}, 0, ""},
        {"a slot file and more", {zapisy, obcy, QStringLiteral("trzeci")}, 0, "pomijam argument: trzeci"},
        {"not a slot file", {obcy}, 1, "nie otworzyła pliku"},
        {"no such file", {pliki.filePath(QStringLiteral("brak.orx"))}, 1, "nie otworzyła pliku"},
    };
    for (const auto& p : przypadki) {
        Sesja sesja;
        QProcess pierwsza;
        sesja.UruchomPierwsza(pierwsza);
        QProcess druga;
        sesja.Uruchom(druga, p.argumenty);
        const Zakonczony z = Czekaj(druga);
        EXPECT_EQ(z.kod, p.kod) << p.co << "\n" << z.bledy.toStdString();
        EXPECT_TRUE(z.bledy.contains(QString::fromUtf8(p.naBledach))) << p.co << "\n"
                                                                      << z.bledy.toStdString();
        EXPECT_EQ(pierwsza.state(), QProcess::Running) << p.co;
        Zakoncz(pierwsza);
    }
}

TEST(Proces, PlikPierwszegoStartuOtwieraOknoOdczytu) {
    QTemporaryDir pliki;
    const QString zapisy = pliki.filePath(QStringLiteral("lab.orx"));
    PlikZapisow::UtworzPlikZapisow(std::filesystem::path(zapisy.toStdString()));
    Sesja sesja;
    QProcess pierwsza;
    sesja.UruchomPierwsza(pierwsza, {zapisy});
    // While the read dialog of the first start waits for the user, another
    // file is refused: the first copy is busy with that dialog.
    QProcess druga;
    sesja.Uruchom(druga, {zapisy});
    EXPECT_EQ(Czekaj(druga).kod, 1);
    EXPECT_EQ(pierwsza.state(), QProcess::Running);
    Zakoncz(pierwsza);
}

TEST(Proces, PomocWersjaIBledneArgumenty) {
    Sesja sesja;
    struct {
        QStringList argumenty;
        int kod;
        QString wyjscie, bledy;
    } przypadki[] = {
        {{QStringLiteral("--version")}, 0, QStringLiteral("kantrix " KANTRIX_WERSJA "\n"), {}},
        {{QStringLiteral("-v")}, 0, QStringLiteral("kantrix " KANTRIX_WERSJA "\n"), {}},
        {{QStringLiteral("--help")}, 0, QStringLiteral("Użycie: kantrix"), {}},
        {{QStringLiteral("lab.orx"), QStringLiteral("-h")}, 0, QStringLiteral("Użycie: kantrix"), {}},
        {{QStringLiteral("--wersja")}, 2, {}, QStringLiteral("nieznana opcja: --wersja")},
    };
    for (const auto& p : przypadki) {
        QProcess kopia;
        sesja.Uruchom(kopia, p.argumenty);
        const Zakonczony z = Czekaj(kopia);
        const std::string co = p.argumenty.join(' ').toStdString();
        EXPECT_EQ(z.kod, p.kod) << co;
        EXPECT_TRUE(z.wyjscie.startsWith(p.wyjscie)) << co << ": " << z.wyjscie.toStdString();
        EXPECT_TRUE(z.bledy.contains(p.bledy)) << co << ": " << z.bledy.toStdString();
        EXPECT_FALSE(sesja.Slucha()) << co << ": no copy stays running";
    }
    // The version is the project's, with the build number after a dash.
    EXPECT_TRUE(QStringLiteral(KANTRIX_WERSJA)
                    .contains(QRegularExpression(QStringLiteral("^" KANTRIX_WERSJA_PROJEKTU "-\\d+$"))))
        << KANTRIX_WERSJA;
}

namespace {
// The slot file of the child below; set only in the child process.
constexpr const char* PlikDziecka = "KANTRIX_TEST_PLIK_LOGU";
// Set when the child ends itself by exit(), as the toolkit does when the
// connection to the display breaks (the display server gone first at the
// end of a session).
constexpr const char* WyjscieDziecka = "KANTRIX_TEST_WYJSCIE";
} // namespace

// Not a test of its own: the child process of the next test. The whole
// program with its session-end handling, a log started in a slot file, the
// run window open and a MIKRO cycle waiting for "Następny Takt" in its own
// loop; "gotowe" on stdout tells the parent, which then sends the signal.
TEST(ProcesDziecko, PracaZLogiemCzekaNaSygnal) {
    const QByteArray plik = qgetenv(PlikDziecka);
    if (plik.isEmpty()) GTEST_SKIP() << "runs only as the child of SygnalWCzasiePracyZostawiaPodsumowanie";
    PowiadomieniaSkryptowe pow;
    ZegarStaly zegar;
    Program program(pow, zegar, ParametryEkranu{});
    KoniecSesji koniec(program);
    program.log.PlikLoguWybrany = true;
    program.log.RozpocznijLog(plik.toStdString(), 1);

    QTimer::singleShot(60000, [] { std::_Exit(3); }); // no signal came: never hang
    auto* pilnuj = new QTimer(qApp);
    QObject::connect(pilnuj, &QTimer::timeout, [&program, pilnuj] {
        if (!program.praca.CzekaNaTakt() && !program.praca.CzekaNaOdpowiedz()) return;
        pilnuj->stop();
        std::printf("gotowe\n");
        std::fflush(stdout);
        if (!qgetenv(WyjscieDziecka).isEmpty()) std::exit(1);
    });
    PoCzasie(0, [&] {
        pilnuj->start(5);
        Kliknij(program.praca.przyciskMikro); // "M&IKRO"
    });
    Kliknij(program.glowne.przyciskUruchom); // "Uruchom"
    ADD_FAILURE() << "the run window closed before the signal came";
}

namespace {

// Runs the child above on a new slot file, ends it with `zakoncz` once its
// cycle waits, and returns the text of the log it left (UTF-8).
std::string LogPoKoncuDziecka(const std::function<void(QProcess&)>& zakoncz, bool wyjscie,
                              QProcess::ExitStatus& status) {
    KatalogTymczasowy katalog;
    const auto plik = katalog / "praca.orx";
    PlikZapisow::UtworzPlikZapisow(plik);

    QProcess dziecko;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    srodowisko.insert(QString::fromLatin1(PlikDziecka), QString::fromStdString(plik.string()));
    if (wyjscie) {
        srodowisko.insert(QString::fromLatin1(WyjscieDziecka), QStringLiteral("1"));
        // exit() leaves the toolkit's memory where it is: no leak of ours.
        if (srodowisko.contains(QStringLiteral("ASAN_OPTIONS")))
            srodowisko.insert(QStringLiteral("ASAN_OPTIONS"),
                              srodowisko.value(QStringLiteral("ASAN_OPTIONS")) +
                                  QStringLiteral(":detect_leaks=0"));
    }
    dziecko.setProcessEnvironment(srodowisko);
    dziecko.setProcessChannelMode(QProcess::SeparateChannels);
    dziecko.setStandardErrorFile(QProcess::nullDevice());
    dziecko.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=ProcesDziecko.PracaZLogiemCzekaNaSygnal")});
    EXPECT_TRUE(dziecko.waitForStarted(10000));
    QByteArray wyjscieDziecka;
    while (!wyjscieDziecka.contains("gotowe\n") && dziecko.state() == QProcess::Running)
        if (dziecko.waitForReadyRead(30000)) wyjscieDziecka += dziecko.readAllStandardOutput();
    wyjscieDziecka += dziecko.readAllStandardOutput();
    EXPECT_TRUE(wyjscieDziecka.contains("gotowe\n")) << wyjscieDziecka.toStdString();

    zakoncz(dziecko);
    EXPECT_TRUE(dziecko.waitForFinished(30000));
    status = dziecko.exitStatus();

    const int pierwszy = PlikZapisow::ZnajdzPoczatekLogu(plik, 1);
    if (pierwszy == 0) return {};
    std::string log;
    for (const auto& blok : PlikZapisow::CzytajBlokiLogu(plik, pierwszy))
        log += blok;
    return ZCp1250(log);
}

void LogOdNaglowkaDoPodsumowania(const std::string& log, const std::string& co) {
    EXPECT_EQ(log.rfind("\rLog zapisano we Wtorek,  2024-03-12\r", 0), 0u) << co;
    EXPECT_NE(log.find("\r-------------------- 0 --------------------"), std::string::npos) << co;
    const std::string koniec = "\r Symulację zakończono o godzinie 14:05:09.\r Ocena końcowa :\t5"
                               "\r Ilość błędów  :\t0";
    ASSERT_GE(log.size(), koniec.size()) << co;
    EXPECT_EQ(log.substr(log.size() - koniec.size()), koniec) << co;
}

} // namespace

TEST(Proces, SygnalWCzasiePracyZostawiaPodsumowanie) {
    for (int sygnal : {SIGTERM, SIGHUP, SIGINT}) {
        QProcess::ExitStatus status = QProcess::NormalExit;
        const std::string log = LogPoKoncuDziecka(
            [sygnal](QProcess& d) { ::kill(static_cast<pid_t>(d.processId()), sygnal); }, false, status);
        // It ends by the signal, as it would without the handler.
        EXPECT_EQ(status, QProcess::CrashExit) << sygnal;
        LogOdNaglowkaDoPodsumowania(log, "signal " + std::to_string(sygnal));
    }
}

// The toolkit ends the program with exit() when the display goes away
// before the session's signals come: the log keeps its summary too.
TEST(Proces, WyjscieZPetliZdarzenZostawiaPodsumowanie) {
    QProcess::ExitStatus status = QProcess::CrashExit;
    const std::string log = LogPoKoncuDziecka([](QProcess&) {}, true, status);
    EXPECT_EQ(status, QProcess::NormalExit);
    LogOdNaglowkaDoPodsumowania(log, "exit");
}

#endif
