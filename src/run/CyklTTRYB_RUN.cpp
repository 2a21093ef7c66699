// The run window as the view of the cycle: stepping, the knowledge check
// and the view operations the processor calls.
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

// --- stepping -----------------------------------------------------------------

void TTRYB_RUN::MakroClick() {
    startCyklu(false);
}

void TTRYB_RUN::MikroClick() {
    startCyklu(true);
}

void TTRYB_RUN::startCyklu(bool mikro) {
    // The run panel covers the start buttons; a key on a covered button must not start a second cycle.
    if (!procesor_ || CyklTrwa()) return;
    stan_[mikro ? rej::TrybMikro : rej::TrybMakro] = 1;
    przyciskNastepnyTakt->setVisible(mikro);
    const bool zapytaj = mikro ? !log_.PlikLoguWybrany : (!log_.PlikLoguWybrany && log_.LogWlaczony);
    if (zapytaj && WybierzPlikLogu) WybierzPlikLogu();
    PoczatekCyklu();
    if (mikro) {
        przyciskNastepnyTakt->setFocusPolicy(Qt::StrongFocus);
        przyciskNastepnyTakt->setFocus(Qt::OtherFocusReason);
    }
    poKroku(procesor_->Rozpocznij());
}

void TTRYB_RUN::poKroku(Postoj postoj) {
    // Every questioned register has a box; were one without it asked, there
    // is nothing to compare: taken as right.
    while (postoj == Postoj::Pytanie) {
        const PoleRejestru* pole = Pole(procesor_->PytanyRejestr());
        if (pole && !pole->Stale()) break;
        postoj = procesor_->Odpowiedz(procesor_->PytanaWartosc());
    }
    // What the run panel covers follows from the cycle's state alone.
    zakryjSterowanie(CyklTrwa());
    if (PoKroku) PoKroku();
}

void TTRYB_RUN::PoczatekCyklu() {
    znakStartStop->setText(QStringLiteral("START"));
    Kolor(znakStartStop, QPalette::WindowText, Qt::red);
    licznikCykli_ = (licznikCykli_ + 1) & 0xFFFF; // a 16-bit count
    Pole(pole_statusu::Cykl)->setText(QString::number(licznikCykli_));
    zdejmijBledy();
    panelPracy->show();
    panelPracy->raise();
    przyciskWyjscie->hide();
    przyciskPokazLog->hide();
    zakryjSterowanie(true);
}

void TTRYB_RUN::zakryjSterowanie(bool zakryte) {
    // What the run panel covers cannot be reached by any input while a cycle
    // runs: no Tab, arrow key, mnemonic, Space or click gets to MAKRO, MIKRO,
    // "Wyzerowanie REJESTRÓW", the tab strip or the "Edycja" page. The check
    // box stays clickable but leaves the keyboard's round.
    zezwoleniePrzerwan->setFocusPolicy(zakryte ? Qt::NoFocus : Qt::StrongFocus);
    Notebook1->setEnabled(!zakryte);
    zakladki->setEnabled(!zakryte);
}

QWidget* TTRYB_RUN::miejsceFokusu() const {
    // During a cycle the buttons of the mode are covered and disabled; the
    // focus goes to the run panel's own button.
    if (CyklTrwa() || !panelPracy->isHidden()) {
        if (!przyciskZatwierdz->isHidden()) return przyciskZatwierdz;
        if (!przyciskNastepnyTakt->isHidden()) return przyciskNastepnyTakt;
        return panelPracy;
    }
    return zakladki;
}

void TTRYB_RUN::zdejmijBledy() {
    for (PoleRejestru* p : edit_)
        if (p) p->OznaczBlad(false);
}

void TTRYB_RUN::CzekajNaTakt() {
    // In MIKRO the cycle stops here: "Następny Takt" steps on.
    if (stan_[rej::TrybMikro] != 1) return;
    przyciskNastepnyTakt->show();
    przyciskNastepnyTakt->setFocusPolicy(Qt::StrongFocus);
}

void TTRYB_RUN::KoniecMikrorozkazu() {
    znakStartStop->setText(QStringLiteral("STOP"));
    Kolor(znakStartStop, QPalette::WindowText, KolorStop);
    panelPol_.Oproznij();
    pokazPanelPol();
    panelPracy->hide();
    przyciskNastepnyTakt->hide();
    przyciskZatwierdz->hide();
    przyciskNastepnyTakt->setFocusPolicy(Qt::NoFocus);
    przyciskZatwierdz->setFocusPolicy(Qt::NoFocus);
    przyciskWyjscie->show();
    przyciskPokazLog->show();
    Pole(rej::TAKT)->setText(QStringLiteral("0"));
}

void TTRYB_RUN::NastepnyTaktClick() {
    if (!CzekaNaTakt()) return;
    // The student steps on: a wrong answer's red frame has been seen.
    zdejmijBledy();
    poKroku(procesor_->NastepnyTakt());
}

