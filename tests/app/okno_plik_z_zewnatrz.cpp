// A slot file handed over from outside, as a second start hands it: the read
// dialog opened on the page of the window in front, files that are no slot
// files, a second file while a dialog waits, a file during a cycle, and the
// log's notices raised inside a cycle told when it stops.
#include "app/Program.h"
#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"
#include "wspolne_okna/StanowiskoProgramu.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

using Stanowisko = StanowiskoProgramu;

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

// A slot file to hand over from outside, and the program with its main
// window shown.
class PlikZZewnatrz : public ::testing::Test {
protected:
    void SetUp() override {
        PlikZapisow::UtworzPlikZapisow(zapisy);
        p.glowne.show();
    }
    KatalogTymczasowy katalog;
    const std::filesystem::path zapisy = katalog / "lab.orx";
    Stanowisko s;
    Program& p = s.program;
};

// A file handed over while the main window is in front opens on the PM
// page, but its "Logi" tab can be chosen: the log viewer opens on the log.
TEST_F(PlikZZewnatrz, ZGlownegoOknaMoznaPrzeczytacLog) {
    namespace pz = PlikZapisow;
    ASSERT_EQ(pz::PrzydzielLog(zapisy, 2, "Kowalski", true), pz::Przydzial::Przydzielono);
    const std::string tekst =
        NaCp1250("\rLog zapisano w Środę,  2024-03-13\r\r-------------------- 0 --------------------");
    pz::BlokLogu blok{};
    std::copy(tekst.begin(), tekst.end(), blok.begin());
    pz::ZapiszBlok(zapisy, pz::BlokDlaLogu(pz::CzytajKatalog(zapisy), 2),
                   {2, static_cast<std::uint16_t>(tekst.size())}, blok);
    QStringList linie;
    bool naLogach = false;
    p.OtworzPlik(QString::fromStdString(zapisy.string()), [&](bool otwarto) {
        ASSERT_TRUE(otwarto);
        ASSERT_EQ(p.odczyt.BiezacaStrona(), Strona::PM);
        QTabBar* zakladki = p.odczyt.Zakladki();
        QTest::mouseClick(zakladki, Qt::LeftButton, {}, zakladki->tabRect(int(Strona::Logi)).center());
        naLogach = p.odczyt.BiezacaStrona() == Strona::Logi;
        PrzyNastepnymDialogu([&](QWidget* d) {
            linie = p.podglad.Linie();
            static_cast<QDialog*>(d)->reject();
        });
        p.odczyt.RadioButtonClick(12);
        p.odczyt.BitBtn1Click();
        if (p.odczyt.isVisible()) p.odczyt.BitBtn2Click();
    });
    EXPECT_TRUE(naLogach);
    EXPECT_TRUE(linie.contains(QStringLiteral("Log zapisano w Środę,  2024-03-13")))
        << linie.join('\n').toStdString();
    EXPECT_TRUE(s.pow.zdarzenia.empty()) << "no chooser and no notice";

    // The memory windows' own "Odczytaj" keeps to its page.
    PrzyNastepnymDialogu([&](QWidget* d) {
        QTabBar* zakladki = p.odczyt.Zakladki();
        QTest::mouseClick(zakladki, Qt::LeftButton, {}, zakladki->tabRect(int(Strona::Logi)).center());
        naLogach = p.odczyt.BiezacaStrona() == Strona::Logi;
        static_cast<QDialog*>(d)->reject();
    });
    s.pow.pliki.push_back(QString::fromStdString(zapisy.string()));
    p.odczyt.PokazPM();
    EXPECT_FALSE(naLogach);
}

TEST_F(PlikZZewnatrz, OtwieraOknoOdczytuNaStronieOknaZPrzodu) {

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
    } okna[] = {{p.glowne.przyciskPM, &p.oknoPM, p.oknoPM.przyciskWyjscie, Strona::PM},
                {p.glowne.przyciskPAO, &p.oknoPAO, p.oknoPAO.przyciskWyjscie, Strona::PAO},
                {p.glowne.przyciskUruchom, &p.praca, p.praca.przyciskWyjscie, Strona::Logi}};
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

TEST_F(PlikZZewnatrz, GdyCzekaInneOknoDialogoweJestOdrzucany) {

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
    // The student is told why, once, over the dialog that waits.
    ASSERT_EQ(s.pow.zdarzenia.size(), 1u);
    EXPECT_TRUE(s.pow.zdarzenia[0].tekst.startsWith("Plik lab.orx przekazany z zewnątrz nie został otwarty"))
        << s.pow.zdarzenia[0].tekst.toStdString();
    EXPECT_EQ(s.pow.zdarzenia[0].rodzic, &p.odczyt);
}

