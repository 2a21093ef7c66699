// The writer and the readers of the work log agree on its format: what
// LogPracy writes, the checker reads back to the same facts, and the
// viewer's live summary shows the same lines as the written one.
#include "core/StanProcesora.h"
#include "pm/PamiecMikroprogramu.h"
#include "sprawdz/Logi.h"
#include "storage/LinieLogu.h"
#include "storage/LogPracy.h"
#include "wspolne/LogWPamieci.h"
#include "wspolne/ZegarStaly.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kantrix {
namespace {

struct Przebieg {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarStaly zegar{"2024-03-12", "14:05:09", 2};
    LogPracy log{stan, pm, zegar};
    LogWPamieci zapis{log};

    // `cykli` microinstructions, `bledow` wrong answers, then the summary
    // with `ocena`; the failing grade line when `niedostateczna`.
    Przebieg(int cykli, int bledow, int ocena, bool niedostateczna) {
        stan.LogujWartosci = true;
        for (int c = 0; c < cykli; ++c) {
            stan[rej::RAPS] = static_cast<std::int16_t>(c);
            stan[rej::TAKT] = 0;
            log.DodajDoLogu(wiersz::Wartosc, "TAKT");
            if (c < bledow) {
                stan.BiezacyRejestr = 2;
                log.DodajDoLogu(wiersz::WierszBledu, "000Ch\\  12");
            }
            log.DodajDoLogu(wiersz::NowyWiersz, {});
        }
        if (niedostateczna) log.DodajDoLogu(wiersz::Tekst, "\tOCENA NIEDOSTATECZNA !!!!");
        stan[rej::OCENA] = static_cast<std::int16_t>(ocena);
        stan.LiczbaBledow = bledow;
        log.ZakonczSymulacje();
        log.DomknijLog();
    }
    std::vector<std::string> Bloki() const {
        std::vector<std::string> b;
        for (std::size_t i = 0; i < zapis.magazyn.katalog.size(); ++i)
            if (zapis.magazyn.katalog[i].numerLogu == 1)
                b.emplace_back(zapis.magazyn.bloki[i].data(), zapis.magazyn.katalog[i].wypelnienie);
        return b;
    }
};

TEST(FormatLogu, CoPiszeLogCzytaSprawdzarka) {
    struct {
        int cykli, bledow, ocena;
        bool niedostateczna;
    } przypadki[] = {{3, 0, 5, false}, {12, 4, 3, false}, {15, 10, 2, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.bledow);
        const Przebieg przebieg(p.cykli, p.bledow, p.ocena, p.niedostateczna);
        const sprawdz::OpisLogu o = sprawdz::AnalizujLog(przebieg.Bloki());
        EXPECT_EQ(o.braki, "");
        EXPECT_EQ(o.data, "2024-03-12");
        EXPECT_EQ(o.godzina, "14:05:09");
        EXPECT_TRUE(o.podsumowanie);
        EXPECT_EQ(o.cykle, p.cykli);
        EXPECT_EQ(o.bledy, p.bledow);
        EXPECT_EQ(o.niezaliczony, p.niedostateczna);
        EXPECT_EQ(o.ocena, p.ocena);
    }
}

TEST(FormatLogu, PodsumowanieNaZywoTakJakZapisane) {
    const Przebieg przebieg(1, 1, 4, false);
    SkladaczLinii s;
    for (const std::string& b : przebieg.Bloki())
        s.Dodaj(b);
    s.DomknijLinie();
    const std::vector<std::string> zapisane = s.OdbierzLinie();
    const std::vector<std::string> naZywo = PodsumowanieNaZywo("14:05:09", 4, 1);
    ASSERT_GE(zapisane.size(), naZywo.size());
    // The last lines of the written log; the viewer indents with a TAB where
    // the log has one blank.
    for (std::size_t i = 0; i < naZywo.size(); ++i) {
        std::string z = zapisane[zapisane.size() - naZywo.size() + i];
        if (z.starts_with(' ')) z[0] = '\t';
        EXPECT_EQ(z, naZywo[i]) << i;
    }
}

} // namespace
} // namespace kantrix
