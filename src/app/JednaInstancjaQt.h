#pragma once
// Keeps a second copy of the program from starting: the first copy listens
// on a local socket with a per-user name that only this user can reach; a
// second start sends one fixed message and ends.
#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

namespace kantrix {

class JednaInstancja : public QObject {
    Q_OBJECT
public:
    // The one message a second copy sends; anything else is ignored.
    static constexpr const char* Wiadomosc = "kantrix:aktywuj\n";

    explicit JednaInstancja(QString nazwa = NazwaDomyslna(), QObject* rodzic = nullptr);
    ~JednaInstancja() override;

    // True when this is the only copy (it then listens); false when another
    // copy answered and has been told to come forward.
    bool Zajmij();

    static QString NazwaDomyslna();

signals:
    // Another copy asked this one to bring its active window forward.
    void aktywuj();

private:
    void nowePolaczenie();
    QString nazwa_;
    QLocalServer* serwer_ = nullptr;
};

// Brings the application's active window (or the given one) to the front,
// restoring it when minimised.
void WysunOkno(QWidget* okno);

} // namespace kantrix
