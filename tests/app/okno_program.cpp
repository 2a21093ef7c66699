// The whole program put together: its windows, opening and closing them from
// the main window, and the end of the program.
#include "app/Program.h"
#include "core/Kodowanie.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QApplication>
#include <QPushButton>
#include <fstream>
#include <gtest/gtest.h>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

struct Stanowisko {
    PowiadomieniaSkryptowe pow;
    ZegarStaly zegar;
    Program program{pow, zegar, ParametryEkranu{}};
};

template <class T> int Ile() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<T*>(w)) ++n;
    return n;
}

// Opens a work window from the main window, runs `wewnatrz` while it is
// shown, then closes it with `zamknij`.
void Otworz(Program& p, QPushButton* przycisk, QWidget* okno, const std::function<void()>& wewnatrz,
            QPushButton* zamknij) {
    bool bylo = false;
    PoCzasie(0, [&] {
        bylo = okno->isVisible() && !p.glowne.isVisible();
        wewnatrz();
        Kliknij(zamknij);
    });
    Kliknij(przycisk);
    EXPECT_TRUE(bylo) << "the work window is shown while the main window is hidden";
    EXPECT_FALSE(okno->isVisible());
    EXPECT_TRUE(p.glowne.isVisible());
    EXPECT_FALSE(p.glowne.isMinimized());
}

} // namespace

TEST(Program, KazdeOknoIstniejeRaz) {
    Stanowisko s;
    EXPECT_EQ(Ile<TMain_Orx>(), 1);
    EXPECT_EQ(Ile<TOknoPAO>(), 1);
    EXPECT_EQ(Ile<TPamiecPAO>(), 1);
    EXPECT_EQ(Ile<TTRYB_RUN>(), 1);
    EXPECT_EQ(Ile<TZapis>(), 1);
    EXPECT_EQ(Ile<TOdczyt>(), 1);
    EXPECT_EQ(Ile<TLog>(), 1);
    // The run window zeroes the registers when it is created.
    EXPECT_EQ(s.program.stan[rej::MAV], 1);
    EXPECT_EQ(s.program.stan[rej::OCENA], 5);
}

TEST(Program, OknaRoboczeWracajaDoGlownegoIZachowujaStan) {
    Stanowisko s;
    Program& p = s.program;
    p.glowne.show();

    Otworz(
        p, p.glowne.BitBtn1, &p.oknoPM, [&] { p.pm.UstawPole(3, pole::S1, "OLR"); }, p.oknoPM.BitBtn5);
    Otworz(
        p, p.glowne.BitBtn2, &p.oknoPAO, [&] { p.pao.Ustaw(7, 0x1234, FormatKomorki::DA); },
        p.oknoPAO.BitBtn1);

    // The run window shows the editors' own tables.
    Otworz(
        p, p.glowne.BitBtn3, &p.praca,
        [&] {
            EXPECT_EQ(p.oknoPM.TabelaPAO()->window(), &p.praca);
            EXPECT_EQ(p.oknoPAO.Tabela_true_PAO()->window(), &p.praca);
            EXPECT_TRUE(p.stan.LogujWartosci);
            // The processor's current rows are the rows of those addresses in the editors' tables.
            p.praca.PokazBiezaceWiersze(5, 7);
            EXPECT_EQ(p.oknoPAO.Tabela_true_PAO()->item(p.oknoPAO.Tabela_true_PAO()->currentRow(), 0)->text(),
                      "5");
            EXPECT_EQ(p.oknoPM.TabelaPAO()->item(p.oknoPM.TabelaPAO()->currentRow(), 0)->text(), "7");
        },
        p.praca.BitBtn2);

    // Back in the editors, with their contents kept.
    Otworz(
        p, p.glowne.BitBtn1, &p.oknoPM,
        [&] {
            EXPECT_EQ(p.oknoPM.TabelaPAO()->window(), &p.oknoPM);
            EXPECT_EQ(p.oknoPM.TabelaPAO()->item(3, 1)->text(), "OLR");
        },
        p.oknoPM.BitBtn5);
    Otworz(
        p, p.glowne.BitBtn2, &p.oknoPAO,
        [&] {
            EXPECT_EQ(p.oknoPAO.Tabela_true_PAO()->window(), &p.oknoPAO);
            EXPECT_EQ(p.oknoPAO.Tabela_true_PAO()->item(7, 2)->text(), "1234");
        },
        p.oknoPAO.BitBtn1);
    EXPECT_EQ(p.pm.CzytajPole(3, pole::S1), "OLR");
}

TEST(Program, ZamkniecieZapisujePodsumowanieDoPisanegoLogu) {
    KatalogTymczasowy katalog;
    const auto plik = katalog / "praca.orx";
    PlikZapisow::UtworzPlikZapisow(plik);

    Stanowisko s;
    Program& p = s.program;
    p.log.PlikLoguWybrany = true;
    p.log.RozpocznijLog(plik, 2);
    p.stan[rej::OCENA] = 4;
    p.stan.LiczbaBledow = 3;
    p.glowne.show();
    Kliknij(p.glowne.BitBtn4);

    const int pierwszy = PlikZapisow::ZnajdzPoczatekLogu(plik, 2);
    ASSERT_GT(pierwszy, 0);
    std::string tekst;
    for (const auto& blok : PlikZapisow::CzytajBlokiLogu(plik, pierwszy))
        tekst += blok;
    tekst = ZCp1250(tekst);
    EXPECT_NE(tekst.find("Log zapisano we Wtorek,  2024-03-12"), std::string::npos);
    EXPECT_NE(tekst.find("\r Symulację zakończono o godzinie 14:05:09."), std::string::npos);
    EXPECT_NE(tekst.find("\r Ocena końcowa :\t4\r Ilość błędów  :\t3"), std::string::npos);
    EXPECT_EQ(s.pow.liczbaBeepow, 64);
}

