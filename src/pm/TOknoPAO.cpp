/*
 * Runs the dialog that shows the microprogram memory as a table and edits it through buttons,
 * keys, double clicks and pick lists. The cells are only a view: commands write to the memory,
 * whose change notices come back through a subscription and repaint the affected rows. Edits are
 * wrapped in one helper that takes an image of the memory beforehand and hands it to the undo
 * history. The constructor must build the table before the buttons and the subscription, since
 * both work on it. Handlers check that the table exists, and some also that it is still a child of
 * this window.
 */
#include "pm/TOknoPAO.h"

#include "core/Pola.h"
#include "okna/PomocQt.h"
#include "okna/PowiadomieniaQt.h"
#include "okna/SkalowanieQt.h"
#include "pm/ElementyWstawiaczy.h"
#include "pm/ListingPM.h"
#include "pm/PamiecMikroprogramu.h"
#include "pm/TTabelaPM.h"
#include "pm/TWstawiacz.h"
#include "pm/TWstawiaczNA.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <charconv>

namespace kantrix {

namespace {

QString Tekst(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Design numbers of the window (800 pixels wide at 96 pixels per inch).
constexpr int SzerokoscProjektu = 800, WysokoscProjektu = 560;
constexpr int WysokoscWiersza = 25; // 17 rows, the header included, in the table's 427
constexpr int SzerokoscKolumny = 50;

// The pointer to member lets one loop create the buttons and store each in its own field of the
// window, so a new row here needs such a field.
struct OpisPrzycisku {
    QPushButton* TOknoPAO::*pole;
    const char* nazwa;
    const char* tytul; // UTF-8
    QRect miejsce;
    int kontekst; // 0: none
    const char* podpowiedz;
};

// The buttons down the left side, in tab order.
const OpisPrzycisku Przyciski[] = {
    {&TOknoPAO::BitBtn2, "BitBtn2", "&Edytuj", {14, 92, 129, 33}, 121, "Wywołuje menu z komendami"},
    {&TOknoPAO::BitBtn1, "BitBtn1", "&Kasuj wiersz", {14, 132, 129, 33}, 122, nullptr},
    {&TOknoPAO::BitBtn6, "BitBtn6", "&Kasuj &TABELĘ", {14, 172, 129, 33}, 123, nullptr},
    {&TOknoPAO::BitBtn3, "BitBtn3", "&Zapisz", {14, 222, 129, 33}, 124, nullptr},
    {&TOknoPAO::BitBtn4, "BitBtn4", "&Odczytaj", {14, 262, 129, 33}, 125, nullptr},
    {&TOknoPAO::BitBtn7, "BitBtn7", "&Drukuj", {14, 312, 129, 33}, 126, nullptr},
    {&TOknoPAO::Button1, "Button1", "Kopiuj", {14, 372, 62, 27}, 0, nullptr},
    {&TOknoPAO::Button2, "Button2", "Wytnij", {81, 372, 62, 27}, 0, nullptr},
    {&TOknoPAO::Button3, "Button3", "Wklej", {14, 404, 62, 27}, 0, nullptr},
    {&TOknoPAO::Button4, "Button4", "Usuń", {81, 404, 62, 27}, 0, nullptr},
    {&TOknoPAO::BitBtn5, "BitBtn5", "&Wyjście", {14, 486, 129, 33}, 126, nullptr},
};

// Accepts the text only if all of it is a decimal number that fits an int: "48" gives 48, while an
// empty text, "48a" or an overflow gives 0. Zero doubles as "no address", matching Edytuj, which
// stores 0 as an empty cell.
int LiczbaNA(const std::string& s) {
    int v = 0;
    auto [p, blad] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (blad != std::errc() || p != s.data() + s.size()) return 0;
    return v;
}

} // namespace

TOknoPAO::TOknoPAO(PamiecMikroprogramu& pm, Powiadomienia& powiadomienia, QWidget* rodzic,
                   std::optional<ParametryEkranu> ekran)
    : QDialog(rodzic), pm_(pm), powiadomienia_(powiadomienia),
      ekran_(ekran ? *ekran : ParametryBiezacegoEkranu()) {
    setObjectName(QStringLiteral("TOknoPAO"));
    setWindowTitle(QStringLiteral("Pamięć Mikroprogramu"));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(SzerokoscProjektu, WysokoscProjektu);

    Label1 = new QLabel(QStringLiteral("Pamięć Mikroprogramu"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(155, 28, 629, 44);
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setPointSize(20);
    f.setBold(true);
    f.setItalic(true);
    Label1->setFont(f);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label1->setPalette(pal);

    zbudujTabele();
    zbudujPrzyciski();

    // Pick lists sit at their field number less one. The D2 list for shifts shares its field
    // number with the ordinary D2 list, so it takes slot 10 of its own; Wstawiacz relies on the
    // same layout.
    for (const auto& e : ElementyWstawiaczy()) {
        auto* w = new TWstawiacz(e, this);
        const std::size_t i = e.przesuniecia ? 10 : static_cast<std::size_t>(e.pole - 1);
        wstawiacze_[i] = w;
    }
    wstawiaczNA_ = new TWstawiaczNA(this);

    auto* cofnij = new QShortcut(QKeySequence::Undo, this);
    connect(cofnij, &QShortcut::activated, this, [this] { Cofnij(); });

    // Subscribed only once the cells exist, because odswiez writes into them. The full refresh
    // that follows brings in whatever the memory held before the subscription.
    zmianyPM_ = pm_.SubskrybujZmiany([this](int adres) { odswiez(adres); });
    odswiez(-1);

    SkalujOkno(this, ekran_);
    DopasujTabele(tabela_, 17, true, ekran_);
    setWindowState(Qt::WindowMaximized);
}

TOknoPAO::~TOknoPAO() {
    zmianyPM_.Zakoncz(); // no notice reaches a window being destroyed
}

// Column 0 carries the address and the fields start at column 1, so a column number is also a
// field number and goes to CzytajPole and UstawPole unconverted.
void TOknoPAO::zbudujTabele() {
    tabela_ = new TTabelaPM(PamiecMikroprogramu::LiczbaWierszy, pole::Liczba + 1, this);
    tabela_->setObjectName(QStringLiteral("TabelaPAO"));
    tabela_->setAccessibleName(QStringLiteral("Pamięć Mikroprogramu"));
    tabela_->setGeometry(155, 92, 629, 427);
    UstawKontekstPomocy(tabela_, 100);
    QStringList naglowki;
    for (int p = 0; p <= pole::Liczba; ++p)
        naglowki << Tekst(NaglowekPola(p));
    tabela_->setHorizontalHeaderLabels(naglowki);
    tabela_->verticalHeader()->hide();
    tabela_->verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
    // Lowers the style's own minimum, which would otherwise stop rows from shrinking below it; the
    // same is done for columns further down.
    tabela_->verticalHeader()->setMinimumSectionSize(1);
    tabela_->horizontalHeader()->setFixedHeight(WysokoscWiersza);
    tabela_->horizontalHeader()->setDefaultSectionSize(SzerokoscKolumny);
    tabela_->horizontalHeader()->setMinimumSectionSize(1);
    tabela_->horizontalHeader()->setSectionsClickable(false);
    tabela_->horizontalHeader()->setHighlightSections(false);
    // Cells cannot be typed into; a text that bypassed the memory would show something the memory
    // does not hold.
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keeps a selection to a single rectangle, which is why Zaznaczenie needs only the first
    // range.
    tabela_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the table for the next widget instead of walking through the cells.
    tabela_->setTabKeyNavigation(false);
    tabela_->setWordWrap(false);
    tabela_->setCornerButtonEnabled(false);

    // The address column stands for a fixed column: neither current nor
    // selectable, drawn like the header.
    const QBrush tlo = tabela_->palette().brush(QPalette::Button);
    const QBrush napis = tabela_->palette().brush(QPalette::ButtonText);
    for (int a = 0; a < PamiecMikroprogramu::LiczbaWierszy; ++a) {
        auto* adres = new QTableWidgetItem(QString::number(a));
        adres->setFlags(Qt::NoItemFlags);
        adres->setBackground(tlo);
        adres->setForeground(napis);
        adres->setTextAlignment(Qt::AlignCenter);
        tabela_->setItem(a, 0, adres);
        for (int p = 1; p <= pole::Liczba; ++p) {
            auto* k = new QTableWidgetItem;
            k->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            tabela_->setItem(a, p, k);
        }
    }
    for (int k = 0; k <= pole::Liczba; ++k)
        tabela_->setColumnWidth(k, SzerokoscKolumny);

    tabela_->installEventFilter(this);
    connect(tabela_, &QTableWidget::cellDoubleClicked, this, &TOknoPAO::TabelaPAODblClick);
    naKursor(0, pole::S1);
}

void TOknoPAO::zbudujPrzyciski() {
    for (const auto& o : Przyciski) {
        auto* b = new QPushButton(QString::fromUtf8(o.tytul), this);
        b->setObjectName(QString::fromLatin1(o.nazwa));
        b->setGeometry(o.miejsce);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press one of them; here Enter belongs to editing the current cell.
        b->setAutoDefault(false);
        if (o.kontekst) UstawKontekstPomocy(b, o.kontekst);
        if (o.podpowiedz) b->setToolTip(QString::fromUtf8(o.podpowiedz));
        this->*o.pole = b;
    }
    // After any button the table has the focus again.
    auto akcja = [this](QPushButton* b, void (TOknoPAO::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] {
            (this->*f)();
            if (tabelaUMnie() && isVisible()) tabela_->setFocus(Qt::OtherFocusReason);
        });
    };
    akcja(BitBtn2, &TOknoPAO::Edytuj);
    akcja(BitBtn1, &TOknoPAO::KasujWiersz);
    akcja(BitBtn6, &TOknoPAO::KasujTabele);
    akcja(BitBtn7, &TOknoPAO::DrukujPM);
    akcja(Button1, &TOknoPAO::Kopiuj);
    akcja(Button2, &TOknoPAO::Wytnij);
    akcja(Button3, &TOknoPAO::Wklej);
    akcja(Button4, &TOknoPAO::Usun);
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        if (PrzyZapisie) PrzyZapisie();
    });
    // A read replaces the microprogram; it can be undone like an edit.
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        // The callback runs inside edycja so that the image is taken before the new contents
        // arrive.
        edycja([this] {
            if (PrzyOdczycie) PrzyOdczycie();
        });
        odswiez(-1);
    });
    connect(BitBtn5, &QPushButton::clicked, this, &QDialog::accept);
}

