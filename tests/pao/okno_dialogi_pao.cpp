// The main memory's cell dialogs driven as the user would, each from inside
// its own modal loop: titles, captions and help contexts of all four, then
// the cell-kind dialog and the ordinary and extended instruction dialogs.
#include "pao/DialogiPAO.h"

#include "okna/PomocQt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace kantrix {
namespace {

using namespace kantrix::testy;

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

} // namespace
} // namespace kantrix
