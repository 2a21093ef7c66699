#include "run/TSciezkaDanych.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace kantrix {

namespace {

// One line of the picture: its number and its rectangle in window design
// units. Thick lines are buses.
struct Odcinek {
    int numer;
    int x, y, w, h;
};

constexpr Odcinek Linie[] = {
    // The main bus along the top and down the left side.
    {2, 24, 223, 745, 9},
    {3, 24, 223, 10, 327},
    // The BUS line through the BUS box to the right edge.
    {6, 28, 415, 45, 9},
    {7, 196, 415, 577, 9},
    // Into LK, RAP and RBP.
    {16, 132, 231, 3, 25},
    {1, 28, 294, 105, 3},
    {19, 132, 294, 3, 25},
    {27, 28, 359, 105, 3},
    {28, 132, 359, 3, 25},
    // A: in from the top bus and down to LALU, out to the top bus.
    {11, 308, 223, 3, 90},
    {26, 228, 231, 3, 49},
    {24, 228, 279, 73, 3},
    {25, 300, 263, 3, 19},
    // A to MQ (double word), MQ in and out.
    {8, 372, 254, 45, 3},
    {12, 484, 231, 3, 25},
    {23, 404, 231, 3, 49},
    {21, 404, 279, 73, 3},
    {22, 476, 263, 3, 19},
    // X in and out, X to RALU, the top bus to RALU.
    {13, 660, 231, 3, 25},
    {20, 580, 231, 3, 49},
    {9, 580, 279, 73, 3},
    {17, 652, 263, 3, 19},
    {18, 660, 263, 3, 33},
    {10, 484, 295, 267, 3},
    {15, 484, 295, 3, 31},
    {14, 748, 231, 3, 65},
    // ALU's output to the BUS line: it starts one unit under the ALU box
    // rather than at its edge, so that rounding at any scale leaves no gap.
    {29, 396, 390, 3, 26},
    // The BUS line into RR, LR and RI.
    {30, 308, 423, 3, 15},
    {33, 484, 423, 3, 15},
    {32, 660, 423, 3, 15},
    // RR, LR and RI out to the BUS line.
    {36, 228, 415, 3, 49},
    {34, 228, 463, 73, 3},
    {35, 300, 447, 3, 19},
    {39, 404, 415, 3, 49},
    {37, 404, 463, 73, 3},
    {38, 476, 447, 3, 19},
    {42, 580, 415, 3, 49},
    {40, 580, 463, 73, 3},
    {41, 652, 447, 3, 19},
    // LR and RI counting: back into themselves.
    {44, 548, 441, 9, 3},
    {31, 556, 441, 3, 25},
    {4, 516, 463, 42, 3},
    {43, 516, 450, 3, 15},
    {48, 724, 441, 9, 3},
    {46, 732, 441, 3, 25},
    {45, 692, 463, 42, 3},
    {47, 692, 450, 3, 15},
    // The BUS line into RAE, RAE out to the BUS line.
    {49, 748, 423, 3, 67},
    {51, 660, 487, 89, 3},
    {50, 660, 487, 3, 25},
    {54, 212, 423, 3, 120},
    {52, 212, 543, 449, 3},
    {53, 660, 511, 3, 35},
};

// The adder's own lines: RR to L, LR to R, RI to R.
constexpr Odcinek LinieSumatora[] = {
    {55, 316, 451, 3, 11}, {57, 316, 462, 75, 3}, {56, 388, 464, 3, 17},
    {63, 484, 451, 3, 11}, {62, 484, 462, 83, 3}, {61, 564, 464, 3, 17},
    {64, 660, 451, 3, 11}, {65, 580, 462, 83, 3}, {66, 580, 464, 3, 17},
};

constexpr int Zasloniete[] = {31, 34, 36, 39, 42, 44, 45, 46, 48, 49, 51, 52, 54};

const QColor Zielony(0, 128, 0);
const QColor ObrysLinii(0, 128, 64);

QFrame* NowaLinia(QWidget* rodzic, const Odcinek& o, QPoint poczatek, const QColor& obrys) {
    auto* f = new QFrame(rodzic);
    f->setObjectName(QStringLiteral("Shape%1").arg(o.numer));
    f->setGeometry(QRect(o.x, o.y, o.w, o.h).translated(-poczatek));
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(1);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, Zielony);
    p.setColor(QPalette::WindowText, obrys);
    f->setPalette(p);
    // Lines are picture only: clicks and drops go to what lies beneath.
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    f->setFocusPolicy(Qt::NoFocus);
    f->setProperty("linia", true);
    return f;
}

