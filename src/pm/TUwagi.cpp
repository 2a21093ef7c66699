// Not one of the scaled work windows: a small tool window with a layout.
#include "pm/TUwagi.h"

#include "core/Pola.h"
#include "okna/PomocQt.h"
#include "pm/ModelTabeliPMQt.h"
#include "pm/PamiecMikroprogramu.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

namespace kantrix {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString Tekst(std::string_view t) {
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

// The field number of a warning's column header; S1 when it names none.
int NumerPola(const std::string& naglowek) {
    // Compares the text with each column header in turn, so the warning's field name must match
    // NaglowekPola exactly to be found.
    for (int p = pole::S1; p <= pole::NA; ++p)
        if (NaglowekPola(p) == naglowek) return p;
    return pole::S1;
}

QString Linia(const sprawdz::Ostrzezenie& o) {
    return Tekst(o.pole) + QStringLiteral(" – ") + Tekst(sprawdz::NazwaReguly(o.regula)) + QStringLiteral(": ") +
           Tekst(o.opis);
}

} // namespace

TUwagi::TUwagi(const PamiecMikroprogramu& pm, ModelTabeliPM& model, QWidget* okno)
    : QWidget(okno, Qt::Tool), pm_(pm), model_(model), okno_(okno) {
    setObjectName(QStringLiteral("TUwagi"));
    setWindowTitle(QStringLiteral("Uwagi do mikroprogramu"));
    UstawKontekstPomocy(this, 100);
    resize(640, 300);

    lista = new QTreeWidget(this);
    lista->setObjectName(QStringLiteral("lista"));
    lista->setAccessibleName(QStringLiteral("Uwagi do mikroprogramu"));
    lista->setColumnCount(4);
    lista->setHeaderLabels({QStringLiteral("Wiersz"), QStringLiteral("Pole"), QStringLiteral("Reguła"),
                            QStringLiteral("Opis")});
    lista->setRootIsDecorated(false);
    lista->setUniformRowHeights(true);
    lista->header()->setStretchLastSection(true);
    lista->header()->resizeSection(0, 60);
    lista->header()->resizeSection(1, 50);
    lista->header()->resizeSection(2, 170);
    szczegoly = new QLabel(this);
    szczegoly->setObjectName(QStringLiteral("szczegoly"));
    szczegoly->setWordWrap(true);
    szczegoly->setTextFormat(Qt::PlainText);
    szczegoly->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for a row's few warnings, however long their lines wrap.
    szczegoly->setMinimumHeight(szczegoly->fontMetrics().lineSpacing() * 5);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(lista, 1);
    uklad->addWidget(szczegoly);

    // Reads back the address and field number that pokazWyniki stored under UserRole in columns 0
    // and 1, so the visible texts are never parsed.
    connect(lista, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* w) {
        if (!w || !DoKomorki) return;
        DoKomorki(w->data(0, Qt::UserRole).toInt(), w->data(1, Qt::UserRole).toInt());
    });

    odlozone_ = new QTimer(this);
    odlozone_->setSingleShot(true);
    // A zero interval fires when control returns to the event loop. Each further notice restarts
    // the timer, so 256 rows changed in one go lead to a single Odswiez.
    odlozone_->setInterval(0);
    connect(odlozone_, &QTimer::timeout, this, &TUwagi::Odswiez);
    // The changed address is ignored, since Lint is given the whole memory anyway.
    zmiany_ = pm_.SubskrybujZmiany([this](int) {
        if (wlaczone_) odlozone_->start();
    });
    okno_->installEventFilter(this);
    // PoSprawdzeniu is still empty during this first check, so the owner gets no call for it and
    // has to read Ostrzezenia itself.
    Odswiez();
}

TUwagi::~TUwagi() {
    // The notice captures this, so the subscription ends before the object is taken apart.
    zmiany_.Zakoncz();
}

