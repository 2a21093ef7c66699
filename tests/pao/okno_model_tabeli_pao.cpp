// The main memory table model: Qt's model contract through every kind of
// change the memory makes, the texts of each column, which cells the cursor
// may reach, and the notices it passes on.
#include "pao/ModelTabeliPAOQt.h"
#include "pao/PamiecOperacyjna.h"
#include "wspolne_okna/TesterModelu.h"

#include <QSignalSpy>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace kantrix::testy {
namespace {

// The tester is attached before the first change, so its remarks cover each of the six calls.
// Cells 3 and 4 are filled first to give UsunZawartosc and Kasuj something to act on. An empty
// list of remarks passes; otherwise the remarks are printed one per line.
TEST(ModelTabeliPAO, KontraktModeluPrzyKazdejZmianie) {
    PamiecOperacyjna pao;
    ModelTabeliPAO model(pao);
    TesterModelu tester(&model);
    pao.Ustaw(3, 0x1234, FormatKomorki::DA);
    pao.ZapiszSlowo(4, -1);
    pao.UsunZawartosc(3);
    pao.Kasuj(4);
    pao.ZastapTabele({});
    pao.KasujTabele();
    EXPECT_TRUE(tester.Uwagi().isEmpty()) << tester.Uwagi().join('\n').toStdString();
}

TEST(ModelTabeliPAO, KolumnyKomorek) {
    PamiecOperacyjna pao;
    pao.Ustaw(10, 0x8D05, FormatKomorki::RZ);
    pao.Ustaw(11, 0x001F, FormatKomorki::DA, "1F");
    // The model is created after both cells were written, so it has to read what the memory
    // already holds and cannot depend on change notices.
    ModelTabeliPAO model(pao);
    ASSERT_EQ(model.rowCount(), 256);
    ASSERT_EQ(model.columnCount(), 4);
    struct {
        int adres;
        const char *bin, *hex, *format;
    } przypadki[] = {
        {10, "1000110100000101", "8D05", "RZ"},
        {11, "0000000000011111", "1F", "DA"}, // hex kept as typed
        {12, "", "", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.adres);
        // The address is expected in row 12 too, although its other three columns are blank.
        EXPECT_EQ(model.index(p.adres, ModelTabeliPAO::Adres).data().toString(), QString::number(p.adres));
        EXPECT_EQ(model.index(p.adres, ModelTabeliPAO::Binarnie).data().toString(), p.bin);
        EXPECT_EQ(model.index(p.adres, ModelTabeliPAO::Hex).data().toString(), p.hex);
        EXPECT_EQ(model.index(p.adres, ModelTabeliPAO::Format).data().toString(), p.format);
    }
    const char* naglowki[] = {"Adres", "Zawartość (bin)", "hex", "Format"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(model.headerData(k, Qt::Horizontal).toString(), QString::fromUtf8(naglowki[k]));
        // Only the word's two columns can take the cursor.
        const bool dostepna = k == ModelTabeliPAO::Binarnie || k == ModelTabeliPAO::Hex;
        // The flags are compared as a whole, so a further flag, such as an editable one, would
        // fail as well.
        EXPECT_EQ(model.index(0, k).flags(),
                  dostepna ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable) : Qt::ItemFlags(Qt::NoItemFlags));
    }
}

TEST(ModelTabeliPAO, ZmianaPamieciOdswiezaTylkoJejWiersz) {
    PamiecOperacyjna pao;
    ModelTabeliPAO model(pao);
    QSignalSpy zmiany(&model, &QAbstractItemModel::dataChanged);
    struct {
        const char* co;
        std::function<void()> zmiana;
        int od, doA;
    } przypadki[] = {
        {"Ustaw", [&] { pao.Ustaw(20, 5, FormatKomorki::DA); }, 20, 20},
        {"ZapiszSlowo", [&] { pao.ZapiszSlowo(21, 7); }, 21, 21},
        {"Kasuj", [&] { pao.Kasuj(20); }, 20, 20},
        {"KasujTabele", [&] { pao.KasujTabele(); }, 0, 255},
    };
    // The lambdas run here in table order, which matters for "Kasuj": it clears cell 20, filled by
    // the first case.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        zmiany.clear();
        p.zmiana();
        // Clearing the whole table must give one notice spanning rows 0 to 255, not one per row.
        // ASSERT protects the indexing of the first notice below.
        ASSERT_EQ(zmiany.count(), 1);
        EXPECT_EQ(zmiany[0][0].value<QModelIndex>(), model.index(p.od, ModelTabeliPAO::Binarnie));
        EXPECT_EQ(zmiany[0][1].value<QModelIndex>(), model.index(p.doA, ModelTabeliPAO::Format));
    }
    // The processor's write shows in the table at once.
    pao.ZapiszSlowo(30, 0x004B);
    // ZapiszSlowo is given no typed text, so the word is shown padded to four digits.
    EXPECT_EQ(model.index(30, ModelTabeliPAO::Hex).data().toString(), "004B");
}

} // namespace
} // namespace kantrix::testy
