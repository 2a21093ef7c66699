#pragma once
// The main memory's cell dialogs as their window tests build them: the
// cell-kind dialog leading to the data, ordinary and extended instruction
// dialogs, with scripted notices, and a way to act inside the next one to
// open from within its own modal loop.
#include "pao/ElementyOkienPAOQt.h"
#include "pao/PamiecOperacyjna.h"
#include "pao/TRozkaz_rozszerzony.h"
#include "pao/TRozkaz_zwykly.h"
#include "pao/TTYP_PAO.h"
#include "pao/TWartoscPAO.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QLineEdit>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace kantrix::testy {

class DialogiPAO : public ::testing::Test {
protected:
    PamiecOperacyjna pamiec;
    PowiadomieniaSkryptowe powiadomienia;
    TWartoscPAO wartosc{pamiec, powiadomienia};
    TRozkaz_zwykly zwykly{pamiec};
    TRozkaz_rozszerzony rozszerzony{pamiec};
    TTYP_PAO typ{pamiec, wartosc, zwykly, rozszerzony};

    // Runs `f` on the next dialog to open, which must be `d`.
    template <class D> void Gdy(D& d, std::function<void()> f) {
        PrzyNastepnymDialogu([&d, f](QWidget* w) {
            EXPECT_EQ(w, &d) << "another dialog opened: " << w->windowTitle().toStdString();
            f();
            if (d.isVisible() && w != &d) d.reject();
        });
    }
    static void Ustaw(PoleLiczbowe* pole, const QString& tekst) {
        pole->setFocus(Qt::OtherFocusReason);
        pole->lineEdit()->selectAll();
        Wpisz(pole, tekst);
    }
    std::string Hex(int a) const { return TekstHexKomorki(pamiec.Czytaj(a)); }
    std::string Bin(int a) const { return TekstBinarnyKomorki(pamiec.Czytaj(a)); }
};

} // namespace kantrix::testy
