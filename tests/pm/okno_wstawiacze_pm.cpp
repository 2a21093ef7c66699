// The microprogram editor's choice dialogs of the columns S1 to ALU: what
// each offers and preselects, the ways to choose and to cancel, the
// descriptions' column, and the C1 rule that leads on to the D2 dialog.
#include "pm/OknoPM.h"

#include "okna/KlawiszeQt.h"
#include "pm/ElementyWstawiaczy.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace kantrix {
namespace {

using namespace testy;

// Each column opens its own member, preselects the cell's entry, and the
// choice writes the stored mnemonic, not the item text.
TEST_F(OknoPM, DialogKolumnyWybieraIPiszeMnemonik) {
    // `c1` is stored before the dialog opens because it decides which of the two D2 dialogs
    // appears. `zaznaczona` and `wybor` are indices into `Pozycje`: the item expected to be
    // preselected and the item to click. `po` is the mnemonic the cell must hold afterwards.
    struct Przypadek {
        int pole;
        const char* c1;
        const char* przed;
        const char* klasa;
        int zaznaczona;
        int wybor;
        const char* po;
    };
    // With "SHT" in C1, a D2 cell holding "ALA" opens TWstawiaczD2b at item 1, and item 7 stores
    // "LCA"; with "CWC" or an empty C1 the same column opens TWstawiaczD2. Item 0 stands for no
    // entry, so choosing it stores an empty string, as the ALU case does over "ZERO". The ORBP
    // case and the second TEST case click the item already selected, which must leave the cell as
    // it was.
    const Przypadek przypadki[] = {
        {pole::S1, "", "", "TWstawiaczS1", 0, 2, "OLR"},
        {pole::D1, "", "IRAP", "TWstawiaczD1", 2, 3, "OXE"},
        {pole::S2, "", "OXE", "TWstawiaczS2", 11, 8, "OBE"},
        {pole::D2, "", "IMQ", "TWstawiaczD2", 7, 11, "SGN"},
        {pole::D2, "CWC", "", "TWstawiaczD2", 0, 1, "ILR"},
        {pole::D2, "SHT", "ALA", "TWstawiaczD2b", 1, 7, "LCA"},
        {pole::S3, "", "ORBP", "TWstawiaczS3", 6, 6, "ORBP"},
        {pole::D3, "", "SRBP", "TWstawiaczD3", 14, 12, "IRR"},
        {pole::C1, "", "", "TWstawiaczC1", 0, 7, "END"},
        {pole::C2, "", "ENI", "TWstawiaczC2", 13, 11, "OPC"},
        {pole::TEST, "", "", "TWstawiaczTEST", 0, 12, "TRIO"},
        {pole::TEST, "", "TRIO", "TWstawiaczTEST", 12, 12, "TRIO"},
        {pole::ALU, "", "ZERO", "TWstawiaczALU", 17, 0, ""},
        {pole::S1, "", "BZDURA", "TWstawiaczS1", 0, 0, ""}, // outside the vocabulary: "none"
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.klasa) + " " + p.przed);
        const int adres = 40;
        // The cases share one row, so what the previous one stored has to go first; a leftover C1
        // would change which D2 dialog opens.
        pm.KasujWiersz(adres);
        // When C1 is itself the column under test, its content comes from `przed` on the next line
        // and `c1` is not used.
        if (p.pole != pole::C1) pm.UstawPole(adres, pole::C1, p.c1);
        pm.UstawPole(adres, p.pole, p.przed);
        UstawKomorke(t, adres, p.pole);
        // The callback works on the open dialog and has to end it; the checks below read the
        // result after that. A failed ASSERT inside leaves only the lambda, so those checks still
        // run for the case.
        edytuj([&](QWidget* d) {
            TWstawiacz* w = jakoWstawiacz(d);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->objectName().toStdString(), p.klasa);
            EXPECT_EQ(w->windowTitle(), QString());
            EXPECT_EQ(w->Zaznaczona(), p.zaznaczona);
            // The click only marks the item; the cell is written on the confirming button.
            w->Pozycje[static_cast<std::size_t>(p.wybor)]->click();
            Kliknij(w->BitBtn1);
        });
        EXPECT_EQ(pm.CzytajPole(adres, p.pole), p.po);
        EXPECT_EQ(komorka(adres, p.pole), p.po);
        EXPECT_EQ(BiezacyWiersz(t), adres); // a dialog does not move the cursor
        EXPECT_EQ(BiezacaKolumna(t), p.pole);
    }
}

