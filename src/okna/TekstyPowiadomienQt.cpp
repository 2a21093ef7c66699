/*
 * Turns file errors and lock warnings into notice texts and picks the window they stand over,
 * keeping no state between calls.
 */
#include "okna/TekstyPowiadomienQt.h"

#include <QApplication>
#include <QWidget>

namespace kantrix {

QString TekstBleduPliku(const std::runtime_error& blad) {
    // The bytes of what() are decoded as UTF-8, so messages must be thrown in that encoding.
    return QString::fromUtf8(blad.what());
}

QString TekstBrakuBlokad(const std::filesystem::path& plik) {
    return QString::fromStdString("Plik " + plik.string() +
                                  " leży tam, gdzie nie działają blokady plików. Nie używaj go w dwóch "
                                  "programach naraz: zapis jednego z nich mógłby zginąć.");
}

QWidget* OknoDlaPowiadomien(QWidget* okno) {
    if (okno != nullptr && okno->isVisible()) return okno;
    if (QWidget* modalne = QApplication::activeModalWidget(); modalne != nullptr && modalne->isVisible())
        return modalne;
    // Null when no window of the program has the focus.
    return QApplication::activeWindow();
}

} // namespace kantrix
