// The editor's warnings: rows marked through the table model as the
// microprogram changes, the list of warnings and its way to the cell, and
// switching them off for the rest of the run.
#include "pm/ModelTabeliPMQt.h"
#include "pm/PamiecMikroprogramu.h"
#include "pm/PrzykladowyMikroprogram.h"
#include "pm/TOknoPM.h"
#include "pm/TUwagi.h"
#include "pm/TWstawiacz.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace kantrix {
namespace {

using namespace testy;

class Uwagi : public ::testing::Test {
protected:
    PamiecMikroprogramu pm;
    PowiadomieniaSkryptowe powiadomienia;
    TOknoPM okno{pm, powiadomienia};
    QTableView* t = okno.TabelaPM();
    ModelTabeliPM& model = okno.ModelPM();

    void SetUp() override {
        // The example microprogram has no warning; the tests seed their own.
        WczytajPrzykladowyMikroprogram(pm);
        okno.show();
        Przetworz();
    }

    // Chooses item `k` in the dialog of the cell (adres, pole).
    void wybierz(int adres, int numerPola, int k) {
        UstawKomorke(t, adres, numerPola);
        PrzyNastepnymDialogu([k](QWidget* d) {
            auto* w = qobject_cast<TWstawiacz*>(d);
            ASSERT_NE(w, nullptr);
            w->Pozycje[static_cast<std::size_t>(k)]->click();
            Kliknij(w->BitBtn1);
        });
        Kliknij(okno.przyciskEdytuj);
    }

