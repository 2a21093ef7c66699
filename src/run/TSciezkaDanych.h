#pragma once
// The data-path frame of the run window: the bus lines between the register
// boxes as named child frames (Shape1 ... Shape66) lying under the boxes,
// the ALU drawn as a V-shaped polygon between LALU, RALU and ALU, and the
// address-adder panel (Panel3) that covers the lower part of the picture
// while an effective address is computed.
//
// Every position is given in design units of the window (an 800-pixel-wide
// screen); the frame and its children are scaled with the window.
#include <QFrame>
#include <QPointer>
#include <QPolygon>
#include <QRect>
#include <array>
#include <span>

namespace kantrix {

class TSciezkaDanych : public QFrame {
    Q_OBJECT
public:
    // Where the frame and the adder panel lie in the window (design units).
    // The panel's top edge is the lower edge of RR, LR and RI, so that the
    // adder's lines start right at those boxes.
    static constexpr QRect Projekt{16, 220, 767, 333};
    static constexpr QRect ProjektSumatora{236, 453, 493, 96};

    // The frame at its design place in `rodzic` (the window), lines built,
    // adder panel hidden.
    explicit TSciezkaDanych(QWidget* rodzic = nullptr);

    // A design point of the window in the frame's or in the adder panel's
    // own coordinates: where a box at that point is placed.
    static QPoint WRamce(QPoint wOknie) { return wOknie - Projekt.topLeft(); }
    static QPoint WPaneluSumatora(QPoint wOknie) { return wOknie - ProjektSumatora.topLeft(); }

    // Line Shape<k>, nullptr for a number that names no line.
    QFrame* Linia(int k) const;
    // The adder panel: the boxes l ("L"), r ("R") and aa ("SUM") and their
    // captions go into it.
    QFrame* PanelSumatora() const { return panel_; }

    // The boxes the ALU polygons are drawn between: LALU, RALU and ALU in
    // this frame; l, r and aa in the adder panel. Until they are given,
    // nothing is drawn.
    void UstawPolaALU(QWidget* lalu, QWidget* ralu, QWidget* alu);
    void UstawPolaSumatora(QWidget* l, QWidget* r, QWidget* suma);

    // Shown: the adder panel over the lower picture (RBPS, RAPS, RAE) and
    // the thirteen lines that would stick out around it hidden; a box only
    // touching the panel's edge (RR, LR, RI after rounding) stays in front.
    // Not shown: the panel hidden and those lines back.
    void PokazSumator(bool pokazany);
    bool SumatorPokazany() const;

    // Numbers of the lines the adder panel hides.
    static std::span<const int> LinieZaslonietePrzezSumator();

    // The seven corners of the ALU between the boxes L, R and U (their
    // geometry); on the adder panel the tip lies halfway between the lower
    // edge of R and the top of U.
    static QPolygon WielokatALU(const QRect& L, const QRect& R, const QRect& U, bool sumator);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::array<QFrame*, 67> linie_{};
    QFrame* panel_ = nullptr;
    QPointer<QWidget> lalu_, ralu_, alu_;
};

} // namespace kantrix
