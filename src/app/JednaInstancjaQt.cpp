#include "app/JednaInstancjaQt.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <unistd.h>

namespace kantrix {

JednaInstancja::JednaInstancja(QString nazwa, QObject* rodzic) : QObject(rodzic), nazwa_(std::move(nazwa)) {}

JednaInstancja::~JednaInstancja() = default;

QString JednaInstancja::NazwaDomyslna() {
    // One name per user, so two users of a lab machine each get their copy.
    return QStringLiteral("kantrix-%1").arg(static_cast<qulonglong>(::getuid()));
}

bool JednaInstancja::Zajmij() {
    {
        QLocalSocket gniazdo;
        gniazdo.connectToServer(nazwa_);
        if (gniazdo.waitForConnected(500)) {
            gniazdo.write(Wiadomosc);
            gniazdo.waitForBytesWritten(1000);
            gniazdo.disconnectFromServer();
            return false;
        }
    }
    // Nobody answered: a socket left behind by a crashed copy may still exist.
    QLocalServer::removeServer(nazwa_);
    serwer_ = new QLocalServer(this);
    serwer_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!serwer_->listen(nazwa_)) {
        // Without the socket the program still runs; it just cannot be found.
        return true;
    }
    connect(serwer_, &QLocalServer::newConnection, this, &JednaInstancja::nowePolaczenie);
    return true;
}

void JednaInstancja::nowePolaczenie() {
    while (QLocalSocket* s = serwer_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        QPointer<QLocalSocket> gniazdo(s);
        auto bufor = std::make_shared<QByteArray>();
        connect(s, &QLocalSocket::readyRead, this, [this, gniazdo, bufor] {
            if (!gniazdo) return;
            bufor->append(gniazdo->readAll());
            const QByteArray oczekiwana(Wiadomosc);
            if (*bufor == oczekiwana) {
                bufor->clear();
                emit aktywuj();
            } else if (bufor->size() >= oczekiwana.size() || !oczekiwana.startsWith(*bufor)) {
                // Not our message: drop the connection, say nothing.
                gniazdo->abort();
            }
        });
    }
}

void WysunOkno(QWidget* okno) {
    if (!okno) okno = QApplication::activeModalWidget();
    if (!okno) okno = QApplication::activeWindow();
    if (!okno) return;
    // Restored to the state it had before: the run window stays maximised.
    if (okno->isMinimized()) okno->setWindowState(okno->windowState() & ~Qt::WindowMinimized);
    okno->raise();
    okno->activateWindow();
}

} // namespace kantrix
