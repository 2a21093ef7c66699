#include "app/Program.h"

#include "okna/PowiadomieniaQt.h"
#include "storage/PlikZapisow.h"
#include "storage/TDialogSlotow.h"

#include <QApplication>

namespace kantrix {

Program::Program(Powiadomienia& pow, Zegar& zeg, const ParametryEkranu& ekran)
    : powiadomienia(pow), zegar(zeg), log(stan, pm, zegar), glowne(stan, log, powiadomienia),
      podglad(log, stan, zegar, powiadomienia), oknoPM(pm, powiadomienia),
      oknoPAO(pao, powiadomienia, podglad, nullptr, ekran), praca(stan, pm, pao, log, powiadomienia, ekran),
      odczyt(pm, pao, podglad, powiadomienia), zapis(pm, pao, log, powiadomienia) {
    oknoPM.UstawWidokListingu(&podglad);
    oknoPM.PrzyZapisie = [this] { zapis.PokazPM(); };
    oknoPM.PrzyOdczycie = [this] { odczyt.PokazPM(); };
    oknoPAO.UstawZapisIOdczyt([this] { zapis.PokazPAO(); },
                              [this] {
                                  if (odczyt.PokazPAO()) oknoPAO.PokazSzczegoly();
                              });
    praca.WybierzPlikLogu = [this] { zapis.WybierzPlikLogu(); };
    praca.PokazLogi = [this] { odczyt.PokazLogi(); };
    zapis.UstawTytulPracy = [this](const QString& tytul) { praca.setWindowTitle(tytul); };
    log.PoBledzie = [this](const BladPliku& blad) {
        powiadomienia.Informacja(QApplication::activeWindow(), TekstBleduPliku(blad),
                                 QStringLiteral("Uwaga"));
    };

    glowne.UstawOkno(TMain_Orx::PamiecMikroprogramu, &oknoPM, [this] { oknoPM.PrzygotujDoOtwarcia(); });
    glowne.UstawOkno(TMain_Orx::PamiecOperacyjna, &oknoPAO, [this] { oknoPAO.PrzedOtwarciem(); });
    glowne.UstawOkno(TMain_Orx::Uruchom, &praca, [this] {
        praca.UmiescTabele(oknoPM.TabelaPAO(), oknoPAO.Tabela_true_PAO());
        stan.LogujWartosci = true;
    });
    glowne.PrzyZamknieciu = [this] {
        log.ZakonczSymulacje();
        log.DomknijLog();
    };
}

} // namespace kantrix
