/*
 * Builds and runs a modal dialog over the memory cells. Buttons, double-clicks and keys lead to
 * one set of action methods, which work on the current row, the selected span or the whole table.
 * Actions that may change cells follow one order: remember them in historia_, edit, then drop the
 * step if nothing changed, so undo skips cancelled edits. The table repaints through the model's
 * change notices, while the details grids are refreshed on a cursor move or by an explicit call.
 * PrzedOtwarciem prepares the cursor and an empty undo history for a new showing.
 */
#include "pao/TPamiecPAO.h"

#include "okna/PomocQt.h"
#include "okna/PowiadomieniaQt.h"
#include "pao/ListingPAO.h"
#include "pao/ModelTabeliPAOQt.h"
#include "pao/PamiecOperacyjna.h"
#include "pao/TRozkaz_rozszerzony.h"
#include "pao/TRozkaz_zwykly.h"
#include "pao/TTYP_PAO.h"
#include "pao/TTabelaPAO.h"
#include "pao/TWartoscPAO.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

namespace kantrix {

namespace {

// Design layout of the window (pixels on an 800-pixel screen at 96 dpi).
struct Kontrolka {
    // Pointer to the window's field that receives the button, so that one loop in zbuduj can
    // create the buttons and fill the fields.
    QPushButton* TPamiecPAO::*pole;
    const char* nazwa;
    int x, y, w, h;
    const char* napis;
    int kontekst; // 0: none of its own
};
const Kontrolka kPrzyciski[] = {
    {&TPamiecPAO::przyciskKopiuj, "Button1", 20, 40, 70, 28, "Kopiuj", 0},
    {&TPamiecPAO::przyciskWytnij, "Button2", 98, 40, 70, 28, "Wytnij", 0},
    {&TPamiecPAO::przyciskWklej, "Button3", 176, 40, 70, 28, "Wklej", 0},
    {&TPamiecPAO::przyciskUsun, "Button4", 254, 40, 70, 28, "Usuń", 0},
    {&TPamiecPAO::przyciskEdytuj, "BitBtn2", 350, 350, 140, 34, "&Edytuj", 211},
    {&TPamiecPAO::przyciskKasujWiersz, "BitBtn3", 350, 394, 140, 34, "Kasuj WIERSZ", 212},
    {&TPamiecPAO::przyciskKasujTabele, "BitBtn4", 350, 438, 140, 34, "Kasuj TABELĘ", 213},
    {&TPamiecPAO::przyciskZapisz, "BitBtn5", 510, 350, 140, 34, "&Zapisz", 214},
    {&TPamiecPAO::przyciskOdczytaj, "BitBtn6", 510, 394, 140, 34, "&Odczytaj", 215},
    {&TPamiecPAO::przyciskDrukuj, "BitBtn7", 510, 438, 140, 34, "&Drukuj", 216},
    {&TPamiecPAO::przyciskWyjscie, "BitBtn1", 640, 498, 140, 34, "&Wyjście", 216},
};

// The details grids: place, row and column sizes, fixed texts.
struct Siatka {
    QTableWidget* TPamiecPAO::*pole;
    const char* nazwa;
    int x, y;
    std::vector<int> kolumny;
    // Counts the heading row where there is one: 6 is a heading plus five fields, 4 a heading plus
    // three. The description grid has no heading, so its 3 rows all carry text.
    int wiersze;
    const char* dostepna; // the name a screen reader says (UTF-8)
};
constexpr int kWysokoscWiersza = 25;
const Siatka kSiatki[] = {
    {&TPamiecPAO::siatkaOpisu, "StringGrid1", 350, 80, {100, 326}, 3, "Opis komórki"},
    {&TPamiecPAO::siatkaRozkazuZwyklego,
     "StringGrid4",
     350,
     175,
     {50, 70, 70, 110},
     6,
     "Pola rozkazu zwykłego"},
    {&TPamiecPAO::siatkaRozkazuRozszerzonego,
     "StringGrid2",
     350,
     175,
     {50, 70, 70, 110},
     4,
     "Pola rozkazu rozszerzonego"},
};

constexpr int kSzerokoscOkna = 800, kWysokoscOkna = 560;

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Creates the item on first use and reuses it afterwards. The new item is enabled but neither
// selectable nor editable, and unchanged text is not set again, which spares the grid a needless
// update.
void UstawTekst(QTableWidget* t, int w, int k, const QString& tekst) {
    QTableWidgetItem* i = t->item(w, k);
    if (!i) {
        i = new QTableWidgetItem;
        i->setFlags(Qt::ItemIsEnabled);
        t->setItem(w, k, i);
    }
    if (i->text() != tekst) i->setText(tekst);
}

// A fixed cell (header row or label column) of a details grid.
void Staly(QTableWidget* t, int w, int k, const QString& tekst) {
    // Must come first: a fresh grid has no items, and item(w, k) on the next line would be null.
    UstawTekst(t, w, k, tekst);
    t->item(w, k)->setBackground(t->palette().button());
}

} // namespace

TPamiecPAO::TPamiecPAO(PamiecOperacyjna& pamiec, Powiadomienia& powiadomienia, WidokListingu& listing,
                       QWidget* rodzic, std::optional<ParametryEkranu> ekran)
    : QDialog(rodzic), pamiec_(pamiec), powiadomienia_(powiadomienia), listing_(listing),
      ekran_(ekran ? *ekran : ParametryBiezacegoEkranu()) {
    setObjectName(QStringLiteral("PamiecPAO"));
    setWindowTitle(QStringLiteral("Pamięć Operacyjna"));
    setModal(true);
    UstawKontekstPomocy(this, 200);
    zbuduj();

    // The three cell dialogs come before TYP_PAO, whose constructor takes references to them.
    WartoscPAO = new TWartoscPAO(pamiec_, powiadomienia_, this);
    Rozkaz_zwykly = new TRozkaz_zwykly(pamiec_, this);
    Rozkaz_rozszerzony = new TRozkaz_rozszerzony(pamiec_, this);
    TYP_PAO = new TTYP_PAO(pamiec_, *WartoscPAO, *Rozkaz_zwykly, *Rozkaz_rozszerzony, this);

    // The window gets its design size before it is scaled, and zbuduj has to run earlier because
    // the grids passed to DopasujTabele are created there. The counts 3, 6 and 4 repeat the row
    // counts in kSiatki and must change with them.
    resize(kSzerokoscOkna, kWysokoscOkna);
    SkalujOkno(this, ekran_);
    DopasujTabele(siatkaOpisu, 3, false, ekran_);
    DopasujTabele(siatkaRozkazuZwyklego, 6, false, ekran_);
    DopasujTabele(siatkaRozkazuRozszerzonego, 4, false, ekran_);
    UkryjSzczegoly();
    setWindowState(Qt::WindowMaximized);
}

// No manual deletion is needed, as the controls, the model and the dialogs are handed this window
// as their parent. The memory, the notices and the listing are references and must outlive the
// window.
TPamiecPAO::~TPamiecPAO() = default;

void TPamiecPAO::zbuduj() {
    // The table is created first, which also puts it ahead of the buttons in Qt's default tab
    // order.
    zbudujTabele();
    for (const auto& s : kSiatki) {
        auto* t = new QTableWidget(s.wiersze, static_cast<int>(s.kolumny.size()), this);
        t->setObjectName(QLatin1String(s.nazwa));
        t->setAccessibleName(QString::fromUtf8(s.dostepna));
        // The grid is sized to fit its cells exactly plus 2 pixels, since scroll bars are off. The
        // description grid comes to 100+326+2 = 428 wide and 3*25+2 = 77 high, so it ends at y =
        // 157, above the field grids at 175.
        int szerokosc = 2, wysokosc = 2;
        for (std::size_t k = 0; k < s.kolumny.size(); ++k) {
            t->setColumnWidth(static_cast<int>(k), s.kolumny[k]);
            szerokosc += s.kolumny[k];
        }
        for (int w = 0; w < s.wiersze; ++w) {
            t->setRowHeight(w, kWysokoscWiersza);
            wysokosc += kWysokoscWiersza;
        }
        t->setGeometry(s.x, s.y, szerokosc, wysokosc);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Read-only and never showing a selected cell.
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setFocusPolicy(Qt::NoFocus);
        // Fills the public field; the label code after this loop already reads these pointers.
        this->*s.pole = t;
    }
    const char* const etykiety1[3] = {"Typ komórki", "Wart. dzies.", "Mnemonik"};
    for (int w = 0; w < 3; ++w)
        Staly(siatkaOpisu, w, 0, QString::fromUtf8(etykiety1[w]));
    // The two field grids share one place in the window, and PokazSzczegoly shows at most one of
    // them. Row 0 holds the column headings, so field w sits in row w + 1.
    for (QTableWidget* t : {siatkaRozkazuZwyklego, siatkaRozkazuRozszerzonego}) {
        Staly(t, 0, 0, QString());
        Staly(t, 0, 1, QStringLiteral("hex"));
        Staly(t, 0, 2, QStringLiteral("dec"));
        Staly(t, 0, 3, QStringLiteral("bin"));
    }
    // These labels are matched to OpisKomorki::pola by position and not by name, so their order
    // must be the order in which the memory describes the fields.
    const char* const pola4[5] = {"OP", "X", "S", "I", "DA"};
    for (int w = 0; w < 5; ++w)
        Staly(siatkaRozkazuZwyklego, w + 1, 0, QLatin1String(pola4[w]));
    const char* const pola2[3] = {"OP", "AOP", "N"};
    for (int w = 0; w < 3; ++w)
        Staly(siatkaRozkazuRozszerzonego, w + 1, 0, QLatin1String(pola2[w]));

    for (const auto& k : kPrzyciski) {
        auto* b = new QPushButton(QString::fromUtf8(k.napis), this);
        b->setObjectName(QLatin1String(k.nazwa));
        b->setGeometry(k.x, k.y, k.w, k.h);
        if (k.kontekst) UstawKontekstPomocy(b, k.kontekst);
        this->*k.pole = b;
    }
    // Enter away from the table means the edit action, never a clipboard operation.
    for (QPushButton* b : {przyciskKopiuj, przyciskWytnij, przyciskWklej, przyciskUsun})
        b->setAutoDefault(false);
    connect(przyciskWyjscie, &QPushButton::clicked, this, &TPamiecPAO::Wyjscie);
    connect(przyciskEdytuj, &QPushButton::clicked, this, &TPamiecPAO::Edytuj);
    connect(przyciskKasujWiersz, &QPushButton::clicked, this, &TPamiecPAO::KasujWiersz);
    connect(przyciskKasujTabele, &QPushButton::clicked, this, &TPamiecPAO::KasujTabele);
    connect(przyciskZapisz, &QPushButton::clicked, this, &TPamiecPAO::Zapisz);
    connect(przyciskOdczytaj, &QPushButton::clicked, this, &TPamiecPAO::Odczytaj);
    connect(przyciskDrukuj, &QPushButton::clicked, this, &TPamiecPAO::Drukuj);
    connect(przyciskKopiuj, &QPushButton::clicked, this, &TPamiecPAO::Kopiuj);
    connect(przyciskWytnij, &QPushButton::clicked, this, &TPamiecPAO::Wytnij);
    connect(przyciskWklej, &QPushButton::clicked, this, &TPamiecPAO::Wklej);
    connect(przyciskUsun, &QPushButton::clicked, this, &TPamiecPAO::Usun);

    // A window-wide shortcut, so undo also works while a button has the focus.
    auto* cofnij = new QShortcut(QKeySequence::Undo, this);
    connect(cofnij, &QShortcut::activated, this, [this] { Cofnij(); });
}

void TPamiecPAO::zbudujTabele() {
    model_ = new ModelTabeliPAO(pamiec_, this);
    tabela_ = new TTabelaPAO(model_, this);
    tabela_->setGeometry(20, 80, 304, 452);

    // Connected to the selection model the view has now. Calling setModel later would give the
    // view another one and this connection would no longer follow the cursor.
    connect(tabela_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { PokazSzczegoly(); });
    connect(tabela_, &QTableView::doubleClicked, this, [this] { Edytuj(); });
    // Lets eventFilter see the table's keys before the table handles them.
    tabela_->installEventFilter(this);
}

// Either function may be left empty; Zapisz and Odczytaj test for that before calling.
void TPamiecPAO::UstawZapisIOdczyt(std::function<void()> zapisz, std::function<void()> odczytaj) {
    zapisz_ = std::move(zapisz);
    odczytaj_ = std::move(odczytaj);
}

void TPamiecPAO::PrzedOtwarciem() {
    UmiescTabelePAO(tabela_, this, ekran_);
    // Undo does not reach back past an opening, because the memory may have changed while the
    // window was closed. The row clipboard is not cleared here and stays usable.
    historia_.Wyczysc();
    tabela_->clearSelection();
    // Column 0 cannot take the cursor, as the model gives it no item flags.
    tabela_->setCurrentIndex(model_->index(0, ModelTabeliPAO::Binarnie));
    tabela_->scrollToTop();
    // Called directly because currentChanged is not emitted when the cursor was already on this
    // cell, though its contents may differ by now.
    PokazSzczegoly();
    setWindowState(windowState() | Qt::WindowMaximized);
    tabela_->setFocus(Qt::OtherFocusReason);
}

void TPamiecPAO::wrocDoTabeli() {
    tabela_->setFocus(Qt::OtherFocusReason);
}

// Without a current cell the row is -1, which the clamp turns into address 0, so callers get a
// valid address in either case.
int TPamiecPAO::biezacyAdres() const {
    return std::clamp(tabela_->currentIndex().row(), 0, PamiecOperacyjna::LiczbaKomorek - 1);
}

// Returns the lowest and highest selected rows as one span, or the current row twice when nothing
// is selected. Ranges 5 to 7 and 12 to 13 give {5, 13}, with the rows between them included.
std::pair<int, int> TPamiecPAO::zaznaczenie() const {
    const QItemSelection zakresy = tabela_->selectionModel()->selection();
    if (zakresy.isEmpty()) return {biezacyAdres(), biezacyAdres()};
    int gora = zakresy.front().top(), dol = zakresy.front().bottom();
    for (const auto& z : zakresy) {
        gora = std::min(gora, z.top());
        dol = std::max(dol, z.bottom());
    }
    return {gora, dol};
}

void TPamiecPAO::UkryjSzczegoly() {
    siatkaOpisu->hide();
    siatkaRozkazuZwyklego->hide();
    siatkaRozkazuRozszerzonego->hide();
}

void TPamiecPAO::PokazSzczegoly() {
    // Tested on the raw row, because biezacyAdres would turn "no current cell" into address 0 and
    // describe the wrong cell.
    if (tabela_->currentIndex().row() < 0) {
        UkryjSzczegoly();
        return;
    }
    const int adres = biezacyAdres();
    const auto opis = pamiec_.Opisz(adres);
    if (!opis) {
        UkryjSzczegoly();
        return;
    }
    UstawTekst(siatkaOpisu, 0, 1, Q(opis->rodzaj));
    UstawTekst(siatkaOpisu, 1, 1, Q(opis->wartosc));
    UstawTekst(siatkaOpisu, 2, 1, Q(opis->mnemonik));
    siatkaOpisu->show();
    const FormatKomorki f = pamiec_.Czytaj(adres).format;
    // The format tag selects the field grid: RZ the six-row one, RR the four-row one, and other
    // formats none. The grid not chosen is hidden first, since both occupy the same place.
    QTableWidget* pola = f == FormatKomorki::RZ   ? siatkaRozkazuZwyklego
                         : f == FormatKomorki::RR ? siatkaRozkazuRozszerzonego
                                                  : nullptr;
    for (QTableWidget* t : {siatkaRozkazuZwyklego, siatkaRozkazuRozszerzonego})
        if (t != pola) t->hide();
    if (!pola) return;
    // Limits the fields to the rows below the heading, so an item is never written past the grid.
    // For RZ that is at most 5 fields in rows 1 to 5.
    const int wierszy = std::min<int>(static_cast<int>(opis->pola.size()), pola->rowCount() - 1);
    for (int w = 0; w < wierszy; ++w) {
        const PoleOpisu& p = opis->pola[static_cast<std::size_t>(w)];
        UstawTekst(pola, w + 1, 1, Q(p.hex));
        UstawTekst(pola, w + 1, 2, Q(p.dziesietnie));
        UstawTekst(pola, w + 1, 3, Q(p.binarnie));
    }
    pola->show();
}

void TPamiecPAO::Wyjscie() {
    accept();
}

void TPamiecPAO::Edytuj() {
    const int adres = biezacyAdres();
    // A copy, not a reference, so the values handed to the dialog do not shift if the memory is
    // written meanwhile.
    const KomorkaPAO komorka = pamiec_.Czytaj(adres);
    // Remembered before a dialog opens and compared after the switch. This depends on Otworz
    // returning once the dialog has finished; if it returned earlier, the step would be dropped
    // before the edit took place.
    historia_.Zapamietaj(pamiec_, adres, adres);
    switch (komorka.format) {
    case FormatKomorki::DA:
        WartoscPAO->Otworz(adres, QString::fromStdString(TekstHexKomorki(komorka)));
        break;
    case FormatKomorki::RZ:
        Rozkaz_zwykly->Wypelnij(komorka);
        Rozkaz_zwykly->Otworz(adres);
        break;
    case FormatKomorki::RR:
        Rozkaz_rozszerzony->Wypelnij(komorka);
        Rozkaz_rozszerzony->Otworz(adres);
        break;
    // A cell without a format first goes to the dialog that is given all three editors.
    case FormatKomorki::Brak: TYP_PAO->Otworz(adres); break;
    }
    historia_.PorzucJesliBezZmian(pamiec_);
    PokazSzczegoly();
    wrocDoTabeli();
}

// Works on the current row alone, even when several rows are selected; Usun is the action that
// takes the whole span.
void TPamiecPAO::KasujWiersz() {
    const int adres = biezacyAdres();
    historia_.Zapamietaj(pamiec_, adres, adres);
    pamiec_.Kasuj(adres);
    historia_.PorzucJesliBezZmian(pamiec_);
    UkryjSzczegoly();
    wrocDoTabeli();
}

void TPamiecPAO::KasujTabele() {
    if (powiadomienia_.Pytanie(this,
                               QStringLiteral("Czy na pewno chcesz usunąć zawartość Pamięci Operacyjnej?"),
                               QStringLiteral("Uwaga !"))) {
        // Remembered after the user agrees, so a refusal leaves the history untouched. The whole
        // table becomes one step, and a single undo restores it.
        historia_.ZapamietajWszystko(pamiec_);
        pamiec_.KasujTabele();
        historia_.PorzucJesliBezZmian(pamiec_);
        UkryjSzczegoly();
    }
    wrocDoTabeli();
}

void TPamiecPAO::Zapisz() {
    if (zapisz_) zapisz_();
    wrocDoTabeli();
}

void TPamiecPAO::Odczytaj() {
    // A read may replace any cell, so the whole table is remembered. If the read is cancelled or
    // brings identical contents, the step is dropped again.
    historia_.ZapamietajWszystko(pamiec_);
    if (odczytaj_) odczytaj_();
    historia_.PorzucJesliBezZmian(pamiec_);
    // The cursor has not moved, so nothing else would refresh the description of a cell whose
    // contents were just read.
    PokazSzczegoly();
    wrocDoTabeli();
}

void TPamiecPAO::Drukuj() {
    DrukujPAO(pamiec_, listing_);
    wrocDoTabeli();
}

void TPamiecPAO::Kopiuj() {
    const auto [gora, dol] = zaznaczenie();
    schowek_.Kopiuj(pamiec_, gora, dol);
    wrocDoTabeli();
}

void TPamiecPAO::Wytnij() {
    const auto [gora, dol] = zaznaczenie();
    // The snapshot has to precede the cut, which empties the cells.
    historia_.Zapamietaj(pamiec_, gora, dol);
    schowek_.Wytnij(pamiec_, gora, dol);
    historia_.PorzucJesliBezZmian(pamiec_);
    wrocDoTabeli();
}

void TPamiecPAO::Wklej() {
    // Pasting starts at the top of the selection; the size of the selection does not limit how
    // many rows are written.
    const int gora = zaznaczenie().first;
    if (!schowek_.Pusty()) {
        const int n = static_cast<int>(schowek_.Komorki().size());
        // The end is clamped to the last address: 10 cells pasted at 250 would reach 259, so 250
        // to 255 are remembered. Such a paste is refused for lack of rows, and the unchanged step
        // is dropped below.
        historia_.Zapamietaj(pamiec_, gora, std::min(gora + n - 1, PamiecOperacyjna::LiczbaKomorek - 1));
    }
    switch (schowek_.Wklej(pamiec_, gora)) {
    case SchowekPAO::Wklejenie::Wklejono: break;
    case SchowekPAO::Wklejenie::SchowekPusty:
        powiadomienia_.Informacja(this, Q(KomunikatSchowekPusty));
        break;
    case SchowekPAO::Wklejenie::BrakMiejsca: powiadomienia_.Informacja(this, Q(KomunikatBrakMiejsca)); break;
    }
    // With an empty clipboard no step was added above, so the check must be skipped or it would
    // examine an older step that belongs to another edit.
    if (!schowek_.Pusty()) historia_.PorzucJesliBezZmian(pamiec_);
    wrocDoTabeli();
}

void TPamiecPAO::Usun() {
    const auto [gora, dol] = zaznaczenie();
    historia_.Zapamietaj(pamiec_, gora, dol);
    // Goes past schowek_, so rows copied earlier can still be pasted after a delete.
    SchowekPAO::Usun(pamiec_, gora, dol);
    historia_.PorzucJesliBezZmian(pamiec_);
    PokazSzczegoly();
    wrocDoTabeli();
}

// The description is refreshed when cells were put back, while the focus returns to the table in
// both cases.
bool TPamiecPAO::Cofnij() {
    const bool cofnieto = historia_.Cofnij(pamiec_);
    if (cofnieto) PokazSzczegoly();
    wrocDoTabeli();
    return cofnieto;
}

// Returning true consumes the key; returning false lets the table handle it in its usual way.
bool TPamiecPAO::TabelaKeyDown(QKeyEvent* e) {
    // Keys on the numeric keypad carry their own modifier. It is masked out so that the keypad
    // Enter counts as a plain key.
    const auto mod = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Insert:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mod != Qt::NoModifier) return false;
        Edytuj();
        return true;
    case Qt::Key_End: return true; // never into the hidden format column
    // Consumed on the hex column, whose right-hand neighbour is the hidden format column;
    // elsewhere the table moves the cursor itself.
    case Qt::Key_Right: return tabela_->currentIndex().column() == ModelTabeliPAO::Hex;
    // Consuming Esc here keeps it from travelling on to keyPressEvent, which would print a second
    // time.
    case Qt::Key_Escape: Drukuj(); return true;
    case Qt::Key_Delete:
        if (mod != Qt::NoModifier) return false;
        Usun();
        return true;
    default: break;
    }
    // Standard sequences are compared through Qt, which knows the platform's own bindings. They
    // come after the switch, so keys that returned there never get this far.
    if (e->matches(QKeySequence::Copy)) {
        Kopiuj();
        return true;
    }
    if (e->matches(QKeySequence::Cut)) {
        Wytnij();
        return true;
    }
    if (e->matches(QKeySequence::Paste)) {
        Wklej();
        return true;
    }
    if (e->matches(QKeySequence::Undo)) {
        Cofnij();
        return true;
    }
    return false;
}

bool TPamiecPAO::eventFilter(QObject* o, QEvent* e) {
    // Key presses of the table alone are intercepted; other events and other objects take the
    // ordinary QDialog route.
    if (o == tabela_ && e->type() == QEvent::KeyPress) return TabelaKeyDown(static_cast<QKeyEvent*>(e));
    return QDialog::eventFilter(o, e);
}

void TPamiecPAO::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The keyboard starts in the table, at the cell the opening chose.
    wrocDoTabeli();
}

void TPamiecPAO::keyPressEvent(QKeyEvent* e) {
    // "&Drukuj" is the window's cancel button: Esc prints instead of closing.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Returns without calling the base class, because QDialog answers Esc by rejecting, which
        // would close the window.
        Drukuj();
        return;
    }
    // Other keys keep the dialog's behaviour, including Enter pressing the default button.
    QDialog::keyPressEvent(e);
}

} // namespace kantrix
