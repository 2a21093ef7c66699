#include "pao/TRozkaz_rozszerzony.h"

#include "app/Pomoc.h"
#include "pao/TRozkaz_zwykly.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace kantrix {

namespace {

// Design layout of the dialog (pixels): control, x, y, width, height.
struct Miejsce {
    int x, y, w, h;
};
constexpr Miejsce kLabel3{20, 12, 420, 26};
constexpr Miejsce kCombo{20, 50, 420, 24};
constexpr Miejsce kEtykietaAOP{20, 92, 290, 24};
constexpr Miejsce kAOP{320, 92, 120, 24};
constexpr Miejsce kEtykietaN{20, 126, 290, 24};
constexpr Miejsce kN{320, 126, 120, 24};
constexpr Miejsce kZatwierdz{70, 170, 140, 34};
constexpr Miejsce kAnuluj{250, 170, 140, 34};
constexpr int kSzerokosc = 460, kWysokosc = 220;

void Umiesc(QWidget* w, const Miejsce& m) {
    w->setGeometry(m.x, m.y, m.w, m.h);
}

} // namespace

TRozkaz_rozszerzony::TRozkaz_rozszerzony(PamiecOperacyjna& pamiec, QWidget* rodzic)
    : QDialog(rodzic), pamiec_(pamiec) {
    setObjectName(QStringLiteral("Rozkaz_rozszerzony"));
    setWindowTitle(QStringLiteral("Rozkaz rozszerzony"));
    setFixedSize(kSzerokosc, kWysokosc);
    setModal(true);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Umiesc(Label3, kLabel3);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFrameShape(QFrame::Box);
    Label3->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Umiesc(ComboBox1, kCombo);
    for (auto t : RozkazyRozszerzone)
        ComboBox1->addItem(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    UstawKontekstPomocy(ComboBox1, 203);

    Umiesc(new QLabel(QStringLiteral("AOP    rozszerzenie pola kodu operacji"), this), kEtykietaAOP);
    SpinEdit1 = new PoleLiczbowe(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, 15);
    Umiesc(SpinEdit1, kAOP);
    UstawKontekstPomocy(SpinEdit1, 203);

    Umiesc(new QLabel(QStringLiteral("N        dodatnia  liczba"), this), kEtykietaN);
    SpinEdit2 = new PoleLiczbowe(this);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(0, 127);
    Umiesc(SpinEdit2, kN);
    UstawKontekstPomocy(SpinEdit2, 203);

    BitBtn1 = new QPushButton(QStringLiteral("&Zatwierdź"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Umiesc(BitBtn1, kZatwierdz);
    BitBtn2 = new QPushButton(QStringLiteral("&Anuluj"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    Umiesc(BitBtn2, kAnuluj);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (k >= 0 && SpinEdit1->value() != k) SpinEdit1->setValue(k);
    });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int aop) {
        if (ComboBox1->currentIndex() != aop) ComboBox1->setCurrentIndex(aop);
    });
    connect(SpinEdit1, &QAbstractSpinBox::editingFinished, SpinEdit1, [this] { SpinEdit1->Uzgodnij(); });
    connect(SpinEdit2, &QAbstractSpinBox::editingFinished, SpinEdit2, [this] { SpinEdit2->Uzgodnij(); });
    SpinEdit1->PrzyEnter = [this] { BitBtn1Click(); };
    SpinEdit2->PrzyEnter = [this] { BitBtn1Click(); };
    connect(BitBtn1, &QPushButton::clicked, this, &TRozkaz_rozszerzony::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    UstawDomyslne();
}

void TRozkaz_rozszerzony::UstawDomyslne() {
    SpinEdit1->setValue(0);
    ComboBox1->setCurrentIndex(0);
    SpinEdit2->setValue(0);
}

void TRozkaz_rozszerzony::Wypelnij(const KomorkaPAO& komorka) {
    const unsigned s = komorka.zajeta ? komorka.slowo : 0u;
    SpinEdit1->setValue(static_cast<int>((s >> 7) & 15u));
    ComboBox1->setCurrentIndex(SpinEdit1->value());
    SpinEdit2->setValue(static_cast<int>(s & 127u));
}

int TRozkaz_rozszerzony::Otworz(int adres) {
    adres_ = adres;
    Label3->setText(QStringLiteral("Wiersz %1").arg(adres));
    ComboBox1->setCurrentIndex(SpinEdit1->value());
    return exec();
}

void TRozkaz_rozszerzony::BitBtn1Click() {
    if (!isVisible()) return;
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
