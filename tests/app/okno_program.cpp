// The whole program put together: its windows, opening and closing them from
// the main window, and the end of the program.
#include "app/KoniecSesjiQt.h"
#include "app/Program.h"
#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "okna/DostepnoscQt.h"
#include "okna/KlawiszeQt.h"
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
#include "wspolne_okna/StanowiskoProgramu.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>
#include <vector>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

using Stanowisko = StanowiskoProgramu;

template <class T> int Ile() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<T*>(w)) ++n;
    return n;
}


} // namespace

TEST(Program, KazdeOknoIstniejeRaz) {
    Stanowisko s;
    EXPECT_EQ(Ile<TMain_Orx>(), 1);
    EXPECT_EQ(Ile<TOknoPM>(), 1);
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
        {&p.cwiczenie, "Ćwiczenie"},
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
        p, p.glowne.przyciskPM, &p.oknoPM, [&] { p.pm.UstawPole(3, pole::S1, "OLR"); },
        p.oknoPM.przyciskWyjscie);
    Otworz(
        p, p.glowne.przyciskPAO, &p.oknoPAO, [&] { p.pao.Ustaw(7, 0x1234, FormatKomorki::DA); },
        p.oknoPAO.przyciskWyjscie);

    // The run window shows both memories in views of its own; the editors keep theirs.
    Otworz(
        p, p.glowne.przyciskUruchom, &p.praca,
        [&] {
            EXPECT_EQ(p.praca.TabelaPM()->window(), &p.praca);
            EXPECT_EQ(p.praca.TabelaPAO()->window(), &p.praca);
            EXPECT_EQ(p.oknoPM.TabelaPM()->window(), &p.oknoPM);
            EXPECT_EQ(p.oknoPAO.TabelaPAO()->window(), &p.oknoPAO);
            EXPECT_EQ(TekstKomorki(p.praca.TabelaPM(), 3, pole::S1), "OLR");
            EXPECT_EQ(TekstKomorki(p.praca.TabelaPAO(), 7, 2), "1234");
            EXPECT_TRUE(p.stan.LogujWartosci);
            // The processor's current rows are the rows of those addresses.
            p.praca.PokazBiezaceWiersze(5, 7);
            EXPECT_EQ(BiezacyWiersz(p.praca.TabelaPAO()), 5);
            EXPECT_EQ(BiezacyWiersz(p.praca.TabelaPM()), 7);
        },
        p.praca.przyciskWyjscie);

    // Back in the editors, with their contents kept.
    Otworz(
        p, p.glowne.przyciskPM, &p.oknoPM, [&] { EXPECT_EQ(TekstKomorki(p.oknoPM.TabelaPM(), 3, 1), "OLR"); },
        p.oknoPM.przyciskWyjscie);
    Otworz(
        p, p.glowne.przyciskPAO, &p.oknoPAO,
        [&] { EXPECT_EQ(TekstKomorki(p.oknoPAO.TabelaPAO(), 7, 2), "1234"); }, p.oknoPAO.przyciskWyjscie);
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

// One MIKRO cycle in the open run window, as a student goes through it:
// every question confirmed as it stands, and at every pause `wPauzie`,
// which must take the step on.
void CyklMIKRO(Program& p, const std::function<void()>& wPauzie) {
    Kliknij(p.praca.przyciskMikro); // "M&IKRO": one microinstruction, phase by phase
    for (int i = 0; i < 200 && p.praca.CyklTrwa(); ++i) {
        QCoreApplication::processEvents();
        if (p.praca.CzekaNaOdpowiedz())
            Kliknij(p.praca.przyciskZatwierdz);
        else if (p.praca.CzekaNaTakt())
            wPauzie();
    }
    EXPECT_FALSE(p.praca.CyklTrwa()) << "the cycle did not end";
}

