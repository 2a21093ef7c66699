/*
 * Sets up the run window and handles its register boxes, the row selection in both memory tables
 * and the reset to start values. The constructor builds and scales the widgets, fills the tables,
 * zeroes the registers and then filters the application's events until the destructor. Boxes are
 * kept by their Edit number, and register numbers are translated through the layout table. A typed
 * or dropped value stays in its box until the focus leaves; only then is it read back and, on the
 * editing page with no cycle running, stored.
 */
#include "run/TTRYB_RUN.h"

#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "okna/PomocQt.h"
#include "okna/PowiadomieniaQt.h"
#include "pao/ModelTabeliPAOQt.h"
#include "pao/PamiecOperacyjna.h"
#include "pao/TTabelaPAO.h"
#include "pm/ModelTabeliPMQt.h"
#include "pm/TTabelaPM.h"
#include "run/EdycjaRejestrow.h"
#include "run/OpisEtykiet.h"
#include "run/TSciezkaDanych.h"
#include "run/TStronaEdycji.h"
#include "run/WspolneTTRYB_RUN.h"
#include "storage/LogPracy.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTableView>

#include <algorithm>
#include <utility>
#include <vector>

namespace kantrix {

using namespace okno_pracy;

// The state, log, notifications and main memory are held by reference and must outlive the window;
// `ekran` is copied.
TTRYB_RUN::TTRYB_RUN(StanProcesora& stan, const PamiecMikroprogramu& pm, PamiecOperacyjna& pao, LogPracy& log,
                     Powiadomienia& powiadomienia, const ParametryEkranu& ekran, QWidget* rodzic)
    : QDialog(rodzic), stan_(stan), log_(log), powiadomienia_(powiadomienia), ekran_(ekran), pao_(pao) {
    setObjectName(QStringLiteral("TTRYB_RUN"));
    setWindowTitle(QString::fromUtf8(TytulOkna));
    setModal(true);
    UstawKontekstPomocy(this, 300);
    resize(SzerokoscOkna, WysokoscOkna);
    zbuduj();

    // Scaled for the screen once everything is built; the check box's mark
    // grows with its font.
    const QFont czcionkaPola = zezwoleniePrzerwan->font();
    SkalujOkno(this, ekran_);
    // Taken before the window is maximized, so this is the width of the scaled design area and not
    // of the screen.
    szerokoscProjektu_ = width();
    SkalujZnacznik(zezwoleniePrzerwan, czcionkaPola);
    zbudujTabele(pm);
    zakladki->setCurrentIndex(0);
    for (QLabel* l : Opis)
        l->clear();
    // Needs the boxes from zbuduj(), since it writes to them without null checks.
    Zerowanie_rejestrow();
    setWindowState(windowState() | Qt::WindowMaximized);

    // The window sees every key before the focused control (Enter).
    qApp->installEventFilter(this);
}

TTRYB_RUN::~TTRYB_RUN() {
    qApp->removeEventFilter(this);
}

// For v = 10 the selection goes 9, 11, 10; for 0 it goes 1, 0, and for 255 it goes 254, 255. Other
// addresses are ignored.
void TTRYB_RUN::PokazWiersz(QTableView* tabela, int v) {
    if (!tabela || v < 0 || v >= 256) return;
    tabela->setFocus(Qt::OtherFocusReason);
    // With no current cell the column is -1, so column 1 is used; column 0 is never selected here.
    const int biezaca = tabela->currentIndex().column();
    const int kolumna = biezaca >= 1 ? biezaca : 1;
    // Row r of both tables is address r. Stepping to the rows around the
    // address first leaves its neighbours in view.
    const QAbstractItemModel* m = tabela->model();
    if (v > 0) tabela->setCurrentIndex(m->index(v - 1, kolumna));
    if (v < 255) tabela->setCurrentIndex(m->index(v + 1, kolumna));
    tabela->setCurrentIndex(m->index(v, kolumna));
}

bool TTRYB_RUN::TabelaPAOKeyDown(QKeyEvent* e) {
    // The hidden format-tag column is never entered.
    if (e->key() == Qt::Key_End) return true;
    if (e->key() == Qt::Key_Right && tabelaPAO_->currentIndex().column() == ModelTabeliPAO::Hex) return true;
    return false;
}

void TTRYB_RUN::StringGrid2Click() {
    // The six lines describe the current row of the main memory table.
    const int w = tabelaPAO_->currentIndex().row();
    std::string binarnie, format;
    // With no current row (-1) both texts stay empty, and the labels are still rewritten.
    if (w >= 0 && w < PamiecOperacyjna::LiczbaKomorek) {
        const KomorkaPAO& k = pao_.Czytaj(w);
        binarnie = TekstBinarnyKomorki(k);
        format = TekstFormatu(k.format);
    }
    const LinieOpisu linie = kantrix::Opisanie_etykiet(format, binarnie);
    for (std::size_t i = 0; i < Opis.size(); ++i)
        Opis[i]->setText(QString::fromStdString(linie[i]));
}

void TTRYB_RUN::FormActivate() {
    for (QTableView* t : {tabelaPM_, tabelaPAO_}) {
        const int biezaca = t->currentIndex().column();
        t->setCurrentIndex(t->model()->index(0, biezaca >= 1 ? biezaca : 1));
    }
    // Called directly because selecting a cell that is already current emits no change signal.
    StringGrid2Click();
}

// --- boxes --------------------------------------------------------------------

PoleRejestru* TTRYB_RUN::Pole(int n) const {
    const UkladPola* u = UkladRejestru(n);
    return u ? edit_[std::size_t(u->edit)] : nullptr;
}

void TTRYB_RUN::Wybielanie_Edit() {
    // Box numbers start at 1, so slot 0 stays null and has to be skipped.
    for (PoleRejestru* p : edit_)
        if (p) p->Zamknij();
}

void TTRYB_RUN::OtworzPole(PoleRejestru* pole, bool pytanie) {
    if (!pole || pole->Stale()) return;
    pole->Otworz(pytanie);
    pole->setFocus(Qt::OtherFocusReason);
}

std::int16_t TTRYB_RUN::OdczytajPole(PoleRejestru* pole) {
    return pole ? pole->Odczytaj() : std::int16_t(0);
}

void TTRYB_RUN::Edycja_rejestru(PoleRejestru* pole) {
    if (!pole || pole->Stale()) return;
    // Read before the page check, so the box takes its read-back form even when nothing is stored.
    const std::int16_t v = pole->Odczytaj();
    // An answer read back during a cycle is never an edit, whatever page
    // the covered notebook shows.
    if (!NaStronieEdycji() || CyklTrwa()) return;
    ZapiszZmiane(stan_, log_, pole->Rejestr(), v);
}

bool TTRYB_RUN::Edit1DragOver(PoleRejestru* cel, PoleRejestru* zrodlo) const {
    return cel && cel->PrzyjmujeZ(zrodlo);
}

void TTRYB_RUN::Edit1DragDrop(PoleRejestru* cel, PoleRejestru* zrodlo) {
    // Only an open box accepts a drop; the source box keeps its text.
    if (!cel || !zrodlo || !cel->Otwarte()) return;
    cel->Wstaw(QString::fromStdString(TekstPrzeciagniety(zrodlo->text().toStdString(), cel->Straz())));
    // The dropped value is read when the focus leaves the box, as if typed.
    if (!cel->hasFocus()) cel->setFocus(Qt::OtherFocusReason);
}

void TTRYB_RUN::Zerowanie_rejestrow() {
    stan_.Zerowanie_rejestrow();
    stan_.LiczbaBledow = 0;
    for (const UkladPola& u : UkladPol()) {
        PoleRejestru* p = edit_[std::size_t(u.edit)];
        const bool szerokie = u.rodzaj == RodzajPola::Wartosc || u.rodzaj == RodzajPola::Kod;
        p->setText(szerokie ? QString::fromLatin1(TekstZerowy.data(), int(TekstZerowy.size()))
                            : QStringLiteral("0"));
    }
    // These three follow the loop, which has just given them the general zero text.
    Pole(rej::RBPS)->setText(QString::fromLatin1(TekstZerowyRBPS.data(), int(TekstZerowyRBPS.size())));
    Pole(rej::OCENA)->setText(QStringLiteral("5"));
    Pole(rej::MAV)->setText(QStringLiteral("1"));
}

bool TTRYB_RUN::NaStronieEdycji() const {
    // Asks the notebook, not the tab strip: during a page change the strip already has the new
    // index while the notebook still shows the old page, so the box being left is still stored.
    return Notebook1->currentIndex() == StronaEdycjiNr;
}

} // namespace kantrix
