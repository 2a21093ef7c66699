#pragma once
// Qt's own texts (the buttons of its notices, its file, font and print
// dialogs) in Polish whatever the system's language.
#include <QString>

class QObject;
class QTranslator;

namespace kantrix {

// Installs Qt's Polish translation ("qtbase_pl" from Qt's translations
// folder) into the application, and after it a small translation of the
// program's own for the texts of Qt's dialogs that Qt's leaves in English
// (the print dialog's options, its printer properties' "Advanced" page, the
// file chooser's kinds of entries). The returned translator belongs to
// `rodzic` (the application when null) and the program's one to it, so
// deleting it removes both. nullptr when Qt's file is missing: Qt's texts
// then stay as they are. Also makes Polish the default locale, in which
// Qt's dialogs name the kinds of files.
QTranslator* ZaladujTlumaczeniaQt(QObject* rodzic = nullptr);

// The toolkit's caption of an information notice: "Informacja" while Qt's
// Polish translation is installed, Qt's own "Information" otherwise.
QString TytulInformacji();

} // namespace kantrix
