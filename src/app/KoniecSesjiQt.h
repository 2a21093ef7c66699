#pragma once
// The end of the desktop session (logging out, a shutdown) and the signals
// SIGTERM, SIGHUP and SIGINT run the program's end steps before the program
// ends, as closing the main window does, so the work log keeps its summary
// and its last block. So does an exit() while the program runs (the
// toolkit's answer to a display that went away).
#include <QObject>

class QSessionManager;
class QSocketNotifier;

namespace kantrix {

struct Program;

class KoniecSesji : public QObject {
    Q_OBJECT
public:
    // One at a time: the signal handlers write into its pipe.
    explicit KoniecSesji(Program& program, QObject* rodzic = nullptr);
    ~KoniecSesji() override;

    // The session manager's request to save before the session ends:
    // with a memory changed and the user reachable, the exit question; "Nie"
    // cancels the end of the session. Otherwise the end steps run; the
    // session manager ends the program afterwards. Without `moznaPytac` no
    // notice is shown: a failed log write goes to standard error.
    // True when the session may end.
    bool ZakonczSesje(bool moznaPytac);

    // What the session manager offers at that request: whether the program
    // may talk to the user (asking is itself the request to), the end of
    // that talk, and the cancelling of the session's end.
    class Menedzer {
    public:
        virtual ~Menedzer() = default;
        virtual bool PozwalaPytac() = 0;
        virtual void Zwolnij() = 0;
        virtual void Anuluj() = 0;
    };
    // The request itself: the user asked only with a memory changed and the
    // manager's leave, which is given back afterwards; "Nie" cancels.
    void PrzyZapisieSesji(Menedzer& menedzer);

    // The socket pair the signal handlers write into: 0 the end they write,
    // 1 the end the event loop reads (-1 when it could not be made).
    static int GniazdoSygnalow(int koniec);

private:
    void poSygnale();
    void commitData(QSessionManager& sesja);

    Program& program_;
    QSocketNotifier* powiadamiacz_ = nullptr;
};

} // namespace kantrix
