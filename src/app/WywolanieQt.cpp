/*
 * Turns the argument list into one action, an optional file path and lines for standard error. It
 * prints nothing itself: main writes out the texts and picks the exit code. main parses twice,
 * first the raw arguments before QApplication exists, acting only on Pomoc and Wersja, then the
 * list the toolkit has filtered, where Blad ends the program.
 */
#include "app/WywolanieQt.h"

#include "kantrix/Wersja.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace kantrix {

Wywolanie CzytajWywolanie(const QStringList& argumenty) {
    QCommandLineParser parser;
    // With this mode "-help" is the long option "help"; the default would split it into the
    // letters h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption pomoc({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption wersja({QStringLiteral("v"), QStringLiteral("version")}, {});
    parser.addOption(pomoc);
    parser.addOption(wersja);

    Wywolanie w;
    // parse() reports failure without exiting, so the verdict can wait: "--help --foo" still
    // yields Pomoc.
    const bool poprawne = parser.parse(argumenty);
    // "--help" and "--version" win over anything else on the line.
    if (parser.isSet(pomoc)) {
        w.akcja = Wywolanie::Akcja::Pomoc;
        return w;
    }
    if (parser.isSet(wersja)) {
        w.akcja = Wywolanie::Akcja::Wersja;
        return w;
    }
    if (!poprawne) {
        w.akcja = Wywolanie::Akcja::Blad;
        for (const QString& nazwa : parser.unknownOptionNames())
            w.uwagi << QStringLiteral("kantrix: nieznana opcja: %1%2")
                           .arg(nazwa.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), nazwa);
        // Covers a failed parse that left no unknown option name to report.
        if (w.uwagi.isEmpty()) w.uwagi << QStringLiteral("kantrix: ") + parser.errorText();
        w.uwagi << QStringLiteral("Opis użycia: kantrix --help");
        return w;
    }
    const QStringList pliki = parser.positionalArguments();
    if (!pliki.isEmpty()) {
        // Made absolute because the path may be handed to a running copy with another working
        // directory. Existence is not checked here.
        w.plik = QFileInfo(pliki.constFirst()).absoluteFilePath();
        for (qsizetype i = 1; i < pliki.size(); ++i)
            w.uwagi
                << QStringLiteral("kantrix: pomijam argument: %1 (otwieram tylko jeden plik)").arg(pliki[i]);
    }
    return w;
}

QString TekstPomocy() {
    return QStringLiteral("Użycie: kantrix [OPCJA] [PLIK.orx]\n"
                          "Dydaktyczny symulator mikroprogramowanego procesora 16-bitowego.\n"
                          "\n"
                          "  PLIK.orx        plik zapisów otwierany w oknie \"Odczyt danych z pliku\";\n"
                          "                  gdy program już działa, otwiera go działająca kopia\n"
                          "  -h, --help      wypisuje ten opis i kończy działanie\n"
                          "  -v, --version   wypisuje wersję programu i kończy działanie\n");
}

QString TekstWersji() {
    return QStringLiteral("kantrix " KANTRIX_WERSJA "\n");
}

} // namespace kantrix
