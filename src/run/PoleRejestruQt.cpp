/*
 * Turns QLineEdit into a register box that stays closed until Otworz lets the user type and
 * Zamknij closes it again. Keys and input-method text are filtered on the way in, and Odczytaj
 * turns the result into a value and its read-back text. The flags otwarte_ and przeciagalne_
 * decide whether a mouse gesture edits text or starts a drag, which carries the source box's
 * object name. Leaving the box, focus on a closed box and drops are only signalled, so acting on
 * them is left to the connected receiver.
 */
#include "run/PoleRejestruQt.h"

#include <QApplication>
#include <QDrag>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace kantrix {

bool ZnakDozwolony(QChar c) {
    const char16_t u = c.unicode();
    return u == 8 || u == '-' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f') ||
           u == 'H' || u == 'h';
}

bool KlawiszDozwolony(int klawisz) {
    switch (klawisz) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Minus:
    case Qt::Key_H:
    // A modifier alone is half of a key, not a refused one (Shift for "H").
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: break;
    }
    return (klawisz >= Qt::Key_0 && klawisz <= Qt::Key_9) || (klawisz >= Qt::Key_A && klawisz <= Qt::Key_F);
}

bool PrzyciskWklejania(Qt::MouseButton przycisk) {
    return przycisk == Qt::MiddleButton;
}

bool KlawiszEdycji(const QKeyEvent* e) {
    static constexpr QKeySequence::StandardKey edycja[] = {
        QKeySequence::SelectAll,          QKeySequence::DeleteStartOfWord,  QKeySequence::DeleteEndOfWord,
        QKeySequence::MoveToNextWord,     QKeySequence::MoveToPreviousWord, QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord, QKeySequence::MoveToStartOfLine,  QKeySequence::MoveToEndOfLine,
        QKeySequence::SelectStartOfLine,  QKeySequence::SelectEndOfLine,    QKeySequence::Copy,
    };
    for (QKeySequence::StandardKey k : edycja)
        if (e->matches(k)) return true;
    return false;
}

// The layout entry is kept by reference, so it must outlive the box.
PoleRejestru::PoleRejestru(const UkladPola& uklad, QWidget* rodzic)
    : QLineEdit(rodzic), uklad_(uklad), straz_(StrazRejestru(uklad.rejestr)) {
    // Dragging depends on this name: mouseMoveEvent sends it and zrodloPrzeciagania looks the box
    // up by it, so it must be unique within the window.
    setObjectName(QStringLiteral("Edit%1").arg(uklad.edit));
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(uklad.rodzaj == RodzajPola::Wartosc);
    setDragEnabled(false);
    przeciagalne_ = uklad.rodzaj == RodzajPola::Wartosc;
    setAutoFillBackground(true);
    ustawKolor();
    // textEdited fires for the user's edits but not for setText or clear; code that changes the
    // text itself must set doOdczytu_ where needed.
    connect(this, &QLineEdit::textEdited, this, [this] { doOdczytu_ = true; });
}

void PoleRejestru::ustawKolor() {
    QPalette p = palette();
    // The normal colour comes from the application's palette, because the box's own may still hold
    // the yellow.
    p.setColor(QPalette::Base,
               podswietlone_ ? QColor(Qt::yellow) : QApplication::palette().color(QPalette::Base));
    setPalette(p);
}

void PoleRejestru::Otworz(bool pytanie) {
    if (Stale()) return;
    podswietlone_ = true;
    otwarte_ = true;
    przeciagalne_ = pytanie;
    // Set even if nothing gets typed: an emptied question box still has to be read, and then gives
    // 0.
    doOdczytu_ = true;
    if (pytanie) clear();
    setReadOnly(false);
    setFocusPolicy(Qt::StrongFocus);
    ustawKolor();
}

void PoleRejestru::Podswietl() {
    podswietlone_ = true;
    ustawKolor();
}

void PoleRejestru::OznaczBlad(bool blad) {
    if (blad_ == blad) return;
    blad_ = blad;
    update();
}

void PoleRejestru::Zamknij() {
    podswietlone_ = false;
    ustawKolor();
    OznaczBlad(false);
    // Colour and frame are reset before this return because Podswietl and OznaczBlad work on fixed
    // boxes too; the rest would make a fixed box draggable.
    if (Stale()) return;
    otwarte_ = false;
    przeciagalne_ = true;
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}

std::int16_t PoleRejestru::Odczytaj() {
    // With the LR guard, "300" is decimal 300, the remainder by 256 is 44, and the box then shows
    // "002Ch\" followed by 44.
    const auto wynik = OdczytajPole(text().toStdString(), straz_);
    setText(QString::fromStdString(wynik.tekst));
    doOdczytu_ = false;
    return wynik.wartosc;
}

void PoleRejestru::Wstaw(const QString& tekst) {
    setText(tekst);
    doOdczytu_ = true;
}

void PoleRejestru::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (!otwarte_) {
        emit ZamknieteWejscie(this);
        return;
    }
    // The window coming back after another window, a popup or a notice
    // returns the focus to the box as the student left it: only their own
    // move into the box (Tab, a click, the program opening it) starts afresh.
    switch (e->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason: return;
    default: break;
    }
    setText(text().left(5));
    selectAll();
}

void PoleRejestru::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Another window coming to the front is not leaving the box.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    emit Opuszczone(this);
}

