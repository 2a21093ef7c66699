#pragma once
// What the save and the read dialog share: three pages (main memory,
// microprogram memory, logs) of five slot lines each, of which the caller
// shows one; a tab strip at the bottom that names the page and cannot be
// clicked; the slot file chosen before the dialog is shown.
#include "okna/TekstyPowiadomienQt.h"
#include "storage/Sloty.h"

#include <QDialog>
#include <QString>
#include <array>
#include <filesystem>

class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

namespace kantrix {

class Powiadomienia;
class BladPliku;

enum class Strona { PAO = 0, PM = 1, Logi = 2 };

// The page of description number 1 to 15.
inline Strona StronaOpisu(int opis) {
    return Strona(sloty::RodzajOpisu(opis));
}

class TDialogSlotow : public QDialog {
    Q_OBJECT
public:
    Strona BiezacaStrona() const { return strona_; }
    // Description number (1 to 15) of the selected slot of a page.
    int WybranySlot(Strona s) const { return wybrany_[std::size_t(s)]; }
    const std::filesystem::path& Plik() const { return plik_; }

    // The controls, for the callers' tests and help contexts.
    QRadioButton* Slot(int opis) const { return sloty_[std::size_t(opis - 1)]; }
    QPushButton* PrzyciskAkcji(Strona s) const { return akcja_[std::size_t(s)]; }
    QPushButton* PrzyciskAnuluj(Strona s) const { return anuluj_[std::size_t(s)]; }
    QTabBar* Zakladki() const { return zakladki_; }
    QWidget* StronaOkna(Strona s) const;

    // What a press of the page's buttons or a click on a slot does; the
    // buttons call these.
    virtual void BitBtn1Click() = 0; // the action button
    void BitBtn2Click() { reject(); }
    virtual void RadioButtonClick(int opis);

protected:
    TDialogSlotow(Powiadomienia& powiadomienia, QWidget* rodzic, const QString& tytul, int szerokoscSlotu,
                  const std::array<QString, 3>& napisyAkcji);

    void UstawStrone(Strona s);
    // With `wolny` the user may turn to any page by its tab (a file named
    // from outside); else the tabs only name the caller's page.
    void WyborStrony(bool wolny);
    // Shows a failed file operation.
    void ZglosBlad(const BladPliku& blad);
    // Once per file found where the file system has no locks: a notice that
    // two programs must not use it at once.
    void OstrzezOBrakuBlokad();
    // The parent for this dialog's notices and choosers.
    QWidget* oknoUzytkownika() { return OknoDlaPowiadomien(this); }
    int& wybrany(Strona s) { return wybrany_[std::size_t(s)]; }

    Powiadomienia& pow_;
    std::filesystem::path plik_;

private:
    Strona strona_ = Strona::PAO;
    bool wyborStrony_ = false;
    std::array<int, 3> wybrany_{1, 6, 11};
    QStackedWidget* strony_;
    QTabBar* zakladki_;
    std::array<QRadioButton*, 15> sloty_{};
    std::array<QPushButton*, 3> akcja_{};
    std::array<QPushButton*, 3> anuluj_{};
};

} // namespace kantrix
