#include "app/Program.h"

#include "okna/PowiadomieniaQt.h"
#include "storage/PlikZapisow.h"
#include "storage/TDialogSlotow.h"

#include <QApplication>

#include <QFileInfo>
#include <QTimer>
#include <algorithm>

namespace kantrix {

Program::Program(Powiadomienia& pow, Zegar& zeg, const ParametryEkranu& ekran)
    : powiadomienia(pow), zegar(zeg), log(stan, pm, zegar), glowne(stan, log, powiadomienia),
      podglad(log, stan, zegar, powiadomienia), oknoPM(pm, powiadomienia),
      oknoPAO(pao, powiadomienia, podglad, nullptr, ekran), praca(stan, pm, pao, log, powiadomienia, ekran),
      odczyt(pm, pao, podglad, powiadomienia), zapis(pm, pao, log, powiadomienia),
      cwiczenie(pm, pao, powiadomienia, &glowne), procesor(stan, pm, pao, log, praca) {
    praca.UstawProcesor(procesor);
    oknoPM.UstawWidokListingu(&podglad);
    oknoPM.UstawZapisIOdczyt(
        [this] {
            if (zapis.PokazPM()) zapamietajPM();
        },
        [this] {
            if (odczyt.PokazPM()) zapamietajPM();
        });
    oknoPAO.UstawZapisIOdczyt(
        [this] {
            if (zapis.PokazPAO()) zapamietajPAO();
        },
        [this] {
            if (!odczyt.PokazPAO()) return;
            zapamietajPAO();
            oknoPAO.PokazSzczegoly();
        });
    praca.WybierzPlikLogu = [this] { zapis.WybierzPlikLogu(); };
    praca.PokazLogi = [this] { odczyt.PokazLogi(); };
    zapis.UstawTytulPracy = [this](const QString& tytul) { praca.setWindowTitle(tytul); };
    log.PoBledzie = [this](const BladPliku& blad) {
        // Met in mid-cycle, inside the processor: told once the cycle stops.
        const QString tekst = TekstBleduPliku(blad);
        if (praca.CyklTrwa()) {
            if (std::find(zaleglePowiadomienia_.begin(), zaleglePowiadomienia_.end(), tekst) ==
                zaleglePowiadomienia_.end())
                zaleglePowiadomienia_.push_back(tekst);
            return;
        }
        powiadomienia.Informacja(QApplication::activeWindow(), tekst, QStringLiteral("Uwaga"));
    };
    praca.PoKroku = [this] { poKrokuPracy(); };

    glowne.UstawOkno(TMain_Orx::PamiecMikroprogramu, &oknoPM, [this] { oknoPM.PrzedOtwarciem(); });
    glowne.UstawOkno(TMain_Orx::PamiecOperacyjna, &oknoPAO, [this] { oknoPAO.PrzedOtwarciem(); });
    glowne.UstawOkno(
        TMain_Orx::Uruchom, &praca,
        [this] {
            stan.LogujWartosci = true;
            paoPrzedPraca_ = zmienionaPAO();
        },
        [this] {
            if (!paoPrzedPraca_) zapamietajPAO();
        });
    glowne.PrzyCwiczeniu = [this] { cwiczenie.Pokaz(); };
    glowne.PrzedZamknieciem = [this] { return MoznaZakonczyc(); };
    glowne.PrzyZamknieciu = [this] { ZakonczPrace(); };
}

void Program::poKrokuPracy() {
    const std::vector<QString> teksty = std::move(zaleglePowiadomienia_);
    zaleglePowiadomienia_.clear();
    for (const QString& t : teksty)
        powiadomienia.Informacja(&praca, t, QStringLiteral("Uwaga"));
    // The writer's own notices (a full log), each handed out once.
    for (const std::string& t : log.OdbierzKomunikaty())
        powiadomienia.Informacja(&praca, QString::fromStdString(t), QStringLiteral("Uwaga"));
    if (!praca.CyklTrwa() && plikPoCyklu_) {
        const QString plik = *plikPoCyklu_;
        plikPoCyklu_.reset();
        // After the click that ended the cycle has been handled.
        QTimer::singleShot(0, &glowne, [this, plik] { OtworzPlik(plik); });
    }
}

void Program::ZakonczPrace() {
    stan.LogujWartosci = true;
    if (!podsumowano_) log.ZakonczSymulacje();
    podsumowano_ = true;
    // Again after a session end that did not end the program: the text
    // logged since then reaches the file too. Log text that still cannot be
    // written is told, log by log.
    log.DomknijNaKoniec();
}

void Program::zapamietaj(ObrazPM& obraz) const {
    for (int a = 0; a < PamiecMikroprogramu::LiczbaWierszy; ++a)
        for (int p = 1; p <= pole::Liczba; ++p)
            obraz[std::size_t(a)][std::size_t(p - 1)] = pm.CzytajPole(a, p);
}

void Program::zapamietaj(ObrazPAO& obraz) const {
    for (int a = 0; a < PamiecOperacyjna::LiczbaKomorek; ++a)
        obraz[std::size_t(a)] = pao.Czytaj(a);
}

bool Program::rozna(const ObrazPAO& obraz) const {
    for (int a = 0; a < PamiecOperacyjna::LiczbaKomorek; ++a)
        if (!(pao.Czytaj(a) == obraz[std::size_t(a)])) return true;
    return false;
}

bool Program::rozna(const ObrazPM& obraz) const {
    for (int a = 0; a < PamiecMikroprogramu::LiczbaWierszy; ++a)
        for (int p = 1; p <= pole::Liczba; ++p)
            if (pm.CzytajPole(a, p) != obraz[std::size_t(a)][std::size_t(p - 1)]) return true;
    return false;
}

bool Program::PamieciZmienione() const {
    return zmienionaPAO() || zmienionaPM();
}

bool Program::MoznaZakonczyc() {
    if (!PamieciZmienione()) return true;
    if (zgoda_ && !rozna(zgodaPM_) && !rozna(zgodaPAO_)) return true;
    // At the end of a session a work window may stand where the main window was.
    zgoda_ =
        powiadomienia.Pytanie(OknoDlaPowiadomien(&glowne),
                              QStringLiteral("Zawartość pamięci nie została zapisana. Zakończyć mimo to?"),
                              QStringLiteral("Uwaga"));
    if (zgoda_) {
        zapamietaj(zgodaPM_);
        zapamietaj(zgodaPAO_);
    }
    return zgoda_;
}

void Program::OtworzPlik(const QString& plik, std::function<void(bool)> odpowiedz) {
    if (!odpowiedz) odpowiedz = [](bool) {};
    QWidget* przod = QApplication::activeModalWidget();
    Strona strona = Strona::PM;
    if (przod == &oknoPAO)
        strona = Strona::PAO;
    else if (przod == &praca)
        strona = Strona::Logi;
    else if (przod && przod != &oknoPM) {
        // A question, a chooser or a dialog is waiting for the user.
        odpowiedz(false);
        powiadomienia.Informacja(przod,
                                 QStringLiteral("Plik %1 przekazany z zewnątrz nie został otwarty: "
                                                "najpierw zamknij to okno, potem otwórz plik jeszcze raz.")
                                     .arg(QFileInfo(plik).fileName()),
                                 QStringLiteral("Uwaga"));
        return;
    }
    if (praca.CyklTrwa()) {
        // A cycle waits for the student: the log stays open, as "Pokaż Log"
        // is not offered then either. The file opens when the cycle ends.
        plikPoCyklu_ = plik;
        odpowiedz(true);
        return;
    }
    const bool slotowy =
        QFileInfo(plik).isFile() && PlikZapisow::SprawdzSygnature(std::filesystem::path(plik.toStdString()));
    if (!slotowy) odpowiedz(false);
    // Any page may turn to "Logi": the log being written is flushed first,
    // as before "Pokaż Log", so the viewer shows it whole.
    log.DomknijLog();
    if (slotowy) {
        // Runs inside the dialog's own event loop, once it is on the screen.
        QTimer::singleShot(0, &odczyt, [this, plik, odpowiedz] {
            odpowiedz(odczyt.isVisible() && odczyt.Plik() == std::filesystem::path(plik.toStdString()));
        });
    }
    if (!odczyt.PokazPlik(strona, plik)) return;
    // A read like that of the memory windows: the memory is as its slot holds it.
    if (strona == Strona::PAO) {
        zapamietajPAO();
        oknoPAO.PokazSzczegoly();
    } else if (strona == Strona::PM) {
        zapamietajPM();
    }
}

} // namespace kantrix
