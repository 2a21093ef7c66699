// The last texts of Qt's dialogs in Polish, and names a screen reader says:
// under a bare C locale the print dialog and its printer properties ask for
// no text that stays English, the file chooser writes sizes and dates the
// Polish way with room for them, and captions and inserters are named
// without shortcut marks.
#include "okna/DostepnoscQt.h"
#include "okna/PowiadomieniaQt.h"
#include "okna/TlumaczeniaQt.h"
#include "pm/ElementyWstawiaczy.h"
#include "pm/TWstawiacz.h"
#include "wspolne_okna/Gui.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <fstream>
#include <iostream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

// Installed before the translations, so it is asked last: it hears every
// text that no translation had.
class Nieprzetlumaczone : public QTranslator {
public:
    // Mutable because translate() is const in the base class. The set drops repeats, so a text
    // asked for on every repaint is listed once.
    mutable std::set<std::string> teksty;
    // Qt asks the newest translator first and goes on until one returns a non-null string.
    // Returning a null string here leaves the source text in use, so listening does not alter what
    // the dialogs show. The disambiguation argument is left out of the key, so the same source in
    // one context counts once.
    QString translate(const char* kontekst, const char* zrodlo, const char*, int) const override {
        const std::string k = kontekst ? kontekst : "";
        // Key names (of shortcuts) and the layout direction are no dialog's texts.
        if (k == "QShortcut" || !zrodlo || !*zrodlo || std::string_view(zrodlo) == "QT_LAYOUT_DIRECTION")
            return {};
        teksty.insert(k + ": " + zrodlo);
        return {};
    }
    // No file is loaded, so the base class would report this translator as empty, and
    // installTranslator() returns false for an empty one.
    bool isEmpty() const override { return false; }
};

class TekstyDialogow : public ::testing::Test {
protected:
    // The order matters: the default locale is set before any dialog exists, and the listener goes
    // in before the Polish translation so that it ends up behind it. GTEST_SKIP() still leads to
    // TearDown(), which therefore has to cope with a null tlumacz_.
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        QCoreApplication::installTranslator(&nieprzetlumaczone);
        tlumacz_ = ZaladujTlumaczeniaQt();
        if (!tlumacz_)
            GTEST_SKIP() << "Qt's Polish translation (qtbase_pl.qm, package qt6-translations-l10n) is not "
                            "installed";
    }
    void TearDown() override {
        // The destructor of a QTranslator takes it out of the application, so no separate removal
        // is needed. After a skipped SetUp() the pointer is null and the delete does nothing.
        delete tlumacz_; // with the program's own translation
        QCoreApplication::removeTranslator(&nieprzetlumaczone);
        QLocale::setDefault(poprzednia_);
    }
    Nieprzetlumaczone nieprzetlumaczone;

private:
    // A default-constructed QLocale takes the default of that moment. The fixture is constructed
    // before SetUp() runs, so this holds the locale from before the switch to C.
    const QLocale poprzednia_;
    QTranslator* tlumacz_ = nullptr;
};

