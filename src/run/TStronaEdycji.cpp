#include "run/TStronaEdycji.h"

#include "core/StanProcesora.h"
#include "core/TekstyWartosci.h"
#include "run/EdycjaRejestrow.h"

#include <QButtonGroup>
#include <QFrame>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

namespace kantrix {

namespace {

// Design layout of the page (425 × 62): the panel and a row of ten buttons.
constexpr QRect MiejscePanelu{4, 6, 417, 50};
constexpr int PrzyciskX = 6, PrzyciskY = 8, PrzyciskW = 38, PrzyciskH = 34, Odstep = 3;

} // namespace

TStronaEdycji::TStronaEdycji(StanProcesora& stan, LogPracy& log, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), log_(log) {
    setObjectName(QStringLiteral("TStronaEdycji"));
    setGeometry(0, 0, 425, 62);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(MiejscePanelu);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    // The focus parks here after a flag is toggled, so that an open box is left.
    Panel1->setFocusPolicy(Qt::ClickFocus);

    Grupa = new QButtonGroup(this);
    Grupa->setExclusive(true);
    QFont f = font();
    f.setBold(true);
    for (const PrzyciskEdycji& p : PrzyciskiEdycji()) {
        auto* b = new QToolButton(Panel1);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(p.numer));
        b->setText(QString::fromUtf8(p.podpis.data(), int(p.podpis.size())));
        b->setCheckable(true);
        b->setAutoRaise(false);
        b->setFont(f);
        // Like speed buttons elsewhere, these never take the focus: pressing
        // one leaves the open box only when its action moves the focus.
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(PrzyciskX + (p.numer - 1) * (PrzyciskW + Odstep), PrzyciskY, PrzyciskW, PrzyciskH);
        Grupa->addButton(b, p.numer);
        przyciski_[std::size_t(p.numer)] = b;
    }
    przyciski_[1]->setChecked(true);
    connect(Grupa, &QButtonGroup::idClicked, this, &TStronaEdycji::SpeedButtonClick);
}

QAbstractButton* TStronaEdycji::SpeedButton(int k) const {
    return k >= 1 && k <= 10 ? przyciski_[std::size_t(k)] : nullptr;
}

void TStronaEdycji::SpeedButtonClick(int k) {
    QAbstractButton* b = SpeedButton(k);
    if (!b) return;
    b->setChecked(true);
    const PrzyciskEdycji& p = PrzyciskiEdycji()[std::size_t(k - 1)];
    if (Wybielanie_Edit) Wybielanie_Edit();
    if (p.dzialanie == DzialanieEdycji::Otworz) {
        if (OtworzDoEdycji) OtworzDoEdycji(p.rejestr);
        return;
    }
    const int nowa = PrzelaczFlage(stan_, log_, p.rejestr);
    if (PokazFlage) PokazFlage(p.rejestr, TekstDziesietny(nowa));
    Panel1->setFocus(Qt::OtherFocusReason);
}

void PolaczStrony(QTabBar* tabSet1, QStackedWidget* notebook1, int numerEdycji, TStronaEdycji* edycja,
                  QWidget* makro, std::function<void()> Notebook1PageChanged) {
    QObject::connect(notebook1, &QStackedWidget::currentChanged, notebook1,
                     [zmiana = std::move(Notebook1PageChanged)](int) {
                         if (zmiana) zmiana();
                     });
    QObject::connect(tabSet1, &QTabBar::currentChanged, notebook1, [=](int strona) {
        if (strona < 0 || strona == notebook1->currentIndex()) return;
        // Leaving the page: the open box loses the focus while the page is
        // still "Edycja", so its exit handler stores the value.
        if (notebook1->currentIndex() == numerEdycji) notebook1->setFocus(Qt::OtherFocusReason);
        notebook1->setCurrentIndex(strona);
        if (strona == numerEdycji) {
            if (edycja) edycja->WybierzLK();
        } else if (makro) {
            makro->setFocus(Qt::OtherFocusReason);
        }
    });
    // A click on the tab already chosen chooses its page again: on "Edycja"
    // the "LK" button is pressed once more.
    QObject::connect(tabSet1, &QTabBar::tabBarClicked, notebook1, [=](int strona) {
        if (strona < 0 || strona != tabSet1->currentIndex() || strona != notebook1->currentIndex()) return;
        if (strona == numerEdycji) {
            if (edycja) edycja->WybierzLK();
        } else if (makro) {
            makro->setFocus(Qt::OtherFocusReason);
        }
    });
}

} // namespace kantrix
