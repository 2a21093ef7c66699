// The run window's picture at the usual screen widths: captions clear of the
// lines, boxes and ALU polygons and wide enough for their text, the narrow
// boxes' font growing with the window, and the memory tables' font small
// enough for every mnemonic to fit its column.
#include "run/TTRYB_RUN.h"

#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "run/PomoceOknaPracy.h"
#include "run/TSciezkaDanych.h"
#include "storage/LogPracy.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/OknoPracy.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kantrix::testy {
namespace {

// The run window built for a screen `szerokosc` pixels wide.
ParametryEkranu Ekran(int szerokosc) {
    ParametryEkranu e;
    e.szerokosc = szerokosc;
    return e;
}

struct OknoNaEkranie : StanowiskoPracy {
    explicit OknoNaEkranie(int szerokosc) : StanowiskoPracy(Ekran(szerokosc)) {}
};

constexpr int Szerokosci[] = {800, 1280, 1440};

TEST(UkladPracy, PodpisyZdalaOdLiniiPolIWielokatow) {
    for (int szerokosc : Szerokosci) {
        OknoNaEkranie o(szerokosc);
        TTRYB_RUN& okno = o.okno;
        for (const UkladPola& u : UkladPol()) {
            const QLabel* podpis = okno.Podpis(u.edit);
            ASSERT_NE(podpis, nullptr) << u.edit;
            const QWidget* rodzic = podpis->parentWidget();
            const QRect r = podpis->geometry();
            // One pixel of room all round from lines and boxes; a caption
            // may stand right on its own box's edge.
            const QRect zOdstepem = r.adjusted(-1, -1, 1, 1);
            const QString kto = podpis->text() + QStringLiteral(" at %1").arg(szerokosc);

            EXPECT_TRUE(rodzic->contentsRect().contains(r))
                << kto.toStdString() << " sticks out of its frame";
            for (const QObject* o2 : rodzic->children()) {
                const auto* w = qobject_cast<const QWidget*>(o2);
                // The adder panel covers the lower picture only while it is shown.
                if (!w || w == podpis || w == okno.PanelSumatora) continue;
                const std::string z = (kto + QStringLiteral(" and ") + w->objectName()).toStdString();
                if (w == okno.Edit(u.edit)) {
                    EXPECT_FALSE(r.intersects(w->geometry())) << z;
                } else if (w->property("linia").toBool() || qobject_cast<const PoleRejestru*>(w)) {
                    EXPECT_FALSE(zOdstepem.intersects(w->geometry())) << z;
                } else if (qobject_cast<const QLabel*>(w)) {
                    EXPECT_FALSE(r.intersects(w->geometry())) << z;
                }
            }

            QPolygon wielokat;
            if (rodzic == okno.Sciezka)
                wielokat = TSciezkaDanych::WielokatALU(okno.Pole(rej::LALU)->geometry(),
                                                       okno.Pole(rej::RALU)->geometry(),
                                                       okno.Pole(rej::ALU)->geometry(), false);
            else if (rodzic == okno.PanelSumatora)
                wielokat =
                    TSciezkaDanych::WielokatALU(okno.Pole(rej::l)->geometry(), okno.Pole(rej::r)->geometry(),
                                                okno.Pole(rej::aa)->geometry(), true);
            if (!wielokat.isEmpty()) {
                EXPECT_TRUE(QRegion(wielokat).intersected(zOdstepem).isEmpty())
                    << kto.toStdString() << " on the ALU";
            }

            // The controls lying on the window over the picture.
            for (const QWidget* w : {static_cast<const QWidget*>(okno.zezwoleniePrzerwan),
                                     static_cast<const QWidget*>(okno.przyciskWyjscie),
                                     static_cast<const QWidget*>(okno.przyciskPokazLog)})
                EXPECT_FALSE(WOknie(podpis, &okno).intersects(w->geometry()))
                    << (kto + QStringLiteral(" and ") + w->objectName()).toStdString();

            // The text is not cut.
            const QFontMetrics m(podpis->font());
            EXPECT_LE(m.horizontalAdvance(podpis->text()), r.width()) << kto.toStdString();
            EXPECT_LE(m.height(), r.height()) << kto.toStdString();
        }
    }
}

TEST(UkladPracy, CzcionkaWaskichPolRosnieZOknem) {
    const int podstawa = std::min(8, QApplication::font().pointSize());
    for (int szerokosc : Szerokosci) {
        OknoNaEkranie o(szerokosc);
        const int oczekiwana = podstawa * szerokosc / 800;
        for (const UkladPola& u : UkladPol()) {
            const PoleRejestru* p = o.okno.Edit(u.edit);
            const bool waskie = u.rodzaj == RodzajPola::Flaga || u.rodzaj == RodzajPola::Status;
            if (!waskie) continue;
            EXPECT_EQ(p->font().pointSize(), oczekiwana) << u.edit << " at " << szerokosc;
            // A digit fits well inside the box, a line high.
            const QFontMetrics m(p->font());
            EXPECT_LE(m.horizontalAdvance(QStringLiteral("0")) + 4, p->width())
                << u.edit << " at " << szerokosc;
            EXPECT_LE(m.height(), p->height()) << u.edit << " at " << szerokosc;
        }
        // The value boxes follow the window's font, the narrow ones keep their
        // proportion to them.
        EXPECT_GT(o.okno.Pole(rej::LK)->font().pointSize(), o.okno.Pole(rej::ZNAK)->font().pointSize());
    }
}

TEST(UkladPracy, LicznikCykliPokazujePiecCyfr) {
    for (int szerokosc : Szerokosci) {
        OknoNaEkranie o(szerokosc);
        PoleRejestru* cykl = o.okno.Pole(pole_statusu::Cykl);
        // Where the box shows its text: inside the frame, less the margin
        // the line edit keeps on each side.
        QStyleOptionFrame opcja;
        opcja.initFrom(cykl);
        opcja.rect = cykl->rect();
        opcja.lineWidth = cykl->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcja, cykl);
        const QRect tekst = cykl->style()->subElementRect(QStyle::SE_LineEditContents, &opcja, cykl);
        const QMargins m = cykl->textMargins();
        const int miejsce = tekst.width() - m.left() - m.right() - 2 * 2;
        for (const char* liczba : {"1", "101", "65535"})
            EXPECT_LE(QFontMetrics(cykl->font()).horizontalAdvance(QString::fromLatin1(liczba)), miejsce)
                << liczba << " at " << szerokosc;
    }
}

