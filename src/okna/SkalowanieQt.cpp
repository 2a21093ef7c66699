// Fitting the work windows to the screen. The windows place their controls
// at absolute positions taken from design numbers, so scaling a window means
// scaling the geometry of the window and of every control the program placed
// in it; widgets that Qt places itself (the parts of a table, a spin box, a
// tab widget, anything under a layout) follow their owner and are left alone.
#include "okna/SkalowanieQt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <algorithm>

namespace kantrix {

namespace {

// v × licznik / mianownik, rounded to the nearest integer, halves to even.
int ProporcjaParzysta(int v, int licznik, int mianownik) {
    const long long iloczyn = static_cast<long long>(v) * licznik;
    long long q = iloczyn / mianownik;
    long long r = iloczyn % mianownik;
    if (r < 0) { // keep the remainder non-negative so that halves are judged alike on both sides of 0
        r += mianownik;
        --q;
    }
    const long long podwojona = 2 * r;
    if (podwojona > mianownik || (podwojona == mianownik && (q % 2 != 0))) ++q;
    return static_cast<int>(q);
}

int Skaluj(int v, int licznik, int mianownik) {
    return ProporcjaParzysta(v, licznik, mianownik);
}

QSize SkalujRozmiar(QSize s, int licznik, int mianownik) {
    auto wymiar = [&](int v) { return v >= QWIDGETSIZE_MAX ? v : Skaluj(v, licznik, mianownik); };
    return {wymiar(s.width()), wymiar(s.height())};
}

// True when Qt, not the program, decides where `dziecko` lies inside `rodzic`.
bool UkladaQt(const QWidget* rodzic, const QWidget* dziecko) {
    if (rodzic->layout() && rodzic->layout()->indexOf(const_cast<QWidget*>(dziecko)) >= 0) return true;
    if (qobject_cast<const QAbstractScrollArea*>(rodzic) || qobject_cast<const QAbstractSpinBox*>(rodzic) ||
        qobject_cast<const QComboBox*>(rodzic) || qobject_cast<const QTabWidget*>(rodzic))
        return true;
    // Cell editors and cell widgets inside a table's viewport.
    if (auto* widok = qobject_cast<const QAbstractItemView*>(rodzic->parentWidget()))
        if (widok->viewport() == rodzic) return true;
    return false;
}

void SkalujGeometrie(QWidget* w, int licznik, int mianownik, bool zPolozeniem) {
    if (w->minimumSize() != QSize(0, 0))
        w->setMinimumSize(SkalujRozmiar(w->minimumSize(), licznik, mianownik));
    if (w->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        w->setMaximumSize(SkalujRozmiar(w->maximumSize(), licznik, mianownik));
    const QRect g = w->geometry();
    const QSize rozmiar = SkalujRozmiar(g.size(), licznik, mianownik);
    if (zPolozeniem)
        w->setGeometry(Skaluj(g.x(), licznik, mianownik), Skaluj(g.y(), licznik, mianownik), rozmiar.width(),
                       rozmiar.height());
    else
        w->resize(rozmiar);
}

void SkalujPotomkow(QWidget* w, int licznik, int mianownik) {
    for (QObject* o : w->children()) {
        auto* dziecko = qobject_cast<QWidget*>(o);
        if (!dziecko || dziecko->isWindow()) continue; // dialogs and popups keep their own size
        if (!UkladaQt(w, dziecko)) SkalujGeometrie(dziecko, licznik, mianownik, true);
        SkalujPotomkow(dziecko, licznik, mianownik);
    }
}

// Font sizes of the controls lying directly on the window, labels excepted:
// size × licznik / mianownik in whole points, the fraction dropped.
void SkalujCzcionki(QWidget* okno, int licznik, int mianownik) {
    for (QObject* o : okno->children()) {
        auto* dziecko = qobject_cast<QWidget*>(o);
        if (!dziecko || dziecko->isWindow() || qobject_cast<QLabel*>(dziecko)) continue;
        QFont f = dziecko->font();
        if (f.pointSize() > 0)
            f.setPointSize(std::max(1, f.pointSize() * licznik / mianownik));
        else if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, f.pixelSize() * licznik / mianownik));
        else
            continue;
        dziecko->setFont(f);
    }
}

void SkalujCaleOkno(QWidget* okno, int licznik, int mianownik) {
    // A top-level window keeps its place on the screen; only its size follows.
    SkalujGeometrie(okno, licznik, mianownik, !okno->isWindow());
    SkalujPotomkow(okno, licznik, mianownik);
    SkalujCzcionki(okno, licznik, mianownik);
}

} // namespace