// These dialogs are fetched from the window without being opened for a cell. The label of item 12
// of TEST says TXRO, while the tests that choose this item expect "TRIO" in the cell: label and
// stored mnemonic are separate texts, and changing one must not change the other.
TEST_F(OknoPM, TekstyPozycjiIPodpisGrupy) {
    TWstawiacz* test = okno.Wstawiacz(pole::TEST);
    EXPECT_EQ(test->RadioGroup1->title(), QStringLiteral("Kolumna  TEST"));
    // An ASSERT, because item 12 is indexed next and a shorter list would be read out of range.
    ASSERT_EQ(test->Pozycje.size(), 15u);
    EXPECT_EQ(test->Pozycje[12]->text(), QStringLiteral(" TXRO    RIO = 0"));
    EXPECT_EQ(test->BitBtn1->text(), QStringLiteral("&Wybierz"));
    EXPECT_EQ(test->BitBtn1->toolTip(), QStringLiteral("Zatwierdza wybór"));
    EXPECT_EQ(test->BitBtn2->toolTip(), QStringLiteral("Nie powoduje zmian w komórce"));
    // The second argument asks for the D2 dialog of the shifts, the one a cell gets when its row
    // has "SHT" in C1.
    TWstawiacz* d2b = okno.Wstawiacz(pole::D2, true);
    EXPECT_EQ(d2b->RadioGroup1->title(), QStringLiteral("Kolumna  D2  ---  przesunięcia"));
    EXPECT_EQ(d2b->Pozycje[0]->text(), QStringLiteral("  ----      ---------------"));
}

// A double click on an item chooses it at once, as "&Wybierz" does.
TEST_F(OknoPM, DwuklikNaPozycjiWybiera) {
    const struct {
        int pole;
        int pozycja;
        const char* po;
    } przypadki[] = {{pole::S1, 4, "ORAE"}, {pole::ALU, 0, ""}, {pole::TEST, 12, "TRIO"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.po);
        // ALU starts filled because its case chooses item 0: an empty cell at the end then proves
        // that the double click wrote it.
        pm.UstawPole(12, p.pole, p.pole == pole::ALU ? "ONE" : "");
        UstawKomorke(t, 12, p.pole);
        bool zamkniety = false;
        edytuj([&](QWidget* d) {
            TWstawiacz* w = jakoWstawiacz(d);
            ASSERT_NE(w, nullptr);
            QRadioButton* r = w->Pozycje[static_cast<std::size_t>(p.pozycja)];
            KliknijDwukrotnie(r, QPoint(12, r->height() / 2));
            Przetworz();
            // The state is noted before the fallback `reject()`, which ends a dialog left open and
            // would otherwise hide the failure.
            zamkniety = !w->isVisible();
            if (!zamkniety) w->reject();
        });
        EXPECT_TRUE(zamkniety);
        EXPECT_EQ(pm.CzytajPole(12, p.pole), p.po);
    }
}