// Returns null for the address column and for NA, which has its own input window. The shift flag
// matters only for D2; for other fields it is ignored.
TWstawiacz* TOknoPAO::Wstawiacz(int numerPola, bool przesuniecia) const {
    if (numerPola == pole::D2 && przesuniecia) return wstawiacze_[10];
    if (numerPola < pole::S1 || numerPola > pole::ALU) return nullptr;
    return wstawiacze_[static_cast<std::size_t>(numerPola - 1)];
}

void TOknoPAO::PrzygotujDoOtwarcia() {
    if (!tabela_) return;
    // Placed anew at every opening, so column widths dragged by the user go
    // back to the design ones as well.
    UmiescTabelePM(tabela_, this, ekran_);
    tabela_->lower();
    odswiez(-1); // in case the memory changed while nobody listened
    tabela_->clearSelection();
    naKursor(0, pole::S1);
    tabela_->scrollToTop();
    tabela_->setFocus(Qt::OtherFocusReason);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TOknoPAO::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. They must not reset the cursor, the selection and the scroll position.
    if (!e->spontaneous()) PrzygotujDoOtwarcia();
}

// False also when the table exists but sits under another parent. Keys, double clicks and the
// return of focus after a button act only when this holds.
bool TOknoPAO::tabelaUMnie() const {
    return tabela_ && tabela_->parentWidget() == this;
}

