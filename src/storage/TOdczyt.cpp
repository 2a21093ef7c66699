/*
 * Loads a memory from a slot of a chosen file, or opens a log stored in it. The entry points fix
 * the page and the file name, then pokazPlik checks the file, labels the fifteen slots and runs
 * the modal dialog. The button handler works on plik_ and the slot selected on the current page.
 * odczytano_ carries the handler's result back past exec() to the entry point.
 */
#include "storage/TOdczyt.h"

#include "okna/PomocQt.h"
#include "okna/PowiadomieniaQt.h"
#include "storage/PlikZapisow.h"
#include "storage/TLog.h"

#include <QRadioButton>

namespace kantrix {

TOdczyt::TOdczyt(PamiecMikroprogramu& pm, PamiecOperacyjna& pao, TLog& podglad, Powiadomienia& powiadomienia,
                 QWidget* rodzic)
    : TDialogSlotow(powiadomienia, rodzic, "Odczyt danych z pliku", 270,
                    {"Odczytaj", "Odczytaj", "Odczytaj"}),
      pm_(pm), pao_(pao), podglad_(podglad) {
    for (Strona s : {Strona::PAO, Strona::PM, Strona::Logi})
        UstawKontekstPomocy(StronaOkna(s), 411 + int(s));
}

bool TOdczyt::PokazPM() {
    // pokaz() is true once the dialog was shown, even if the user then cancelled, so odczytano_
    // decides. It must be tested second: pokazPlik clears it, and when pokaz() fails early it may
    // still hold an earlier showing's result.
    return pokaz(Strona::PM) && odczytano_;
}
bool TOdczyt::PokazPAO() {
    return pokaz(Strona::PAO) && odczytano_;
}
void TOdczyt::PokazLogi() {
    pokaz(Strona::Logi);
}

bool TOdczyt::PokazPlik(Strona s, const QString& nazwa) {
    UstawStrone(s);
    // A file handed over from outside may be read at any page, its logs too.
    WyborStrony(true);
    const bool wynik = pokazPlik(nazwa) && odczytano_;
    WyborStrony(false);
    return wynik;
}

bool TOdczyt::pokaz(Strona s) {
    UstawStrone(s);
    WyborStrony(false);
    const QString nazwa = pow_.PlikDoOdczytu(oknoUzytkownika(), "(*.orx)|*.orx", "orx");
    if (nazwa.isEmpty()) return false;
    return pokazPlik(nazwa);
}

bool TOdczyt::pokazPlik(const QString& nazwa) {
    plik_ = std::filesystem::path(nazwa.toStdString());
    try {
        switch (PlikZapisow::ZbadajPlik(plik_)) {
        case PlikZapisow::StanPliku::Brak:
            pow_.Informacja(oknoUzytkownika(), "Nie ma takiego pliku !", "Uwaga");
            return false;
        case PlikZapisow::StanPliku::Obcy:
            pow_.Informacja(oknoUzytkownika(), "To nie jest plik w moim formacie !", "Uwaga");
            return false;
        case PlikZapisow::StanPliku::Zapisow: break;
        }
        // The slots of all three pages are labelled at once, so turning the page needs no further
        // read of the file.
        for (int opis = 1; opis <= 15; ++opis) {
            // A description is text, not a caption with a keyboard shortcut.
            const QString tekst = QString::fromStdString(PlikZapisow::CzytajOpis(plik_, opis));
            // Qt shows "&&" in a caption as one "&": the description "A & B" is set as "A && B"
            // and appears as "A & B".
            Slot(opis)->setText(QString(tekst).replace('&', "&&"));
        }
    } catch (const BladPliku& blad) {
        ZglosBlad(blad);
        return false;
    }
    OstrzezOBrakuBlokad();
    odczytano_ = false;
    exec();
    return true;
}

void TOdczyt::BitBtn1Click() {
    if (BiezacaStrona() == Strona::Logi)
        pokazLog();
    else
        czytajPamiec(BiezacaStrona());
}

void TOdczyt::czytajPamiec(Strona s) {
    const int opis = WybranySlot(s);
    const int slot = sloty::SlotOpisu(opis);
    if (!pow_.Pytanie(oknoUzytkownika(),
                      "Możesz stracić jakieś dane zawarte w pamięci. Na pewno odczytać nowe dane?",
                      "Uwaga !"))
        return;
    try {
        const auto znacznik = s == Strona::PAO ? PlikZapisow::CzytajZnacznikPAO(plik_, slot)
                                               : PlikZapisow::CzytajZnacznikPM(plik_, slot);
        // A zero marker means an empty slot; returning here leaves the dialog open for another
        // choice.
        if (znacznik == 0) {
            pow_.Informacja(oknoUzytkownika(), "Przecież tam nic nie ma !", "Bez przesady !");
            return;
        }
        // A failed read leaves the memory as it was.
        if (s == Strona::PAO)
            PlikZapisow::CzytajPAO(plik_, slot, pao_);
        else
            PlikZapisow::CzytajPM(plik_, slot, pm_);
    } catch (const BladPliku& blad) {
        ZglosBlad(blad);
        return;
    }
    odczytano_ = true;
    accept();
}

void TOdczyt::pokazLog() {
    const int numer = sloty::SlotOpisu(WybranySlot(Strona::Logi));
    int pierwszy = 0;
    try {
        pierwszy = PlikZapisow::ZnajdzPoczatekLogu(plik_, numer);
    } catch (const BladPliku& blad) {
        ZglosBlad(blad);
        return;
    }
    // Entry 0 stands for "no log found", and the dialog stays open.
    if (pierwszy == 0) {
        pow_.Informacja(oknoUzytkownika(), "Przecież tam nic nie ma !", "Bez przesady !");
        return;
    }
    podglad_.OdczytajLogDoMemo(pierwszy, plik_);
    // odczytano_ is still false here, so PokazPlik does not report a replaced memory after a log
    // was viewed.
    accept();
}

} // namespace kantrix
