// The data-path picture: lines under the boxes they join, at every scale;
// the adder panel and the thirteen lines it hides; the painted ALUs.
#include "run/TSciezkaDanych.h"

#include "core/StanProcesora.h"
#include "okna/SkalowanieQt.h"
#include "run/UkladTTRYB_RUN.h"

#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace kantrix;

namespace {

// A window of the design size holding the frame and plain boxes at the run
// window's places, scaled for a screen `szerokosc` pixels wide.
struct Obraz {
    // Owns the whole picture: the frame and the boxes are its Qt children and go with it, so the
    // raw pointers below must not be deleted.
    std::unique_ptr<QWidget> okno = std::make_unique<QWidget>();
    TSciezkaDanych* sciezka;
    std::map<int, QLineEdit*> pola; // by register number

    explicit Obraz(int szerokosc = 800) {
        okno->resize(800, 572);
        sciezka = new TSciezkaDanych(okno.get());
        for (const UkladPola& u : UkladPol()) {
            // Status boxes lie outside the picture and get no entry in pola. Looking one up with
            // pola[n] would insert a null pointer.
            if (u.miejsce == MiejscePola::Status) continue;
            const bool wSumatorze = u.miejsce == MiejscePola::Sumator;
            QWidget* rodzic = wSumatorze ? static_cast<QWidget*>(sciezka->PanelSumatora()) : sciezka;
            // The layout table gives window positions, but setGeometry counts from the parent, so
            // each point is converted for the frame or for the adder panel.
            const QPoint p =
                wSumatorze ? TSciezkaDanych::WPaneluSumatora({u.x, u.y}) : TSciezkaDanych::WRamce({u.x, u.y});
            auto* e = new QLineEdit(rodzic);
            e->setObjectName(QString::fromUtf8(u.podpis.data(), int(u.podpis.size())));
            e->setGeometry(p.x(), p.y(), u.szerokosc, WysokoscPola);
            pola[u.rejestr] = e;
        }
        // Both calls need the boxes already in pola, so they come after the loop.
        sciezka->UstawPolaALU(pola[rej::LALU], pola[rej::RALU], pola[rej::ALU]);
        sciezka->UstawPolaSumatora(pola[rej::l], pola[rej::r], pola[rej::aa]);
        ParametryEkranu ekran;
        ekran.szerokosc = szerokosc;
        // Scaling comes last, when every child exists at its design position; a box added later
        // would keep its unscaled place.
        SkalujOkno(okno.get(), ekran);
    }

