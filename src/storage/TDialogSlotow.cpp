/*
 * Builds a fixed-size dialog of three stacked pages, each with five slot lines, an action button
 * and a cancel button. Description numbers 1 to 15 tie it together: they name the radio buttons,
 * index their array and are what is remembered as each page's selection. Clicks arrive at virtual
 * methods, so a derived dialog supplies the action and may extend the selection. The page in force
 * is held apart from the tab strip, which is made to follow it.
 */
#include "storage/TDialogSlotow.h"

#include "okna/PowiadomieniaQt.h"
#include "storage/BladPliku.h"
#include "storage/DostepDoPliku.h"
#include "storage/PlikZapisow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

namespace kantrix {

namespace {
// Design of the dialog, in pixels.
constexpr int Szerokosc = 420, Wysokosc = 280, WysokoscZakladek = 26;
constexpr int SlotX = 16, SlotY = 20, SlotOdstep = 40, SlotWysokosc = 26;
constexpr int PrzyciskX = 310, PrzyciskY = 24, PrzyciskW = 95, PrzyciskH = 33;

// A slot line is selected by a click anywhere on it, not only on its text.
class PrzyciskSlotu : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& p) const override { return rect().contains(p); }
};
} // namespace

TDialogSlotow::TDialogSlotow(Powiadomienia& powiadomienia, QWidget* rodzic, const QString& tytul,
                             int szerokoscSlotu, const std::array<QString, 3>& napisyAkcji)
    : QDialog(rodzic), pow_(powiadomienia) {
    setWindowTitle(tytul);
    setFixedSize(Szerokosc, Wysokosc);

    strony_ = new QStackedWidget(this);
    strony_->setGeometry(0, 0, Szerokosc, Wysokosc - WysokoscZakladek);

    // The tab strip only names the page the caller chose.
    zakladki_ = new QTabBar(this);
    zakladki_->setShape(QTabBar::RoundedSouth);
    zakladki_->setDrawBase(false);
    for (const char* nazwa : {"        PAO        ", "        PM        ", "        Logi        "})
        zakladki_->addTab(nazwa);
    zakladki_->setAttribute(Qt::WA_TransparentForMouseEvents);
    zakladki_->setFocusPolicy(Qt::NoFocus);
    zakladki_->setGeometry(4, Wysokosc - WysokoscZakladek, Szerokosc - 8, WysokoscZakladek);
    // When the tabs may be chosen (WyborStrony), a click turns the page.
    connect(zakladki_, &QTabBar::currentChanged, this, [this](int i) {
        // Both branches below move the tab and so may raise this signal again; the nested call
        // finds the tab equal to strona_ and stops here. A tab changed while the choice is locked
        // is turned back the same way.
        if (i < 0 || Strona(i) == strona_) return;
        if (wyborStrony_)
            UstawStrone(Strona(i));
        else
            zakladki_->setCurrentIndex(int(strona_));
    });

    for (int s = 0; s < 3; ++s) {
        auto* strona = new QWidget(strony_);
        strony_->addWidget(strona);
        auto* grupa = new QButtonGroup(strona);
        for (int i = 0; i < 5; ++i) {
            // For s = 1 and i = 2 this gives 8, the third microprogram slot, in step with
            // sloty::OpisSlotu.
            const int opis = 5 * s + i + 1;
            auto* slot = new PrzyciskSlotu(strona);
            slot->setObjectName(QString("RadioButton%1").arg(opis));
            slot->setGeometry(SlotX, SlotY + SlotOdstep * i, szerokoscSlotu, SlotWysokosc);
            slot->setChecked(opis == wybrany_[std::size_t(s)]);
            grupa->addButton(slot);
            // Bound to clicked, which setChecked() does not emit, so RadioButtonClick can check
            // the button without calling itself.
            connect(slot, &QRadioButton::clicked, this, [this, opis] { RadioButtonClick(opis); });
            sloty_[std::size_t(opis - 1)] = slot;
        }
        auto* akcja = new QPushButton(napisyAkcji[std::size_t(s)], strona);
        akcja->setGeometry(PrzyciskX, PrzyciskY, PrzyciskW, PrzyciskH);
        auto* anuluj = new QPushButton("Anuluj", strona);
        anuluj->setGeometry(PrzyciskX, PrzyciskY + 50, PrzyciskW, PrzyciskH);
        // No default button: Enter in a description field confirms through
        // the field itself, never through whichever button is default; Esc
        // still cancels.
        for (auto* b : {akcja, anuluj}) {
            b->setAutoDefault(false);
            b->setDefault(false);
        }
        connect(akcja, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
        connect(anuluj, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
        akcja_[std::size_t(s)] = akcja;
        anuluj_[std::size_t(s)] = anuluj;
    }
}

// Pages were added in the order of Strona's values, so the value is also the index in the stack.
QWidget* TDialogSlotow::StronaOkna(Strona s) const {
    return strony_->widget(int(s));
}

void TDialogSlotow::UstawStrone(Strona s) {
    // Set before the tab moves: the currentChanged handler compares against it and would otherwise
    // turn the tab back.
    strona_ = s;
    strony_->setCurrentIndex(int(s));
    zakladki_->setCurrentIndex(int(s));
}

void TDialogSlotow::WyborStrony(bool wolny) {
    wyborStrony_ = wolny;
    zakladki_->setAttribute(Qt::WA_TransparentForMouseEvents, !wolny);
    zakladki_->setFocusPolicy(wolny ? Qt::StrongFocus : Qt::NoFocus);
}

// The number alone picks the page: 13 gives (13 - 1) / 5 = 2, the logs, whichever page is showing.
// It must lie within 1 to 15, as both arrays are indexed from it unchecked.
void TDialogSlotow::RadioButtonClick(int opis) {
    wybrany(StronaOpisu(opis)) = opis;
    Slot(opis)->setChecked(true);
}

void TDialogSlotow::ZglosBlad(const BladPliku& blad) {
    pow_.Informacja(oknoUzytkownika(), TekstBleduPliku(blad), "Uwaga");
}

void TDialogSlotow::OstrzezOBrakuBlokad() {
    // Both calls go by plik_, so it must already name the slot file.
    if (OdbierzBrakBlokad(plik_)) pow_.Informacja(oknoUzytkownika(), TekstBrakuBlokad(plik_), "Uwaga");
}

} // namespace kantrix