// A file handed over during a cycle waits for the cycle's end (the read
// dialog would close the log of the cycle the student is in); then it opens
// on the run window's page.
TEST_F(PlikZZewnatrz, WCzasieCykluOtwieraSiePoJegoKoncu) {
    int odpowiedzi = 0, pauzy = 0;
    bool przyjety = false, widocznyWCyklu = true, poCyklu = false;
    Strona strona = Strona::PM;
    PoCzasie(0, [&] {
        PrzyNastepnymDialogu([&](QWidget*) {
            poCyklu = p.odczyt.isVisible() && !p.praca.CyklTrwa();
            strona = p.odczyt.BiezacaStrona();
            p.odczyt.BitBtn2Click();
        });
        CyklMIKRO(p, [&] {
            if (pauzy++ == 0)
                p.OtworzPlik(QString::fromStdString(zapisy.string()), [&](bool o) {
                    ++odpowiedzi;
                    przyjety = o;
                    widocznyWCyklu = p.odczyt.isVisible();
                });
            Kliknij(p.praca.przyciskNastepnyTakt);
        });
        EXPECT_TRUE(CzekajAz([&] { return poCyklu; }));
        Kliknij(p.praca.przyciskWyjscie);
    });
    Kliknij(p.glowne.przyciskUruchom);
    EXPECT_EQ(odpowiedzi, 1);
    EXPECT_TRUE(przyjety) << "taken at once, so that the second start does not report a refusal";
    EXPECT_FALSE(widocznyWCyklu);
    EXPECT_TRUE(poCyklu);
    EXPECT_EQ(strona, Strona::Logi);
}

// What the work log raises inside a cycle (a failed write, the log running
// full) is told when the cycle stops, once, never from inside the processor.
TEST_F(PlikZZewnatrz, UwagiLoguWCykluPoZatrzymaniu) {
    int pauzy = 0;
    std::size_t przed = 0;
    PoCzasie(0, [&] {
        CyklMIKRO(p, [&] {
            if (pauzy++ == 0) {
                // As the writer reports a failure met inside a step.
                przed = s.pow.zdarzenia.size();
                p.log.PoBledzie(BladPliku(BladPliku::Rodzaj::Zapis, zapisy));
                p.log.PoBledzie(BladPliku(BladPliku::Rodzaj::Zapis, zapisy));
                EXPECT_EQ(s.pow.zdarzenia.size(), przed) << "not while the cycle is inside its step";
            }
            Kliknij(p.praca.przyciskNastepnyTakt);
        });
        Kliknij(p.praca.przyciskWyjscie);
    });
    Kliknij(p.glowne.przyciskUruchom);
    ASSERT_EQ(s.pow.zdarzenia.size(), przed + 1) << "the same failure told once";
    EXPECT_EQ(s.pow.zdarzenia.back().rodzaj, Zdarzenie::Informacja);
    EXPECT_EQ(s.pow.zdarzenia.back().tekst, TekstBleduPliku(BladPliku(BladPliku::Rodzaj::Zapis, zapisy)));
    EXPECT_EQ(s.pow.zdarzenia.back().rodzic, &p.praca);
}

// The log running full in mid-cycle: the writer's notice, in Polish, once,
// over the run window, when the cycle stops; the run goes on.
TEST_F(PlikZZewnatrz, PelnyLogZglaszanyRazPoZatrzymaniu) {
    MagazynWPamieci magazyn;
    for (int k = 1; k <= 198; ++k) // one free block left
        magazyn.katalog[static_cast<std::size_t>(k - 1)] = {5, 2000};
    p.log.PlikLoguWybrany = true;
    p.log.RozpocznijLog(magazyn, 2);
    int pauzy = 0;
    std::size_t przed = 0, wPauzie = 0;
    PoCzasie(0, [&] {
        CyklMIKRO(p, [&] {
            if (pauzy++ == 0) {
                przed = s.pow.zdarzenia.size();
                for (int i = 0; i < 3; ++i) // as the cycle's items would, past the last block
                    p.log.DopiszDoBloku(std::string(1500, 'q'));
                wPauzie = s.pow.zdarzenia.size();
            }
            Kliknij(p.praca.przyciskNastepnyTakt);
        });
        for (int i = 0; i < 3; ++i) // and the next cycle: told no more
            p.log.DopiszDoBloku(std::string(1500, 'r'));
        CyklMIKRO(p, [&] { Kliknij(p.praca.przyciskNastepnyTakt); });
        Kliknij(p.praca.przyciskWyjscie);
    });
    Kliknij(p.glowne.przyciskUruchom);
    EXPECT_EQ(wPauzie, przed) << "not told from inside";
    ASSERT_EQ(s.pow.zdarzenia.size(), przed + 1);
    EXPECT_EQ(
        s.pow.zdarzenia.back().tekst,
        "Log nr 2 jest pełny: dalsza część tego przebiegu nie zostanie zapisana. Symulacja trwa dalej.");
    EXPECT_EQ(s.pow.zdarzenia.back().rodzic, &p.praca);
    EXPECT_EQ(p.praca.Pole(pole_statusu::Cykl)->text(), "2") << "the run went on";
}