    // A widget's visible rectangle in the frame's coordinates.
    QRect WRamce(const QWidget* w) const {
        // A child of the adder panel is first cut to the panel's own rectangle, then moved by the
        // panel's position. The cut must come first, while both rectangles are still in panel
        // coordinates. Anything else is taken to be a child of the frame already.
        QRect g = w->geometry();
        if (w->parentWidget() == sciezka->PanelSumatora()) {
            g = g.intersected(sciezka->PanelSumatora()->rect());
            g.translate(sciezka->PanelSumatora()->pos());
        }
        return g;
    }
    std::vector<QFrame*> Linie() const {
        std::vector<QFrame*> v;
        // Line numbers have gaps, for which Linia returns null; the lines found come out in
        // ascending order.
        for (int k = 0; k <= 70; ++k)
            if (QFrame* l = sciezka->Linia(k)) v.push_back(l);
        return v;
    }
};

int NumerLinii(const QFrame* l) {
    // Skips the five letters of "Shape", so "Shape54" gives 54.
    return l->objectName().mid(5).toInt();
}

bool Stykaja(const QRect& a, const QRect& b) {
    // Growing one rectangle by a pixel makes neighbours count as touching: if a ends at column 10,
    // b may start at 11 but not at 12. Contact at a corner counts too.
    return a.adjusted(-1, -1, 1, 1).intersects(b);
}

// The boxes each line runs into; every other line joins lines only.
const std::map<int, std::set<int>> Polaczenia = {
    {6, {rej::BUS}},  {7, {rej::BUS}},           {16, {rej::LK}},  {19, {rej::RAP}},
    {28, {rej::RBP}}, {11, {rej::A, rej::LALU}}, {25, {rej::A}},   {8, {rej::A, rej::MQ}},
    {12, {rej::MQ}},  {22, {rej::MQ}},           {13, {rej::X}},   {17, {rej::X}},
    {18, {rej::X}},   {15, {rej::RALU}},         {29, {rej::ALU}}, {30, {rej::RR}},
    {33, {rej::LR}},  {32, {rej::RI}},           {35, {rej::RR}},  {38, {rej::LR}},
    {41, {rej::RI}},  {44, {rej::LR}},           {43, {rej::LR}},  {48, {rej::RI}},
    {47, {rej::RI}},  {50, {rej::RAE}},          {53, {rej::RAE}}, {55, {rej::RR}},
    {56, {rej::l}},   {63, {rej::LR}},           {61, {rej::r}},   {64, {rej::RI}},
    {66, {rej::r}},
};

class SkalaObrazu : public ::testing::TestWithParam<int> {};

TEST_P(SkalaObrazu, LiniaDochodziTylkoDoPolKtoreLaczy) {
    Obraz o(GetParam());
    const auto linie = o.Linie();
    // Stops here on a wrong count, since the loop would pass without checking anything if no lines
    // were found.
    ASSERT_EQ(linie.size(), 62u);
    for (QFrame* l : linie) {
        const int k = NumerLinii(l);
        std::set<int> dotkniete;
        for (const auto& [n, pole] : o.pola)
            if (Stykaja(o.WRamce(l), o.WRamce(pole))) dotkniete.insert(n);
        const auto i = Polaczenia.find(k);
        // The sets must be equal, so a missing contact fails as well as an extra one: Shape8 has
        // to touch A and MQ and no other box. A line absent from Polaczenia must touch none.
        EXPECT_EQ(dotkniete, i == Polaczenia.end() ? std::set<int>{} : i->second) << "Shape" << k;
    }
}

TEST_P(SkalaObrazu, KazdaLiniaSiegaInnejLiniiLubPola) {
    Obraz o(GetParam());
    const auto linie = o.Linie();
    for (QFrame* l : linie) {
        // Taken from the table, not measured here; that the listed contacts really exist is
        // checked by LiniaDochodziTylkoDoPolKtoreLaczy.
        const bool doPola = Polaczenia.count(NumerLinii(l)) > 0;
        bool doLinii = false;
        for (QFrame* inna : linie)
            if (inna != l && inna->parentWidget() == l->parentWidget() &&
                Stykaja(o.WRamce(l), o.WRamce(inna)))
                doLinii = true;
        EXPECT_TRUE(doPola || doLinii) << l->objectName().toStdString();
    }
}

TEST_P(SkalaObrazu, PoleZakrywaLiniePodSoba) {
    // Wherever a line runs into a box, the box is what shows there.
    Obraz o(GetParam());
    // The adder panel would otherwise lie over some of the boxes looked up here.
    o.sciezka->PokazSumator(false);
    for (QFrame* l : o.Linie()) {
        if (l->parentWidget() != o.sciezka) continue;
        for (const auto& [n, pole] : o.pola) {
            if (pole->parentWidget() != o.sciezka) continue;
            const QRect wspolne = l->geometry().intersected(pole->geometry());
            if (wspolne.isEmpty()) continue;
            QWidget* widoczny = o.sciezka->childAt(wspolne.center());
            EXPECT_TRUE(widoczny == pole || pole->isAncestorOf(widoczny))
                << l->objectName().toStdString() << " over " << pole->objectName().toStdString();
        }
    }
}

TEST_P(SkalaObrazu, SumatorPrzykrywaDolnaCzescIChowaTrzynascieLinii) {
    Obraz o(GetParam());
    const std::set<int> ukryte = {31, 34, 36, 39, 42, 44, 45, 46, 48, 49, 51, 52, 54};
    auto sprawdzLinie = [&](bool sumator) {
        for (QFrame* l : o.Linie()) {
            const int k = NumerLinii(l);
            const bool wSumatorze = k >= 55;
            // Lines from 55 up belong to the adder and show only with it. The others show unless
            // the adder is on and they are in ukryte: with it, Shape44 goes and Shape43 stays.
            const bool widoczna = wSumatorze ? sumator : !(sumator && ukryte.count(k));
            // isVisibleTo answers as if the window were shown, which it never is in this test.
            EXPECT_EQ(l->isVisibleTo(o.okno.get()), widoczna)
                << "Shape" << k << (sumator ? " with" : " without");
        }
    };
    auto widac = [&](int n) {
        // The centre is looked up in frame coordinates, so this works only for boxes that are
        // direct children of the frame. The adder's own boxes are checked with isVisibleTo
        // instead.
        QWidget* w = o.sciezka->childAt(o.pola[n]->geometry().center());
        return w == o.pola[n] || o.pola[n]->isAncestorOf(w);
    };

    EXPECT_FALSE(o.sciezka->SumatorPokazany());
    sprawdzLinie(false);

    o.sciezka->PokazSumator(true);
    EXPECT_TRUE(o.sciezka->SumatorPokazany());
    sprawdzLinie(true);
    // These three boxes are not hidden one by one: they lie wholly within the panel's rectangle
    // and are covered by it.
    for (int n : {rej::RBPS, rej::RAPS, rej::RAE}) {
        EXPECT_FALSE(widac(n)) << n;
        EXPECT_TRUE(o.sciezka->PanelSumatora()->geometry().contains(o.pola[n]->geometry())) << n;
    }
    for (int n : {rej::RR, rej::LR, rej::RI, rej::BUS, rej::ALU})
        EXPECT_TRUE(widac(n)) << n;
    for (int n : {rej::l, rej::r, rej::aa})
        EXPECT_TRUE(o.pola[n]->isVisibleTo(o.okno.get())) << n;

    o.sciezka->PokazSumator(false);
    sprawdzLinie(false);
    for (int n : {rej::RBPS, rej::RAPS, rej::RAE})
        EXPECT_TRUE(widac(n)) << n;

    // Shown twice and hidden once: the picture is whole again.
    o.sciezka->PokazSumator(true);
    o.sciezka->PokazSumator(true);
    o.sciezka->PokazSumator(false);
    sprawdzLinie(false);
}

TEST_P(SkalaObrazu, AluMalowaneNaZielono) {
    Obraz o(GetParam());
    // The window has to be shown, because repaint does nothing on a widget that is not visible.
    o.okno->show();
    const QColor zielony(0, 128, 0);
    auto piksel = [&](QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); };

