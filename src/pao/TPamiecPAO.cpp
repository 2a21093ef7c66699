/*
 * Shows the 256 memory cells in a table beside a description of the current one, and lets the user
 * edit, clear, cut, paste, undo, save, read and print them. Edits go to the memory object, whose
 * change notices redraw the table rows; the details grids are outside that path and wait for
 * PokazSzczegoly. Handlers that change cells take an undo snapshot first and drop it when nothing
 * changed. The table can also be lent to another window, so PrzedOtwarciem has to run before an
 * opening to reclaim and reset it.
 */
#include "pao/TPamiecPAO.h"

#include "okna/PomocQt.h"
#include "okna/PowiadomieniaQt.h"
#include "pao/ListingPAO.h"
#include "pao/PamiecOperacyjna.h"
#include "pao/TRozkaz_rozszerzony.h"
#include "pao/TRozkaz_zwykly.h"
#include "pao/TTYP_PAO.h"
#include "pao/TWartoscPAO.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

namespace kantrix {

namespace {

// Design layout of the window (pixels on an 800-pixel screen at 96 dpi).
struct Kontrolka {
    // A pointer to member lets one loop in zbuduj create every button and store it in its own
    // field.
    QPushButton* TPamiecPAO::*pole;
    const char* nazwa;
    int x, y, w, h;
    const char* napis;
    int kontekst; // 0: none of its own
};
const Kontrolka kPrzyciski[] = {
    {&TPamiecPAO::Button1, "Button1", 20, 40, 70, 28, "Kopiuj", 0},
    {&TPamiecPAO::Button2, "Button2", 98, 40, 70, 28, "Wytnij", 0},
    {&TPamiecPAO::Button3, "Button3", 176, 40, 70, 28, "Wklej", 0},
    {&TPamiecPAO::Button4, "Button4", 254, 40, 70, 28, "Usuń", 0},
    {&TPamiecPAO::BitBtn2, "BitBtn2", 350, 350, 140, 34, "&Edytuj", 211},
    {&TPamiecPAO::BitBtn3, "BitBtn3", 350, 394, 140, 34, "Kasuj WIERSZ", 212},
    {&TPamiecPAO::BitBtn4, "BitBtn4", 350, 438, 140, 34, "Kasuj TABELĘ", 213},
    {&TPamiecPAO::BitBtn5, "BitBtn5", 510, 350, 140, 34, "&Zapisz", 214},
    {&TPamiecPAO::BitBtn6, "BitBtn6", 510, 394, 140, 34, "&Odczytaj", 215},
    {&TPamiecPAO::BitBtn7, "BitBtn7", 510, 438, 140, 34, "&Drukuj", 216},
    {&TPamiecPAO::BitBtn1, "BitBtn1", 640, 498, 140, 34, "&Wyjście", 216},
};

// The details grids: place, row and column sizes, fixed texts.
struct Siatka {
    QTableWidget* TPamiecPAO::*pole;
    const char* nazwa;
    int x, y;
    std::vector<int> kolumny;
    int wiersze;
    const char* dostepna; // the name a screen reader says (UTF-8)
};
constexpr int kWysokoscWiersza = 25;
// StringGrid4 and StringGrid2 share one place on purpose, as PokazSzczegoly shows at most one of
// them. StringGrid1 is 3 * 25 + 2 = 77 high and ends at 157, above their top edge at 175.
const Siatka kSiatki[] = {
    {&TPamiecPAO::StringGrid1, "StringGrid1", 350, 80, {100, 326}, 3, "Opis komórki"},
    {&TPamiecPAO::StringGrid4, "StringGrid4", 350, 175, {50, 70, 70, 110}, 6, "Pola rozkazu zwykłego"},
    {&TPamiecPAO::StringGrid2, "StringGrid2", 350, 175, {50, 70, 70, 110}, 4, "Pola rozkazu rozszerzonego"},
};

constexpr int kSzerokoscOkna = 800, kWysokoscOkna = 560;
const char* const kNaglowki[4] = {"Adres", "Zawartość (bin)", "hex", "Format"};
// The visible columns take 46 + 170 + 67 = 283 of the table's 304 pixels; the rest is left for the
// frame and the scroll bar. The last column is hidden, so its width does not matter.
constexpr int kSzerokosciKolumn[4] = {46, 170, 67, 0};

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Creates the item on first use, enabled but neither selectable nor editable. Items that exist
// keep their flags, so the main table's cells stay selectable after a refresh.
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
    UstawTekst(t, w, k, tekst);
    // The item cannot be null here, because UstawTekst has just created it if it was absent.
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

