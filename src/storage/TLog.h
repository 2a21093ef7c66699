#pragma once
// The log viewer ("Podgląd zapisanego logu"): a saved work log, or a memory
// listing, as read-only text that can be printed or stored as a text file.
#include "core/WidokListingu.h"

#include <QDialog>
#include <QFont>
#include <QStringList>
#include <filesystem>

class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace kantrix {

class LogPracy;
class Powiadomienia;
struct StanProcesora;
class Zegar;

class TLog : public QDialog, public WidokListingu {
    Q_OBJECT
public:
    TLog(const LogPracy& log, const StanProcesora& stan, Zegar& zegar, Powiadomienia& powiadomienia,
         QWidget* rodzic = nullptr);

    // Shows the log whose blocks start at directory entry `pierwszy` of the
    // slot file, ten blocks at a time: one modal showing per chunk. The log
    // still being written gets the summary of the run so far at its end.
    void OdczytajLogDoMemo(int pierwszy, const std::filesystem::path& plik);

    // Listings of the memory editors.
    void Wyczysc() override;
    void DodajLinie(std::string_view liniaUtf8) override;
    void UstawCzcionke(std::string_view nazwa) override;
    void Pokaz() override;

    const QStringList& Linie() const { return linie_; }
    QFont Czcionka() const;
    QPlainTextEdit* Memo() const { return memo_; }
    QPushButton* PrzyciskDrukuj() const { return drukuj_; }
    QPushButton* PrzyciskFont() const { return font_; }
    QPushButton* PrzyciskZapisz() const { return zapisz_; }
    QPushButton* PrzyciskOK() const { return ok_; }

    // Button handlers.
    void DrukujClick();
    void FontClick();
    void ZapiszClick();
    // Writes the lines on a printer that is ready to use, each after a TAB,
    // page after page, in the text's font, under a header on every page.
    // False when printing failed.
    bool Drukuj(QPrinter& drukarka) const;
    // The header of printed page `strona` (from 1): the slot file's name,
    // the log number and the log's description, then the page number; for a
    // listing only the page number.
    QString NaglowekStrony(int strona) const;
    // The default name of a printout to a file, and the printout's title.
    QString NazwaWydruku() const;
    QString TytulWydruku() const;
    // The window width that shows the longest line whole in the text's font,
    // at least the design width and at most the screen's.
    int SzerokoscDlaTekstu() const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void odswiez();

    const LogPracy& log_;
    const StanProcesora& stan_;
    Zegar& zegar_;
    Powiadomienia& pow_;
    QStringList linie_;
    bool zmienione_ = false;
    // The saved log on show; empty file for a listing.
    struct Zrodlo {
        std::filesystem::path plik;
        int numer = 0;
        QString opis;
    } zrodlo_;
    QPlainTextEdit* memo_;
    QWidget* panel_;
    QPushButton* drukuj_;
    QPushButton* font_;
    QPushButton* zapisz_;
    QPushButton* ok_;
};

} // namespace kantrix
