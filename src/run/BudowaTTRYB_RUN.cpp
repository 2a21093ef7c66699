// The run window built from its layout tables: frames, labels, buttons,
// boxes, the run panel and both memory tables.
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

namespace {

QLabel* Napis(QWidget* rodzic, const char* nazwa, const char* tekst, QRect miejsce) {
    auto* l = new QLabel(QString::fromUtf8(tekst), rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setGeometry(miejsce);
    return l;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* tekst, QRect miejsce) {
    auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setGeometry(miejsce);
    b->setAutoDefault(false);
    return b;
}

// The caption label of a box: the status frame's four have names of their
// own, the others are named after their box.
QByteArray NazwaPodpisu(const UkladPola& u) {
    switch (u.rejestr) {
    case rej::OCENA: return "Label9";
    case pole_statusu::Bledy: return "Label46";
    case rej::TAKT: return "Label10";
    case pole_statusu::Cykl: return "Label45";
    default: return "Podpis" + QByteArray::number(u.edit);
    }
}

// The texts each column of a memory table must show whole: its header
// and, in the microprogram table, every mnemonic of its field; addresses and
// NA have at most three digits, a main-memory word 16 binary or 4 hex digits.
std::vector<QStringList> TekstyKolumn(const QTableView* t, bool pm) {
    const int kolumny = t->model()->columnCount();
    std::vector<QStringList> teksty(static_cast<std::size_t>(kolumny));
    for (int k = 0; k < kolumny; ++k) {
        QStringList& s = teksty[std::size_t(k)];
        s << t->model()->headerData(k, Qt::Horizontal).toString();
        if (k == 0) s << QStringLiteral("255");
        if (!pm) {
            if (k == 1) s << QStringLiteral("0000000000000000");
            if (k == 2) s << QStringLiteral("FFFF");
            continue;
        }
        if (k == pole::NA) s << QStringLiteral("255");
        if (k < pole::S1 || k > pole::ALU) continue;
        for (bool przesuniecia : {false, true}) {
            if (przesuniecia && k != pole::D2) continue;
            for (const HasloSlownika& h : Slownik(k, przesuniecia))
                s << QString::fromLatin1(h.mnemonik.data(), int(h.mnemonik.size()));
        }
    }
    return teksty;
}

// True when every text of `teksty` fits its column of `t` in font `f`, with
// the margins the style leaves around a cell's and a header's text and the
// cell's grid line.
bool Miesci(const QTableView* t, const QFont& f, const std::vector<QStringList>& teksty) {
    const QFontMetrics m(f);
    const QStyle* styl = t->style();
    const int komorka = 2 * (styl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + 1;
    const int naglowek = 2 * styl->pixelMetric(QStyle::PM_HeaderMargin, nullptr, t);
    const int margines = std::max(komorka, naglowek);
    for (int k = 0; k < t->model()->columnCount() && k < int(teksty.size()); ++k) {
        if (t->isColumnHidden(k)) continue;
        for (const QString& s : teksty[std::size_t(k)])
            if (m.horizontalAdvance(s) + margines > t->columnWidth(k)) return false;
    }
    return true;
}

// --- layout (design units, in the parent's coordinates) ----------------------

// Where a control of the window lies.
enum class Rodzic : std::uint8_t { Okno, RamkaStatusu, StronaPraca, panelPracy };

// The frames on the window: the status frame, the description frame and
// the run panel that covers the control area during a cycle.
struct UkladRamki {
    QFrame* TTRYB_RUN::*ramka;
    const char* nazwa;
    QRect miejsce;
    QFrame::Shadow cien;
};
constexpr UkladRamki Ramki[] = {
    {&TTRYB_RUN::RamkaStatusu, "RamkaStatusu", {StatusX, StatusY, StatusW, StatusH}, QFrame::Sunken},
    {&TTRYB_RUN::RamkaOpisu, "RamkaOpisu", {534, 120, 249, 99}, QFrame::Sunken},
    {&TTRYB_RUN::panelPracy, "Panel4", {16, 120, 426, 99}, QFrame::Raised},
};

struct UkladNapisu {
    QLabel* TTRYB_RUN::*napis;
    const char* nazwa;
    const char* tekst;
    Rodzic rodzic;
    QRect miejsce;
};
constexpr UkladNapisu Napisy[] = {
    {&TTRYB_RUN::napisPM, "Label1", "Pamięć Mikroprogramu", Rodzic::Okno, {44, 0, 200, 16}},
    {&TTRYB_RUN::napisPAO, "Label2", "Pamięć Operacyjna", Rodzic::Okno, {556, -1, 200, 16}},
    {&TTRYB_RUN::znakStartStop, "Label37", "STOP", Rodzic::RamkaStatusu, {6, 78, 60, 17}},
};

struct UkladPrzycisku {
    QPushButton* TTRYB_RUN::*przycisk;
    const char* nazwa;
    const char* tekst;
    Rodzic rodzic;
    QRect miejsce;
};
constexpr UkladPrzycisku Przyciski[] = {
    {&TTRYB_RUN::przyciskMakro, "BitBtn1", "&MAKRO", Rodzic::StronaPraca, {8, 14, 100, 36}},
    {&TTRYB_RUN::przyciskMikro, "BitBtn3", "M&IKRO", Rodzic::StronaPraca, {116, 14, 100, 36}},
    {&TTRYB_RUN::przyciskZerowanie,
     "BitBtn4",
     "&Wyzerowanie REJESTRÓW",
     Rodzic::StronaPraca,
     {224, 14, 192, 36}},
    {&TTRYB_RUN::przyciskNastepnyTakt, "Button1", "Następny Takt", Rodzic::panelPracy, {304, 12, 117, 29}},
    {&TTRYB_RUN::przyciskZatwierdz, "Button3", "Zatwierdź", Rodzic::panelPracy, {304, 60, 117, 29}},
    {&TTRYB_RUN::przyciskWyjscie, "BitBtn2", "&Wyjście", Rodzic::Okno, {66, 461, 97, 33}},
    {&TTRYB_RUN::przyciskPokazLog, "BitBtn5", "Pokaż Log", Rodzic::Okno, {66, 509, 97, 33}},
};

// The notebook with its pages, the tab strip under it, the check box.
constexpr QRect MiejsceNotebooka{16, 134, 425, 65};
constexpr QRect MiejsceZakladek{16, 196, 425, 21};
constexpr QRect MiejscePolaWyboru{532, 359, 180, 17};

// Line i of the description frame, and of the run panel's executed fields
// (the field's name in red, its description in black italic).
constexpr QRect LiniaOpisu(int i) {
    return {4, 3 + 15 * i, 241, 15};
}
constexpr QRect NazwaPolaWPanelu(int i) {
    return {8, 8 + 20 * i, 40, 17};
}
constexpr QRect OpisPolaWPanelu(int i) {
    return {48, 8 + 20 * i, 252, 17};
}

void ZbudujNapisy(TTRYB_RUN& okno, Rodzic r, QWidget* rodzic) {
    for (const UkladNapisu& u : Napisy)
        if (u.rodzic == r) okno.*u.napis = Napis(rodzic, u.nazwa, u.tekst, u.miejsce);
}

void ZbudujPrzyciski(TTRYB_RUN& okno, Rodzic r, QWidget* rodzic) {
    for (const UkladPrzycisku& u : Przyciski)
        if (u.rodzic == r) okno.*u.przycisk = Przycisk(rodzic, u.nazwa, u.tekst, u.miejsce);
}

} // namespace

void TTRYB_RUN::zbuduj() {
    for (const UkladRamki& u : Ramki) {
        auto* f = new QFrame(this);
        f->setObjectName(QString::fromLatin1(u.nazwa));
        f->setGeometry(u.miejsce);
        f->setFrameShape(QFrame::Panel);
        f->setFrameShadow(u.cien);
        this->*u.ramka = f;
    }
    RamkaStatusu->setAutoFillBackground(true);
    Kolor(RamkaStatusu, QPalette::Window, Qt::black);
    panelPracy->setAutoFillBackground(true);
    // The panel keeps the face colour when the window turns blue: its red
    // field names would not stand out on blue.
    Kolor(panelPracy, QPalette::Window, QApplication::palette().color(QPalette::Window));

    ZbudujNapisy(*this, Rodzic::Okno, this);
    for (QLabel* l : {napisPM, napisPAO}) {
        // Labels on the window keep their font in the scaling; these two grow
        // with the tables they name.
        QFont f = l->font();
        f.setBold(true);
        if (f.pointSize() > 0) f.setPointSize(ekran_.pt(f.pointSize()));
        l->setFont(f);
    }

    // Six lines of 15 units: a 10-point face fills one without being cut.
    QFont opisowa(QStringLiteral("Times New Roman"), ekran_.pt(10));
    opisowa.setStyleHint(QFont::Serif);
    opisowa.setBold(true);
    for (int i = 0; i < int(Opis.size()); ++i) {
        const QByteArray nazwa = "Label" + QByteArray::number(3 + i);
        QLabel* l = Napis(RamkaOpisu, nazwa.constData(), "", LiniaOpisu(i));
        l->setFont(opisowa);
        Kolor(l, QPalette::WindowText, Qt::black);
        Opis[std::size_t(i)] = l;
    }

    // Control area: the notebook and its tab strip.
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(MiejsceNotebooka);
    StronaPraca = new QWidget;
    StronaPraca->setObjectName(QStringLiteral("StronaPraca"));
    StronaEdycja = new QWidget;
    StronaEdycja->setObjectName(QStringLiteral("StronaEdycja"));
    UstawKontekstPomocy(StronaEdycja, 301);
    Notebook1->addWidget(StronaPraca);
    Notebook1->addWidget(StronaEdycja);
    // The pages' own controls are placed by the program, not by the stack.
    for (QWidget* s : {StronaPraca, StronaEdycja})
        s->setGeometry(0, 0, MiejsceNotebooka.width(), MiejsceNotebooka.height());
    ZbudujPrzyciski(*this, Rodzic::StronaPraca, StronaPraca);
    zakladki = new QTabBar(this);
    zakladki->setObjectName(QStringLiteral("TabSet1"));
    zakladki->setGeometry(MiejsceZakladek);
    zakladki->setShape(QTabBar::RoundedSouth);
    zakladki->setDrawBase(false);
    zakladki->setFocusPolicy(Qt::StrongFocus);
    zakladki->addTab(QStringLiteral("Praca Procesora"));
    zakladki->addTab(QStringLiteral("Edycja"));

    zbudujPola();
    zbudujPanelPracy();

    Edycja = new TStronaEdycji(stan_, log_, StronaEdycja);
    Edycja->Wybielanie_Edit = [this] { Wybielanie_Edit(); };
    Edycja->OtworzDoEdycji = [this](int n) { OtworzPole(Pole(n), false); };
    Edycja->PokazFlage = [this](int n, std::string_view tekst) {
        if (PoleRejestru* p = Pole(n)) {
            p->Podswietl();
            p->setText(QString::fromUtf8(tekst.data(), int(tekst.size())));
        }
    };
    PolaczStrony(zakladki, Notebook1, StronaEdycjiNr, Edycja, przyciskMakro, [this] { Wybielanie_Edit(); });

    zezwoleniePrzerwan = new QCheckBox(QStringLiteral("Zezwolenie na przerwania"), this);
    zezwoleniePrzerwan->setObjectName(QStringLiteral("CheckBox1"));
    zezwoleniePrzerwan->setGeometry(MiejscePolaWyboru);
    zezwoleniePrzerwan->setChecked(true);
    ZbudujPrzyciski(*this, Rodzic::Okno, this);
    for (QWidget* w : {static_cast<QWidget*>(zezwoleniePrzerwan), static_cast<QWidget*>(przyciskWyjscie),
                       static_cast<QWidget*>(przyciskPokazLog)})
        w->raise();
    panelPracy->raise();

    connect(przyciskMakro, &QPushButton::clicked, this, &TTRYB_RUN::MakroClick);
    connect(przyciskMikro, &QPushButton::clicked, this, &TTRYB_RUN::MikroClick);
    connect(przyciskZerowanie, &QPushButton::clicked, this, &TTRYB_RUN::ZerowanieClick);
    connect(przyciskPokazLog, &QPushButton::clicked, this, &TTRYB_RUN::PokazLogClick);
    connect(przyciskWyjscie, &QPushButton::clicked, this, [this] {
        if (!CyklTrwa()) accept();
    });
    connect(przyciskNastepnyTakt, &QPushButton::clicked, this, &TTRYB_RUN::NastepnyTaktClick);
    connect(przyciskZatwierdz, &QPushButton::clicked, this, &TTRYB_RUN::ZatwierdzClick);
    connect(zezwoleniePrzerwan, &QCheckBox::clicked, this, &TTRYB_RUN::ZezwolenieClick);
}

void TTRYB_RUN::zbudujPola() {
    Sciezka = new TSciezkaDanych(this);
    PanelSumatora = Sciezka->PanelSumatora();

    // The narrow boxes and the captions lie inside frames, out of reach of
    // the window's font scaling; their sizes are scaled here alike.
    QFont maly = font();
    if (maly.pointSize() > 8) maly.setPointSize(8);
    if (maly.pointSize() > 0) maly.setPointSize(ekran_.pt(maly.pointSize()));
    QFont podpisowa = font();
    podpisowa.setPointSize(ekran_.pt(PunktyPodpisu));

    for (const UkladPola& u : UkladPol()) {
        QWidget* rodzic = Sciezka;
        QPoint poczatek = TSciezkaDanych::Projekt.topLeft();
        if (u.miejsce == MiejscePola::Sumator) {
            rodzic = PanelSumatora;
            poczatek = TSciezkaDanych::ProjektSumatora.topLeft();
        } else if (u.miejsce == MiejscePola::Status) {
            rodzic = RamkaStatusu;
            poczatek = {StatusX, StatusY};
        }
        auto* p = new PoleRejestru(u, rodzic);
        // A screen reader names the box by its caption.
        p->setAccessibleName(QString::fromUtf8(u.podpis.data(), qsizetype(u.podpis.size())).simplified());
        const int x = u.x - poczatek.x(), y = u.y - poczatek.y();
        const bool waskie = u.rodzaj == RodzajPola::Flaga || u.rodzaj == RodzajPola::Status;
        const int h = u.rodzaj == RodzajPola::Status ? WysokoscStatusu : WysokoscPola;
        p->setGeometry(x, y, u.szerokosc, h);
        if (waskie) {
            p->setFont(maly);
            p->setTextMargins(0, 0, 0, 0);
            p->setAlignment(Qt::AlignCenter);
        }
        p->PrzyOdmowie = [this] { Sygnal(3); };
        connect(p, &PoleRejestru::ZamknieteWejscie, this,
                [this] { miejsceFokusu()->setFocus(Qt::OtherFocusReason); });
        connect(p, &PoleRejestru::Opuszczone, this, &TTRYB_RUN::Edycja_rejestru);
        connect(p, &PoleRejestru::Upuszczono, this, &TTRYB_RUN::Edit1DragDrop);
        edit_[std::size_t(u.edit)] = p;

        const QByteArray nazwa = NazwaPodpisu(u);
        const QRect podpis(u.podpisX - poczatek.x(), u.podpisY - poczatek.y(), u.podpisW,
                           u.miejsce == MiejscePola::Status ? WysokoscPodpisuStatusu : WysokoscPodpisu);
        QLabel* l = Napis(rodzic, nazwa.constData(), u.podpis.data(), podpis);
        if (u.miejsce == MiejscePola::Status) {
            const bool zolty = u.rejestr == rej::TAKT || u.rejestr == pole_statusu::Cykl;
            Kolor(l, QPalette::WindowText, zolty ? QColor(Qt::yellow) : QColor(0, 128, 128));
        } else {
            l->setFont(podpisowa);
        }
        if (u.podpisDoPrawej) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        podpisy_[std::size_t(u.edit)] = l;
    }

    Sciezka->UstawPolaALU(Pole(rej::LALU), Pole(rej::RALU), Pole(rej::ALU));
    Sciezka->UstawPolaSumatora(Pole(rej::l), Pole(rej::r), Pole(rej::aa));

    ZbudujNapisy(*this, Rodzic::RamkaStatusu, RamkaStatusu);
    QFont f = znakStartStop->font();
    f.setBold(true);
    f.setItalic(true);
    znakStartStop->setFont(f);
    Kolor(znakStartStop, QPalette::WindowText, KolorStop);
}

void TTRYB_RUN::zbudujPanelPracy() {
    for (int i = 0; i < PanelPol::LiczbaWierszy; ++i) {
        const QByteArray n1 = "Label" + QByteArray::number(33 + i);
        const QByteArray n2 = "Label" + QByteArray::number(41 + i);
        QLabel* nazwa = Napis(panelPracy, n1.constData(), "", NazwaPolaWPanelu(i));
        QFont f = nazwa->font();
        f.setBold(true);
        nazwa->setFont(f);
        Kolor(nazwa, QPalette::WindowText, Qt::red);
        QLabel* opis = Napis(panelPracy, n2.constData(), "", OpisPolaWPanelu(i));
        f.setItalic(true);
        opis->setFont(f);
        Kolor(opis, QPalette::WindowText, Qt::black);
        PolaNazwy[std::size_t(i)] = nazwa;
        PolaOpisy[std::size_t(i)] = opis;
    }
    ZbudujPrzyciski(*this, Rodzic::panelPracy, panelPracy);
    przyciskNastepnyTakt->hide();
    przyciskZatwierdz->hide();
    przyciskNastepnyTakt->setFocusPolicy(Qt::NoFocus);
    przyciskZatwierdz->setFocusPolicy(Qt::NoFocus);
    panelPracy->hide();
}

// --- tables -------------------------------------------------------------------

void TTRYB_RUN::zbudujTabele(const PamiecMikroprogramu& pm) {
    auto umiesc = [this](QTableView* t, QRect miejsce) {
        t->setGeometry(miejsce.translated(przesuniecie_, 0));
        t->setFocusPolicy(Qt::ClickFocus); // not in the tab order
    };
    auto szerokosc = [this](QTableView* t, int k, int w) {
        const int px = ekran_.px(w);
        if (px > 0 && px < t->horizontalHeader()->minimumSectionSize())
            t->horizontalHeader()->setMinimumSectionSize(px);
        t->setColumnWidth(k, px);
    };

    modelPM_ = new ModelTabeliPM(pm, this);
    tabelaPM_ = new TTabelaPM(modelPM_, this);
    umiesc(tabelaPM_, ekran_.px(18, 16, 498, 99));
    for (int k = 0; k < modelPM_->columnCount(); ++k)
        szerokosc(tabelaPM_, k, k < 10 ? 39 : 40);
    DopasujTabele(tabelaPM_, 4, true, ekran_);

    modelPAO_ = new ModelTabeliPAO(pao_, this);
    tabelaPAO_ = new TTabelaPAO(modelPAO_, this);
    connect(tabelaPAO_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { StringGrid2Click(); });
    connect(tabelaPAO_, &QTableView::clicked, this, [this] { StringGrid2Click(); });
    umiesc(tabelaPAO_, ekran_.px(536, 16, 243, 99));
    const int wiersz = ekran_.px(24);
    if (wiersz < tabelaPAO_->verticalHeader()->minimumSectionSize())
        tabelaPAO_->verticalHeader()->setMinimumSectionSize(wiersz);
    tabelaPAO_->verticalHeader()->setDefaultSectionSize(wiersz);
    for (int w = 0; w < modelPAO_->rowCount(); ++w)
        tabelaPAO_->setRowHeight(w, wiersz);
    static constexpr int szerokosci[] = {40, 132, 52};
    for (int k = 0; k < 3; ++k)
        szerokosc(tabelaPAO_, k, szerokosci[k]);
    DopasujTabele(tabelaPAO_, 4, true, ekran_);
    ustawCzcionkeTabel();
}

void TTRYB_RUN::ustawCzcionkeTabel() {
    // Bold "System" in the largest size, up to the scaled size of the window's
    // font and in steps of a quarter point, at which the columns narrowed to
    // four rows of view show every mnemonic, address and word whole; both
    // tables in the same size. The editors give the tables their own font
    // back when they take them.
    QFont f = font();
    f.setFamilies({QStringLiteral("System")});
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    std::vector<std::pair<QTableView*, std::vector<QStringList>>> tabele;
    for (QTableView* t : {tabelaPM_, tabelaPAO_})
        tabele.emplace_back(t, TekstyKolumn(t, t == tabelaPM_));
    constexpr double Krok = 0.25, Najmniejszy = 5;
    double rozmiar = ekran_.pt(f.pointSize() > 0 ? f.pointSize() : 9);
    for (; rozmiar > Najmniejszy; rozmiar -= Krok) {
        f.setPointSizeF(rozmiar);
        bool wszystkie = true;
        for (const auto& [t, teksty] : tabele)
            wszystkie = wszystkie && Miesci(t, f, teksty);
        if (wszystkie) break;
    }
    f.setPointSizeF(rozmiar);
    for (const auto& para : tabele)
        para.first->setFont(f);
}

} // namespace kantrix
