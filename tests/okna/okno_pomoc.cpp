// Context help numbers, the F1 key and the help window's pages.
#include "okna/PomocQt.h"
#include "okna/TPomoc.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

// A window like the program's: a group with a context of its own, a control
// inside it without one, a control with its own context, and one with none.
struct OknoZPomoca : ::testing::Test {
    QWidget okno;
    QGroupBox* grupa = new QGroupBox(QStringLiteral("Kolumna  S1"), &okno);
    QPushButton* wGrupie = new QPushButton(QStringLiteral("&Zatwierdź"), grupa);
    QPushButton* kasuj = new QPushButton(QStringLiteral("&Kasuj wiersz"), &okno);
    QPushButton* bez = new QPushButton(QStringLiteral("Kopiuj"), &okno);

    static void SetUpTestSuite() { WlaczPomocF1(qApp); }

    void SetUp() override {
        UstawKontekstPomocy(grupa, 101);
        UstawKontekstPomocy(kasuj, 122);
        okno.show();
    }
    void TearDown() override {
        if (TPomoc* p = OknoPomocy()) p->hide();
    }
};

} // namespace

TEST_F(OknoZPomoca, KontekstWlasnyAlboNajblizszegoRodzica) {
    EXPECT_EQ(KontekstPomocy(kasuj), 122);
    EXPECT_EQ(KontekstPomocy(wGrupie), 101);
    EXPECT_EQ(KontekstPomocy(grupa), 101);
    EXPECT_EQ(KontekstPomocy(bez), 0);
    EXPECT_EQ(KontekstPomocy(nullptr), 0);
    // The nearest context wins over a farther one.
    UstawKontekstPomocy(&okno, 100);
    EXPECT_EQ(KontekstPomocy(wGrupie), 101);
    EXPECT_EQ(KontekstPomocy(bez), 100);
}

TEST_F(OknoZPomoca, F1OtwieraPomocNaStronieKontekstu) {
    struct Przypadek {
        QPushButton* kontrolka;
        int kontekst;
        const char* adres;
        const char* fragmentTekstu;
    } przypadki[] = {
        {kasuj, 122, "qrc:/pomoc/pm.html#k122", "Kasuj wiersz"},
        {wGrupie, 101, "qrc:/pomoc/wstawiacze.html#k101", "S1"}, // from the group
        {bez, 0, "qrc:/pomoc/spis.html", "Spis treści"},
    };
    for (const auto& p : przypadki) {
        Nacisnij(p.kontrolka, Qt::Key_F1);
        TPomoc* pomoc = OknoPomocy();
        ASSERT_NE(pomoc, nullptr);
        EXPECT_TRUE(pomoc->isVisible());
        EXPECT_EQ(pomoc->Kontekst(), p.kontekst);
        EXPECT_EQ(pomoc->Adres(), QUrl(QString::fromLatin1(p.adres)));
        EXPECT_TRUE(pomoc->Przegladarka()->toPlainText().contains(QString::fromUtf8(p.fragmentTekstu)))
            << p.adres;
    }
}

TEST_F(OknoZPomoca, F1ZModyfikatoremNieJestPomoca) {
    bool nacisniety = false;
    QObject::connect(kasuj, &QPushButton::pressed, [&] { nacisniety = true; });
    Nacisnij(kasuj, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(OknoPomocy() == nullptr || !OknoPomocy()->isVisible());
    Nacisnij(kasuj, Qt::Key_Space); // other keys still reach the control
    EXPECT_TRUE(nacisniety);
}

TEST_F(OknoZPomoca, PomocZOknaModalnegoNieJestZablokowana) {
    {
        QDialog dialog(&okno);
        auto* zatwierdz = new QPushButton(QStringLiteral("&Zatwierdź"), &dialog);
        UstawKontekstPomocy(zatwierdz, 111);
        TPomoc* wDialogu = nullptr;
        PrzyNastepnymDialogu([&](QWidget* d) {
            Nacisnij(zatwierdz, Qt::Key_F1);
            wDialogu = OknoPomocy();
            // A window that belongs to the modal dialog is not blocked by it.
            EXPECT_TRUE(wDialogu && wDialogu->parentWidget() == d);
            EXPECT_TRUE(wDialogu && wDialogu->isVisible());
            static_cast<QDialog*>(d)->accept();
        });
        dialog.exec();
        ASSERT_NE(wDialogu, nullptr);
        EXPECT_EQ(wDialogu->Kontekst(), 111);
    }
    // The dialog and the help window inside it are gone; F1 opens a fresh one.
    Nacisnij(kasuj, Qt::Key_F1);
    ASSERT_NE(OknoPomocy(), nullptr);
    EXPECT_EQ(OknoPomocy()->parentWidget(), nullptr);
    EXPECT_EQ(OknoPomocy()->Kontekst(), 122);
}

TEST_F(OknoZPomoca, OtwartaPomocNieTrzymaProgramuPoZamknieciuOkna) {
    // Help opened from the main window stays open on its own; closing the
    // main window must still end the program's event loop.
    Nacisnij(kasuj, Qt::Key_F1);
    ASSERT_TRUE(OknoPomocy() && OknoPomocy()->isVisible());
    bool bezpiecznik = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        bezpiecznik = true;
        QCoreApplication::quit();
    });
    limit.start(3000);
    QTimer::singleShot(0, &okno, [this] { okno.close(); });
    QCoreApplication::exec();
    EXPECT_FALSE(bezpiecznik) << "the program kept running with only the help window open";
}

