// The program: one copy at a time in a graphical session; every window
// created once and kept until the main window closes.
#include "app/JednaInstancjaQt.h"
#include "app/KoniecSesjiQt.h"
#include "app/Program.h"
#include "app/WywolanieQt.h"
#include "core/Zegar.h"
#include "okna/DostepnoscQt.h"
#include "okna/KlawiszeQt.h"
#include "okna/PomocQt.h"
#include "okna/PowiadomieniaQt.h"
#include "okna/TlumaczeniaQt.h"
#include "okna/ZegarQt.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

using namespace kantrix;

namespace {

void Wypisz(std::FILE* strumien, const QString& tekst) {
    std::fputs(tekst.toLocal8Bit().constData(), strumien);
    std::fflush(strumien);
}

} // namespace

int main(int argc, char** argv) {
    // "--help" and "--version" need no screen: they are answered before the
    // toolkit looks for one. The toolkit's own options are not known yet
    // here, so a line this first look cannot read is judged later.
    {
        QStringList argumenty;
        for (int i = 0; i < argc; ++i)
            argumenty << QString::fromLocal8Bit(argv[i]);
        const Wywolanie w = CzytajWywolanie(argumenty);
        if (w.akcja == Wywolanie::Akcja::Pomoc) {
            Wypisz(stdout, TekstPomocy());
            return 0;
        }
        if (w.akcja == Wywolanie::Akcja::Wersja) {
            Wypisz(stdout, TekstWersji());
            return 0;
        }
    }

    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kantrix"));
    // Every window shows its own title alone: an empty display name keeps the
    // platform from appending one (or the program's name to an empty title).
    QApplication::setApplicationDisplayName(QString::fromUtf8(""));
    QApplication::setWindowIcon(IkonaProgramu());

    const Wywolanie wywolanie = CzytajWywolanie(QApplication::arguments());
    for (const QString& uwaga : wywolanie.uwagi)
        Wypisz(stderr, uwaga + QLatin1Char('\n'));
    if (wywolanie.akcja == Wywolanie::Akcja::Blad) return 2;

    // A second start only brings the running copy forward, handing it the file.
    JednaInstancja instancja(JednaInstancja::SciezkaDomyslna());
    if (instancja.Sciezka().isEmpty())
        Wypisz(stderr, QStringLiteral("kantrix: brak prywatnego katalogu na gniazdo; "
                                      "program nie rozpozna swojej drugiej kopii\n"));
    if (!instancja.Zajmij(wywolanie.plik)) {
        switch (instancja.Wynik()) {
        case JednaInstancja::Przekazanie::Aktywowano:
        case JednaInstancja::Przekazanie::Otwarto: return 0;
        case JednaInstancja::Przekazanie::Odmowa:
            Wypisz(stderr, QStringLiteral("kantrix: działająca kopia programu nie otworzyła pliku %1\n")
                               .arg(wywolanie.plik));
            return 1;
        case JednaInstancja::Przekazanie::BrakOdpowiedzi:
            Wypisz(stderr, QStringLiteral("kantrix: działająca kopia programu nie odpowiedziała\n"));
            return 1;
        }
        return 1;
    }

    WlaczPomocF1(&aplikacja);
    WlaczKlawiszeOkien(&aplikacja);
    WlaczNazwyDostepnosci(&aplikacja);
    ZaladujTlumaczeniaQt();

    PowiadomieniaQt powiadomienia;
    ZegarPolski zegar;
    Program program(powiadomienia, zegar, ParametryBiezacegoEkranu());
    KoniecSesji koniecSesji(program);

    QObject::connect(&instancja, &JednaInstancja::aktywuj, [&] {
        QWidget* okno = QApplication::activeModalWidget();
        WysunOkno(okno ? okno : &program.glowne);
    });
    // Opened outside the socket's own handler: the dialog runs an event loop.
    instancja.PrzyPliku = [&](const QString& plik, std::function<void(bool)> odpowiedz) {
        QTimer::singleShot(0, &program.glowne,
                           [&program, plik, odpowiedz] { program.OtworzPlik(plik, odpowiedz); });
    };

    program.glowne.show();
    if (!wywolanie.plik.isEmpty())
        QTimer::singleShot(0, &program.glowne, [&] { program.OtworzPlik(wywolanie.plik); });
    return aplikacja.exec();
}
