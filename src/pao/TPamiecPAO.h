#pragma once
// The main memory window "Pamięć Operacyjna": the 256 cells as a table, the
// description of the cell under the cursor, the edit dialogs, clearing, the
// row clipboard, saving, reading and printing.
#include "okna/SkalowanieQt.h"
#include "pao/HistoriaPAO.h"
#include "pao/SchowekPAO.h"

#include <QDialog>
#include <QTableView>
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
class ModelTabeliPAO;

class TPamiecPAO : public QDialog {
    Q_OBJECT
public:
    // The table is this window's own view on the memory's table model.
    TPamiecPAO(PamiecOperacyjna& pamiec, Powiadomienia& powiadomienia, WidokListingu& listing,
               QWidget* rodzic = nullptr, std::optional<ParametryEkranu> ekran = std::nullopt);
    ~TPamiecPAO() override;

    // The memory table: row = address, columns address, binary, hex and
    // the hidden format tag.
    QTableView* TabelaPAO() const { return tabela_; }
    ModelTabeliPAO& ModelPAO() const { return *model_; }

    // What "&Zapisz" and "&Odczytaj" open (the save and read dialogs on their PAO page).
    void UstawZapisIOdczyt(std::function<void()> zapisz, std::function<void()> odczytaj);

    // Called by the main window just before the window is shown: lays the
    // table out anew, puts the cursor on address 0, column 1, and describes
    // that cell.
    void PrzedOtwarciem();

    // The cell under the cursor described in the details panel, or the panel hidden.
    void PokazSzczegoly();
    void UkryjSzczegoly();

    // Actions of the buttons, also reachable from the keyboard.
    void Edytuj();      // "&Edytuj": the dialog of the current cell
    void KasujWiersz(); // "Kasuj WIERSZ"
    void KasujTabele(); // "Kasuj TABELĘ", after asking
    void Zapisz();      // "&Zapisz"
    void Odczytaj();    // "&Odczytaj"; a read can be undone like an edit
    void Drukuj();      // "&Drukuj" (also Esc)
    void Wyjscie();     // "&Wyjście"
    void Kopiuj();
    void Wytnij();
    void Wklej();
    void Usun();
    bool Cofnij(); // Ctrl+Z: undoes the last edit; false when there was none

    // The controls by role; their object names are those of the window's
    // layout table (in brackets).
    QTableWidget* siatkaOpisu = nullptr;                // [StringGrid1] kind, value, mnemonic
    QTableWidget* siatkaRozkazuZwyklego = nullptr;      // [StringGrid4] fields of an ordinary instruction
    QTableWidget* siatkaRozkazuRozszerzonego = nullptr; // [StringGrid2] fields of an extended instruction
    QPushButton* przyciskWyjscie = nullptr;             // [BitBtn1] "&Wyjście"
    QPushButton* przyciskEdytuj = nullptr;              // [BitBtn2] "&Edytuj"
    QPushButton* przyciskKasujWiersz = nullptr;         // [BitBtn3] "Kasuj WIERSZ"
    QPushButton* przyciskKasujTabele = nullptr;         // [BitBtn4] "Kasuj TABELĘ"
    QPushButton* przyciskZapisz = nullptr;              // [BitBtn5] "&Zapisz"
    QPushButton* przyciskOdczytaj = nullptr;            // [BitBtn6] "&Odczytaj"
    QPushButton* przyciskDrukuj = nullptr;              // [BitBtn7] "&Drukuj", the cancel button
    QPushButton* przyciskKopiuj = nullptr;              // [Button1] "Kopiuj"
    QPushButton* przyciskWytnij = nullptr;              // [Button2] "Wytnij"
    QPushButton* przyciskWklej = nullptr;               // [Button3] "Wklej"
    QPushButton* przyciskUsun = nullptr;                // [Button4] "Usuń"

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
    int biezacyAdres() const;
    std::pair<int, int> zaznaczenie() const; // Top and Bottom addresses
    void wrocDoTabeli();
    bool TabelaKeyDown(QKeyEvent* e);

    PamiecOperacyjna& pamiec_;
    Powiadomienia& powiadomienia_;
    WidokListingu& listing_;
    ParametryEkranu ekran_;
    ModelTabeliPAO* model_ = nullptr;
    QTableView* tabela_ = nullptr;
    SchowekPAO schowek_;
    HistoriaPAO historia_;
    std::function<void()> zapisz_, odczytaj_;
};

} // namespace kantrix
