/*
 * Builds the program's fixed-size main menu, opens the work windows from it and decides when the
 * program may end. The layout lies in constant tables that zbuduj() turns into child widgets once,
 * from the constructor; the emblem drawn there also serves as the program's icon. Work windows are
 * registered with UstawOkno(), and OtworzOkno() runs one modally between its two hooks while the
 * menu is hidden. Every close passes through zgoda(), which remembers a "yes", and then
 * closeEvent(), which runs the closing hook a single time. Hooks and windows left unset are
 * skipped.
 */
#include "app/TMain_Orx.h"

#include "core/StanProcesora.h"
#include "okna/PomocQt.h"
#include "okna/PowiadomieniaQt.h"
#include "storage/LogPracy.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace kantrix {

namespace {

// The makers' emblem, drawn by the program: a processor chip with its pins
// and the program's initial.
class Emblemat : public QWidget {
public:
    enum Rodzaj { Uklad, Napis };
    Emblemat(Rodzaj r, QWidget* rodzic) : QWidget(rodzic), rodzaj_(r) {}

protected:
    // Positions and text sizes follow from the widget's rectangle, so the same code serves the
    // large emblem and a 16-pixel icon; only the line widths, the corner radius and the lift of
    // the bottom text are fixed in pixels.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        if (rodzaj_ == Uklad) {
            p.fillRect(r, QColor(0, 0, 96));
            // Leaves 56% of the width and 60% of the height: 191 by 251 gives a chip of about 107
            // by 151.
            const QRectF chip =
                r.adjusted(r.width() * 0.22, r.height() * 0.2, -r.width() * 0.22, -r.height() * 0.2);
            p.setPen(QPen(QColor(220, 200, 80), 3));
            const int piny = 7;
            for (int i = 0; i < piny; ++i) {
                // Each pin sits in the middle of its seventh of the side: on a chip 70 high they
                // lie 5, 15, up to 65 below its top.
                const qreal y = chip.top() + chip.height() * (i + 0.5) / piny;
                p.drawLine(QPointF(r.left() + r.width() * 0.08, y), QPointF(chip.left(), y));
                p.drawLine(QPointF(chip.right(), y), QPointF(r.right() - r.width() * 0.08, y));
            }
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(QColor(40, 40, 40));
            p.drawRoundedRect(chip, 6, 6);
            QFont f(QStringLiteral("Times New Roman"));
            // Picks a serif replacement where the named font is not installed.
            f.setStyleHint(QFont::Serif);
            f.setBold(true);
            f.setPixelSize(std::max(1, static_cast<int>(chip.height() * 0.45)));
            p.setFont(f);
            p.setPen(QColor(255, 215, 0));
            p.drawText(chip, Qt::AlignCenter, QStringLiteral("K"));
            // A pixel size must be above zero. In the 16-pixel icon the chip is 9.6 high, and 9%
            // of that truncates to 0, so the lower bound of 1 is needed.
            f.setPixelSize(std::max(1, static_cast<int>(chip.height() * 0.09)));
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(chip.adjusted(0, 0, 0, -6), Qt::AlignHCenter | Qt::AlignBottom,
                       QStringLiteral("16 bit"));
        } else {
            p.fillRect(r, QColor(0, 96, 0));
            QFont f(QStringLiteral("Times New Roman"));
            f.setStyleHint(QFont::Serif);
            f.setBold(true);
            f.setItalic(true);
            f.setPixelSize(std::max(1, static_cast<int>(r.height() * 0.5)));
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(r, Qt::AlignCenter, QStringLiteral("Kantrix"));
        }
    }

private:
    Rodzaj rodzaj_;
};

// The main window's layout, in design units (the main window is not scaled).
// Controls on the authors' panel are placed in the panel's coordinates.
enum class Miejsce { Okno, Panel };

constexpr QSize kRozmiar{492, 358};

