// Notices, questions and choosers: the Qt dialogs, the scripted stand-in the
// window tests use, and the beep patterns.
#include "core/StanProcesora.h"
#include "okna/PowiadomieniaQt.h"
#include "okna/TlumaczeniaQt.h"
#include "okna/ZegarQt.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <clocale>
#include <gtest/gtest.h>

using namespace kantrix;
using namespace kantrix::testy;

TEST(Sygnal, LiczbaBeepowWzoru) {
    // Patterns 1 to 4 sound. The values 0, 5 and -1 lie outside that range and must stay silent
    // instead of falling back to some default beep.
    struct Przypadek {
        int wzor, beepy;
    } przypadki[] = {{1, 1}, {2, 64}, {3, 1}, {4, 3}, {0, 0}, {5, 0}, {-1, 0}};
    for (const auto& p : przypadki) {
        PowiadomieniaSkryptowe s;
        Sygnal(s, p.wzor);
        EXPECT_EQ(s.liczbaBeepow, p.beepy) << "pattern " << p.wzor;
    }
}

TEST(PowiadomieniaSkryptowe, ZapisujaDokladneTekstyIOdpowiadajaZKolejki) {
    PowiadomieniaSkryptowe s;
    // One answer is queued for two questions. The first question takes the true, and the second
    // finds the queue empty and must get false, the cautious reply.
    s.odpowiedzi = {true};
    // The text is 19 characters followed by 34 spaces, 53 in total, which is the size checked
    // below. Trimming the padding anywhere on the way would show there.
    const QString pusty = QStringLiteral("Schowek jest pusty!") + QString(34, QLatin1Char(' '));
    std::vector<QString> wChwiliPytania;
    // The callback runs for every kind of event, not just questions: one notice, two questions and
    // one file chooser give the four titles counted at the end.
    s.przyZdarzeniu = [&](const Zdarzenie& z) { wChwiliPytania.push_back(z.tytul); };

    s.Informacja(nullptr, pusty);
    EXPECT_TRUE(s.Pytanie(nullptr,
                          QStringLiteral("Czy na pewno chcesz usunąć zawartość Pamięci Operacyjnej?"),
                          QStringLiteral("Uwaga !")));
    EXPECT_FALSE(s.Pytanie(nullptr, QStringLiteral("Drugie?"), QStringLiteral("Uwaga")));
    // With no file scripted, the chooser answers with an empty name, the same result a cancelled
    // real chooser gives.
    EXPECT_TRUE(s.PlikDoZapisu(nullptr, QStringLiteral("(*.orx)|*.orx"), QStringLiteral("orx")).isEmpty());

    // This stops the test on a wrong count, because the lines below index up to element 3.
    ASSERT_EQ(s.zdarzenia.size(), 4u);
    EXPECT_EQ(s.zdarzenia[0].tekst.size(), 53);
    EXPECT_EQ(s.zdarzenia[0].tytul, QString());
    EXPECT_EQ(s.zdarzenia[1].tytul, QStringLiteral("Uwaga !"));
    EXPECT_EQ(s.zdarzenia[3].rodzaj, Zdarzenie::PlikDoZapisu);
    EXPECT_EQ(s.zdarzenia[3].tekst, QStringLiteral("(*.orx)|*.orx"));
    // The chooser's filter is kept in its event's tekst but left out here, so four events give
    // three texts.
    EXPECT_EQ(s.teksty(),
              (std::vector<QString>{
                  pusty, QStringLiteral("Czy na pewno chcesz usunąć zawartość Pamięci Operacyjnej?"),
                  QStringLiteral("Drugie?")}));
    EXPECT_EQ(wChwiliPytania.size(), 4u);
}

