#include "pao/TWartoscPAO.h"

#include "okna/PowiadomieniaQt.h"
#include "pao/ElementyOkienPAOQt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDropEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

namespace kantrix {

namespace {

// Design layout of the dialog (pixels).
constexpr Miejsce kLabel1{20, 12, 300, 24};
constexpr Miejsce kEdit1{20, 48, 300, 26};
constexpr Miejsce kRadioGroup1{20, 88, 300, 110};
constexpr Miejsce kZatwierdz{20, 212, 140, 34};
constexpr Miejsce kAnuluj{180, 212, 140, 34};
constexpr int kSzerokosc = 340, kWysokosc = 262;
const char* const kTryby[3] = {"binarny", "dziesiętny", "szesnastkowy"};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

TWartoscPAO::TWartoscPAO(PamiecOperacyjna& pamiec, Powiadomienia& powiadomienia, QWidget* rodzic)
    : QDialog(rodzic), pamiec_(pamiec), powiadomienia_(powiadomienia) {
    setObjectName(QStringLiteral("WartoscPAO"));
    setWindowTitle(QStringLiteral("Wprowadzanie wartości DANEJ"));
    setFixedSize(kSzerokosc, kWysokosc);
    setModal(true);

    Label1 = CzerwonyNaglowek(this, QStringLiteral("Label1"), kLabel1, false);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Umiesc(Edit1, kEdit1);
    // Every character comes in through one filter, whichever way it arrives
    // (keys, paste, middle click, input method, drop); the context menu, whose
    // paste would pass by it, is off.
    Edit1->setAcceptDrops(true);
    Edit1->setDragEnabled(false);
    Edit1->setContextMenuPolicy(Qt::NoContextMenu);
    Edit1->installEventFilter(this);
    TekstZaznaczenia = [] {
        QClipboard* schowek = QGuiApplication::clipboard();
        return schowek->supportsSelection() ? schowek->text(QClipboard::Selection) : QString();
    };

    RadioGroup1 = new QGroupBox(QStringLiteral("Sposób zapisu"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    Umiesc(RadioGroup1, kRadioGroup1);
    grupa_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        Tryby[i] = new QRadioButton(QString::fromUtf8(kTryby[i]), RadioGroup1);
        Tryby[i]->setGeometry(16, 24 + i * 26, 260, 24);
        grupa_->addButton(Tryby[i], i);
    }
    Tryby[2]->setChecked(true);

    PrzyciskiDialogu(this, BitBtn1, BitBtn2, kZatwierdz, kAnuluj);

    connect(grupa_, &QButtonGroup::idClicked, this, &TWartoscPAO::RadioGroup1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TWartoscPAO::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    MiejsceNaTytul(this);
}

void TWartoscPAO::zaznaczTryb(TrybZapisu t) {
    QSignalBlocker blokada(grupa_);
    Tryby[static_cast<int>(t)]->setChecked(true);
}

int TWartoscPAO::Otworz(int adres, const QString& tekst) {
    adres_ = adres;
    // Only an opening resets the mode: a notice closing over the dialog
    // must not throw a decimal text into hexadecimal.
    biezacy_ = poprzedni_ = TrybZapisu::Szesnastkowy;
    zaznaczTryb(biezacy_);
    Label1->setText(QStringLiteral("Wiersz %1").arg(adres));
    Edit1->setText(tekst);
    Edit1->setFocus(Qt::OtherFocusReason);
    return exec();
}

void TWartoscPAO::blad(const std::string& tekst) {
    powiadomienia_.Informacja(this, Q(KomunikatNieLiczba(tekst)));
}

void TWartoscPAO::RadioGroup1Click(int tryb) {
    Edit1->setFocus(Qt::OtherFocusReason);
    if (tryb < 0 || tryb > 2) return;
    poprzedni_ = biezacy_;
    biezacy_ = static_cast<TrybZapisu>(tryb);
    const std::string tekst = Edit1->text().toStdString();
    const auto nowy = PrzeliczTekst(tekst, poprzedni_, biezacy_);
    if (!nowy) {
        // A decimal text that is no integer cannot be carried over: the text
        // and the decimal mode stay, and the user is told why.
        biezacy_ = poprzedni_;
        zaznaczTryb(biezacy_);
        blad(tekst);
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    Edit1->setText(Q(*nowy));
    // The "0" put into an empty box is selected, so that typing replaces it.
    if (tekst.empty()) Edit1->selectAll();
    // A mode chosen by the arrow keys: the group moves the focus to the
    // chosen item after this handler, so the edit box takes it back then.
    const bool zaznacz = tekst.empty();
    QMetaObject::invokeMethod(
        this,
        [this, zaznacz] {
            if (!isVisible() || Edit1->hasFocus()) return;
            Edit1->setFocus(Qt::OtherFocusReason);
            if (zaznacz) Edit1->selectAll();
        },
        Qt::QueuedConnection);
}

void TWartoscPAO::BitBtn1Click() {
    const std::string tekst = Edit1->text().toStdString();
    const Zatwierdzenie z = Zatwierdz(biezacy_, tekst);
    switch (z.rodzaj) {
    case Zatwierdzenie::NieLiczba:
        blad(tekst);
        Edit1->setFocus(Qt::OtherFocusReason);
        return; // nothing stored; the dialog stays open
    case Zatwierdzenie::Zero: pamiec_.UsunZawartosc(adres_); break;
    case Zatwierdzenie::Slowo:
        Edit1->setText(Q(z.tekstEdycji));
        pamiec_.Ustaw(adres_, z.slowo, FormatKomorki::DA, z.hexWpisany);
        break;
    }
    accept();
}

void TWartoscPAO::wpiszZnaki(const QString& znaki) {
    for (QChar qc : znaki) {
        if (qc.unicode() > 127) continue;
        const std::string tekst = Edit1->text().toStdString();
        std::size_t od = static_cast<std::size_t>(Edit1->cursorPosition());
        std::size_t ile = 0;
        if (Edit1->hasSelectedText()) {
            od = static_cast<std::size_t>(Edit1->selectionStart());
            ile = static_cast<std::size_t>(Edit1->selectedText().size());
        }
        const OcenaZnaku o = OcenZnak(biezacy_, tekst, static_cast<char>(qc.unicode()), od, ile);
        if (o.decyzja == OcenaZnaku::NieLiczba) {
            blad(o.nowyTekst);
            return;
        }
        if (o.decyzja == OcenaZnaku::Przyjety) Edit1->insert(QString(QChar(o.znak)));
    }
}

bool TWartoscPAO::Edit1KeyPress(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: BitBtn1Click(); return true;
    case Qt::Key_Escape: reject(); return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false;
    default: break;
    }
    if (e->matches(QKeySequence::Paste)) {
        wpiszZnaki(QApplication::clipboard()->text());
        return true;
    }
    const QString t = e->text();
    // Keys that bring no text, or a control character: arrows with
    // modifiers, select all, undo and the like.
    if (t.isEmpty() || t.at(0).category() == QChar::Other_Control) return false;
    // Ctrl and Ctrl+Shift make shortcuts, and the box inserts nothing for
    // them, except a format character (a joiner typed with Ctrl+Shift).
    const Qt::KeyboardModifiers mod = e->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const bool skrot = mod == Qt::ControlModifier || mod == (Qt::ControlModifier | Qt::ShiftModifier);
    if (skrot && t.at(0).category() != QChar::Other_Format) return false;
    // Any other text goes through the filter, whatever keys made it: AltGr
    // (Ctrl+Alt on some systems), Alt, the Meta key.
    wpiszZnaki(t);
    return true;
}

bool TWartoscPAO::Edit1Wejscie(QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where the press put the caret.
        if (static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton) return false;
        Edit1->deselect();
        if (TekstZaznaczenia) wpiszZnaki(TekstZaznaczenia());
        return true;
    }
    case QEvent::InputMethod: {
        auto* im = static_cast<QInputMethodEvent*>(e);
        // A text still being composed is not in the field yet; only a committed one is.
        if (im->commitString().isEmpty() && im->replacementLength() == 0) return false;
        const QString tekst = im->commitString();
        QInputMethodEvent koniec; // ends the composition shown so far
        QCoreApplication::sendEvent(Edit1, &koniec);
        if (im->replacementLength() > 0) {
            // The method replaces characters around the caret (a correction):
            // they go, as a deletion by keys would take them, before its text.
            const int dlugosc = static_cast<int>(Edit1->text().size());
            const int od = std::clamp(Edit1->cursorPosition() + im->replacementStart(), 0, dlugosc);
            const int ile = std::min(im->replacementLength(), dlugosc - od);
            if (ile > 0) {
                Edit1->setSelection(od, ile);
                Edit1->del();
            }
        }
        wpiszZnaki(tekst);
        if (!im->preeditString().isEmpty()) {
            QInputMethodEvent dalej(im->preeditString(), im->attributes());
            QCoreApplication::sendEvent(Edit1, &dalej);
        }
        im->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        if (!d->mimeData() || !d->mimeData()->hasText()) {
            d->ignore();
            return true;
        }
        // Copied, never moved: the source keeps its text whatever the filter took.
        d->setDropAction(Qt::CopyAction);
        d->accept();
        QDragLeaveEvent koniec; // the drop caret goes away as after any drag
        QCoreApplication::sendEvent(Edit1, &koniec);
        // Taken in once the drag is over, so that a notice of the filter does
        // not open in the middle of it.
        const QString tekst = d->mimeData()->text();
        const int gdzie = Edit1->cursorPositionAt(d->position().toPoint());
        QMetaObject::invokeMethod(
            this,
            [this, tekst, gdzie] {
                Edit1->deselect();
                Edit1->setCursorPosition(gdzie);
                wpiszZnaki(tekst);
            },
            Qt::QueuedConnection);
        return true;
    }
    default: return false;
    }
}

bool TWartoscPAO::eventFilter(QObject* o, QEvent* e) {
    if (o == Edit1) {
        if (e->type() == QEvent::KeyPress) return Edit1KeyPress(static_cast<QKeyEvent*>(e));
        if (Edit1Wejscie(e)) return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace kantrix
