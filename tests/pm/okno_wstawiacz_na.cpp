// The microprogram editor's NA dialog: the number shown, typed, cleared,
// confirmed or refused by every button and key, and a number being typed
// kept when another window comes in between.
#include "pm/OknoPM.h"

#include "okna/KlawiszeQt.h"
#include "pm/TWstawiaczNA.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace kantrix {
namespace {

using namespace testy;

TEST_F(OknoPM, DialogNA) {
    enum Krok { Wyczysc, Zatwierdz, SkrotZatwierdz, Kasuj, Anuluj, Enter, Esc };
    struct Przypadek {
        const char* przed;
        int pokazana;
        const char* wpisz;
        std::vector<Krok> kroki;
        bool zamkniety;
        const char* po;
    };
    const Przypadek przypadki[] = {
        {"", 0, "255", {Zatwierdz}, true, "255"},
        {"17", 17, "256", {Zatwierdz}, false, "17"},
        {"17", 17, "0", {Zatwierdz}, true, ""},
        {"17", 17, "", {Kasuj, Zatwierdz}, true, ""},
        {"17", 17, "", {Kasuj, Anuluj}, true, "17"},
        {"", 0, "42", {Enter}, true, "42"},
        {"9", 9, "42", {Esc}, true, "9"},
        {"", 0, "999", {Enter}, false, ""},
        // An emptied field is 0: the cell becomes empty, whichever way it is confirmed.
        {"17", 17, "", {Wyczysc, Zatwierdz}, true, ""},
        {"17", 17, "", {Wyczysc, Enter}, true, ""},
        {"200", 200, "", {Wyczysc, Anuluj}, true, "200"},
        // Confirmed without leaving the field (Alt+Z): the number typed there still counts.
        {"", 0, "77", {SkrotZatwierdz}, true, "77"},
        {"17", 17, "300", {SkrotZatwierdz}, false, "17"},
        {"17", 17, "", {Wyczysc, SkrotZatwierdz}, true, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.przed) + " <- " + p.wpisz);
        pm.UstawPole(100, pole::NA, p.przed);
        UstawKomorke(t, 100, pole::NA);
        bool otwartyPo = false;
        edytuj([&](QWidget* d) {
            auto* na = qobject_cast<TWstawiaczNA*>(d);
            ASSERT_NE(na, nullptr);
            EXPECT_EQ(na->windowTitle(), QStringLiteral("WstawiaczNA"));
            EXPECT_EQ(na->SpinEdit1->value(), p.pokazana);
            // The whole text is selected on opening: typing replaces it.
            if (*p.wpisz) Wpisz(na->SpinEdit1, QString::fromLatin1(p.wpisz));
            for (Krok k : p.kroki) {
                switch (k) {
                case Wyczysc:
                    Nacisnij(na->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
                    Nacisnij(na->SpinEdit1, Qt::Key_Backspace);
                    EXPECT_EQ(na->SpinEdit1->text(), QString());
                    break;
                case Zatwierdz: Kliknij(na->BitBtn1); break;
                case SkrotZatwierdz:
                    // The button's shortcut acts as click() does: the focus stays in the field.
                    na->BitBtn1->click();
                    break;
                case Kasuj:
                    Kliknij(na->BitBtn2);
                    EXPECT_EQ(na->SpinEdit1->value(), 0);
                    EXPECT_EQ(pm.CzytajPole(100, pole::NA), p.przed); // only a later confirm writes
                    break;
                case Anuluj: Kliknij(na->BitBtn3); break;
                case Enter: Nacisnij(na->SpinEdit1, Qt::Key_Return); break;
                case Esc: Nacisnij(na->SpinEdit1, Qt::Key_Escape); break;
                }
            }
            Przetworz();
            otwartyPo = na->isVisible();
            if (otwartyPo) na->reject();
        });
        EXPECT_EQ(otwartyPo, !p.zamkniety);
        EXPECT_EQ(pm.CzytajPole(100, pole::NA), p.po);
    }
    EXPECT_TRUE(powiadomienia.zdarzenia.empty()); // refused silently
}

// Enter takes the number wherever the focus is, with the program's Enter
// habit on as well: on "&Kasuj" and "&Anuluj" too.
TEST_F(OknoPM, EnterNaPrzyciskachDialoguNAZatwierdza) {
    std::unique_ptr<QObject> klawisze(WlaczKlawiszeOkien(qApp));
    for (int przycisk = 0; przycisk < 3; ++przycisk) {
        SCOPED_TRACE(przycisk);
        pm.UstawPole(100, pole::NA, "17");
        UstawKomorke(t, 100, pole::NA);
        edytuj([&](QWidget* d) {
            auto* na = qobject_cast<TWstawiaczNA*>(d);
            ASSERT_NE(na, nullptr);
            Wpisz(na->SpinEdit1, QStringLiteral("42"));
            QPushButton* b = std::array{na->BitBtn1, na->BitBtn2, na->BitBtn3}[std::size_t(przycisk)];
            b->setFocus(Qt::TabFocusReason);
            Nacisnij(b, Qt::Key_Return);
            if (na->isVisible()) {
                ADD_FAILURE() << "still open";
                na->reject();
            }
        });
        EXPECT_EQ(pm.CzytajPole(100, pole::NA), "42");
    }
}

// Another window in between does not select the number being typed: the
// next key goes on with it.
TEST_F(OknoPM, DialogNAZachowujeWpisywanaLiczbePoZmianieOkna) {
    pm.UstawPole(100, pole::NA, "17");
    UstawKomorke(t, 100, pole::NA);
    edytuj([&](QWidget* d) {
        auto* na = qobject_cast<TWstawiaczNA*>(d);
        ASSERT_NE(na, nullptr);
        Przetworz();
        Wpisz(na->SpinEdit1, QStringLiteral("2"));
        QApplication::setActiveWindow(nullptr);
        Przetworz();
        QApplication::setActiveWindow(na);
        Przetworz();
        Wpisz(na->SpinEdit1, QStringLiteral("5"));
        EXPECT_EQ(na->SpinEdit1->text(), "25");
        Nacisnij(na->SpinEdit1, Qt::Key_Return);
    });
    EXPECT_EQ(pm.CzytajPole(100, pole::NA), "25");
}

} // namespace
} // namespace kantrix