int ParametryEkranu::px(int projekt) const {
    return ProporcjaParzysta(projekt, szerokosc, 800);
}

QRect ParametryEkranu::px(int x, int y, int w, int h) const {
    return {px(x), px(y), px(w), px(h)};
}

int ParametryEkranu::pt(int punkty) const {
    // The same two steps as SkalujOkno takes with the fonts of the controls.
    if (szerokosc != 800 && szerokosc > 0) punkty = std::max(1, punkty * szerokosc / 800);
    if (dpi != 96 && dpi > 0) punkty = std::max(1, punkty * 96 / dpi);
    return punkty;
}

int SzerokoscDoSkalowania(int w, int h) {
    if (h <= 0) return w;
    return std::min(w, h * 4 / 3);
}

ParametryEkranu ParametryBiezacegoEkranu() {
    ParametryEkranu e;
    if (QScreen* ekran = QGuiApplication::primaryScreen()) {
        e.szerokosc = SzerokoscDoSkalowania(ekran->geometry().width(), ekran->geometry().height());
        e.dpi = qRound(ekran->logicalDotsPerInchX());
    }
    // A vertical scroll bar's arrow button is as tall as the bar is wide.
    if (QStyle* styl = QApplication::style()) e.suwak = styl->pixelMetric(QStyle::PM_ScrollBarExtent);
    return e;
}

void SkalujOkno(QWidget* okno, const ParametryEkranu& e) {
    if (!okno) return;
    if (e.szerokosc != 800 && e.szerokosc > 0) SkalujCaleOkno(okno, e.szerokosc, 800);
    if (e.dpi != 96 && e.dpi > 0) SkalujCaleOkno(okno, 96, e.dpi);
}

void SkalujZnacznik(QAbstractButton* przycisk, const QFont& przed) {
    if (!przycisk) return;
    const QFont po = przycisk->font();
    const double stare = przed.pointSizeF() > 0 ? przed.pointSizeF() : przed.pixelSize();
    const double nowe = po.pointSizeF() > 0 ? po.pointSizeF() : po.pixelSize();
    if (stare <= 0 || nowe <= 0 || stare == nowe) return;
    const bool kwadrat = qobject_cast<QCheckBox*>(przycisk) != nullptr;
    const QStyle* styl = przycisk->style();
    const int w = styl->pixelMetric(kwadrat ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                    nullptr, przycisk);
    const int h = styl->pixelMetric(
        kwadrat ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight, nullptr, przycisk);
    const int nw = std::max(1, qRound(w * nowe / stare)), nh = std::max(1, qRound(h * nowe / stare));
    // The style draws its own box in the rectangle the sheet gives it.
    przycisk->setStyleSheet(QStringLiteral("%1::indicator { width: %2px; height: %3px; }")
                                .arg(kwadrat ? QStringLiteral("QCheckBox") : QStringLiteral("QRadioButton"))
                                .arg(nw)
                                .arg(nh));
}

int PrzesuniecieDoSrodka(int szerokoscOkna, int szerokoscProjektu) {
    return szerokoscOkna > szerokoscProjektu && szerokoscProjektu > 0
               ? (szerokoscOkna - szerokoscProjektu) / 2
               : 0;
}

void PrzesunPotomkow(QWidget* okno, int dx) {
    if (!okno || dx == 0) return;
    for (QObject* o : okno->children()) {
        auto* dziecko = qobject_cast<QWidget*>(o);
        if (!dziecko || dziecko->isWindow()) continue;
        dziecko->move(dziecko->x() + dx, dziecko->y());
    }
}

namespace {

// Qt keeps sections no smaller than the header's minimum; the fitted sizes win.
void Dopusc(QHeaderView* naglowek, int rozmiar) {
    if (rozmiar > 0 && rozmiar < naglowek->minimumSectionSize()) naglowek->setMinimumSectionSize(rozmiar);
}

int Wiersze(const QTableView* t) {
    return t->model() ? t->model()->rowCount() : 0;
}

int Kolumny(const QTableView* t) {
    return t->model() ? t->model()->columnCount() : 0;
}

void UstawSzerokosc(QTableView* tabela, int kolumna, int szerokosc) {
    Dopusc(tabela->horizontalHeader(), szerokosc);
    tabela->setColumnWidth(kolumna, szerokosc);
}

} // namespace