    // The three editors come before TYP_PAO, which takes references to them. All four have this
    // window as parent.
    WartoscPAO = new TWartoscPAO(pamiec_, powiadomienia_, this);
    Rozkaz_zwykly = new TRozkaz_zwykly(pamiec_, this);
    Rozkaz_rozszerzony = new TRozkaz_rozszerzony(pamiec_, this);
    TYP_PAO = new TTYP_PAO(pamiec_, *WartoscPAO, *Rozkaz_zwykly, *Rozkaz_rozszerzony, this);

    // A negative address is the notice for the whole table. The handler captures this, so the
    // handle in zmianyPAO_ must not outlive the window's usable state. Only table rows are redrawn
    // here; the details need a separate call.
    zmianyPAO_ = pamiec_.SubskrybujZmiany([this](int adres) {
        if (adres < 0)
            odswiezTabele();
        else
            odswiezWiersz(adres);
    });

    // The design size is set first, and the scaling for the chosen screen then starts from it.
    resize(kSzerokoscOkna, kWysokoscOkna);
    SkalujOkno(this, ekran_);
    DopasujTabele(StringGrid1, 3, false, ekran_);
    DopasujTabele(StringGrid4, 6, false, ekran_);
    DopasujTabele(StringGrid2, 4, false, ekran_);
    UkryjSzczegoly();
    setWindowState(Qt::WindowMaximized);
}

TPamiecPAO::~TPamiecPAO() {
    zmianyPAO_.Zakoncz(); // no notice reaches a window being destroyed
}

// Builds the table first, then the details grids and the buttons. Nothing may make a cell current
// before the grids exist: that signal leads to PokazSzczegoly, which uses them without a null
// check.
void TPamiecPAO::zbuduj() {
    zbudujTabele();
    for (const auto& s : kSiatki) {
        auto* t = new QTableWidget(s.wiersze, static_cast<int>(s.kolumny.size()), this);
        t->setObjectName(QLatin1String(s.nazwa));
        t->setAccessibleName(QString::fromUtf8(s.dostepna));
        // Both sums start at 2 to leave room around the cells, so the grid needs no scroll bars:
        // columns of 100 and 326 give a width of 428.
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
        this->*s.pole = t;
    }
    const char* const etykiety1[3] = {"Typ komórki", "Wart. dzies.", "Mnemonik"};
    for (int w = 0; w < 3; ++w)
        Staly(StringGrid1, w, 0, QString::fromUtf8(etykiety1[w]));
    for (QTableWidget* t : {StringGrid4, StringGrid2}) {
        Staly(t, 0, 0, QString());
        Staly(t, 0, 1, QStringLiteral("hex"));
        Staly(t, 0, 2, QStringLiteral("dec"));
        Staly(t, 0, 3, QStringLiteral("bin"));
    }
    // The labels must keep the order in which Opisz returns the fields. PokazSzczegoly puts field
    // w in row w + 1 and does not compare names.
    const char* const pola4[5] = {"OP", "X", "S", "I", "DA"};
    for (int w = 0; w < 5; ++w)
        Staly(StringGrid4, w + 1, 0, QLatin1String(pola4[w]));
    const char* const pola2[3] = {"OP", "AOP", "N"};
    for (int w = 0; w < 3; ++w)
        Staly(StringGrid2, w + 1, 0, QLatin1String(pola2[w]));

    for (const auto& k : kPrzyciski) {
        auto* b = new QPushButton(QString::fromUtf8(k.napis), this);
        b->setObjectName(QLatin1String(k.nazwa));
        b->setGeometry(k.x, k.y, k.w, k.h);
        if (k.kontekst) UstawKontekstPomocy(b, k.kontekst);
        this->*k.pole = b;
    }
    // Enter away from the table means the edit action, never a clipboard operation.
    for (QPushButton* b : {Button1, Button2, Button3, Button4})
        b->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TPamiecPAO::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TPamiecPAO::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TPamiecPAO::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TPamiecPAO::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TPamiecPAO::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TPamiecPAO::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TPamiecPAO::BitBtn7Click);
    connect(Button1, &QPushButton::clicked, this, &TPamiecPAO::Kopiuj);
    connect(Button2, &QPushButton::clicked, this, &TPamiecPAO::Wytnij);
    connect(Button3, &QPushButton::clicked, this, &TPamiecPAO::Wklej);
    connect(Button4, &QPushButton::clicked, this, &TPamiecPAO::Usun);