    // Inside the V, between the lower edges of LALU and RALU and the top of ALU.
    const QRect L = o.pola[rej::LALU]->geometry(), U = o.pola[rej::ALU]->geometry();
    // With the rectangles used in WierzcholkiAlu this is x = (240 + 470) / 2 + 20 = 375 and y =
    // (332 + 369) / 2 + 3 = 353, below the notch's tip at 348 and so inside the green.
    const QPoint srodek((L.left() + U.right()) / 2 + 20, (L.bottom() + U.top()) / 2 + 3);
    EXPECT_EQ(piksel(o.sciezka, srodek), zielony);
    // Painted again after a repaint of part of the frame.
    o.sciezka->repaint(QRect(srodek, QSize(4, 4)));
    EXPECT_EQ(piksel(o.sciezka, srodek), zielony);

    o.sciezka->PokazSumator(true);
    QWidget* panel = o.sciezka->PanelSumatora();
    const QRect l = o.pola[rej::l]->geometry(), s = o.pola[rej::aa]->geometry();
    const QPoint wV((l.left() + s.right()) / 2 + 10, (l.bottom() + s.top()) / 2 + 1);
    EXPECT_EQ(piksel(panel, wV), zielony);
    // Near the panel's lower left corner the face colour must remain, so the green may not fill
    // the whole panel.
    EXPECT_EQ(piksel(panel, QPoint(4, panel->height() - 4)), panel->palette().color(QPalette::Button));
}

