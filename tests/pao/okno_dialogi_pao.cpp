// The cell-kind, instruction and data dialogs driven as the user would,
// each from inside its own modal loop.
#include "okna/PomocQt.h"
#include "okna/PowiadomieniaQt.h"
#include "pao/PamiecOperacyjna.h"
#include "pao/TRozkaz_rozszerzony.h"
#include "pao/TRozkaz_zwykly.h"
#include "pao/TTYP_PAO.h"
#include "pao/TWartoscPAO.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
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

namespace kantrix {
namespace {

using namespace kantrix::testy;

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

TEST_F(DialogiPAO, TytulyINapisy) {
    EXPECT_EQ(typ.windowTitle(), "Rodzaj komórki");
    EXPECT_EQ(zwykly.windowTitle(), "Rozkaz zwykly");
    EXPECT_EQ(rozszerzony.windowTitle(), "Rozkaz rozszerzony");
    EXPECT_EQ(wartosc.windowTitle(), "Wprowadzanie wartości DANEJ");
    EXPECT_EQ(typ.BitBtn2->text(), "ROZKAZ   &zwykły");
    ASSERT_EQ(zwykly.ComboBox1->count(), 32);
    EXPECT_EQ(zwykly.ComboBox1->itemText(0), QString(46, u'-'));
    EXPECT_EQ(rozszerzony.ComboBox1->count(), 16);
    // Each is wide enough for its whole title in a title bar, its controls inside.
    for (QDialog* d : std::initializer_list<QDialog*>{&typ, &zwykly, &rozszerzony, &wartosc}) {
        SCOPED_TRACE(d->windowTitle().toStdString());
        QFont f = d->font();
        f.setBold(true);
        EXPECT_GE(d->width(), QFontMetrics(f).horizontalAdvance(d->windowTitle()) + 100);
        for (QWidget* w : d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isWindow()) continue;
            EXPECT_TRUE(d->rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
}

QStringList Etykiety(const QWidget& okno) {
    QStringList t;
    for (const QLabel* l : okno.findChildren<QLabel*>())
        t << l->text();
    return t;
}

// Button captions, field labels and help contexts of the three dialogs.
TEST_F(DialogiPAO, NapisyIKontekstyPomocy) {
    const struct {
        QWidget* w;
        const char* napis; // empty: not a button
        int kontekst;      // 0: none of its own
    } kontrolki[] = {
        {typ.BitBtn1, "&DANA", 201},
        {typ.BitBtn2, "ROZKAZ   &zwykły", 202},
        {typ.BitBtn3, "ROZKAZ   &rozszerzony", 203},
        {typ.BitBtn4, "&Anuluj", 0},
        {zwykly.BitBtn1, "&Zatwierdź", 0},
        {zwykly.BitBtn2, "&Anuluj", 0},
        {zwykly.ComboBox1, "", 202},
        {zwykly.SpinEdit1, "", 202},
        {zwykly.CheckBoxI0, "0", 202},
        {zwykly.CheckBoxX1, "1", 202},
        {zwykly.SpinEdit5, "", 202},
        {rozszerzony.BitBtn1, "&Zatwierdź", 0},
        {rozszerzony.BitBtn2, "&Anuluj", 0},
        {rozszerzony.ComboBox1, "", 203},
        {rozszerzony.SpinEdit1, "", 203},
        {rozszerzony.SpinEdit2, "", 203},
        {wartosc.BitBtn1, "&Zatwierdź", 0},
        {wartosc.BitBtn2, "&Anuluj", 0},
    };
    for (const auto& k : kontrolki) {
        SCOPED_TRACE(k.w->objectName().toStdString() + " " + k.napis);
        if (auto* b = qobject_cast<QAbstractButton*>(k.w)) {
            EXPECT_EQ(b->text(), QString::fromUtf8(k.napis));
        }
        if (k.kontekst) {
            EXPECT_EQ(KontekstPomocy(k.w), k.kontekst);
        }
    }
    const QStringList zw = Etykiety(zwykly);
    for (const char* e :
         {"OP    kod operacji", "X      wskaźnik adr.  indeksowego", "S      wskaźnik adr.  względnej",
          "I       wskaźnik adr.  pośredniej", "DA    8-bitowe pole adresu bezp."})
        EXPECT_TRUE(zw.contains(QString::fromUtf8(e))) << e;
    const QStringList rz = Etykiety(rozszerzony);
    for (const char* e : {"AOP    rozszerzenie pola kodu operacji", "N        dodatnia  liczba"})
        EXPECT_TRUE(rz.contains(QString::fromUtf8(e))) << e;
    EXPECT_EQ(wartosc.RadioGroup1->title(), "Sposób zapisu");
    EXPECT_EQ(wartosc.Tryby[0]->text(), "binarny");
    EXPECT_EQ(wartosc.Tryby[1]->text(), "dziesiętny");
    EXPECT_EQ(wartosc.Tryby[2]->text(), "szesnastkowy");
}

// "ROZKAZ   &zwykły" confirmed at once writes the defaults: NOP with no flags.
TEST_F(DialogiPAO, ZwyklyZDomyslnymi) {
    zwykly.Wypelnij({true, 0x0FFF, FormatKomorki::RZ, {}}); // left over from an earlier edit
    Gdy(typ, [&] {
        Gdy(zwykly, [&] {
            EXPECT_EQ(zwykly.Label6->text(), "Wiersz 7");
            EXPECT_EQ(zwykly.ComboBox1->currentText(), "NOP   - Nic nie rób");
            Kliknij(zwykly.BitBtn1);
        });
        Kliknij(typ.BitBtn2);
    });
    typ.Otworz(7);
    EXPECT_EQ(Hex(7), "F800");
    EXPECT_EQ(Bin(7), "1111100000000000");
    EXPECT_EQ(pamiec.Czytaj(7).format, FormatKomorki::RZ);
}

TEST_F(DialogiPAO, RozszerzonyZDomyslnymiNieJestPusty) {
    Gdy(typ, [&] {
        Gdy(rozszerzony, [&] { Kliknij(rozszerzony.BitBtn1); });
        Kliknij(typ.BitBtn3);
    });
    typ.Otworz(0);
    EXPECT_TRUE(pamiec.Czytaj(0).zajeta);
    EXPECT_EQ(Hex(0), "0000");
    EXPECT_EQ(pamiec.Czytaj(0).format, FormatKomorki::RR);
}

TEST_F(DialogiPAO, AnulowanieNicNieZmienia) {
    Gdy(typ, [&] { Kliknij(typ.BitBtn4); });
    typ.Otworz(3);
    EXPECT_EQ(pamiec.Czytaj(3), KomorkaPAO{});

    pamiec.Ustaw(4, ZlozRozkazZwykly(12, 1, 0, 0, 0), FormatKomorki::RZ);
    const KomorkaPAO byla = pamiec.Czytaj(4);
    zwykly.Wypelnij(byla);
    Gdy(zwykly, [&] {
        EXPECT_EQ(zwykly.ComboBox1->currentIndex(), 12);
        EXPECT_EQ(zwykly.ComboBox1->currentText(), "TMQ  - Prześlij MQ do A");
        EXPECT_TRUE(zwykly.CheckBoxX1->isChecked());
        EXPECT_FALSE(zwykly.CheckBoxX0->isChecked());
        Kliknij(zwykly.BitBtn2);
    });
    zwykly.Otworz(4);
    EXPECT_EQ(pamiec.Czytaj(4), byla);
}

// Fields typed into the ordinary dialog; out-of-range numbers go to the
// nearer bound and never carry into the neighbouring bits. OP is typed over
// the default 31, either over its whole selected text or after a number of
// Backspaces at its end.
TEST_F(DialogiPAO, ZwyklySklada) {
    constexpr int Calosc = -1; // the whole text selected first
    struct Przypadek {
        int cofniecia;
        const char* op;
        bool x, s, i;
        const char* da;
        const char* hex;
    } przypadki[] = {
        {Calosc, "1", true, true, false, "10", "0E0A"},
        {Calosc, "31", false, false, false, "300", "F8FF"}, // DA 255, the I bit untouched
        {Calosc, "40", true, false, true, "255", "FDFF"},   // OP 31
        {Calosc, "0", false, false, false, "-5", "0800"},   // OP 1, DA 0
        {Calosc, "05", false, false, false, "0", "2800"},   // OP 5: the leading 0 is no OP 1
        {2, "8", false, false, false, "0", "4000"},         // "31" emptied, then 8
        {1, "0", false, false, false, "0", "F000"},         // "3", then 0: OP 30
        {2, "", false, false, false, "0", "0800"},          // left empty: the minimum, 1
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.hex);
        zwykly.UstawDomyslne();
        Gdy(zwykly, [&] {
            if (p.cofniecia == Calosc) {
                Ustaw(zwykly.SpinEdit1, QString::fromLatin1(p.op));
            } else {
                zwykly.SpinEdit1->setFocus(Qt::OtherFocusReason);
                zwykly.SpinEdit1->lineEdit()->end(false);
                for (int k = 0; k < p.cofniecia; ++k)
                    Nacisnij(zwykly.SpinEdit1, Qt::Key_Backspace);
                Wpisz(zwykly.SpinEdit1, QString::fromLatin1(p.op));
            }
            const QString zostalo =
                p.cofniecia == Calosc ? QString() : QStringLiteral("31").left(2 - p.cofniecia);
            EXPECT_EQ(zwykly.SpinEdit1->text(), zostalo + QString::fromLatin1(p.op)); // as typed
            if (p.x) Kliknij(zwykly.CheckBoxX1);
            if (p.s) Kliknij(zwykly.CheckBoxS1);
            if (p.i) Kliknij(zwykly.CheckBoxI1);
            Ustaw(zwykly.SpinEdit5, QString::fromLatin1(p.da));
            Kliknij(zwykly.BitBtn1);
        });
        zwykly.Otworz(20);
        EXPECT_EQ(Hex(20), p.hex);
    }
    EXPECT_EQ(Bin(20), "0000100000000000");
}

TEST_F(DialogiPAO, ListaIPoleOPIdaRazem) {
    zwykly.ComboBox1->setCurrentIndex(5);
    EXPECT_EQ(zwykly.SpinEdit1->value(), 5);
    zwykly.SpinEdit1->setValue(17);
    EXPECT_EQ(zwykly.ComboBox1->currentIndex(), 17);
    // The dashes mean OP 0, which the field turns into 1.
    zwykly.ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(zwykly.SpinEdit1->value(), 1);
    EXPECT_EQ(zwykly.ComboBox1->currentIndex(), 1);
    rozszerzony.ComboBox1->setCurrentIndex(9);
    EXPECT_EQ(rozszerzony.SpinEdit1->value(), 9);
    rozszerzony.SpinEdit1->setValue(3);
    EXPECT_EQ(rozszerzony.ComboBox1->currentIndex(), 3);
}

// While OP or AOP is typed the list follows the number, the nearer bound's
// item for a number out of range, and the typed text is never rewritten;
// leaving the field brings the text into range.
TEST_F(DialogiPAO, ListaNadazaZaPisanymKodem) {
    struct Przypadek {
        bool rozszerzony;
        const char* wpisane;   // typed over the whole selected text
        int pozycja;           // the list's item after typing
        const char* poWyjsciu; // the field's text once the focus left it
    } przypadki[] = {
        {false, "05", 5, "5"}, {false, "0", 1, "1"},   {false, "12", 12, "12"}, {false, "99", 31, "31"},
        {true, "09", 9, "9"},  {true, "20", 15, "15"}, {true, "0", 0, "0"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.rozszerzony ? "AOP " : "OP ") + p.wpisane);
        QDialog& d = p.rozszerzony ? static_cast<QDialog&>(rozszerzony) : zwykly;
        PoleLiczbowe* pole = p.rozszerzony ? rozszerzony.SpinEdit1 : zwykly.SpinEdit1;
        QComboBox* lista = p.rozszerzony ? rozszerzony.ComboBox1 : zwykly.ComboBox1;
        zwykly.UstawDomyslne();
        rozszerzony.UstawDomyslne();
        Gdy(d, [&] {
            pole->setFocus(Qt::OtherFocusReason);
            pole->lineEdit()->selectAll();
            const QString wpisane = QString::fromLatin1(p.wpisane);
            for (int k = 1; k <= wpisane.size(); ++k) {
                Wpisz(pole, wpisane.mid(k - 1, 1));
                EXPECT_EQ(pole->text(), wpisane.left(k));
            }
            EXPECT_EQ(lista->currentIndex(), p.pozycja);
            lista->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(pole->text(), QString::fromLatin1(p.poWyjsciu));
            EXPECT_EQ(lista->currentIndex(), p.pozycja);
            d.reject();
        });
        if (p.rozszerzony)
            rozszerzony.Otworz(0);
        else
            zwykly.Otworz(0);
    }
}

// Enter in the OP field confirms with the number brought into range, and
// the field shows that number, not the text typed.
TEST_F(DialogiPAO, EnterWPoluOPUzgadniaTekst) {
    struct {
        const char *wpisane, *pokazane;
        const char* hex; // the word written: OP in its top five bits, the rest the defaults
    } przypadki[] = {{"99", "31", "F800"}, {"0", "1", "0800"}, {"05", "5", "2800"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpisane);
        zwykly.UstawDomyslne();
        Gdy(zwykly, [&] {
            zwykly.SpinEdit1->setFocus(Qt::OtherFocusReason);
            zwykly.SpinEdit1->lineEdit()->selectAll();
            Wpisz(zwykly.SpinEdit1, QString::fromLatin1(p.wpisane));
            Nacisnij(zwykly.SpinEdit1, Qt::Key_Return);
            // As the confirm reads it, before the dialog is gone.
            EXPECT_EQ(zwykly.SpinEdit1->lineEdit()->text(), QString::fromLatin1(p.pokazane));
        });
        zwykly.Otworz(3);
        EXPECT_EQ(zwykly.SpinEdit1->text(), QString::fromLatin1(p.pokazane));
        EXPECT_EQ(Hex(3), p.hex);
    }
}

TEST_F(DialogiPAO, ParyPolZaznaczen) {
    EXPECT_TRUE(zwykly.CheckBoxS0->isChecked());
    Kliknij(zwykly.CheckBoxS1);
    EXPECT_TRUE(zwykly.CheckBoxS1->isChecked());
    EXPECT_FALSE(zwykly.CheckBoxS0->isChecked());
    Kliknij(zwykly.CheckBoxS1); // unchecking one checks the other
    EXPECT_FALSE(zwykly.CheckBoxS1->isChecked());
    EXPECT_TRUE(zwykly.CheckBoxS0->isChecked());
}

// Enter in a number field confirms; so does reaching "&Zatwierdź" by Tab.
TEST_F(DialogiPAO, EnterITabZatwierdzaja) {
    Gdy(rozszerzony, [&] {
        rozszerzony.ComboBox1->setCurrentIndex(9);
        Ustaw(rozszerzony.SpinEdit2, QStringLiteral("100"));
        Nacisnij(rozszerzony.SpinEdit2, Qt::Key_Return);
    });
    rozszerzony.Otworz(1);
    EXPECT_EQ(Hex(1), "04E4");
    EXPECT_EQ(Bin(1), "0000010011100100");
    EXPECT_EQ(pamiec.Czytaj(1).format, FormatKomorki::RR);

    zwykly.UstawDomyslne();
    Gdy(zwykly, [&] {
        Ustaw(zwykly.SpinEdit5, QStringLiteral("7"));
        zwykly.BitBtn1->setFocus(Qt::TabFocusReason);
        CzekajAz([&] { return !zwykly.isVisible(); }, 2000);
    });
    zwykly.Otworz(2);
    EXPECT_EQ(Hex(2), "F807");
}

// The focus given back when the dialog is shown again is no confirmation.
TEST_F(DialogiPAO, PonowneOtwarcieNieZatwierdzaSamo) {
    Gdy(zwykly, [&] { Kliknij(zwykly.BitBtn1); });
    zwykly.Otworz(2);
    pamiec.Kasuj(2);
    Gdy(zwykly, [&] {
        Przetworz();
        EXPECT_TRUE(zwykly.isVisible());
        Kliknij(zwykly.BitBtn2);
    });
    zwykly.Otworz(2);
    EXPECT_FALSE(pamiec.Czytaj(2).zajeta);
}

TEST_F(DialogiPAO, RozszerzonyOtwieraSieNaAnuluj) {
    Gdy(rozszerzony, [&] {
        EXPECT_EQ(rozszerzony.Label3->text(), "Wiersz 9");
        EXPECT_EQ(rozszerzony.focusWidget(), rozszerzony.BitBtn2);
        Nacisnij(rozszerzony.BitBtn2, Qt::Key_Return);
    });
    rozszerzony.Otworz(9);
    EXPECT_FALSE(pamiec.Czytaj(9).zajeta);
}

// ---------------------------------------------------------------------------
// The data dialog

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