    // The shortcut works wherever the focus is in this window, so undo is also available from the
    // buttons.
    auto* cofnij = new QShortcut(QKeySequence::Undo, this);
    connect(cofnij, &QShortcut::activated, this, &TPamiecPAO::Cofnij);
}

void TPamiecPAO::zbudujTabele() {
    tabela_ = new QTableWidget(PamiecOperacyjna::LiczbaKomorek, 4, this);
    tabela_->setObjectName(QStringLiteral("Tabela_true_PAO"));
    tabela_->setAccessibleName(QStringLiteral("Pamięć Operacyjna"));
    UstawKontekstPomocy(tabela_, 200);
    tabela_->setGeometry(20, 80, 304, 452);
    QStringList naglowki;
    for (const char* n : kNaglowki)
        naglowki << QString::fromUtf8(n);
    tabela_->setHorizontalHeaderLabels(naglowki);
    tabela_->verticalHeader()->hide();
    tabela_->verticalHeader()->setDefaultSectionSize(24);
    tabela_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabela_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Selections are blocks of cells, but the clipboard works on whole rows; zaznaczenie turns a
    // block into its first and last row.
    tabela_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectItems);
    tabela_->setTabKeyNavigation(false);
    tabela_->setWordWrap(false);
    for (int k = 0; k < 4; ++k)
        tabela_->setColumnWidth(k, kSzerokosciKolumn[k]);
    tabela_->setColumnHidden(3, true);

    const QBrush tlo = tabela_->palette().button();
    const QBrush pismo = tabela_->palette().buttonText();
    for (int w = 0; w < PamiecOperacyjna::LiczbaKomorek; ++w) {
        // The address column is fixed: the cursor never goes there.
        auto* adres = new QTableWidgetItem(QString::number(w));
        adres->setFlags(Qt::NoItemFlags);
        adres->setBackground(tlo);
        adres->setForeground(pismo);
        tabela_->setItem(w, 0, adres);
        for (int k = 1; k < 4; ++k) {
            auto* i = new QTableWidgetItem;
            // The hidden format column can be neither reached nor selected.
            i->setFlags(k == 3 ? Qt::NoItemFlags : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            tabela_->setItem(w, k, i);
        }
    }
    // The items exist by now, so this fills in their text only and leaves the flags set above.
    odswiezTabele();
    podlaczTabele();
}

// May be called repeatedly. The old connections are dropped first, otherwise each opening would
// add another and one double click would start several edits.
void TPamiecPAO::podlaczTabele() {
    if (!tabela_) return;
    for (const auto& c : polaczenia_)
        disconnect(c);
    polaczenia_.clear();
    polaczenia_.push_back(
        connect(tabela_, &QTableWidget::currentCellChanged, this, [this] { PokazSzczegoly(); }));
    polaczenia_.push_back(connect(tabela_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (tabelaTutaj()) BitBtn2Click();
    }));
    // Installing the filter again puts it ahead of filters added since, because Qt runs the latest
    // one first.
    tabela_->removeEventFilter(this);
    tabela_->installEventFilter(this);
}