void TUwagi::Odswiez() {
    // A direct call drops the check still waiting, which would otherwise repeat the same work.
    odlozone_->stop();
    if (wlaczone_)
        ostrzezenia_ = sprawdz::Lint(pm_);
    else
        ostrzezenia_.clear();
    // Runs when switched off too: the emptied vector is what clears the list and the row marks.
    pokazWyniki();
}

void TUwagi::pokazWyniki() {
    std::map<int, ZnakWiersza> znaki;
    const QIcon ikona = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    lista->clear();
    QList<QTreeWidgetItem*> pozycje;
    for (const sprawdz::Ostrzezenie& o : ostrzezenia_) {
        // Warnings of one address share one mark. Two warnings on row 5 give one entry in znaki
        // with a two-line text, but two items in the list.
        ZnakWiersza& z = znaki[o.wiersz];
        z.ikona = ikona;
        z.opis += (z.opis.isEmpty() ? QString() : QStringLiteral("\n")) + Linia(o);
        auto* w = new QTreeWidgetItem({QString::number(o.wiersz), Tekst(o.pole),
                                       Tekst(sprawdz::NazwaReguly(o.regula)), Tekst(o.opis)});
        // Stored as integers for the itemActivated handler; column 1 shows the field's name but
        // carries its number.
        w->setData(0, Qt::UserRole, o.wiersz);
        w->setData(1, Qt::UserRole, NumerPola(o.pole));
        w->setToolTip(3, Tekst(o.opis));
        pozycje.append(w);
    }
    lista->addTopLevelItems(pozycje);
    model_.UstawZnakiWierszy(std::move(znaki));
    // The cursor has not moved, but the warnings of its row may have changed, so the details are
    // rebuilt from the remembered address.
    PokazWiersz(wiersz_);
    if (PoSprawdzeniu) PoSprawdzeniu();
}

QString TUwagi::OpisWiersza(int adres) const {
    QString opis;
    for (const sprawdz::Ostrzezenie& o : ostrzezenia_)
        if (o.wiersz == adres) opis += (opis.isEmpty() ? QString() : QStringLiteral("\n")) + Linia(o);
    return opis;
}

void TUwagi::PokazWiersz(int adres) {
    // Remembered even when there are no warnings, so that the next check describes the right row.
    wiersz_ = adres;
    const QString opis = OpisWiersza(adres);
    // Tests the whole list first: an empty one, also the result of switching off, gives the
    // general text, and a row without warnings is named only when other rows have some.
    if (ostrzezenia_.empty())
        szczegoly->setText(QStringLiteral("Brak uwag."));
    else if (opis.isEmpty())
        szczegoly->setText(QStringLiteral("Wiersz %1: bez uwag.").arg(adres));
    else
        szczegoly->setText(QStringLiteral("Wiersz %1:\n%2").arg(adres).arg(opis));
}

void TUwagi::UstawWlaczone(bool wlaczone) {
    if (wlaczone_ == wlaczone) return;
    wlaczone_ = wlaczone;
    Odswiez();
    // With the editor hidden the window stays hidden as well; eventFilter shows it at the editor's
    // next Show.
    setVisible(wlaczone_ && okno_->isVisible());
}

void TUwagi::showEvent(QShowEvent* e) {
    // First shown in the editor's lower right corner, then where the user leaves it.
    if (!umieszczony_) {
        // The position leaves 24 pixels to the corner. For an editor at 0,0 sized 1000 by 700,
        // right() is 999 and bottom() 699, so a 640 by 300 window moves to 335,375.
        const QRect g = okno_->geometry();
        move(g.right() - width() - 24, g.bottom() - height() - 24);
        umieszczony_ = true;
    }
    QWidget::showEvent(e);
}

bool TUwagi::eventFilter(QObject* o, QEvent* e) {
    // Shown and hidden with the editor while switched on.
    if (o == okno_ && wlaczone_) {
        // The event is only observed and goes on to the editor.
        if (e->type() == QEvent::Show) show();
        if (e->type() == QEvent::Hide) hide();
    }
    return QWidget::eventFilter(o, e);
}

} // namespace kantrix