// One decorative frame in window coordinates. The table's order matters: a later frame is created
// later and lies above an earlier one, as the raised frame does inside the sunken one.
struct Ramka {
    QRect g;
    QFrame::Shadow cien;
    int grubosc;
};
// The frames around the buttons (the three work windows' buttons share one
// raised frame inside a sunken one; "Ćwiczenie" has its own between the
// authors' button and the exit) and around the two emblems.
constexpr Ramka kRamki[] = {
    {{14, 16, 218, 151}, QFrame::Sunken, 1},  {{18, 20, 210, 142}, QFrame::Raised, 2},
    {{18, 211, 210, 41}, QFrame::Raised, 2},  {{18, 256, 210, 40}, QFrame::Raised, 2},
    {{18, 299, 210, 41}, QFrame::Raised, 2},
    {{258, 20, 199, 259}, QFrame::Raised, 2}, {{283, 286, 151, 62}, QFrame::Raised, 1},
};

struct Przycisk {
    // The member that zbuduj() fills with the finished button; a row left out of the table leaves
    // that member null, and the connections made afterwards need them all.
    QPushButton* TMain_Orx::*cel;
    const char* nazwa;
    const char* napis; // UTF-8
    QRect g;
    int pomoc; // help context, 0 for none
    // Decides the parent and with it the origin of `g`: "OK" at 32, 279 in the panel appears at
    // 280, 294 in the window.
    Miejsce miejsce;
};
constexpr Przycisk kPrzyciski[] = {
    {&TMain_Orx::przyciskPM, "BitBtn1", "Pamięć Mikroprogramu", {23, 26, 199, 33}, 100, Miejsce::Okno},
    {&TMain_Orx::przyciskPAO, "BitBtn2", "Pamięć Operacyjna", {23, 74, 199, 33}, 200, Miejsce::Okno},
    {&TMain_Orx::przyciskUruchom, "BitBtn3", "Uruchom", {23, 122, 199, 33}, 300, Miejsce::Okno},
    {&TMain_Orx::przyciskOAutorach, "BitBtn5", "O autorach", {23, 215, 199, 33}, 0, Miejsce::Okno},
    {&TMain_Orx::przyciskCwiczenie, "BitBtn7", "Ćwiczenie", {23, 259, 199, 33}, 500, Miejsce::Okno},
    {&TMain_Orx::przyciskWyjscie, "BitBtn4", "&Wyjście", {23, 303, 199, 33}, 0, Miejsce::Okno},
    {&TMain_Orx::przyciskOK, "BitBtn6", "OK", {32, 279, 161, 33}, 0, Miejsce::Panel},
};

// The makers' emblems: a large one and a small one beside the buttons, and
// the small one again at the top of the authors' panel.
struct Obraz {
    Emblemat::Rodzaj rodzaj;
    QRect g;
    Miejsce miejsce;
};
constexpr Obraz kObrazy[] = {
    {Emblemat::Uklad, {262, 24, 191, 251}, Miejsce::Okno},
    {Emblemat::Napis, {286, 289, 145, 56}, Miejsce::Okno},
    {Emblemat::Napis, {37, 10, 150, 37}, Miejsce::Panel},
};

// Lies over the emblems on the right and starts at x 248, clear of the menu's frames, which end at
// 232.
constexpr QRect kPanel1{248, 15, 225, 330};

// The authors' panel's framed lines, top to bottom; names in green.
struct Napis {
    const char* tekst; // UTF-8
    int y;
    bool nazwisko;
};
// Leaves 8 units on either side of the 225-wide panel: 8 + 209 = 217.
constexpr int kNapisX = 8, kNapisW = 209, kNapisH = 20;
constexpr Napis kNapisy[] = {
    {"Laboratorium", 56, false},
    {"Organizacji Komputerów", 78, false},
    {"Wydział Informatyki", 108, false},
    {"Autorem programu jest", 138, false},
    {"zespół twórców programu", 160, true},
    {"Program powstał", 190, false},
    {"pod czujnym okiem", 212, false},
    {"prowadzących zajęcia", 234, true},
};

} // namespace

// Draws each size afresh instead of scaling one picture. Widgets and pixmaps need the application
// object, so it must exist before this is called.
QIcon IkonaProgramu() {
    QIcon ikona;
    for (int rozmiar : {16, 32, 64, 128}) {
        QPixmap obraz(rozmiar, rozmiar);
        // A new pixmap's contents are undefined until it is filled.
        obraz.fill(Qt::transparent);
        Emblemat emblemat(Emblemat::Uklad, nullptr);
        emblemat.resize(rozmiar, rozmiar);
        emblemat.render(&obraz, QPoint(), QRegion(), QWidget::DrawChildren);
        ikona.addPixmap(obraz);
    }
    return ikona;
}

