#include "storage/TLog.h"

#include "core/Kodowanie.h"
#include "core/StanProcesora.h"
#include "core/Zegar.h"
#include "okna/PowiadomieniaQt.h"
#include "okna/TekstyPowiadomienQt.h"
#include "storage/LinieLogu.h"
#include "storage/LogPracy.h"
#include "storage/PlikZapisow.h"
#include "storage/Sloty.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <system_error>

namespace kantrix {

namespace {

constexpr int Szerokosc = 630, Wysokosc = 446, SzerokoscPanelu = 124;
// The panel's last button ends at 371.
constexpr int MinimalnaWysokosc = 380;

// The size is set in pixels, which Drukuj has to convert for the printer.
QFont CzcionkaPoczatkowa() {
    QFont f("System");
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(17);
    f.setBold(true);
    return f;
}

// The panel's picture: a sheet of paper with lines of text.
QPixmap Obrazek() {
    QPixmap p(48, 56);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setPen(QPen(Qt::black, 1));
    m.setBrush(Qt::white);
    m.drawRect(4, 2, 38, 50);
    m.setPen(QPen(Qt::darkBlue, 2));
    for (int y = 10; y < 48; y += 6)
        m.drawLine(10, y, y % 12 ? 36 : 30, y);
    return p;
}

// Whether two names denote the same file; equal texts count even when the
// file is gone.
bool TenSamPlik(const std::filesystem::path& a, const std::filesystem::path& b) {
    // An empty path names no file, so two empty ones don't match either.
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    std::error_code ec;
    // With the error code passed in, a missing file gives false instead of an exception.
    return std::filesystem::equivalent(a, b, ec);
}

} // namespace

TLog::TLog(const LogPracy& log, const StanProcesora& stan, Zegar& zegar, Powiadomienia& powiadomienia,
           QWidget* rodzic)
    : QDialog(rodzic), log_(log), stan_(stan), zegar_(zegar), pow_(powiadomienia) {
    setWindowTitle("Podgląd zapisanego logu");
    // The window may be resized and maximised; the text area follows it.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);
    setMinimumSize(SzerokoscPanelu + 150, MinimalnaWysokosc);
    resize(Szerokosc, Wysokosc);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo1");
    memo_->setAccessibleName("Podgląd zapisanego logu");
    memo_->setGeometry(0, 0, Szerokosc - SzerokoscPanelu, Wysokosc);
    memo_->setReadOnly(true);
    // Read-only, yet the keyboard moves through it: Ctrl+Home and Ctrl+End
    // jump to the start and the end.
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setFont(CzcionkaPoczatkowa());
    QPalette paleta = memo_->palette();
    paleta.setColor(QPalette::Text, Qt::black);
    memo_->setPalette(paleta);

    auto* panel = new QFrame(this);
    panel_ = panel;
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(Szerokosc - SzerokoscPanelu, 0, SzerokoscPanelu, Wysokosc);
    auto* obrazek = new QLabel(panel);
    obrazek->setPixmap(Obrazek());
    obrazek->setAlignment(Qt::AlignCenter);
    obrazek->setGeometry(6, 20, 112, 80);

    auto przycisk = [panel](const char* napis, int y) {
        auto* b = new QPushButton(napis, panel);
        b->setGeometry(6, y, 112, 41);
        // Keeps Enter from pressing whichever button has the focus.
        b->setAutoDefault(false);
        return b;
    };
    drukuj_ = przycisk("Drukuj", 120);
    font_ = przycisk("Font", 190);
    zapisz_ = przycisk("Zapisz", 260);
    ok_ = przycisk("OK", 330);
    connect(drukuj_, &QPushButton::clicked, this, [this] { DrukujClick(); });
    connect(font_, &QPushButton::clicked, this, [this] { FontClick(); });
    connect(zapisz_, &QPushButton::clicked, this, [this] { ZapiszClick(); });
    // Esc closes the viewer like "OK" does.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void TLog::OdczytajLogDoMemo(int pierwszy, const std::filesystem::path& plik) {
    PlikZapisow::OdczytanyLog odczytany;
    int numer = 0;
    try {
        numer = PlikZapisow::CzytajWpis(plik, pierwszy).numerLogu;
        // A damaged file gives the log as far as it holds it.
        odczytany = PlikZapisow::CzytajLog(plik, pierwszy);
    } catch (const BladPliku& blad) {
        pow_.Informacja(OknoDlaPowiadomien(this), TekstBleduPliku(blad), "Uwaga");
        return;
    }
    QString opis;
    try {
        opis =
            QString::fromStdString(PlikZapisow::CzytajOpis(plik, sloty::OpisSlotu(sloty::Rodzaj::Log, numer)))
                .trimmed();
    } catch (const BladPliku&) {
        // Only the printout's header lacks it.
    }
    const bool piszacy = numer == log_.NumerLogu() && TenSamPlik(plik, log_.PlikLogu());
    // The log being written may have dropped text of its own before its
    // last block reached the file.
    const bool pelny = odczytany.pelny || (piszacy && log_.TekstPominiety());
    const auto kawalki = KawalkiLogu(odczytany.bloki, odczytany.niepelny, pelny);
    for (std::size_t i = 0; i < kawalki.size(); ++i) {
        Wyczysc();
        zrodlo_ = {plik, numer, opis};
        for (const auto& l : kawalki[i])
            DodajLinie(l);
        const bool ostatni = i + 1 == kawalki.size();
        // Only a log that is still being written lacks its summary; a log whose
        // run has ended, or one left behind when logging was refused, has its own.
        if (ostatni && log_.LogWlaczony && log_.PlikLoguWybrany && piszacy) {
            for (const auto& l :
                 PodsumowanieNaZywo(zegar_.DlugiCzas(), stan_[rej::OCENA], stan_.LiczbaBledow))
                DodajLinie(l);
        }
        Pokaz();
    }
}

void TLog::Wyczysc() {
    linie_.clear();
    // Without this, a listing shown after a log would be printed under that log's header and file
    // name.
    zrodlo_ = {};
    zmienione_ = true;
}

// Only stores the line; the text area is filled once for all lines in odswiez. The length is
// passed along because a string_view need not end in a zero byte.
void TLog::DodajLinie(std::string_view liniaUtf8) {
    linie_.append(QString::fromUtf8(liniaUtf8.data(), qsizetype(liniaUtf8.size())));
    zmienione_ = true;
}

// Changes the family and keeps the current size and weight. The style hint guides Qt to a similar
// font when the family isn't installed: "Courier New" falls back to a monospaced one, which keeps
// columns aligned.
void TLog::UstawCzcionke(std::string_view nazwa) {
    QFont f = memo_->font();
    const QString rodzina = QString::fromUtf8(nazwa.data(), qsizetype(nazwa.size()));
    f.setFamily(rodzina);
    const QString male = rodzina.toLower();
    if (male.contains("linedraw") || male.contains("courier"))
        f.setStyleHint(QFont::Monospace);
    else if (male.contains("times"))
        f.setStyleHint(QFont::Serif);
    else
        f.setStyleHint(QFont::SansSerif);
    memo_->setFont(f);
}

QFont TLog::Czcionka() const {
    return memo_->font();
}

void TLog::Pokaz() {
    odswiez();
    // A maximised window keeps its size and place. Otherwise the width is fitted to the text,
    // while a height the user has enlarged is kept.
    if (!isMaximized()) {
        resize(SzerokoscDlaTekstu(), std::max(height(), Wysokosc));
        if (const QScreen* ekran = QGuiApplication::primaryScreen())
            move(ekran->availableGeometry().center() - rect().center());
    }
    // Blocks until the window is closed.
    exec();
}

// Measures each line as the text area lays it out, tabs included, then adds the space taken by the
// frame, scroll bar and button panel.
int TLog::SzerokoscDlaTekstu() const {
    const QFontMetrics miary(memo_->font());
    const qreal tabulator = memo_->tabStopDistance();
    qreal najdluzsza = 0;
    for (const QString& linia : linie_) {
        qreal x = 0;
        const QStringList czesci = linia.split('\t');
        for (qsizetype i = 0; i < czesci.size(); ++i) {
            // A tab moves to the next stop, even from a position exactly on one: with stops 80
            // apart, x = 100 and x = 80 both go to 160. The first piece has no tab before it.
            if (i > 0 && tabulator > 0) x = (std::floor(x / tabulator) + 1) * tabulator;
            x += miary.horizontalAdvance(czesci[i]);
        }
        najdluzsza = std::max(najdluzsza, x);
    }
    // The text's margins, the frame, the vertical scroll bar and the caret.
    const int ramy = 2 * (memo_->frameWidth() + int(std::ceil(memo_->document()->documentMargin()))) +
                     memo_->verticalScrollBar()->sizeHint().width() + 4;
    int szerokosc = std::max(Szerokosc, int(std::ceil(najdluzsza)) + ramy + SzerokoscPanelu);
    // Applied last, so on a screen narrower than the design width the screen wins.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        szerokosc = std::min(szerokosc, ekran->availableGeometry().width());
    return szerokosc;
}

// The panel keeps its width at the right edge and the text area takes the rest. The constructor
// calls resize() before memo_ and panel_ exist; that works because Qt holds back a hidden window's
// resize event until it is shown.
void TLog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    memo_->setGeometry(0, 0, std::max(0, width() - SzerokoscPanelu), height());
    panel_->setGeometry(width() - SzerokoscPanelu, 0, SzerokoscPanelu, height());
}

