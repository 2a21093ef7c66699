#pragma once
// The command line: "--help", "--version" and one slot file to open.
#include <QString>
#include <QStringList>

namespace kantrix {

struct Wywolanie {
    enum class Akcja { Uruchom, Pomoc, Wersja, Blad };
    Akcja akcja = Akcja::Uruchom;
    // The slot file to open in the read dialog (absolute), or empty.
    QString plik;
    // Lines for standard error: the ignored arguments, or what is wrong.
    QStringList uwagi;
};

// `argumenty` as QCoreApplication::arguments() gives them (the program's
// name first, the toolkit's own options already taken out).
Wywolanie CzytajWywolanie(const QStringList& argumenty);

// What "--help" and "--version" print.
QString TekstPomocy();
QString TekstWersji();

} // namespace kantrix