TEST(UkladPracy, ZnacznikPolaWyboruRosnieZPodpisem) {
    const int podstawa = QApplication::font().pointSize();
    int wzorcowy = 0;
    for (int szerokosc : Szerokosci) {
        OknoNaEkranie o(szerokosc);
        QCheckBox* c = o.okno.zezwoleniePrzerwan;
        QStyleOptionButton opcja;
        opcja.initFrom(c);
        const QRect znacznik = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcja, c);
        if (szerokosc == 800) {
            wzorcowy = znacznik.height();
            EXPECT_EQ(c->font().pointSize(), podstawa);
            continue;
        }
        ASSERT_GT(wzorcowy, 0);
        const double skala = double(c->font().pointSize()) / podstawa;
        EXPECT_GT(skala, 1.2) << szerokosc;
        EXPECT_NEAR(znacznik.height(), wzorcowy * skala, 1.0) << szerokosc;
        EXPECT_NEAR(znacznik.width(), wzorcowy * skala, 1.0) << szerokosc;
        EXPECT_LE(znacznik.height(), c->height()) << "the box fits its row at " << szerokosc;
    }
}

// What the table's style needs to show `tekst` in a cell whole.
int SzerokoscKomorki(const QTableView& t, const QString& tekst) {
    QStyleOptionViewItem opcja;
    opcja.initFrom(&t);
    opcja.font = t.font();
    opcja.fontMetrics = QFontMetrics(t.font());
    opcja.features = QStyleOptionViewItem::HasDisplay;
    opcja.text = tekst;
    opcja.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // One pixel of each cell is its grid line.
    return t.style()->sizeFromContents(QStyle::CT_ItemViewItem, &opcja, QSize(), &t).width() + 1;
}

TEST(UkladPracy, MnemonikiMieszczaSieWKolumnach) {
    double poprzedni = 0;
    for (int szerokosc : Szerokosci) {
        OknoNaEkranie o(szerokosc);
        const QTableView& pm = o.tabelaPM;
        EXPECT_EQ(pm.font().family(), "System");
        EXPECT_TRUE(pm.font().bold());
        EXPECT_EQ(o.tabelaPAO.font(), pm.font()) << "both tables in one size";
        for (int k = pole::S1; k <= pole::ALU; ++k) {
            for (bool przesuniecia : {false, true}) {
                if (przesuniecia && k != pole::D2) continue;
                for (const HasloSlownika& h : Slownik(k, przesuniecia)) {
                    const QString m = QString::fromLatin1(h.mnemonik.data(), int(h.mnemonik.size()));
                    EXPECT_LE(SzerokoscKomorki(pm, m), pm.columnWidth(k))
                        << m.toStdString() << " in column " << k << " at " << szerokosc;
                }
            }
        }
        for (int k : {0, int(pole::NA)})
            EXPECT_LE(SzerokoscKomorki(pm, QStringLiteral("255")), pm.columnWidth(k))
                << k << " at " << szerokosc;
        EXPECT_LE(SzerokoscKomorki(o.tabelaPAO, QStringLiteral("0000000000000000")),
                  o.tabelaPAO.columnWidth(1))
            << szerokosc;
        EXPECT_LE(SzerokoscKomorki(o.tabelaPAO, QStringLiteral("FFFF")), o.tabelaPAO.columnWidth(2))
            << szerokosc;
        // Still readable, and growing with the columns.
        EXPECT_GE(pm.font().pointSizeF(), 6.5) << szerokosc;
        EXPECT_GT(pm.font().pointSizeF(), poprzedni) << szerokosc;
        poprzedni = pm.font().pointSizeF();
    }
}

} // namespace
} // namespace kantrix::testy