void TOknoPAO::naKursor(int adres, int numerPola) {
    if (!tabela_) return;
    tabela_->setCurrentCell(adres, numerPola);
}

// A negative address means the whole table; otherwise a single row is repainted.
void TOknoPAO::odswiez(int adres) {
    if (!tabela_) return;
    const int od = adres < 0 ? 0 : adres;
    const int doA = adres < 0 ? PamiecMikroprogramu::LiczbaWierszy - 1 : adres;
    for (int a = od; a <= doA; ++a)
        for (int p = 1; p <= pole::Liczba; ++p) {
            const QString t = QString::fromStdString(pm_.CzytajPole(a, p));
            QTableWidgetItem* k = tabela_->item(a, p);
            // Setting an equal text would still emit a change signal and repaint, which adds up
            // over a full refresh.
            if (k->text() != t) k->setText(t);
        }
}

// Gives the selected rectangle, or the current cell when nothing is selected: row 5, column 3
// becomes fields 3 to 3, addresses 5 to 5. The lower bounds keep the address column out and turn a
// missing current cell (-1) into address 0, field 1.
ObszarPM TOknoPAO::Zaznaczenie() const {
    const auto zakresy = tabela_->selectedRanges();
    if (!zakresy.isEmpty()) {
        const auto& z = zakresy.front();
        return {std::max(z.leftColumn(), 1), std::max(z.rightColumn(), 1), z.topRow(), z.bottomRow()};
    }
    const int w = std::max(tabela_->currentRow(), 0);
    const int k = std::max(tabela_->currentColumn(), 1);
    return {k, k, w, w};
}

