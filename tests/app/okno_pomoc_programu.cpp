// Help contexts of controls in the program's own windows: F1 on the run
// window's "Edycja" page and on the slot dialogs' pages opens their sections.
#include "app/Program.h"
#include "okna/PomocQt.h"
#include "okna/TPomoc.h"
#include "run/TStronaEdycji.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <memory>

using namespace kantrix;
using namespace kantrix::testy;

// F1 on a control of the "Edycja" page or of a slot dialog page finds the
// page's own context, and that context opens its own section.
TEST(StronyPomocy, EdycjaIStronyOkienekPlikuMajaWlasneSekcje) {
    PowiadomieniaSkryptowe pow;
    ZegarStaly zegar;
    auto p = std::make_unique<kantrix::Program>(pow, zegar, ParametryBiezacegoEkranu());
    struct Przypadek {
        QWidget* kontrolka;
        int kontekst;
        const char* adres;
    } przypadki[] = {
        {p->praca.Edycja->SpeedButton(1), 301, "qrc:/pomoc/praca.html#k301"},
        {p->zapis.Slot(1), 401, "qrc:/pomoc/oddanie.html#k401"},
        {p->zapis.PrzyciskAkcji(Strona::PM), 402, "qrc:/pomoc/oddanie.html#k402"},
        {p->zapis.Slot(13), 403, "qrc:/pomoc/oddanie.html#k403"},
        {p->odczyt.PrzyciskAnuluj(Strona::PAO), 411, "qrc:/pomoc/oddanie.html#k411"},
        {p->odczyt.Slot(8), 412, "qrc:/pomoc/oddanie.html#k412"},
        {p->odczyt.PrzyciskAkcji(Strona::Logi), 413, "qrc:/pomoc/oddanie.html#k413"},
    };
    for (const auto& c : przypadki) {
        ASSERT_NE(c.kontrolka, nullptr) << c.kontekst;
        EXPECT_EQ(KontekstPomocy(c.kontrolka), c.kontekst);
        EXPECT_EQ(TPomoc::AdresKontekstu(c.kontekst), QUrl(QString::fromLatin1(c.adres)));
    }
    // Opened, the window stands at the section, not at the top of the page.
    TPomoc pomoc;
    pomoc.resize(640, 300);
    pomoc.Pokaz(403);
    QCoreApplication::processEvents();
    EXPECT_GT(pomoc.Przegladarka()->verticalScrollBar()->value(), 0);
    pomoc.hide();
}