// Covers a window shown without Pokaz; after Pokaz the text is already up to date and odswiez
// returns at once.
void TLog::showEvent(QShowEvent* e) {
    odswiez();
    QDialog::showEvent(e);
}

void TLog::odswiez() {
    // setPlainText would also reset the cursor and scroll position, so unchanged text is left
    // alone.
    if (!zmienione_) return;
    memo_->setPlainText(linie_.join('\n'));
    zmienione_ = false;
}

void TLog::FontClick() {
    QFont poczatkowa("System");
    poczatkowa.setStyleHint(QFont::SansSerif);
    poczatkowa.setPixelSize(13);
    // The chooser starts from the font built here, not from the one in use. Without a choice the
    // current font stays.
    if (auto wybrana = pow_.WybierzCzcionke(this, poczatkowa)) memo_->setFont(*wybrana);
}

QString TLog::NaglowekStrony(int strona) const {
    const QString numerStrony = "Strona " + QString::number(strona);
    // An empty path means a listing, here and in the two methods below.
    if (zrodlo_.plik.empty()) return numerStrony;
    QString naglowek =
        QString::fromStdString(zrodlo_.plik.filename().string()) + "   Log " + QString::number(zrodlo_.numer);
    if (!zrodlo_.opis.isEmpty()) naglowek += "   " + zrodlo_.opis;
    return naglowek + "   " + numerStrony;
}

