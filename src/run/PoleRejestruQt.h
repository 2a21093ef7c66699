#pragma once
// A register box of the run window: a one-line text box that is normally
// closed (the program writes it, the user cannot type into it) and
// draggable (a mouse press drags its value to an open box). Opening it for
// editing or for a knowledge-check question highlights it and lets the
// user type a value.
#include "run/OdczytPola.h"
#include "run/UkladTTRYB_RUN.h"

#include <QLineEdit>
#include <QPoint>
#include <functional>

class QKeyEvent;
class QMimeData;

namespace kantrix {

class PoleRejestru : public QLineEdit {
    Q_OBJECT
public:
    // The MIME type of a dragged value; the data is the source box's object name.
    static constexpr const char* TypPrzeciagania = "application/x-kantrix-pole-rejestru";

    PoleRejestru(const UkladPola& uklad, QWidget* rodzic);

    int Rejestr() const { return uklad_.rejestr; }
    RodzajPola Rodzaj() const { return uklad_.rodzaj; }
    const UkladPola& Uklad() const { return uklad_; }
    StrazPola Straz() const { return straz_; }

    bool Otwarte() const { return otwarte_; }
    // Fixed: flag boxes, RBPS and the status boxes; never opened, never focused.
    bool Stale() const { return uklad_.rodzaj != RodzajPola::Wartosc; }
    bool Przeciagalne() const { return przeciagalne_; }
    bool Podswietlone() const { return podswietlone_; }
    // True from opening until the text has been read back.
    bool DoOdczytu() const { return doOdczytu_; }
    // A wrong answer was given in this box: it shows the true value in a red
    // frame until the boxes are next returned to normal or the cycle steps on.
    bool Blad() const { return blad_; }
    void OznaczBlad(bool blad);

    // Opens the box (yellow, typing allowed, focusable); a question also
    // empties it and leaves it draggable. Fixed boxes stay closed.
    void Otworz(bool pytanie);
    // Yellow without opening (a flag toggled by hand).
    void Podswietl();
    // Back to the usual state: normal colour, closed, draggable, no red frame.
    void Zamknij();
    // Replaces the text with its read-back form and returns the value.
    std::int16_t Odczytaj();
    // Text put in by a drop: to be read back like typed text.
    void Wstaw(const QString& tekst);

    // Whether a value dragged from `zrodlo` may be dropped here.
    bool PrzyjmujeZ(const PoleRejestru* zrodlo) const { return otwarte_ || zrodlo == this; }

    // Refused key in a value box (the beep).
    std::function<void()> PrzyOdmowie;

signals:
    // A closed box received the focus; the window passes it on.
    void ZamknieteWejscie(PoleRejestru* pole);
    // The focus left the box.
    void Opuszczone(PoleRejestru* pole);
    // A value was dropped on the box from `zrodlo`.
    void Upuszczono(PoleRejestru* cel, PoleRejestru* zrodlo);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    PoleRejestru* zrodloPrzeciagania(const QMimeData* dane) const;
    void ustawKolor();

    const UkladPola& uklad_;
    StrazPola straz_;
    bool otwarte_ = false;
    bool przeciagalne_ = true;
    bool podswietlone_ = false;
    bool doOdczytu_ = false;
    bool blad_ = false;
    QPoint poczatekPrzeciagania_;
    bool wcisniete_ = false;
};

// Key rules of a value box. A typed character passes when it is backspace,
// "-", a digit, A to F, a to f, H or h.
bool ZnakDozwolony(QChar c);
// The mouse button that pastes the window system's selection where it has
// one (on X11): its release never reaches the line edit, refused like any
// other paste.
bool PrzyciskWklejania(Qt::MouseButton przycisk);
// A shortcut of line editing that a value box keeps: select all, delete a
// word back or forward, move or select by word or to the start or end, copy.
bool KlawiszEdycji(const QKeyEvent* e);
// A key (Qt key code) that goes down without the beep: backspace, Enter,
// "-", digits, A to F, H; and the modifier keys alone.
bool KlawiszDozwolony(int klawisz);

} // namespace kantrix
