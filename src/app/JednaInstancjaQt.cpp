#include "app/JednaInstancjaQt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kantrix {

namespace {

// Longer than any path a second start sends: a connection past it is not ours.
constexpr qsizetype NajdluzszaWiadomosc = 16 * 1024;
// How long a second start waits for the first copy to show the file.
constexpr int LimitOdpowiedziMs = 10000;
// How long a second start waits for a first copy whose queue is full.
constexpr int CzekanieNaZajetaMs = 2000;
constexpr int PrzerwaCzekaniaMs = 50;

enum class Stan { Polaczono, Brak, Martwe, Zajete, Blad };

// A connection to the socket that does not wait: the answer tells a copy
// that listens (connected, or its queue full for now) from a socket file
// nobody listens on (refused) and from no socket at all.
Stan Polacz(const QString& sciezka, int& fd) {
    fd = -1;
    const QByteArray nazwa = QFile::encodeName(sciezka);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    if (nazwa.size() >= qsizetype(sizeof adres.sun_path)) return Stan::Blad;
    std::memcpy(adres.sun_path, nazwa.constData(), std::size_t(nazwa.size()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) return Stan::Blad;
    int r;
    do
        r = ::connect(s, reinterpret_cast<const sockaddr*>(&adres), sizeof adres);
    while (r != 0 && errno == EINTR);
    if (r == 0) {
        fd = s;
        return Stan::Polaczono;
    }
    const int kod = errno;
    ::close(s);
    switch (kod) {
    case ENOENT: return Stan::Brak;
    case ECONNREFUSED: return Stan::Martwe;
    case EAGAIN:
    case EINPROGRESS: return Stan::Zajete;
    default: return Stan::Blad;
    }
}

} // namespace

JednaInstancja::JednaInstancja(QString sciezka, QObject* rodzic)
    : QObject(rodzic), sciezka_(std::move(sciezka)) {}

JednaInstancja::~JednaInstancja() = default;

bool JednaInstancja::KatalogBezpieczny(const QString& katalog) {
    if (katalog.isEmpty()) return false;
    struct stat st {};
    if (::lstat(QFile::encodeName(katalog).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

QString JednaInstancja::KatalogPrywatny(const QProcessEnvironment& srodowisko) {
    const QString runtime = srodowisko.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (QDir::isAbsolutePath(runtime) && KatalogBezpieczny(runtime)) return QDir::cleanPath(runtime);

    QString tmp = srodowisko.value(QStringLiteral("TMPDIR"));
    if (!QDir::isAbsolutePath(tmp)) tmp = QStringLiteral("/tmp");
    // A folder of its own name, so that a socket some other program left
    // as "kantrix-UID" in the shared folder does not stand in the way.
    const QString wlasny =
        QDir(tmp).filePath(QStringLiteral("kantrix-gniazda-%1").arg(static_cast<qulonglong>(::getuid())));
    // mkdir fails on anything already there, a link included; what is there is then checked.
    ::mkdir(QFile::encodeName(wlasny).constData(), 0700);
    return KatalogBezpieczny(wlasny) ? wlasny : QString();
}

QString JednaInstancja::KluczSesji(const QProcessEnvironment& srodowisko) {
    // The display names the graphical session: every way of starting the
    // program inside it (a menu, the file manager, a terminal) sees the same
    // one, which is not so for the login session's id; that id only counts
    // where there is no display variable at all.
    QString klucz = srodowisko.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (klucz.isEmpty()) {
        klucz = srodowisko.value(QStringLiteral("DISPLAY"));
        // ":0", ":0.0" and "unix:0" are one X display.
        if (klucz.startsWith(QStringLiteral("unix:"))) klucz.remove(0, 4);
        const qsizetype dwukropek = klucz.lastIndexOf(QLatin1Char(':'));
        const qsizetype kropka = klucz.lastIndexOf(QLatin1Char('.'));
        if (dwukropek >= 0 && kropka > dwukropek) klucz.truncate(kropka);
        if (!klucz.isEmpty()) klucz.prepend(QStringLiteral("x"));
    }
    if (klucz.isEmpty()) {
        klucz = srodowisko.value(QStringLiteral("XDG_SESSION_ID"));
        if (!klucz.isEmpty()) klucz.prepend(QStringLiteral("s"));
    }
    for (QChar& c : klucz)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    // A socket's path has room for about a hundred bytes.
    return klucz.left(48);
}

QString JednaInstancja::SciezkaDomyslna(const QProcessEnvironment& srodowisko) {
    const QString katalog = KatalogPrywatny(srodowisko);
    if (katalog.isEmpty()) return {};
    const QString klucz = KluczSesji(srodowisko);
    return QDir(katalog).filePath(klucz.isEmpty() ? QStringLiteral("kantrix")
                                                  : QStringLiteral("kantrix-") + klucz);
}

bool JednaInstancja::Zajmij(const QString& plik) {
    // Without a safe place nobody else can take, the program runs on its own.
    if (sciezka_.isEmpty()) return true;
    int fd = -1;
    Stan stan = Polacz(sciezka_, fd);
    // A copy that listens but has no room for us yet is waited for a little;
    // it is never taken for a dead one.
    for (int czekano = 0; stan == Stan::Zajete && czekano < CzekanieNaZajetaMs; czekano += PrzerwaCzekaniaMs) {
        QThread::msleep(PrzerwaCzekaniaMs);
        stan = Polacz(sciezka_, fd);
    }
    switch (stan) {
    case Stan::Polaczono: break;
    case Stan::Zajete:
        wynik_ = Przekazanie::BrakOdpowiedzi;
        return false;
    case Stan::Martwe:
        // Refused: a socket left behind by a crashed copy. The folder is
        // this user's own, so the file is ours to remove.
        QLocalServer::removeServer(sciezka_);
        [[fallthrough]];
    case Stan::Brak:
    case Stan::Blad: {
        serwer_ = new QLocalServer(this);
        // No socket options: with them the toolkit makes the socket
        // elsewhere and renames it over the name, which would replace the
        // socket of a copy that started a moment ago. Bound in place, a name
        // already taken fails instead. The folder is private to the user.
        // Connections wait in the system's queue, not in ours: each one
        // taken costs memory until it has said what it wants.
        serwer_->setMaxPendingConnections(1);
        if (!serwer_->listen(sciezka_)) {
            // Without the socket the program still runs; it just cannot be found.
            return true;
        }
        connect(serwer_, &QLocalServer::newConnection, this, &JednaInstancja::nowePolaczenie);
        return true;
    }
    }
    QLocalSocket gniazdo;
    if (!gniazdo.setSocketDescriptor(fd, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
        ::close(fd);
        wynik_ = Przekazanie::BrakOdpowiedzi;
        return false;
    }
    if (plik.isEmpty()) {
        gniazdo.write(Wiadomosc);
        gniazdo.waitForBytesWritten(1000);
        gniazdo.disconnectFromServer();
        wynik_ = Przekazanie::Aktywowano;
        return false;
    }
    gniazdo.write(QByteArray(WiadomoscPliku) + plik.toUtf8().toBase64() + '\n');
    gniazdo.waitForBytesWritten(1000);
    QByteArray odpowiedz;
    while (!odpowiedz.contains('\n') && gniazdo.waitForReadyRead(LimitOdpowiedziMs))
        odpowiedz += gniazdo.readAll();
    odpowiedz += gniazdo.readAll();
    gniazdo.abort();
    wynik_ = odpowiedz == Otwarto  ? Przekazanie::Otwarto
             : odpowiedz == Odmowa ? Przekazanie::Odmowa
                                   : Przekazanie::BrakOdpowiedzi;
    return false;
}

void JednaInstancja::nowePolaczenie() {
    // At most MaksPolaczen at a time; the rest wait in the system's queue
    // until one of these has said its message or been dropped.
    while (polaczen_ < MaksPolaczen) {
        QLocalSocket* s = serwer_->nextPendingConnection();
        if (!s) break;
        ++polaczen_;
        najwiecejPolaczen_ = std::max(najwiecejPolaczen_, polaczen_);
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QObject::destroyed, this, [this] {
            --polaczen_;
            // Those waiting in the queue are taken now, outside the deletion.
            QTimer::singleShot(0, this, &JednaInstancja::nowePolaczenie);
        });
        QPointer<QLocalSocket> gniazdo(s);
        auto bufor = std::make_shared<QByteArray>();
        auto kompletna = std::make_shared<bool>(false);
        // A connection that says nothing (or too little) must not keep its place.
        QTimer::singleShot(limitWiadomosciMs_, s, [gniazdo, kompletna] {
            if (gniazdo && !*kompletna) gniazdo->abort();
        });
        connect(s, &QLocalSocket::readyRead, this, [this, gniazdo, bufor, kompletna] {
            if (!gniazdo || *kompletna) return;
            bufor->append(gniazdo->read(NajdluzszaWiadomosc + 1 - bufor->size()));
            const qsizetype koniec = bufor->indexOf('\n');
            if (koniec < 0) {
                if (bufor->size() > NajdluzszaWiadomosc) gniazdo->abort();
                return;
            }
            *kompletna = true;
            wiadomosc(gniazdo, bufor->left(koniec + 1));
        });
    }
}

void JednaInstancja::wiadomosc(QLocalSocket* gniazdo, const QByteArray& tresc) {
    if (tresc == Wiadomosc) {
        emit aktywuj();
        gniazdo->disconnectFromServer();
        return;
    }
    const QByteArray prefiks(WiadomoscPliku);
    if (!tresc.startsWith(prefiks)) {
        // Not our message: drop the connection, say nothing.
        gniazdo->abort();
        return;
    }
    const auto dekod = QByteArray::fromBase64Encoding(tresc.mid(prefiks.size()).chopped(1),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    const QString plik = QString::fromUtf8(*dekod);
    if (!dekod || plik.isEmpty() || !QDir::isAbsolutePath(plik)) {
        gniazdo->abort();
        return;
    }
    emit aktywuj();
    QPointer<QLocalSocket> p(gniazdo);
    auto odpowiedz = [p](bool otwarto) {
        if (!p) return;
        p->write(otwarto ? Otwarto : Odmowa);
        p->disconnectFromServer();
    };
    if (PrzyPliku)
        PrzyPliku(plik, odpowiedz);
    else
        odpowiedz(false);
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
