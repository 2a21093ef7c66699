#pragma once
// Context help: each control may carry a help context number; F1 opens the
// program's help window at the page of the focused control's context,
// falling back to its parents'.
class QWidget;
class QObject;

namespace kantrix {

// The name of the program's help, as the help window's title shows it.
inline constexpr const char* PlikPomocy = "kantrix.hlp";

void UstawKontekstPomocy(QWidget* w, int kontekst);
// The widget's context, or the nearest parent's; 0 when none has one.
int KontekstPomocy(const QWidget* w);
// Shows the help window at the given context.
void PokazPomoc(int kontekst);
// Installs the F1 handling on the application (call once after QApplication).
void WlaczPomocF1(QObject* aplikacja);

} // namespace kantrix
