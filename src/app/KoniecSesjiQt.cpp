#include "app/KoniecSesjiQt.h"

#include "app/Program.h"
#include "core/Zegar.h"
#include "okna/TekstyPowiadomienQt.h"
#include "storage/PlikZapisow.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace kantrix {

namespace {

constexpr int Sygnaly[] = {SIGTERM, SIGHUP, SIGINT};

// The handler only wakes the event loop: one byte, the signal's number,
// into a socket pair the event loop watches. The work happens there. The
// pair does not block: a flood of signals that fills it loses only bytes
// the event loop would not need, never hangs the handler.
int rura[2] = {-1, -1};

extern "C" void ObslugaSygnalu(int sygnal) {
    const int zachowany = errno;
    const char bajt = static_cast<char>(sygnal);
    [[maybe_unused]] const ssize_t n = ::write(rura[0], &bajt, 1);
    errno = zachowany;
}

// With nobody there to answer a notice, a failed log write is only reported.
void BledyNaWyjscieBledow(Program& program) {
    program.log.PoBledzie = [](const BladPliku& blad) {
        std::fprintf(stderr, "kantrix: %s\n", TekstBleduPliku(blad).toLocal8Bit().constData());
    };
}

// The program whose end steps run when the process ends by exit() from
// inside the event loop: the toolkit does so when the connection to the
// display breaks, which at the end of a session may come before any signal.
Program* programPrzyWyjsciu = nullptr;

extern "C" void PrzyWyjsciu() {
    Program* program = programPrzyWyjsciu;
    programPrzyWyjsciu = nullptr;
    if (program == nullptr) return;
    BledyNaWyjscieBledow(*program);
    program->ZakonczPrace();
}

} // namespace

KoniecSesji::KoniecSesji(Program& program, QObject* rodzic) : QObject(rodzic), program_(program) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, rura) == 0) {
        powiadamiacz_ = new QSocketNotifier(rura[1], QSocketNotifier::Read, this);
        connect(powiadamiacz_, &QSocketNotifier::activated, this, &KoniecSesji::poSygnale);
        struct sigaction akcja {};
        akcja.sa_handler = ObslugaSygnalu;
        sigemptyset(&akcja.sa_mask);
        akcja.sa_flags = SA_RESTART;
        for (int s : Sygnaly)
            ::sigaction(s, &akcja, nullptr);
    } else {
        std::perror("kantrix: socketpair");
    }
    // The clock's texts are made now, so that they outlive the handler:
    // what is made after it is gone by the time it runs.
    (void)program_.zegar.DlugiCzas();
    (void)program_.zegar.KrotkaData();
    static const bool poWyjsciu = std::atexit(PrzyWyjsciu) == 0;
    (void)poWyjsciu;
    programPrzyWyjsciu = &program_;
    if (auto* aplikacja = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(aplikacja, &QGuiApplication::commitDataRequest, this, &KoniecSesji::commitData,
                Qt::DirectConnection);
}

KoniecSesji::~KoniecSesji() {
    if (programPrzyWyjsciu == &program_) programPrzyWyjsciu = nullptr;
    for (int s : Sygnaly)
        std::signal(s, SIG_DFL);
    delete powiadamiacz_;
    for (int& r : rura) {
        if (r >= 0) ::close(r);
        r = -1;
    }
}

bool KoniecSesji::ZakonczSesje(bool moznaPytac) {
    if (moznaPytac && !program_.MoznaZakonczyc()) return false;
    if (moznaPytac) {
        program_.ZakonczPrace();
        return true;
    }
    // The session manager did not let the program talk to the user: a
    // notice now would hold up the end of the session.
    auto poBledzie = std::move(program_.log.PoBledzie);
    BledyNaWyjscieBledow(program_);
    program_.ZakonczPrace();
    program_.log.PoBledzie = std::move(poBledzie);
    return true;
}

void KoniecSesji::PrzyZapisieSesji(Menedzer& menedzer) {
    const bool pytac = program_.PamieciZmienione() && menedzer.PozwalaPytac();
    const bool mozna = ZakonczSesje(pytac);
    if (pytac) menedzer.Zwolnij();
    if (!mozna) menedzer.Anuluj();
}

void KoniecSesji::commitData(QSessionManager& sesja) {
    struct MenedzerQt final : Menedzer {
        QSessionManager& s;
        explicit MenedzerQt(QSessionManager& m) : s(m) {}
        bool PozwalaPytac() override { return s.allowsInteraction(); }
        void Zwolnij() override { s.release(); }
        void Anuluj() override { s.cancel(); }
    } menedzer(sesja);
    PrzyZapisieSesji(menedzer);
}

int KoniecSesji::GniazdoSygnalow(int koniec) {
    return koniec == 0 || koniec == 1 ? rura[koniec] : -1;
}

void KoniecSesji::poSygnale() {
    char bajt = 0;
    if (::read(rura[1], &bajt, 1) != 1) return;
    const int sygnal = static_cast<unsigned char>(bajt);
    BledyNaWyjscieBledow(program_);
    programPrzyWyjsciu = nullptr;
    program_.ZakonczPrace();
    // The program may be deep inside a cycle's or a dialog's own loop, which
    // no quit request ends: it ends by the signal itself, as it would have
    // without the handler.
    std::signal(sygnal, SIG_DFL);
    std::raise(sygnal);
}

} // namespace kantrix