// Either function may be empty; the button handlers test for that before calling.
void TPamiecPAO::UstawZapisIOdczyt(std::function<void()> zapisz, std::function<void()> odczytaj) {
    zapisz_ = std::move(zapisz);
    odczytaj_ = std::move(odczytaj);
}

// Prepares the window for an opening. The table is placed and reconnected before it is refilled,
// and the undo history is cleared, so Cofnij cannot reach back past this opening.
void TPamiecPAO::PrzedOtwarciem() {
    if (!tabela_) return;
    UmiescTabelePAO(tabela_, this, ekran_);
    tabela_->setTabKeyNavigation(false);
    podlaczTabele();
    odswiezTabele();
    historia_.Wyczysc();
    tabela_->clearSelection();
    // Column 1 is the first one the cursor may enter, as the address column is disabled.
    tabela_->setCurrentCell(0, 1);
    tabela_->scrollToTop();
    // Called directly because currentCellChanged stays silent when cell (0, 1) was already
    // current, although its content may differ.
    PokazSzczegoly();
    setWindowState(windowState() | Qt::WindowMaximized);
    tabela_->setFocus(Qt::OtherFocusReason);
}

// Ownership is read from the parent widget, so no separate flag has to follow the table when it
// moves between windows.
bool TPamiecPAO::tabelaTutaj() const {
    return tabela_ && tabela_->parentWidget() == this;
}

// Clicking a button takes the focus away; giving it back lets the table keys work at once. A table
// that is in another window is left alone.
void TPamiecPAO::wrocDoTabeli() {
    if (tabelaTutaj()) tabela_->setFocus(Qt::OtherFocusReason);
}

void TPamiecPAO::odswiezWiersz(int adres) {
    if (!tabela_ || adres < 0 || adres >= PamiecOperacyjna::LiczbaKomorek) return;
    const KomorkaPAO& k = pamiec_.Czytaj(adres);
    UstawTekst(tabela_, adres, 1, QString::fromStdString(TekstBinarnyKomorki(k)));
    UstawTekst(tabela_, adres, 2, QString::fromStdString(TekstHexKomorki(k)));
    UstawTekst(tabela_, adres, 3, Q(TekstFormatu(k.format)));
}

void TPamiecPAO::odswiezTabele() {
    for (int a = 0; a < PamiecOperacyjna::LiczbaKomorek; ++a)
        odswiezWiersz(a);
}

// With no current row the result is 0, not -1. Callers that must tell the two apart have to check
// currentRow themselves.
int TPamiecPAO::biezacyAdres() const {
    const int w = tabela_ ? tabela_->currentRow() : -1;
    return std::clamp(w, 0, PamiecOperacyjna::LiczbaKomorek - 1);
}

// Returns the first and last selected row, both inclusive. Several ranges are merged into one
// span: rows 5 to 7 and 10 to 12 would give 5 to 12. Without a selection both ends are the current
// row.
std::pair<int, int> TPamiecPAO::zaznaczenie() const {
    const auto zakresy = tabela_ ? tabela_->selectedRanges() : QList<QTableWidgetSelectionRange>{};
    if (zakresy.isEmpty()) return {biezacyAdres(), biezacyAdres()};
    int gora = zakresy.front().topRow(), dol = zakresy.front().bottomRow();
    for (const auto& z : zakresy) {
        gora = std::min(gora, z.topRow());
        dol = std::max(dol, z.bottomRow());
    }
    return {gora, dol};
}

void TPamiecPAO::UkryjSzczegoly() {
    StringGrid1->hide();
    StringGrid4->hide();
    StringGrid2->hide();
}