// Keeps references to the state and the log and writes to both at once, so they must be
// constructed before this window and outlive it.
TMain_Orx::TMain_Orx(StanProcesora& stan, LogPracy& log, Powiadomienia& powiadomienia, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), log_(log), powiadomienia_(powiadomienia) {
    // The state of a fresh run of the program.
    stan_.Rejestry.fill(0);
    stan_.KodRBPS = "000000000000";
    stan_.SprawdzanieWlaczone = true;
    stan_.PrzerwaniaUzbrojone = false;
    stan_.LicznikPrzerwan = 0;
    stan_.LiczbaBledow = 0;
    log_.PlikLoguWybrany = false;
    log_.LogWlaczony = true;
    zbuduj();
}

// The order of creation is also the stacking order: frames first, then the emblems, the panel and
// the buttons above them.
void TMain_Orx::zbuduj() {
    setObjectName(QStringLiteral("Main_Orx"));
    setWindowTitle(QStringLiteral("Kantrix"));
    // This set replaces the default flags and has no maximize button, in keeping with the fixed
    // size below.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kRozmiar);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    QFont f(QStringLiteral("System"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    setFont(f);

    for (const Ramka& r : kRamki) {
        auto* ramka = new QFrame(this);
        ramka->setFrameStyle(QFrame::Panel | r.cien);
        ramka->setLineWidth(r.grubosc);
        ramka->setGeometry(r.g);
    }
    for (const Obraz& o : kObrazy)
        if (o.miejsce == Miejsce::Okno) (new Emblemat(o.rodzaj, this))->setGeometry(o.g);

    panelAutorow = new QFrame(this);
    panelAutorow->setObjectName(QStringLiteral("Panel1"));
    panelAutorow->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panelAutorow->setLineWidth(2);
    panelAutorow->setGeometry(kPanel1);
    // Without its own background the emblems underneath would show through the panel.
    panelAutorow->setAutoFillBackground(true);
    // A second pass over the same table, as these emblems need the panel to exist as their parent.
    for (const Obraz& o : kObrazy)
        if (o.miejsce == Miejsce::Panel) (new Emblemat(o.rodzaj, panelAutorow))->setGeometry(o.g);
    for (const Napis& n : kNapisy) {
        auto* l = new QLabel(QString::fromUtf8(n.tekst), panelAutorow);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(kNapisX, n.y, kNapisW, kNapisH);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        QPalette kolory = l->palette();
        kolory.setColor(QPalette::WindowText, n.nazwisko ? QColor(0, 128, 0) : QColor(Qt::black));
        l->setPalette(kolory);
    }

    for (const Przycisk& p : kPrzyciski) {
        auto* b = new QPushButton(QString::fromUtf8(p.napis),
                                  p.miejsce == Miejsce::Panel ? static_cast<QWidget*>(panelAutorow) : this);
        b->setObjectName(QString::fromLatin1(p.nazwa));
        b->setGeometry(p.g);
        // 0 sets no context on the button itself.
        if (p.pomoc) UstawKontekstPomocy(b, p.pomoc);
        this->*p.cel = b;
    }
    connect(przyciskPM, &QPushButton::clicked, this, [this] { OtworzOkno(PamiecMikroprogramu); });
    connect(przyciskPAO, &QPushButton::clicked, this, [this] { OtworzOkno(PamiecOperacyjna); });
    connect(przyciskUruchom, &QPushButton::clicked, this, [this] { OtworzOkno(Uruchom); });
    connect(przyciskOAutorach, &QPushButton::clicked, this, &TMain_Orx::PokazAutorow);
    // The hook is assigned after construction, so it is looked up at the click; calling an empty
    // std::function would throw.
    connect(przyciskCwiczenie, &QPushButton::clicked, this, [this] {
        if (PrzyCwiczeniu) PrzyCwiczeniu();
    });
    connect(przyciskWyjscie, &QPushButton::clicked, this, &TMain_Orx::Wyjscie);
    connect(przyciskOK, &QPushButton::clicked, this, &TMain_Orx::UkryjAutorow);
    // Lets this window see the button lose the focus without a button class of its own.
    przyciskOK->installEventFilter(this);
    // Hidden explicitly, or it would appear together with the window.
    panelAutorow->hide();

    if (QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect obszar = ekran->availableGeometry();
        // Centred on the area left free by task bars: for 1920 by 1040 at the origin the centre is
        // 959, 519 and the window goes to 713, 340.
        move(obszar.center() - QPoint(width() / 2, height() / 2));
    }
}

