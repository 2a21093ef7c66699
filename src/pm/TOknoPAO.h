#pragma once
// The microprogram memory editor "Pamięć Mikroprogramu": the table of the
// 256 microinstructions, the column inserters, clearing, the block
// clipboard, undo, printing, and the save and read dialogs' entry points.
// The class keeps the name TOknoPAO, which the program has always used for
// this window, although it edits the microprogram memory, not main memory.
#include "core/Subskrypcje.h"
#include "okna/SkalowanieQt.h"
#include "pm/HistoriaPM.h"
#include "pm/SchowekPM.h"

#include <QDialog>
#include <QPointer>
#include <QTableWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace kantrix {

class PamiecMikroprogramu;
class Powiadomienia;
class WidokListingu;
class TWstawiacz;
class TWstawiaczNA;

class TOknoPAO : public QDialog {
    Q_OBJECT
public:
    // The window is scaled for `ekran`, by default the screen it runs on.
    TOknoPAO(PamiecMikroprogramu& pm, Powiadomienia& powiadomienia, QWidget* rodzic = nullptr,
             std::optional<ParametryEkranu> ekran = std::nullopt);
    ~TOknoPAO() override;

    // The table: row = address (0 to 255), column = field number (1 S1 ... 11 NA),
    // column 0 the addresses; the header row is the table's horizontal header.
    // The run window takes it while it runs; opening this window takes it back.
    QTableWidget* TabelaPAO() const { return tabela_; }

    // Puts the table back into this window at its place, cursor on address 0,
    // column S1. The main window calls it before each opening; showing the
    // window does it as well.
    void PrzygotujDoOtwarcia();

    // Where "&Drukuj" sends the listing (the log viewer).
    void UstawWidokListingu(WidokListingu* widok) { listing_ = widok; }
    // "&Zapisz" and "&Odczytaj": the save and read dialogs with their PM page.
    std::function<void()> PrzyZapisie;
    std::function<void()> PrzyOdczycie;

    // The dialog of a column; D2 has two, chosen by the row's C1.
    TWstawiacz* Wstawiacz(int pole, bool przesuniecia = false) const;
    TWstawiaczNA* WstawiaczNA() const { return wstawiaczNA_; }

    // Actions of the buttons, also reachable from the keyboard.
    void Edytuj();      // the dialog of the current cell
    void KasujWiersz(); // "&Kasuj wiersz"
    void KasujTabele(); // "&Kasuj &TABELĘ", after asking
    void Kopiuj();
    void Wytnij();
    void Wklej();
    void Usun();
    bool Cofnij(); // undoes the last edit; false when there was none
    void DrukujPM();

    // The current selection (or the cursor's cell) as a rectangle of fields and addresses.
    ObszarPM Zaznaczenie() const;

    QLabel* Label1 = nullptr;       // heading
    QPushButton* BitBtn1 = nullptr; // "&Kasuj wiersz"
    QPushButton* BitBtn2 = nullptr; // "&Edytuj"
    QPushButton* BitBtn3 = nullptr; // "&Zapisz"
    QPushButton* BitBtn4 = nullptr; // "&Odczytaj"
    QPushButton* BitBtn5 = nullptr; // "&Wyjście"
    QPushButton* BitBtn6 = nullptr; // "&Kasuj &TABELĘ"
    QPushButton* BitBtn7 = nullptr; // "&Drukuj", the cancel button
    QPushButton* Button1 = nullptr; // "Kopiuj"
    QPushButton* Button2 = nullptr; // "Wytnij"
    QPushButton* Button3 = nullptr; // "Wklej"
    QPushButton* Button4 = nullptr; // "Usuń"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void zbudujTabele();
    void zbudujPrzyciski();
    void odswiez(int adres);
    bool tabelaUMnie() const;
    void naKursor(int adres, int pole);
    int wybierz(TWstawiacz* w, int zaznaczona);
    // Runs an edit and records it for undo.
    void edycja(const std::function<void()>& zmiana);
    void TabelaPAODblClick(int wiersz, int kolumna);

    PamiecMikroprogramu& pm_;
    Powiadomienia& powiadomienia_;
    WidokListingu* listing_ = nullptr;
    ParametryEkranu ekran_;
    // Guarded: while lent, the table lives under another window.
    QPointer<QTableWidget> tabela_;
    std::array<TWstawiacz*, 11> wstawiacze_{};
    TWstawiaczNA* wstawiaczNA_ = nullptr;
    SchowekPM schowek_;
    HistoriaPM historia_;
    Subskrypcja zmianyPM_;
};

} // namespace kantrix
