#pragma once
// The whole program as main() builds it, with notices answered from a script
// and a fixed clock, and the way a student opens a work window from the main
// window and leaves it again.
#include "app/Program.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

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

} // namespace kantrix::testy
