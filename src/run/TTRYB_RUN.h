#pragma once
// The run window "Praca procesora": the data path as register boxes over
// the drawn lines, both memory tables, the status frame, the stepping
// controls and the knowledge check. It is the processor's view.
#include "core/Procesor.h"
#include "core/WidokProcesora.h"
#include "okna/SkalowanieQt.h"
#include "run/PanelPol.h"
#include "run/PoleRejestruQt.h"

#include <QColor>
#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableView;

namespace kantrix {

struct StanProcesora;
class PamiecMikroprogramu;
class PamiecOperacyjna;
class LogPracy;
class Powiadomienia;
class TSciezkaDanych;
class TStronaEdycji;
class ModelTabeliPM;
class ModelTabeliPAO;

class TTRYB_RUN : public QDialog, public WidokProcesora {
    Q_OBJECT
public:
    // The background of the failing grade, and the "STOP" sign on the black
    // status frame: blues light enough for black text on them and for the
    // sign on black (contrast above 4.5 : 1 both).
    static inline const QColor KolorNiedostateczny{80, 140, 255};
    static inline const QColor KolorStop{80, 140, 255};

    // Builds the window from its layout, scales it for the screen `ekran`
    // and zeroes the registers.
    TTRYB_RUN(StanProcesora& stan, const PamiecMikroprogramu& pm, PamiecOperacyjna& pao, LogPracy& log,
              Powiadomienia& powiadomienia, const ParametryEkranu& ekran, QWidget* rodzic = nullptr);
    ~TTRYB_RUN() override;

    // The processor whose cycle this window shows and steps (its owner
    // builds it on this view); set before the first cycle.
    void UstawProcesor(Procesor& procesor) { procesor_ = &procesor; }

    // The window's own views of both memories: the microprogram table (12
    // columns) and the main memory table (4 columns, the last hidden), in
    // bold "System" small enough for every mnemonic to fit its column.
    QTableView* TabelaPM() const { return tabelaPM_; }
    QTableView* TabelaPAO() const { return tabelaPAO_; }

    // --- what the window asks of others ------------------------------------
    // The first cycle of a simulation asks for the work log's slot file (the
    // save dialog's WybierzPlikLogu). Unset: the log stays off.
    std::function<void()> WybierzPlikLogu;
    // "Pokaż Log" after the log is flushed: the read dialog's "Logi" page.
    std::function<void()> PokazLogi;
    // The cycle stopped where the student must act, or ended (CyklTrwa()
    // false): the moment for what had to wait for it.
    std::function<void()> PoKroku;

    // --- boxes -------------------------------------------------------------
    // The box of register n (or pole_statusu::Cykl / Bledy); nullptr if none.
    PoleRejestru* Pole(int n) const;
    // The box named Edit<k>, k 1 to 29.
    PoleRejestru* Edit(int k) const { return k >= 1 && k <= 29 ? edit_[std::size_t(k)] : nullptr; }
    QLabel* Podpis(int k) const { return k >= 1 && k <= 29 ? podpisy_[std::size_t(k)] : nullptr; }

    // Every box normal, every box that is not fixed closed and draggable.
    void Wybielanie_Edit();
    // Opens a box for editing (not draggable) or for a question (emptied,
    // draggable), with the focus.
    void OtworzPole(PoleRejestru* pole, bool pytanie);
    // Reads a box back (its text becomes the read-back form).
    std::int16_t OdczytajPole(PoleRejestru* pole);
    // Registers, boxes, grade and error count to their start values.
    void Zerowanie_rejestrow();
    // Selects the row of address v with one row above and below in view.
    void PokazWiersz(QTableView* tabela, int v);

    // --- stepping ----------------------------------------------------------
    void MakroClick();        // "&MAKRO"
    void MikroClick();        // "M&IKRO"
    void ZerowanieClick();    // "&Wyzerowanie REJESTRÓW"
    void PokazLogClick();     // "Pokaż Log"
    void NastepnyTaktClick(); // "Następny Takt"
    void ZatwierdzClick();    // "Zatwierdź"
    void ZezwolenieClick();
    void FormActivate();
    void StringGrid2Click();
    void PoczatekCyklu();

    // The cycle's state, as the processor keeps it: running (stopped for
    // the student), stopped for "Następny Takt", stopped at a question.
    bool CyklTrwa() const { return procesor_ && procesor_->Trwa(); }
    bool CzekaNaTakt() const { return procesor_ && procesor_->Stan() == Postoj::Takt; }
    bool CzekaNaOdpowiedz() const { return procesor_ && procesor_->Stan() == Postoj::Pytanie; }
    bool OdpowiedzDobra() const { return stan_.OdpowiedzDobra; }
    // Counts the questions opened so far.
    int NumerPytania() const { return numerPytania_; }
    bool TloNiedostateczne() const { return niedostateczna_; }
    int LicznikCykli() const { return licznikCykli_; }

    // Drag and drop between boxes (the event handlers call these).
    bool Edit1DragOver(PoleRejestru* cel, PoleRejestru* zrodlo) const;
    void Edit1DragDrop(PoleRejestru* cel, PoleRejestru* zrodlo);
    // The focus left a box.
    void Edycja_rejestru(PoleRejestru* pole);

