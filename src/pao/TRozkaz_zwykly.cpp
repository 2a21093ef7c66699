/*
 * Edits an ordinary instruction field by field and stores the composed word in one memory cell;
 * the clamping number field and the paired check boxes are implemented here too. UstawDomyslne or
 * Wypelnij loads the fields, Otworz sets the address and blocks until the dialog closes, and
 * BitBtn1Click writes the word. That confirm is reached by a click, by Enter in a number field or
 * by tabbing onto the button. Typed text may lie out of range until Uzgodnij settles it, so the
 * confirm reads both numbers through that method.
 */
#include "pao/TRozkaz_zwykly.h"

#include "okna/PomocQt.h"
#include "pao/ElementyOkienPAOQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace kantrix {

// ---------------------------------------------------------------------------
// PoleLiczbowe

QValidator::State PoleLiczbowe::validate(QString& tekst, int&) const {
    // Digits with an optional minus; the range is applied on reading, not while typing.
    if (tekst.size() > 9) return QValidator::Invalid;
    // The minus passes only in first place: "-5" is let in, "5-" is not. Empty text skips the loop
    // and is acceptable, so the field can be cleared while typing.
    for (int i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (!(c.isDigit() || (i == 0 && c == u'-'))) return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

// In a field of 0 to 255, "300" gives 255 and "-5" gives 0; empty text or a lone minus is no
// number and gives the minimum.
int PoleLiczbowe::valueFromText(const QString& tekst) const {
    bool ok = false;
    const long long v = tekst.toLongLong(&ok);
    if (!ok) return minimum();
    return static_cast<int>(std::clamp<long long>(v, minimum(), maximum()));
}

void PoleLiczbowe::fixup(QString& tekst) const {
    tekst = textFromValue(valueFromText(tekst));
}

int PoleLiczbowe::Uzgodnij() {
    interpretText();
    const int v = valueFromText(lineEdit()->text());
    if (value() != v) setValue(v);
    // Rewritten even when the value did not change: it may already be 255 while the box still
    // reads "300".
    lineEdit()->setText(textFromValue(value()));
    return value();
}

void PoleLiczbowe::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && PrzyEnter) {
        // The field is settled before the callback reads it. Returning here keeps the key from the
        // dialog, where Enter could press a default button as well.
        Uzgodnij();
        PrzyEnter();
        e->accept();
        return;
    }
    QSpinBox::keyPressEvent(e);
}

// toggled is sent only on a real change, so the two connections do not loop: checking one box
// unchecks the other, whose signal then asks for a state already set. The boxes must start in
// opposite states, since connecting does not change them.
void PolaczPare(QCheckBox* jeden, QCheckBox* zero) {
    QObject::connect(jeden, &QCheckBox::toggled, zero, [zero](bool z) { zero->setChecked(!z); });
    QObject::connect(zero, &QCheckBox::toggled, jeden, [jeden](bool z) { jeden->setChecked(!z); });
}

// ---------------------------------------------------------------------------
// TRozkaz_zwykly

namespace {

// Design layout of the dialog (pixels).
constexpr Miejsce kLabel6{20, 12, 400, 26};
constexpr Miejsce kCombo{20, 50, 400, 24};
constexpr UkladWierszy kWiersze{90, 34, 20, 270, 300, 120}; // OP, X, S, I, DA
constexpr Miejsce kZatwierdz{60, 268, 140, 34};
constexpr Miejsce kAnuluj{240, 268, 140, 34};
constexpr int kSzerokosc = 440, kWysokosc = 320;

} // namespace