void PoleRejestru::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    if (!blad_) return;
    // Lab machines are often muted: the frame says what the beep said.
    QPainter p(this);
    p.setPen(QPen(QColor(Qt::red), 2));
    p.setBrush(Qt::NoBrush);
    // The two-unit pen is centred on its path, so the rectangle is moved in by one to keep the
    // frame inside the widget.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void PoleRejestru::keyPressEvent(QKeyEvent* e) {
    // This only reports the key, even in a closed box; whether it acts is decided below.
    if (Rodzaj() == RodzajPola::Wartosc && !KlawiszDozwolony(e->key()) && PrzyOdmowie) PrzyOdmowie();
    if (!otwarte_) {
        e->ignore();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore(); // the window's business
        return;
    }
    // No pasting (Shift+Insert pastes too): it would bring in characters
    // the box refuses. The editing keys of a line edit work (select all,
    // delete a word, move and select by word or to either end); every other
    // shortcut is refused.
    if (e->matches(QKeySequence::Paste)) return;
    // Tested before the character filter, since Ctrl combinations often carry control characters,
    // which that filter lets through.
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        if (!KlawiszEdycji(e)) return;
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QString t = e->text();
    // Arrows and similar keys have no text, and Backspace and Delete give control codes; these are
    // commands for the line edit, not characters to check.
    const bool sterujacy = t.isEmpty() || t.at(0).unicode() < 0x20 || t.at(0).unicode() == 0x7F;
    if (!sterujacy && !ZnakDozwolony(t.at(0))) return; // discarded
    QLineEdit::keyPressEvent(e);
}

void PoleRejestru::inputMethodEvent(QInputMethodEvent* e) {
    if (!otwarte_) {
        e->ignore();
        return;
    }
    // An input method types too: its committed text keeps only the
    // characters a key may bring in. What it is still composing is shown.
    QString przyjete;
    for (QChar c : e->commitString())
        if (ZnakDozwolony(c) && c.unicode() != 8) przyjete += c;
    if (przyjete.size() != e->commitString().size() && PrzyOdmowie) PrzyOdmowie();
    QInputMethodEvent filtrowany(e->preeditString(), e->attributes());
    filtrowany.setCommitString(przyjete, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtrowany);
    e->setAccepted(filtrowany.isAccepted());
}

void PoleRejestru::mouseReleaseEvent(QMouseEvent* e) {
    if (PrzyciskWklejania(e->button())) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void PoleRejestru::mousePressEvent(QMouseEvent* e) {
    // The press is kept from QLineEdit, which would otherwise begin a text selection.
    if (przeciagalne_ && e->button() == Qt::LeftButton) {
        wcisniete_ = true;
        poczatekPrzeciagania_ = e->position().toPoint();
        return;
    }
    if (otwarte_) QLineEdit::mousePressEvent(e);
}

void PoleRejestru::mouseMoveEvent(QMouseEvent* e) {
    // Releasing the button does not clear wcisniete_, so the buttons held now are checked as well.
    if (wcisniete_ && przeciagalne_ && (e->buttons() & Qt::LeftButton)) {
        // With a drag distance of 10, moving 6 across and 3 down gives 9 and does not start a drag
        // yet.
        if ((e->position().toPoint() - poczatekPrzeciagania_).manhattanLength() <
            QApplication::startDragDistance())
            return;
        // Cleared before exec, which blocks until the drop and may swallow the button release.
        wcisniete_ = false;
        auto* dane = new QMimeData;
        dane->setData(TypPrzeciagania, objectName().toUtf8());
        auto* drag = new QDrag(this);
        // The drag takes ownership of the data, and Qt disposes of the drag object afterwards.
        drag->setMimeData(dane);
        drag->exec(Qt::CopyAction);
        return;
    }
    if (otwarte_ && !przeciagalne_) QLineEdit::mouseMoveEvent(e);
}

void PoleRejestru::mouseDoubleClickEvent(QMouseEvent* e) {
    if (otwarte_ && !przeciagalne_) QLineEdit::mouseDoubleClickEvent(e);
}

PoleRejestru* PoleRejestru::zrodloPrzeciagania(const QMimeData* dane) const {
    if (!dane || !dane->hasFormat(TypPrzeciagania)) return nullptr;
    QWidget* okno = window();
    if (!okno) return nullptr;
    // A name that matches no box in this window gives nullptr, and the drag is then refused.
    return okno->findChild<PoleRejestru*>(QString::fromUtf8(dane->data(TypPrzeciagania)));
}

void PoleRejestru::dragEnterEvent(QDragEnterEvent* e) {
    const PoleRejestru* z = zrodloPrzeciagania(e->mimeData());
    if (z && PrzyjmujeZ(z))
        e->acceptProposedAction();
    else
        e->ignore();
}

void PoleRejestru::dragMoveEvent(QDragMoveEvent* e) {
    // Repeated on each move because Otworz or Zamknij may change the answer during a drag.
    const PoleRejestru* z = zrodloPrzeciagania(e->mimeData());
    if (z && PrzyjmujeZ(z))
        e->acceptProposedAction();
    else
        e->ignore();
}

void PoleRejestru::dropEvent(QDropEvent* e) {
    PoleRejestru* z = zrodloPrzeciagania(e->mimeData());
    if (!z) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    // The text is left untouched here; dropping a box on itself also signals, with both arguments
    // equal.
    emit Upuszczono(this, z);
}

} // namespace kantrix
