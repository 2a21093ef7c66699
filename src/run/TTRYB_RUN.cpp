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

namespace {

// Design size of the window's client area.
constexpr int SzerokoscOkna = 800, WysokoscOkna = 572;

// The window's caption while no work log is being written.
const char* const TytulOkna = "Praca procesora";

QLabel* Napis(QWidget* rodzic, const char* nazwa, const char* tekst, QRect miejsce) {
    auto* l = new QLabel(QString::fromUtf8(tekst), rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setGeometry(miejsce);
    return l;
}

void Kolor(QWidget* w, QPalette::ColorRole rola, const QColor& kolor) {
    QPalette p = w->palette();
    p.setColor(rola, kolor);
    w->setPalette(p);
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
enum class Rodzic : std::uint8_t { Okno, RamkaStatusu, StronaPraca, Panel4 };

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
    {&TTRYB_RUN::Panel4, "Panel4", {16, 120, 426, 99}, QFrame::Raised},
};

struct UkladNapisu {
    QLabel* TTRYB_RUN::*napis;
    const char* nazwa;
    const char* tekst;
    Rodzic rodzic;
    QRect miejsce;
};
constexpr UkladNapisu Napisy[] = {
    {&TTRYB_RUN::Label1, "Label1", "Pamięć Mikroprogramu", Rodzic::Okno, {44, 0, 200, 16}},
    {&TTRYB_RUN::Label2, "Label2", "Pamięć Operacyjna", Rodzic::Okno, {556, -1, 200, 16}},
    {&TTRYB_RUN::Label37, "Label37", "STOP", Rodzic::RamkaStatusu, {6, 78, 60, 17}},
};

struct UkladPrzycisku {
    QPushButton* TTRYB_RUN::*przycisk;
    const char* nazwa;
    const char* tekst;
    Rodzic rodzic;
    QRect miejsce;
};
constexpr UkladPrzycisku Przyciski[] = {
    {&TTRYB_RUN::BitBtn1, "BitBtn1", "&MAKRO", Rodzic::StronaPraca, {8, 14, 100, 36}},
    {&TTRYB_RUN::BitBtn3, "BitBtn3", "M&IKRO", Rodzic::StronaPraca, {116, 14, 100, 36}},
    {&TTRYB_RUN::BitBtn4, "BitBtn4", "&Wyzerowanie REJESTRÓW", Rodzic::StronaPraca, {224, 14, 192, 36}},
    {&TTRYB_RUN::Button1, "Button1", "Następny Takt", Rodzic::Panel4, {304, 12, 117, 29}},
    {&TTRYB_RUN::Button3, "Button3", "Zatwierdź", Rodzic::Panel4, {304, 60, 117, 29}},
    {&TTRYB_RUN::BitBtn2, "BitBtn2", "&Wyjście", Rodzic::Okno, {66, 461, 97, 33}},
    {&TTRYB_RUN::BitBtn5, "BitBtn5", "Pokaż Log", Rodzic::Okno, {66, 509, 97, 33}},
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
    const QFont czcionkaPola = CheckBox1->font();
    SkalujOkno(this, ekran_);
    szerokoscProjektu_ = width();
    SkalujZnacznik(CheckBox1, czcionkaPola);
    zbudujTabele(pm);
    TabSet1->setCurrentIndex(0);
    for (QLabel* l : Opis)
        l->clear();
    Zerowanie_rejestrow();
    setWindowState(windowState() | Qt::WindowMaximized);

    // The window sees every key before the focused control (Enter).
    qApp->installEventFilter(this);
}

TTRYB_RUN::~TTRYB_RUN() {
    qApp->removeEventFilter(this);
}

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
    Panel4->setAutoFillBackground(true);
    // The panel keeps the face colour when the window turns blue: its red
    // field names would not stand out on blue.
    Kolor(Panel4, QPalette::Window, QApplication::palette().color(QPalette::Window));

    ZbudujNapisy(*this, Rodzic::Okno, this);
    for (QLabel* l : {Label1, Label2}) {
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
    TabSet1 = new QTabBar(this);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setGeometry(MiejsceZakladek);
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setDrawBase(false);
    TabSet1->setFocusPolicy(Qt::StrongFocus);
    TabSet1->addTab(QStringLiteral("Praca Procesora"));
    TabSet1->addTab(QStringLiteral("Edycja"));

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
    PolaczStrony(TabSet1, Notebook1, StronaEdycjiNr, Edycja, BitBtn1, [this] { Wybielanie_Edit(); });

    CheckBox1 = new QCheckBox(QStringLiteral("Zezwolenie na przerwania"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(MiejscePolaWyboru);
    CheckBox1->setChecked(true);
    ZbudujPrzyciski(*this, Rodzic::Okno, this);
    for (QWidget* w :
         {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(BitBtn5)})
        w->raise();
    Panel4->raise();

    connect(BitBtn1, &QPushButton::clicked, this, &TTRYB_RUN::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TTRYB_RUN::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TTRYB_RUN::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TTRYB_RUN::BitBtn5Click);
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        if (!CyklTrwa()) accept();
    });
    connect(Button1, &QPushButton::clicked, this, &TTRYB_RUN::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TTRYB_RUN::Button3Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TTRYB_RUN::CheckBox1Click);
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
    QFont f = Label37->font();
    f.setBold(true);
    f.setItalic(true);
    Label37->setFont(f);
    Kolor(Label37, QPalette::WindowText, KolorStop);
}

void TTRYB_RUN::zbudujPanelPracy() {
    for (int i = 0; i < PanelPol::LiczbaWierszy; ++i) {
        const QByteArray n1 = "Label" + QByteArray::number(33 + i);
        const QByteArray n2 = "Label" + QByteArray::number(41 + i);
        QLabel* nazwa = Napis(Panel4, n1.constData(), "", NazwaPolaWPanelu(i));
        QFont f = nazwa->font();
        f.setBold(true);
        nazwa->setFont(f);
        Kolor(nazwa, QPalette::WindowText, Qt::red);
        QLabel* opis = Napis(Panel4, n2.constData(), "", OpisPolaWPanelu(i));
        f.setItalic(true);
        opis->setFont(f);
        Kolor(opis, QPalette::WindowText, Qt::black);
        PolaNazwy[std::size_t(i)] = nazwa;
        PolaOpisy[std::size_t(i)] = opis;
    }
    ZbudujPrzyciski(*this, Rodzic::Panel4, Panel4);
    Button1->hide();
    Button3->hide();
    Button1->setFocusPolicy(Qt::NoFocus);
    Button3->setFocusPolicy(Qt::NoFocus);
    Panel4->hide();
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

void TTRYB_RUN::PokazWiersz(QTableView* tabela, int v) {
    if (!tabela || v < 0 || v >= 256) return;
    tabela->setFocus(Qt::OtherFocusReason);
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
    StringGrid2Click();
}

// --- boxes --------------------------------------------------------------------

PoleRejestru* TTRYB_RUN::Pole(int n) const {
    const UkladPola* u = UkladRejestru(n);
    return u ? edit_[std::size_t(u->edit)] : nullptr;
}

void TTRYB_RUN::Wybielanie_Edit() {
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
    Pole(rej::RBPS)->setText(QString::fromLatin1(TekstZerowyRBPS.data(), int(TekstZerowyRBPS.size())));
    Pole(rej::OCENA)->setText(QStringLiteral("5"));
    Pole(rej::MAV)->setText(QStringLiteral("1"));
}

bool TTRYB_RUN::NaStronieEdycji() const {
    return Notebook1->currentIndex() == StronaEdycjiNr;
}

// --- stepping -----------------------------------------------------------------

void TTRYB_RUN::BitBtn1Click() {
    startCyklu(false);
}

void TTRYB_RUN::BitBtn3Click() {
    startCyklu(true);
}

void TTRYB_RUN::startCyklu(bool mikro) {
    // The run panel covers the start buttons; a key on a covered button must not start a second cycle.
    if (!procesor_ || CyklTrwa()) return;
    stan_[mikro ? rej::TrybMikro : rej::TrybMakro] = 1;
    Button1->setVisible(mikro);
    const bool zapytaj = mikro ? !log_.PlikLoguWybrany : (!log_.PlikLoguWybrany && log_.LogWlaczony);
    if (zapytaj && WybierzPlikLogu) WybierzPlikLogu();
    PoczatekCyklu();
    if (mikro) {
        Button1->setFocusPolicy(Qt::StrongFocus);
        Button1->setFocus(Qt::OtherFocusReason);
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
    if (PoKroku) PoKroku();
}

void TTRYB_RUN::PoczatekCyklu() {
    Label37->setText(QStringLiteral("START"));
    Kolor(Label37, QPalette::WindowText, Qt::red);
    licznikCykli_ = (licznikCykli_ + 1) & 0xFFFF; // a 16-bit count
    Pole(pole_statusu::Cykl)->setText(QString::number(licznikCykli_));
    zdejmijBledy();
    Panel4->show();
    Panel4->raise();
    BitBtn2->hide();
    BitBtn5->hide();
    zakryjSterowanie(true);
}

void TTRYB_RUN::zakryjSterowanie(bool zakryte) {
    // What the run panel covers cannot be reached by any input while a cycle
    // runs: no Tab, arrow key, mnemonic, Space or click gets to MAKRO, MIKRO,
    // "Wyzerowanie REJESTRÓW", the tab strip or the "Edycja" page. The check
    // box stays clickable but leaves the keyboard's round.
    CheckBox1->setFocusPolicy(zakryte ? Qt::NoFocus : Qt::StrongFocus);
    Notebook1->setEnabled(!zakryte);
    TabSet1->setEnabled(!zakryte);
}

QWidget* TTRYB_RUN::miejsceFokusu() const {
    // During a cycle the buttons of the mode are covered and disabled; the
    // focus goes to the run panel's own button.
    if (CyklTrwa() || !Panel4->isHidden()) {
        if (!Button3->isHidden()) return Button3;
        if (!Button1->isHidden()) return Button1;
        return Panel4;
    }
    return TabSet1;
}

void TTRYB_RUN::zdejmijBledy() {
    for (PoleRejestru* p : edit_)
        if (p) p->OznaczBlad(false);
}

void TTRYB_RUN::CzekajNaTakt() {
    // In MIKRO the cycle stops here: "Następny Takt" steps on.
    if (stan_[rej::TrybMikro] != 1) return;
    Button1->show();
    Button1->setFocusPolicy(Qt::StrongFocus);
}

void TTRYB_RUN::KoniecMikrorozkazu() {
    Label37->setText(QStringLiteral("STOP"));
    Kolor(Label37, QPalette::WindowText, KolorStop);
    panelPol_.Oproznij();
    pokazPanelPol();
    Panel4->hide();
    Button1->hide();
    Button3->hide();
    Button1->setFocusPolicy(Qt::NoFocus);
    Button3->setFocusPolicy(Qt::NoFocus);
    zakryjSterowanie(false);
    BitBtn2->show();
    BitBtn5->show();
    Pole(rej::TAKT)->setText(QStringLiteral("0"));
}

void TTRYB_RUN::Button1Click() {
    if (!CzekaNaTakt()) return;
    // The student steps on: a wrong answer's red frame has been seen.
    zdejmijBledy();
    poKroku(procesor_->NastepnyTakt());
}

void TTRYB_RUN::Button3Click() {
    if (!CzekaNaOdpowiedz()) return;
    PoleRejestru* pole = Pole(procesor_->PytanyRejestr());
    Wybielanie_Edit();
    // Confirming moves the focus out of the box, which reads it back; when
    // the focus never reached it (another window was active) it is read here.
    if (QWidget* f = miejsceFokusu(); pole && pole->hasFocus()) f->setFocus(Qt::OtherFocusReason);
    if (pole->DoOdczytu()) pole->Odczytaj();
    const std::int16_t odpowiedz = OdpowiedzWPolu(pole->text().toStdString());
    Button1->show();
    Button1->setFocusPolicy(Qt::StrongFocus);
    Button3->hide();
    Button3->setFocusPolicy(Qt::NoFocus);
    poKroku(procesor_->Odpowiedz(odpowiedz));
}

void TTRYB_RUN::CheckBox1Click() {
    // Ticking or unticking stops a pending interrupt countdown.
    stan_.PrzerwaniaUzbrojone = false;
}

void TTRYB_RUN::BitBtn4Click() {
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

void TTRYB_RUN::BitBtn5Click() {
    log_.DomknijLog();
    if (PokazLogi) PokazLogi();
}

void TTRYB_RUN::FormKeyDown() {
    if (CzekaNaOdpowiedz()) {
        if (!Button3->isHidden()) Button3Click();
        return;
    }
    if (NaStronieEdycji() && Panel4->isHidden()) Wybielanie_Edit();
    // Moving the focus away from an open box reads it back. Between cycles
    // it goes to the tab strip; in a cycle, where MAKRO and MIKRO lie
    // covered, to the run panel's button.
    miejsceFokusu()->setFocus(Qt::OtherFocusReason);
    if (CzekaNaTakt() && !Button1->isHidden()) Button1Click();
}

// --- the knowledge check ----------------------------------------------------------

void TTRYB_RUN::Sprawdz_wiedze_uzytkownika(int n, std::int16_t) {
    PoleRejestru* pole = Pole(n);
    if (!pole || pole->Stale()) return; // answered at once (poKroku)
    Wybielanie_Edit();
    OtworzPole(pole, true);
    Button1->hide();
    Button1->setFocusPolicy(Qt::NoFocus);
    Button3->show();
    Button3->setFocusPolicy(Qt::StrongFocus);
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
    return CheckBox1->isChecked();
}

void TTRYB_RUN::Sygnal(int wzor) {
    kantrix::Sygnal(powiadomienia_, wzor);
}

// --- window events -------------------------------------------------------------------

void TTRYB_RUN::closeEvent(QCloseEvent* e) {
    if (CyklTrwa()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TTRYB_RUN::reject() {
    if (CyklTrwa()) return;
    QDialog::reject();
}

void TTRYB_RUN::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // On a screen wider than 4:3 the scaled design area stands in the middle
    // of the maximised window.
    const int nowe = PrzesuniecieDoSrodka(width(), szerokoscProjektu_);
    if (nowe == przesuniecie_) return;
    PrzesunPotomkow(this, nowe - przesuniecie_);
    przesuniecie_ = nowe;
}

void TTRYB_RUN::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TTRYB_RUN::keyPressEvent(QKeyEvent* e) {
    // Esc does not close the work window; "&Wyjście" does.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

namespace {
bool JestEnter(const QKeyEvent* k) {
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}
} // namespace

void TTRYB_RUN::sledzEnter(const QKeyEvent* k) {
    // A key held down repeats. Qt marks a repeat only when it sees the
    // window system's release and press as one pair; unmarked, a repeat is
    // a release and a press of the same moment, or a press with no release
    // before it.
    if (k->type() == QEvent::KeyRelease) {
        enterTrzymany_ = false;
        enterZwolniony_ = true;
        czasZwolnienia_ = k->timestamp();
        return;
    }
    const bool powtorzenie = k->isAutoRepeat() || enterTrzymany_ ||
                             (enterZwolniony_ && k->timestamp() != 0 && k->timestamp() == czasZwolnienia_);
    enterTrzymany_ = true;
    enterZwolniony_ = false;
    nowyEnter_ = !powtorzenie;
}

bool TTRYB_RUN::enterDlaPytania(const QKeyEvent* k) {
    // One press answers one question: a press that began before the box
    // opened, or a repeat of a key held since then, never confirms it.
    if (!nowyEnter_) return false;
    return k->timestamp() == 0 || k->timestamp() > czasOtwarciaPytania_;
}

bool TTRYB_RUN::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type typ = e->type();
    if (typ == QEvent::KeyPress || typ == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool tutaj = o->isWidgetType() && static_cast<QWidget*>(o)->window() == this;
        // An event reaches the filter once for each object it passes on
        // its way; it counts once, at the object that has the focus.
        const QWidget* fokus = QApplication::focusWidget();
        const bool pierwszy =
            o->isWidgetType() && (fokus ? o == fokus : static_cast<QWidget*>(o)->isWindow());
        if (typ == QEvent::KeyRelease) {
            // Seen again on each object it passes; the same each time.
            if (JestEnter(k)) sledzEnter(k);
            return QDialog::eventFilter(o, e);
        }
        if (pierwszy && k->timestamp() != 0) {
            czasZdarzenia_ = k->timestamp();
            odZdarzenia_.start();
        }
        if (o == tabelaPAO_ && TabelaPAOKeyDown(k)) return true;
        if (JestEnter(k) && tutaj) {
            // A press is handled (and seen) once, here; it goes no further.
            sledzEnter(k);
            if (!CzekaNaOdpowiedz() || enterDlaPytania(k)) FormKeyDown();
            return true;
        }
    } else if (typ == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->timestamp() != 0 && m->timestamp() >= czasZdarzenia_) {
            czasZdarzenia_ = m->timestamp();
            odZdarzenia_.start();
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace kantrix