// The order matters: the image must be taken before the change runs, and the history then gets it
// along with the changed memory. Whatever one call does, pick lists included, is handed over
// together, so calls should not be nested.
void TOknoPAO::edycja(const std::function<void()>& zmiana) {
    const ObrazPM przed = ZrobObraz(pm_);
    zmiana();
    historia_.Zapamietaj(przed, pm_);
}

// Turns a dismissed list into -1, because 0 is a valid position.
int TOknoPAO::wybierz(TWstawiacz* w, int zaznaczona) {
    const auto k = w->Wybierz(zaznaczona);
    return k ? *k : -1;
}

void TOknoPAO::Edytuj() {
    if (!tabela_) return;
    const int adres = tabela_->currentRow();
    const int p = tabela_->currentColumn();
    if (adres < 0 || p < pole::S1 || p > pole::NA) return;
    edycja([&] {
        if (p == pole::NA) {
            const auto v = wstawiaczNA_->Wprowadz(LiczbaNA(pm_.CzytajPole(adres, p)));
            // Zero is written as an empty text and 48 as "48", so an unset address leaves the cell
            // blank. A dismissed input writes nothing.
            if (v) pm_.UstawPole(adres, p, *v == 0 ? std::string() : std::to_string(*v));
            return;
        }
        // The vocabulary of D2 depends on C1 in the same row, so C1 is read before the list is
        // chosen and before the old position is looked up.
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
        // C1 is read again because it has just been changed; the value fetched at the start would
        // offer the old vocabulary. Dismissing this second list keeps the new C1 and leaves D2
        // empty.
        const auto& d2 = ElementDlaPola(pole::D2, pm_.CzytajPole(adres, pole::C1));
        const int k2 = wybierz(Wstawiacz(pole::D2, d2.przesuniecia), 0);
        if (k2 >= 0) WpiszPozycje(pm_, adres, d2, k2);
    });
}