TEST(StronyPomocy, KazdyKontekstMaSwojaStroneZKotwica) {
    std::set<int> wymagane{100, 200, 300};
    for (int k = 101; k <= 111; ++k)
        wymagane.insert(k);
    for (int k = 121; k <= 126; ++k)
        wymagane.insert(k);
    for (int k = 201; k <= 203; ++k)
        wymagane.insert(k);
    for (int k = 211; k <= 216; ++k)
        wymagane.insert(k);
    // The run window's "Edycja" page; the PAO, PM and Logi pages of the
    // save and of the read dialog; the exercise window.
    wymagane.insert({301, 401, 402, 403, 411, 412, 413, 500});
    const QList<int> znane = TPomoc::ZnaneKonteksty();
    EXPECT_EQ(std::set<int>(znane.begin(), znane.end()), wymagane);

    for (int k : wymagane) {
        const QUrl adres = TPomoc::AdresKontekstu(k);
        EXPECT_EQ(adres.fragment(), QStringLiteral("k%1").arg(k));
        QFile plik(QLatin1Char(':') + adres.path());
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << adres.toString().toStdString();
        const QString strona = QString::fromUtf8(plik.readAll());
        EXPECT_TRUE(strona.contains(QStringLiteral("name=\"k%1\"").arg(k))) << k;
    }
    EXPECT_EQ(TPomoc::AdresKontekstu(999), QUrl(QStringLiteral("qrc:/pomoc/spis.html")));
}

TEST(StronyPomocy, SpisProwadziDoKazdejStrony) {
    TPomoc pomoc;
    pomoc.Pokaz(0);
    const QString spis = pomoc.Przegladarka()->toHtml();
    for (int k : TPomoc::ZnaneKonteksty()) {
        const QString strona = TPomoc::AdresKontekstu(k).fileName();
        EXPECT_TRUE(spis.contains(strona)) << strona.toStdString();
    }
}

// The heading with the anchor, top edge in document coordinates; -1 when
// the document has no such anchor.
qreal PolozenieKotwicy(QTextDocument* d, const QString& kotwica) {
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(kotwica))
                return d->documentLayout()->blockBoundingRect(b).top();
    return -1;
}

// Every context opens the help scrolled so that its own section is in view.
TEST(StronyPomocy, KazdyKontekstOtwieraSieNaSwojejSekcji) {
    TPomoc pomoc;
    pomoc.resize(640, 300);
    for (int k : TPomoc::ZnaneKonteksty()) {
        SCOPED_TRACE(k);
        pomoc.Pokaz(k);
        QCoreApplication::processEvents();
        QTextBrowser* b = pomoc.Przegladarka();
        const qreal y = PolozenieKotwicy(b->document(), QStringLiteral("k%1").arg(k));
        ASSERT_GE(y, 0);
        const int gora = b->verticalScrollBar()->value();
        EXPECT_GE(y + 1, gora);
        EXPECT_LE(y, gora + b->viewport()->height());
    }
    pomoc.hide();
}

// The field reference is built when it is opened; the contents lead to it.
TEST(StronyPomocy, OpisPolOtwieraSieZeSpisu) {
    TPomoc pomoc;
    pomoc.Pokaz(0);
    EXPECT_TRUE(pomoc.Przegladarka()->toHtml().contains(QStringLiteral("pola.html")));
    pomoc.Przegladarka()->setSource(QUrl(QStringLiteral("qrc:/pomoc/pola.html#C2")));
    const QString tekst = pomoc.Przegladarka()->toPlainText();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Pola mikrorozkazu")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Oblicz adres efektywny")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Sumator adresu liczy adres efektywny")));
    pomoc.hide();
}

// The help's pictures of the data path are in the program and not empty;
// every page the help holds is reachable from the contents or another page.
TEST(StronyPomocy, ObrazySciezkiDanychSaIMajaTresc) {
    for (const char* nazwa : {":/pomoc/obrazy/sciezka_danych.png", ":/pomoc/obrazy/sumator.png"}) {
        const QImage obraz(QString::fromLatin1(nazwa));
        ASSERT_FALSE(obraz.isNull()) << nazwa;
        EXPECT_GT(obraz.width(), 400) << nazwa;
        EXPECT_GT(obraz.height(), 200) << nazwa;
        // More than one colour: a real drawing, not a blank.
        const QRgb pierwszy = obraz.pixel(0, 0);
        bool rozne = false;
        for (int y = 0; y < obraz.height() && !rozne; y += 7)
            for (int x = 0; x < obraz.width() && !rozne; x += 7)
                rozne = obraz.pixel(x, y) != pierwszy;
        EXPECT_TRUE(rozne) << nazwa;
    }
    QFile sciezka(QStringLiteral(":/pomoc/sciezka.html"));
    ASSERT_TRUE(sciezka.open(QIODevice::ReadOnly));
    const QString strona = QString::fromUtf8(sciezka.readAll());
    EXPECT_TRUE(strona.contains(QStringLiteral("obrazy/sciezka_danych.png")));
    EXPECT_TRUE(strona.contains(QStringLiteral("obrazy/sumator.png")));
}
