// The real program started twice: the second copy wakes the first and ends.
#include "app/JednaInstancjaQt.h"
#include "wspolne_okna/Gui.h"

#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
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

#endif
