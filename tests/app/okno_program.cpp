// The whole program put together: its windows, opening and closing them from
// the main window, and the end of the program.
#include "app/Program.h"
#include "core/Kodowanie.h"
#include "pao/TRozkaz_rozszerzony.h"
#include "pao/TRozkaz_zwykly.h"
#include "pao/TTYP_PAO.h"
#include "pao/TWartoscPAO.h"
#include "pm/TWstawiacz.h"
#include "pm/TWstawiaczNA.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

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

// Every window and dialog has its own title and nothing else; only the main
// window carries the program's name.
TEST(Program, TytulyOkienIDialogow) {
    Stanowisko s;
    Program& p = s.program;
    struct Tytul {
        QWidget* okno;
        const char* tytul;
    };
    std::vector<Tytul> tytuly = {
        {&p.glowne, "Kantrix"},
        {&p.oknoPM, "Pamięć Mikroprogramu"},
        {p.oknoPM.WstawiaczNA(), "WstawiaczNA"},
        {&p.oknoPAO, "Pamięć Operacyjna"},
        {p.oknoPAO.TYP_PAO, "Rodzaj komórki"},
        {p.oknoPAO.WartoscPAO, "Wprowadzanie wartości DANEJ"},
        {p.oknoPAO.Rozkaz_zwykly, "Rozkaz zwykly"},
        {p.oknoPAO.Rozkaz_rozszerzony, "Rozkaz rozszerzony"},
        {&p.praca, "Praca procesora"},
        {&p.zapis, "Zapis danych do pliku"},
        {&p.odczyt, "Odczyt danych z pliku"},
        {&p.podglad, "Podgląd zapisanego logu"},
    };
    for (int pole = 1; pole <= 10; ++pole)
        tytuly.push_back({p.oknoPM.Wstawiacz(pole), ""});
    tytuly.push_back({p.oknoPM.Wstawiacz(4, true), ""});
    for (const auto& t : tytuly) {
        ASSERT_NE(t.okno, nullptr) << t.tytul;
        EXPECT_TRUE(t.okno->isWindow()) << t.tytul;
        EXPECT_EQ(t.okno->windowTitle(), QString::fromUtf8(t.tytul)) << t.okno->objectName().toStdString();
    }
    // No window of the program is left out of the list above.
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->isWindow() || !(qobject_cast<QDialog*>(w) || w == &p.glowne)) continue;
        if (w->inherits("QMessageBox") || w->inherits("QFileDialog")) continue;
        const bool znane =
            std::any_of(tytuly.begin(), tytuly.end(), [w](const Tytul& t) { return t.okno == w; });
        EXPECT_TRUE(znane) << "window not checked: " << w->objectName().toStdString() << " \""
                           << w->windowTitle().toStdString() << "\"";
    }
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
