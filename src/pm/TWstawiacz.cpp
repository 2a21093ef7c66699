/*
 * Builds a modal list of radio items from one element entry and sizes the dialog by the longest
 * item and the item count. Wybierz marks an item, runs the dialog and returns the chosen index.
 * That index is both the button's id in grupa_ and its place in Pozycje, so the two must be filled
 * in step. Each item draws its text in two columns, and the event filter makes Enter on a button
 * or a double click on an item end in accept().
 */
#include "pm/TWstawiacz.h"

#include "okna/PomocQt.h"
#include "pm/ElementyWstawiaczy.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace kantrix {

namespace {

// Layout in design units: the radio group on the left, the two buttons to
// its right; the group grows with the number of items.
constexpr int GrupaX = 8, GrupaY = 8, GrupaSzer = 300;
constexpr int WysokoscPozycji = 21, MarginesGrupy = 24;
constexpr int PrzyciskX = 320, PrzyciskSzer = 92, PrzyciskWys = 33;

} // namespace

PozycjaWstawiaczaQt::PozycjaWstawiaczaQt(const QString& tekst, QWidget* rodzic)
    : QRadioButton(tekst, rodzic) {
    // Leading blanks and the first word are the mnemonic; after the blanks that follow it, the description.
    qsizetype i = 0;
    while (i < tekst.size() && tekst.at(i) == u' ')
        ++i;
    while (i < tekst.size() && tekst.at(i) != u' ')
        ++i;
    // For "  ABCD   opis pola" the mnemonic is "  ABCD" and the description "opis pola". A text of
    // one word leaves the description empty.
    mnemonik_ = tekst.left(i);
    opis_ = tekst.mid(i).trimmed();
}

int PozycjaWstawiaczaQt::kolumna() const {
    // Room for the longest mnemonic, four capitals after a blank, and a gap.
    return fontMetrics().horizontalAdvance(QStringLiteral("  MMMM   "));
}

QRect PozycjaWstawiaczaQt::ObszarMnemonika() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect r = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
    return {r.left(), r.top(), std::min(kolumna(), r.width()), r.height()};
}

QRect PozycjaWstawiaczaQt::ObszarOpisu() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QRect r = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
    // Only the left edge moves, so the description gets the width that remains: contents from x 20
    // to 279 with a tab stop of 70 leave it 90 to 279.
    r.setLeft(r.left() + kolumna());
    return r;
}

// The inherited hint would measure text() as one run, blanks included, which differs from the
// width of the two columns. The dialog's constructor widens the group by this value.
QSize PozycjaWstawiaczaQt::sizeHint() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QFontMetrics fm = fontMetrics();
    const QSize tresc(kolumna() + fm.horizontalAdvance(opis_), fm.height());
    return style()->sizeFromContents(QStyle::CT_RadioButton, &opt, tresc, this);
}

void PozycjaWstawiaczaQt::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear(); // the indicator (and focus frame) only; the texts follow in columns
    p.drawControl(QStyle::CE_RadioButton, opt);
    const int wyrownanie = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    style()->drawItemText(&p, ObszarMnemonika(), wyrownanie, palette(), isEnabled(), mnemonik_,
                          foregroundRole());
    style()->drawItemText(&p, ObszarOpisu(), wyrownanie, palette(), isEnabled(), opis_, foregroundRole());
}

void WysrodkujNaEkranie(QWidget* okno) {
    QScreen* ekran = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    if (!ekran) return;
    // The frame is what gets centred, because move() places the frame's corner and not that of the
    // area inside it.
    QRect r = okno->frameGeometry();
    r.moveCenter(ekran->availableGeometry().center());
    okno->move(r.topLeft());
}

