// The end of the program from its main window: the summary written to the
// log being kept, nothing written without a log file, and the question about
// an unsaved memory, which a save or a read, also of a file handed over from
// outside, makes unneeded.
#include "app/Program.h"
#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"
#include "wspolne_okna/StanowiskoProgramu.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

using Stanowisko = StanowiskoProgramu;

} // namespace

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
    Kliknij(p.glowne.przyciskWyjscie);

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

// Closing with an unsaved memory asks once; "Nie" keeps the program running,
// and a save or a read of that memory makes the close quiet again.
TEST(Program, ZamkniecieZNiezapisanaPamieciaPyta) {
    const QString Pytanie = QStringLiteral("Zawartość pamięci nie została zapisana. Zakończyć mimo to?");
    enum Co { Nic, EdycjaPM, EdycjaPAO, EdycjaIZapisPM, EdycjaIZapisPAO, EdycjaIOdczytPAO, EdycjaICofniecie };
    struct Przypadek {
        Co co;
        bool pyta;
    } przypadki[] = {{Nic, false},
                     {EdycjaPM, true},
                     {EdycjaPAO, true},
                     {EdycjaIZapisPM, false},
                     {EdycjaIZapisPAO, false},
                     {EdycjaIOdczytPAO, false},
                     {EdycjaICofniecie, false}};
    for (const auto& c : przypadki) {
        KatalogTymczasowy katalog;
        const QString plik = QString::fromStdString((katalog / "lab.orx").string());
        Stanowisko s;
        Program& p = s.program;
        if (c.co == EdycjaIOdczytPAO) { // something to read back
            p.pao.Ustaw(9, 0x0042, FormatKomorki::DA);
            PlikZapisow::UtworzPlikZapisow(katalog / "lab.orx");
            PlikZapisow::ZapiszPAO(katalog / "lab.orx", 1, p.pao);
            PlikZapisow::ZapiszZnacznikPAO(katalog / "lab.orx", 1, 1);
        }
        if (c.co == EdycjaPM || c.co == EdycjaIZapisPM) p.pm.UstawPole(3, pole::S1, "OLR");
        if (c.co == EdycjaPAO || c.co == EdycjaIZapisPAO || c.co == EdycjaIOdczytPAO ||
            c.co == EdycjaICofniecie)
            p.pao.Ustaw(7, 0x1234, FormatKomorki::DA);
        if (c.co == EdycjaICofniecie) p.pao.Kasuj(7);
        if (c.co == EdycjaIZapisPM || c.co == EdycjaIZapisPAO) {
            const bool pm = c.co == EdycjaIZapisPM;
            s.pow.pliki = {plik};
            PrzyNastepnymDialogu([&](QWidget*) {
                Kliknij(p.zapis.Slot(pm ? 6 : 1));
                Kliknij(p.zapis.PrzyciskAkcji(pm ? Strona::PM : Strona::PAO));
            });
            if (pm)
                p.oknoPM.Zapisz();
            else
                p.oknoPAO.przyciskZapisz->click();
        }
        if (c.co == EdycjaIOdczytPAO) {
            s.pow.pliki = {plik};
            s.pow.odpowiedzi = {true}; // "Na pewno odczytać nowe dane?"
            PrzyNastepnymDialogu([&](QWidget*) {
                Kliknij(p.odczyt.Slot(1));
                Kliknij(p.odczyt.PrzyciskAkcji(Strona::PAO));
            });
            p.oknoPAO.przyciskOdczytaj->click();
            ASSERT_EQ(p.pao.Czytaj(7).zajeta, false) << "the read replaced the edit";
        }
        s.pow.zdarzenia.clear();

        p.glowne.show();
        s.pow.odpowiedzi = {false};
        Kliknij(p.glowne.przyciskWyjscie);
        const auto pytania = s.pow.teksty();
        if (!c.pyta) {
            EXPECT_TRUE(pytania.empty()) << c.co;
            EXPECT_FALSE(p.glowne.isVisible()) << c.co;
            EXPECT_EQ(s.pow.liczbaBeepow, 64) << c.co;
            continue;
        }
        ASSERT_EQ(pytania, std::vector<QString>{Pytanie}) << c.co;
        EXPECT_EQ(s.pow.zdarzenia.back().tytul, QStringLiteral("Uwaga"));
        // "Nie": still running, no beeps, no summary.
        EXPECT_TRUE(p.glowne.isVisible()) << c.co;
        EXPECT_EQ(s.pow.liczbaBeepow, 0) << c.co;
        EXPECT_EQ(p.log.Bufor().find("Ocena"), std::string_view::npos) << c.co;

        // "Tak" by the window's close command: asked once more, then the usual end.
        s.pow.odpowiedzi = {true};
        p.glowne.close();
        EXPECT_EQ(s.pow.teksty().size(), 2u) << c.co;
        EXPECT_FALSE(p.glowne.isVisible()) << c.co;
        EXPECT_NE(p.log.Bufor().find("Ocena"), std::string_view::npos) << c.co;
        EXPECT_EQ(s.pow.liczbaBeepow, 0) << c.co;
    }
}

// A slot file opened from outside and read into a memory is a read like any
// other: closing afterwards asks nothing.
TEST(Program, PamiecOdczytanaZPlikuZZewnatrzZamykaSieBezPytania) {
    KatalogTymczasowy katalog;
    const auto zapisy = katalog / "lab.orx";
    PlikZapisow::UtworzPlikZapisow(zapisy);
    PamiecMikroprogramu pmPliku;
    pmPliku.UstawPole(3, pole::S1, "OLR");
    PlikZapisow::ZapiszSlotPM(zapisy, 1, pmPliku, "mikroprogram");
    PamiecOperacyjna paoPliku;
    paoPliku.Ustaw(9, 0x0042, FormatKomorki::DA);
    PlikZapisow::ZapiszSlotPAO(zapisy, 1, paoPliku, "program");

    for (Strona strona : {Strona::PM, Strona::PAO}) {
        Stanowisko s;
        Program& p = s.program;
        p.glowne.show();
        s.pow.odpowiedzi = {true}; // "Na pewno odczytać nowe dane?"
        bool otwarto = false;
        auto czytaj = [&] {
            p.OtworzPlik(QString::fromStdString(zapisy.string()), [&](bool jest) {
                otwarto = jest;
                if (!jest) return;
                Kliknij(p.odczyt.Slot(strona == Strona::PM ? 6 : 1));
                Kliknij(p.odczyt.PrzyciskAkcji(strona));
                if (p.odczyt.isVisible()) Kliknij(p.odczyt.PrzyciskAnuluj(strona));
            });
        };
        if (strona == Strona::PM)
            czytaj();
        else
            Otworz(p, p.glowne.przyciskPAO, &p.oknoPAO, czytaj, p.oknoPAO.przyciskWyjscie);
        ASSERT_TRUE(otwarto) << int(strona);
        if (strona == Strona::PM)
            ASSERT_EQ(p.pm.CzytajPole(3, pole::S1), "OLR");
        else
            ASSERT_EQ(p.pao.Czytaj(9).slowo, 0x0042);

        s.pow.zdarzenia.clear();
        Kliknij(p.glowne.przyciskWyjscie);
        EXPECT_TRUE(s.pow.teksty().empty()) << "asked after a read, page " << int(strona);
        EXPECT_FALSE(p.glowne.isVisible()) << int(strona);
    }
}