// The descriptions of a dialog's items start at one tab stop, right of the
// longest mnemonic, and are drawn there.
TEST_F(OknoPM, OpisyPozycjiWJednejKolumnie) {
    for (const auto& e : ElementyWstawiaczy()) {
        TWstawiacz* w = okno.Wstawiacz(e.pole, e.przesuniecia);
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        // The first item sets the column for the rest of its dialog; the next dialog starts
        // afresh, so columns may differ between dialogs.
        std::optional<int> kolumna;
        for (QRadioButton* r : w->Pozycje) {
            auto* p = qobject_cast<PozycjaWstawiaczaQt*>(r);
            ASSERT_NE(p, nullptr);
            SCOPED_TRACE(r->text().toStdString());
            EXPECT_TRUE(r->text().startsWith(p->Mnemonik()));
            EXPECT_EQ(r->text().mid(p->Mnemonik().size()).trimmed(), p->Opis());
            EXPECT_FALSE(p->Opis().isEmpty());
            const QRect opis = p->ObszarOpisu();
            // `opis` is relative to its own item, so the item's position is added to compare all
            // items in one coordinate system.
            const int x = r->x() + opis.left();
            if (!kolumna) kolumna = x;
            EXPECT_EQ(x, *kolumna);
            const QFontMetrics fm = r->fontMetrics();
            EXPECT_GE(opis.left(), p->ObszarMnemonika().left() + fm.horizontalAdvance(p->Mnemonik()));
            EXPECT_LE(opis.left() + fm.horizontalAdvance(p->Opis()), r->width()) << "cut off";
            // Drawn there: the description's column has ink, the gap before it none.
            const QImage obraz = r->grab().toImage();
            // The top right corner pixel serves as the background colour; any pixel that differs
            // from it counts as ink.
            const QColor tlo = obraz.pixelColor(r->width() - 1, 0);
            // Looks through the pixel columns from `od` up to but not including `doX`, over the
            // full height. The bounds are clamped to the image, and an empty range has no ink.
            auto tusz = [&](int od, int doX) {
                for (int px = std::max(od, 0); px < std::min(doX, obraz.width()); ++px)
                    for (int py = 0; py < obraz.height(); ++py)
                        if (obraz.pixelColor(px, py) != tlo) return true;
                return false;
            };
            // One pixel is left out at each end of the gap for glyph edges. A mnemonic from 20
            // that is 30 wide, with the description at 70, gives a search of columns 51 to 68.
            const int koniecMnemonika = p->ObszarMnemonika().left() + fm.horizontalAdvance(p->Mnemonik()) + 1;
            EXPECT_TRUE(tusz(opis.left(), opis.left() + fm.horizontalAdvance(p->Opis())));
            EXPECT_FALSE(tusz(koniecMnemonika, opis.left() - 1));
        }
        w->hide();
    }
}

TEST_F(OknoPM, EnterPotwierdzaEscAnuluje) {
    pm.UstawPole(3, pole::S1, "OX");
    UstawKomorke(t, 3, pole::S1);
    // "OX" is item 7 of S1 and "IALU" item 5. The key goes to the item, not to the dialog, so it
    // has to work from where the focus is after a click.
    edytuj([](QWidget* d) {
        TWstawiacz* w = jakoWstawiacz(d);
        w->Pozycje[5]->click();
        Nacisnij(w->Pozycje[5], Qt::Key_Escape);
    });
    EXPECT_EQ(pm.CzytajPole(3, pole::S1), "OX");
    edytuj([](QWidget* d) {
        TWstawiacz* w = jakoWstawiacz(d);
        EXPECT_EQ(w->Zaznaczona(), 7); // nothing of the cancelled choice stays
        w->Pozycje[5]->click();
        Nacisnij(w->Pozycje[5], Qt::Key_Return);
    });
    EXPECT_EQ(pm.CzytajPole(3, pole::S1), "IALU");
}

// Enter confirms the choice wherever the focus is, also on "&Anuluj" with
// the program's Enter habit on (Enter presses the focused button elsewhere).
TEST_F(OknoPM, EnterNaPrzyciskachWstawiaczaPotwierdza) {
    // Owned by the test, so the Enter habit's object is destroyed when the test ends.
    std::unique_ptr<QObject> klawisze(WlaczKlawiszeOkien(qApp));
    for (const bool naAnuluj : {true, false}) {
        SCOPED_TRACE(naAnuluj ? "&Anuluj" : "&Wybierz");
        // Set again in each round: the "IALU" stored by the first would let the second pass
        // without writing anything.
        pm.UstawPole(3, pole::S1, "OX");
        UstawKomorke(t, 3, pole::S1);
        edytuj([&](QWidget* d) {
            TWstawiacz* w = jakoWstawiacz(d);
            w->Pozycje[5]->click();
            QPushButton* b = naAnuluj ? w->BitBtn2 : w->BitBtn1;
            // Focus is given without a click, since clicking "&Anuluj" would already cancel.
            b->setFocus(Qt::TabFocusReason);
            Nacisnij(b, Qt::Key_Return);
            if (w->isVisible()) {
                ADD_FAILURE() << "still open";
                w->reject();
            }
        });
        EXPECT_EQ(pm.CzytajPole(3, pole::S1), "IALU");
    }
}

