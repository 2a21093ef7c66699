// The main window.
#include "app/TMain_Orx.h"
#include "core/StanProcesora.h"
#include "okna/PomocQt.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

// Holds what the window's constructor takes, without the full application. Member order matters:
// log is built from stan, pm and zegar, so these three must be declared before it.
struct Program {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    LogPracy log{stan, pm, zegar};
    PowiadomieniaSkryptowe pow;
};

} // namespace

TEST(TMain_Orx, TworzenieZerujeStanProgramu) {
    Program p;
    // Each field starts at a value other than the one expected below, so a constructor that left
    // one alone would fail the test. The log flags are set opposite to their expected states too:
    // PlikLoguWybrany goes from true to false, LogWlaczony from false to true.
    p.stan.Rejestry.fill(9);
    p.stan.KodRBPS = "123456789ABC";
    p.stan.SprawdzanieWlaczone = false;
    p.stan.PrzerwaniaUzbrojone = true;
    p.stan.LicznikPrzerwan = 4;
    p.stan.LiczbaBledow = 3;
    p.log.PlikLoguWybrany = true;
    p.log.LogWlaczony = false;

    // Construction alone does the reset; the window is not shown here.
    TMain_Orx okno(p.stan, p.log, p.pow);

    for (auto r : p.stan.Rejestry)
        EXPECT_EQ(r, 0);
    EXPECT_EQ(p.stan.KodRBPS, "000000000000");
    EXPECT_TRUE(p.stan.SprawdzanieWlaczone);
    EXPECT_FALSE(p.stan.PrzerwaniaUzbrojone);
    EXPECT_EQ(p.stan.LicznikPrzerwan, 0);
    EXPECT_EQ(p.stan.LiczbaBledow, 0);
    EXPECT_FALSE(p.log.PlikLoguWybrany);
    EXPECT_TRUE(p.log.LogWlaczony);
    EXPECT_EQ(okno.windowTitle(), "Kantrix");
    EXPECT_EQ(okno.size(), QSize(492, 358));
    EXPECT_EQ(okno.przyciskPM->text(), "Pamięć Mikroprogramu");
    EXPECT_EQ(okno.przyciskPAO->text(), "Pamięć Operacyjna");
    EXPECT_EQ(okno.przyciskUruchom->text(), "Uruchom");
    EXPECT_EQ(okno.przyciskWyjscie->text(), "&Wyjście");
    EXPECT_EQ(okno.przyciskOAutorach->text(), "O autorach");
    EXPECT_EQ(okno.przyciskCwiczenie->text(), "Ćwiczenie");
}

// The six buttons stand in one column, top to bottom in their tab order,
// apart and inside the window, the first at its design place; each carries
// its help context.
TEST(TMain_Orx, PrzyciskiWKolumnieZKontekstamiPomocy) {
    Program p;
    TMain_Orx okno(p.stan, p.log, p.pow);
    struct {
        QPushButton* przycisk;
        const char* nazwa;
        int pomoc; // 0: none of its own
    } przypadki[] = {
        {okno.przyciskPM, "BitBtn1", 100},        {okno.przyciskPAO, "BitBtn2", 200},
        {okno.przyciskUruchom, "BitBtn3", 300},   {okno.przyciskOAutorach, "BitBtn5", 0},
        {okno.przyciskCwiczenie, "BitBtn7", 500}, {okno.przyciskWyjscie, "BitBtn4", 0},
    };
    // Only the first button is checked against fixed coordinates; the loop compares the x and size
    // of the others with it.
    EXPECT_EQ(okno.przyciskPM->geometry(), QRect(23, 26, 199, 33));
    const QRect pierwszy = okno.przyciskPM->geometry();
    // Zero lets the first button pass the gap check, as its top is 26.
    int dol = 0;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const QRect g = c.przycisk->geometry();
        EXPECT_EQ(c.przycisk->objectName(), c.nazwa);
        EXPECT_EQ(KontekstPomocy(c.przycisk), c.pomoc);
        EXPECT_EQ(g.x(), pierwszy.x());
        EXPECT_EQ(g.size(), pierwszy.size());
        EXPECT_GT(g.top(), dol) << "below the one before, not touching it";
        EXPECT_TRUE(okno.rect().contains(g));
        // QRect::bottom() is top + height - 1, so this is the first row under the button. The
        // first one spans rows 26 to 58 and dol becomes 59; the next top must be greater than 59,
        // which leaves at least one free row between them.
        dol = g.bottom() + 1;
    }
    EXPECT_EQ(okno.minimumSize(), okno.maximumSize()) << "the frame cannot be resized";
    EXPECT_EQ(okno.palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_TRUE(okno.font().bold());
    EXPECT_EQ(okno.font().family(), "System");
    EXPECT_EQ(okno.panelAutorow->geometry(), QRect(248, 15, 225, 330));
    EXPECT_EQ(okno.przyciskOK->geometry(), QRect(32, 279, 161, 33));
    EXPECT_EQ(okno.przyciskOK->text(), "OK");
}

