// Not one of the scaled work windows: it uses layouts, and the text and the
// results fill whatever size the user gives it.
#include "app/TCwiczenie.h"

#include "okna/PomocQt.h"
#include "okna/PowiadomieniaQt.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kantrix {

namespace {

constexpr int KontekstCwiczenia = 500;

QString Tekst(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace

TCwiczenie::TCwiczenie(const PamiecMikroprogramu& pm, const PamiecOperacyjna& pao, Powiadomienia& powiadomienia,
                       QWidget* rodzic)
    : QDialog(rodzic), pm_(pm), pao_(pao), powiadomienia_(powiadomienia) {
    setObjectName(QStringLiteral("TCwiczenie"));
    setWindowTitle(QStringLiteral("Ćwiczenie"));
    UstawKontekstPomocy(this, KontekstCwiczenia);
    resize(640, 560);

    Tytul = new QLabel(this);
    Tytul->setObjectName(QStringLiteral("Tytul"));
    QFont f = Tytul->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    Tytul->setFont(f);
    Tytul->setWordWrap(true);

    Tresc = new QPlainTextEdit(this);
    Tresc->setObjectName(QStringLiteral("Tresc"));
    Tresc->setReadOnly(true);
    Tresc->setAccessibleName(QStringLiteral("Treść ćwiczenia"));

    Oddanie = new QLabel(this);
    Oddanie->setObjectName(QStringLiteral("Oddanie"));
    Oddanie->setWordWrap(true);

    Wyniki = new QTreeWidget(this);
    Wyniki->setObjectName(QStringLiteral("Wyniki"));
    Wyniki->setHeaderHidden(true);
    Wyniki->setColumnCount(1);
    Wyniki->setAccessibleName(QStringLiteral("Wyniki sprawdzenia"));
    Wyniki->header()->setStretchLastSection(true);

    Wynik = new QLabel(this);
    Wynik->setObjectName(QStringLiteral("Wynik"));

    Otworz = new QPushButton(QStringLiteral("&Otwórz"), this);
    Otworz->setObjectName(QStringLiteral("Otworz"));
    Otworz->setToolTip(QStringLiteral("Otwiera inny plik ćwiczenia"));
    Sprawdzenie = new QPushButton(QStringLiteral("&Sprawdź"), this);
    Sprawdzenie->setObjectName(QStringLiteral("Sprawdz"));
    Sprawdzenie->setToolTip(
        QStringLiteral("Uruchamia bieżący mikroprogram i program na każdym przypadku ćwiczenia"));
    Zamknij = new QPushButton(QStringLiteral("&Zamknij"), this);
    Zamknij->setObjectName(QStringLiteral("Zamknij"));

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Otworz);
    przyciski->addStretch(1);
    przyciski->addWidget(Sprawdzenie);
    przyciski->addWidget(Zamknij);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Tytul);
    uklad->addWidget(Tresc, 2);
    uklad->addWidget(Oddanie);
    uklad->addWidget(Wyniki, 3);
    uklad->addWidget(Wynik);
    uklad->addLayout(przyciski);

    connect(Otworz, &QPushButton::clicked, this, [this] { WybierzPlik(); });
    connect(Sprawdzenie, &QPushButton::clicked, this, &TCwiczenie::Sprawdz);
    connect(Zamknij, &QPushButton::clicked, this, &QDialog::accept);
    Sprawdzenie->setDefault(true);
    pokazCwiczenie();
}

void TCwiczenie::Pokaz() {
    if (!cwiczenie_ && !WybierzPlik()) return;
    exec();
}

bool TCwiczenie::WybierzPlik() {
    const QString plik = powiadomienia_.PlikDoOdczytu(
        isVisible() ? static_cast<QWidget*>(this) : parentWidget(),
        QStringLiteral("Ćwiczenia (*.cwi)|*.cwi|Wszystkie pliki (*)|*"), QStringLiteral("cwi"));
    return !plik.isEmpty() && Wczytaj(plik);
}

bool TCwiczenie::Wczytaj(const QString& plik) {
    const sprawdz::PlikCwiczenia p = sprawdz::CzytajPlikCwiczenia(std::filesystem::path(plik.toStdString()));
    if (p.blad) {
        powiadomienia_.Informacja(isVisible() ? static_cast<QWidget*>(this) : parentWidget(),
                                  QStringLiteral("Nie można otworzyć ćwiczenia „%1”:\n%2")
                                      .arg(QFileInfo(plik).fileName(), Tekst(sprawdz::TekstBledu(*p.blad))),
                                  QStringLiteral("Uwaga"));
        return false;
    }
    cwiczenie_ = p.cwiczenie;
    pokazCwiczenie();
    return true;
}

void TCwiczenie::pokazCwiczenie() {
    Wyniki->clear();
    Wynik->clear();
    Sprawdzenie->setEnabled(cwiczenie_.has_value());
    if (!cwiczenie_) {
        Tytul->setText(QStringLiteral("Nie otwarto ćwiczenia"));
        Tresc->clear();
        Oddanie->clear();
        return;
    }
    Tytul->setText(Tekst(cwiczenie_->tytul));
    Tresc->setPlainText(Tekst(cwiczenie_->tekst));
    if (cwiczenie_->slotPM && cwiczenie_->slotPAO)
        Oddanie->setText(QStringLiteral("Pracę oddaj w pliku zapisów: mikroprogram w miejscu %1 strony PM, "
                                        "program w miejscu %2 strony PAO.")
                             .arg(*cwiczenie_->slotPM)
                             .arg(*cwiczenie_->slotPAO));
    else
        Oddanie->clear();
    Oddanie->setVisible(!Oddanie->text().isEmpty());
}

void TCwiczenie::Sprawdz() {
    if (!cwiczenie_) return;
    const auto wyniki = sprawdz::SprawdzCwiczenie(*cwiczenie_, pm_, pao_);
    Wyniki->clear();
    for (const sprawdz::OpisPrzypadku& o : sprawdz::OpiszWyniki(*cwiczenie_, wyniki)) {
        auto* przypadek = new QTreeWidgetItem(Wyniki, {Tekst(o.naglowek)});
        QFont f = przypadek->font(0);
        f.setBold(true);
        przypadek->setFont(0, f);
        przypadek->setForeground(0, o.zaliczony ? QColor(0, 112, 0) : QColor(176, 0, 0));
        for (const std::string& l : o.linie)
            new QTreeWidgetItem(przypadek, {Tekst(l)});
        przypadek->setExpanded(true);
    }
    Wynik->setText(Tekst(sprawdz::Podsumowanie(wyniki)));
}

} // namespace kantrix
