#pragma once
// Keyboard habits of the desktop the program was made for, in every window:
// Enter presses the focused push button. A window or control that gives
// Enter a meaning of its own (the run window's "Następny Takt" and
// "Zatwierdź", the tables opening their dialogs) keeps it: only an Enter
// that nothing else took, on its way up to the window, presses the button.
class QObject;

namespace kantrix {

// Installs the handling on the application; returns its handler object
// (a child of the application: deleting it removes the handling).
QObject* WlaczKlawiszeOkien(QObject* aplikacja);

} // namespace kantrix
