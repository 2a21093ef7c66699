/*
 * Saves a memory into a slot of a chosen file, or assigns one of its log slots to the work log.
 * pokaz() gets and checks the file name, przygotuj() creates the file if needed and loads the
 * descriptions, and the modal dialog then leaves the work to its button handler. zapisano_ carries
 * a successful save back to the entry points. zapamietany_ keeps, for each page, the file's
 * description of the selected slot, so that an abandoned edit can be undone. On the log page, the
 * ways out that start no log go through bezLogu().
 */
#include "storage/TZapis.h"

#include "core/Kodowanie.h"
#include "okna/PomocQt.h"
#include "okna/PowiadomieniaQt.h"
#include "storage/LogPracy.h"
#include "storage/PlikZapisow.h"
#include "storage/Sloty.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QValidator>

namespace kantrix {

namespace {

const QString TytulBezLogu = "Praca Procesora     -     Praca bez zapisu logu !";
// Ends in a space because przydzielLog() appends the file's path.
const QString TytulZLogiem = "Praca Procesora     -     Log składuję w pliku ";

// A description holds at most 29 characters, each of them one the slot
// file's code page can store.
class WalidatorOpisu : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& tekst, int&) const override {
        const std::string utf8 = tekst.toStdString();
        // The limit is compared with the length in the file's code page, not in UTF-8, where a
        // letter such as "ż" takes two bytes instead of one. There is no intermediate state, so
        // input that breaks either rule is refused as it is typed.
        if (!WCp1250(utf8) || DlugoscCp1250(utf8) > std::size_t(PlikZapisow::MaksDlugoscOpisu))
            return Invalid;
        return Acceptable;
    }
};

} // namespace

TZapis::TZapis(PamiecMikroprogramu& pm, PamiecOperacyjna& pao, LogPracy& log, Powiadomienia& powiadomienia,
               QWidget* rodzic)
    : TDialogSlotow(powiadomienia, rodzic, "Zapis danych do pliku", 40,
                    {"Zapisz", "Zapisz", "Tak, tu zapisuj"}),
      pm_(pm), pao_(pao), log_(log) {
    for (Strona s : {Strona::PAO, Strona::PM, Strona::Logi})
        UstawKontekstPomocy(StronaOkna(s), 401 + int(s));
    // One validator serves all fifteen fields; the dialog owns it as its parent.
    auto* walidator = new WalidatorOpisu(this);
    for (int opis = 1; opis <= 15; ++opis) {
        QRadioButton* slot = Slot(opis);
        // The button shows just the slot number, since the description stands in the field beside
        // it.
        slot->setText(QString::number(sloty::SlotOpisu(opis)));
        auto* pole = new QLineEdit(StronaOkna(StronaOpisu(opis)));
        pole->setObjectName(QString("Edit%1").arg(opis));
        const QRect r = slot->geometry();
        pole->setGeometry(r.right() + 8, r.top(), 230, r.height());
        pole->setValidator(walidator);
        pole->setAccessibleName(QString(StronaOpisu(opis) == Strona::Logi ? "Opis logu %1" : "Opis zapisu %1")
                                    .arg(sloty::SlotOpisu(opis)));
        pole->setReadOnly(opis != WybranySlot(StronaOpisu(opis)));
        // Enter in the description being typed confirms, as the page's
        // "Zapisz" or "Tak, tu zapisuj" does.
        connect(pole, &QLineEdit::returnPressed, this, [this, pole] {
            // Only the selected slot's field is writable, and BitBtn1Click() saves that slot.
            // Without the test, Enter in another field would save a slot other than the one the
            // cursor is in.
            if (!pole->isReadOnly()) BitBtn1Click();
        });
        pola_[std::size_t(opis - 1)] = pole;
    }
}

bool TZapis::PokazPM() {
    // Pokazano says only that the dialog ran; zapisano_ tells whether it saved, and it is cleared
    // just before exec(), hence the order of the operands.
    return pokaz(Strona::PM) == Wynik::Pokazano && zapisano_;
}
bool TZapis::PokazPAO() {
    return pokaz(Strona::PAO) == Wynik::Pokazano && zapisano_;
}

