// The program: one copy at a time; every window created once and kept until
// the main window closes.
#include "app/JednaInstancjaQt.h"
#include "app/KoniecSesjiQt.h"
#include "app/Program.h"
#include "okna/DostepnoscQt.h"
#include "okna/KlawiszeQt.h"
#include "okna/PomocQt.h"
#include "okna/PowiadomieniaQt.h"
#include "okna/TlumaczeniaQt.h"
#include "okna/ZegarQt.h"

#include <QApplication>

using namespace kantrix;

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kantrix"));
    // Every window shows its own title alone: an empty display name keeps the
    // platform from appending one (or the program's name to an empty title).
    QApplication::setApplicationDisplayName(QString::fromUtf8(""));
    QApplication::setWindowIcon(IkonaProgramu());

    // A second start only brings the running copy forward.
    JednaInstancja instancja;
    if (!instancja.Zajmij()) return 0;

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

    program.glowne.show();
    return aplikacja.exec();
}