    QString podpowiedz(int adres) const { return model.headerData(adres, Qt::Vertical, Qt::ToolTipRole).toString(); }
    bool oznaczony(int adres) const {
        return !model.headerData(adres, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull();
    }
};

// Row 0 fetches the instruction: LR goes over the bus to RAP. Without S1 the
// bus is empty when D1 IRAP takes it.
TEST_F(Uwagi, BladZaznaczaWierszPoprawkaOdznaczaCofniecieZaznaczaZnowu) {
    ASSERT_TRUE(model.ZnakiWierszy().empty());
    EXPECT_EQ(okno.przyciskUwagi->text(), "&Uwagi");

    wybierz(0, pole::S1, 0); // S1 emptied
    ASSERT_EQ(model.ZnakiWierszy().size(), 1u);
    EXPECT_TRUE(oznaczony(0));
    EXPECT_TRUE(podpowiedz(0).startsWith("D1 – pusta szyna: D1 IRAP")) << podpowiedz(0).toStdString();
    EXPECT_EQ(model.data(model.index(0, 0), Qt::ToolTipRole).toString(), podpowiedz(0));
    EXPECT_EQ(TekstKomorki(t, 0, pole::D1), "IRAP") << "the cell's text stays the memory's";
    EXPECT_EQ(TekstKomorki(t, 0, 0), "0");
    EXPECT_EQ(okno.przyciskUwagi->text(), "&Uwagi (1)");
    ASSERT_EQ(okno.Uwagi()->lista->topLevelItemCount(), 1);
    const QTreeWidgetItem* w = okno.Uwagi()->lista->topLevelItem(0);
    EXPECT_EQ(w->text(0), "0");
    EXPECT_EQ(w->text(1), "D1");
    EXPECT_EQ(w->text(2), "pusta szyna");
    EXPECT_TRUE(okno.Uwagi()->szczegoly->text().startsWith("Wiersz 0:\nD1 – pusta szyna"))
        << okno.Uwagi()->szczegoly->text().toStdString();

    wybierz(0, pole::S1, 2); // S1 OLR again
    EXPECT_TRUE(model.ZnakiWierszy().empty());
    EXPECT_FALSE(oznaczony(0));
    EXPECT_EQ(podpowiedz(0), QString());
    EXPECT_EQ(okno.Uwagi()->lista->topLevelItemCount(), 0);
    EXPECT_EQ(okno.Uwagi()->szczegoly->text(), "Brak uwag.");

    ASSERT_TRUE(okno.Cofnij());
    EXPECT_EQ(pm.CzytajPole(0, pole::S1), "");
    EXPECT_TRUE(oznaczony(0));
    EXPECT_EQ(model.ZnakiWierszy().size(), 1u);
}

// A change from outside the editor (a slot read, a paste of many cells) is
// checked once the program is idle; the run of notices gives one check.
TEST_F(Uwagi, ZmianaSpozaEdytoraSprawdzanaPoZdarzeniach) {
    int sprawdzenia = 0;
    okno.Uwagi()->PoSprawdzeniu = [&] { ++sprawdzenia; };
    pm.KasujWiersz(52); // the empty row the memory routines wait in
    pm.UstawPole(52, pole::S1, "");
    EXPECT_TRUE(model.ZnakiWierszy().empty()) << "not before the program is idle";
    Przetworz();
    EXPECT_EQ(sprawdzenia, 1);
    // Row 52 held only C1 END: the rows that jump there now jump to an empty row.
    ASSERT_FALSE(model.ZnakiWierszy().empty());
    for (const auto& [adres, znak] : model.ZnakiWierszy())
        EXPECT_TRUE(znak.opis.contains("skok do pustego wiersza")) << adres << " " << znak.opis.toStdString();
}

// Enter or a double click on a warning puts the table's cursor on its cell;
// moving the cursor shows that row's warnings below the list.
TEST_F(Uwagi, ListaProwadziDoKomorki) {
    pm.UstawPole(60, pole::ALU, "ADS"); // the common jump row: ALU without its latches loaded
    okno.Uwagi()->Odswiez();
    EXPECT_TRUE(okno.Uwagi()->isVisible());
    QTreeWidget* lista = okno.Uwagi()->lista;
    ASSERT_GT(lista->topLevelItemCount(), 0);
    QTreeWidgetItem* w = lista->topLevelItem(0);
    EXPECT_EQ(w->text(0), "60");
    EXPECT_EQ(w->text(1), "ALU");
    UstawKomorke(t, 3, pole::S1);
    lista->setCurrentItem(w);
    Nacisnij(lista, Qt::Key_Return);
    EXPECT_EQ(BiezacyWiersz(t), 60);
    EXPECT_EQ(BiezacaKolumna(t), pole::ALU);
    EXPECT_TRUE(okno.Uwagi()->szczegoly->text().startsWith("Wiersz 60:\nALU – ")) << okno.Uwagi()->szczegoly->text().toStdString();

    UstawKomorke(t, 3, pole::S1);
    EXPECT_EQ(okno.Uwagi()->szczegoly->text(), "Wiersz 3: bez uwag.");
    KliknijDwukrotnie(lista->viewport(), lista->visualItemRect(w).center());
    EXPECT_EQ(BiezacyWiersz(t), 60);
}

// "&Uwagi" switches them off: no marks, no list, for the rest of the run
// (closing and opening the editor again keeps the choice); on again, the
// memory as it is now is checked.
TEST_F(Uwagi, WylaczenieZapamietane) {
    pm.UstawPole(0, pole::S1, "");
    okno.Uwagi()->Odswiez();
    ASSERT_TRUE(oznaczony(0));
    Kliknij(okno.przyciskUwagi);
    EXPECT_FALSE(okno.przyciskUwagi->isChecked());
    EXPECT_FALSE(okno.Uwagi()->isVisible());
    EXPECT_TRUE(model.ZnakiWierszy().empty());
    EXPECT_EQ(okno.przyciskUwagi->text(), "&Uwagi");
    pm.UstawPole(1, pole::S1, "");
    Przetworz();
    EXPECT_TRUE(model.ZnakiWierszy().empty()) << "no check while switched off";

    okno.hide();
    okno.show();
    Przetworz();
    EXPECT_FALSE(okno.Uwagi()->isVisible());
    EXPECT_FALSE(okno.przyciskUwagi->isChecked());

    Kliknij(okno.przyciskUwagi);
    EXPECT_TRUE(okno.przyciskUwagi->isChecked());
    EXPECT_TRUE(okno.Uwagi()->isVisible());
    EXPECT_TRUE(oznaczony(0));
    okno.hide();
    EXPECT_FALSE(okno.Uwagi()->isVisible()) << "the list goes with the editor";
    okno.show();
    EXPECT_TRUE(okno.Uwagi()->isVisible());
}

} // namespace
} // namespace kantrix
