#pragma once
// Helpers for window tests: clicks, typing and keys on widgets, and answers
// given from a timer to a modal dialog's exec(), which does not return until
// something answers it. The answer is scheduled first and the action that
// opens the dialog started after:
//
//     PrzyNastepnymDialogu([](QWidget* d) { NacisnijPrzycisk(d, "&Tak"); });
//     Kliknij(przycisk);                      // opens the question and waits
#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>
#include <gtest/gtest.h>

class QAbstractButton;
class QTableView;
class QWidget;

namespace kantrix::testy {

// Mouse. The point is in the widget's coordinates; by default its centre.
void Kliknij(QWidget* w, QPoint gdzie = {}, Qt::MouseButton przycisk = Qt::LeftButton,
             Qt::KeyboardModifiers modyfikatory = Qt::NoModifier);
void KliknijDwukrotnie(QWidget* w, QPoint gdzie = {});
// A click (or double click) on the centre of a table cell; the cell is scrolled into view first.
void KliknijKomorke(QTableView* t, int wiersz, int kolumna,
                    Qt::KeyboardModifiers modyfikatory = Qt::NoModifier);
void KliknijDwukrotnieKomorke(QTableView* t, int wiersz, int kolumna);

// The text a table shows in a cell (empty outside the table).
QString TekstKomorki(const QTableView* t, int wiersz, int kolumna);
// The cell under a table's cursor: its row and column (-1 when there is none).
int BiezacyWiersz(const QTableView* t);
int BiezacaKolumna(const QTableView* t);
// Puts a table's cursor on a cell, as a click without the mouse would.
void UstawKomorke(QTableView* t, int wiersz, int kolumna);
// Adds the rectangle of cells to a table's selection.
void ZaznaczZakres(QTableView* t, int gora, int lewa, int dol, int prawa);

// Keyboard: the events go straight to `w`, focused or not.
void Wpisz(QWidget* w, const QString& tekst);
void Nacisnij(QWidget* w, Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier);

// Runs `f` from the event loop after `ms` milliseconds (0: as soon as the
// loop runs, e.g. inside a dialog's exec()).
void PoCzasie(int ms, std::function<void()> f);

// Runs `f` on the next modal window that opens (one that is not already the
// active modal window now), from inside its event loop, once that window is
// active (the platform makes it so a little after it is shown). Fails the current test
// if none opens within `limitMs`. `f` is to answer the dialog: when an ASSERT
// inside `f` fails, or the dialog is still open `zamkniecieMs` after `f` ran
// (a button that did nothing, an answer given too early), the test fails and
// the dialog is rejected, so that its exec() returns instead of waiting forever.
void PrzyNastepnymDialogu(std::function<void(QWidget*)> f, int limitMs = 5000, int zamkniecieMs = 5000);

// In a file chooser: goes to the folder of `sciezka`, puts its file name in
// the name field as the user types it, waits until the chooser has taken it
// (a file that exists: until the chooser's list, loaded in another thread,
// shows it) and accepts. Fails the current test when the chooser does not
// take the name within `limitMs`; the dialog stays open then, for the check
// of PrzyNastepnymDialogu to close.
void WybierzWDialoguPlikow(QWidget* dialog, const QString& sciezka, int limitMs = 10000);

// True when the table's columns fill its view exactly (no blank strip before
// the scroll bar, no horizontal scroll bar) and exactly `wiersze` rows, the
// header row among them, are in view with none cut. The table must be shown.
::testing::AssertionResult WypelniaWidok(QTableView* t, int wiersze);

// Processes events until `warunek` holds or `limitMs` passes; returns whether it held.
bool CzekajAz(const std::function<bool()>& warunek, int limitMs = 5000);
// Processes pending events (posted events, zero timers, deferred deletes).
void Przetworz();

// The button in `w` (or its descendants) whose text is `tekst`, compared with
// and without its '&' marks; nullptr when there is none.
QAbstractButton* Przycisk(QWidget* w, const QString& tekst);
// Clicks that button; fails the current test when it is missing.
void NacisnijPrzycisk(QWidget* w, const QString& tekst);

} // namespace kantrix::testy