void TPamiecPAO::PokazSzczegoly() {
    // This test has to come before biezacyAdres, which would turn a missing row into address 0 and
    // describe the wrong cell.
    if (!tabela_ || tabela_->currentRow() < 0) {
        UkryjSzczegoly();
        return;
    }
    const int adres = biezacyAdres();
    const auto opis = pamiec_.Opisz(adres);
    if (!opis) {
        UkryjSzczegoly();
        return;
    }
    UstawTekst(StringGrid1, 0, 1, Q(opis->rodzaj));
    UstawTekst(StringGrid1, 1, 1, Q(opis->wartosc));
    UstawTekst(StringGrid1, 2, 1, Q(opis->mnemonik));
    StringGrid1->show();
    const FormatKomorki f = pamiec_.Czytaj(adres).format;
    // Only the two instruction formats have a fields grid. For the others both grids are hidden
    // and StringGrid1 stands alone.
    QTableWidget* pola = f == FormatKomorki::RZ   ? StringGrid4
                         : f == FormatKomorki::RR ? StringGrid2
                                                  : nullptr;
    for (QTableWidget* t : {StringGrid4, StringGrid2})
        if (t != pola) t->hide();
    if (!pola) return;
    // Row 0 holds the headings, so StringGrid4 with its 6 rows has space for 5 fields. The limit
    // keeps a longer list from writing past the grid.
    const int wierszy = std::min<int>(static_cast<int>(opis->pola.size()), pola->rowCount() - 1);
    for (int w = 0; w < wierszy; ++w) {
        const PoleOpisu& p = opis->pola[static_cast<std::size_t>(w)];
        UstawTekst(pola, w + 1, 1, Q(p.hex));
        UstawTekst(pola, w + 1, 2, Q(p.dziesietnie));
        UstawTekst(pola, w + 1, 3, Q(p.binarnie));
    }
    pola->show();
}

void TPamiecPAO::BitBtn1Click() {
    accept();
}

// Chooses the editor by the format tag alone, so a tagged cell without a word still opens the
// editor for its format. A cell with no tag goes to TYP_PAO, which was given all three editors.
void TPamiecPAO::BitBtn2Click() {
    const int adres = biezacyAdres();
    // A copy, not a reference, so the value stays fixed while the editor may write to the same
    // cell.
    const KomorkaPAO komorka = pamiec_.Czytaj(adres);
    // The snapshot must precede the editor. If the user leaves without a change, the call after
    // the switch discards it, so undo has no empty step.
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
    case FormatKomorki::Brak: TYP_PAO->Otworz(adres); break;
    }
    historia_.PorzucJesliBezZmian(pamiec_);
    PokazSzczegoly();
    wrocDoTabeli();
}

// Clears the current row only, even when more rows are selected; Usun handles the whole selection.
void TPamiecPAO::BitBtn3Click() {
    const int adres = biezacyAdres();
    historia_.Zapamietaj(pamiec_, adres, adres);
    pamiec_.Kasuj(adres);
    historia_.PorzucJesliBezZmian(pamiec_);
    UkryjSzczegoly();
    wrocDoTabeli();
}

void TPamiecPAO::BitBtn4Click() {
    if (powiadomienia_.Pytanie(this,
                               QStringLiteral("Czy na pewno chcesz usunąć zawartość Pamięci Operacyjnej?"),
                               QStringLiteral("Uwaga !"))) {
        // The snapshot is taken only after the user agrees, so a refusal leaves the history
        // untouched.
        historia_.ZapamietajWszystko(pamiec_);
        pamiec_.KasujTabele();
        historia_.PorzucJesliBezZmian(pamiec_);
        UkryjSzczegoly();
    }
    wrocDoTabeli();
}

void TPamiecPAO::BitBtn5Click() {
    if (zapisz_) zapisz_();
    wrocDoTabeli();
}