// The input is a run of label and pattern pairs split by '|'. A label that already ends in its
// patterns must not get them twice, so "(*.orx)|*.orx" becomes "(*.orx)", while "Pliki
// zapisów|*.orx" gains " (*.orx)". Semicolons between patterns turn into spaces, the separator Qt
// expects, and an empty filter gives an empty list.
TEST(FiltrPlikow, PostacFiltraQt) {
    struct Przypadek {
        const char* filtr;
        QStringList qt;
    } przypadki[] = {
        {"(*.orx)|*.orx", {"(*.orx)"}},
        {"(*.txt)|*.txt", {"(*.txt)"}},
        {"Pliki zapisów|*.orx", {"Pliki zapisów (*.orx)"}},
        {"Zapisy (*.orx;*.bak)|*.orx;*.bak", {"Zapisy (*.orx *.bak)"}},
        {"Zapisy|*.orx|Wszystkie|*.*", {"Zapisy (*.orx)", "Wszystkie (*.*)"}},
        {"", {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FiltrQt(QString::fromUtf8(p.filtr)), p.qt) << p.filtr;
}

// An extension is added when the file name itself has none. The dot in "/tmp/kat.d/lab" belongs to
// the folder, so that name still gains ".orx", while "lab.txt" keeps what the user typed. An empty
// name stays empty, since turning it into ".orx" would make a cancelled choice look like a file.
TEST(FiltrPlikow, RozszerzenieDodaneDoNazwyBezRozszerzenia) {
    struct Przypadek {
        const char* nazwa;
        const char* wynik;
    } przypadki[] = {
        {"/tmp/lab", "/tmp/lab.orx"},
        {"/tmp/lab.orx", "/tmp/lab.orx"},
        {"/tmp/lab.txt", "/tmp/lab.txt"},
        {"/tmp/kat.d/lab", "/tmp/kat.d/lab.orx"},
        {"lab", "lab.orx"},
        {"", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(DodajRozszerzenie(QString::fromUtf8(p.nazwa), QStringLiteral("orx")),
                  QString::fromUtf8(p.wynik));
}

// ---------------------------------------------------------------------------
// The real dialogs, answered from inside their own event loops.

TEST(PowiadomieniaQt, InformacjaBezTytuluMaTytulInformation) {
    struct Przypadek {
        QString tytul, oczekiwany;
    } przypadki[] = {{{}, QStringLiteral("Information")},
                     {QStringLiteral("Uwaga !"), QStringLiteral("Uwaga !")}};
    for (const auto& p : przypadki) {
        QString tytul, tekst;
        QMessageBox::StandardButtons przyciski;
        // The handler has to be registered before Informacja is called, because that call does not
        // return until the box is closed.
        PrzyNastepnymDialogu([&](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            // A fatal assertion returns from the function it stands in, here the lambda, so it
            // ends the handler and not the test body.
            ASSERT_NE(box, nullptr);
            tytul = box->windowTitle();
            tekst = box->text();
            przyciski = box->standardButtons();
            box->button(QMessageBox::Ok)->click();
        });
        PowiadomieniaQt().Informacja(nullptr, QStringLiteral("Schowek jest pusty!   "), p.tytul);
        EXPECT_EQ(tytul, p.oczekiwany);
        // The trailing spaces must reach the box unchanged, as the texts are shown exactly as
        // given.
        EXPECT_EQ(tekst, QStringLiteral("Schowek jest pusty!   "));
        EXPECT_EQ(przyciski, QMessageBox::Ok);
    }
}

TEST(PowiadomieniaQt, PytanieTakNie) {
    struct Przypadek {
        const char* jak;
        bool wynik;
    } przypadki[] = {{"Yes", true}, {"No", false}, {"Esc", false}};
    for (const auto& p : przypadki) {
        QString tytul;
        PrzyNastepnymDialogu([&](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(box, nullptr);
            tytul = box->windowTitle();
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            // Copying into a std::string makes the comparisons below compare characters; with the
            // bare pointer, == would compare addresses.
            const std::string jak = p.jak;
            if (jak == "Yes")
                box->button(QMessageBox::Yes)->click();
            else if (jak == "No")
                box->button(QMessageBox::No)->click();
            else
                Nacisnij(box, Qt::Key_Escape);
        });
        const bool wynik = PowiadomieniaQt().Pytanie(
            nullptr, QStringLiteral("Czy na pewno chcesz usunąć zawartość Pamięci Mikroprogramu?"),
            QStringLiteral("Uwaga !"));
        EXPECT_EQ(wynik, p.wynik) << p.jak;
        EXPECT_EQ(tytul, QStringLiteral("Uwaga !"));
    }
}

// The user types "lab" and the caller gets "lab.orx" in the same folder. No such file exists
// beforehand, and the test looks at the returned name alone.
TEST(PowiadomieniaQt, ZapisDodajeRozszerzenieDoWpisanejNazwy) {
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    QStringList filtry;
    PrzyNastepnymDialogu([&](QWidget* d) {
        auto* okno = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(okno, nullptr);
        filtry = okno->nameFilters();
        WybierzWDialoguPlikow(okno, QDir(katalog.path()).filePath(QStringLiteral("lab")));
    });
    const QString nazwa =
        PowiadomieniaQt().PlikDoZapisu(nullptr, QStringLiteral("(*.orx)|*.orx"), QStringLiteral("orx"));
    EXPECT_EQ(nazwa, QDir(katalog.path()).filePath(QStringLiteral("lab.orx")));
    EXPECT_EQ(filtry, QStringList{QStringLiteral("(*.orx)")});
}

// The Qt option is worded the other way round: DontConfirmOverwrite must be set exactly when
// potwierdz is false.
TEST(PowiadomieniaQt, TytulIPytanieONadpisanieWyboruZapisu) {
    struct {
        QString tytul;
        bool potwierdz;
    } przypadki[] = {{QStringLiteral("Podaj nazwę pliku"), true}, {QString(), false}};
    for (const auto& p : przypadki) {
        QString tytul;
        bool bezPytania = false;
        PrzyNastepnymDialogu([&](QWidget* d) {
            auto* okno = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(okno, nullptr);
            tytul = okno->windowTitle();
            bezPytania = okno->testOption(QFileDialog::DontConfirmOverwrite);
            okno->reject();
        });
        PowiadomieniaQt().PlikDoZapisu(nullptr, QStringLiteral("(*.txt)|*.txt"), QStringLiteral("txt"),
                                       p.tytul, p.potwierdz);
        // Without a title of its own the chooser shows a default one, which this test leaves open.
        if (!p.tytul.isEmpty()) {
            EXPECT_EQ(tytul, p.tytul);
        }
        EXPECT_EQ(bezPytania, !p.potwierdz);
    }
}

TEST(PowiadomieniaQt, OdczytIstniejacegoPlikuIAnulowanie) {
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString plik = QDir(katalog.path()).filePath(QStringLiteral("zapis.orx"));
    {
        // The inner block closes the file at its end, so an empty zapis.orx is on disk before the
        // open chooser looks for it.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    PrzyNastepnymDialogu([&](QWidget* d) { WybierzWDialoguPlikow(d, plik); });
    EXPECT_EQ(
        PowiadomieniaQt().PlikDoOdczytu(nullptr, QStringLiteral("(*.orx)|*.orx"), QStringLiteral("orx")),
        plik);

    // A cancelled chooser returns an empty string, which callers can tell from any chosen path.
    PrzyNastepnymDialogu([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    EXPECT_TRUE(PowiadomieniaQt()
                    .PlikDoOdczytu(nullptr, QStringLiteral("(*.orx)|*.orx"), QStringLiteral("orx"))
                    .isEmpty());
}

TEST(PowiadomieniaQt, WyborCzcionki) {
    QFont poczatkowa;
    poczatkowa.setPointSize(13);
    PrzyNastepnymDialogu([](QWidget* d) {
        auto* okno = qobject_cast<QFontDialog*>(d);
        ASSERT_NE(okno, nullptr);
        // Accepting without touching anything must give back the starting font, so the 13 points
        // read below show that poczatkowa reached the dialog.
        okno->accept();
    });
    const auto wybrana = PowiadomieniaQt().WybierzCzcionke(nullptr, poczatkowa);
    ASSERT_TRUE(wybrana.has_value());
    EXPECT_EQ(wybrana->pointSize(), 13);

    // Cancelling gives no value at all, which differs from accepting an unchanged font.
    PrzyNastepnymDialogu([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    EXPECT_FALSE(PowiadomieniaQt().WybierzCzcionke(nullptr, poczatkowa).has_value());
}

TEST(PowiadomieniaQt, WyborDrukarkiPozwalaDrukowacDoPliku) {
    QPrinter drukarka;
    bool doPliku = false;
    PrzyNastepnymDialogu([&](QWidget* d) {
        auto* okno = qobject_cast<QPrintDialog*>(d);
        ASSERT_NE(okno, nullptr);
        // The option is read while the dialog is open, then the dialog is rejected, so the call
        // must return false and nothing is printed.
        doPliku = okno->testOption(QAbstractPrintDialog::PrintToFile);
        okno->reject();
    });
    EXPECT_FALSE(PowiadomieniaQt().WybierzDrukarke(nullptr, drukarka));
    EXPECT_TRUE(doPliku);
}

// Qt's own texts in Polish once its translation is installed; every other
// test of this program sees Qt's untranslated texts.
class PolskieTekstyQt : public ::testing::Test {
protected:
    // The default locale goes to C before the translation is loaded, so Polish results in these
    // tests cannot come from the locale the session happened to have.
    void SetUp() override {
        // The C locale of a bare session, as a lab's login may leave it.
        QLocale::setDefault(QLocale::c());
        tlumacz_ = ZaladujTlumaczeniaQt();
        if (!tlumacz_)
            GTEST_SKIP() << "Qt's Polish translation (qtbase_pl.qm, package qt6-translations-l10n) is not "
                            "installed";
    }
    // This also runs after a skipped SetUp, when tlumacz_ is still null, hence the check. The
    // fixture owns the translator: it is first taken out of the application and then deleted.
    void TearDown() override {
        if (tlumacz_) QCoreApplication::removeTranslator(tlumacz_);
        delete tlumacz_;
        QLocale::setDefault(poprzednia_);
    }

private:
    // It is filled when the fixture is constructed, which is before SetUp changes the default, so
    // it holds the locale to restore.
    const QLocale poprzednia_;
    QTranslator* tlumacz_ = nullptr;
};

TEST_F(PolskieTekstyQt, RodzajPlikuWWyborzePlikuPoPolsku) {
    // The file chooser's "Rodzaj" column names a slot file's kind in the
    // default locale's language; a file of no known kind is "Nieznany typ".
    EXPECT_EQ(QLocale().language(), QLocale::Polish);
    EXPECT_EQ(QMimeDatabase().mimeTypeForName(QStringLiteral("application/octet-stream")).comment(),
              QStringLiteral("Nieznany typ"));
}

TEST_F(PolskieTekstyQt, PytanieMaTakINieAInformacjaPolskiTytul) {
    QStringList napisy;
    PrzyNastepnymDialogu([&](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr);
        napisy << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(PowiadomieniaQt().Pytanie(nullptr, QStringLiteral("Zakończyć?"), QStringLiteral("Uwaga")));
    // The '&' marks the shortcut letter and is part of the button text, so it has to be in the
    // expected strings.
    EXPECT_EQ(napisy, (QStringList{QStringLiteral("&Tak"), QStringLiteral("&Nie")}));

    QString tytul;
    PrzyNastepnymDialogu([&](QWidget* d) {
        tytul = d->windowTitle();
        static_cast<QDialog*>(d)->accept();
    });
    // No title is passed, so the box uses its default one, which must now be the translated
    // "Informacja" instead of "Information".
    PowiadomieniaQt().Informacja(nullptr, QStringLiteral("Schowek jest pusty!"));
    EXPECT_EQ(tytul, QStringLiteral("Informacja"));
}

TEST_F(PolskieTekstyQt, WyborPlikuDoOdczytuMaPrzyciskAnuluj) {
    // Both flags start at the value that fails, so a handler that never ran could not pass the
    // test.
    bool anuluj = false, cancel = true;
    PrzyNastepnymDialogu([&](QWidget* d) {
        anuluj = Przycisk(d, QStringLiteral("Anuluj")) != nullptr;
        cancel = Przycisk(d, QStringLiteral("Cancel")) != nullptr;
        static_cast<QDialog*>(d)->reject();
    });
    PowiadomieniaQt().PlikDoOdczytu(nullptr, QStringLiteral("(*.orx)|*.orx"), QStringLiteral("orx"));
    EXPECT_TRUE(anuluj);
    EXPECT_FALSE(cancel);
}

TEST(ZegarPolski, DataICzasWPolskiejPostaciPrzyLokalizacjiC) {
    // The C locale of a bare session; the texts must not follow it.
    const QLocale poprzednia;
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
    struct Przypadek {
        QDateTime chwila;
        const char *data, *czas;
        // Days count from Sunday as 0: 5 January 2025 is a Sunday and gives 0, while 25 December
        // 2026 is a Friday and gives 5.
        int dzien;
    } przypadki[] = {
        {QDateTime(QDate(2026, 12, 25), QTime(7, 5, 9)), "25.12.2026", "07:05:09", 5},
        {QDateTime(QDate(2024, 3, 12), QTime(14, 0, 0)), "12.03.2024", "14:00:00", 2},
        {QDateTime(QDate(2025, 1, 5), QTime(23, 59, 59)), "5.01.2025", "23:59:59", 0},
    };
    for (const auto& p : przypadki) {
        // The clock asks the given function for the moment, so each case freezes time at its own
        // value.
        ZegarPolski zegar([&] { return p.chwila; });
        EXPECT_EQ(zegar.KrotkaData(), p.data);
        EXPECT_EQ(zegar.DlugiCzas(), p.czas);
        EXPECT_EQ(zegar.DzienTygodnia(), p.dzien);
    }

    // The log header built from it.
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarPolski zegar([] { return QDateTime(QDate(2026, 12, 22), QTime(9, 30, 0)); });
    LogPracy log(stan, pm, zegar);
    MagazynWPamieci magazyn;
    log.RozpocznijLog(magazyn, 1);
    // 22 December 2026 is a Tuesday, so the header names Wtorek. The comparison is exact: a
    // carriage return at both ends and two spaces after the comma.
    EXPECT_EQ(log.Bufor(), std::string_view("\rLog zapisano we Wtorek,  22.12.2026\r"));
    // Later tests in this process read the default locale too, so the saved one goes back.
    QLocale::setDefault(poprzednia);
}

namespace {

// What a handler saw in an open file chooser, kept so that the test can check it once the chooser
// has closed.
struct StanWyboru {
    QString katalog;
    QList<QUrl> pasek;
    QStringList nazwyPaska;
};

// Notes where the chooser starts and what its side bar shows, then picks
// `plik` (or cancels when it is empty).
void PrzyWyborze(StanWyboru& stan, const QString& plik) {
    // The handler runs after this function has returned, so plik is copied, as callers may pass a
    // temporary such as {}. stan is held by reference and must outlive the chooser call.
    PrzyNastepnymDialogu([&stan, plik](QWidget* d) {
        auto* okno = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(okno, nullptr);
        stan.katalog = okno->directory().absolutePath();
        stan.pasek = okno->sidebarUrls();
        // The side bar view is looked up by the object name Qt gives it. If it is not found,
        // nazwyPaska stays empty, which the caller checks before reading its first entry.
        if (auto* widok = okno->findChild<QAbstractItemView*>(QStringLiteral("sidebar")))
            for (int i = 0; i < widok->model()->rowCount(); ++i)
                stan.nazwyPaska << widok->model()->index(i, 0).data().toString();
        if (plik.isEmpty()) {
            okno->reject();
            return;
        }
        WybierzWDialoguPlikow(okno, plik);
    });
}

} // namespace

// The save chooser says in full which file it will write, as the name is
// typed and as the folder changes (it reopens the last folder used, which
// may be the examples' one); the open chooser has no such line.
TEST(PowiadomieniaQt, WyborZapisuPokazujePelnaSciezkePliku) {
    QTemporaryDir dom, inny;
    // A missing label and a hidden one both read as an empty string, as the user sees no line in
    // either case.
    const auto linia = [](QWidget* d) {
        auto* l = d->findChild<QLabel*>(QStringLiteral("pelnaSciezka"));
        return l && l->isVisible() ? l->text() : QString();
    };
    QStringList widziane;
    PrzyNastepnymDialogu([&](QWidget* d) {
        auto* okno = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(okno, nullptr);
        auto* nazwa = okno->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nazwa, nullptr);
        widziane << linia(d);
        nazwa->setText(QStringLiteral("lab1"));
        widziane << linia(d);
        okno->setDirectory(inny.path());
        // The name is set again after the folder change, so the next reading does not depend on
        // whether the chooser kept it.
        nazwa->setText(QStringLiteral("lab1"));
        widziane << linia(d);
        // A typed extension is kept, so the line must promise "lab1.txt" and not "lab1.txt.orx",
        // matching the name the chooser would return.
        nazwa->setText(QStringLiteral("lab1.txt"));
        widziane << linia(d);
        okno->reject();
    });
    PowiadomieniaQt(QString(), dom.path()).PlikDoZapisu(nullptr, QStringLiteral("(*.orx)|*.orx"), QStringLiteral("orx"));
    const QString d = QDir(dom.path()).absolutePath(), i = QDir(inny.path()).absolutePath();
    const QStringList oczekiwane{"Plik do zapisu: (wpisz nazwę) w katalogu " + d, "Plik do zapisu: " + d + "/lab1.orx",
                                 "Plik do zapisu: " + i + "/lab1.orx", "Plik do zapisu: " + i + "/lab1.txt"};
    // Joining the readings into one text lets a failure print them in full and also catches a
    // missing or extra one.
    EXPECT_EQ(widziane.join('\n').toStdString(), oczekiwane.join('\n').toStdString());

    // The "?" separates a handler that never ran from a chooser that shows no line, which reads as
    // empty.
    QString przyOdczycie = QStringLiteral("?");
    PrzyNastepnymDialogu([&](QWidget* d) {
        przyOdczycie = linia(d);
        static_cast<QDialog*>(d)->reject();
    });
    PowiadomieniaQt(QString(), dom.path()).PlikDoOdczytu(nullptr, QStringLiteral("(*.orx)|*.orx"), QStringLiteral("orx"));
    EXPECT_EQ(przyOdczycie, QString());
}

// The build tree is laid out as an installation: a program started from it
// (as these tests are, from the same bin/) finds the examples beside itself.
TEST(PowiadomieniaQt, PrzykladyBudowyZnalezioneJakZainstalowane) {
    const QString przyklady = KatalogPrzykladow();
    // The test stops here on an empty path, because QDir would take it as the current folder and
    // the checks below would look there.
    ASSERT_FALSE(przyklady.isEmpty()) << "no examples beside " << QCoreApplication::applicationDirPath().toStdString();
    EXPECT_EQ(QFileInfo(przyklady).fileName(), QStringLiteral("Przykłady"));
    EXPECT_TRUE(QFileInfo(QDir(przyklady).filePath(QStringLiteral("przyklady.orx"))).isFile()) << przyklady.toStdString();
}

TEST(PowiadomieniaQt, WyborPlikuZaczynaWKataloguDomowymZPrzykladamiNaPasku) {
    QTemporaryDir dom, instalacja, inny;
    // As installed: "Przykłady" is a link to the examples folder.
    const QString przyklady = QDir(instalacja.path()).filePath(QStringLiteral("Przykłady"));
    ASSERT_TRUE(QDir().mkdir(QDir(instalacja.path()).filePath(QStringLiteral("examples"))));
    // The link's target is relative and resolves against the folder holding the link, so it leads
    // to the "examples" folder made beside it.
    ASSERT_TRUE(QFile::link(QStringLiteral("examples"), przyklady));
    QFile lab(QDir(inny.path()).filePath(QStringLiteral("lab.orx")));
    ASSERT_TRUE(lab.open(QIODevice::WriteOnly));
    lab.close();

    for (const bool zapis : {false, true}) {
        // Each round gets a new object: its first choice must start in dom even though the round
        // before ended in inny, while the second choice uses the same object and must remember.
        PowiadomieniaQt pow(przyklady, dom.path());
        const auto wybierz = [&] {
            return zapis ? pow.PlikDoZapisu(nullptr, QStringLiteral("(*.orx)|*.orx"), QStringLiteral("orx"))
                         : pow.PlikDoOdczytu(nullptr, QStringLiteral("(*.orx)|*.orx"), QStringLiteral("orx"));
        };
        const char* co = zapis ? "save chooser" : "open chooser";
        // The program's current folder is somewhere else, as a desktop start leaves it.
        ASSERT_NE(QDir::currentPath(), QDir(dom.path()).absolutePath());

        StanWyboru pierwszy;
        PrzyWyborze(pierwszy, lab.fileName());
        EXPECT_EQ(wybierz(), lab.fileName()) << co;
        EXPECT_EQ(pierwszy.katalog, QDir(dom.path()).absolutePath()) << co;
        // The order counts: examples, home, root. The examples entry keeps the path of the link
        // and not its target, so its label below is "Przykłady" and not "examples".
        EXPECT_EQ(pierwszy.pasek,
                  (QList<QUrl>{QUrl::fromLocalFile(przyklady), QUrl::fromLocalFile(dom.path()),
                               QUrl::fromLocalFile(QStringLiteral("/"))}))
            << co;
        ASSERT_FALSE(pierwszy.nazwyPaska.isEmpty()) << co;
        EXPECT_EQ(pierwszy.nazwyPaska.constFirst(), QStringLiteral("Przykłady")) << co;

        // The next choice starts where the last file was.
        StanWyboru drugi;
        // The second choice is cancelled, as the folder in which it opens is what matters here.
        PrzyWyborze(drugi, {});
        EXPECT_TRUE(wybierz().isEmpty());
        EXPECT_EQ(drugi.katalog, QDir(inny.path()).absolutePath()) << co;
    }

    // Without installed examples the side bar holds the home folder and the root.
    PowiadomieniaQt bezPrzykladow(QString(), dom.path());
    StanWyboru stan;
    PrzyWyborze(stan, {});
    bezPrzykladow.PlikDoOdczytu(nullptr, QStringLiteral("(*.orx)|*.orx"), QStringLiteral("orx"));
    EXPECT_EQ(stan.pasek,
              (QList<QUrl>{QUrl::fromLocalFile(dom.path()), QUrl::fromLocalFile(QStringLiteral("/"))}));
    EXPECT_EQ(stan.katalog, QDir(dom.path()).absolutePath());
}
