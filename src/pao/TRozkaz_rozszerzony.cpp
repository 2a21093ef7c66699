/*
 * Edits the two fields of an extended instruction, AOP in bits 7 to 10 and N in bits 0 to 6, and
 * stores the composed word in one memory cell. UstawDomyslne or Wypelnij loads the fields first;
 * Otworz then takes the address and blocks until the dialog closes. Only BitBtn1Click writes to
 * memory, so cancelling leaves the cell as it was.
 */
#include "pao/TRozkaz_rozszerzony.h"

#include "pao/ElementyOkienPAOQt.h"
#include "pao/TRozkaz_zwykly.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace kantrix {

namespace {

// Design layout of the dialog (pixels).
constexpr Miejsce kLabel3{20, 12, 420, 26};
constexpr Miejsce kCombo{20, 50, 420, 24};
constexpr UkladWierszy kWiersze{92, 34, 20, 290, 320, 120}; // AOP, N
constexpr Miejsce kZatwierdz{70, 170, 140, 34};
constexpr Miejsce kAnuluj{250, 170, 140, 34};
constexpr int kSzerokosc = 460, kWysokosc = 220;

} // namespace

TRozkaz_rozszerzony::TRozkaz_rozszerzony(PamiecOperacyjna& pamiec, QWidget* rodzic)
    : QDialog(rodzic), pamiec_(pamiec) {
    setObjectName(QStringLiteral("Rozkaz_rozszerzony"));
    setWindowTitle(QStringLiteral("Rozkaz rozszerzony"));
    setFixedSize(kSzerokosc, kWysokosc);
    setModal(true);

    Label3 = CzerwonyNaglowek(this, QStringLiteral("Label3"), kLabel3, true);
    ComboBox1 = ListaMnemonikow(this, RozkazyRozszerzone, kCombo, 203);

    Etykieta(this, QStringLiteral("AOP    rozszerzenie pola kodu operacji"), kWiersze.Etykieta(0));
    SpinEdit1 = PoleWiersza(this, QStringLiteral("SpinEdit1"), 0, 15, kWiersze.Pole(0), 203);

    Etykieta(this, QStringLiteral("N        dodatnia  liczba"), kWiersze.Etykieta(1));
    SpinEdit2 = PoleWiersza(this, QStringLiteral("SpinEdit2"), 0, 127, kWiersze.Pole(1), 203);

    PrzyciskiDialogu(this, BitBtn1, BitBtn2, kZatwierdz, kAnuluj);

    PolaczListeZPolem(ComboBox1, SpinEdit1);
    PodlaczPole(SpinEdit1, [this] { BitBtn1Click(); });
    PodlaczPole(SpinEdit2, [this] { BitBtn1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &TRozkaz_rozszerzony::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    MiejsceNaTytul(this);

    UstawDomyslne();
}

void TRozkaz_rozszerzony::UstawDomyslne() {
    SpinEdit1->setValue(0);
    ComboBox1->setCurrentIndex(0);
    SpinEdit2->setValue(0);
}

// An empty cell is read as word 0, giving AOP 0 and N 0. For the word 649 the fields are 649 >> 7
// = 5 for AOP and 649 & 127 = 9 for N.
void TRozkaz_rozszerzony::Wypelnij(const KomorkaPAO& komorka) {
    const unsigned s = komorka.zajeta ? komorka.slowo : 0u;
    SpinEdit1->setValue(static_cast<int>((s >> 7) & 15u));
    ComboBox1->setCurrentIndex(SpinEdit1->value());
    SpinEdit2->setValue(static_cast<int>(s & 127u));
}

// Shows whatever the fields already hold, so they have to be loaded beforehand; the list is set
// again to the row numbered like AOP.
int TRozkaz_rozszerzony::Otworz(int adres) {
    adres_ = adres;
    Label3->setText(QStringLiteral("Wiersz %1").arg(adres));
    ComboBox1->setCurrentIndex(SpinEdit1->value());
    return exec();
}

void TRozkaz_rozszerzony::BitBtn1Click() {
    // A confirm that arrives while the dialog is not on screen must not write to the cell.
    if (!isVisible()) return;
    // Uzgodnij rather than value(): a box may still show a typed 200, which N has to bring down to
    // 127.
    const int aop = SpinEdit1->Uzgodnij();
    const int n = SpinEdit2->Uzgodnij();
    pamiec_.Ustaw(adres_, ZlozRozkazRozszerzony(aop, n), FormatKomorki::RR);
    accept();
}

void TRozkaz_rozszerzony::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Enter right after opening cancels.
    BitBtn2->setFocus(Qt::OtherFocusReason);
}

} // namespace kantrix
