// Bringing the program forward when a second copy is started: a minimised
// window comes back in the state it had, the maximised run window maximised.
#include "app/JednaInstancjaQt.h"

#include "wspolne_okna/Gui.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace kantrix::testy {
namespace {

TEST(WysuniecieOkna, ZminimalizowaneWracaWDawnymStanie) {
    for (bool zmaksymalizowane : {true, false}) {
        QDialog okno;
        okno.resize(300, 200);
        if (zmaksymalizowane) okno.setWindowState(Qt::WindowMaximized);
        okno.show();
        okno.showMinimized();
        ASSERT_TRUE(okno.isMinimized());
        WysunOkno(&okno);
        EXPECT_FALSE(okno.isMinimized()) << zmaksymalizowane;
        EXPECT_EQ(okno.isMaximized(), zmaksymalizowane);
        EXPECT_TRUE(okno.isVisible());
    }
}

} // namespace
} // namespace kantrix::testy
