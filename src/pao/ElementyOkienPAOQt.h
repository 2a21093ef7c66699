#pragma once
// Building blocks of the main-memory dialogs: controls at their design
// places, label and field rows, the red "Wiersz N" caption, the mnemonic
// list and the confirm / cancel pair.
#include <QString>
#include <functional>
#include <span>
#include <string_view>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kantrix {

class PoleLiczbowe;

// A control's design place in its dialog (pixels).
struct Miejsce {
    int x, y, w, h;
};

void Umiesc(QWidget* w, const Miejsce& m);

// Rows of a label on the left and a field on the right, one below another.
struct UkladWierszy {
    int yPierwszego;
    int odstep;
    int xEtykiety, wEtykiety;
    int xPola, wPola;
    int wysokosc = 24;

    Miejsce Etykieta(int wiersz) const { return {xEtykiety, y(wiersz), wEtykiety, wysokosc}; }
    Miejsce Pole(int wiersz) const { return {xPola, y(wiersz), wPola, wysokosc}; }
    int y(int wiersz) const { return yPierwszego + wiersz * odstep; }
};

// A plain label at its place.
QLabel* Etykieta(QWidget* rodzic, const QString& tekst, const Miejsce& m);

// The red bold caption that names the edited row; `wRamce` centres it in a box.
QLabel* CzerwonyNaglowek(QWidget* rodzic, const QString& nazwa, const Miejsce& m, bool wRamce);

// The list of mnemonics, one item a text, with its help context.
QComboBox* ListaMnemonikow(QWidget* rodzic, std::span<const std::string_view> teksty, const Miejsce& m,
                           int kontekst);

// A number field with its range and help context.
PoleLiczbowe* PoleWiersza(QWidget* rodzic, const QString& nazwa, int od, int doWartosci, const Miejsce& m,
                          int kontekst);

// A field that brings its text into range when editing ends and runs
// `przyEnter` on Enter.
void PodlaczPole(PoleLiczbowe* pole, std::function<void()> przyEnter);

// The mnemonic list and the number field of its code follow each other.
// Choosing an item sets the number (an item outside the field's range gives
// the nearer bound, and the list moves there). A number typed into the field
// selects its item as it is typed, a number out of range the item of the
// nearer bound, while the typed text stays as it is: the field brings it into
// range only when it is left or read.
void PolaczListeZPolem(QComboBox* lista, PoleLiczbowe* pole);

// Room in the window's title bar for its whole title (with the bar's icon,
// buttons and margins, in a title font a little larger and bold): a fixed-size
// dialog narrower than that is widened, its controls moved to the middle.
// Called once its controls are in place.
void MiejsceNaTytul(QWidget* okno);

// "&Zatwierdź" (BitBtn1) and "&Anuluj" (BitBtn2) at their places.
void PrzyciskiDialogu(QWidget* rodzic, QPushButton*& zatwierdz, QPushButton*& anuluj,
                      const Miejsce& mZatwierdz, const Miejsce& mAnuluj);

} // namespace kantrix
