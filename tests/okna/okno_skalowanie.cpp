// Window scaling, table fitting and the placing of the two memory tables.
#include "okna/SkalowanieQt.h"
#include "wspolne_okna/Gui.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

using namespace kantrix;

namespace {

ParametryEkranu Ekran(int w, int dpi, int suwak = 16) {
    ParametryEkranu e;
    e.szerokosc = w;
    e.dpi = dpi;
    e.suwak = suwak;
    return e;
}

QFont Punkty(int pt) {
    QFont f;
    f.setPointSize(pt);
    return f;
}

// A small work window laid out in design numbers, the way the program's
// windows are: absolute positions, a label, a button, a group with a nested
// button, and a spin box whose editor Qt places itself.
struct OknoProjektowe {
    std::unique_ptr<QWidget> okno = std::make_unique<QWidget>();
    QLabel* etykieta;
    QPushButton* przycisk;
    QGroupBox* grupa;
    QPushButton* wGrupie;
    QSpinBox* licznik;

    OknoProjektowe() {
        okno->resize(800, 600);
        etykieta = new QLabel(QStringLiteral("Adres"), okno.get());
        etykieta->setGeometry(10, 10, 100, 20);
        etykieta->setFont(Punkty(8));
        przycisk = new QPushButton(QStringLiteral("&Wyjście"), okno.get());
        przycisk->setGeometry(15, 40, 99, 33);
        przycisk->setFont(Punkty(10));
        grupa = new QGroupBox(QStringLiteral("Kolumna  S1"), okno.get());
        grupa->setGeometry(200, 50, 300, 200);
        grupa->setFont(Punkty(9));
        wGrupie = new QPushButton(QStringLiteral("OK"), grupa);
        wGrupie->setGeometry(7, 21, 51, 25);
        wGrupie->setFont(Punkty(10));
        licznik = new QSpinBox(okno.get());
        licznik->setGeometry(520, 300, 60, 24);
        licznik->setFont(Punkty(10));
    }
};

} // namespace

TEST(Skalowanie, PikseleZaokraglaneDoParzystej) {
    struct Przypadek {
        int szerokosc, projekt, piksele;
    } przypadki[] = {
        {800, 629, 629}, {1024, 629, 805}, {1024, 427, 547}, {1024, 50, 64},  {1024, 0, 0},
        {1000, 2, 2},    {1000, 6, 8},     {1000, 10, 12},   {1000, 14, 18},  {1200, 1, 2},
        {1200, 3, 4},    {1000, -2, -2},   {1000, -6, -8},   {640, 629, 503},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Ekran(p.szerokosc, 96).px(p.projekt), p.piksele) << p.szerokosc << " " << p.projekt;
    }
    EXPECT_EQ(Ekran(1024, 96).px(155, 92, 629, 427), QRect(198, 118, 805, 547));
}

TEST(Skalowanie, EkranProjektowyNiczegoNieZmienia) {
    OknoProjektowe o;
    SkalujOkno(o.okno.get(), Ekran(800, 96));
    EXPECT_EQ(o.okno->size(), QSize(800, 600));
    EXPECT_EQ(o.przycisk->geometry(), QRect(15, 40, 99, 33));
    EXPECT_EQ(o.grupa->geometry(), QRect(200, 50, 300, 200));
    EXPECT_EQ(o.wGrupie->geometry(), QRect(7, 21, 51, 25));
    EXPECT_EQ(o.przycisk->font().pointSize(), 10);
    EXPECT_EQ(o.grupa->font().pointSize(), 9);
}

TEST(Skalowanie, SzerszyEkranMnozyPrzez128BezCzcionekEtykiet) {
    OknoProjektowe o;
    SkalujOkno(o.okno.get(), Ekran(1024, 96));
    EXPECT_EQ(o.okno->size(), QSize(1024, 768));
    EXPECT_EQ(o.etykieta->geometry(), QRect(13, 13, 128, 26));
    EXPECT_EQ(o.przycisk->geometry(), QRect(19, 51, 127, 42));
    EXPECT_EQ(o.grupa->geometry(), QRect(256, 64, 384, 256));
    // Nested controls follow their group: positions are relative to it.
    EXPECT_EQ(o.wGrupie->geometry(), QRect(9, 27, 65, 32));
    EXPECT_EQ(o.licznik->geometry(), QRect(666, 384, 77, 31));

    // Direct children but labels: size × 1024 / 800, fraction dropped.
    EXPECT_EQ(o.etykieta->font().pointSize(), 8);
    EXPECT_EQ(o.przycisk->font().pointSize(), 12); // 12.8
    EXPECT_EQ(o.grupa->font().pointSize(), 11);    // 11.52
    EXPECT_EQ(o.licznik->font().pointSize(), 12);
    // A control inside a group is not on the window itself.
    EXPECT_EQ(o.wGrupie->font().pointSize(), 10);
}