// Every dialog of Qt's the program shows: the print dialog with its
// printer's properties, both file choosers in their detailed view, the font
// chooser and a question.
TEST_F(TekstyDialogow, DialogiQtBezAngielskichTekstow) {
    QPrinter drukarka;
    bool wlasciwosci = false;
    // Handlers are armed before the call that opens the dialog, because that call blocks in a
    // modal loop until the handler closes it.
    PrzyNastepnymDialogu([&](QWidget* d) {
        // The printer's properties, a dialog of their own.
        if (auto* b = d->findChild<QAbstractButton*>(QStringLiteral("properties")); b && b->isEnabled()) {
            // Armed from inside the outer handler and before click(), since the properties dialog
            // opens on top of the print dialog. A missing or disabled button leaves wlasciwosci
            // false, which ends in a printed note and not in a failure.
            PrzyNastepnymDialogu([&](QWidget* p) {
                wlasciwosci = true;
                static_cast<QDialog*>(p)->reject();
            });
            b->click();
        }
        static_cast<QDialog*>(d)->reject();
    });
    EXPECT_FALSE(PowiadomieniaQt().WybierzDrukarke(nullptr, drukarka));

    QTemporaryDir katalog;
    {
        std::ofstream plik(QDir(katalog.path()).filePath(QStringLiteral("lab.orx")).toStdString());
        plik << "x";
    }
    QDir().mkdir(QDir(katalog.path()).filePath(QStringLiteral("podkatalog")));
    // Shared by the open and save choosers. Detailed view makes the dialog ask for its column
    // captions as well, which a plain list would not show.
    const auto wyborPliku = [&](QWidget* d) {
        auto* okno = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(okno, nullptr);
        okno->setViewMode(QFileDialog::Detail);
        okno->setDirectory(katalog.path());
        auto* widok = okno->findChild<QTreeView*>(QStringLiteral("treeView"));
        // QFileSystemModel reads directories in the background, so rows arrive after
        // setDirectory() returns. Two are expected: the file and the subfolder.
        CzekajAz([&] { return widok && widok->model()->rowCount(widok->rootIndex()) >= 2; });
        Przetworz();
        okno->reject();
    };
    PrzyNastepnymDialogu(wyborPliku);
    PowiadomieniaQt().PlikDoOdczytu(nullptr, QStringLiteral("(*.orx)|*.orx"), QStringLiteral("orx"));
    // A handler serves one dialog, so it is armed again for each of the calls that follow.
    PrzyNastepnymDialogu(wyborPliku);
    PowiadomieniaQt().PlikDoZapisu(nullptr, QStringLiteral("(*.orx)|*.orx"), QStringLiteral("orx"));
    PrzyNastepnymDialogu([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    PowiadomieniaQt().WybierzCzcionke(nullptr, QFont());
    PrzyNastepnymDialogu([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    PowiadomieniaQt().Pytanie(nullptr, QStringLiteral("Na pewno?"), QStringLiteral("Uwaga"));

    EXPECT_TRUE(nieprzetlumaczone.teksty.empty()) << [&] {
        std::string s;
        for (const auto& t : nieprzetlumaczone.teksty)
            s += t + "\n";
        return s;
    }();
    if (!wlasciwosci) std::cout << "(no printer properties on this machine)\n";
}

TEST_F(TekstyDialogow, WyborPlikuPoPolskuZMiejscemNaKolumny) {
    QTemporaryDir katalog;
    {
        std::ofstream plik(QDir(katalog.path()).filePath(QStringLiteral("lab.orx")).toStdString());
        // 39130 / 1024 = 38.2129, which gives the 38,21 KiB expected below. The enclosing block
        // closes the stream, so the full size is on disk before the chooser reads it.
        plik << std::string(39130, 'x');
    }
    QDir().mkdir(QDir(katalog.path()).filePath(QStringLiteral("podkatalog")));
    // Filled inside the handler and checked after the dialog has closed, so the strings are copied
    // out of the model while it is in use.
    QStringList wiersz;
    QStringList ucieteKolumny;
    PrzyNastepnymDialogu([&](QWidget* d) {
        auto* okno = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(okno, nullptr);
        okno->resize(780, 560); // as much as an 800 x 600 screen gives
        okno->setDirectory(katalog.path());
        auto* widok = okno->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(widok, nullptr);
        okno->setViewMode(QFileDialog::Detail);
        QAbstractItemModel* model = widok->model();
        QModelIndex plik, podkatalog;
        // Each pass scans the rows again, because the two entries may arrive at different times
        // and in either order.
        CzekajAz([&] {
            Przetworz();
            const QModelIndex korzen = widok->rootIndex();
            for (int r = 0; r < model->rowCount(korzen); ++r) {
                const QModelIndex i = model->index(r, 0, korzen);
                if (i.data().toString() == QStringLiteral("lab.orx")) plik = i;
                if (i.data().toString() == QStringLiteral("podkatalog")) podkatalog = i;
            }
            return plik.isValid() && podkatalog.isValid();
        });
        ASSERT_TRUE(plik.isValid());
        Przetworz();
        // Columns of QFileSystemModel: 0 name, 1 size, 2 type, 3 date modified.
        for (int k = 0; k < 4; ++k)
            wiersz << plik.siblingAtColumn(k).data().toString();
        const QFontMetrics miary = widok->fontMetrics();
        const QHeaderView* naglowek = widok->header();
        // Starts at 1, leaving out the name column. A column needs the widest of its caption and
        // its two cells, measured as bare text without margins; a narrower section puts the
        // caption on the list of cut columns.
        for (int k = 1; k < model->columnCount(widok->rootIndex()); ++k) {
            int potrzeba = miary.horizontalAdvance(model->headerData(k, Qt::Horizontal).toString());
            for (const QModelIndex& i : {plik, podkatalog})
                potrzeba = std::max(potrzeba, miary.horizontalAdvance(i.siblingAtColumn(k).data().toString()));
            if (naglowek->sectionSize(k) < potrzeba)
                ucieteKolumny << model->headerData(k, Qt::Horizontal).toString();
        }
        okno->reject();
    });
    PowiadomieniaQt().PlikDoOdczytu(nullptr, QStringLiteral("(*.orx)|*.orx"), QStringLiteral("orx"));
    // If the handler gave up early, the row is empty; stopping here keeps the indexing below
    // within bounds.
    ASSERT_EQ(wiersz.size(), 4);
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    EXPECT_EQ(wiersz[1], polski.formattedDataSize(39130)) << "the size in Polish";
    EXPECT_EQ(wiersz[1], QStringLiteral("38,21 KiB"));
    // Read from the file itself, not from the clock, and while the temporary directory still
    // exists.
    const QDateTime zmiana =
        QFileInfo(QDir(katalog.path()).filePath(QStringLiteral("lab.orx"))).lastModified();
    EXPECT_EQ(wiersz[3], polski.toString(zmiana, QLocale::ShortFormat)) << "the date in Polish";
    EXPECT_TRUE(ucieteKolumny.isEmpty()) << ucieteKolumny.join(QStringLiteral(", ")).toStdString();
}

// An object without an accessible interface gives an empty name, so a comparison fails instead of
// dereferencing null. Qt owns the interface, so it is not deleted here.
QString NazwaDostepnosci(QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) : QString();
}

TEST(NazwyDostepnosci, PrzyciskBezZnakowSkrotuIWstawiaczZPodpisuGrupy) {
    QWidget okno;
    // A single & marks a shortcut and disappears, even when a caption has two; && stands for one
    // literal &, which the name keeps.
    struct {
        const char* napis;
        const char* nazwa;
    } przypadki[] = {
        {"&Kasuj &TABELĘ", "Kasuj TABELĘ"},
        {"&Wyjście", "Wyjście"},
        {"Zapisz && wyjdź", "Zapisz & wyjdź"},
        {"OK", "OK"},
    };
    // The window owns the buttons as their parent; these pointers are just for looking them up by
    // index.
    std::vector<QPushButton*> przyciski;
    for (const auto& p : przypadki)
        przyciski.push_back(new QPushButton(QString::fromUtf8(p.napis), &okno));
    NazwijKontrolki(&okno);
    for (std::size_t i = 0; i < przyciski.size(); ++i)
        EXPECT_EQ(NazwaDostepnosci(przyciski[i]).toStdString(), przypadki[i].nazwa);
    // A caption that changes gives its new name at the next showing.
    przyciski[0]->setText(QStringLiteral("&Nowy &napis"));
    // Naming again must replace the name given by the first call, not keep it because one is
    // already set.
    NazwijKontrolki(&okno);
    EXPECT_EQ(NazwaDostepnosci(przyciski[0]), QStringLiteral("Nowy napis"));

    // Every inserter, whose title is empty, is named by its group's caption.
    for (const ElementWstawiacza& e : ElementyWstawiaczy()) {
        TWstawiacz w(e);
        NazwijKontrolki(&w);
        // Without this check an empty caption would match an empty name below and prove nothing.
        EXPECT_FALSE(w.RadioGroup1->title().isEmpty()) << e.klasa;
        QString podpis = w.RadioGroup1->title();
        // Removes every &, so the expected name holds for captions without a literal &&.
        // simplified() then trims the ends and turns runs of whitespace, line breaks included,
        // into one space.
        podpis.remove(QLatin1Char('&'));
        EXPECT_EQ(NazwaDostepnosci(&w), podpis.simplified()) << e.klasa;
    }
}

} // namespace