// The entry is kept by reference, so it must outlive the dialog.
TWstawiacz::TWstawiacz(const ElementWstawiacza& element, QWidget* rodzic)
    : QDialog(rodzic), element_(element) {
    setObjectName(QString::fromUtf8(element.klasa.data(), static_cast<qsizetype>(element.klasa.size())));
    setWindowTitle(QString());
    setModal(true);

    const int n = static_cast<int>(element.pozycje.size());
    const int wysGrupy = MarginesGrupy + n * WysokoscPozycji + 8;

    RadioGroup1 = new QGroupBox(
        QString::fromUtf8(element.tytul.data(), static_cast<qsizetype>(element.tytul.size())), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    UstawKontekstPomocy(RadioGroup1, element.kontekstPomocy);
    UstawKontekstPomocy(this, element.kontekstPomocy);

    grupa_ = new QButtonGroup(this);
    int szerokoscPozycji = GrupaSzer - 20;
    for (int k = 0; k < n; ++k) {
        const auto t = element.pozycje[static_cast<std::size_t>(k)].tekst;
        auto* r = new PozycjaWstawiaczaQt(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())),
                                          RadioGroup1);
        szerokoscPozycji = std::max(szerokoscPozycji, r->sizeHint().width());
        // A double click chooses the item, as "&Wybierz" does.
        r->installEventFilter(this);
        // The explicit id k lets checkedId() serve directly as an index into Pozycje.
        grupa_->addButton(r, k);
        Pozycje.push_back(r);
    }
    // The group is as wide as its longest item needs, never narrower than designed.
    const int szerGrupy = szerokoscPozycji + 20;
    RadioGroup1->setGeometry(GrupaX, GrupaY, szerGrupy, wysGrupy);
    // A second pass is needed because the common width is known only after every item has been
    // measured.
    for (int k = 0; k < n; ++k)
        Pozycje[static_cast<std::size_t>(k)]->setGeometry(10, MarginesGrupy + k * WysokoscPozycji,
                                                          szerokoscPozycji, WysokoscPozycji);
    // The buttons shift by as much as the group outgrew its design: a longest item of 330 makes
    // the group 350 wide and puts them at 320 + 50 = 370.
    const int przyciskX = PrzyciskX + (szerGrupy - GrupaSzer);

    BitBtn1 = new QPushButton(QStringLiteral("&Wybierz"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Zatwierdza wybór"));
    BitBtn1->setGeometry(przyciskX, GrupaY + 8, PrzyciskSzer, PrzyciskWys);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Anuluj"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Nie powoduje zmian w komórce"));
    BitBtn2->setGeometry(przyciskX, GrupaY + 8 + PrzyciskWys + 10, PrzyciskSzer, PrzyciskWys);
    // Enter confirms wherever the focus is, so neither button grabs it by focus,
    // nor does the program's habit of Enter pressing the focused button reach them.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    BitBtn1->installEventFilter(this);
    BitBtn2->installEventFilter(this);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // The second height keeps room for both buttons when there are few items: two items need 8 +
    // 74 + 8 = 90, so 106 is used, while ten need 258.
    setFixedSize(przyciskX + PrzyciskSzer + 12, std::max(GrupaY + wysGrupy + 8, 2 * PrzyciskWys + 40));
}

int TWstawiacz::Zaznaczona() const {
    return grupa_->checkedId();
}

// The dialog must have at least one item, since an index out of range falls back to item 0. The
// mark is set before exec() because the dialog keeps its last selection between calls.
std::optional<int> TWstawiacz::Wybierz(int zaznaczona) {
    if (zaznaczona < 0 || zaznaczona >= static_cast<int>(Pozycje.size())) zaznaczona = 0;
    QRadioButton* r = Pozycje[static_cast<std::size_t>(zaznaczona)];
    r->setChecked(true);
    r->setFocus(Qt::OtherFocusReason);
    // Cancelling gives an empty result, which callers must tell apart from 0, the first item.
    if (exec() != QDialog::Accepted) return std::nullopt;
    const int k = Zaznaczona();
    return k < 0 ? 0 : k;
}

bool TWstawiacz::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == BitBtn1 || o == BitBtn2)) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // The keypad's Enter carries KeypadModifier, so that bit is masked out; Enter with Shift,
        // Ctrl or Alt goes on to the normal handling.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (isVisible()) accept();
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // id() is -1 for a button outside the group, so just the dialog's own items count. The
        // item is checked before accept() because Wybierz reads the selection afterwards.
        if (auto* r = qobject_cast<QRadioButton*>(o); r && grupa_->id(r) >= 0 && isVisible()) {
            r->setChecked(true);
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TWstawiacz::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centring comes after the base handler, which may place the dialog by its parent, and it
    // repeats at each showing.
    WysrodkujNaEkranie(this);
}

} // namespace kantrix