TEST(Skalowanie, WiekszaRozdzielczoscPoSzerokosciDzieliPrzez120) {
    OknoProjektowe o;
    SkalujOkno(o.okno.get(), Ekran(1024, 120));
    // First × 1024/800 (as above), then × 96/120 on the rounded numbers.
    EXPECT_EQ(o.okno->size(), QSize(819, 614));
    EXPECT_EQ(o.przycisk->geometry(), QRect(15, 41, 102, 34));
    EXPECT_EQ(o.grupa->geometry(), QRect(205, 51, 307, 205));
    EXPECT_EQ(o.wGrupie->geometry(), QRect(7, 22, 52, 26));
    EXPECT_EQ(o.przycisk->font().pointSize(), 9); // 12 × 96 / 120 = 9.6
    EXPECT_EQ(o.grupa->font().pointSize(), 8);    // 11 × 96 / 120 = 8.8
    EXPECT_EQ(o.etykieta->font().pointSize(), 8);
}

TEST(Skalowanie, PunktyJakCzcionkiKontrolek) {
    struct {
        int szerokosc, dpi, punkty, wynik;
    } przypadki[] = {
        {800, 96, 8, 8},    {1024, 96, 10, 12}, {1024, 96, 9, 11}, {1440, 96, 8, 14}, {1280, 96, 8, 12},
        {1024, 120, 10, 9}, {800, 120, 10, 8},  {800, 192, 1, 1},  {400, 96, 1, 1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Ekran(p.szerokosc, p.dpi).pt(p.punkty), p.wynik)
            << p.szerokosc << " " << p.dpi << " " << p.punkty;
    // The same numbers as the scaling gives the window's controls.
    for (const auto& [w, dpi] :
         {std::pair{1024, 96}, std::pair{1024, 120}, std::pair{1440, 96}, std::pair{800, 120}}) {
        OknoProjektowe o;
        SkalujOkno(o.okno.get(), Ekran(w, dpi));
        EXPECT_EQ(o.przycisk->font().pointSize(), Ekran(w, dpi).pt(10)) << w << " " << dpi;
        EXPECT_EQ(o.grupa->font().pointSize(), Ekran(w, dpi).pt(9)) << w << " " << dpi;
    }
}

TEST(Skalowanie, SamaRozdzielczoscSkalujeTylkoPrzez96NaP) {
    OknoProjektowe o;
    SkalujOkno(o.okno.get(), Ekran(800, 120));
    EXPECT_EQ(o.przycisk->geometry(), QRect(12, 32, 79, 26));
    EXPECT_EQ(o.przycisk->font().pointSize(), 8);
}

TEST(Skalowanie, KontrolkiNaStronachZakladekSkalowaneRaz) {
    // The pages of a notebook are placed by Qt; what lies on them is the program's.
    QWidget okno;
    okno.resize(800, 600);
    auto* zakladki = new QTabWidget(&okno);
    zakladki->setGeometry(10, 300, 200, 150);
    auto* strona = new QWidget;
    zakladki->addTab(strona, QStringLiteral("Edycja"));
    auto* lk = new QPushButton(QStringLiteral("LK"), strona);
    lk->setGeometry(5, 5, 50, 20);
    SkalujOkno(&okno, Ekran(1024, 96));
    EXPECT_EQ(zakladki->geometry(), QRect(13, 384, 256, 192));
    EXPECT_EQ(lk->geometry(), QRect(6, 6, 64, 26));
}

TEST(Skalowanie, EkranTestowyJestProjektowy) {
    // The offscreen platform of the tests reports the design screen.
    const ParametryEkranu e = ParametryBiezacegoEkranu();
    EXPECT_TRUE(e.projektowy()) << e.szerokosc << " " << e.dpi;
    EXPECT_GT(e.suwak, 0);
}

TEST(Skalowanie, SzerokiEkranSkalowanyDoCzesci4Na3) {
    struct {
        int w, h, oczekiwana;
    } przypadki[] = {
        {800, 600, 800},    {1024, 768, 1024}, {1280, 1024, 1280}, // 4:3 and 5:4 use the full width
        {1920, 1080, 1440}, {1366, 768, 1024}, {1920, 1200, 1600}, // wide screens: the height limits
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SzerokoscDoSkalowania(p.w, p.h), p.oczekiwana) << p.w << "x" << p.h;
    // So the run window, 572 design units high, fits a 1920 × 1080 screen.
    const ParametryEkranu e{SzerokoscDoSkalowania(1920, 1080), 96, 16};
    EXPECT_LE(e.px(572), 1080);
}

TEST(Skalowanie, OknoOStalymRozmiarzeRosnieRazemZGranicami) {
    QWidget okno;
    okno.setFixedSize(400, 300);
    SkalujOkno(&okno, Ekran(1024, 96));
    EXPECT_EQ(okno.size(), QSize(512, 384));
    EXPECT_EQ(okno.minimumSize(), QSize(512, 384));
}

TEST(Skalowanie, DialogWewnatrzOknaNieJestSkalowany) {
    QWidget okno;
    okno.resize(800, 600);
    QWidget dialog(&okno, Qt::Dialog);
    dialog.resize(300, 200);
    SkalujOkno(&okno, Ekran(1024, 96));
    EXPECT_EQ(dialog.size(), QSize(300, 200));
}

// ---------------------------------------------------------------------------

namespace {

std::unique_ptr<QTableWidget> Tabela(int wiersze, std::initializer_list<int> szerokosci, QSize rozmiar) {
    auto t = std::make_unique<QTableWidget>(wiersze, static_cast<int>(szerokosci.size()));
    t->resize(rozmiar);
    int k = 0;
    for (int s : szerokosci) {
        if (s == 0)
            t->setColumnHidden(k, true);
        else
            t->setColumnWidth(k, s);
        ++k;
    }
    return t;
}

std::vector<int> Szerokosci(const QTableWidget& t) {
    std::vector<int> s;
    for (int k = 0; k < t.columnCount(); ++k)
        s.push_back(t.columnWidth(k));
    return s;
}

} // namespace

TEST(DopasujTabele, NaEkranieProjektowymNicNieRobi) {
    auto t = Tabela(20, {46, 170, 67, 0}, {500, 452});
    t->setRowHeight(3, 24);
    DopasujTabele(t.get(), 18, true, Ekran(800, 96));
    EXPECT_EQ(Szerokosci(*t), (std::vector<int>{46, 170, 67, 0}));
    EXPECT_EQ(t->rowHeight(3), 24);
}

TEST(DopasujTabele, UkrytaOstatniaKolumnaZostajeUkrytaAResztaIdzieDoPoprzedniej) {
    // The main memory table at 1024 / 96, design numbers × 1.28: 389 × 579, columns 59, 218, 86, 0.
    auto t = Tabela(257, {59, 218, 86, 0}, {389, 579});
    DopasujTabele(t.get(), 18, true, Ekran(1024, 96));
    // total = 16 + 4 + 363 = 383: each width × 389 / 383, then the rest 2 to column 2.
    EXPECT_EQ(Szerokosci(*t), (std::vector<int>{59, 221, 89, 0}));
    EXPECT_TRUE(t->isColumnHidden(3));
    EXPECT_EQ(t->rowHeight(0), 32); // 579 / 18
    EXPECT_EQ(t->rowHeight(256), 32);
}

TEST(DopasujTabele, SzerokosciWypelniajaTabeleZMiejscemNaSuwak) {
    struct Przypadek {
        std::initializer_list<int> szerokosci;
        int szerokosc;
        bool miejsce;
        std::vector<int> oczekiwane;
    } przypadki[] = {
        // The microprogram table at 1024 / 96: 12 columns of 64 in 805 pixels.
        {{64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64},
         805,
         true,
         {64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 73}},
        // Without scroll bar room the rest also takes the bar's 16 pixels.
        {{40, 60}, 200, false, {67, 131}},
        // Already fitting: the columns keep their widths.
        {{100, 80}, 198, true, {100, 80}},
        // Narrower than designed: the columns shrink.
        {{100, 100, 0}, 150, true, {68, 63, 0}},
    };
    for (const auto& p : przypadki) {
        auto t = Tabela(10, p.szerokosci, {p.szerokosc, 300});
        DopasujTabele(t.get(), 10, p.miejsce, Ekran(1024, 96));
        EXPECT_EQ(Szerokosci(*t), p.oczekiwane) << p.szerokosc;
        int suma = 0;
        for (int s : Szerokosci(*t))
            suma += s;
        EXPECT_EQ(suma + t->columnCount() + (p.miejsce ? 16 : 0), p.szerokosc);
    }
}

TEST(DopasujTabele, UkrytyOstatniWierszZostajeUkryty) {
    auto t = Tabela(5, {50, 50}, {200, 100});
    t->setRowHidden(4, true);
    DopasujTabele(t.get(), 3, true, Ekran(1024, 96));
    for (int w = 0; w < 4; ++w)
        EXPECT_EQ(t->rowHeight(w), 33) << w;
    EXPECT_EQ(t->rowHeight(4), 0);
    EXPECT_TRUE(t->isRowHidden(4));
}

TEST(DopasujTabele, WidocznyNaglowekMaWysokoscWiersza) {
    auto t = Tabela(5, {50, 50}, {200, 170});
    DopasujTabele(t.get(), 17, true, Ekran(1024, 96));
    EXPECT_EQ(t->horizontalHeader()->height(), 10);
    EXPECT_EQ(t->rowHeight(0), 10);
}

// ---------------------------------------------------------------------------

namespace {

// A window with two buttons already in its tab order, and a table living in
// another window (as the tables do while the run window shows them).
struct Przeniesienie {
    QWidget okno;
    QWidget inneOkno;
    QPushButton* pierwszy;
    QPushButton* drugi;
    QTableWidget* tabela;

    Przeniesienie(int wiersze, int kolumny) {
        okno.resize(800, 600);
        pierwszy = new QPushButton(QStringLiteral("&Edytuj"), &okno);
        drugi = new QPushButton(QStringLiteral("&Wyjście"), &okno);
        tabela = new QTableWidget(wiersze, kolumny, &inneOkno);
        tabela->setGeometry(5, 5, 100, 100);
        QFont f = tabela->font();
        f.setBold(true);
        tabela->setFont(f);
    }

    // The controls Tab visits, in order, starting from the window.
    std::vector<QWidget*> KolejnoscTab() const {
        std::vector<QWidget*> k;
        for (QWidget* w = okno.nextInFocusChain(); w != &okno; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && (w == tabela || !tabela->isAncestorOf(w)))
                k.push_back(w);
        return k;
    }
};

} // namespace

TEST(UmiescTabele, TabelaPMNaEkranieProjektowym) {
    Przeniesienie p(257, 12);
    UmiescTabelePM(p.tabela, &p.okno, Ekran(800, 96));
    EXPECT_EQ(p.tabela->parentWidget(), &p.okno);
    EXPECT_TRUE(p.tabela->isVisibleTo(&p.okno));
    EXPECT_EQ(p.tabela->geometry(), QRect(155, 92, 629, 427));
    // The design widths; the last column takes the rest of the view, where the
    // design counted grid lines that a Qt table draws inside its cells.
    const auto szerokosci = Szerokosci(*p.tabela);
    EXPECT_EQ(std::vector<int>(szerokosci.begin(), szerokosci.end() - 1), std::vector<int>(11, 50));
    EXPECT_EQ(p.tabela->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(p.tabela->font().families().value(0), QStringLiteral("System"));
    EXPECT_EQ(p.tabela->font().styleHint(), QFont::SansSerif);
    EXPECT_FALSE(p.tabela->font().bold());
    EXPECT_TRUE(p.tabela->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(p.KolejnoscTab(), (std::vector<QWidget*>{p.tabela, p.pierwszy, p.drugi}));
    p.okno.show();
    EXPECT_TRUE(testy::WypelniaWidok(p.tabela, 17));
}

TEST(UmiescTabele, TabelaPMNaSzerszymEkranie) {
    Przeniesienie p(257, 12);
    UmiescTabelePM(p.tabela, &p.okno, Ekran(1024, 96));
    EXPECT_EQ(p.tabela->geometry(), QRect(198, 118, 805, 547));
    const auto szerokosci = Szerokosci(*p.tabela);
    EXPECT_EQ(std::vector<int>(szerokosci.begin(), szerokosci.end() - 1), std::vector<int>(11, 64));
    EXPECT_EQ(p.tabela->rowHeight(0), 32); // 547 less the frame, / 17
    EXPECT_EQ(p.tabela->rowHeight(256), 32);
    p.okno.show();
    EXPECT_TRUE(testy::WypelniaWidok(p.tabela, 17));
}

TEST(UmiescTabele, TabelaPAONaEkranieProjektowym) {
    Przeniesienie p(257, 4);
    UmiescTabelePAO(p.tabela, &p.okno, Ekran(800, 96));
    EXPECT_EQ(p.tabela->parentWidget(), &p.okno);
    EXPECT_EQ(p.tabela->geometry(), QRect(20, 80, 304, 452));
    EXPECT_EQ(Szerokosci(*p.tabela)[0], 46);
    EXPECT_EQ(Szerokosci(*p.tabela)[1], 170);
    EXPECT_EQ(Szerokosci(*p.tabela)[3], 0);
    EXPECT_TRUE(p.tabela->isColumnHidden(3));
    // 24 and a grid line of the design: 18 rows of 25 in the 450 pixels inside the frame.
    EXPECT_EQ(p.tabela->rowHeight(0), 25);
    EXPECT_EQ(p.tabela->rowHeight(256), 25);
    EXPECT_EQ(p.tabela->horizontalHeader()->height(), 25);
    EXPECT_FALSE(p.tabela->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(p.KolejnoscTab(), (std::vector<QWidget*>{p.pierwszy, p.drugi}));
    EXPECT_EQ(p.tabela->font().families().value(0), QStringLiteral("System"));
    EXPECT_TRUE(p.tabela->font().bold()); // the style it has
    EXPECT_EQ(p.tabela->frameShadow(), QFrame::Sunken);
    p.okno.show();
    EXPECT_TRUE(testy::WypelniaWidok(p.tabela, 18));
}

// Another window (the run window) may have shown the table in a size of its
// own; placed into its editor, the table has its window's font again, scaled
// as the window's controls are.
TEST(UmiescTabele, RozmiarCzcionkiWracaZOknem) {
    using Umiesc = void (*)(QTableView*, QWidget*, const ParametryEkranu&);
    for (Umiesc umiesc : {Umiesc(UmiescTabelePM), Umiesc(UmiescTabelePAO)}) {
        for (const auto& [w, dpi] :
             {std::pair{800, 96}, std::pair{1024, 96}, std::pair{1440, 96}, std::pair{1024, 120}}) {
            Przeniesienie p(257, 4);
            p.okno.setFont(Punkty(10));
            QFont obca = p.tabela->font();
            obca.setPointSizeF(6.5);
            p.tabela->setFont(obca);
            umiesc(p.tabela, &p.okno, Ekran(w, dpi));
            EXPECT_EQ(p.tabela->font().pointSize(), Ekran(w, dpi).pt(10)) << w << " " << dpi;
            EXPECT_EQ(p.tabela->font().families().value(0), QStringLiteral("System"));
        }
    }
}

TEST(UmiescTabele, TabelaPAONaSzerszymEkranie) {
    Przeniesienie p(257, 4);
    UmiescTabelePAO(p.tabela, &p.okno, Ekran(1024, 96));
    EXPECT_EQ(p.tabela->geometry(), QRect(26, 102, 389, 579));
    EXPECT_EQ(Szerokosci(*p.tabela)[0], 59);
    EXPECT_EQ(Szerokosci(*p.tabela)[1], 221);
    EXPECT_TRUE(p.tabela->isColumnHidden(3));
    EXPECT_EQ(p.tabela->rowHeight(100), 32);
    p.okno.show();
    EXPECT_TRUE(testy::WypelniaWidok(p.tabela, 18));
}

TEST(UmiescTabele, PonowneUmieszczenieDajeTeSameLiczby) {
    // The tables travel between windows each time one opens; fitting must not drift.
    Przeniesienie p(257, 12);
    UmiescTabelePM(p.tabela, &p.okno, Ekran(1024, 96));
    const auto pierwsze = Szerokosci(*p.tabela);
    p.tabela->setParent(&p.inneOkno);
    p.tabela->setGeometry(0, 0, 300, 300);
    UmiescTabelePM(p.tabela, &p.okno, Ekran(1024, 96));
    EXPECT_EQ(Szerokosci(*p.tabela), pierwsze);
    EXPECT_EQ(p.KolejnoscTab(), (std::vector<QWidget*>{p.tabela, p.pierwszy, p.drugi}));
}