void TTRYB_RUN::ZatwierdzClick() {
    if (!CzekaNaOdpowiedz()) return;
    PoleRejestru* pole = Pole(procesor_->PytanyRejestr());
    Wybielanie_Edit();
    // Confirming moves the focus out of the box, which reads it back; when
    // the focus never reached it (another window was active) it is read here.
    if (QWidget* f = miejsceFokusu(); pole && pole->hasFocus()) f->setFocus(Qt::OtherFocusReason);
    if (pole->DoOdczytu()) pole->Odczytaj();
    const std::int16_t odpowiedz = OdpowiedzWPolu(pole->text().toStdString());
    przyciskNastepnyTakt->show();
    przyciskNastepnyTakt->setFocusPolicy(Qt::StrongFocus);
    przyciskZatwierdz->hide();
    przyciskZatwierdz->setFocusPolicy(Qt::NoFocus);
    poKroku(procesor_->Odpowiedz(odpowiedz));
}

void TTRYB_RUN::ZezwolenieClick() {
    // Ticking or unticking stops a pending interrupt countdown.
    stan_.PrzerwaniaUzbrojone = false;
}

void TTRYB_RUN::ZerowanieClick() {
    if (CyklTrwa()) return;
    // Register items go into the summary; afterwards logging is as it was,
    // so that the next simulation's first cycle is logged in full.
    const bool logowano = stan_.LogujWartosci;
    stan_.LogujWartosci = true;
    log_.ZakonczSymulacje();
    log_.DomknijLog();
    stan_.LogujWartosci = logowano;
    Zerowanie_rejestrow();
    log_.PlikLoguWybrany = false;
    log_.LogWlaczony = true;
    // No log is written until the next cycle asks for one: the caption no
    // longer names the ended simulation's file.
    setWindowTitle(QString::fromUtf8(TytulOkna));
}

void TTRYB_RUN::PokazLogClick() {
    log_.DomknijLog();
    if (PokazLogi) PokazLogi();
}

void TTRYB_RUN::FormKeyDown() {
    if (CzekaNaOdpowiedz()) {
        if (!przyciskZatwierdz->isHidden()) ZatwierdzClick();
        return;
    }
    if (NaStronieEdycji() && panelPracy->isHidden()) Wybielanie_Edit();
    // Moving the focus away from an open box reads it back. Between cycles
    // it goes to the tab strip; in a cycle, where MAKRO and MIKRO lie
    // covered, to the run panel's button.
    miejsceFokusu()->setFocus(Qt::OtherFocusReason);
    if (CzekaNaTakt() && !przyciskNastepnyTakt->isHidden()) NastepnyTaktClick();
}

// --- the knowledge check ----------------------------------------------------------

void TTRYB_RUN::Sprawdz_wiedze_uzytkownika(int n, std::int16_t) {
    PoleRejestru* pole = Pole(n);
    if (!pole || pole->Stale()) return; // answered at once (poKroku)
    Wybielanie_Edit();
    OtworzPole(pole, true);
    przyciskNastepnyTakt->hide();
    przyciskNastepnyTakt->setFocusPolicy(Qt::NoFocus);
    przyciskZatwierdz->show();
    przyciskZatwierdz->setFocusPolicy(Qt::StrongFocus);
    ++numerPytania_;
    // Input from before this moment was not meant for this box: the moment
    // in the clock of the input events is that of the event being handled
    // and the time spent since it came.
    czasOtwarciaPytania_ = czasZdarzenia_;
    if (czasZdarzenia_ != 0 && odZdarzenia_.isValid())
        czasOtwarciaPytania_ += static_cast<std::uint64_t>(odZdarzenia_.elapsed());
}

void TTRYB_RUN::PokazBlad(int n, std::string_view bledy) {
    Pole(pole_statusu::Bledy)->setText(QString::fromUtf8(bledy.data(), int(bledy.size())));
    if (PoleRejestru* p = Pole(n)) p->OznaczBlad(true);
}

void TTRYB_RUN::PokazNiedostateczna() {
    niedostateczna_ = true;
    setAutoFillBackground(true);
    Kolor(this, QPalette::Window, KolorNiedostateczny);
}

// --- the rest of the view -----------------------------------------------------------

void TTRYB_RUN::PokazBiezaceWiersze(int lr, int raps) {
    PokazWiersz(tabelaPAO_, lr);
    PokazWiersz(tabelaPM_, raps);
}

void TTRYB_RUN::PokazSumator(bool pokazany) {
    Sciezka->PokazSumator(pokazany);
}

void TTRYB_RUN::PokazPole(int pole, int indeks) {
    panelPol_.PokazPole(pole, indeks);
    pokazPanelPol();
}

void TTRYB_RUN::pokazPanelPol() {
    for (int i = 0; i < PanelPol::LiczbaWierszy; ++i) {
        const auto k = std::size_t(i);
        PolaNazwy[k]->setText(QString::fromStdString(panelPol_[i].nazwa));
        PolaOpisy[k]->setText(QString::fromStdString(panelPol_[i].tekst));
    }
}

void TTRYB_RUN::PokazRejestr(int n, const TekstRejestru& tekst) {
    PoleRejestru* p = Pole(n);
    if (!p) return;
    const std::string_view t = tekst.Tekst();
    p->setText(QString::fromUtf8(t.data(), int(t.size())));
}

bool TTRYB_RUN::PrzerwaniaDozwolone() {
    return zezwoleniePrzerwan->isChecked();
}

void TTRYB_RUN::Sygnal(int wzor) {
    kantrix::Sygnal(powiadomienia_, wzor);
}

} // namespace kantrix