// The dialog is not owned and must live as long as it can be opened. Registering again replaces
// the earlier entry. The enum value is the index into the three entries of `okna_`, so a new kind
// of window needs a larger array.
void TMain_Orx::UstawOkno(Okno ktore, QDialog* okno, std::function<void()> przedOtwarciem,
                          std::function<void()> poZamknieciu) {
    okna_[static_cast<std::size_t>(ktore)] = {okno, std::move(przedOtwarciem), std::move(poZamknieciu)};
}

void TMain_Orx::OtworzOkno(Okno ktore) {
    auto& r = okna_[static_cast<std::size_t>(ktore)];
    if (!r.okno) return;
    hide();
    setWindowState(windowState() | Qt::WindowMinimized);
    // Runs with the menu already hidden and the dialog not yet shown.
    if (r.przedOtwarciem) r.przedOtwarciem();
    // Blocks until the dialog closes, so the next hook sees what was done in it; the menu returns
    // only after that hook.
    r.okno->exec();
    if (r.poZamknieciu) r.poZamknieciu();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    showNormal();
    raise();
    activateWindow();
}

void TMain_Orx::PokazAutorow() {
    panelAutorow->show();
    panelAutorow->raise();
    // The panel depends on this focus: eventFilter() hides it when "OK" loses it. The panel is
    // shown first because a hidden button cannot take the focus.
    przyciskOK->setFocus(Qt::OtherFocusReason);
}

void TMain_Orx::UkryjAutorow() {
    // Moving the focus first returns it to the button that opened the panel, instead of leaving
    // the choice to Qt. If "OK" had the focus, the filter already hides the panel here; the hide()
    // below covers the other case.
    przyciskOAutorach->setFocus(Qt::OtherFocusReason);
    panelAutorow->hide();
}

// A "yes" is kept, so "&Wyjście", which asks and then calls close(), does not ask again in
// closeEvent(). A "no" is not kept: the next attempt asks anew. With no hook set, closing is
// allowed.
bool TMain_Orx::zgoda() {
    if (zgodaDana_ || zamkniety_ || !PrzedZamknieciem) return true;
    zgodaDana_ = PrzedZamknieciem();
    return zgodaDana_;
}

void TMain_Orx::Wyjscie() {
    // Asked before the beeps: "Nie" leaves everything as it was.
    if (!zgoda()) return;
    Sygnal(powiadomienia_, 2);
    close();
}

bool TMain_Orx::eventFilter(QObject* o, QEvent* e) {
    // The panel goes away as soon as its "OK" loses the focus in any way.
    if (o == przyciskOK && e->type() == QEvent::FocusOut) panelAutorow->hide();
    // The event is passed on, as the button must still handle its own loss of focus.
    return QWidget::eventFilter(o, e);
}

void TMain_Orx::keyPressEvent(QKeyEvent* e) {
    // Escape acts only while the panel is up; otherwise it goes on to QWidget like other keys.
    if (e->key() == Qt::Key_Escape && panelAutorow->isVisible()) {
        UkryjAutorow();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Reached from "&Wyjście" and from the window's close command alike; for the latter the question
// is asked here.
void TMain_Orx::closeEvent(QCloseEvent* e) {
    if (!zgoda()) {
        e->ignore();
        return;
    }
    if (!zamkniety_) {
        // Set before the hook runs, so a second close arriving while the hook shows a notice
        // neither asks nor runs it again.
        zamkniety_ = true;
        stan_.LogujWartosci = true;
        if (PrzyZamknieciu) PrzyZamknieciu();
    }
    e->accept();
}

} // namespace kantrix
