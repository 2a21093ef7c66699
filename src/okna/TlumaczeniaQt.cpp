#include "okna/TlumaczeniaQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <cstring>

namespace kantrix {

namespace {
QPointer<QTranslator> zainstalowany;

// The texts of Qt's dialogs that Qt's own Polish translation leaves in
// English: the print dialog's options and its printer properties, and the
// file chooser's kinds of entries. Looked up by context and source text.
struct Tekst {
    const char* kontekst;
    const char* zrodlo;
    const char* polski;
};
constexpr Tekst Teksty[] = {
    {"QPrintSettingsOutput", "Pages", "Strony"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Druk dwustronny"},
    {"QPrintSettingsOutput", "Off", "Wyłączony"},
    {"QPrintSettingsOutput", "Long side binding", "Łączenie wzdłuż dłuższej krawędzi"},
    {"QPrintSettingsOutput", "Short side binding", "Łączenie wzdłuż krótszej krawędzi"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Podaj strony lub zakresy stron oddzielone przecinkami. Zakres to dwie liczby połączone łącznikiem, "
     "np. 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9."},
    {"QPrintPropertiesWidget", "Advanced", "Zaawansowane"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Niektóre opcje wykluczają się nawzajem. Popraw je."},
    {"QAbstractFileIconProvider", "Drive", "Napęd"},
    {"QAbstractFileIconProvider", "Folder", "Katalog"},
    {"QAbstractFileIconProvider", "Unknown", "Nieznany"},
};

class TlumaczenieProgramu : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* kontekst, const char* zrodlo, const char*, int) const override {
        if (!kontekst || !zrodlo) return {};
        for (const Tekst& t : Teksty)
            if (std::strcmp(t.kontekst, kontekst) == 0 && std::strcmp(t.zrodlo, zrodlo) == 0)
                return QString::fromUtf8(t.polski);
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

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
    // The program's own translation goes after Qt's, so it is asked first;
    // it belongs to Qt's and goes with it.
    QCoreApplication::installTranslator(new TlumaczenieProgramu(tlumacz));
    return tlumacz;
}

QString TytulInformacji() {
    // Qt's translation has no text of its own for this caption.
    return zainstalowany ? QStringLiteral("Informacja") : QStringLiteral("Information");
}

} // namespace kantrix