void TZapis::WybierzPlikLogu() {
    for (;;) {
        pow_.Informacja(oknoUzytkownika(), "Podaj nazwę pliku, w którym mam zapisywać log z pracy procesora",
                        "Uwaga");
        // Asked once per run, whatever the answer.
        log_.PlikLoguWybrany = true;
        switch (pokaz(Strona::Logi)) {
        // The user has already been told what is wrong with the file, so the loop asks for another
        // one.
        case Wynik::ZlyPlik: continue;
        case Wynik::Anulowano:
        case Wynik::Blad: bezLogu(); return;
        // Nothing is left to do: przydzielLog() or reject() has already started the log or turned
        // it off.
        case Wynik::Pokazano: return;
        }
    }
}

TZapis::Wynik TZapis::pokaz(Strona s) {
    UstawStrone(s);
    const QString nazwa = pow_.PlikDoZapisu(oknoUzytkownika(), "(*.orx)|*.orx", "orx");
    if (nazwa.isEmpty()) return Wynik::Anulowano;
    plik_ = std::filesystem::path(nazwa.toStdString());
    try {
        // A file that does not exist passes this check, because przygotuj() creates it.
        if (PlikZapisow::ZbadajPlik(plik_) == PlikZapisow::StanPliku::Obcy) {
            pow_.Informacja(oknoUzytkownika(), "To nie jest plik w moim formacie !", "Uwaga");
            return Wynik::ZlyPlik;
        }
    } catch (const BladPliku& blad) {
        // A directory, a pipe, a file not ours to open or held by another program.
        ZglosBlad(blad);
        return Wynik::ZlyPlik;
    }
    // The file is created before the dialog appears, so it remains even if the user then cancels.
    if (!przygotuj()) return Wynik::Blad;
    OstrzezOBrakuBlokad();
    zapisano_ = false;
    PoleOpisu(WybranySlot(s))->setFocus();
    exec();
    return Wynik::Pokazano;
}

// What happens as the dialog shows: a new file is created, the descriptions
// are read and each page remembers the text of its selected slot.
bool TZapis::przygotuj() {
    // The descriptions are gathered here first, so a read that fails halfway leaves the fields and
    // zapamietany_ unchanged.
    std::array<QString, 15> opisy;
    try {
        PlikZapisow::UtworzJesliBrak(plik_);
        for (int opis = 1; opis <= 15; ++opis)
            opisy[std::size_t(opis - 1)] = QString::fromStdString(PlikZapisow::CzytajOpis(plik_, opis));
    } catch (const BladPliku& blad) {
        ZglosBlad(blad);
        return false;
    }
    for (int opis = 1; opis <= 15; ++opis) {
        const int wybrany = WybranySlot(StronaOpisu(opis));
        pola_[std::size_t(opis - 1)]->setText(opisy[std::size_t(opis - 1)]);
        pola_[std::size_t(opis - 1)]->setReadOnly(opis != wybrany);
        // Each page starts from the text just read, replacing what was remembered from a
        // previously chosen file.
        if (opis == wybrany) zapamietany_[std::size_t(StronaOpisu(opis))] = opisy[std::size_t(opis - 1)];
    }
    return true;
}

void TZapis::RadioButtonClick(int opis) {
    const Strona s = StronaOpisu(opis);
    const int poprzedni = WybranySlot(s);
    // A repeated click on the selected slot must not discard the description being typed.
    if (opis == poprzedni) return;
    // Each page owns five consecutive descriptions: page value 1 gives 6 to 10.
    const int pierwszy = 5 * int(s) + 1;
    for (int d = pierwszy; d < pierwszy + 5; ++d)
        PoleOpisu(d)->setReadOnly(true);
    // An edit that was not saved is dropped.
    PoleOpisu(poprzedni)->setText(zapamietany_[std::size_t(s)]);
    PoleOpisu(opis)->setReadOnly(false);
    // Taken before the user can type, so this is the text to restore if another slot is chosen
    // without saving.
    zapamietany_[std::size_t(s)] = PoleOpisu(opis)->text();
    TDialogSlotow::RadioButtonClick(opis);
    PoleOpisu(opis)->setFocus();
}

QString TZapis::opisDoZapisu(int opis) const {
    // Characters of the code page each take one QString unit, so cutting by units cuts by
    // characters; a shorter text is returned whole.
    return PoleOpisu(opis)->text().left(PlikZapisow::MaksDlugoscOpisu);
}

