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

// The main window's button table gives "Ćwiczenie" the same help context, 500; the two numbers
// belong together.
constexpr int KontekstCwiczenia = 500;

// The exercise data and the checker's texts are std::string; fromStdString reads them as UTF-8,
// which keeps the Polish letters.
QString Tekst(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace

// Both memories and the notices are kept by reference and must outlive the window. The last step
// calls pokazCwiczenie() with no exercise read, which puts the window into its empty state.
TCwiczenie::TCwiczenie(const PamiecMikroprogramu& pm, const PamiecOperacyjna& pao, Powiadomienia& powiadomienia,
                       QWidget* rodzic)
    : QDialog(rodzic), pm_(pm), pao_(pao), powiadomienia_(powiadomienia) {
    setObjectName(QStringLiteral("TCwiczenie"));
    setWindowTitle(QStringLiteral("Ćwiczenie"));
    UstawKontekstPomocy(this, KontekstCwiczenia);
    resize(640, 560);

    tytul = new QLabel(this);
    tytul->setObjectName(QStringLiteral("Tytul"));
    QFont f = tytul->font();
    f.setBold(true);
    // Relative to the font in use: 10 points become 13.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    tytul->setFont(f);
    tytul->setWordWrap(true);

    tresc = new QPlainTextEdit(this);
    tresc->setObjectName(QStringLiteral("Tresc"));
    tresc->setReadOnly(true);
    tresc->setAccessibleName(QStringLiteral("Treść ćwiczenia"));

    oddanie = new QLabel(this);
    oddanie->setObjectName(QStringLiteral("Oddanie"));
    oddanie->setWordWrap(true);

    listaWynikow = new QTreeWidget(this);
    listaWynikow->setObjectName(QStringLiteral("Wyniki"));
    listaWynikow->setHeaderHidden(true);
    listaWynikow->setColumnCount(1);
    listaWynikow->setAccessibleName(QStringLiteral("Wyniki sprawdzenia"));
    listaWynikow->header()->setStretchLastSection(true);

    podsumowanie = new QLabel(this);
    podsumowanie->setObjectName(QStringLiteral("Wynik"));

    przyciskOtworz = new QPushButton(QStringLiteral("&Otwórz"), this);
    przyciskOtworz->setObjectName(QStringLiteral("Otworz"));
    przyciskOtworz->setToolTip(QStringLiteral("Otwiera inny plik ćwiczenia"));
    przyciskSprawdz = new QPushButton(QStringLiteral("&Sprawdź"), this);
    przyciskSprawdz->setObjectName(QStringLiteral("Sprawdz"));
    przyciskSprawdz->setToolTip(
        QStringLiteral("Uruchamia bieżący mikroprogram i program na każdym przypadku ćwiczenia"));
    przyciskZamknij = new QPushButton(QStringLiteral("&Zamknij"), this);
    przyciskZamknij->setObjectName(QStringLiteral("Zamknij"));

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(przyciskOtworz);
    przyciski->addStretch(1);
    przyciski->addWidget(przyciskSprawdz);
    przyciski->addWidget(przyciskZamknij);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(tytul);
    // The height left by the labels and buttons is shared 2 to 3 between the text and the results:
    // 400 pixels give about 160 and 240.
    uklad->addWidget(tresc, 2);
    uklad->addWidget(oddanie);
    uklad->addWidget(listaWynikow, 3);
    uklad->addWidget(podsumowanie);
    uklad->addLayout(przyciski);

    // The result can be dropped here: Wczytaj() has already refreshed the window or told the
    // error.
    connect(przyciskOtworz, &QPushButton::clicked, this, [this] { WybierzPlik(); });
    connect(przyciskSprawdz, &QPushButton::clicked, this, &TCwiczenie::Sprawdz);
    connect(przyciskZamknij, &QPushButton::clicked, this, &QDialog::accept);
    // Enter runs the check unless another button has the focus.
    przyciskSprawdz->setDefault(true);
    pokazCwiczenie();
}

void TCwiczenie::Pokaz() {
    // An exercise once read is kept between openings, so the chooser comes first only while there
    // is none.
    if (!cwiczenie_ && !WybierzPlik()) return;
    exec();
}

bool TCwiczenie::WybierzPlik() {
    // On the way from Pokaz() this window is not on the screen yet, so the chooser belongs to the
    // parent; from "&Otwórz" it belongs to this window.
    const QString plik = powiadomienia_.PlikDoOdczytu(
        isVisible() ? static_cast<QWidget*>(this) : parentWidget(),
        QStringLiteral("Ćwiczenia (*.cwi)|*.cwi|Wszystkie pliki (*)|*"), QStringLiteral("cwi"));
    // An empty name means the chooser was cancelled; Wczytaj() is then not called and no notice
    // appears.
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
    // Replaced only past the error check, so a refused file leaves the exercise and its listed
    // results alone.
    cwiczenie_ = p.cwiczenie;
    pokazCwiczenie();
    return true;
}

void TCwiczenie::pokazCwiczenie() {
    // The results belong to the exercise they were made for, so they go whenever another one is
    // shown.
    listaWynikow->clear();
    podsumowanie->clear();
    przyciskSprawdz->setEnabled(cwiczenie_.has_value());
    if (!cwiczenie_) {
        tytul->setText(QStringLiteral("Nie otwarto ćwiczenia"));
        tresc->clear();
        oddanie->clear();
        return;
    }
    tytul->setText(Tekst(cwiczenie_->tytul));
    tresc->setPlainText(Tekst(cwiczenie_->tekst));
    // The hand-in line needs both slots; an exercise naming just one of them, or neither, gets no
    // line.
    if (cwiczenie_->slotPM && cwiczenie_->slotPAO)
        oddanie->setText(QStringLiteral("Pracę oddaj w pliku zapisów: mikroprogram w miejscu %1 strony PM, "
                                        "program w miejscu %2 strony PAO.")
                             .arg(*cwiczenie_->slotPM)
                             .arg(*cwiczenie_->slotPAO));
    else
        oddanie->clear();
    // A hidden label takes no room in the layout, so the results move up.
    oddanie->setVisible(!oddanie->text().isEmpty());
}

void TCwiczenie::Sprawdz() {
    if (!cwiczenie_) return;
    // The memories are read through the references at each click, so edits made since the last
    // check count.
    const auto wyniki = sprawdz::SprawdzCwiczenie(*cwiczenie_, pm_, pao_);
    listaWynikow->clear();
    for (const sprawdz::OpisPrzypadku& o : sprawdz::OpiszWyniki(*cwiczenie_, wyniki)) {
        // The tree owns the items made with it as parent, and clear() deletes them together with
        // their child lines.
        auto* przypadek = new QTreeWidgetItem(listaWynikow, {Tekst(o.naglowek)});
        QFont f = przypadek->font(0);
        f.setBold(true);
        przypadek->setFont(0, f);
        przypadek->setForeground(0, o.zaliczony ? QColor(0, 112, 0) : QColor(176, 0, 0));
        for (const std::string& l : o.linie)
            new QTreeWidgetItem(przypadek, {Tekst(l)});
        przypadek->setExpanded(true);
    }
    // Made from the same results as the list, so the count and the items agree.
    podsumowanie->setText(Tekst(sprawdz::Podsumowanie(wyniki)));
}

} // namespace kantrix