TRozkaz_zwykly::TRozkaz_zwykly(PamiecOperacyjna& pamiec, QWidget* rodzic) : QDialog(rodzic), pamiec_(pamiec) {
    setObjectName(QStringLiteral("Rozkaz_zwykly"));
    setWindowTitle(QStringLiteral("Rozkaz zwykly"));
    setFixedSize(kSzerokosc, kWysokosc);
    setModal(true);

    Label6 = CzerwonyNaglowek(this, QStringLiteral("Label6"), kLabel6, true);
    ComboBox1 = ListaMnemonikow(this, RozkazyZwykle, kCombo, 202);

    Etykieta(this, QStringLiteral("OP    kod operacji"), kWiersze.Etykieta(0));
    SpinEdit1 = PoleWiersza(this, QStringLiteral("SpinEdit1"), 1, 31, kWiersze.Pole(0), 202);

    struct Para {
        const char* etykieta;
        QCheckBox** jeden;
        QCheckBox** zero;
    };
    const Para pary[] = {
        {"X      wskaźnik adr.  indeksowego", &CheckBoxX1, &CheckBoxX0},
        {"S      wskaźnik adr.  względnej", &CheckBoxS1, &CheckBoxS0},
        {"I       wskaźnik adr.  pośredniej", &CheckBoxI1, &CheckBoxI0},
    };
    // Row 0 is OP and row 4 is DA, so the three bits take rows 1 to 3.
    int wiersz = 1;
    for (const auto& p : pary) {
        Etykieta(this, QString::fromUtf8(p.etykieta), kWiersze.Etykieta(wiersz));
        const int y = kWiersze.y(wiersz);
        *p.jeden = new QCheckBox(QStringLiteral("1"), this);
        (*p.jeden)->setGeometry(kWiersze.xPola, y, 50, 24);
        *p.zero = new QCheckBox(QStringLiteral("0"), this);
        (*p.zero)->setGeometry(kWiersze.xPola + 60, y, 50, 24);
        (*p.zero)->setChecked(true);
        UstawKontekstPomocy(*p.jeden, 202);
        UstawKontekstPomocy(*p.zero, 202);
        PolaczPare(*p.jeden, *p.zero);
        ++wiersz;
    }

    Etykieta(this, QStringLiteral("DA    8-bitowe pole adresu bezp."), kWiersze.Etykieta(4));
    SpinEdit5 = PoleWiersza(this, QStringLiteral("SpinEdit5"), 0, 255, kWiersze.Pole(4), 202);

    PrzyciskiDialogu(this, BitBtn1, BitBtn2, kZatwierdz, kAnuluj);

    // The dashes (item 0) give OP 0, which the field brings to 1; the list follows.
    PolaczListeZPolem(ComboBox1, SpinEdit1);
    PodlaczPole(SpinEdit1, [this] { BitBtn1Click(); });
    PodlaczPole(SpinEdit5, [this] { BitBtn1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &TRozkaz_zwykly::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    MiejsceNaTytul(this);
    BitBtn1->installEventFilter(this);

    UstawDomyslne();
}

void TRozkaz_zwykly::UstawDomyslne() {
    SpinEdit1->setValue(31);
    ComboBox1->setCurrentIndex(31);
    CheckBoxX0->setChecked(true);
    CheckBoxS0->setChecked(true);
    CheckBoxI0->setChecked(true);
    SpinEdit5->setValue(0);
}

// Checks one box and leaves it to PolaczPare to clear the other.
void TRozkaz_zwykly::ustawBit(QCheckBox* jeden, QCheckBox* zero, bool bit) {
    (bit ? jeden : zero)->setChecked(true);
}

// An empty cell is read as word 0. Traced for 0x2A14: OP = 0x2A14 >> 11 = 5, X = 0, S = 1, I = 0
// and DA = 0x14 = 20.
void TRozkaz_zwykly::Wypelnij(const KomorkaPAO& komorka) {
    const unsigned s = komorka.zajeta ? komorka.slowo : 0u;
    // OP 0 (only from a stored file) is shown as its nearest legal value, 1.
    SpinEdit1->setValue(static_cast<int>((s >> 11) & 31u));
    // Taken from the field, not from the word, so that a 0 raised to 1 also selects row 1.
    ComboBox1->setCurrentIndex(SpinEdit1->value());
    ustawBit(CheckBoxX1, CheckBoxX0, (s >> 10) & 1u);
    ustawBit(CheckBoxS1, CheckBoxS0, (s >> 9) & 1u);
    ustawBit(CheckBoxI1, CheckBoxI0, (s >> 8) & 1u);
    SpinEdit5->setValue(static_cast<int>(s & 255u));
}

int TRozkaz_zwykly::Otworz(int adres) {
    adres_ = adres;
    Label6->setText(QStringLiteral("Wiersz %1").arg(adres));
    ComboBox1->setCurrentIndex(SpinEdit1->value());
    return exec();
}

void TRozkaz_zwykly::BitBtn1Click() {
    // A queued confirm from eventFilter may run after the dialog has closed; without this test it
    // would write the cell again.
    if (!isVisible()) return;
    const int op = SpinEdit1->Uzgodnij();
    const int da = SpinEdit5->Uzgodnij();
    const std::uint16_t slowo =
        ZlozRozkazZwykly(op, CheckBoxX1->isChecked(), CheckBoxS1->isChecked(), CheckBoxI1->isChecked(), da);
    pamiec_.Ustaw(adres_, slowo, FormatKomorki::RZ);
    accept();
}

bool TRozkaz_zwykly::eventFilter(QObject* o, QEvent* e) {
    // Reaching "&Zatwierdź" by Tab confirms, like a click. Focus given back
    // when the window is shown or reactivated does not.
    if (o == BitBtn1 && e->type() == QEvent::FocusIn) {
        const auto powod = static_cast<QFocusEvent*>(e)->reason();
        if (powod == Qt::TabFocusReason || powod == Qt::BacktabFocusReason) {
            // Queued, so that the focus change is finished before the confirm closes the dialog.
            QMetaObject::invokeMethod(this, &TRozkaz_zwykly::BitBtn1Click, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(o, e);
}

void TRozkaz_zwykly::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Done at each showing, so the user starts at the mnemonic list whichever control had the
    // focus last.
    ComboBox1->setFocus(Qt::OtherFocusReason);
}

} // namespace kantrix