// The C1 rule: crossing the SHT boundary with a filled D2 clears it, moves
// the cursor to D2 and opens the D2 dialog that now applies.
TEST_F(OknoPM, RegulaC1ZDialogiemD2) {
    struct Przypadek {
        const char* c1;
        const char* d2;
        int wybor;
        const char* nastepny;
        int wyborD2; // -1 cancels the follow-up
        const char* d2Po;
    };
    // Item 5 of C1 is "SHT", item 7 "END" and item 0 no entry. The first two cases enter SHT from
    // "CWC", the last two leave it, once for another mnemonic and once for an empty cell.
    const Przypadek przypadki[] = {
        {"CWC", "ILR", 5, "TWstawiaczD2b", -1, ""},
        {"CWC", "ILR", 5, "TWstawiaczD2b", 3, "LRQ"},
        {"SHT", "ALA", 7, "TWstawiaczD2", 1, "ILR"},
        {"SHT", "ALA", 0, "TWstawiaczD2", -1, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.c1) + "/" + p.d2 + " -> " + std::to_string(p.wybor));
        pm.KasujWiersz(12);
        pm.UstawPole(12, pole::C1, p.c1);
        pm.UstawPole(12, pole::D2, p.d2);
        UstawKomorke(t, 12, pole::C1);
        bool otwarty = false;
        edytuj([&](QWidget* d) {
            TWstawiacz* w = jakoWstawiacz(d);
            w->Pozycje[static_cast<std::size_t>(p.wybor)]->click();
            // Registered before the confirming click, because that click is what brings up the D2
            // dialog. If none comes, `otwarty` stays false and the test fails below.
            PrzyNastepnymDialogu([&](QWidget* d2) {
                otwarty = true;
                TWstawiacz* w2 = jakoWstawiacz(d2);
                EXPECT_EQ(w2->objectName().toStdString(), p.nastepny);
                // D2 is cleared before its dialog opens, so nothing but item 0 can be preselected.
                EXPECT_EQ(w2->Zaznaczona(), 0);
                EXPECT_EQ(BiezacaKolumna(t), pole::D2);
                EXPECT_EQ(pm.CzytajPole(12, pole::D2), "");
                if (p.wyborD2 < 0) {
                    // Cancelling here does not bring the old D2 entry back: the cell stays empty.
                    Kliknij(w2->BitBtn2);
                } else {
                    w2->Pozycje[static_cast<std::size_t>(p.wyborD2)]->click();
                    Kliknij(w2->BitBtn1);
                }
            });
            Kliknij(w->BitBtn1);
        });
        EXPECT_TRUE(otwarty);
        EXPECT_EQ(pm.CzytajPole(12, pole::D2), p.d2Po);
        EXPECT_EQ(BiezacyWiersz(t), 12);
        EXPECT_EQ(BiezacaKolumna(t), pole::D2);
    }
}

// Without a crossing, with an empty D2, or on cancel nothing follows.
TEST_F(OknoPM, RegulaC1BezDalszegoDialogu) {
    struct Przypadek {
        const char* c1;
        const char* d2;
        int wybor;
        bool anuluj;
        const char* c1Po;
        const char* d2Po;
    };
    // In order: SHT entered with an empty D2, SHT chosen again, "CWC" changed to "END" with SHT on
    // neither side, and two cancels. The first cancel would have crossed the boundary, yet both
    // cells keep their content.
    const Przypadek przypadki[] = {
        {"CWC", "", 5, false, "SHT", ""},       {"SHT", "ALA", 5, false, "SHT", "ALA"},
        {"CWC", "ILR", 7, false, "END", "ILR"}, {"CWC", "ILR", 5, true, "CWC", "ILR"},
        {"SHT", "ALA", 1, true, "SHT", "ALA"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.c1) + "/" + p.d2 + " -> " + std::to_string(p.wybor));
        pm.KasujWiersz(30);
        pm.UstawPole(30, pole::C1, p.c1);
        pm.UstawPole(30, pole::D2, p.d2);
        UstawKomorke(t, 30, pole::C1);
        edytuj([&](QWidget* d) {
            TWstawiacz* w = jakoWstawiacz(d);
            w->Pozycje[static_cast<std::size_t>(p.wybor)]->click();
            Kliknij(p.anuluj ? w->BitBtn2 : w->BitBtn1);
        });
        EXPECT_EQ(pm.CzytajPole(30, pole::C1), p.c1Po);
        EXPECT_EQ(pm.CzytajPole(30, pole::D2), p.d2Po);
        // The cursor staying on C1 shows that the rule did not act; when it does, the cursor ends
        // on D2.
        EXPECT_EQ(BiezacaKolumna(t), pole::C1);
    }
}

} // namespace
} // namespace kantrix