void DopasujTabele(QTableView* tabela, int wierszeWidoczne, bool miejsceNaSuwak, const ParametryEkranu& e) {
    if (!tabela || e.projektowy()) return;
    const int kolumny = Kolumny(tabela);
    const int szerokosc = tabela->width();

    // One pixel of grid line per column besides the widths themselves.
    auto sumaSzerokosci = [&] {
        int s = 0;
        for (int k = 0; k < kolumny; ++k)
            s += tabela->columnWidth(k);
        return s;
    };
    const int calosc = e.suwak + kolumny + sumaSzerokosci();
    if (kolumny > 0 && calosc != szerokosc && calosc > 0) {
        for (int k = 0; k < kolumny; ++k) {
            const int c = tabela->columnWidth(k);
            if (c != 0) UstawSzerokosc(tabela, k, c * szerokosc / calosc);
        }
    }
    if (kolumny > 0) {
        int reszta = szerokosc - sumaSzerokosci() - kolumny;
        if (miejsceNaSuwak) reszta -= e.suwak;
        if (reszta != 0) {
            // A hidden last column stays hidden; the column before it takes the rest.
            int k = kolumny - 1;
            if (tabela->columnWidth(k) == 0 && k > 0) --k;
            UstawSzerokosc(tabela, k, std::max(0, tabela->columnWidth(k) + reszta));
        }
    }

    if (wierszeWidoczne <= 0) return;
    const int wysokosc = tabela->height() / wierszeWidoczne;
    const int wiersze = Wiersze(tabela);
    const bool ostatniUkryty = wiersze > 0 && tabela->rowHeight(wiersze - 1) == 0;
    const int doUstawienia = ostatniUkryty ? wiersze - 1 : wiersze;
    Dopusc(tabela->verticalHeader(), wysokosc);
    for (int w = 0; w < doUstawienia; ++w)
        if (!tabela->isRowHidden(w)) tabela->setRowHeight(w, wysokosc);
    // A shown header row stands for the table's fixed row and gets the same height.
    if (!tabela->horizontalHeader()->isHidden()) tabela->horizontalHeader()->setFixedHeight(wysokosc);
}

namespace {

// Common part of placing a memory table into the window about to open.
void Przenies(QTableView* tabela, QWidget* okno, const QRect& miejsce) {
    tabela->setParent(okno);
    tabela->setGeometry(miejsce);
    tabela->setFrameShape(QFrame::StyledPanel);
    tabela->setFrameShadow(QFrame::Sunken);
    tabela->show();
}

// The table's font in its window: "System" in the size the window's scaling
// gives its controls (the run window shows the tables in a smaller size).
void CzcionkaSystem(QTableView* tabela, const QWidget* okno, const ParametryEkranu& e, bool bezPogrubienia) {
    QFont f = tabela->font();
    if (okno->font().pointSize() > 0) f.setPointSize(e.pt(okno->font().pointSize()));
    f.setFamilies({QStringLiteral("System")});
    f.setStyleHint(QFont::SansSerif);
    if (bezPogrubienia) f.setBold(false);
    tabela->setFont(f);
}

// True for the inner parts of a compound control (a spin box's editor, a
// table's scroll bars).
bool CzescKontrolki(const QWidget* w, const QWidget* okno) {
    for (const QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p))
            return true;
    return false;
}

// The table becomes the first control reached by Tab in its window: every
// other control that takes the focus by Tab is chained after it, in the
// order they had.
void PierwszyWKolejnosci(QTableView* tabela, QWidget* okno) {
    QList<QWidget*> kolejne;
    for (QWidget* w = okno->nextInFocusChain(); w && w != okno; w = w->nextInFocusChain()) {
        if (w == tabela || tabela->isAncestorOf(w) || w->window() != okno) continue;
        if (w->focusPolicy() & Qt::TabFocus) kolejne.append(w);
        if (kolejne.size() > 1000) break; // a broken chain must not hang the window
    }
    // Each control in turn, from the last, is put right after the table, which
    // leaves them after it in their old order. (Chaining them forward from the
    // table does not move a control that directly follows the window in Qt 6.4.)
    for (auto it = kolejne.crbegin(); it != kolejne.crend(); ++it)
        if (!CzescKontrolki(*it, okno)) QWidget::setTabOrder(tabela, *it);
}

