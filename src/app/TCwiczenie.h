#pragma once
// The exercise window: an exercise file's title and text, and "Sprawdź",
// which runs the student's microprogram and program on every case of the
// exercise headless, on copies of the memories, and lists the results. The
// run window, its registers, the log and the grade are not touched.
#include "sprawdz/Cwiczenie.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace kantrix {

class PamiecMikroprogramu;
class PamiecOperacyjna;
class Powiadomienia;

class TCwiczenie : public QDialog {
    Q_OBJECT
public:
    TCwiczenie(const PamiecMikroprogramu& pm, const PamiecOperacyjna& pao, Powiadomienia& powiadomienia,
               QWidget* rodzic = nullptr);

    // The main window's "Ćwiczenie": with no exercise read yet, the file
    // chooser first (nothing opens when it is cancelled or the file is
    // refused); then the window, modally.
    void Pokaz();
    // "&Otwórz": a file from the chooser; false when none was read.
    bool WybierzPlik();
    // Reads the exercise; a faulty file is told in a notice naming its line
    // and the exercise shown before stays.
    bool Wczytaj(const QString& plik);
    // "&Sprawdź".
    void Sprawdz();

    bool MaCwiczenie() const { return cwiczenie_.has_value(); }

    QLabel* tytul = nullptr;
    QPlainTextEdit* tresc = nullptr;
    QLabel* oddanie = nullptr; // where the work is handed in
    QPushButton* przyciskOtworz = nullptr;
    QPushButton* przyciskSprawdz = nullptr;
    QPushButton* przyciskZamknij = nullptr;
    QTreeWidget* listaWynikow = nullptr; // a case per item, its lines below it
    QLabel* podsumowanie = nullptr;       // "Zaliczone przypadki: 2 z 3."

private:
    void pokazCwiczenie();

    const PamiecMikroprogramu& pm_;
    const PamiecOperacyjna& pao_;
    Powiadomienia& powiadomienia_;
    std::optional<sprawdz::Cwiczenie> cwiczenie_;
};

} // namespace kantrix