void TZapis::BitBtn1Click() {
    if (BiezacaStrona() == Strona::Logi)
        przydzielLog();
    else
        zapiszPamiec(BiezacaStrona());
}

void TZapis::zapiszPamiec(Strona s) {
    const int opis = WybranySlot(s);
    const int slot = sloty::SlotOpisu(opis);
    const QString tekst = opisDoZapisu(opis);
    try {
        const auto znacznik = s == Strona::PAO ? PlikZapisow::CzytajZnacznikPAO(plik_, slot)
                                               : PlikZapisow::CzytajZnacznikPM(plik_, slot);
        // A non-zero marker means the slot is occupied. Answering no returns to the open dialog
        // with nothing written.
        if (znacznik != 0 &&
            !pow_.Pytanie(oknoUzytkownika(),
                          "W tym miejscu już coś jest nagrane ! Czy na pewno chcesz tam coś zapisać?",
                          "Uwaga !"))
            return;
        if (s == Strona::PAO)
            PlikZapisow::ZapiszSlotPAO(plik_, slot, pao_, tekst.toStdString());
        else
            PlikZapisow::ZapiszSlotPM(plik_, slot, pm_, tekst.toStdString());
    } catch (const BladPliku& blad) {
        // The dialog stays open: the user may try again or cancel.
        ZglosBlad(blad);
        return;
    }
    // The saved text becomes the one to restore; otherwise a later change of slot would bring back
    // the old description.
    zapamietany_[std::size_t(s)] = tekst;
    PoleOpisu(opis)->setText(tekst);
    zapisano_ = true;
    accept();
}

void TZapis::przydzielLog() {
    using PlikZapisow::Przydzial;
    const int opis = WybranySlot(Strona::Logi);
    const int numer = sloty::SlotOpisu(opis);
    const QString tekst = opisDoZapisu(opis);
    // This starting value makes a refusal to delete the old log, which breaks out of the loop, end
    // as a run without a log.
    Przydzial wynik = Przydzial::BrakMiejsca;
    try {
        // Stays false until the user agrees to the deletion. If the slot looks free in the first
        // pass but PrzydzielLog() answers LogIstnieje, the second pass finds the log, asks, and
        // calls again with true.
        bool usun = false;
        // Asked again only if another program started this log meanwhile.
        for (int proba = 0; proba < 2; ++proba) {
            if (PlikZapisow::MiejsceNaLog(PlikZapisow::CzytajKatalog(plik_), numer) ==
                Przydzial::LogIstnieje) {
                if (!pow_.Pytanie(
                        oknoUzytkownika(),
                        "Pod tym numerkiem już coś jest nagrane. Czy mam usunąć ten Log i zapisywać w "
                        "tym samym miejscu?",
                        "Uwaga"))
                    break;
                usun = true;
            }
            wynik = PlikZapisow::PrzydzielLog(plik_, numer, tekst.toStdString(), usun);
            if (wynik != Przydzial::LogIstnieje) break;
        }
    } catch (const BladPliku& blad) {
        ZglosBlad(blad);
        wynik = Przydzial::BrakMiejsca;
    }
    if (wynik != Przydzial::Przydzielono) {
        // The old log stays, or there is no room for a new one.
        bezLogu();
        // accept() does not pass through reject(), so bezLogu() had to be called explicitly above.
        accept();
        return;
    }
    zapamietany_[std::size_t(Strona::Logi)] = tekst;
    PoleOpisu(opis)->setText(tekst);
    tytulPracy(TytulZLogiem + QString::fromStdString(plik_.string()));
    // The log starts only once the slot has been granted to it.
    log_.RozpocznijLog(plik_, numer);
    accept();
}

void TZapis::reject() {
    // Cancelling the log page means running without a log; on the memory pages there is nothing to
    // undo.
    if (BiezacaStrona() == Strona::Logi) bezLogu();
    QDialog::reject();
}

void TZapis::bezLogu() {
    log_.LogWlaczony = false;
    tytulPracy(TytulBezLogu);
}

void TZapis::tytulPracy(const QString& tekst) {
    // Calling an empty std::function throws, so without a handler the caption is simply left
    // alone.
    if (UstawTytulPracy) UstawTytulPracy(tekst);
}

} // namespace kantrix
