#pragma once
// The main window: a small fixed menu that opens the microprogram memory
// editor, the main memory editor, the run window and the exercise window,
// shows the authors' panel, and ends the program.
#include <QIcon>
#include <QWidget>
#include <array>
#include <functional>

class QPushButton;
class QFrame;
class QDialog;

namespace kantrix {

struct StanProcesora;
class LogPracy;
class Powiadomienia;

// The program's icon, drawn like the main window's emblem.
QIcon IkonaProgramu();

class TMain_Orx : public QWidget {
    Q_OBJECT
public:
    enum Okno { PamiecMikroprogramu = 0, PamiecOperacyjna = 1, Uruchom = 2 };

    // Creating the main window resets the program-wide state.
    TMain_Orx(StanProcesora& stan, LogPracy& log, Powiadomienia& powiadomienia, QWidget* rodzic = nullptr);

    // A work window and what must happen just before it is shown (placing
    // the memory tables; for the run window also switching value logging on)
    // and after it has closed.
    void UstawOkno(Okno ktore, QDialog* okno, std::function<void()> przedOtwarciem,
                   std::function<void()> poZamknieciu = {});
    // Opens a work window modally with the main window hidden meanwhile.
    void OtworzOkno(Okno ktore);

    // Run when the main window closes, by "&Wyjście" or its close command:
    // the end-of-run summary and the last log block.
    std::function<void()> PrzyZamknieciu;
    // Asked once before the main window closes; false keeps the program
    // running (the question about unsaved memories).
    std::function<bool()> PrzedZamknieciem;
    // "Ćwiczenie": the exercise window, over the main window.
    std::function<void()> PrzyCwiczeniu;

    // The controls by role; their object names are those of the window's
    // layout table (in brackets).
    QPushButton* przyciskPM = nullptr;        // [BitBtn1] "Pamięć Mikroprogramu"
    QPushButton* przyciskPAO = nullptr;       // [BitBtn2] "Pamięć Operacyjna"
    QPushButton* przyciskUruchom = nullptr;   // [BitBtn3] "Uruchom"
    QPushButton* przyciskWyjscie = nullptr;   // [BitBtn4] "&Wyjście"
    QPushButton* przyciskOAutorach = nullptr; // [BitBtn5] "O autorach"
    QPushButton* przyciskOK = nullptr;        // [BitBtn6] "OK" on the authors' panel
    QPushButton* przyciskCwiczenie = nullptr; // [BitBtn7] "Ćwiczenie"
    QFrame* panelAutorow = nullptr;           // [Panel1] the authors' panel

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void PokazAutorow();
    void UkryjAutorow();
    void Wyjscie();
    void zbuduj();

    StanProcesora& stan_;
    LogPracy& log_;
    Powiadomienia& powiadomienia_;
    struct Robocze {
        QDialog* okno = nullptr;
        std::function<void()> przedOtwarciem;
        std::function<void()> poZamknieciu;
    };
    std::array<Robocze, 3> okna_{};
    bool zgoda();
    bool zamkniety_ = false;
    bool zgodaDana_ = false;
};

} // namespace kantrix