void RysujALU(QPainter& p, const QPolygon& w) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Zielony, 1, Qt::SolidLine));
    p.setBrush(Zielony);
    p.drawPolygon(w);
}

// The adder panel: a picture area in the button-face colour with the
// adder's V between its boxes L, R and SUM.
class ObrazSumatora : public QFrame {
public:
    explicit ObrazSumatora(QWidget* rodzic) : QFrame(rodzic) {
        setObjectName(QStringLiteral("Panel3"));
        setAutoFillBackground(false);
    }
    void UstawPola(QWidget* l, QWidget* r, QWidget* suma) {
        l_ = l;
        r_ = r;
        suma_ = suma;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor tlo = palette().color(QPalette::Button);
        p.setPen(tlo);
        p.setBrush(tlo);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        if (l_ && r_ && suma_)
            RysujALU(p, TSciezkaDanych::WielokatALU(l_->geometry(), r_->geometry(), suma_->geometry(), true));
    }

private:
    QPointer<QWidget> l_, r_, suma_;
};

} // namespace

TSciezkaDanych::TSciezkaDanych(QWidget* rodzic) : QFrame(rodzic) {
    setObjectName(QStringLiteral("Sciezka"));
    setGeometry(Projekt);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);

    // Lines first: widgets created later (the boxes) lie over them.
    for (const Odcinek& o : Linie)
        linie_[std::size_t(o.numer)] = NowaLinia(this, o, Projekt.topLeft(), ObrysLinii);

    panel_ = new ObrazSumatora(this);
    panel_->setGeometry(QRect(ProjektSumatora).translated(-Projekt.topLeft()));
    for (const Odcinek& o : LinieSumatora)
        linie_[std::size_t(o.numer)] = NowaLinia(panel_, o, ProjektSumatora.topLeft(), Zielony);
    panel_->hide();
}

QFrame* TSciezkaDanych::Linia(int k) const {
    return k >= 0 && k < int(linie_.size()) ? linie_[std::size_t(k)] : nullptr;
}

void TSciezkaDanych::UstawPolaALU(QWidget* lalu, QWidget* ralu, QWidget* alu) {
    lalu_ = lalu;
    ralu_ = ralu;
    alu_ = alu;
    update();
}

void TSciezkaDanych::UstawPolaSumatora(QWidget* l, QWidget* r, QWidget* suma) {
    static_cast<ObrazSumatora*>(panel_)->UstawPola(l, r, suma);
}

void TSciezkaDanych::PokazSumator(bool pokazany) {
    for (int k : Zasloniete)
        linie_[std::size_t(k)]->setVisible(!pokazany);
    panel_->setVisible(pokazany);
    if (!pokazany) return;
    panel_->raise();
    const QRect obszar = panel_->geometry();
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == panel_ || w->property("linia").toBool()) continue;
        if (w->geometry().intersects(obszar) && !obszar.contains(w->geometry())) w->raise();
    }
}

bool TSciezkaDanych::SumatorPokazany() const {
    return !panel_->isHidden();
}

std::span<const int> TSciezkaDanych::LinieZaslonietePrzezSumator() {
    return Zasloniete;
}

QPolygon TSciezkaDanych::WielokatALU(const QRect& L, const QRect& R, const QRect& U, bool sumator) {
    const int dolR = R.top() + R.height();
    const int czubek = sumator ? (dolR + U.top()) / 2 : dolR + 15;
    QPolygon w;
    w << QPoint(L.left(), L.top() + L.height() + 2) << QPoint(L.left() + L.width(), dolR + 2)
      << QPoint((L.left() + R.left() + R.width() - 1) / 2, czubek) << QPoint(R.left() - 1, dolR + 2)
      << QPoint(R.left() + R.width() - 1, dolR + 2) << QPoint(U.left() + U.width(), U.top() - 3)
      << QPoint(U.left(), U.top() - 3);
    return w;
}

void TSciezkaDanych::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (!lalu_ || !ralu_ || !alu_) return;
    QPainter p(this);
    RysujALU(p, WielokatALU(lalu_->geometry(), ralu_->geometry(), alu_->geometry(), false));
}

} // namespace kantrix
