// The data dialog driven as the user would, from inside its own modal loop:
// the modes and what each makes of the text, every way text reaches the
// box through the same filter as typed keys, refused text, and what
// confirming stores.
#include "pao/DialogiPAO.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace kantrix {
namespace {

using namespace kantrix::testy;

TEST_F(DialogiPAO, DanaOtwieraSieWHexITlumaczyTryby) {
    pamiec.Ustaw(3, 0x00FF, FormatKomorki::DA);
    wartosc.RadioGroup1Click(0); // a mode left from the last time does not survive an opening
    Gdy(wartosc, [&] {
        EXPECT_EQ(wartosc.Label1->text(), "Wiersz 3");
        EXPECT_TRUE(wartosc.Tryby[2]->isChecked());
        EXPECT_EQ(wartosc.Edit1->text(), "00FF");
        wartosc.Tryby[1]->click();
        EXPECT_EQ(wartosc.Edit1->text(), "255");
        wartosc.Tryby[0]->click();
        EXPECT_EQ(wartosc.Edit1->text(), "0000000011111111");
        Kliknij(wartosc.BitBtn2);
    });
    wartosc.Otworz(3, QStringLiteral("00FF"));
    EXPECT_TRUE(powiadomienia.zdarzenia.empty());
}

// The "0" an empty box gets is selected, so what is typed next replaces it.
TEST_F(DialogiPAO, PustyTekstDajeZeroPrzyZmianieTrybu) {
    Gdy(wartosc, [&] {
        EXPECT_TRUE(wartosc.Edit1->text().isEmpty());
        wartosc.Tryby[1]->click();
        EXPECT_EQ(wartosc.Edit1->text(), "0");
        EXPECT_EQ(wartosc.Edit1->selectedText(), "0");
        EXPECT_EQ(wartosc.focusWidget(), wartosc.Edit1);
        Wpisz(wartosc.Edit1, QStringLiteral("21"));
        EXPECT_EQ(wartosc.Edit1->text(), "21");
        wartosc.Tryby[2]->click(); // a text carried over is not selected
        EXPECT_EQ(wartosc.Edit1->text(), "0015");
        EXPECT_FALSE(wartosc.Edit1->hasSelectedText());
        Kliknij(wartosc.BitBtn2);
    });
    wartosc.Otworz(0, QString());
}

// A mode chosen with the arrow keys in the group leaves the focus in the
// edit box, its "0" selected, as a click does.
TEST_F(DialogiPAO, TrybWybranyStrzalkamiOddajeFokusPolu) {
    Gdy(wartosc, [&] {
        wartosc.Tryby[2]->setFocus(Qt::TabFocusReason);
        Nacisnij(wartosc.Tryby[2], Qt::Key_Up);
        Przetworz();
        EXPECT_EQ(wartosc.Tryb(), TrybZapisu::Dziesietny);
        EXPECT_EQ(wartosc.focusWidget(), wartosc.Edit1);
        EXPECT_EQ(wartosc.Edit1->selectedText(), "0");
        Wpisz(QApplication::focusWidget(), QStringLiteral("21"));
        EXPECT_EQ(wartosc.Edit1->text(), "21");
        Nacisnij(wartosc.Edit1, Qt::Key_Return);
        if (wartosc.isVisible()) wartosc.reject();
    });
    wartosc.Otworz(4, QString());
    EXPECT_EQ(Hex(4), "0015");
}

// Every way text reaches the edit box passes the same filter as typed keys.
enum class Droga { Klawisze, KlawiszeZAlt, Wklejenie, SrodkowyPrzycisk, MetodaWprowadzania, Upuszczenie };

const char* Nazwa(Droga d) {
    switch (d) {
    case Droga::Klawisze: return "keys";
    case Droga::KlawiszeZAlt: return "keys with AltGr or Alt";
    case Droga::Wklejenie: return "paste shortcut";
    case Droga::SrodkowyPrzycisk: return "middle click";
    case Droga::MetodaWprowadzania: return "input method";
    case Droga::Upuszczenie: return "drop";
    }
    return "";
}

void PrintTo(Droga d, std::ostream* os) {
    *os << Nazwa(d);
}

void Wprowadz(TWartoscPAO& d, Droga droga, const QString& tekst) {
    QLineEdit* e = d.Edit1;
    switch (droga) {
    case Droga::Klawisze: Wpisz(e, tekst); break;
    case Droga::KlawiszeZAlt: {
        // A character typed on a third level of the keyboard: AltGr, which
        // some systems report as Ctrl+Alt, or Alt or the Meta key held down.
        const Qt::KeyboardModifiers poziomy[] = {Qt::ControlModifier | Qt::AltModifier, Qt::AltModifier,
                                                 Qt::MetaModifier};
        for (int i = 0; i < tekst.size(); ++i) {
            const QChar c = tekst.at(i);
            const Qt::KeyboardModifiers mod = poziomy[i % 3];
            QKeyEvent wcisniety(QEvent::KeyPress, int(c.toUpper().unicode()), mod, QString(c));
            QCoreApplication::sendEvent(e, &wcisniety);
            QKeyEvent puszczony(QEvent::KeyRelease, int(c.toUpper().unicode()), mod, QString(c));
            QCoreApplication::sendEvent(e, &puszczony);
        }
        break;
    }
    case Droga::Wklejenie:
        QGuiApplication::clipboard()->setText(tekst);
        Nacisnij(e, Qt::Key_V, Qt::ControlModifier);
        break;
    case Droga::SrodkowyPrzycisk:
        // Where the platform keeps no selection (offscreen), the selection's
        // text is handed to the same handler the platform's would reach.
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(tekst, QClipboard::Selection);
        else
            d.TekstZaznaczenia = [tekst] { return tekst; };
        // Right of the text: the press puts the caret at its end.
        Kliknij(e, QPoint(e->width() - 4, e->height() / 2), Qt::MiddleButton);
        break;
    case Droga::MetodaWprowadzania: {
        QInputMethodEvent zlozony;
        zlozony.setCommitString(tekst);
        QCoreApplication::sendEvent(e, &zlozony);
        break;
    }
    case Droga::Upuszczenie: {
        QMimeData dane;
        dane.setText(tekst);
        const QPointF gdzie(e->width() - 4, e->height() / 2.0);
        QDragEnterEvent wejscie(gdzie.toPoint(), Qt::CopyAction | Qt::MoveAction, &dane, Qt::LeftButton,
                                Qt::NoModifier);
        QCoreApplication::sendEvent(e, &wejscie);
        EXPECT_TRUE(wejscie.isAccepted());
        QDropEvent upuszczenie(gdzie, Qt::CopyAction | Qt::MoveAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(e, &upuszczenie);
        EXPECT_TRUE(upuszczenie.isAccepted());
        EXPECT_EQ(upuszczenie.dropAction(), Qt::CopyAction); // the source keeps its text
        Przetworz();                                         // taken in once the drag is over
        break;
    }
    }
}

class DrogiTekstu : public DialogiPAO, public ::testing::WithParamInterface<Droga> {};

TEST_P(DrogiTekstu, TenSamFiltrCoKlawisze) {
    struct Przypadek {
        int tryb;
        const char* przed; // the box's text before, the caret at its end
        const char* wchodzi;
        const char* tekst; // the box afterwards
        bool zajeta;       // what Enter stores
        const char* hex;
    } przypadki[] = {
        {0, "", "1x2y", "1", true, "0001"},
        {2, "", "ZZ", "", false, ""},
        {2, "", "ffffa", "FFFF", true, "FFFF"},
        {2, "7", "ZZ", "7", true, "7"},
        {1, "", "-32769", "-3276", true, "F334"},
        {1, "", "40000", "4000", true, "0FA0"},
        {0, "111111111111111", "10", "1111111111111111", true, "FFFF"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(Nazwa(GetParam())) + ": " + p.wchodzi);
        pamiec.Kasuj(5);
        Gdy(wartosc, [&] {
            wartosc.Tryby[p.tryb]->click();
            wartosc.Edit1->setText(QString::fromLatin1(p.przed));
            wartosc.Edit1->end(false);
            Wprowadz(wartosc, GetParam(), QString::fromLatin1(p.wchodzi));
            EXPECT_EQ(wartosc.Edit1->text(), QString::fromLatin1(p.tekst));
            Nacisnij(wartosc.Edit1, Qt::Key_Return);
            if (wartosc.isVisible()) wartosc.reject();
        });
        wartosc.Otworz(5, QString());
        EXPECT_FALSE(wartosc.isVisible());
        EXPECT_EQ(pamiec.Czytaj(5).zajeta, p.zajeta);
        EXPECT_EQ(Hex(5), p.hex);
    }
    EXPECT_TRUE(powiadomienia.zdarzenia.empty());
}

INSTANTIATE_TEST_SUITE_P(Drogi, DrogiTekstu,
                         ::testing::Values(Droga::Klawisze, Droga::KlawiszeZAlt, Droga::Wklejenie,
                                           Droga::SrodkowyPrzycisk, Droga::MetodaWprowadzania,
                                           Droga::Upuszczenie),
                         [](const auto& info) {
                             std::string n = Nazwa(info.param);
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// A text still being composed by an input method is shown, not filtered;
// what the method commits is filtered, and the composition goes on.
TEST_F(DialogiPAO, MetodaWprowadzaniaZKompozycja) {
    Gdy(wartosc, [&] {
        wartosc.Tryby[0]->click();
        QInputMethodEvent trwa(QStringLiteral("x"), {});
        QCoreApplication::sendEvent(wartosc.Edit1, &trwa);
        EXPECT_EQ(wartosc.Edit1->text(), ""); // the selected "0" gives way; nothing committed yet
        QInputMethodEvent zatwierdzony(QStringLiteral("y"), {});
        zatwierdzony.setCommitString(QStringLiteral("1a0"));
        QCoreApplication::sendEvent(wartosc.Edit1, &zatwierdzony);
        EXPECT_EQ(wartosc.Edit1->text(), "10");
        QInputMethodEvent koniec;
        koniec.setCommitString(QStringLiteral("2"));
        QCoreApplication::sendEvent(wartosc.Edit1, &koniec);
        EXPECT_EQ(wartosc.Edit1->text(), "10");
        Kliknij(wartosc.BitBtn2);
    });
    wartosc.Otworz(0, QString());
}

// A method's correction replaces characters before the caret: they go, and
// its text comes through the filter in their place.
TEST_F(DialogiPAO, MetodaWprowadzaniaPoprawiaZnakiPrzedKursorem) {
    Gdy(wartosc, [&] {
        wartosc.Tryby[1]->click(); // dziesiętny
        Wpisz(wartosc.Edit1, QStringLiteral("123"));
        QInputMethodEvent poprawka;
        poprawka.setCommitString(QStringLiteral("4x"), -1, 1);
        QCoreApplication::sendEvent(wartosc.Edit1, &poprawka);
        EXPECT_EQ(wartosc.Edit1->text(), "124");
        QInputMethodEvent usuniecie;
        usuniecie.setCommitString(QString(), -2, 2);
        QCoreApplication::sendEvent(wartosc.Edit1, &usuniecie);
        EXPECT_EQ(wartosc.Edit1->text(), "1");
        Kliknij(wartosc.BitBtn2);
    });
    wartosc.Otworz(0, QString());
}

// The key filter is the one of each mode, and small hex letters become capitals.
TEST_F(DialogiPAO, FiltrKlawiszyWOknie) {
    Gdy(wartosc, [&] {
        Wpisz(wartosc.Edit1, QStringLiteral("ffffa"));
        EXPECT_EQ(wartosc.Edit1->text(), "FFFF");
        wartosc.Tryby[0]->click();
        Wpisz(wartosc.Edit1, QStringLiteral("1"));
        EXPECT_EQ(wartosc.Edit1->text(), QString(16, u'1'));
        Nacisnij(wartosc.Edit1, Qt::Key_Backspace);
        EXPECT_EQ(wartosc.Edit1->text(), QString(15, u'1'));
        wartosc.Tryby[1]->click(); // 15 ones read as binary: 32767
        EXPECT_EQ(wartosc.Edit1->text(), "32767");
        Wpisz(wartosc.Edit1, QStringLiteral("1"));
        EXPECT_EQ(wartosc.Edit1->text(), "32767");
        // A format character (a zero-width joiner, typed with Ctrl+Shift) is
        // no digit either; the Ctrl shortcuts of the box still work.
        QKeyEvent laczacy(QEvent::KeyPress, Qt::Key_unknown, Qt::ControlModifier | Qt::ShiftModifier,
                          QString(QChar(0x200D)));
        QCoreApplication::sendEvent(wartosc.Edit1, &laczacy);
        EXPECT_EQ(wartosc.Edit1->text(), "32767");
        Nacisnij(wartosc.Edit1, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(wartosc.Edit1->selectedText(), "32767");
        Kliknij(wartosc.BitBtn2);
    });
    wartosc.Otworz(0, QString());
    EXPECT_TRUE(powiadomienia.zdarzenia.empty());
}

TEST_F(DialogiPAO, TekstNieBedacyLiczba) {
    const QString komunikat = QStringLiteral("'1-' is not a valid integer value");
    Gdy(wartosc, [&] {
        wartosc.Tryby[1]->click();
        wartosc.Edit1->clear();
        Wpisz(wartosc.Edit1, QStringLiteral("1-2"));
        EXPECT_EQ(wartosc.Edit1->text(), "1-");
        ASSERT_EQ(powiadomienia.teksty().size(), 1u);
        EXPECT_EQ(powiadomienia.teksty()[0], "'1-2' is not a valid integer value");
        // Another mode cannot take the text: text and mode stay.
        wartosc.Tryby[2]->click();
        EXPECT_EQ(wartosc.Edit1->text(), "1-");
        EXPECT_TRUE(wartosc.Tryby[1]->isChecked());
        EXPECT_EQ(wartosc.Tryb(), TrybZapisu::Dziesietny);
        // Confirming tells the same and stores nothing, not even the tag.
        Kliknij(wartosc.BitBtn1);
        EXPECT_TRUE(wartosc.isVisible());
        ASSERT_EQ(powiadomienia.teksty().size(), 3u);
        EXPECT_EQ(powiadomienia.teksty()[1], komunikat);
        EXPECT_EQ(powiadomienia.teksty()[2], komunikat);
        Kliknij(wartosc.BitBtn2);
    });
    wartosc.Otworz(6, QString());
    EXPECT_EQ(pamiec.Czytaj(6), KomorkaPAO{});
}

// What confirming stores, by mode and text.
TEST_F(DialogiPAO, ZatwierdzanieDanej) {
    struct Przypadek {
        int tryb;
        const char* wpisane;
        bool zajeta;
        const char* bin;
        const char* hex;
    } przypadki[] = {
        {2, "1f", true, "0000000000011111", "1F"},
        {2, "0ffff", true, "1111111111111111", "0FFFF"}, // shown as typed
        {0, "1111111111111111", true, "1111111111111111", "FFFF"},
        {1, "-0", true, "0000000000000000", "0000"},
        {1, "-1", true, "1111111111111111", "FFFF"},
        {2, "000", false, "", ""},
        {1, "0", false, "", ""},
        {2, "", false, "", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpisane);
        pamiec.Ustaw(8, 0x1234, FormatKomorki::DA);
        Gdy(wartosc, [&] {
            if (p.tryb != 2) wartosc.Tryby[p.tryb]->click();
            wartosc.Edit1->clear();
            Wpisz(wartosc.Edit1, QString::fromLatin1(p.wpisane));
            Nacisnij(wartosc.Edit1, Qt::Key_Return);
        });
        wartosc.Otworz(8, QStringLiteral("1234"));
        const KomorkaPAO& k = pamiec.Czytaj(8);
        EXPECT_EQ(k.zajeta, p.zajeta);
        EXPECT_EQ(k.format, FormatKomorki::DA); // zero keeps the tag
        EXPECT_EQ(Bin(8), p.bin);
        EXPECT_EQ(Hex(8), p.hex);
    }
}

TEST_F(DialogiPAO, DanaZRodzajuKomorkiIEscape) {
    Gdy(typ, [&] {
        Gdy(wartosc, [&] { Nacisnij(wartosc.Edit1, Qt::Key_Escape); });
        Kliknij(typ.BitBtn1);
    });
    typ.Otworz(10);
    EXPECT_EQ(pamiec.Czytaj(10), KomorkaPAO{});
    EXPECT_FALSE(typ.isVisible());
}

} // namespace
} // namespace kantrix
