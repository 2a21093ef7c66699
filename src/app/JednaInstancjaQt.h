#pragma once
// Keeps a second copy of the program from starting. The first copy listens
// on a local socket in the user's private runtime folder, one socket per
// graphical session; a second start sends one message (come forward, or
// open a slot file) and ends.
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace kantrix {

class JednaInstancja : public QObject {
    Q_OBJECT
public:
    // The messages of a second start: come forward, or open a file (its
    // path follows in UTF-8, base64-encoded, then a newline).
    static constexpr const char* Wiadomosc = "kantrix:aktywuj\n";
    static constexpr const char* WiadomoscPliku = "kantrix:otworz ";
    // The first copy's answers to a file.
    static constexpr const char* Otwarto = "kantrix:otwarto\n";
    static constexpr const char* Odmowa = "kantrix:odmowa\n";
    // A connection that has not sent a whole message by then is dropped.
    static constexpr int LimitWiadomosciMs = 1000;
    // Connections taken at a time; more wait in the system's queue. A second
    // start that finds that queue full waits a little and never takes the
    // socket over from a copy that listens: only a refused connection (a
    // socket file nobody listens on) is taken for a dead copy's.
    static constexpr int MaksPolaczen = 64;

    // What came of a start that found another copy.
    enum class Przekazanie { Aktywowano, Otwarto, Odmowa, BrakOdpowiedzi };

    // `sciezka`: the socket's full path; empty when there is no safe place for
    // it (the program then runs without looking for another copy).
    explicit JednaInstancja(QString sciezka, QObject* rodzic = nullptr);
    ~JednaInstancja() override;

    // True when this is the only copy (it then listens); false when another
    // copy answered and got the message: to come forward, and to open
    // `plik` when it is not empty. Wynik() then tells how it answered.
    bool Zajmij(const QString& plik = {});
    Przekazanie Wynik() const { return wynik_; }
    const QString& Sciezka() const { return sciezka_; }

    // In the first copy: what to do with a second start's file. The handler
    // calls `odpowiedz` once: true when the read dialog shows the file.
    std::function<void(const QString& plik, std::function<void(bool)> odpowiedz)> PrzyPliku;

    // The socket's path for a session: <private folder>/kantrix-<session>.
    static QString
    SciezkaDomyslna(const QProcessEnvironment& srodowisko = QProcessEnvironment::systemEnvironment());
    // The user's private folder: XDG_RUNTIME_DIR when it is safe, otherwise
    // kantrix-gniazda-<uid> in the temporary folder, made if missing. Empty when
    // neither is a folder of this user that nobody else can enter.
    static QString
    KatalogPrywatny(const QProcessEnvironment& srodowisko = QProcessEnvironment::systemEnvironment());
    // True for a real folder (not a link) owned by this user with no rights
    // for the group or others.
    static bool KatalogBezpieczny(const QString& katalog);
    // What tells this user's graphical sessions apart: the Wayland or X
    // display (the login session's id when there is none), in characters
    // fit for a file name.
    static QString KluczSesji(const QProcessEnvironment& srodowisko);

    // The time a connection has for its message (LimitWiadomosciMs unless a
    // test waits longer); and the most connections held at once so far.
    void UstawLimitWiadomosci(int ms) { limitWiadomosciMs_ = ms; }
    int NajwiecejPolaczen() const { return najwiecejPolaczen_; }

signals:
    // Another copy asked this one to bring its active window forward.
    void aktywuj();

private:
    void nowePolaczenie();
    void wiadomosc(QLocalSocket* gniazdo, const QByteArray& tresc);
    QString sciezka_;
    QLocalServer* serwer_ = nullptr;
    Przekazanie wynik_ = Przekazanie::BrakOdpowiedzi;
    int limitWiadomosciMs_ = LimitWiadomosciMs;
    int polaczen_ = 0;
    int najwiecejPolaczen_ = 0;
};

// Brings the application's active window (or the given one) to the front,
// restoring it when minimised.
void WysunOkno(QWidget* okno);

} // namespace kantrix