void TOknoPAO::TabelaPAODblClick(int wiersz, int kolumna) {
    if (!tabelaUMnie() || kolumna < 1) return;
    naKursor(wiersz, kolumna);
    Edytuj();
}

void TOknoPAO::KasujWiersz() {
    if (!tabela_) return;
    const int adres = tabela_->currentRow();
    if (adres < 0) return;
    edycja([&] { pm_.KasujWiersz(adres); });
}

void TOknoPAO::KasujTabele() {
    if (!tabela_) return;
    // Asked before edycja starts, so a refusal leaves both the memory and the undo history
    // untouched.
    if (!powiadomienia_.Pytanie(this,
                                QStringLiteral("Czy na pewno chcesz usunąć zawartość Pamięci Mikroprogramu?"),
                                QStringLiteral("Uwaga !")))
        return;
    edycja([&] { pm_.KasujTabele(); });
    tabela_->clearSelection();
    naKursor(0, pole::S1);
}

void TOknoPAO::Kopiuj() {
    if (!tabela_) return;
    schowek_.Kopiuj(pm_, Zaznaczenie());
}

void TOknoPAO::Wytnij() {
    if (!tabela_) return;
    const ObszarPM o = Zaznaczenie();
    // Needs edycja because cells are emptied, unlike a plain copy. The history receives only the
    // memory, so undoing a cut restores the cells while the clipboard keeps its block.
    edycja([&] { schowek_.Wytnij(pm_, o); });
}

void TOknoPAO::Wklej() {
    if (!tabela_) return;
    const ObszarPM o = Zaznaczenie();
    WynikWklejenia wynik = WynikWklejenia::Wklejono;
    // The column comes from the cursor but the row from the top of the selection: with rows 5 to 8
    // selected and the cursor in row 8, the block goes in at row 5.
    edycja([&] { wynik = schowek_.Wklej(pm_, std::max(tabela_->currentColumn(), 1), o.gorny); });
    if (wynik != WynikWklejenia::Wklejono)
        powiadomienia_.Informacja(this, QString::fromStdString(schowek_.Komunikat(wynik)));
}

void TOknoPAO::Usun() {
    if (!tabela_) return;
    const ObszarPM o = Zaznaczenie();
    // Emptying every cell is "&Kasuj &TABELĘ" by another way: it asks the same question.
    const ObszarPM wszystko{pole::S1, pole::NA, 0, PamiecMikroprogramu::LiczbaWierszy - 1};
    // Compares all four edges, so a selection short of even one row or column is emptied without a
    // question. KasujTabele records its own edit, hence the return before the edycja below.
    if (o == wszystko) {
        KasujTabele();
        return;
    }
    edycja([&] { SchowekPM::Usun(pm_, o); });
}

// Works on the memory directly and not through edycja, so that undoing is not itself recorded as a
// new edit.
bool TOknoPAO::Cofnij() {
    return historia_.Cofnij(pm_);
}

void TOknoPAO::DrukujPM() {
    // The qualifier selects the free function; inside the class the plain name would find this
    // member, which takes no arguments. Without a listing nothing is printed.
    if (listing_) kantrix::DrukujPM(pm_, *listing_);
}

// Sees the table's keys before the table does. Returning true consumes the key, which keeps the
// table's own handling, such as its Ctrl+C copying a cell's text, from running as well.
bool TOknoPAO::eventFilter(QObject* o, QEvent* e) {
    if (o == tabela_ && e->type() == QEvent::KeyPress && tabelaUMnie()) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter on the numeric keypad arrives with the keypad modifier set; masking it out makes
        // that key count as unmodified.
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

void TOknoPAO::keyPressEvent(QKeyEvent* e) {
    // "&Drukuj" is the window's cancel button: Esc prints instead of closing.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Returning without calling the base class is what keeps the window open, since QDialog
        // rejects itself on Esc.
        DrukujPM();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace kantrix
