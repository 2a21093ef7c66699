// The run window's description box and executed-field panel as shown: the
// six lines follow the selected main-memory row, and both keep the fonts
// and colours they are read by.
#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "run/TTRYB_RUN.h"
#include "storage/LogPracy.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/OknoPracy.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QLabel>
#include <QTableView>
#include <gtest/gtest.h>
#include <string>

namespace kantrix::testy {
namespace {

class OpisyPracy : public ::testing::Test, public StanowiskoPracy {
protected:
    OpisyPracy() { log.LogWlaczony = false; }
    // The main-memory cell at `w` with its word in binary (empty: no value
    // yet) and its format tag.
    void Wiersz(int w, const char* binarny, const char* znacznik) {
        const std::string b = binarny;
        pao.Wstaw(w, KomorkaPAO{!b.empty(),
                                static_cast<std::uint16_t>(b.empty() ? 0 : std::stoul(b, nullptr, 2)),
                                FormatZTekstu(znacznik),
                                {}});
    }
    QStringList Linie() const {
        QStringList l;
        for (const QLabel* o : okno.Opis)
            l << o->text();
        return l;
    }
};

TEST_F(OpisyPracy, OpisIdzieZaWybranymWierszemPamieci) {
    Wiersz(3, "0000110100000111", "RZ");
    Wiersz(4, "0000000010000011", "RR");
    Wiersz(5, "1111111111111111", "DA");
    Wiersz(7, "", "DA"); // a kind chosen, no value yet
    struct {
        int wiersz;
        QStringList linie;
    } przypadki[] = {
        {3, {"ROZKAZ ZWYKŁY", "OP = 0001h", "X   = 0001h", "S   = 0000h", "I    = 0001h", "DA = 0007h"}},
        {4, {"ROZKAZ ROZSZERZONY", "AOP = 0001h", "N     = 0003h", "", "", ""}},
        {5, {"DANA", "-1d", "", "", "", ""}},
        {6, {"", "", "", "", "", ""}},
        {7, {"DANA", "0d", "", "", "", ""}},
    };
    for (const auto& p : przypadki) {
        UstawKomorke(&tabelaPAO, p.wiersz, 1);
        EXPECT_EQ(Linie(), p.linie) << "row " << p.wiersz;
    }
}

TEST_F(OpisyPracy, CzcionkiIKoloryLinii) {
    for (const QLabel* l : okno.Opis) {
        // This is the family the label asks for, not the one the system found, so the check does
        // not depend on the font being installed.
        EXPECT_EQ(l->font().family(), "Times New Roman") << l->objectName().toStdString();
        EXPECT_TRUE(l->font().bold()) << l->objectName().toStdString();
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    // Name and description are paired by index, so PolaOpisy must be at least as long as
    // PolaNazwy.
    for (std::size_t i = 0; i < okno.PolaNazwy.size(); ++i) {
        const QLabel* nazwa = okno.PolaNazwy[i];
        const QLabel* opis = okno.PolaOpisy[i];
        EXPECT_TRUE(nazwa->font().bold()) << i;
        EXPECT_FALSE(nazwa->font().italic()) << i;
        EXPECT_EQ(nazwa->palette().color(QPalette::WindowText), QColor(Qt::red)) << i;
        EXPECT_TRUE(opis->font().bold()) << i;
        EXPECT_TRUE(opis->font().italic()) << i;
        EXPECT_EQ(opis->palette().color(QPalette::WindowText), QColor(Qt::black)) << i;
    }
}

} // namespace
} // namespace kantrix::testy
