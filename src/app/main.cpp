// The program: one copy at a time, every window created once, in order, and
// kept until the end; the main window opens the work windows.
#include "app/JednaInstancja.h"
#include "app/Pomoc.h"
#include "app/Powiadomienia.h"
#include "app/Skalowanie.h"
#include "app/TMain_Orx.h"
#include "core/StanProcesora.h"
#include "core/Zegar.h"
#include "pao/PamiecOperacyjna.h"
#include "pao/TPamiecPAO.h"
#include "pm/PamiecMikroprogramu.h"
#include "pm/TOknoPAO.h"
#include "run/TTRYB_RUN.h"
#include "storage/LogPracy.h"
#include "storage/PlikZapisow.h"
#include "storage/TDialogSlotow.h"
#include "storage/TLog.h"
#include "storage/TOdczyt.h"
#include "storage/TZapis.h"

#include <QApplication>

using namespace kantrix;

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kantrix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kantrix"));
    QApplication::setWindowIcon(IkonaProgramu());

    // A second start only brings the running copy forward.
    JednaInstancja instancja;
    if (!instancja.Zajmij()) return 0;

    WlaczPomocF1(&aplikacja);

    // The program-wide state: one of each, for the whole run.
    StanProcesora stan;
    PamiecMikroprogramu pm;
    PamiecOperacyjna pao;
    ZegarSystemowy zegar;
    LogPracy log(stan, pm, zegar);
    PowiadomieniaQt powiadomienia;
    const ParametryEkranu ekran = ParametryBiezacegoEkranu();

    // The windows, in the order of their creation. The log viewer comes
    // before the windows that show listings in it; creating it has no effect
    // of its own.
    TMain_Orx glowne(stan, log, powiadomienia);
    TLog podglad(log, stan, zegar, powiadomienia);
    TOknoPAO oknoPM(pm, powiadomienia);
    TPamiecPAO oknoPAO(pao, powiadomienia, podglad);
    TTRYB_RUN praca(stan, pm, pao, log, powiadomienia, ekran);
    TOdczyt odczyt(pm, pao, podglad, powiadomienia);
    TZapis zapis(pm, pao, log, powiadomienia);

    oknoPM.UstawWidokListingu(&podglad);
    oknoPM.PrzyZapisie = [&] { zapis.PokazPM(); };
    oknoPM.PrzyOdczycie = [&] { odczyt.PokazPM(); };
    oknoPAO.UstawZapisIOdczyt([&] { zapis.PokazPAO(); },
                              [&] {
                                  if (odczyt.PokazPAO()) oknoPAO.PokazSzczegoly();
                              });
    praca.WybierzPlikLogu = [&] { zapis.WybierzPlikLogu(); };
    praca.PokazLogi = [&] { odczyt.PokazLogi(); };
    zapis.UstawTytulPracy = [&](const QString& tytul) { praca.setWindowTitle(tytul); };
    log.PoBledzie = [&](const BladPliku& blad) {
        powiadomienia.Informacja(QApplication::activeWindow(), TekstBleduPliku(blad),
                                 QStringLiteral("Uwaga"));
    };

    glowne.UstawOkno(TMain_Orx::PamiecMikroprogramu, &oknoPM, [&] { oknoPM.PrzygotujDoOtwarcia(); });
    glowne.UstawOkno(TMain_Orx::PamiecOperacyjna, &oknoPAO, [&] { oknoPAO.PrzedOtwarciem(); });
    glowne.UstawOkno(TMain_Orx::Uruchom, &praca, [&] {
        praca.UmiescTabele(oknoPM.TabelaPAO(), oknoPAO.Tabela_true_PAO());
        stan.LogujWartosci = true;
    });
    glowne.PrzyZamknieciu = [&] {
        log.ZakonczSymulacje();
        log.DomknijLog();
    };

    QObject::connect(&instancja, &JednaInstancja::aktywuj, [&] {
        QWidget* okno = QApplication::activeModalWidget();
        WysunOkno(okno ? okno : &glowne);
    });

    glowne.show();
    return aplikacja.exec();
}
