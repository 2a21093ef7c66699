#pragma once
// The main memory window "Pamięć Operacyjna": the 256 cells as a table, the
// description of the cell under the cursor, the edit dialogs, clearing, the
// row clipboard, saving, reading and printing.
#include "core/Subskrypcje.h"
#include "okna/SkalowanieQt.h"
#include "pao/HistoriaPAO.h"
#include "pao/SchowekPAO.h"

#include <QDialog>
#include <QPointer>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QPushButton;

namespace kantrix {

class PamiecOperacyjna;
class Powiadomienia;
class WidokListingu;
class TTYP_PAO;
class TWartoscPAO;
class TRozkaz_zwykly;
class TRozkaz_rozszerzony;

class TPamiecPAO : public QDialog {
    Q_OBJECT
public:
    // The window keeps the model's change callback for its table (and calls
    // whatever callback was there before); it gives it back when destroyed.
    TPamiecPAO(PamiecOperacyjna& pamiec, Powiadomienia& powiadomienia, WidokListingu& listing,
               QWidget* rodzic = nullptr, std::optional<ParametryEkranu> ekran = std::nullopt);
    ~TPamiecPAO() override;

    // The memory table; the run window borrows it while it is open.
    QTableWidget* Tabela_true_PAO() const { return tabela_; }

    // What "&Zapisz" and "&Odczytaj" open (the save and read dialogs on their PAO page).
    void UstawZapisIOdczyt(std::function<void()> zapisz, std::function<void()> odczytaj);

    // Called by the main window just before the window is shown: brings the
    // table back with this window's handlers, puts the cursor on address 0,
    // column 1, and describes that cell.
    void PrzedOtwarciem();

    // The cell under the cursor described in the details panel, or the panel hidden.
    void PokazSzczegoly();
    void UkryjSzczegoly();

    // Handlers of the buttons.
    void BitBtn1Click(); // "&Wyjście"
    void BitBtn2Click(); // "&Edytuj": the edit action
    void BitBtn3Click(); // "Kasuj WIERSZ"
    void BitBtn4Click(); // "Kasuj TABELĘ"
    void BitBtn5Click(); // "&Zapisz"
    void BitBtn6Click(); // "&Odczytaj"
    void BitBtn7Click(); // "&Drukuj" (also Esc)
    void Kopiuj();       // "Kopiuj"
    void Wytnij();       // "Wytnij"
    void Wklej();        // "Wklej"
    void Usun();         // "Usuń"
    void Cofnij();       // Ctrl+Z: undoes the last edit made in this window

    QTableWidget* StringGrid1 = nullptr; // kind, value, mnemonic
    QTableWidget* StringGrid4 = nullptr; // fields of an ordinary instruction
    QTableWidget* StringGrid2 = nullptr; // fields of an extended instruction
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

    // The dialogs that write a cell, created once with the window.
    TWartoscPAO* WartoscPAO = nullptr;
    TRozkaz_zwykly* Rozkaz_zwykly = nullptr;
    TRozkaz_rozszerzony* Rozkaz_rozszerzony = nullptr;
    TTYP_PAO* TYP_PAO = nullptr;

    const SchowekPAO& Schowek() const { return schowek_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void zbuduj();
    void zbudujTabele();
    void podlaczTabele();
    void odswiezWiersz(int adres);
    void odswiezTabele();
    int biezacyAdres() const;
    std::pair<int, int> zaznaczenie() const; // Top and Bottom addresses
    bool tabelaTutaj() const;
    void wrocDoTabeli();
    bool TabelaKeyDown(QKeyEvent* e);

    PamiecOperacyjna& pamiec_;
    Powiadomienia& powiadomienia_;
    WidokListingu& listing_;
    ParametryEkranu ekran_;
    QPointer<QTableWidget> tabela_;
    SchowekPAO schowek_;
    HistoriaPAO historia_;
    std::function<void()> zapisz_, odczytaj_;
    Subskrypcja zmianyPAO_;
    std::vector<QMetaObject::Connection> polaczenia_;
};

} // namespace kantrix
