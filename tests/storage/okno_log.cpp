// Granting a log slot, writing the log and reading it back in the viewer;
// the viewer's font, printing and text export.
#include "StanowiskoDialogow.h"
#include "core/Kodowanie.h"
#include "storage/LinieLogu.h"
#include "storage/PlikZapisow.h"
#include "wspolne_okna/Gui.h"

#include <QFont>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace kantrix::testy {
namespace {

namespace PZ = PlikZapisow;

// Captions and questions are compared as whole strings, so the runs of spaces around the dash
// count as well.
const QString TytulBezLogu = "Praca Procesora     -     Praca bez zapisu logu !";
const QString PytanieLogu =
    "Pod tym numerkiem już coś jest nagrane. Czy mam usunąć ten Log i zapisywać w tym samym miejscu?";
// A log that was started through the work log shows this as its second line, after an empty one.
const QString Naglowek = "Log zapisano we Wtorek,  2024-03-12"; // the fixed clock's day

// Drives the save and read dialogs as a user would. The clicks are registered before the call that
// opens the dialog, because that call comes back only after the dialog has closed. File names are
// queued in the scripted notices and answer the next file request.
class LogWPodgladzie : public StanowiskoDialogow {
protected:
    // Runs the log file request with file `nazwa` and presses "Tak, tu zapisuj" on log `numer`.
    void PrzydzielLog(const std::string& nazwa, int numer) {
        pow.pliki.push_back(Nazwa(nazwa));
        PrzyNastepnymDialogu([this, numer](QWidget* d) {
            // Log slots follow the first ten, so log 2 is slot 12. The read dialog uses the same
            // numbering.
            Kliknij(zapis.Slot(10 + numer));
            Kliknij(zapis.PrzyciskAkcji(Strona::Logi));
            // If the action granted nothing, the dialog is still open. Cancelling it lets the call
            // that opened it return, so the test goes on to its checks instead of hanging.
            if (d->isVisible()) Kliknij(zapis.PrzyciskAnuluj(Strona::Logi));
        });
        zapis.WybierzPlikLogu();
    }
    // "Pokaż Log" on log `numer` of file `nazwa`; the viewer's showings are recorded.
    std::vector<QStringList> Pokaz(const std::string& nazwa, int numer) {
        pow.pliki.push_back(Nazwa(nazwa));
        // Has to exist before the read dialog opens: its timer notes the lines and closes the
        // viewer while PokazLogi is still running.
        ZapisPokazan zapisane(podglad);
        PrzyNastepnymDialogu([this, numer](QWidget* d) {
            Kliknij(odczyt.Slot(10 + numer));
            Kliknij(odczyt.PrzyciskAkcji(Strona::Logi));
            if (d->isVisible()) Kliknij(odczyt.PrzyciskAnuluj(Strona::Logi));
        });
        odczyt.PokazLogi();
        return zapisane.pokazania;
    }
    QString TytulZLogiem(const std::string& nazwa) const {
        return "Praca Procesora     -     Log składuję w pliku " + Nazwa(nazwa);
    }
};

// The six lines that the viewer adds after a log still being written. The grade and the number of
// mistakes come from the processor state, the time from the fixed clock.
QStringList Podsumowanie(const QString& czas, int ocena, int bledy) {
    return {"",
            "",
            QString(60, '*'),
            "\tSymulację zakończono o godzinie " + czas + ".",
            "\tOcena końcowa :\t" + QString::number(ocena),
            "\tIlość błędów  :\t" + QString::number(bledy)};
}

// The parameter is true while the log is still being written and false once the run has ended.
class LogOtwarty : public LogWPodgladzie, public ::testing::WithParamInterface<bool> {};

// The log still being written shows the run's summary so far; once the run
// has ended (registers zeroed) the same log shows only its own text.
TEST_P(LogOtwarty, PokazujeLinieIPodsumowanieTylkoDlaPisanegoLogu) {
    const bool pisany = GetParam();
    PrzydzielLog("log.orx", 2);
    EXPECT_EQ(tytuly, std::vector<QString>{TytulZLogiem("log.orx")});
    EXPECT_TRUE(log.LogWlaczony);
    EXPECT_EQ(log.NumerLogu(), 2);

    log.DodajDoLogu(wiersz::Tekst, "Pierwsza linia");
    // A line is cut after 80 characters: 79 letters and the "ł" stay, "ucięte" goes. The "ł" takes
    // two bytes in UTF-8, so a limit counted in those bytes would split it.
    log.DodajDoLogu(wiersz::Tekst, std::string(79, 'd') + "ł" + "ucięte");
    log.DodajDoLogu(wiersz::Tekst, "ostatnia bez końca linii");
    stan[rej::OCENA] = 4;
    stan.LiczbaBledow = 3;
    // Closes the partly filled block, so that the text added so far can be read back from the
    // file.
    log.DomknijLog();
    if (!pisany) log.PlikLoguWybrany = false; // as after "Wyzerowanie REJESTRÓW"

    // The file is the same for both parameters; only PlikLoguWybrany decides whether the summary
    // follows the text.
    const auto pokazania = Pokaz("log.orx", 2);
    QStringList oczekiwane = {
        "", Naglowek, "", "Pierwsza linia", QString(79, 'd') + "ł", "ostatnia bez końca linii"};
    if (pisany) oczekiwane += Podsumowanie("14:05:09", 4, 3);
    EXPECT_EQ(pokazania, std::vector<QStringList>{oczekiwane});
    EXPECT_FALSE(odczyt.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Logi, LogOtwarty, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Pisany" : "Zakonczony"; });

// The viewer shows a log in portions of ten blocks. A line that the tenth block leaves unended is
// held back and opens the next showing, together with the summary.
TEST_F(LogWPodgladzie, DziesiecBlokowPokazujeDwaRazy) {
    PrzydzielLog("dziesiec.orx", 1);
    // Lines of 20 bytes up to exactly ten full blocks; the last line has no end.
    std::string tekst;
    // The log's header already takes up part of the first block, so its fill is counted in.
    // Nothing is written to the log inside the loop, which keeps that fill constant.
    for (int i = 0; tekst.size() + log.Wypelnienie() < 10 * PZ::RozmiarBloku; ++i) {
        char linia[32];
        std::snprintf(linia, sizeof linia, "wiersz numer %05d\r", i);
        tekst += linia;
    }
    // Leaves room for the four bytes of "ogon", so header, text and tail together fill the ten
    // blocks to the last byte.
    tekst.resize(10 * PZ::RozmiarBloku - log.Wypelnienie() - 4);
    // The cut may fall inside a line. Ending the text here makes "ogon" a line of its own and
    // keeps the count of line ends below correct.
    tekst.back() = '\r';
    tekst += "ogon";
    log.DopiszDoBloku(tekst);
    log.DomknijLog();
    for (int n = 1; n <= 10; ++n)
        ASSERT_EQ(PZ::CzytajWpis(kat / "dziesiec.orx", n), (WpisKatalogu{1, 2000})) << n;
    // Filling the tenth block exactly must not start an eleventh; otherwise the second showing
    // could come from an extra block and not from the held-back line.
    ASSERT_TRUE(PZ::CzytajWpis(kat / "dziesiec.orx", 11).Wolny());

    // Set after the log was closed, yet expected in the summary: the grade is taken from the state
    // when the log is shown, not from the file.
    stan[rej::OCENA] = 5;
    const auto pokazania = Pokaz("dziesiec.orx", 1);
    // Fatal, since both elements are read below.
    ASSERT_EQ(pokazania.size(), 2u);
    EXPECT_EQ(pokazania[0].first(), "");
    EXPECT_EQ(pokazania[0][1], Naglowek);
    // Every line ended in the ten blocks: the header's two and the text's.
    EXPECT_EQ(pokazania[0].size(), 2 + std::count(tekst.begin(), tekst.end(), '\r'));
    EXPECT_FALSE(pokazania[0].contains("ogon"));
    EXPECT_EQ(pokazania[1], QStringList{"ogon"} + Podsumowanie("14:05:09", 5, 0));
}

// The first block of log 3 has a fill of 0 and adds nothing, not even an empty line. The empty
// first line expected here comes from the line end that opens the second block.
TEST_F(LogWPodgladzie, LogZPustymPierwszymBlokiemOtwieraSieOdBlokuZTekstem) {
    const auto plik = kat / "puste.orx";
    PZ::UtworzPlikZapisow(plik);
    PZ::BlokLogu blok{};
    PZ::ZapiszBlok(plik, 1, {3, 0}, blok);
    const std::string tekst = "\rdrugi blok";
    std::copy(tekst.begin(), tekst.end(), blok.begin());
    // The fill counts the bytes in use, line ends included: 11 for this text.
    PZ::ZapiszBlok(plik, 2, {3, std::uint16_t(tekst.size())}, blok);

    EXPECT_EQ(Pokaz("puste.orx", 3), (std::vector<QStringList>{{"", "drugi blok"}}));
}

// A file cut inside its log: the viewer shows the log as far as the file
// holds it, then a line saying the rest is missing.
TEST_F(LogWPodgladzie, UcietyLogPokazanyDoKoncaPlikuZLiniaOBraku) {
    const auto plik = kat / "uciety.orx";
    PZ::UtworzPlikZapisow(plik);
    PZ::BlokLogu blok{};
    const std::string tekst = "\rpierwsza\rdruga linia";
    std::copy(tekst.begin(), tekst.end(), blok.begin());
    // The text has no final line end, so "druga linia" is completed only by the line end that
    // opens block 2.
    PZ::ZapiszBlok(plik, 1, {4, std::uint16_t(tekst.size())}, blok);
    PZ::ZapiszBlok(plik, 2, {4, 2000}, blok); // and entries 3 to 11 beyond the end, once cut:
    // Only the directory entries are written. The log then claims eleven blocks, more than one
    // showing holds, although the file has data for less than two.
    for (int n = 3; n <= 11; ++n)
        PZ::ZapiszWpis(plik, n, {4, 2000});
    // Done last, since writing block 2 needs its full length. The 12 bytes kept are a line end,
    // "pierwsza", another line end and "dr", which gives the last two text lines expected below.
    std::filesystem::resize_file(plik, PZ::OffsetBloku(2) + 12);

    const auto pokazania = Pokaz("uciety.orx", 4);
    // The missing data ends the reading, so there is no second showing despite the eleven entries.
    ASSERT_EQ(pokazania.size(), 1u);
    EXPECT_EQ(pokazania[0], (QStringList{"", "pierwsza", "druga linia", "pierwsza", "dr",
                                         QString::fromUtf8(TekstBrakuResztyLogu.data(),
                                                           qsizetype(TekstBrakuResztyLogu.size()))}));
}

// The log being written filled the file: the viewer says the log was cut
// because the file was full, before the run's summary so far; the run goes
// on and the student is told once.
TEST_F(LogWPodgladzie, PelnyLogKonczySieLiniaOBrakuMiejsca) {
    const auto plik = kat / "pelny.orx";
    PZ::UtworzPlikZapisow(plik);
    for (int n = 1; n <= 197; ++n) // another log takes all but the last two blocks
        PZ::ZapiszBlok(plik, n, {5, 2000}, PZ::BlokLogu{});
    PrzydzielLog("pelny.orx", 1);
    ASSERT_EQ(log.NumerLogu(), 1);
    for (int i = 0; i < 3; ++i)
        log.DopiszDoBloku(std::string(1999, 'x') + "\r");
    EXPECT_TRUE(log.TekstPominiety());
    EXPECT_EQ(log.OdbierzKomunikaty().size(), 1u);
    const auto pokazania = Pokaz("pelny.orx", 1);
    ASSERT_FALSE(pokazania.empty());
    const QStringList& ostatnie = pokazania.back();
    ASSERT_GE(ostatnie.size(), 7);
    EXPECT_EQ(ostatnie[ostatnie.size() - 7],
              QString::fromUtf8(TekstPelnegoLogu.data(), qsizetype(TekstPelnegoLogu.size())));
    EXPECT_TRUE(ostatnie.back().startsWith("\tIlość błędów")) << "the live summary still follows";
}

TEST_F(LogWPodgladzie, BrakLoguMowiZeNicNieMaIDialogZostaje) {
    PZ::UtworzPlikZapisow(kat / "bez.orx");
    pow.pliki.push_back(Nazwa("bez.orx"));
    // Noted inside the dialog, because by the time PokazLogi returns the dialog has been cancelled
    // and would be hidden in any case.
    bool otwarty = false;
    PrzyNastepnymDialogu([&](QWidget* d) {
        // Slot 14 is log 4, which a newly made file doesn't hold.
        Kliknij(odczyt.Slot(14));
        Kliknij(odczyt.PrzyciskAkcji(Strona::Logi));
        otwarty = d->isVisible();
        Kliknij(odczyt.PrzyciskAnuluj(Strona::Logi));
    });
    odczyt.PokazLogi();
    EXPECT_TRUE(otwarty);
    EXPECT_EQ(pow.teksty(), std::vector<QString>{"Przecież tam nic nie ma !"});
}

// Log 1 already holds a block; granting log 1 again asks first.
class ZajetyLog : public LogWPodgladzie, public ::testing::WithParamInterface<bool> {};

// Agreeing removes the old log and closes the gap it leaves in the directory; refusing keeps the
// file as it was and turns logging off.
TEST_P(ZajetyLog, PytaOUsuniecieINieZachowujeStaryLog) {
    const bool usun = GetParam();
    const auto plik = kat / "stary.orx";
    PZ::UtworzPlikZapisow(plik);
    PZ::BlokLogu blok{};
    PZ::ZapiszBlok(plik, 1, {1, 5}, blok);
    // A second log after the first shows whether removal moves later entries down and leaves their
    // number and fill alone.
    PZ::ZapiszBlok(plik, 2, {4, 7}, blok);
    pow.odpowiedzi = {usun};
    PrzydzielLog("stary.orx", 1);

    EXPECT_EQ(pow.teksty(),
              (std::vector<QString>{"Podaj nazwę pliku, w którym mam zapisywać log z pracy procesora",
                                    PytanieLogu}));
    EXPECT_EQ(pow.zdarzenia.back().tytul, "Uwaga");
    EXPECT_EQ(log.LogWlaczony, usun);
    // Holds for both answers: the flag says that the choice of a file has been dealt with, while
    // LogWlaczony says whether anything gets written.
    EXPECT_TRUE(log.PlikLoguWybrany);
    if (usun) {
        EXPECT_EQ(tytuly, std::vector<QString>{TytulZLogiem("stary.orx")});
        // Log 4 moved down into the gap; the new log 1 follows it.
        EXPECT_EQ(PZ::CzytajWpis(plik, 1), (WpisKatalogu{4, 7}));
        // The new log's entry is looked up only after its block has been closed.
        log.DomknijLog();
        EXPECT_EQ(PZ::CzytajWpis(plik, 2).numerLogu, 1);
    } else {
        EXPECT_EQ(tytuly, std::vector<QString>{TytulBezLogu});
        EXPECT_EQ(PZ::CzytajWpis(plik, 1), (WpisKatalogu{1, 5}));
        EXPECT_EQ(PZ::CzytajWpis(plik, 2), (WpisKatalogu{4, 7}));
        // Nothing reaches the old log afterwards.
        log.DodajDoLogu(wiersz::Tekst, "nic");
        log.DomknijLog();
        EXPECT_EQ(PZ::CzytajWpis(plik, 1), (WpisKatalogu{1, 5}));
    }
}

INSTANTIATE_TEST_SUITE_P(Odpowiedzi, ZajetyLog, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Tak" : "Nie"; });

// A new log needs a free entry at 198 or below.
struct Zajetosc {
    // Entries taken from 1 upwards. With 197 in use the first free one is 198 and the log is
    // granted; with 198 in use it is 199, which is too high.
    int uzyteWpisy;
    bool przydzielony;
};

class MiejsceNaLog : public LogWPodgladzie, public ::testing::WithParamInterface<Zajetosc> {};

TEST_P(MiejsceNaLog, NowyLogPotrzebujeWolnegoWpisuDo198) {
    const auto plik = kat / "pelny.orx";
    PZ::UtworzPlikZapisow(plik);
    // The entries belong to log 5, so log 2 is new to the file and no question about removing it
    // may appear.
    for (int n = 1; n <= GetParam().uzyteWpisy; ++n)
        PZ::ZapiszWpis(plik, n, {5, 2000});
    PrzydzielLog("pelny.orx", 2);
    EXPECT_EQ(log.LogWlaczony, GetParam().przydzielony);
    EXPECT_EQ(tytuly,
              std::vector<QString>{GetParam().przydzielony ? TytulZLogiem("pelny.orx") : TytulBezLogu});
    EXPECT_EQ(pow.teksty().size(), 1u); // no question
}

INSTANTIATE_TEST_SUITE_P(Wpisy, MiejsceNaLog, ::testing::Values(Zajetosc{197, true}, Zajetosc{198, false}));

// Every way of leaving the "Logi" page without a slot runs without a log.
struct Wyjscie {
    // Becomes part of the test's name, where the test library accepts only ASCII letters, digits
    // and underscores.
    const char* nazwa;
    // A plain function pointer: the lambdas below can't capture anything, so they get the dialog
    // as an argument.
    void (*wyjdz)(TZapis&);
};

class WyjscieBezLogu : public LogWPodgladzie, public ::testing::WithParamInterface<Wyjscie> {};

// Whichever way the dialog is left, the result must be the same: dialog hidden, log off, and the
// caption set exactly once.
TEST_P(WyjscieBezLogu, WylaczaLog) {
    pow.pliki = {Nazwa("x.orx")};
    PrzyNastepnymDialogu([this](QWidget*) { GetParam().wyjdz(zapis); });
    zapis.WybierzPlikLogu();
    EXPECT_FALSE(zapis.isVisible());
    EXPECT_FALSE(log.LogWlaczony);
    EXPECT_EQ(tytuly, std::vector<QString>{TytulBezLogu});
    // The file was still created when the dialog showed.
    EXPECT_EQ(std::filesystem::file_size(kat / "x.orx"), 39130u);
}

INSTANTIATE_TEST_SUITE_P(
    Sposoby, WyjscieBezLogu,
    ::testing::Values(Wyjscie{"Anuluj", [](TZapis& z) { Kliknij(z.PrzyciskAnuluj(Strona::Logi)); }},
                      Wyjscie{"Esc", [](TZapis& z) { Nacisnij(&z, Qt::Key_Escape); }},
                      Wyjscie{"Zamkniecie", [](TZapis& z) { z.close(); }}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(LogWPodgladzie, AnulowanyWyborPlikuWylaczaLog) {
    // Counts modal windows that open during the call. A cancelled choice of file must not bring up
    // the dialog, and if it did, the guard would close it and the test would not hang.
    StrazDialogow straz;
    zapis.WybierzPlikLogu(); // the scripted chooser cancels
    EXPECT_EQ(straz.otwarte, 0);
    // The choice counts as made even when cancelled; only LogWlaczony stays off.
    EXPECT_TRUE(log.PlikLoguWybrany);
    EXPECT_FALSE(log.LogWlaczony);
    EXPECT_EQ(tytuly, std::vector<QString>{TytulBezLogu});
}

// ---------------------------------------------------------------------------
// The viewer itself.

using Podglad = StanowiskoDialogow;

TEST_F(Podglad, WygladPoczatkowy) {
    EXPECT_EQ(podglad.windowTitle(), "Podgląd zapisanego logu");
    EXPECT_EQ(podglad.size(), QSize(630, 446));
    const QFont f = podglad.Czcionka();
    EXPECT_EQ(f.family(), "System");
    EXPECT_EQ(f.pixelSize(), 17);
    EXPECT_TRUE(f.bold());
    QPlainTextEdit* memo = podglad.Memo();
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The buttons on the right-hand panel, top to bottom.
    struct Przycisk {
        QPushButton* b;
        const char* napis;
        int y;
    } przyciski[] = {{podglad.PrzyciskDrukuj(), "Drukuj", 120},
                     {podglad.PrzyciskFont(), "Font", 190},
                     {podglad.PrzyciskZapisz(), "Zapisz", 260},
                     {podglad.PrzyciskOK(), "OK", 330}};
    for (const auto& p : przyciski) {
        EXPECT_EQ(p.b->text(), p.napis);
        // Button positions are relative to the right-hand panel, 124 wide: 6 + 112 leaves the same
        // margin of 6 on the other side. The panel itself starts at 630 - 124 = 506.
        EXPECT_EQ(p.b->geometry(), QRect(6, p.y, 112, 41)) << p.napis;
        EXPECT_EQ(p.b->parentWidget()->geometry(), QRect(630 - 124, 0, 124, 446)) << p.napis;
    }
}

// The panel keeps its width and sticks to the right edge while the text takes what is left, for
// example 500 - 124 = 376. The buttons don't move within the panel; at height 400 the lowest ends
// at 371 and still fits.
TEST_F(Podglad, RosnieZOknemIDajeSieZmaksymalizowac) {
    EXPECT_TRUE(podglad.windowFlags() & Qt::WindowMaximizeButtonHint);
    struct Rozmiar {
        int w, h;
    } rozmiary[] = {{900, 600}, {1200, 800}, {500, 400}};
    podglad.show();
    for (const auto& r : rozmiary) {
        podglad.resize(r.w, r.h);
        // Lets the pending resize events run, so that the geometry read next belongs to the new
        // size.
        Przetworz();
        EXPECT_EQ(podglad.Memo()->geometry(), QRect(0, 0, r.w - 124, r.h)) << r.w;
        EXPECT_EQ(podglad.PrzyciskOK()->parentWidget()->geometry(), QRect(r.w - 124, 0, 124, r.h)) << r.w;
        EXPECT_EQ(podglad.PrzyciskOK()->geometry(), QRect(6, 330, 112, 41)) << r.w;
    }
    podglad.hide();
}

// The viewer opens as wide as its longest line needs, within the screen:
// the whole line is in view without scrolling sideways.
TEST_F(Podglad, OtwieraSieNaSzerokoscNajdluzszejLinii) {
    const QFontMetrics miary(podglad.Czcionka());
    std::string linia = "Linia\t";
    // At the design width the text area has 630 - 124 = 506 pixels, so a line of at least 560 fits
    // only if the window really grows.
    while (miary.horizontalAdvance(QString::fromStdString(linia)) < 560)
        linia += "x";
    struct Przypadek {
        std::string tekst;
        bool miesciSie;
    } przypadki[] = {{"krótka", true}, {linia, true}, {std::string(300, 'W'), false}};
    const int ekran = QGuiApplication::primaryScreen()->availableGeometry().width();
    for (const auto& p : przypadki) {
        // Lines left from the preceding case would otherwise take part in the width.
        podglad.Wyczysc();
        podglad.DodajLinie("pierwsza");
        podglad.DodajLinie(p.tekst);
        // Starts at -1, a value that no expectation below accepts, so a dialog that never opened
        // can't pass as one without scrolling.
        int szerokosc = 0, przewijanie = -1;
        PrzyNastepnymDialogu([&](QWidget* d) {
            // The width and the scroll range are read only after the layout has settled.
            Przetworz();
            szerokosc = d->width();
            przewijanie = podglad.Memo()->horizontalScrollBar()->maximum();
            Kliknij(podglad.PrzyciskOK());
        });
        podglad.Pokaz();
        if (p.miesciSie) {
            EXPECT_EQ(przewijanie, 0) << p.tekst;
            EXPECT_GE(szerokosc, 630) << p.tekst;
        } else {
            EXPECT_GT(przewijanie, 0);
            // A line too long for the screen stops the growth at the available width, and the rest
            // is reached by scrolling.
            EXPECT_EQ(szerokosc, ekran);
        }
    }
    EXPECT_GT(podglad.SzerokoscDlaTekstu(), 630); // the last text is wider than the design
}

TEST_F(Podglad, CtrlHomeICtrlEndSkaczaNaPoczatekIKoniec) {
    for (int i = 0; i < 300; ++i)
        podglad.DodajLinie("Linia " + std::to_string(i));
    int poEnd = -1, maksimum = 0, poHome = -1;
    PrzyNastepnymDialogu([&](QWidget*) {
        QPlainTextEdit* memo = podglad.Memo();
        memo->setFocus();
        Nacisnij(memo, Qt::Key_End, Qt::ControlModifier);
        Przetworz();
        poEnd = memo->verticalScrollBar()->value();
        maksimum = memo->verticalScrollBar()->maximum();
        Nacisnij(memo, Qt::Key_Home, Qt::ControlModifier);
        Przetworz();
        poHome = memo->verticalScrollBar()->value();
        Kliknij(podglad.PrzyciskOK());
    });
    podglad.Pokaz();
    // Without this check the test would prove nothing for text that fits: the end, the maximum and
    // the start would all be 0.
    EXPECT_GT(maksimum, 0);
    EXPECT_EQ(poEnd, maksimum);
    EXPECT_EQ(poHome, 0);
}

// The font chooser answered with its initial choice, which is noted.
class CzcionkaPoczatkowa : public PowiadomieniaSkryptowe {
public:
    // An empty result means that the user cancelled, so the offered font is noted but not applied.
    std::optional<QFont> WybierzCzcionke(QWidget*, const QFont& poczatkowa) override {
        podana = poczatkowa;
        return std::nullopt;
    }
    QFont podana;
};

TEST_F(Podglad, FontProponujeSystem13Pikseli) {
    CzcionkaPoczatkowa wybor;
    // A viewer of its own is needed, because the notices object is handed over on construction and
    // the fixture's viewer already has another.
    TLog widok(log, stan, zegar, wybor);
    widok.FontClick();
    EXPECT_EQ(wybor.podana.family(), "System");
    // The chooser is offered 13 pixels although the text is shown at 17, so the offer doesn't
    // follow the current font.
    EXPECT_EQ(wybor.podana.pixelSize(), 13);
    EXPECT_EQ(widok.Czcionka().pixelSize(), 17); // cancelled: the text keeps its font
}

TEST_F(Podglad, FontZmieniaCzcionkeTylkoPoPotwierdzeniu) {
    QFont wybrana("DejaVu Sans Mono");
    wybrana.setPointSize(11);
    // Answers are used up in order: the first click is cancelled, the second one gets the font.
    pow.czcionki = {std::nullopt, wybrana};
    podglad.FontClick();
    EXPECT_EQ(podglad.Czcionka().pixelSize(), 17);
    podglad.FontClick();
    EXPECT_EQ(podglad.Czcionka().family(), "DejaVu Sans Mono");
    EXPECT_EQ(podglad.Czcionka().pointSize(), 11);
}

TEST_F(Podglad, ListingPokazujeDodaneLinieWCzcionceWolajacego) {
    podglad.DodajLinie("stara");
    podglad.Wyczysc();
    podglad.DodajLinie("Adres\tS1");
    podglad.DodajLinie("  0\tOLR");
    podglad.UstawCzcionke("MS LineDraw");
    QString tekst;
    PrzyNastepnymDialogu([&](QWidget* d) {
        // Read while the viewer is open. Lines are joined by single line ends, with none after the
        // last, and the cleared line must not come back.
        tekst = podglad.Memo()->toPlainText();
        Nacisnij(d, Qt::Key_Escape);
    });
    podglad.Pokaz();
    EXPECT_EQ(tekst, "Adres\tS1\n  0\tOLR");
    EXPECT_EQ(podglad.Czcionka().family(), "MS LineDraw");
    EXPECT_FALSE(podglad.isVisible());
}

TEST_F(Podglad, ZapiszPiszeLinieCp1250ZCrLf) {
    podglad.DodajLinie("Zażółć");
    podglad.DodajLinie("\tgęślą jaźń");
    podglad.DodajLinie("");
    pow.pliki = {Nazwa("log.txt")};
    podglad.ZapiszClick();
    // One event only: the request for a file name. A successful export shows no further notice.
    ASSERT_EQ(pow.zdarzenia.size(), 1u);
    EXPECT_EQ(pow.zdarzenia[0].rodzaj, Zdarzenie::PlikDoZapisu);
    EXPECT_EQ(pow.zdarzenia[0].tekst, "(*.txt)|*.txt");
    EXPECT_EQ(pow.zdarzenia[0].tytul, "txt");
    EXPECT_EQ(pow.zdarzenia[0].naglowek, "Podaj nazwę pliku");
    EXPECT_TRUE(pow.zdarzenia[0].potwierdzNadpisanie) << "an exported text file is replaced, so ask first";
    // Z a \xBF \xF3 \xB3 \xE6 | TAB g \xEA \x9C l \xB9 space j a \x9F \xF1 | empty line
    const std::string oczekiwane = "Za\xbf\xf3\xb3\xe6\r\n"
                                   "\tg\xea\x9cl\xb9 ja\x9f\xf1\r\n"
                                   "\r\n";
    // Compared as raw bytes, which makes the one-byte letters and the CR LF pairs visible. The
    // last line is empty and still gets its own pair.
    EXPECT_EQ(CzytajCalyPlik(kat / "log.txt"),
              std::vector<std::uint8_t>(oczekiwane.begin(), oczekiwane.end()));
}

TEST_F(Podglad, NieudanyZapisTekstuZglaszaBladIZostawiaTekst) {
    podglad.DodajLinie("linia");
    // The folder doesn't exist, so the file can't be created there.
    pow.pliki = {Nazwa("nie_ma/log.txt")};
    podglad.ZapiszClick();
    ASSERT_EQ(pow.teksty().size(), 1u);
    EXPECT_TRUE(pow.teksty()[0].contains("log.txt"));
    // The text has to outlive the failure, so that saving can be tried again under another name.
    EXPECT_EQ(podglad.Linie(), QStringList{"linia"});
}

// The print chooser answered by "printing to a file" as a PDF.
class DrukDoPdf : public PowiadomieniaSkryptowe {
public:
    explicit DrukDoPdf(QString plik) : plik_(std::move(plik)) {}
    bool WybierzDrukarke(QWidget* w, QPrinter& drukarka) override {
        // The base class is still called, but its answer is dropped. The printer is set up
        // afterwards, so the PDF settings are the ones in force on return.
        PowiadomieniaSkryptowe::WybierzDrukarke(w, drukarka);
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(plik_);
        return true;
    }

private:
    QString plik_;
};

TEST_F(Podglad, DrukujDoPdfDrukujeWszystkieLinieNaKolejnychStronach) {
    const QString pdf = Nazwa("wydruk.pdf");
    DrukDoPdf druk(pdf);
    TLog drukujacy(log, stan, zegar, druk);
    for (int i = 1; i <= 120; ++i)
        drukujacy.DodajLinie("Linia" + std::to_string(1000 + i) + "\tZażółć");
    PrzyNastepnymDialogu([&](QWidget*) { Kliknij(drukujacy.PrzyciskDrukuj()); });
    drukujacy.Pokaz();
    EXPECT_FALSE(drukujacy.isVisible()); // the viewer closes after printing

    QProcess pdftotext;
    pdftotext.start("pdftotext", {pdf, "-"});
    // Also fails if the tool can't be started, so pdftotext has to be installed on the machine
    // running the tests.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (int i = 1; i <= 120; ++i)
        EXPECT_TRUE(tekst.contains(QString("Linia%1").arg(1000 + i))) << i;
    EXPECT_EQ(tekst.count("Zażółć"), 120);
    // pdftotext ends each page with a form feed, so two of them mean at least two pages.
    EXPECT_GE(tekst.count('\f'), 2); // more than one page
    // Lines come in order.
    EXPECT_LT(tekst.indexOf("Linia1001"), tekst.indexOf("Linia1120"));
}

// A printout of a saved log: every page under a header with the slot file,
// the log number, the description and the page number; the document is
// titled by the description and a printout to a file is named after the
// slot file and the log number.
class DrukDoPdfZNazwa : public DrukDoPdf {
public:
    using DrukDoPdf::DrukDoPdf;
    bool WybierzDrukarke(QWidget* w, QPrinter& drukarka) override {
        // Noted before the base class points the printer at its file, so this is the document name
        // the user would see in the chooser.
        nazwaWWyborze = drukarka.docName();
        return DrukDoPdf::WybierzDrukarke(w, drukarka);
    }
    QString nazwaWWyborze;
};

TEST_F(Podglad, WydrukLoguMaNaglowekNaKazdejStronieITytulZOpisu) {
    const auto plik = kat / "lab.orx";
    PZ::UtworzPlikZapisow(plik);
    // Entry 12 is the description of log 2, following the slot numbering used in the dialogs.
    PZ::ZapiszOpis(plik, 12, "Jan Kowalski gr. 3");
    log.PlikLoguWybrany = true;
    // Starts the log directly, without the save dialog, which is why the flag above is set by
    // hand.
    log.RozpocznijLog(plik, 2);
    for (int i = 0; i < 150; ++i)
        log.DodajDoLogu(wiersz::Tekst, "Wiersz " + std::to_string(i));
    log.DomknijLog();
    log.PlikLoguWybrany = false; // the run has ended: no live summary

    const QString pdf = Nazwa("wydruk.pdf");
    DrukDoPdfZNazwa druk(pdf);
    TLog drukujacy(log, stan, zegar, druk);
    PrzyNastepnymDialogu([&](QWidget*) { Kliknij(drukujacy.PrzyciskDrukuj()); });
    // The reading call opens the viewer itself, so the click on the print button has to be
    // registered before it.
    drukujacy.OdczytajLogDoMemo(PZ::ZnajdzPoczatekLogu(plik, 2), plik);
    EXPECT_EQ(druk.nazwaWWyborze, "lab_log2");

    QProcess pdftotext;
    // Keeps the printed columns together, so that the whole page header comes out as one line of
    // text.
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QStringList strony = tekst.split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(strony.size(), 2) << tekst.toStdString();
    for (qsizetype i = 0; i < strony.size(); ++i) {
        if (strony[i].trimmed().isEmpty()) continue;
        // The gaps between the header's columns vary in width; folding them into single spaces
        // allows a comparison with a fixed text.
        const QString pierwsza = strony[i].trimmed().section('\n', 0, 0).simplified();
        // The page number has to rise from 1, which also shows that the header is drawn anew on
        // each page.
        EXPECT_EQ(pierwsza, QString("lab.orx Log 2 Jan Kowalski gr. 3 Strona %1").arg(i + 1)) << i;
    }
    EXPECT_TRUE(tekst.contains("Wiersz 149"));

    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {pdf});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    // The title stored in the document comes from the description, unlike the name seen in the
    // chooser, which is built from the slot file and the log number.
    EXPECT_TRUE(QString::fromUtf8(pdfinfo.readAllStandardOutput())
                    .contains(QRegularExpression("Title:\\s+Jan Kowalski gr. 3\\n")));
}

} // namespace
} // namespace kantrix::testy
