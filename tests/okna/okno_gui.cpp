// The window-test helpers themselves: the other window tests rely on them
// delivering events the way the platform does and on answers reaching the
// right dialog.
#include "wspolne_okna/Gui.h"

#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace kantrix::testy;

TEST(Gui, DwuklikKomorkiJakNaPlatformie) {
    QTableWidget t(257, 4);
    t.resize(300, 200);
    t.show();
    struct Przypadek {
        int wiersz, kolumna;
    } przypadki[] = {{2, 1}, {200, 3}}; // the second lies below the visible rows
    for (const auto& p : przypadki) {
        // Collecting every signal, not just the last, also catches a double click reported twice
        // or for another cell.
        std::vector<std::pair<int, int>> dwukliki;
        auto polaczenie = QObject::connect(&t, &QTableWidget::cellDoubleClicked,
                                           [&](int w, int k) { dwukliki.emplace_back(w, k); });
        KliknijDwukrotnieKomorke(&t, p.wiersz, p.kolumna);
        // The lambda refers to this pass's vector; left connected, it would write to a destroyed
        // object in the next pass.
        QObject::disconnect(polaczenie);
        EXPECT_EQ(dwukliki, (std::vector<std::pair<int, int>>{{p.wiersz, p.kolumna}}));
        EXPECT_EQ(t.currentRow(), p.wiersz);
        EXPECT_EQ(t.currentColumn(), p.kolumna);
    }
    KliknijKomorke(&t, 5, 2);
    EXPECT_EQ(t.currentRow(), 5);
    EXPECT_EQ(t.currentColumn(), 2);
}

TEST(Gui, PisanieIKlawisze) {
    QLineEdit pole;
    Wpisz(&pole, QStringLiteral("1Fh"));
    EXPECT_EQ(pole.text(), QStringLiteral("1Fh"));
    Nacisnij(&pole, Qt::Key_Backspace);
    EXPECT_EQ(pole.text(), QStringLiteral("1F"));
    // The modifier has to arrive together with the key: a plain A would be typed into the field
    // and select nothing.
    Nacisnij(&pole, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(pole.selectedText(), QStringLiteral("1F"));
}

TEST(Gui, PoCzasieKonczyOczekiwanieWPetli) {
    // The way a cycle waits: a nested loop until a flag is set by a button.
    QPushButton nastepny(QStringLiteral("Następny Takt"));
    bool nastepnyTakt = false;
    QObject::connect(&nastepny, &QPushButton::clicked, [&] { nastepnyTakt = true; });
    // The click is only scheduled here and must be delivered while the loop below is already
    // waiting. Clicking directly would set the flag beforehand and show nothing about events
    // reaching a nested loop.
    PoCzasie(0, [&] { Kliknij(&nastepny); });
    EXPECT_TRUE(CzekajAz([&] { return nastepnyTakt; }, 2000));
}

TEST(Gui, OdpowiedzTrafiaDoNowegoDialoguNieDoZewnetrznego) {
    QDialog zewnetrzny;
    auto* otworz = new QPushButton(QStringLiteral("&Zapisz"), &zewnetrzny);
    // Declared after its parent, so it is destroyed first and the parent never tries to delete an
    // object on the stack.
    QDialog wewnetrzny(&zewnetrzny);
    auto* tak = new QPushButton(QStringLiteral("&Tak"), &wewnetrzny);
    QObject::connect(tak, &QPushButton::clicked, &wewnetrzny, &QDialog::accept);
    QObject::connect(otworz, &QPushButton::clicked, [&] { wewnetrzny.exec(); });

    QWidget* odpowiedzianyZewnetrzny = nullptr;
    QWidget* odpowiedzianyWewnetrzny = nullptr;
    // Registered before exec(), which blocks. The outer dialog gets this answer, whose button
    // press opens the inner dialog; that one gets the second answer, closes with "Tak", and
    // control returns here to accept the outer one.
    PrzyNastepnymDialogu([&](QWidget* d) {
        odpowiedzianyZewnetrzny = d;
        PrzyNastepnymDialogu([&](QWidget* w) {
            odpowiedzianyWewnetrzny = w;
            NacisnijPrzycisk(w, QStringLiteral("Tak")); // found without its '&'
        });
        // Returns only once the inner dialog has closed, so the answer for it must already be
        // registered.
        NacisnijPrzycisk(d, QStringLiteral("&Zapisz"));
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(zewnetrzny.exec(), QDialog::Accepted);
    EXPECT_EQ(odpowiedzianyZewnetrzny, &zewnetrzny);
    EXPECT_EQ(odpowiedzianyWewnetrzny, &wewnetrzny);
    EXPECT_EQ(wewnetrzny.result(), QDialog::Accepted);
    // A button that does not exist is reported as null.
    EXPECT_EQ(Przycisk(&zewnetrzny, QStringLiteral("Wyjście")), nullptr);
}

// A handler that leaves its dialog open fails the test within the time
// given and closes the dialog, so exec() returns; a dialog its handler
// closes, or one answered a moment later, is no failure, and neither is the
// same dialog shown again afterwards (the program keeps its windows).
TEST(Gui, DialogOtwartyPoOdpowiedziToBladNieZawieszenie) {
    struct Przypadek {
        const char* co;
        std::function<void(QDialog&)> odpowiedz;
        bool pokazPonownie;
        int bledy;
        QDialog::DialogCode wynik;
    } przypadki[] = {
        {"no answer", [](QDialog&) {}, false, 1, QDialog::Rejected},
        {"a button that does nothing", [](QDialog& d) { NacisnijPrzycisk(&d, QStringLiteral("Nic")); }, false, 1,
         QDialog::Rejected},
        {"accepted", [](QDialog& d) { d.accept(); }, false, 0, QDialog::Accepted},
        {"accepted a moment later", [](QDialog& d) { PoCzasie(50, [&d] { d.accept(); }); }, false, 0,
         QDialog::Accepted},
        {"accepted, then shown again", [](QDialog& d) { d.accept(); }, true, 0, QDialog::Accepted},
    };
    for (const auto& p : przypadki) {
        QDialog dialog;
        new QPushButton(QStringLiteral("Nic"), &dialog);
        ::testing::TestPartResultArray bledy;
        int wynik = -1;
        {
            ::testing::ScopedFakeTestPartResultReporter przechwyc(&bledy);
            PrzyNastepnymDialogu([&](QWidget*) { p.odpowiedz(dialog); }, 5000, 300);
            wynik = dialog.exec();
            if (p.pokazPonownie) {
                dialog.show();
                CzekajAz([] { return false; }, 500); // past the time given to the handler
                dialog.hide();
            }
        }
        EXPECT_EQ(wynik, p.wynik) << p.co;
        ASSERT_EQ(bledy.size(), p.bledy) << p.co;
        if (p.bledy) {
            const std::string tekst = bledy.GetTestPartResult(0).message();
            EXPECT_NE(tekst.find("still open 300 ms after its handler"), std::string::npos) << p.co << ": " << tekst;
        }
    }
}