TEST(TMain_Orx, TabPrzechodziPrzyciskamiOdGoryDoDolu) {
    Program p;
    TMain_Orx okno(p.stan, p.log, p.pow);
    okno.show();
    std::vector<QString> kolejnosc;
    QWidget* w = okno.przyciskPM;
    // The focus chain is a ring, so the walk ends on coming back to its start; the test stands at
    // the bottom because w begins at that very button. isVisibleTo leaves out the OK button, whose
    // panel is still hidden.
    do {
        if (qobject_cast<QPushButton*>(w) && w->isVisibleTo(&okno)) kolejnosc.push_back(w->objectName());
        w = w->nextInFocusChain();
    } while (w != okno.przyciskPM);
    EXPECT_EQ(kolejnosc,
              (std::vector<QString>{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn5", "BitBtn7", "BitBtn4"}));
}

TEST(TMain_Orx, EscZamykaPanelOAutorach) {
    Program p;
    TMain_Orx okno(p.stan, p.log, p.pow);
    okno.show();
    okno.activateWindow();
    // Activation arrives through the event loop, and a widget reports focus only in the active
    // window, so the focus checks below would be unreliable without this wait.
    ASSERT_TRUE(CzekajAz([&] { return okno.isActiveWindow(); }));
    Kliknij(okno.przyciskOAutorach);
    ASSERT_TRUE(okno.panelAutorow->isVisible());
    // The key goes to the OK button, which holds the focus while the panel is open; closing must
    // hand the focus back to the button that opened it.
    Nacisnij(okno.przyciskOK, Qt::Key_Escape);
    EXPECT_FALSE(okno.panelAutorow->isVisible());
    EXPECT_TRUE(okno.przyciskOAutorach->hasFocus());
}

TEST(TMain_Orx, OtwarcieOknaRoboczegoUkrywaGlowneIPrzywracaJePoZamknieciu) {
    Program p;
    TMain_Orx glowne(p.stan, p.log, p.pow);
    glowne.show();
    QDialog robocze;
    std::vector<std::string> kolejnosc;
    // The callback notes whether the main window is still visible, which proves that it runs after
    // the hiding and before the work window appears. The flag it sets must still be true after the
    // return.
    glowne.UstawOkno(TMain_Orx::Uruchom, &robocze, [&] {
        kolejnosc.push_back(glowne.isVisible() ? "przygotuj przy widocznym" : "przygotuj przy ukrytym");
        p.stan.LogujWartosci = true;
    });
    // Scheduled before the click, because the click does not return until the work window is
    // closed; this call closes it from inside.
    PoCzasie(0, [&] {
        kolejnosc.push_back(glowne.isVisible() ? "okno przy widocznym" : "okno przy ukrytym");
        robocze.accept();
    });
    Kliknij(glowne.przyciskUruchom);
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"przygotuj przy ukrytym", "okno przy ukrytym"}));
    EXPECT_TRUE(glowne.isVisible());
    EXPECT_FALSE(glowne.isMinimized());
    EXPECT_TRUE(p.stan.LogujWartosci);
}

TEST(TMain_Orx, ZamkniecieKonczySymulacjeRazBezwzgledniejakSieZamyka) {
    struct Przypadek {
        bool przezWyjscie;
        int beepy;
    } przypadki[] = {{true, 64}, {false, 0}};
    for (auto c : przypadki) {
        Program p;
        TMain_Orx okno(p.stan, p.log, p.pow);
        int zamkniec = 0;
        bool logowanoWartosci = false;
        // The flag is read inside the callback, so the window must have set it before calling. The
        // counter catches a second call on either way of closing.
        okno.PrzyZamknieciu = [&] {
            ++zamkniec;
            logowanoWartosci = p.stan.LogujWartosci;
        };
        okno.show();
        if (c.przezWyjscie)
            Kliknij(okno.przyciskWyjscie);
        else
            okno.close();
        EXPECT_EQ(zamkniec, 1);
        EXPECT_TRUE(logowanoWartosci);
        EXPECT_EQ(p.pow.liczbaBeepow, c.beepy);
        EXPECT_FALSE(okno.isVisible());
    }
}

TEST(TMain_Orx, PanelOAutorachZnikaGdyOKTraciFokus) {
    Program p;
    TMain_Orx okno(p.stan, p.log, p.pow);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(CzekajAz([&] { return okno.isActiveWindow(); }));
    EXPECT_FALSE(okno.panelAutorow->isVisible());

    Kliknij(okno.przyciskOAutorach);
    EXPECT_TRUE(okno.panelAutorow->isVisible());
    EXPECT_TRUE(okno.przyciskOK->hasFocus());
    // Moving the focus by code is enough to hide the panel, with OK not pressed. This works only
    // because opening the panel gave OK the focus.
    okno.przyciskPM->setFocus(Qt::TabFocusReason); // tabbing away
    EXPECT_FALSE(okno.panelAutorow->isVisible());

    // Opened again to check the other way out: pressing OK also returns the focus to the opening
    // button.
    Kliknij(okno.przyciskOAutorach);
    Kliknij(okno.przyciskOK);
    EXPECT_FALSE(okno.panelAutorow->isVisible());
    EXPECT_TRUE(okno.przyciskOAutorach->hasFocus());
}