// The fitting rule counts a grid line of one pixel next to every column and
// row; a Qt table draws its grid line inside the cell, and its frame and
// scroll bar take room of their own. So once the rule has run, the last shown
// column takes whatever width the view has left (no blank strip before the
// scroll bar, no horizontal scroll bar), and the rows share the view's height
// so that exactly n rows, the header row among them, are in view and none is
// cut: the header takes the pixels that do not divide evenly.
void WypelnijWidok(QTableView* tabela, int n) {
    if (n <= 0) return;
    const int ramka = 2 * tabela->frameWidth();
    int wiersze = 0;
    for (int w = 0; w < Wiersze(tabela); ++w)
        if (!tabela->isRowHidden(w)) ++wiersze;
    const Qt::ScrollBarPolicy pionowy = tabela->verticalScrollBarPolicy();
    const bool zSuwakiem =
        pionowy == Qt::ScrollBarAlwaysOn || (pionowy == Qt::ScrollBarAsNeeded && wiersze > n - 1);

    int szerokosc = tabela->width() - ramka;
    if (const QHeaderView* boczny = tabela->verticalHeader(); !boczny->isHidden())
        szerokosc -=
            std::min(std::max(boczny->minimumWidth(), boczny->sizeHint().width()), boczny->maximumWidth());
    if (zSuwakiem) szerokosc -= tabela->verticalScrollBar()->sizeHint().width();
    int suma = 0, ostatnia = -1;
    for (int k = 0; k < Kolumny(tabela); ++k) {
        if (tabela->isColumnHidden(k) || tabela->columnWidth(k) == 0) continue;
        suma += tabela->columnWidth(k);
        ostatnia = k;
    }
    if (ostatnia >= 0 && suma != szerokosc)
        UstawSzerokosc(tabela, ostatnia, std::max(1, tabela->columnWidth(ostatnia) + szerokosc - suma));

    const int wysokosc = tabela->height() - ramka;
    const bool naglowek = !tabela->horizontalHeader()->isHidden();
    const int wiersz = std::max(1, wysokosc / n);
    Dopusc(tabela->verticalHeader(), wiersz);
    for (int w = 0; w < Wiersze(tabela); ++w)
        if (!tabela->isRowHidden(w) && tabela->rowHeight(w) != 0) tabela->setRowHeight(w, wiersz);
    if (naglowek) tabela->horizontalHeader()->setFixedHeight(std::max(wiersz, wysokosc - (n - 1) * wiersz));
}

} // namespace

void UmiescTabelePM(QTableView* tabela, QWidget* okno, const ParametryEkranu& e) {
    if (!tabela || !okno) return;
    Przenies(tabela, okno, e.px(155, 92, 629, 427));
    const int domyslna = e.px(50);
    Dopusc(tabela->horizontalHeader(), domyslna);
    tabela->horizontalHeader()->setDefaultSectionSize(domyslna);
    for (int k = 0; k < Kolumny(tabela); ++k)
        if (!tabela->isColumnHidden(k)) tabela->setColumnWidth(k, domyslna);
    tabela->setFocusPolicy(Qt::StrongFocus);
    PierwszyWKolejnosci(tabela, okno);
    CzcionkaSystem(tabela, okno, e, true);
    DopasujTabele(tabela, 17, true, e);
    WypelnijWidok(tabela, 17);
}

void UmiescTabelePAO(QTableView* tabela, QWidget* okno, const ParametryEkranu& e) {
    if (!tabela || !okno) return;
    Przenies(tabela, okno, e.px(20, 80, 304, 452));
    const int domyslna = e.px(24);
    Dopusc(tabela->verticalHeader(), domyslna);
    tabela->verticalHeader()->setDefaultSectionSize(domyslna);
    for (int w = 0; w < Wiersze(tabela); ++w)
        if (!tabela->isRowHidden(w)) tabela->setRowHeight(w, domyslna);
    // The header row is one of the rows of the default height.
    if (!tabela->horizontalHeader()->isHidden()) tabela->horizontalHeader()->setFixedHeight(domyslna);
    // Tab stop off: the table takes the focus by a click only.
    tabela->setFocusPolicy(Qt::ClickFocus);
    PierwszyWKolejnosci(tabela, okno);
    CzcionkaSystem(tabela, okno, e, false);
    static constexpr int szerokosci[] = {46, 170, 67, 0};
    for (int k = 0; k < Kolumny(tabela) && k < 4; ++k) {
        if (szerokosci[k] == 0)
            tabela->setColumnHidden(k, true);
        else
            UstawSzerokosc(tabela, k, e.px(szerokosci[k]));
    }
    DopasujTabele(tabela, 18, true, e);
    WypelnijWidok(tabela, 18);
}

} // namespace kantrix