// With the program's keyboard habits: Enter on the main window's focused
// button opens its window, and Enter in the run window still means
// "Następny Takt" with the focus on a button, and starts no second cycle.
TEST(Program, EnterNaPrzyciskuIEnterWOkniePracy) {
    std::unique_ptr<QObject> klawisze(WlaczKlawiszeOkien(qApp));
    Stanowisko s;
    Program& p = s.program;
    p.glowne.show();
    p.glowne.przyciskUruchom->setFocus(); // "Uruchom", reached by Tab

    int pauz = 0, enterow = 0;
    QString cykle;
    PoCzasie(0, [&] {
        CyklMIKRO(p, [&] {
            ++pauz;
            // The focus on "Następny Takt", the one button that can hold it
            // during a cycle.
            p.praca.przyciskNastepnyTakt->setFocus();
            if (p.praca.focusWidget() == p.praca.przyciskNastepnyTakt) ++enterow;
            Nacisnij(p.praca.przyciskNastepnyTakt, Qt::Key_Return);
        });
        cykle = p.praca.Pole(pole_statusu::Cykl)->text();
        Kliknij(p.praca.przyciskWyjscie);
    });
    Nacisnij(p.glowne.przyciskUruchom, Qt::Key_Return);
    EXPECT_GT(pauz, 0) << "the run window opened by Enter and MIKRO paused";
    EXPECT_EQ(enterow, pauz) << "Enter pressed while a button had the focus";
    EXPECT_EQ(cykle, "1") << "Enter never started another cycle";
    EXPECT_TRUE(p.glowne.isVisible());
}

// Every control of every window and dialog has a name a screen reader can say.
QStringList BezNazwy(QWidget* okno) {
    QStringList bez;
    NazwijKontrolki(okno);
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (w->window() != okno) continue; // a dialog of its own, checked as such
        const bool kontrolka = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                               qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w);
        // The parts of a compound control (a spin box's text, a table's corner) are not asked.
        const QWidget* r = w->parentWidget();
        if (!kontrolka || qobject_cast<const QAbstractSpinBox*>(r) ||
            qobject_cast<const QAbstractItemView*>(r))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            bez << QString::fromLatin1(okno->metaObject()->className()) + '/' + w->metaObject()->className() +
                       ' ' + w->objectName();
    }
    return bez;
}

TEST(Program, KontrolkiMajaNazwyDostepnosci) {
    Stanowisko s;
    Program& p = s.program;
    // The 29 register boxes are named by their captions.
    int pol = 0;
    for (int n = pole_statusu::Bledy; n < 32; ++n)
        if (const PoleRejestru* pole = p.praca.Pole(n)) {
            ++pol;
            EXPECT_FALSE(pole->accessibleName().isEmpty()) << n;
        }
    EXPECT_EQ(pol, 29);
    EXPECT_EQ(p.praca.Pole(rej::LK)->accessibleName(), "LK");
    for (const QTableView* t : {p.oknoPM.TabelaPM(), p.praca.TabelaPM()})
        EXPECT_EQ(t->accessibleName(), "Pamięć Mikroprogramu");
    for (const QTableView* t : {p.oknoPAO.TabelaPAO(), p.praca.TabelaPAO()})
        EXPECT_EQ(t->accessibleName(), "Pamięć Operacyjna");

    // Windows and dialogs as they stand after creation. The slot captions
    // of the read dialog and the data dialog's heading are only written
    // when they open, so those two are checked open.
    QStringList bez;
    for (QWidget* okno : QApplication::topLevelWidgets())
        if (okno != &p.odczyt && okno != p.oknoPAO.WartoscPAO) bez << BezNazwy(okno);
    EXPECT_TRUE(bez.isEmpty()) << bez.join('\n').toStdString();

    KatalogTymczasowy katalog;
    PlikZapisow::UtworzPlikZapisow(katalog / "lab.orx");
    s.pow.pliki = {QString::fromStdString((katalog / "lab.orx").string())};
    QStringList bezOdczytu;
    PrzyNastepnymDialogu([&](QWidget* d) {
        bezOdczytu = BezNazwy(d);
        Kliknij(p.odczyt.PrzyciskAnuluj(Strona::PM));
    });
    p.odczyt.PokazPM();
    EXPECT_TRUE(bezOdczytu.isEmpty()) << bezOdczytu.join('\n').toStdString();

    QStringList bezDanej;
    p.pao.Ustaw(4, 0x0001, FormatKomorki::DA);
    PrzyNastepnymDialogu([&](QWidget* d) {
        bezDanej = BezNazwy(d);
        static_cast<QDialog*>(d)->reject();
    });
    p.oknoPAO.WartoscPAO->Otworz(4, QStringLiteral("1"));
    EXPECT_TRUE(bezDanej.isEmpty()) << bezDanej.join('\n').toStdString();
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