TEST(Program, BezWybranegoPlikuLoguZamkniecieNicNieZapisuje) {
    Stanowisko s;
    s.program.glowne.show();
    s.program.glowne.close();
    // The summary stays in memory: no file was ever chosen.
    EXPECT_NE(s.program.log.Bufor().find("Ocena"), std::string_view::npos);
    EXPECT_TRUE(s.pow.zdarzenia.empty());
}

namespace {

// What the read dialog showed when the program answered about a file.
struct OdpowiedzOPliku {
    int ile = 0;
    bool otwarto = false, widoczny = false;
    Strona strona = Strona::PAO;
    std::filesystem::path plik;
};

// Opens `plik` as a second start does and closes the read dialog once the
// answer is in.
void OtworzZZewnatrz(Program& p, const std::filesystem::path& plik, OdpowiedzOPliku& o) {
    p.OtworzPlik(QString::fromStdString(plik.string()), [&p, &o](bool otwarto) {
        ++o.ile;
        o.otwarto = otwarto;
        o.widoczny = p.odczyt.isVisible();
        o.strona = p.odczyt.BiezacaStrona();
        o.plik = p.odczyt.Plik();
        if (p.odczyt.isVisible()) p.odczyt.BitBtn2Click();
    });
}

} // namespace

TEST(Program, PlikZZewnatrzOtwieraOknoOdczytuNaStronieOknaZPrzodu) {
    KatalogTymczasowy katalog;
    const auto zapisy = katalog / "lab.orx";
    PlikZapisow::UtworzPlikZapisow(zapisy);
    Stanowisko s;
    Program& p = s.program;
    p.glowne.show();

    // From the main window: the PM page, without a chooser.
    OdpowiedzOPliku o;
    OtworzZZewnatrz(p, zapisy, o);
    EXPECT_EQ(o.ile, 1);
    EXPECT_TRUE(o.otwarto);
    EXPECT_TRUE(o.widoczny);
    EXPECT_EQ(o.strona, Strona::PM);
    EXPECT_EQ(o.plik, zapisy);
    EXPECT_TRUE(s.pow.zdarzenia.empty()) << "no chooser and no notice";

    // The window in front chooses the page: PAO for the main memory, Logi for the run.
    struct {
        QPushButton* przycisk;
        QWidget* okno;
        QPushButton* zamknij;
        Strona strona;
    } okna[] = {{p.glowne.BitBtn1, &p.oknoPM, p.oknoPM.BitBtn5, Strona::PM},
                {p.glowne.BitBtn2, &p.oknoPAO, p.oknoPAO.BitBtn1, Strona::PAO},
                {p.glowne.BitBtn3, &p.praca, p.praca.BitBtn2, Strona::Logi}};
    for (const auto& w : okna) {
        OdpowiedzOPliku wOknie;
        Otworz(
            p, w.przycisk, w.okno, [&] { OtworzZZewnatrz(p, zapisy, wOknie); }, w.zamknij);
        EXPECT_TRUE(wOknie.otwarto) << w.okno->objectName().toStdString();
        EXPECT_EQ(wOknie.strona, w.strona) << w.okno->objectName().toStdString();
    }
}

TEST(Program, PlikZZewnatrzKtoryNieJestPlikiemZapisowDostajeKomunikat) {
    KatalogTymczasowy katalog;
    const auto obcy = katalog / "notatki.orx";
    std::ofstream(obcy) << "To nie jest plik zapisów.\n";
    struct {
        std::filesystem::path plik;
        const char* komunikat;
    } przypadki[] = {{obcy, "To nie jest plik w moim formacie !"},
                     {katalog / "brak.orx", "Nie ma takiego pliku !"}};
    for (const auto& c : przypadki) {
        Stanowisko s;
        s.program.glowne.show();
        OdpowiedzOPliku o;
        OtworzZZewnatrz(s.program, c.plik, o);
        EXPECT_EQ(o.ile, 1);
        EXPECT_FALSE(o.otwarto);
        EXPECT_FALSE(s.program.odczyt.isVisible());
        ASSERT_EQ(s.pow.zdarzenia.size(), 1u) << c.komunikat;
        EXPECT_EQ(s.pow.zdarzenia[0].tekst, QString::fromUtf8(c.komunikat));
        EXPECT_EQ(s.pow.zdarzenia[0].tytul, QStringLiteral("Uwaga"));
    }
}

TEST(Program, PlikZZewnatrzGdyCzekaInneOknoDialogoweJestOdrzucany) {
    KatalogTymczasowy katalog;
    const auto zapisy = katalog / "lab.orx";
    PlikZapisow::UtworzPlikZapisow(zapisy);
    Stanowisko s;
    Program& p = s.program;
    p.glowne.show();

    // While the read dialog of one file waits for the user, a second file is refused.
    int odpowiedzi = 0;
    bool drugi = true;
    p.OtworzPlik(QString::fromStdString(zapisy.string()), [&](bool) {
        ++odpowiedzi;
        p.OtworzPlik(QString::fromStdString(zapisy.string()), [&](bool otwarto) {
            ++odpowiedzi;
            drugi = otwarto;
        });
        p.odczyt.BitBtn2Click();
    });
    EXPECT_EQ(odpowiedzi, 2);
    EXPECT_FALSE(drugi);
    EXPECT_TRUE(s.pow.zdarzenia.empty());
}