QString TLog::NazwaWydruku() const {
    if (zrodlo_.plik.empty()) return "wydruk";
    // For log 3 of "dane.bin" this gives "dane_log3".
    return QString::fromStdString(zrodlo_.plik.stem().string()) + "_log" + QString::number(zrodlo_.numer);
}

// A listing takes the window's title, a log its description, and a log without a description the
// file-based name.
QString TLog::TytulWydruku() const {
    if (zrodlo_.plik.empty()) return windowTitle();
    return zrodlo_.opis.isEmpty() ? NazwaWydruku() : zrodlo_.opis;
}

void TLog::DrukujClick() {
    QPrinter drukarka(QPrinter::HighResolution);
    // The chooser builds the default file name of a printout to a file from
    // the document's name; the printout itself carries the log's description.
    drukarka.setDocName(NazwaWydruku());
    // Cancelling leaves the viewer open, as a failed printout does; only a successful one closes
    // it.
    if (!pow_.WybierzDrukarke(this, drukarka)) return;
    drukarka.setDocName(TytulWydruku());
    if (!Drukuj(drukarka)) {
        pow_.Informacja(this, "Błąd drukowania ! Nie udało się wydrukować tekstu.", "Uwaga");
        return;
    }
    accept();
}

// Lays the lines out by hand in the printer's units, going down the page with y, the top of the
// next line. Lines aren't wrapped.
bool TLog::Drukuj(QPrinter& drukarka) const {
    // A size in screen pixels would come out tiny at the printer's resolution.
    QFont czcionka = Czcionka();
    // pixelSize() is -1 for a font sized in points, which is kept as it is. At 96 pixels per inch,
    // 17 pixels become 17 * 72 / 96 = 12.75 points.
    if (czcionka.pixelSize() > 0) czcionka.setPointSizeF(czcionka.pixelSize() * 72.0 / 96.0);

    QPainter p;
    if (!p.begin(&drukarka)) return false;
    p.setFont(czcionka);
    const QFontMetricsF miary = p.fontMetrics();
    const qreal wiersz = miary.lineSpacing();
    const qreal wysokosc = drukarka.height();
    // Tabs are expanded here, in the printer's own units: the text layout's
    // tab stops do not follow the printer's resolution.
    const qreal tabulator = 8 * miary.horizontalAdvance(' ');
    // Every page begins with its header and a rule under it.
    int strona = 0;
    // Draws the header of the next page and returns where its text starts: the rule lies at 1.25
    // line heights, the first line at 1.75.
    const auto naglowek = [&] {
        ++strona;
        p.drawText(QPointF(0, miary.ascent()), NaglowekStrony(strona));
        const qreal linia = wiersz * 1.25;
        p.drawLine(QPointF(0, linia), QPointF(drukarka.width(), linia));
        return wiersz * 1.75;
    };
    const qreal poNaglowku = naglowek();
    qreal y = poNaglowku;
    for (const QString& linia : linie_) {
        // The first condition puts at least one line on each page, however short the paper. With a
        // line height of 100 and a page height of 1000, lines start at 175, 275 and so on to 875;
        // the next, at 975, would end at 1075 and opens a new page.
        if (y > poNaglowku && y + wiersz > wysokosc) {
            if (!drukarka.newPage()) {
                p.end();
                return false;
            }
            y = naglowek();
        }
        qreal x = 0;
        // The added tab makes the first piece empty, so the text itself begins at the first stop,
        // eight spaces in, which leaves a left margin.
        const QStringList czesci = ('\t' + linia).split('\t');
        for (qsizetype i = 0; i < czesci.size(); ++i) {
            if (i > 0) x = (std::floor(x / tabulator) + 1) * tabulator;
            p.drawText(QPointF(x, y + miary.ascent()), czesci[i]);
            x += miary.horizontalAdvance(czesci[i]);
        }
        y += wiersz;
    }
    // Ending the painter finishes the print job, so its result counts too.
    return p.end();
}

void TLog::ZapiszClick() {
    // The chooser asks before an existing file is replaced.
    const QString nazwa =
        pow_.PlikDoZapisu(this, "(*.txt)|*.txt", "txt", QStringLiteral("Podaj nazwę pliku"), true);
    // No name means the user cancelled.
    if (nazwa.isEmpty()) return;
    QByteArray bajty;
    for (const QString& linia : linie_) {
        // The file gets Windows-1250 text with CR LF after each line, the last one included.
        bajty += QByteArray::fromStdString(NaCp1250(linia.toStdString()));
        bajty += "\r\n";
    }
    // QSaveFile writes to a temporary file and replaces the target in commit(). The checks run in
    // order, so a failed open or short write never reaches commit() and an existing file keeps its
    // old content.
    QSaveFile plik(nazwa);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size() || !plik.commit())
        pow_.Informacja(this, "Błąd zapisu do pliku " + nazwa + " ! Tekst nie został zapisany.", "Uwaga");
}

} // namespace kantrix
