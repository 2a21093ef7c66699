#pragma once
// Everything a window asks or tells the user goes through this interface:
// notices, questions, file, font and print choosers, and the beep. The Qt
// implementation shows real dialogs; tests use a scripted one.
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QFileDialog;
class QWidget;
class QPrinter;

namespace kantrix {

class Powiadomienia {
public:
    virtual ~Powiadomienia() = default;

    // A notice with an OK button. An empty caption gives the toolkit's "Information".
    virtual void Informacja(QWidget* rodzic, const QString& tekst, const QString& tytul = {}) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool Pytanie(QWidget* rodzic, const QString& tekst, const QString& tytul) = 0;
    // File choosers. `filtr` is in the form "(*.orx)|*.orx"; the default
    // extension ("orx") is added to a name typed without one. Empty on cancel.
    // The save chooser asks before an existing file is replaced only when
    // `potwierdzNadpisanie` (a slot file is opened, not replaced).
    virtual QString PlikDoZapisu(QWidget* rodzic, const QString& filtr, const QString& rozszerzenie,
                                 const QString& tytul = {}, bool potwierdzNadpisanie = false) = 0;
    virtual QString PlikDoOdczytu(QWidget* rodzic, const QString& filtr, const QString& rozszerzenie) = 0;
    virtual std::optional<QFont> WybierzCzcionke(QWidget* rodzic, const QFont& poczatkowa) = 0;
    // Print chooser; true when the user confirmed. Printing to a file is allowed.
    virtual bool WybierzDrukarke(QWidget* rodzic, QPrinter& drukarka) = 0;
    // The platform's standard beep, once.
    virtual void Beep() = 0;
};

// Beep patterns: 1 and 3 one beep, 2 sixty-four beeps, 4 three beeps.
void Sygnal(Powiadomienia& p, int wzor);

// The chooser filter "(*.orx)|*.orx" (description|patterns, pairs separated
// by '|', patterns by ';') in the form Qt's file dialog takes.
QStringList FiltrQt(const QString& filtr);
// `nazwa` with ".rozszerzenie" added when its file name has no extension.
QString DodajRozszerzenie(const QString& nazwa, const QString& rozszerzenie);

// The line a save chooser shows under its name field for the file it would
// name now (`wybrany`: the chooser's selection, a folder while no name is typed):
// "Plik do zapisu: " and the full path, with the default extension added.
QString TekstPelnejSciezki(const QString& wybrany, const QString& rozszerzenie);

// The file chooser's list with sizes and dates in Polish whatever the
// session's locale, and its size, kind and date columns as wide as their
// texts (the name column takes the rest).
void PolskieKolumnyWyboruPliku(QFileDialog& okno);

// The folder of the example files ("Przykłady", beside the program's data:
// share/kantrix/ next to the program's bin/, in an installation and in the
// build tree alike, else where the program was to be installed), or empty.
QString KatalogPrzykladow();

// The real dialogs. The file choosers start in the user's home folder (then
// in the folder of the last file chosen) and show the examples folder and
// the home folder in their side bar; a save chooser shows the full path of
// the file it will write.
class PowiadomieniaQt : public Powiadomienia {
public:
    explicit PowiadomieniaQt(QString katalogPrzykladow = KatalogPrzykladow(), QString katalogDomowy = {});

    void Informacja(QWidget* rodzic, const QString& tekst, const QString& tytul = {}) override;
    bool Pytanie(QWidget* rodzic, const QString& tekst, const QString& tytul) override;
    QString PlikDoZapisu(QWidget* rodzic, const QString& filtr, const QString& rozszerzenie,
                         const QString& tytul = {}, bool potwierdzNadpisanie = false) override;
    QString PlikDoOdczytu(QWidget* rodzic, const QString& filtr, const QString& rozszerzenie) override;
    std::optional<QFont> WybierzCzcionke(QWidget* rodzic, const QFont& poczatkowa) override;
    bool WybierzDrukarke(QWidget* rodzic, QPrinter& drukarka) override;
    void Beep() override;

private:
    QString wybierzPlik(QWidget* rodzic, const QString& filtr, const QString& rozszerzenie, bool zapis,
                        const QString& tytul = {}, bool potwierdzNadpisanie = false);
    QString przyklady_;
    QString dom_;
    QString ostatni_; // the folder of the last file chosen
};

} // namespace kantrix
