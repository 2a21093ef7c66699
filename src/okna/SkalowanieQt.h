#pragma once
// Fitting the work windows, laid out for 800 pixels at 96 pixels per inch,
// to the real screen; and placing the two memory tables into a window.
#include <QRect>

class QAbstractButton;
class QFont;
class QWidget;
class QTableView;

namespace kantrix {

struct ParametryEkranu {
    int szerokosc = 800; // W, pixels
    int dpi = 96;        // P, pixels per inch
    int suwak = 16;      // S, size of a vertical scroll bar's arrow button
    bool projektowy() const { return szerokosc == 800 && dpi == 96; }
    // A design number in pixels: × W/800, rounded half to even.
    int px(int projekt) const;
    QRect px(int x, int y, int w, int h) const;
    // A design font size in points as the window scaling gives it to a
    // control: × W/800, then × 96/P, each time the fraction dropped, at least 1.
    int pt(int punkty) const;
};

// Read from the primary screen and the style.
ParametryEkranu ParametryBiezacegoEkranu();

// The width the scaling works from for a screen of w × h pixels. The work
// windows are laid out for a 4:3 screen of 800 × 600; on a wider screen
// (16:9, 16:10) scaling by the full width would push the lower part of the
// run window below the screen's edge, so the width of the 4:3 part of the
// screen that the height allows is taken instead.
int SzerokoscDoSkalowania(int w, int h);

// The window scaling rule, applied once when a work window is created.
void SkalujOkno(QWidget* okno, const ParametryEkranu& e);
// A check box's or radio button's box keeps its proportion to the caption:
// after scaling, its side grows (or shrinks) as the caption's font did from
// `przed`. Nothing changes when the font kept its size.
void SkalujZnacznik(QAbstractButton* przycisk, const QFont& przed);

// How far right a design area `szerokoscProjektu` pixels wide stands in a
// window `szerokoscOkna` wide to be centred: 0 when the window is not wider.
int PrzesuniecieDoSrodka(int szerokoscOkna, int szerokoscProjektu);
// Moves every child widget of `okno` (not its dialogs) `dx` pixels right.
void PrzesunPotomkow(QWidget* okno, int dx);

// The table fitting rule: columns stretched to the width, n rows in view.
// Works on the table's own columns and rows (a fixed address column is a real
// column; a zero-width column is hidden and stays so). A shown horizontal
// header stands for the fixed header row and gets the fitted row height too.
void DopasujTabele(QTableView* tabela, int wierszeWidoczne, bool miejsceNaSuwak, const ParametryEkranu& e);

// Moves the microprogram table into the microprogram memory window at its
// design place and fits it (17 rows): child of `okno`, shown, first in its tab
// order, sunken frame, font "System" without bold, in the size of `okno`'s
// font scaled like the window's controls (whatever size another window gave
// the table, it gets its own window's back).
// Only the placing is done here: the signals of the table are not touched, so
// each window connects its own slots (double click, keys) when it takes the
// table, and drops them when the table leaves (e.g. by an event filter or
// connections checked against tabela->window()).
void UmiescTabelePM(QTableView* tabela, QWidget* okno, const ParametryEkranu& e);
// Moves the main memory table into the main memory window and fits it (18 rows):
// no tab stop, design column widths 46, 170, 67 and a hidden fourth column;
// font "System" in the scaled size of `okno`'s font, as for UmiescTabelePM.
// Handlers as for UmiescTabelePM: the window's own to connect.
void UmiescTabelePAO(QTableView* tabela, QWidget* okno, const ParametryEkranu& e);

} // namespace kantrix
