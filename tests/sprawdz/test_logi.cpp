// What the checker reads out of a log: the grade only where the log holds
// it or its error lines are whole, every kind of cut log marked, the date
// in one form, and a log read from the file's bytes in one piece.
#include "PlikiTestowe.h"
#include "sprawdz/Logi.h"
#include "sprawdz/Polskie.h"
#include "storage/PlikZapisow.h"

#include <gtest/gtest.h>

namespace kantrix::testy {
namespace {

using namespace kantrix::sprawdz;
namespace pz = PlikZapisow;

TEST(AnalizaLogu, OcenaIBrakiNaKrawedziach) {
    struct P {
        const char* nazwa;
        std::string tekst;
        KoniecLogu koniec;
        std::optional<int> ocena;
        long long bledy, cykle;
        bool niezaliczony;
        const char* braki; // a text the remark must hold; "" for none at all
    } przypadki[] = {
        {"cały log z podsumowaniem", TekstLogu("2024-03-12", 4, 1, 5), KoniecLogu::Caly, 5, 1, 4, false, ""},
        {"bez podsumowania: ocena z pełnych wierszy błędów", TekstLogu("2024-03-12", 2, 2, std::nullopt),
         KoniecLogu::Caly, 4, 2, 2, false, "brak podsumowania"},
        {"ucięty końcem pliku: bez oceny", TekstLogu("2024-03-12", 2, 2, std::nullopt), KoniecLogu::KoniecPliku,
         std::nullopt, 2, 2, false, "plik kończy się przed końcem logu"},
        {"ucięty limitem 199 bloków: bez oceny", TekstLogu("2024-03-12", 2, 0, std::nullopt),
         KoniecLogu::LimitBlokow, std::nullopt, 0, 2, false, "199 bloków"},
        {"linia oceny niedostatecznej przy 9 błędach to ocena 2",
         TekstLogu("2024-03-12", 1, 9, std::nullopt, true), KoniecLogu::Caly, 2, 9, 1, true, "brak podsumowania"},
        {"dziesiąty błąd bez linii oceny niedostatecznej", TekstLogu("2024-03-12", 1, 10, std::nullopt),
         KoniecLogu::Caly, 2, 10, 1, true, "brak podsumowania"},
        {"dziewięć błędów to jeszcze 3", TekstLogu("2024-03-12", 1, 9, std::nullopt), KoniecLogu::Caly, 3, 9, 1,
         false, "brak podsumowania"},
        {"ucięty log z oceną niedostateczną ją zachowuje", TekstLogu("2024-03-12", 1, 10, std::nullopt, true),
         KoniecLogu::KoniecPliku, 2, 10, 1, true, "plik kończy się"},
        {"ocena spoza skali w podsumowaniu nie jest przyjęta", TekstLogu("2024-03-12", 1, 0, 6), KoniecLogu::Caly,
         5, 0, 1, false, "spoza skali"},
        {"ocena 1 w podsumowaniu też nie", TekstLogu("2024-03-12", 1, 3, 1), KoniecLogu::Caly, 4, 3, 1, false,
         "spoza skali"},
        {"separator z ujemnym RAPS liczy się jako cykl",
         NaCp1250("\rLog zapisano we Wtorek,  2024-03-12\r\r-------------------- -5 --------------------\r"
                  "\r-------------------- 7 --------------------\r\r-------------------- - --------------------"),
         KoniecLogu::Caly, 5, 0, 2, false, "brak podsumowania"},
        {"log bez nagłówka", NaCp1250("\r-------------------- 1 --------------------"), KoniecLogu::Caly, 5, 0, 1,
         false, "brak nagłówka"},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const OpisLogu o = AnalizujLog({p.tekst}, p.koniec);
        EXPECT_EQ(o.ocena, p.ocena);
        EXPECT_EQ(o.bledy, p.bledy);
        EXPECT_EQ(o.cykle, p.cykle);
        EXPECT_EQ(o.niezaliczony, p.niezaliczony);
        if (std::string_view(p.braki).empty())
            EXPECT_EQ(o.braki, "");
        else
            EXPECT_NE(o.braki.find(p.braki), std::string::npos) << o.braki;
    }
}

TEST(AnalizaLogu, DataWJednejPostaciZOryginalem) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"2024-03-12", "2024-03-12"}, {"12.03.2024", "2024-03-12"}, {"12-03-2024", "2024-03-12"},
        {"12/03/2024", "2024-03-12"}, {"03/25/2024", "2024-03-25"}, {"2024.3.5", "2024-03-05"},
        {"5.3.24", "2024-03-05"},     {"12. 03. 2024", "2024-03-12"}, {"29.02.2024", "2024-02-29"},
        {"29.02.2023", ""},           {"31.04.2024", ""},           {"13/13/2024", ""},
        {"12.03-2024", ""},           {"wtorek", ""},               {"", ""},
    };
    for (const auto& [tekst, iso] : przypadki) {
        SCOPED_TRACE(tekst);
        EXPECT_EQ(DataIso(tekst), iso);
        const OpisLogu o = AnalizujLog({NaCp1250(std::string("\rLog zapisano w Środę,  ") + tekst + "\r")});
        EXPECT_EQ(o.dataWLogu, tekst);
        EXPECT_EQ(o.data, iso);
        if (*tekst && !*iso) {
            EXPECT_NE(o.braki.find("nieczytelna data"), std::string::npos) << o.braki;
        }
    }
}

