#pragma once
// The microprogram memory editor "Pamięć Mikroprogramu": the table of the
// 256 microinstructions, the column inserters, clearing, the block
// clipboard, undo, printing, and the save and read dialogs' entry points.
// The table is this window's own view on the memory's table model.
#include "okna/SkalowanieQt.h"
#include "pm/HistoriaPM.h"
#include "pm/SchowekPM.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QModelIndex;
class QTableView;

namespace kantrix {

class PamiecMikroprogramu;
class Powiadomienia;
class WidokListingu;
class TWstawiacz;
class TWstawiaczNA;
class ModelTabeliPM;
class TUwagi;

class TOknoPM : public QDialog {
    Q_OBJECT
public:
    // The window is scaled for `ekran`, by default the screen it runs on.
    TOknoPM(PamiecMikroprogramu& pm, Powiadomienia& powiadomienia, QWidget* rodzic = nullptr,
            std::optional<ParametryEkranu> ekran = std::nullopt);
    ~TOknoPM() override;

    // The table: row = address (0 to 255), column = field number (1 S1 ... 11 NA),
    // column 0 the addresses; the header row is the table's horizontal header.
    QTableView* TabelaPM() const { return tabela_; }
    // The model behind it, which marks rows too.
    ModelTabeliPM& ModelPM() const { return *model_; }

    // Lays the table out anew at its place, cursor on address 0, column S1.
    // The main window calls it before each opening; showing the window does
    // it as well.
    void PrzedOtwarciem();

    // Where "&Drukuj" sends the listing (the log viewer).
    void UstawWidokListingu(WidokListingu* widok) { listing_ = widok; }
    // What "&Zapisz" and "&Odczytaj" open (the save and read dialogs on their PM page).
    void UstawZapisIOdczyt(std::function<void()> zapisz, std::function<void()> odczytaj);

    // The dialog of a column; D2 has two, chosen by the row's C1.
    TWstawiacz* Wstawiacz(int pole, bool przesuniecia = false) const;
    TWstawiaczNA* WstawiaczNA() const { return wstawiaczNA_; }

    // Actions of the buttons, also reachable from the keyboard.
    void Edytuj();      // the dialog of the current cell
    void KasujWiersz(); // "&Kasuj wiersz"
    void KasujTabele(); // "&Kasuj &TABELĘ", after asking
    void Zapisz();      // "&Zapisz"
    void Odczytaj();    // "&Odczytaj"; a read can be undone like an edit
    void Drukuj();      // "&Drukuj" (also Esc)
    void Wyjscie();     // "&Wyjście"
    void Kopiuj();
    void Wytnij();
    void Wklej();
    void Usun();
    bool Cofnij(); // Ctrl+Z: undoes the last edit; false when there was none
    void PrzelaczUwagi(); // "&Uwagi": the warnings shown or not, for the rest of the run

    // The warnings about the microprogram: row marks and their list.
    TUwagi* Uwagi() const { return uwagi_; }

    // The current selection (or the cursor's cell) as a rectangle of fields and addresses.
    ObszarPM Zaznaczenie() const;

    // The controls by role; their object names are those of the window's
    // layout table (in brackets).
    QLabel* naglowek = nullptr;                 // [Label1]
    QPushButton* przyciskKasujWiersz = nullptr; // [BitBtn1] "&Kasuj wiersz"
    QPushButton* przyciskEdytuj = nullptr;      // [BitBtn2] "&Edytuj"
    QPushButton* przyciskZapisz = nullptr;      // [BitBtn3] "&Zapisz"
    QPushButton* przyciskOdczytaj = nullptr;    // [BitBtn4] "&Odczytaj"
    QPushButton* przyciskWyjscie = nullptr;     // [BitBtn5] "&Wyjście"
    QPushButton* przyciskKasujTabele = nullptr; // [BitBtn6] "&Kasuj &TABELĘ"
    QPushButton* przyciskDrukuj = nullptr;      // [BitBtn7] "&Drukuj", the cancel button
    QPushButton* przyciskKopiuj = nullptr;      // [Button1] "Kopiuj"
    QPushButton* przyciskWytnij = nullptr;      // [Button2] "Wytnij"
    QPushButton* przyciskWklej = nullptr;       // [Button3] "Wklej"
    QPushButton* przyciskUsun = nullptr;        // [Button4] "Usuń"
    QPushButton* przyciskUwagi = nullptr;       // [Uwagi] "&Uwagi", checked while they are shown

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void zbudujTabele();
    void zbudujPrzyciski();
    void naKursor(int adres, int pole);
    int biezacyWiersz() const;
    int biezacaKolumna() const;
    int wybierz(TWstawiacz* w, int zaznaczona);
    // Runs an edit and records it for undo.
    void edycja(const std::function<void()>& zmiana);
    void TabelaPMDblClick(const QModelIndex& komorka);

    PamiecMikroprogramu& pm_;
    Powiadomienia& powiadomienia_;
    WidokListingu* listing_ = nullptr;
    ParametryEkranu ekran_;
    ModelTabeliPM* model_ = nullptr;
    QTableView* tabela_ = nullptr;
    std::array<TWstawiacz*, 11> wstawiacze_{};
    TWstawiaczNA* wstawiaczNA_ = nullptr;
    TUwagi* uwagi_ = nullptr;
    SchowekPM schowek_;
    HistoriaPM historia_;
    std::function<void()> zapisz_, odczytaj_;
};

} // namespace kantrix
