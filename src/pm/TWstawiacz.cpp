#include "pm/TWstawiacz.h"

#include "okna/PomocQt.h"
#include "pm/ElementyWstawiaczy.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace kantrix {

namespace {

// Layout in design units: the radio group on the left, the two buttons to
// its right; the group grows with the number of items.
constexpr int GrupaX = 8, GrupaY = 8, GrupaSzer = 300;
constexpr int WysokoscPozycji = 21, MarginesGrupy = 24;
constexpr int PrzyciskX = 320, PrzyciskSzer = 92, PrzyciskWys = 33;

} // namespace

void WysrodkujNaEkranie(QWidget* okno) {
    QScreen* ekran = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    if (!ekran) return;
    QRect r = okno->frameGeometry();
    r.moveCenter(ekran->availableGeometry().center());
    okno->move(r.topLeft());
}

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
    RadioGroup1->setGeometry(GrupaX, GrupaY, GrupaSzer, wysGrupy);
    UstawKontekstPomocy(RadioGroup1, element.kontekstPomocy);
    UstawKontekstPomocy(this, element.kontekstPomocy);

    grupa_ = new QButtonGroup(this);
    for (int k = 0; k < n; ++k) {
        const auto t = element.pozycje[static_cast<std::size_t>(k)].tekst;
        auto* r =
            new QRadioButton(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())), RadioGroup1);
        r->setGeometry(10, MarginesGrupy + k * WysokoscPozycji, GrupaSzer - 20, WysokoscPozycji);
        grupa_->addButton(r, k);
        Pozycje.push_back(r);
    }

    BitBtn1 = new QPushButton(QStringLiteral("&Wybierz"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Zatwierdza wybór"));
    BitBtn1->setGeometry(PrzyciskX, GrupaY + 8, PrzyciskSzer, PrzyciskWys);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Anuluj"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Nie powoduje zmian w komórce"));
    BitBtn2->setGeometry(PrzyciskX, GrupaY + 8 + PrzyciskWys + 10, PrzyciskSzer, PrzyciskWys);
    // Enter confirms wherever the focus is, so neither button grabs it by focus.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(PrzyciskX + PrzyciskSzer + 12, std::max(GrupaY + wysGrupy + 8, 2 * PrzyciskWys + 40));
}

int TWstawiacz::Zaznaczona() const {
    return grupa_->checkedId();
}

std::optional<int> TWstawiacz::Wybierz(int zaznaczona) {
    if (zaznaczona < 0 || zaznaczona >= static_cast<int>(Pozycje.size())) zaznaczona = 0;
    QRadioButton* r = Pozycje[static_cast<std::size_t>(zaznaczona)];
    r->setChecked(true);
    r->setFocus(Qt::OtherFocusReason);
    if (exec() != QDialog::Accepted) return std::nullopt;
    const int k = Zaznaczona();
    return k < 0 ? 0 : k;
}

void TWstawiacz::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    WysrodkujNaEkranie(this);
}

} // namespace kantrix