    // --- WidokProcesora ----------------------------------------------------
    void PokazBiezaceWiersze(int lr, int raps) override;
    void CzekajNaTakt() override;
    void PokazSumator(bool pokazany) override;
    void PokazPole(int pole, int indeks) override;
    void PokazRejestr(int n, const TekstRejestru& tekst) override;
    void Sprawdz_wiedze_uzytkownika(int n, std::int16_t wartosc) override;
    void PokazBlad(int n, std::string_view bledy) override;
    void PokazNiedostateczna() override;
    bool PrzerwaniaDozwolone() override;
    void Sygnal(int wzor) override;
    void KoniecMikrorozkazu() override;

    // --- controls ----------------------------------------------------------
    // Controls by role; their object names (in brackets) are those of the
    // window's layout tables.
    QPushButton* przyciskMakro = nullptr;        // [BitBtn1] "&MAKRO"
    QPushButton* przyciskMikro = nullptr;        // [BitBtn3] "M&IKRO"
    QPushButton* przyciskZerowanie = nullptr;    // [BitBtn4] "&Wyzerowanie REJESTRÓW"
    QPushButton* przyciskWyjscie = nullptr;      // [BitBtn2] "&Wyjście"
    QPushButton* przyciskPokazLog = nullptr;     // [BitBtn5] "Pokaż Log"
    QPushButton* przyciskNastepnyTakt = nullptr; // [Button1] "Następny Takt"
    QPushButton* przyciskZatwierdz = nullptr;    // [Button3] "Zatwierdź"
    QCheckBox* zezwoleniePrzerwan = nullptr;     // [CheckBox1] "Zezwolenie na przerwania"
    QLabel* napisPM = nullptr;                   // [Label1] "Pamięć Mikroprogramu"
    QLabel* napisPAO = nullptr;                  // [Label2] "Pamięć Operacyjna"
    QLabel* znakStartStop = nullptr;             // [Label37] "STOP" / "START"
    QFrame* RamkaStatusu = nullptr;
    QFrame* RamkaOpisu = nullptr;        // description frame with Label3 … Label8
    std::array<QLabel*, 6> Opis{};       // Label3 … Label8
    QStackedWidget* Notebook1 = nullptr; // pages "Praca Procesora" and "Edycja"
    QWidget* StronaPraca = nullptr;
    QWidget* StronaEdycja = nullptr;    // the notebook page holding Edycja
    TStronaEdycji* Edycja = nullptr;    // the register buttons of editing
    QTabBar* zakladki = nullptr;        // [TabSet1]
    QFrame* panelPracy = nullptr;       // [Panel4] the run panel
    std::array<QLabel*, 4> PolaNazwy{}; // Label33 … Label36 (red)
    std::array<QLabel*, 4> PolaOpisy{}; // Label41 … Label44 (black italic)
    TSciezkaDanych* Sciezka = nullptr;  // the data-path frame; boxes and lines lie in it
    QFrame* PanelSumatora = nullptr;    // the address-adder panel with l, r and aa

    // Closing (Esc, the window's close command) is refused while a cycle runs.
    void reject() override;

    static constexpr int StronaEdycjiNr = 1;
    bool NaStronieEdycji() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zbuduj();
    void zbudujPola();
    void zbudujTabele(const PamiecMikroprogramu& pm);
    void ustawCzcionkeTabel();
    void zbudujPanelPracy();
    void startCyklu(bool mikro);
    void FormKeyDown();
    // After a step of the cycle: a question without a box to ask in is
    // answered rightly at once; then PoKroku.
    void poKroku(Postoj postoj);
    // Enter at a question: true when this press is one the student meant
    // for the open box (not a repeat of a key held since before it opened).
    bool enterDlaPytania(const QKeyEvent* k);
    void sledzEnter(const QKeyEvent* k);
    bool TabelaPAOKeyDown(QKeyEvent* e);
    void zakryjSterowanie(bool zakryte);
    QWidget* miejsceFokusu() const;
    void zdejmijBledy();
    void pokazPanelPol();

    StanProcesora& stan_;
    LogPracy& log_;
    Powiadomienia& powiadomienia_;
    ParametryEkranu ekran_;
    Procesor* procesor_ = nullptr;

    std::array<PoleRejestru*, 30> edit_{};
    std::array<QLabel*, 30> podpisy_{};
    const PamiecOperacyjna& pao_;
    ModelTabeliPM* modelPM_ = nullptr;
    ModelTabeliPAO* modelPAO_ = nullptr;
    QTableView* tabelaPM_ = nullptr;
    QTableView* tabelaPAO_ = nullptr;

    bool niedostateczna_ = false;
    // Enter as the window saw it: held (a press not yet released for
    // real), the time of its last release, and the time of the last input
    // event when the open question's box opened.
    bool enterTrzymany_ = false;
    bool enterZwolniony_ = false; // the last Enter event was a release
    bool nowyEnter_ = false;      // the last Enter press was not a repeat
    std::uint64_t czasZwolnienia_ = 0;
    std::uint64_t czasZdarzenia_ = 0;
    std::uint64_t czasOtwarciaPytania_ = 0;
    QElapsedTimer odZdarzenia_; // since the event of czasZdarzenia_ arrived
    int numerPytania_ = 0;
    int licznikCykli_ = 0;
    int szerokoscProjektu_ = 0; // the scaled design area's width
    int przesuniecie_ = 0;      // how far the design area stands right of the window's edge
    PanelPol panelPol_;         // the executed-field rows
};

} // namespace kantrix