void TPamiecPAO::BitBtn6Click() {
    // Reading may replace any cell, so the whole memory is saved first rather than a range.
    historia_.ZapamietajWszystko(pamiec_);
    if (odczytaj_) odczytaj_();
    historia_.PorzucJesliBezZmian(pamiec_);
    // The reading may have changed cells without telling the table.
    odswiezTabele();
    PokazSzczegoly();
    wrocDoTabeli();
}

void TPamiecPAO::BitBtn7Click() {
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
    // The span is saved before the cut, as the clipboard's copy is replaced by the next copy or
    // cut and cannot serve for undo.
    historia_.Zapamietaj(pamiec_, gora, dol);
    schowek_.Wytnij(pamiec_, gora, dol);
    historia_.PorzucJesliBezZmian(pamiec_);
    wrocDoTabeli();
}

void TPamiecPAO::Wklej() {
    // Only the top row of the selection matters; the length comes from the clipboard.
    const int gora = zaznaczenie().first;
    if (!schowek_.Pusty()) {
        const int n = static_cast<int>(schowek_.Komorki().size());
        // The end is limited to the last address: 5 cells at 254 would reach 258, so 254 to 255 is
        // saved. Such a paste is refused, and the snapshot is dropped below.
        historia_.Zapamietaj(pamiec_, gora, std::min(gora + n - 1, PamiecOperacyjna::LiczbaKomorek - 1));
    }
    switch (schowek_.Wklej(pamiec_, gora)) {
    case SchowekPAO::Wklejenie::Wklejono: break;
    case SchowekPAO::Wklejenie::SchowekPusty:
        powiadomienia_.Informacja(this, Q(KomunikatSchowekPusty));
        break;
    case SchowekPAO::Wklejenie::BrakMiejsca: powiadomienia_.Informacja(this, Q(KomunikatBrakMiejsca)); break;
    }
    // Pasting does not alter the clipboard, so this test gives the same answer as the first one
    // and matches its snapshot.
    if (!schowek_.Pusty()) historia_.PorzucJesliBezZmian(pamiec_);
    wrocDoTabeli();
}

void TPamiecPAO::Usun() {
    const auto [gora, dol] = zaznaczenie();
    historia_.Zapamietaj(pamiec_, gora, dol);
    SchowekPAO::Usun(pamiec_, gora, dol);
    historia_.PorzucJesliBezZmian(pamiec_);
    // The change notices have redrawn the rows, but the description of the current cell still has
    // to be updated.
    PokazSzczegoly();
    wrocDoTabeli();
}

void TPamiecPAO::Cofnij() {
    if (historia_.Cofnij(pamiec_)) PokazSzczegoly();
    wrocDoTabeli();
}

// Returns true when the key is used up; the event filter then keeps it from the table. False
// leaves the key to the table's own handling.
bool TPamiecPAO::TabelaKeyDown(QKeyEvent* e) {
    // Without this mask, Enter on the numeric keypad would count as a modified key and fail the
    // tests below.
    const auto mod = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Insert:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mod != Qt::NoModifier) return false;
        BitBtn2Click();
        return true;
    case Qt::Key_End: return true; // never into the hidden format column
    // Column 2 is the last visible one, so the key is swallowed there; further left it moves the
    // cursor as usual.
    case Qt::Key_Right: return tabela_->currentColumn() == 2;
    // Returning true also stops the event from reaching keyPressEvent, which would print a second
    // time.
    case Qt::Key_Escape: BitBtn7Click(); return true;
    case Qt::Key_Delete:
        if (mod != Qt::NoModifier) return false;
        Usun();
        return true;
    default: break;
    }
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
    // While the run window shows the table, its own handling applies.
    if (o == tabela_ && tabelaTutaj() && e->type() == QEvent::KeyPress)
        return TabelaKeyDown(static_cast<QKeyEvent*>(e));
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
        // Returning before the base class matters, since QDialog would reject the dialog on Esc.
        BitBtn7Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace kantrix
