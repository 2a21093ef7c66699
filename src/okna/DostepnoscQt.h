#pragma once
// Names for screen readers. A control without a name of its own is named
// after its caption: a button by its text, any other control by the label
// set just before it (to its left or above it; the label becomes its buddy,
// so the name follows the label's text), or by the title of the group it
// stands in.
class QObject;
class QWidget;

namespace kantrix {

// Names every control of `okno` (and of its descendants) that has no
// accessible name yet.
void NazwijKontrolki(QWidget* okno);

// Names the controls of every window as it is shown; returns the handler
// object (a child of the application: deleting it ends the naming).
QObject* WlaczNazwyDostepnosci(QObject* aplikacja);

} // namespace kantrix
