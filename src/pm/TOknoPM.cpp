/*
 * Builds and drives the modal window that edits the microprogram memory. Buttons, table keys and
 * double clicks lead to the same action methods, which take their target from the table's current
 * cell or selection. Edits run inside edycja(), which takes an image of the memory, makes the
 * change, hands both to the undo history and refreshes the remarks. The table is not written to
 * directly: its model hears the memory's notices. Construction has an order: table and buttons
 * first, then scaling, then the remarks window, which needs the model.
 */
#include "pm/TOknoPM.h"

#include "core/Pola.h"
#include "okna/PomocQt.h"
#include "okna/PowiadomieniaQt.h"
#include "okna/SkalowanieQt.h"
#include "pm/ElementyWstawiaczy.h"
#include "pm/ListingPM.h"
#include "pm/ModelTabeliPMQt.h"
#include "pm/PamiecMikroprogramu.h"
#include "pm/TTabelaPM.h"
#include "pm/TUwagi.h"
#include "pm/TWstawiacz.h"
#include "pm/TWstawiaczNA.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <charconv>

namespace kantrix {

namespace {

// Design numbers of the window (800 pixels wide at 96 pixels per inch).
constexpr int SzerokoscProjektu = 800, WysokoscProjektu = 560;

struct OpisPrzycisku {
    // The window's member that receives the button, so one constant table can serve to build them
    // all.
    QPushButton* TOknoPM::*pole;
    const char* nazwa;
    const char* tytul; // UTF-8
    QRect miejsce;
    int kontekst; // 0: none
    const char* podpowiedz;
};

// The buttons down the left side, in tab order, each with its action.
struct PrzyciskOkna {
    OpisPrzycisku opis;
    void (TOknoPM::*akcja)();
};
const PrzyciskOkna Przyciski[] = {
    {{&TOknoPM::przyciskEdytuj, "BitBtn2", "&Edytuj", {14, 92, 129, 33}, 121, "Wywołuje menu z komendami"},
     &TOknoPM::Edytuj},
    {{&TOknoPM::przyciskKasujWiersz, "BitBtn1", "&Kasuj wiersz", {14, 132, 129, 33}, 122, nullptr},
     &TOknoPM::KasujWiersz},
    {{&TOknoPM::przyciskKasujTabele, "BitBtn6", "&Kasuj &TABELĘ", {14, 172, 129, 33}, 123, nullptr},
     &TOknoPM::KasujTabele},
    {{&TOknoPM::przyciskZapisz, "BitBtn3", "&Zapisz", {14, 222, 129, 33}, 124, nullptr}, &TOknoPM::Zapisz},
    {{&TOknoPM::przyciskOdczytaj, "BitBtn4", "&Odczytaj", {14, 262, 129, 33}, 125, nullptr},
     &TOknoPM::Odczytaj},
    {{&TOknoPM::przyciskDrukuj, "BitBtn7", "&Drukuj", {14, 312, 129, 33}, 126, nullptr}, &TOknoPM::Drukuj},
    {{&TOknoPM::przyciskKopiuj, "Button1", "Kopiuj", {14, 372, 62, 27}, 0, nullptr}, &TOknoPM::Kopiuj},
    {{&TOknoPM::przyciskWytnij, "Button2", "Wytnij", {81, 372, 62, 27}, 0, nullptr}, &TOknoPM::Wytnij},
    {{&TOknoPM::przyciskWklej, "Button3", "Wklej", {14, 404, 62, 27}, 0, nullptr}, &TOknoPM::Wklej},
    {{&TOknoPM::przyciskUsun, "Button4", "Usuń", {81, 404, 62, 27}, 0, nullptr}, &TOknoPM::Usun},
    {{&TOknoPM::przyciskUwagi, "Uwagi", "&Uwagi", {14, 442, 129, 33}, 100,
      "Pokazuje albo ukrywa uwagi do mikroprogramu: znaki przy wierszach i ich listę"},
     &TOknoPM::PrzelaczUwagi},
    {{&TOknoPM::przyciskWyjscie, "BitBtn5", "&Wyjście", {14, 486, 129, 33}, 126, nullptr}, &TOknoPM::Wyjscie},
};

// Gives 0 for whatever is not wholly a decimal number in int range: "48" gives 48, while an empty
// text and "48a" give 0.
int LiczbaNA(const std::string& s) {
    int v = 0;
    auto [p, blad] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (blad != std::errc() || p != s.data() + s.size()) return 0;
    return v;
}

} // namespace

TOknoPM::TOknoPM(PamiecMikroprogramu& pm, Powiadomienia& powiadomienia, QWidget* rodzic,
                 std::optional<ParametryEkranu> ekran)
    : QDialog(rodzic), pm_(pm), powiadomienia_(powiadomienia),
      ekran_(ekran ? *ekran : ParametryBiezacegoEkranu()) {
    setObjectName(QStringLiteral("TOknoPM"));
    setWindowTitle(QStringLiteral("Pamięć Mikroprogramu"));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(SzerokoscProjektu, WysokoscProjektu);

    naglowek = new QLabel(QStringLiteral("Pamięć Mikroprogramu"), this);
    naglowek->setObjectName(QStringLiteral("Label1"));
    naglowek->setGeometry(155, 28, 629, 44);
    naglowek->setAlignment(Qt::AlignCenter);
    QFont f = naglowek->font();
    f.setPointSize(20);
    f.setBold(true);
    f.setItalic(true);
    naglowek->setFont(f);
    QPalette pal = naglowek->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    naglowek->setPalette(pal);

    zbudujTabele();
    zbudujPrzyciski();

    for (const auto& e : ElementyWstawiaczy()) {
        auto* w = new TWstawiacz(e, this);
        // A dialog sits at its field number less 1. Slot 10 would belong to field 11, NA, which
        // has its own dialog, so it holds the second D2 dialog, the one for shifts.
        const std::size_t i = e.przesuniecia ? 10 : static_cast<std::size_t>(e.pole - 1);
        wstawiacze_[i] = w;
    }
    wstawiaczNA_ = new TWstawiaczNA(this);

    auto* cofnij = new QShortcut(QKeySequence::Undo, this);
    connect(cofnij, &QShortcut::activated, this, [this] { Cofnij(); });

    // Runs once the child widgets have their design positions, so that they are scaled together.
    SkalujOkno(this, ekran_);
    DopasujTabele(tabela_, 17, true, ekran_);
    setWindowState(Qt::WindowMaximized);

    // A window of its own, not scaled with this one.
    uwagi_ = new TUwagi(pm_, *model_, this);
    // Leads from a remark to its cell: the cursor moves there, the row is scrolled into view and
    // this window takes the focus, so the next key acts on that cell.
    uwagi_->DoKomorki = [this](int adres, int numerPola) {
        naKursor(adres, numerPola);
        tabela_->scrollTo(tabela_->currentIndex());
        activateWindow();
        tabela_->setFocus(Qt::OtherFocusReason);
    };
    uwagi_->PoSprawdzeniu = [this] {
        const auto n = uwagi_->Ostrzezenia().size();
        // Three warnings give "&Uwagi (3)"; with none the count is left off.
        przyciskUwagi->setText(n ? QStringLiteral("&Uwagi (%1)").arg(n) : QStringLiteral("&Uwagi"));
    };
    przyciskUwagi->setCheckable(true);
    przyciskUwagi->setChecked(uwagi_->Wlaczone());
    // Connected only after uwagi_ is set: zbudujTabele() has already moved the cursor once, and
    // the handler uses uwagi_ without a check.
    connect(tabela_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { uwagi_->PokazWiersz(i.row()); });
    // Comes last, when both callbacks are in place for the first results.
    uwagi_->Odswiez();
}

void TOknoPM::PrzelaczUwagi() {
    uwagi_->UstawWlaczone(!uwagi_->Wlaczone());
    // A click has already toggled the checkable button; this sets it to the real state, whichever
    // way the method was called.
    przyciskUwagi->setChecked(uwagi_->Wlaczone());
}

TOknoPM::~TOknoPM() = default;

void TOknoPM::zbudujTabele() {
    model_ = new ModelTabeliPM(pm_, this);
    tabela_ = new TTabelaPM(model_, this);
    tabela_->setGeometry(155, 92, 629, 427);
    // Lets eventFilter() see the keys before the table uses them for itself.
    tabela_->installEventFilter(this);
    connect(tabela_, &QTableView::doubleClicked, this, &TOknoPM::TabelaPMDblClick);
    naKursor(0, pole::S1);
}

void TOknoPM::zbudujPrzyciski() {
    for (const auto& [o, akcja] : Przyciski) {
        auto* b = new QPushButton(QString::fromUtf8(o.tytul), this);
        b->setObjectName(QString::fromLatin1(o.nazwa));
        b->setGeometry(o.miejsce);
        // Buttons in a QDialog are auto-default, so without this Enter could press one of them.
        b->setAutoDefault(false);
        if (o.kontekst) UstawKontekstPomocy(b, o.kontekst);
        if (o.podpowiedz) b->setToolTip(QString::fromUtf8(o.podpowiedz));
        this->*o.pole = b;
        // After an edit of the table's own the table has the focus again;
        // the save and read dialogs and the exit leave it where they leave it.
        const bool doTabeli =
            akcja != &TOknoPM::Zapisz && akcja != &TOknoPM::Odczytaj && akcja != &TOknoPM::Wyjscie;
        connect(b, &QPushButton::clicked, this, [this, f = akcja, doTabeli] {
            (this->*f)();
            // The action may have closed the window, and then the focus is left alone.
            if (doTabeli && isVisible()) tabela_->setFocus(Qt::OtherFocusReason);
        });
    }
}

// Either function may be empty; its button then does nothing to the memory.
void TOknoPM::UstawZapisIOdczyt(std::function<void()> zapisz, std::function<void()> odczytaj) {
    zapisz_ = std::move(zapisz);
    odczytaj_ = std::move(odczytaj);
}

void TOknoPM::Zapisz() {
    if (zapisz_) zapisz_();
}

void TOknoPM::Odczytaj() {
    // A read replaces the microprogram; it can be undone like an edit.
    edycja([this] {
        if (odczytaj_) odczytaj_();
    });
}

void TOknoPM::Wyjscie() {
    accept();
}

// The shift dialog is tested for first, as D2 alone has two; for other fields `przesuniecia` has
// no effect. NA and numbers out of range give null, so a caller must handle NA separately.
TWstawiacz* TOknoPM::Wstawiacz(int numerPola, bool przesuniecia) const {
    if (numerPola == pole::D2 && przesuniecia) return wstawiacze_[10];
    if (numerPola < pole::S1 || numerPola > pole::ALU) return nullptr;
    return wstawiacze_[static_cast<std::size_t>(numerPola - 1)];
}

void TOknoPM::PrzedOtwarciem() {
    // Placed anew at every opening, so column widths dragged by the user go
    // back to the design ones as well.
    UmiescTabelePM(tabela_, this, ekran_);
    tabela_->lower();
    tabela_->clearSelection();
    naKursor(0, pole::S1);
    tabela_->scrollToTop();
    tabela_->setFocus(Qt::OtherFocusReason);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TOknoPM::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window, and must not reset the user's cursor and selection.
    if (!e->spontaneous()) PrzedOtwarciem();
}

void TOknoPM::naKursor(int adres, int numerPola) {
    tabela_->setCurrentIndex(model_->index(adres, numerPola));
}

// Gives -1 when the table has no current cell, as biezacaKolumna() does; callers check or clamp
// it.
int TOknoPM::biezacyWiersz() const {
    return tabela_->currentIndex().row();
}

int TOknoPM::biezacaKolumna() const {
    return tabela_->currentIndex().column();
}

// Uses the first range of the selection, with column 0 clamped away: columns 0 to 3 become fields
// 1 to 3. With no selection it is the cursor's cell, and with no cursor either, field 1 at address
// 0.
ObszarPM TOknoPM::Zaznaczenie() const {
    const QItemSelection zakresy = tabela_->selectionModel()->selection();
    if (!zakresy.isEmpty()) {
        const QItemSelectionRange& z = zakresy.front();
        return {std::max(z.left(), 1), std::max(z.right(), 1), z.top(), z.bottom()};
    }
    const int w = std::max(biezacyWiersz(), 0);
    const int k = std::max(biezacaKolumna(), 1);
    return {k, k, w, w};
}

// The image must be taken before `zmiana` runs. However many cells `zmiana` writes, they are
// recorded in one call, so they form one step for the history.
void TOknoPM::edycja(const std::function<void()>& zmiana) {
    const ObrazPM przed = ZrobObraz(pm_);
    zmiana();
    historia_.Zapamietaj(przed, pm_);
    uwagi_->Odswiez();
}

// Turns a dialog closed without a choice into -1, which callers test as k < 0.
int TOknoPM::wybierz(TWstawiacz* w, int zaznaczona) {
    const auto k = w->Wybierz(zaznaczona);
    return k ? *k : -1;
}

// Opens the dialog for the current cell's field and writes the choice. The dialogs run inside
// edycja(), so a new C1 and the D2 chosen after it are recorded together.
void TOknoPM::Edytuj() {
    const int adres = biezacyWiersz();
    const int p = biezacaKolumna();
    if (adres < 0 || p < pole::S1 || p > pole::NA) return;
    edycja([&] {
        if (p == pole::NA) {
            const auto v = wstawiaczNA_->Wprowadz(LiczbaNA(pm_.CzytajPole(adres, p)));
            // Zero is stored as an empty text and 48 as "48"; LiczbaNA() reads the empty text back
            // as 0. A cancelled dialog writes nothing.
            if (v) pm_.UstawPole(adres, p, *v == 0 ? std::string() : std::to_string(*v));
            return;
        }
        // The vocabulary of D2 depends on C1, so both the dialog and the index of the old text are
        // looked up with the row's C1.
        const std::string c1 = pm_.CzytajPole(adres, pole::C1);
        const auto& e = ElementDlaPola(p, c1);
        TWstawiacz* w = Wstawiacz(p, e.przesuniecia);
        const int stary = IndeksPola(p, pm_.CzytajPole(adres, p), c1);
        const int k = wybierz(w, stary);
        if (k < 0) return;
        if (p != pole::C1) {
            WpiszPozycje(pm_, adres, e, k);
            return;
        }
        if (!WpiszC1(pm_, adres, k, stary)) return;
        // D2 was emptied because it no longer fits C1: offer the vocabulary that now applies.
        naKursor(adres, pole::D2);
        // C1 is read again because WpiszC1() has just changed it; the copy in c1 would select the
        // old vocabulary.
        const auto& d2 = ElementDlaPola(pole::D2, pm_.CzytajPole(adres, pole::C1));
        const int k2 = wybierz(Wstawiacz(pole::D2, d2.przesuniecia), 0);
        // Cancelling here leaves D2 empty and keeps the new C1.
        if (k2 >= 0) WpiszPozycje(pm_, adres, d2, k2);
    });
}

void TOknoPM::TabelaPMDblClick(const QModelIndex& komorka) {
    // The address column has no dialog.
    if (komorka.column() < 1) return;
    // Edytuj() works on the current cell, so the cursor must be there first.
    naKursor(komorka.row(), komorka.column());
    Edytuj();
}

void TOknoPM::KasujWiersz() {
    // The cursor's row is cleared, whatever the selection covers.
    const int adres = biezacyWiersz();
    if (adres < 0) return;
    edycja([&] { pm_.KasujWiersz(adres); });
}

void TOknoPM::KasujTabele() {
    // Asked before edycja(), so a refusal leaves both the memory and the history untouched.
    if (!powiadomienia_.Pytanie(this,
                                QStringLiteral("Czy na pewno chcesz usunąć zawartość Pamięci Mikroprogramu?"),
                                QStringLiteral("Uwaga !")))
        return;
    edycja([&] { pm_.KasujTabele(); });
    tabela_->clearSelection();
    naKursor(0, pole::S1);
}

void TOknoPM::Kopiuj() {
    // Copying does not change the memory, so it needs no edycja().
    schowek_.Kopiuj(pm_, Zaznaczenie());
}

void TOknoPM::Wytnij() {
    const ObszarPM o = Zaznaczenie();
    edycja([&] { schowek_.Wytnij(pm_, o); });
}

void TOknoPM::Wklej() {
    const ObszarPM o = Zaznaczenie();
    WynikWklejenia wynik = WynikWklejenia::Wklejono;
    // The column comes from the cursor but the row from the top of the selection: with rows 10 to
    // 12 selected and the cursor in field 3, the block goes to field 3 from row 10.
    edycja([&] { wynik = schowek_.Wklej(pm_, std::max(biezacaKolumna(), 1), o.gorny); });
    if (wynik != WynikWklejenia::Wklejono)
        powiadomienia_.Informacja(this, QString::fromStdString(schowek_.Komunikat(wynik)));
}

void TOknoPM::Usun() {
    const ObszarPM o = Zaznaczenie();
    // Emptying every cell is "&Kasuj &TABELĘ" by another way: it asks the same question.
    const ObszarPM wszystko{pole::S1, pole::NA, 0, PamiecMikroprogramu::LiczbaWierszy - 1};
    if (o == wszystko) {
        KasujTabele();
        return;
    }
    edycja([&] { SchowekPM::Usun(pm_, o); });
}

bool TOknoPM::Cofnij() {
    // Does not go through edycja(), which would record the undo itself as a new edit.
    const bool cofnieto = historia_.Cofnij(pm_);
    uwagi_->Odswiez();
    return cofnieto;
}

void TOknoPM::Drukuj() {
    // Without a listing view, the button and Esc do nothing.
    if (listing_) DrukujPM(pm_, *listing_);
}

// Handles key presses meant for the table. Returning true ends the event there; keys not listed,
// or with other modifiers, go on to the table.
bool TOknoPM::eventFilter(QObject* o, QEvent* e) {
    if (o == tabela_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter on the numeric keypad carries KeypadModifier; without removing it, that key would
        // not count as unmodified.
        const auto mod = k->modifiers() & ~Qt::KeypadModifier;
        if (mod == Qt::NoModifier) {
            switch (k->key()) {
            case Qt::Key_Insert:
            case Qt::Key_Return:
            case Qt::Key_Enter: Edytuj(); return true;
            case Qt::Key_Delete: Usun(); return true;
            default: break;
            }
        } else if (mod == Qt::ControlModifier) {
            switch (k->key()) {
            case Qt::Key_C: Kopiuj(); return true;
            case Qt::Key_X: Wytnij(); return true;
            case Qt::Key_V: Wklej(); return true;
            default: break;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void TOknoPM::keyPressEvent(QKeyEvent* e) {
    // "&Drukuj" is the window's cancel button: Esc prints instead of closing.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        Drukuj();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace kantrix