TEST_P(SkalaObrazu, LinieZielone) {
    Obraz o(GetParam());
    for (QFrame* l : o.Linie()) {
        const bool sumator = NumerLinii(l) >= 55;
        EXPECT_EQ(l->palette().color(QPalette::Window), QColor(0, 128, 0)) << l->objectName().toStdString();
        EXPECT_EQ(l->palette().color(QPalette::WindowText), sumator ? QColor(0, 128, 0) : QColor(0, 128, 64))
            << l->objectName().toStdString();
    }
}

// The generator ends each test name with the screen width, as in LinieZielone/1280.
INSTANTIATE_TEST_SUITE_P(Ekrany, SkalaObrazu, ::testing::Values(800, 1024, 1280, 1366, 1920),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(SciezkaDanych, LinieWMiejscachProjektu) {
    Obraz o;
    // The frame at its place in the window, lines given in window units.
    EXPECT_EQ(o.sciezka->geometry(), QRect(16, 220, 767, 333));
    EXPECT_EQ(o.sciezka->Linia(2)->geometry(), QRect(24 - 16, 223 - 220, 745, 9));
    EXPECT_EQ(o.sciezka->Linia(54)->geometry(), QRect(212 - 16, 423 - 220, 3, 120));
    // Shape57 is a child of the adder panel, so its own geometry would be relative to that; WRamce
    // brings it to frame coordinates.
    EXPECT_EQ(o.WRamce(o.sciezka->Linia(57)), QRect(316 - 16, 462 - 220, 75, 3));
    EXPECT_EQ(o.sciezka->Linia(2)->objectName(), QStringLiteral("Shape2"));
    for (int brak : {0, 5, 58, 59, 60, 67, -1})
        EXPECT_EQ(o.sciezka->Linia(brak), nullptr) << brak;
    // Lines are picture only: a press goes to what lies beneath.
    EXPECT_TRUE(o.sciezka->Linia(7)->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(SciezkaDanych, WierzcholkiAlu) {
    // LALU 240,311 w146, RALU 416,311 w146, ALU 328,369 w143 (22 high).
    const QRect L(240, 311, 146, 22), R(416, 311, 146, 22), U(328, 369, 143, 22);
    // The upper edge lies three rows under the last row of LALU, 332 + 3 = 335, and the lower one
    // three above ALU, 369 - 3 = 366. Across, 386 is 240 + 146, just past LALU, and 415 is one
    // column before RALU.
    EXPECT_EQ(TSciezkaDanych::WielokatALU(L, R, U, false),
              QPolygon({QPoint(240, 335), QPoint(386, 335), QPoint(400, 348), QPoint(415, 335),
                        QPoint(561, 335), QPoint(471, 366), QPoint(328, 366)}));
    // The adder's L 332,469 w128, R 512,469 w126, SUM 420,508 w134: the tip
    // halfway between R's lower edge and SUM's top.
    const QRect l(332, 469, 128, 22), r(512, 469, 126, 22), s(420, 508, 134, 22);
    // The last argument selects the adder's shape. R's last row is 490 and SUM starts at 508, so
    // the tip is at (490 + 508) / 2 = 499.
    EXPECT_EQ(TSciezkaDanych::WielokatALU(l, r, s, true),
              QPolygon({QPoint(332, 493), QPoint(460, 493), QPoint(484, 499), QPoint(511, 493),
                        QPoint(637, 493), QPoint(554, 505), QPoint(420, 505)}));
}

} // namespace
