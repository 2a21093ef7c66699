#pragma once
// What a notice about a file says, and which window it stands over.
#include <QString>
#include <filesystem>
#include <stdexcept>

class QWidget;

namespace kantrix {

// The notice text for a failed file operation (a BladPliku): it names the
// file and what went wrong.
QString TekstBleduPliku(const std::runtime_error& blad);
// The warning for a slot file on a file system without locks.
QString TekstBrakuBlokad(const std::filesystem::path& plik);

// The window the user is looking at, to centre a notice on: `okno` when it
// is shown, else the modal window on top, else the active one. A hidden
// window would put the notice at the screen's corner.
QWidget* OknoDlaPowiadomien(QWidget* okno);

} // namespace kantrix
