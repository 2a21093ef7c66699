/*
 * Asks what kind of content a cell gets and hands over to the matching edit dialog, which does the
 * writing; nothing is stored here. Otworz remembers the address and resets both instruction
 * dialogs, then a kind button opens one of the three borrowed dialogs on top of this one and
 * closes this one when it returns.
 */
#include "pao/TTYP_PAO.h"

#include "okna/PomocQt.h"
#include "pao/ElementyOkienPAOQt.h"
#include "pao/PamiecOperacyjna.h"
#include "pao/TRozkaz_rozszerzony.h"
#include "pao/TRozkaz_zwykly.h"
#include "pao/TWartoscPAO.h"

#include <QPushButton>

namespace kantrix {

namespace {

// Design layout: the four buttons one below another.
struct Przycisk {
    const char* napis;
    int y;
    int kontekst; // 0: none of its own
};
// The order must match the array of member pointers in the constructor: entry 0 becomes BitBtn1,
// entry 3 BitBtn4.
constexpr Przycisk kPrzyciski[4] = {
    {"&DANA", 16, 201},
    {"ROZKAZ   &zwykły", 62, 202},
    {"ROZKAZ   &rozszerzony", 108, 203},
    {"&Anuluj", 166, 0},
};
constexpr int kX = 30, kSzerokoscPrzycisku = 220, kWysokoscPrzycisku = 36;
constexpr int kSzerokosc = 280, kWysokosc = 220;

} // namespace

TTYP_PAO::TTYP_PAO(PamiecOperacyjna& pamiec, TWartoscPAO& wartosc, TRozkaz_zwykly& zwykly,
                   TRozkaz_rozszerzony& rozszerzony, QWidget* rodzic)
    : QDialog(rodzic), pamiec_(pamiec), wartosc_(wartosc), zwykly_(zwykly), rozszerzony_(rozszerzony) {
    setObjectName(QStringLiteral("TYP_PAO"));
    setWindowTitle(QStringLiteral("Rodzaj komórki"));
    setFixedSize(kSzerokosc, kWysokosc);
    setModal(true);

    QPushButton** przyciski[4] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4};
    for (int i = 0; i < 4; ++i) {
        const auto& p = kPrzyciski[i];
        auto* b = new QPushButton(QString::fromUtf8(p.napis), this);
        b->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
        b->setGeometry(kX, p.y, kSzerokoscPrzycisku, kWysokoscPrzycisku);
        if (p.kontekst) UstawKontekstPomocy(b, p.kontekst);
        *przyciski[i] = b;
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TTYP_PAO::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TTYP_PAO::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TTYP_PAO::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
    MiejsceNaTytul(this);
}

int TTYP_PAO::Otworz(int adres) {
    adres_ = adres;
    // The instruction dialogs keep their last contents, so fields from an earlier cell would
    // otherwise show up again. The data dialog needs no reset: it is given its text on opening.
    zwykly_.UstawDomyslne();
    rozszerzony_.UstawDomyslne();
    BitBtn1->setFocus(Qt::OtherFocusReason);
    return exec();
}

void TTYP_PAO::BitBtn1Click() {
    const auto hex = TekstHexKomorki(pamiec_.Czytaj(adres_));
    wartosc_.Otworz(adres_, QString::fromStdString(hex));
    // Runs after a cancel in the data dialog too, so an accepted result does not mean that the
    // cell was written.
    accept();
}

void TTYP_PAO::BitBtn2Click() {
    zwykly_.Otworz(adres_);
    accept();
}

void TTYP_PAO::BitBtn3Click() {
    rozszerzony_.Otworz(adres_);
    accept();
}

} // namespace kantrix
