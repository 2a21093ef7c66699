// The program as a process: the real program started twice (the second copy
// wakes the first and ends), and the end of a session by a signal in the
// middle of a logged run.
#include "app/JednaInstancjaQt.h"
#include "app/KoniecSesjiQt.h"
#include "app/Program.h"
#include "core/Kodowanie.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#ifdef KANTRIX_PROGRAM

using namespace kantrix;
using namespace kantrix::testy;

namespace {

void Uruchom(QProcess& p) {
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(srodowisko);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(KANTRIX_PROGRAM), QStringList());
    ASSERT_TRUE(p.waitForStarted(10000));
}

bool Slucha() {
    QLocalSocket s;
    s.connectToServer(JednaInstancja::NazwaDomyslna());
    const bool jest = s.waitForConnected(200);
    s.abort();
    return jest;
}

} // namespace

TEST(Proces, DrugaKopiaProgramuKonczySieOdRazuAPierwszaDziala) {
    if (Slucha()) GTEST_SKIP() << "a copy of the program is already running for this user";
    QProcess pierwsza;
    Uruchom(pierwsza);
    ASSERT_TRUE(CzekajAz(Slucha, 20000)) << "the first copy listens for a second start";

    QProcess druga;
    Uruchom(druga);
    EXPECT_TRUE(druga.waitForFinished(20000)) << "the second copy ends by itself";
    EXPECT_EQ(druga.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(druga.exitCode(), 0);

    Przetworz();
    EXPECT_EQ(pierwsza.state(), QProcess::Running) << "the first copy goes on";
    pierwsza.kill();
    pierwsza.waitForFinished(10000);
}

namespace {
// The slot file of the child below; set only in the child process.
constexpr const char* PlikDziecka = "KANTRIX_TEST_PLIK_LOGU";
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
    });
    PoCzasie(0, [&] {
        pilnuj->start(5);
        Kliknij(program.praca.BitBtn3); // "M&IKRO"
    });
    Kliknij(program.glowne.BitBtn3); // "Uruchom"
    ADD_FAILURE() << "the run window closed before the signal came";
}

TEST(Proces, SygnalWCzasiePracyZostawiaPodsumowanie) {
    for (int sygnal : {SIGTERM, SIGHUP, SIGINT}) {
        KatalogTymczasowy katalog;
        const auto plik = katalog / "praca.orx";
        PlikZapisow::UtworzPlikZapisow(plik);

        QProcess dziecko;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        srodowisko.insert(QString::fromLatin1(PlikDziecka), QString::fromStdString(plik.string()));
        dziecko.setProcessEnvironment(srodowisko);
        dziecko.setProcessChannelMode(QProcess::SeparateChannels);
        dziecko.setStandardErrorFile(QProcess::nullDevice());
        dziecko.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=ProcesDziecko.PracaZLogiemCzekaNaSygnal")});
        ASSERT_TRUE(dziecko.waitForStarted(10000));
        QByteArray wyjscie;
        while (!wyjscie.contains("gotowe\n") && dziecko.state() == QProcess::Running)
            if (dziecko.waitForReadyRead(30000)) wyjscie += dziecko.readAllStandardOutput();
        ASSERT_TRUE(wyjscie.contains("gotowe\n")) << wyjscie.toStdString();

        ::kill(static_cast<pid_t>(dziecko.processId()), sygnal);
        ASSERT_TRUE(dziecko.waitForFinished(30000));
        // It ends by the signal, as it would without the handler.
        EXPECT_EQ(dziecko.exitStatus(), QProcess::CrashExit) << sygnal;

        const int pierwszy = PlikZapisow::ZnajdzPoczatekLogu(plik, 1);
        ASSERT_GT(pierwszy, 0) << sygnal;
        std::string log;
        for (const auto& blok : PlikZapisow::CzytajBlokiLogu(plik, pierwszy))
            log += blok;
        log = ZCp1250(log);
        EXPECT_EQ(log.rfind("\rLog zapisano we Wtorek,  2024-03-12\r", 0), 0u) << sygnal;
        EXPECT_NE(log.find("\r-------------------- 0 --------------------"), std::string::npos) << sygnal;
        const std::string koniec = "\r Symulację zakończono o godzinie 14:05:09.\r Ocena końcowa :\t5"
                                   "\r Ilość błędów  :\t0";
        ASSERT_GE(log.size(), koniec.size()) << sygnal;
        EXPECT_EQ(log.substr(log.size() - koniec.size()), koniec) << sygnal;
    }
}

#endif
