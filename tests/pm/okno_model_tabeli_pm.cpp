// The microprogram table model: Qt's model contract through every kind of
// change the memory makes, what each cell and header shows, which cells
// the cursor may reach, the notices it passes on, and the row marks.
#include "pm/ModelTabeliPMQt.h"
#include "pm/PamiecMikroprogramu.h"
#include "wspolne_okna/TesterModelu.h"

#include <QPixmap>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace kantrix::testy {
namespace {

// Puts a table model on a memory, changes the memory or the marks directly, and checks both what
// the model returns and which signals it sends. No window is involved. In these tests the memory
// is declared before the model and so outlives it, which matters because the model reads its texts
// from the memory and listens to its changes; signal spies are attached before the change they are
// to record. The small filled icon here is not null, so a marked row can be told from an unmarked
// one.
QIcon Ikona() {
    QPixmap p(8, 8);
    p.fill(Qt::red);
    return QIcon(p);
}

TEST(ModelTabeliPM, KontraktModeluPrzyKazdejZmianie) {
    PamiecMikroprogramu pm;
    ModelTabeliPM model(pm);
    // Attached before the first change, so that it sees the signals of all the steps below.
    TesterModelu tester(&model);
    pm.UstawPole(3, pole::S1, "OLR");
    pm.UstawPole(255, pole::NA, "12");
    pm.KasujWiersz(3);
    PamiecMikroprogramu::Wiersze wiersze{};
    // The memory's own rows have no address column, so the index is one less than the table's
    // column number.
    wiersze[7][pole::C1 - 1] = "SHT";
    pm.ZastapTabele(wiersze);
    pm.KasujTabele();
    // Marks on the first and last row test both edges of the reported range; the empty set after
    // it tests taking them away again.
    model.UstawZnakiWierszy({{0, {Ikona(), "a"}}, {255, {Ikona(), "b"}}});
    model.UstawZnakiWierszy({});
    EXPECT_TRUE(tester.Uwagi().isEmpty()) << tester.Uwagi().join('\n').toStdString();
}

TEST(ModelTabeliPM, KomorkiINaglowki) {
    PamiecMikroprogramu pm;
    // Written before the model exists, so the model must show what the memory already holds, not
    // just later changes.
    pm.UstawPole(12, pole::S1, "OLR");
    pm.UstawPole(12, pole::D2, "LCA");
    pm.UstawPole(12, pole::NA, "200");
    ModelTabeliPM model(pm);
    ASSERT_EQ(model.rowCount(), 256);
    ASSERT_EQ(model.columnCount(), 12);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0) << "a table: no children";
    struct {
        int kolumna;
        const char* naglowek;
        const char* w12; // text of row 12
    } przypadki[] = {
        {0, "Adres", "12"},       {pole::S1, "S1", "OLR"}, {pole::D2, "D2", "LCA"}, {pole::S3, "S3", ""},
        {pole::TEST, "Test", ""}, {pole::ALU, "ALU", ""},  {pole::NA, "NA", "200"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.naglowek);
        EXPECT_EQ(model.headerData(p.kolumna, Qt::Horizontal).toString(), p.naglowek);
        EXPECT_EQ(model.index(12, p.kolumna).data().toString(), p.w12);
        // The address column is fixed: the cursor never gets there.
        const Qt::ItemFlags flagi = model.index(12, p.kolumna).flags();
        // Compared as a whole, so any further flag fails too. No cell is editable in place.
        EXPECT_EQ(flagi, p.kolumna == 0 ? Qt::NoItemFlags : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        EXPECT_FALSE(flagi & Qt::ItemIsEditable);
    }
    EXPECT_EQ(model.index(255, 0).data().toString(), "255");
    EXPECT_EQ(model.index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    // Rows run from 0 to 255, so 256 is the first one past the end.
    EXPECT_FALSE(model.index(256, 1).isValid());
}

TEST(ModelTabeliPM, ZmianaPamieciOdswiezaTylkoJejWiersz) {
    PamiecMikroprogramu pm;
    ModelTabeliPM model(pm);
    QSignalSpy zmiany(&model, &QAbstractItemModel::dataChanged);
    struct {
        const char* co;
        std::function<void()> zmiana;
        // First and last row that the change should report.
        int od, doA;
    } przypadki[] = {
        {"UstawPole", [&] { pm.UstawPole(40, pole::C2, "RA"); }, 40, 40},
        {"KasujWiersz", [&] { pm.KasujWiersz(41); }, 41, 41},
        {"KasujTabele", [&] { pm.KasujTabele(); }, 0, 255},
        {"ZastapTabele", [&] { pm.ZastapTabele({}); }, 0, 255},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        zmiany.clear();
        p.zmiana();
        // Exactly one signal per change: clearing the table reports rows 0 to 255 as one block,
        // not 256 times.
        ASSERT_EQ(zmiany.count(), 1);
        const auto lg = zmiany[0][0].value<QModelIndex>(), pd = zmiany[0][1].value<QModelIndex>();
        // The block starts at S1, not at the address column, whose numbers no memory change can
        // alter.
        EXPECT_EQ(lg, model.index(p.od, pole::S1));
        EXPECT_EQ(pd, model.index(p.doA, pole::NA));
    }
    // The first case put RA here and the later clearing removed it.
    EXPECT_EQ(model.index(40, pole::C2).data().toString(), "");
}

TEST(ModelTabeliPM, ZnakiWierszy) {
    PamiecMikroprogramu pm;
    ModelTabeliPM model(pm);
    QSignalSpy naglowki(&model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy komorki(&model, &QAbstractItemModel::dataChanged);
    // Row 300 is past the last row, 255. Besides being dropped, it must not stretch the reported
    // range, which stays 5 to 9.
    model.UstawZnakiWierszy({{5, {Ikona(), "S1 i S2 na szynie"}}, {9, {Ikona(), "bez NA"}}, {300, {}}});
    EXPECT_EQ(model.ZnakiWierszy().size(), 2u) << "a mark outside the table is dropped";
    for (int a : {5, 9}) {
        SCOPED_TRACE(a);
        const QString opis = a == 5 ? "S1 i S2 na szynie" : "bez NA";
        EXPECT_EQ(model.headerData(a, Qt::Vertical, Qt::ToolTipRole).toString(), opis);
        EXPECT_FALSE(model.headerData(a, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull());
        // Also on the address cell: the editor hides the vertical header.
        EXPECT_EQ(model.index(a, 0).data(Qt::ToolTipRole).toString(), opis);
        EXPECT_FALSE(model.index(a, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        // The tooltip belongs to the address cell, not to the whole row.
        EXPECT_FALSE(model.index(a, pole::S1).data(Qt::ToolTipRole).isValid());
    }
    // Row 6 lies within the reported range of 5 to 9 but has no mark of its own.
    EXPECT_FALSE(model.headerData(6, Qt::Vertical, Qt::ToolTipRole).isValid());
    ASSERT_EQ(naglowki.count(), 1);
    // Argument 0 is the orientation; 1 and 2 are the first and last row.
    EXPECT_EQ(naglowki[0][1].toInt(), 5);
    EXPECT_EQ(naglowki[0][2].toInt(), 9);
    ASSERT_EQ(komorki.count(), 1);

    // New marks replace the old; the rows that lost theirs are told too.
    naglowki.clear();
    model.UstawZnakiWierszy({{7, {Ikona(), "x"}}});
    EXPECT_FALSE(model.headerData(5, Qt::Vertical, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.index(9, 0).data(Qt::DecorationRole).isValid());
    // The old marks were on 5 and 9 and the new one is on 7, so the range must span old and new
    // together, 5 to 9. Reporting just 7 would leave stale icons on the other two.
    ASSERT_EQ(naglowki.count(), 1);
    EXPECT_EQ(naglowki[0][1].toInt(), 5);
    EXPECT_EQ(naglowki[0][2].toInt(), 9);
    // The memory's own changes leave the marks alone.
    pm.UstawPole(7, pole::S1, "OLR");
    EXPECT_EQ(model.index(7, 0).data(Qt::ToolTipRole).toString(), "x");
}

TEST(ModelTabeliPM, ModelUsunietyPrzedPamieciaNieSluchaJuz) {
    PamiecMikroprogramu pm;
    // Held by pointer so that it can be destroyed while the memory lives on, the reverse of the
    // usual order.
    auto model = std::make_unique<ModelTabeliPM>(pm);
    pm.UstawPole(1, pole::S1, "OLR");
    model.reset();
    pm.UstawPole(1, pole::S1, "ORR"); // no handler of the gone model runs
    EXPECT_EQ(pm.CzytajPole(1, pole::S1), "ORR");
}

} // namespace
} // namespace kantrix::testy