class LogiPlikow : public ::testing::Test {
protected:
    KatalogTymczasowy k;
    std::filesystem::path plik = k / "student.orx";
};

// The directory names more blocks than the file holds: the log is shown as
// far as it goes and marked, never as a complete shorter log.
TEST_F(LogiPlikow, LogUcietyKoncemPlikuJestOznaczony) {
    pz::UtworzPlikZapisow(plik);
    ZapiszLogTekstem(plik, 1, "Ala Kot", TekstLogu("2024-03-12", 300, 3, 4));
    auto b = CzytajCalyPlik(plik);
    ASSERT_GT(b.size(), pz::OffsetBloku(2) + 500);
    b.resize(pz::OffsetBloku(2) + 500);
    ZapiszCalyPlik(plik, b);
    const LogiPliku w = CzytajLogi(plik);
    ASSERT_EQ(w.blad, "");
    ASSERT_EQ(w.logi.size(), 1u);
    EXPECT_FALSE(w.logi[0].podsumowanie);
    EXPECT_EQ(w.logi[0].ocena, std::nullopt);
    EXPECT_NE(w.logi[0].braki.find("plik kończy się przed końcem logu"), std::string::npos) << w.logi[0].braki;
}

// A log whose last block is the 199th and full had no room for its end.
TEST_F(LogiPlikow, LogUcietyLimitemBlokow) {
    pz::UtworzPlikZapisow(plik);
    std::string tekst = TekstLogu("2024-03-12", 5000, 0, std::nullopt);
    tekst.resize(199 * pz::RozmiarBloku, 'x');
    ZapiszLogTekstem(plik, 2, "Ala Kot", tekst);
    const LogiPliku w = CzytajLogi(plik);
    ASSERT_EQ(w.logi.size(), 1u);
    EXPECT_EQ(w.logi[0].ocena, std::nullopt);
    EXPECT_NE(w.logi[0].braki.find("199 bloków"), std::string::npos) << w.logi[0].braki;

    // One byte less and the log ends before the limit: whole, without a summary.
    tekst.pop_back();
    pz::UtworzPlikZapisow(plik);
    ZapiszLogTekstem(plik, 2, "Ala Kot", tekst);
    const LogiPliku krotszy = CzytajLogi(plik);
    ASSERT_EQ(krotszy.logi.size(), 1u);
    EXPECT_EQ(krotszy.logi[0].braki.find("199"), std::string::npos) << krotszy.logi[0].braki;
    EXPECT_EQ(krotszy.logi[0].ocena, 5);
}

// The log's text for a terminal: UTF-8, tabs and control bytes made safe.
TEST_F(LogiPlikow, TekstLoguWUtf8) {
    pz::UtworzPlikZapisow(plik);
    ZapiszLogTekstem(plik, 3, "Ala", TekstLogu("2024-03-12", 1, 1, 4) + "\r\x1b[2J");
    const auto bajty = CzytajCalyPlik(plik);
    const auto linie = LinieLogu(bajty, 3);
    ASSERT_TRUE(linie.has_value());
    std::string razem;
    for (const auto& l : *linie)
        razem += l + "\n";
    EXPECT_NE(razem.find("***** BŁĄD *****"), std::string::npos) << razem;
    EXPECT_NE(razem.find(" Ocena końcowa :"), std::string::npos) << razem;
    EXPECT_EQ(razem.find('\x1b'), std::string::npos);
    EXPECT_NE(razem.find("?[2J"), std::string::npos);
    EXPECT_FALSE(LinieLogu(bajty, 1).has_value());
}

} // namespace
} // namespace kantrix::testy
