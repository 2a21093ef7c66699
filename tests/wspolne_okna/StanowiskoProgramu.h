#pragma once
// The whole program as main() builds it, with notices answered from a script
// and a fixed clock, the way a student opens a work window from the main
// window and leaves it again, and a MIKRO cycle gone through in the run window.
#include "app/Program.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QCoreApplication>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace kantrix::testy {

struct StanowiskoProgramu {
    PowiadomieniaSkryptowe pow;
    ZegarStaly zegar;
    Program program{pow, zegar, ParametryEkranu{}};
};

// Opens a work window from the main window, runs `wewnatrz` while it is
// shown, then closes it with `zamknij`.
inline void Otworz(Program& p, QPushButton* przycisk, QWidget* okno, const std::function<void()>& wewnatrz,
                   QPushButton* zamknij) {
    bool bylo = false;
    PoCzasie(0, [&] {
        bylo = okno->isVisible() && !p.glowne.isVisible();
        wewnatrz();
        Kliknij(zamknij);
    });
    Kliknij(przycisk);
    EXPECT_TRUE(bylo) << "the work window is shown while the main window is hidden";
    EXPECT_FALSE(okno->isVisible());
    EXPECT_TRUE(p.glowne.isVisible());
    EXPECT_FALSE(p.glowne.isMinimized());
}

// One MIKRO cycle in the open run window, as a student goes through it:
// every question confirmed as it stands, and at every pause `wPauzie`,
// which must take the step on.
inline void CyklMIKRO(Program& p, const std::function<void()>& wPauzie) {
    Kliknij(p.praca.przyciskMikro); // "M&IKRO": one microinstruction, phase by phase
    for (int i = 0; i < 200 && p.praca.CyklTrwa(); ++i) {
        QCoreApplication::processEvents();
        if (p.praca.CzekaNaOdpowiedz())
            Kliknij(p.praca.przyciskZatwierdz);
        else if (p.praca.CzekaNaTakt())
            wPauzie();
    }
    EXPECT_FALSE(p.praca.CyklTrwa()) << "the cycle did not end";
}

} // namespace kantrix::testy
