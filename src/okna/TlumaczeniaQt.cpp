#include "okna/TlumaczeniaQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace kantrix {

namespace {
QPointer<QTranslator> zainstalowany;
}

QTranslator* ZaladujTlumaczeniaQt(QObject* rodzic) {
    auto* aplikacja = QCoreApplication::instance();
    if (!aplikacja) return nullptr;
    // Qt's dialogs also write dates, sizes and file kinds (the file chooser's
    // columns) in the default locale's language: Polish too, not the session's.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* tlumacz = new QTranslator(rodzic ? rodzic : aplikacja);
    if (!tlumacz->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(tlumacz)) {
        delete tlumacz;
        return nullptr;
    }
    zainstalowany = tlumacz;
    return tlumacz;
}

QString TytulInformacji() {
    // Qt's translation has no text of its own for this caption.
    return zainstalowany ? QStringLiteral("Informacja") : QStringLiteral("Information");
}

} // namespace kantrix
