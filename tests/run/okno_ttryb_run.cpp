// The run window driven as a user drives it: MAKRO and MIKRO cycles,
// "Następny Takt" and Enter, answers to the knowledge check typed or
// dragged, grading, zeroing, and the rules of the boxes and tables.
#include "run/TTRYB_RUN.h"

#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "core/TekstyWartosci.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/OknoPracy.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kantrix::testy {
namespace {

// Sends a real drag of `zrodlo`'s value over `cel` and drops it; true when
// the box accepted the drag.
bool Upusc(PoleRejestru* zrodlo, PoleRejestru* cel) {
    QMimeData dane;
    dane.setData(PoleRejestru::TypPrzeciagania, zrodlo->objectName().toUtf8());
    const QPoint srodek = cel->rect().center();
    QDragEnterEvent wejscie(srodek, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cel, &wejscie);
    const bool przyjete = wejscie.isAccepted();
    QDropEvent upuszczenie(QPointF(srodek), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cel, &upuszczenie);
    return przyjete;
}

TEST_F(OknoPracy, DwaCykleMakroLiczoneZeStopemMiedzyNimi) {
    EXPECT_EQ(okno.windowTitle(), "Praca procesora");
    EXPECT_EQ(okno.znakStartStop->text(), "STOP");
    EXPECT_EQ(okno.Pole(pole_statusu::Cykl)->text(), "0");
    EXPECT_TRUE(okno.panelPracy->isHidden());

    Makro();
    EXPECT_EQ(okno.Pole(pole_statusu::Cykl)->text(), "1");
    EXPECT_EQ(okno.znakStartStop->text(), "STOP");
    EXPECT_TRUE(okno.panelPracy->isHidden());
    EXPECT_FALSE(okno.przyciskWyjscie->isHidden());
    EXPECT_FALSE(okno.przyciskPokazLog->isHidden());
    EXPECT_EQ(okno.Pole(rej::TAKT)->text(), "0");
    EXPECT_EQ(stan[rej::TAKT], 7);
    EXPECT_EQ(stan[rej::TrybMakro], 0);
    EXPECT_TRUE(takty.empty()) << "MAKRO never waits for the clock";
    ASSERT_EQ(Pytani(), std::vector<std::string>{"RAPS"});
    EXPECT_EQ(pytania[0].znak, "START");

    Makro();
    EXPECT_EQ(okno.Pole(pole_statusu::Cykl)->text(), "2");
    EXPECT_EQ(okno.znakStartStop->text(), "STOP");
    EXPECT_EQ(okno.Pole(rej::RAPS)->text(), "0002h\\          2");
    EXPECT_EQ(pytaniaOLog, 1) << "the log file is asked for at the first cycle only";
}

TEST_F(OknoPracy, MikroStajePoKazdejAktywnejFazieAEnterDzialaJakPrzycisk) {
    Wiersz(0, {{pole::S1, "OLR"}, {pole::S2, "ORR"}, {pole::D2, "IA"}});
    stan[rej::LR] = 5;
    stan[rej::RR] = 7;
    // The second pause is ended by Enter, typed on the focused button; the
    // focus goes on to the next stop's question box, never under the panel.
    QWidget* poEnterze = nullptr;
    naTakt = {[this] { Kliknij(okno.przyciskNastepnyTakt); },
              [&] {
                  Nacisnij(okno.przyciskNastepnyTakt, Qt::Key_Return);
                  poEnterze = okno.focusWidget();
              }};
    Mikro();
    EXPECT_EQ(poEnterze, okno.Pole(rej::BUS));
    EXPECT_EQ(takty, (std::vector<QString>{"1", "2", "6"}));
    EXPECT_EQ(Pytani(), (std::vector<std::string>{"BUS", "BUS", "A", "RAPS"}));
    EXPECT_EQ(stan[rej::A], 7);
    EXPECT_EQ(okno.Pole(rej::A)->text(), "0007h\\          7");
    EXPECT_EQ(okno.znakStartStop->text(), "STOP");
    EXPECT_TRUE(okno.przyciskNastepnyTakt->isHidden());
    EXPECT_EQ(stan[rej::TrybMikro], 0);
}

TEST_F(OknoPracy, PustyMikrorozkazWMikroStajeRaz) {
    Mikro();
    EXPECT_EQ(takty, std::vector<QString>{"1"});
    EXPECT_EQ(stan[rej::RAPS], 1);
}

TEST_F(OknoPracy, PytanieOtwieraPusteZolteIPrzeciagalnePole) {
    stan[rej::RR] = 0x12;
    Wiersz(0, {{pole::S2, "ORR"}, {pole::D2, "IA"}});
    Makro();
    ASSERT_GE(pytania.size(), 1u);
    EXPECT_EQ(pytania[0].rejestr, "BUS");
    EXPECT_EQ(pytania[0].tekst, "");
    EXPECT_TRUE(pytania[0].zolte);
    EXPECT_TRUE(pytania[0].otwarte);
    EXPECT_TRUE(pytania[0].przeciagalne);
    // After the answer every box is closed again and shows the true value.
    for (int k = 1; k <= 29; ++k) {
        EXPECT_FALSE(okno.Edit(k)->Otwarte()) << k;
        EXPECT_FALSE(okno.Edit(k)->Podswietlone()) << k;
    }
    EXPECT_EQ(okno.Pole(rej::A)->text(), "0012h\\          18");
}

struct PrzypadekOdpowiedzi {
    int wartosc; // the new value of BUS
    const char* wpisane;
    bool dobra;
    const char* wLogu; // the logged answer; empty when right
};

void PrintTo(const PrzypadekOdpowiedzi& p, std::ostream* os) {
    *os << '"' << p.wpisane << "\" for " << p.wartosc;
}

class OdpowiedziNaPytanie : public OknoPracy, public ::testing::WithParamInterface<PrzypadekOdpowiedzi> {};

TEST_P(OdpowiedziNaPytanie, FormyOdpowiedzi) {
    const auto& p = GetParam();
    stan[rej::RR] = static_cast<std::int16_t>(p.wartosc);
    Wiersz(0, {{pole::S2, "ORR"}});
    odpowiedzi = {Wpisz(QString::fromUtf8(p.wpisane))};
    Makro();
    ASSERT_GE(pytania.size(), 1u);
    EXPECT_EQ(pytania[0].rejestr, "BUS");
    EXPECT_EQ(okno.OdpowiedzDobra(), true) << "the later answers are right";
    EXPECT_EQ(stan.LiczbaBledow, p.dobra ? 0 : 1);
    EXPECT_EQ(okno.Pole(pole_statusu::Bledy)->text(), p.dobra ? "0" : "1");
    const std::string blad = std::string("\rBUS:=") + p.wLogu + "   \t";
    EXPECT_EQ(Log().find(blad) != std::string::npos, !p.dobra) << Log();
    EXPECT_EQ(powiadomienia.liczbaBeepow, p.dobra ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, OdpowiedziNaPytanie,
                         ::testing::Values(PrzypadekOdpowiedzi{0x12, "18", true, ""},
                                           PrzypadekOdpowiedzi{0x12, "12h", true, ""},
                                           PrzypadekOdpowiedzi{0x12, "12H", true, ""},
                                           PrzypadekOdpowiedzi{0x12, "10010b", true, ""},
                                           PrzypadekOdpowiedzi{0x12, "12", false, "000Ch\\  12"},
                                           PrzypadekOdpowiedzi{0x12, "", false, "0000h\\  0"},
                                           PrzypadekOdpowiedzi{0, "", true, ""},
                                           PrzypadekOdpowiedzi{-1, "FFFFh", true, ""},
                                           PrzypadekOdpowiedzi{-1, "65535", false, "0000h\\  0"}));

TEST_F(OknoPracy, EnterZatwierdzaOdpowiedzJakPrzycisk) {
    stan[rej::RR] = 0x12;
    Wiersz(0, {{pole::S2, "ORR"}, {pole::D2, "IA"}});
    QString poOdczycie;
    auto enter = [&](const QString& tekst) {
        return [&, tekst](PoleRejestru* p) {
            testy::Wpisz(p, tekst);
            // The text as the box holds it when the focus has left it.
            QMetaObject::Connection c = QObject::connect(p, &PoleRejestru::Opuszczone,
                                                         [&](PoleRejestru* z) { poOdczycie = z->text(); });
            const int numer = okno.NumerPytania();
            Nacisnij(p, Qt::Key_Return);
            QObject::disconnect(c);
            EXPECT_GT(okno.NumerPytania(), numer) << "Enter confirmed the answer";
            EXPECT_FALSE(p->hasFocus()) << "Enter leaves the box";
        };
    };
    odpowiedzi = {enter("10010b"), enter("13h")};
    Makro();
    ASSERT_EQ(Pytani(), (std::vector<std::string>{"BUS", "A", "RAPS"}));
    EXPECT_EQ(poOdczycie, "0013h\\     19") << "leaving the box reads the answer back";
    EXPECT_EQ(stan.LiczbaBledow, 1) << "BUS right, A wrong";
    EXPECT_EQ(okno.Pole(rej::A)->text(), "0012h\\          18") << "the true value is shown after the answer";
}

TEST_F(OknoPracy, PrzeciagniecieBusNaOtwartePoleAJestOdpowiedzia) {
    stan[rej::RR] = 0x12;
    Wiersz(0, {{pole::S2, "ORR"}, {pole::D2, "IA"}});
    bool naZamkniete = true, naOtwarte = false;
    QString lkPrzed, lkPo;
    odpowiedzi = {Wpisz("12h"), [&](PoleRejestru* a) {
                      // Dropping on a closed box changes nothing.
                      lkPrzed = okno.Pole(rej::LK)->text();
                      naZamkniete = Upusc(okno.Pole(rej::BUS), okno.Pole(rej::LK));
                      lkPo = okno.Pole(rej::LK)->text();
                      naOtwarte = Upusc(okno.Pole(rej::BUS), a);
                  }};
    Makro();
    ASSERT_EQ(Pytani(), (std::vector<std::string>{"BUS", "A", "RAPS"}));
    EXPECT_FALSE(naZamkniete);
    EXPECT_EQ(lkPo, lkPrzed);
    EXPECT_TRUE(naOtwarte);
    EXPECT_EQ(stan.LiczbaBledow, 0);
    EXPECT_TRUE(okno.OdpowiedzDobra());
}

TEST_F(OknoPracy, BledyOcenyIKoniecSymulacji) {
    // Every question of row 0 is answered wrong: BUS, A, RAPS in each cycle.
    stan[rej::RR] = 0x12;
    for (int a = 0; a < 8; ++a)
        Wiersz(a, {{pole::S2, "ORR"}, {pole::D2, "IA"}});
    auto zla = [this](PoleRejestru* p) {
        testy::Wpisz(p, QString::fromStdString(TekstHex(stan[p->Rejestr()] + 1) + "h"));
    };
    for (int i = 0; i < 11; ++i)
        odpowiedzi.push_back(zla);
    for (int c = 0; c < 4; ++c)
        Makro();
    ASSERT_EQ(pytania.size(), 12u);

    // pytania[i] shows the state after i wrong answers.
    const char* oceny[] = {"5", "5", "4", "4", "4", "4", "3", "3", "3", "3", "2", "2"};
    const char* bledy[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "X", "X"};
    const int beepy[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 + 64, 11 + 64};
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(pytania[i].ocena, oceny[i]) << "after " << i << " errors";
        EXPECT_EQ(pytania[i].bledy, bledy[i]) << "after " << i << " errors";
        EXPECT_EQ(pytania[i].beepy, beepy[i]) << "after " << i << " errors";
    }
    EXPECT_EQ(stan.LiczbaBledow, 11);
    EXPECT_EQ(stan[rej::OCENA], 2);
    EXPECT_TRUE(okno.TloNiedostateczne());
    EXPECT_EQ(okno.palette().color(QPalette::Window), TTRYB_RUN::KolorNiedostateczny);
    const std::string tekst = Log();
    const std::string linie = "\r\r\r\tOCENA NIEDOSTATECZNA !!!!\r\r";
    ASSERT_NE(tekst.find(linie), std::string::npos);
    EXPECT_EQ(tekst.find(linie), tekst.rfind(linie)) << "the failing lines are written once";

    // The end of the simulation: the summary, then everything zeroed but the colour.
    Kliknij(okno.przyciskZerowanie);
    EXPECT_NE(Log().find(" Ocena końcowa :\t2"), std::string::npos);
    EXPECT_NE(Log().find(" Ilość błędów  :\t11"), std::string::npos);
    EXPECT_EQ(stan.LiczbaBledow, 0);
    EXPECT_EQ(stan[rej::OCENA], 5);
    EXPECT_EQ(okno.Pole(pole_statusu::Bledy)->text(), "0");
    EXPECT_EQ(okno.Pole(rej::OCENA)->text(), "5");
    EXPECT_EQ(okno.palette().color(QPalette::Window), TTRYB_RUN::KolorNiedostateczny);
    EXPECT_FALSE(log.PlikLoguWybrany);
    EXPECT_TRUE(log.LogWlaczony);
    EXPECT_TRUE(stan.LogujWartosci) << "the next simulation logs its values from its first cycle";

    // A new error counts from 1 again, with no second failing notice.
    odpowiedzi = {zla};
    pytania.clear();
    const int beepyPrzed = powiadomienia.liczbaBeepow;
    Makro();
    EXPECT_EQ(pytaniaOLog, 2) << "the next simulation asks for its log file again";
    EXPECT_EQ(stan.LiczbaBledow, 1);
    EXPECT_EQ(okno.Pole(pole_statusu::Bledy)->text(), "1");
    EXPECT_EQ(okno.Pole(rej::OCENA)->text(), "5");
    EXPECT_EQ(powiadomienia.liczbaBeepow, beepyPrzed + 1);
}

TEST_F(OknoPracy, PlikLoguPytanyWMikroZawszeAWMakroTylkoPrzyWlaczonymLogu) {
    okno.WybierzPlikLogu = [this] { ++pytaniaOLog; }; // the flags stay as they are
    struct {
        bool mikro, wybrany, wlaczony, pyta;
    } przypadki[] = {
        {false, false, true, true}, {false, false, false, false}, {false, true, true, false},
        {true, false, true, true},  {true, false, false, true},   {true, true, false, false},
        {true, true, true, false},  {false, true, false, false},
    };
    for (const auto& p : przypadki) {
        log.PlikLoguWybrany = p.wybrany;
        log.LogWlaczony = p.wlaczony;
        pytaniaOLog = 0;
        if (p.mikro)
            Mikro();
        else
            Makro();
        EXPECT_EQ(pytaniaOLog, p.pyta ? 1 : 0)
            << (p.mikro ? "MIKRO" : "MAKRO") << " chosen " << p.wybrany << " on " << p.wlaczony;
    }
}

TEST_F(OknoPracy, OdmowaLoguTrwaDoKoncaSymulacji) {
    // The user declines the log file: the save dialog turns the log off.
    okno.WybierzPlikLogu = [this] {
        ++pytaniaOLog;
        log.PlikLoguWybrany = true;
        log.LogWlaczony = false;
    };
    Makro();
    Mikro();
    Makro();
    EXPECT_EQ(pytaniaOLog, 1);
    Kliknij(okno.przyciskZerowanie);
    EXPECT_EQ(magazyn.liczbaZapisow, 0) << "no log file, nothing written";
    Mikro();
    EXPECT_EQ(pytaniaOLog, 2) << "a new simulation asks again";
}

TEST_F(OknoPracy, SymulacjaBezBledowKonczySieOcenaPiec) {
    Makro();
    Kliknij(okno.przyciskZerowanie);
    EXPECT_NE(Log().find(" Ocena końcowa :\t5"), std::string::npos);
    EXPECT_NE(Log().find(" Ilość błędów  :\t0"), std::string::npos);
}

TEST_F(OknoPracy, ZerowanieRejestrowIPol) {
    stan[rej::RR] = 0x12;
    stan[rej::INT] = 1;
    Wiersz(0, {{pole::S2, "ORR"}, {pole::D2, "IA"}});
    Makro();
    Makro();
    okno.WybierzPlikLogu = nullptr; // this simulation runs without a log file
    Kliknij(okno.przyciskZerowanie);
    for (const UkladPola& u : UkladPol()) {
        const QString tekst = okno.Edit(u.edit)->text();
        if (u.rejestr == rej::RBPS)
            EXPECT_EQ(tekst, "000000000000h\\");
        else if (u.rejestr == rej::OCENA)
            EXPECT_EQ(tekst, "5");
        else if (u.rejestr == rej::MAV)
            EXPECT_EQ(tekst, "1");
        else if (u.rodzaj == RodzajPola::Wartosc)
            EXPECT_EQ(tekst, "0000h\\                0") << u.edit;
        else
            EXPECT_EQ(tekst, "0") << u.edit;
    }
    EXPECT_EQ(stan[rej::A], 0);
    EXPECT_EQ(stan[rej::INT], 1) << "INT survives the zeroing";
    Makro();
    EXPECT_EQ(okno.Pole(pole_statusu::Cykl)->text(), "3") << "the cycle count goes on";
}

TEST_F(OknoPracy, OknaNieDaSieZamknacWCzasieCyklu) {
    bool widoczneWCzasie = false, wyjscieUkryte = false, logUkryty = false;
    odpowiedzi = {[&](PoleRejestru*) {
        okno.close();
        okno.reject();
        Nacisnij(&okno, Qt::Key_Escape);
        widoczneWCzasie = okno.isVisible();
        wyjscieUkryte = okno.przyciskWyjscie->isHidden();
        logUkryty = okno.przyciskPokazLog->isHidden();
    }};
    Makro();
    EXPECT_TRUE(widoczneWCzasie);
    EXPECT_TRUE(wyjscieUkryte);
    EXPECT_TRUE(logUkryty);
    EXPECT_TRUE(okno.isVisible());
    Kliknij(okno.przyciskWyjscie);
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(OknoPracy, ZasadyKlawiszyOtwartegoPola) {
    PoleRejestru* a = okno.Pole(rej::A);
    okno.OtworzPole(a, false);
    EXPECT_TRUE(a->Otwarte());
    EXPECT_FALSE(a->Przeciagalne()) << "a box open for editing is not dragged";
    a->clear();
    testy::Wpisz(a, "1a-Hx*G");
    EXPECT_EQ(a->text(), "1a-H");
    const int przed = powiadomienia.liczbaBeepow;
    Nacisnij(a, Qt::Key_G);
    EXPECT_EQ(powiadomienia.liczbaBeepow, przed + 1);
    Nacisnij(a, Qt::Key_Shift);
    Nacisnij(a, Qt::Key_5);
    Nacisnij(a, Qt::Key_Backspace);
    EXPECT_EQ(powiadomienia.liczbaBeepow, przed + 1);
    okno.Wybielanie_Edit();
    EXPECT_FALSE(a->Otwarte());
    EXPECT_TRUE(a->Przeciagalne());

    // Fixed boxes never open.
    for (int n : {rej::ZNAK, rej::RBPS, rej::OCENA, rej::TAKT}) {
        okno.OtworzPole(okno.Pole(n), false);
        EXPECT_FALSE(okno.Pole(n)->Otwarte()) << n;
        EXPECT_EQ(okno.Pole(n)->focusPolicy(), Qt::NoFocus) << n;
    }
}

struct PrzypadekUpuszczenia {
    int cel;
    const char* tekst;
};

void PrintTo(const PrzypadekUpuszczenia& p, std::ostream* os) {
    *os << "register " << p.cel;
}

class UpuszczanieWartosci : public OknoPracy, public ::testing::WithParamInterface<PrzypadekUpuszczenia> {};

TEST_P(UpuszczanieWartosci, TekstWOtwartymPolu) {
    okno.Pole(rej::A)->setText("1234h\\          4660");
    PoleRejestru* cel = okno.Pole(GetParam().cel);
    okno.OtworzPole(cel, false);
    EXPECT_TRUE(Upusc(okno.Pole(rej::A), cel));
    EXPECT_EQ(cel->text(), GetParam().tekst);
    EXPECT_TRUE(cel->DoOdczytu());
}

INSTANTIATE_TEST_SUITE_P(Cele, UpuszczanieWartosci,
                         ::testing::Values(PrzypadekUpuszczenia{rej::LK, "0034h"},
                                           PrzypadekUpuszczenia{rej::LR, "0034h"},
                                           PrzypadekUpuszczenia{rej::RAPS, "0034h"},
                                           PrzypadekUpuszczenia{rej::BUS, "1234h"},
                                           PrzypadekUpuszczenia{rej::X, "1234h"}));

TEST_F(OknoPracy, PoEdycjiOdczytIZapisNaStronieEdycji) {
    PoleRejestru* lk = okno.Pole(rej::LK);
    okno.zakladki->setCurrentIndex(TTRYB_RUN::StronaEdycjiNr);
    okno.OtworzPole(lk, false);
    lk->setText("200");
    okno.Edycja_rejestru(lk);
    EXPECT_EQ(lk->text(), "0048h\\     72");
    EXPECT_EQ(stan[rej::LK], 72);
    EXPECT_NE(Log().find(" Zmiana zawartości rejestru LK - nowa wartość to 72"), std::string::npos);

    okno.zakladki->setCurrentIndex(0);
    okno.OtworzPole(lk, false);
    lk->setText("5");
    okno.Edycja_rejestru(lk);
    EXPECT_EQ(lk->text(), "0005h\\     5") << "read back all the same";
    EXPECT_EQ(stan[rej::LK], 72) << "away from the \"Edycja\" page nothing is stored";
}

TEST_F(OknoPracy, EnterNaStronieEdycjiZamykaPoleIZapisujeWartosc) {
    okno.activateWindow();
    ASSERT_TRUE(CzekajAz([&] { return okno.isActiveWindow(); }));
    okno.zakladki->setCurrentIndex(TTRYB_RUN::StronaEdycjiNr);
    PoleRejestru* lr = okno.Pole(rej::LR);
    okno.OtworzPole(lr, false); // leaves the LK box the page opened
    ASSERT_TRUE(lr->hasFocus());
    EXPECT_EQ(lr->text(), "0000h") << "an open box keeps its first five characters";
    lr->clear();
    testy::Wpisz(lr, "300");
    Nacisnij(lr, Qt::Key_Return);
    EXPECT_FALSE(lr->Otwarte());
    EXPECT_TRUE(okno.zakladki->hasFocus());
    EXPECT_EQ(lr->text(), "002Ch\\     44");
    EXPECT_EQ(stan[rej::LR], 44);
}

TEST_F(OknoPracy, PokazWierszZaznaczaAdresZSasiadami) {
    struct {
        int v;
        int wiersz;
    } przypadki[] = {{0, 0}, {5, 5}, {254, 254}, {255, 255}};
    for (const auto& p : przypadki) {
        okno.PokazWiersz(&tabelaPAO, p.v);
        EXPECT_EQ(BiezacyWiersz(&tabelaPAO), p.wiersz) << p.v;
    }
    UstawKomorke(&tabelaPAO, 10, 1);
    okno.PokazWiersz(&tabelaPAO, -1);
    okno.PokazWiersz(&tabelaPAO, 256);
    EXPECT_EQ(BiezacyWiersz(&tabelaPAO), 10);

    // Every change of row refills the description box.
    QSignalSpy zmiany(tabelaPAO.selectionModel(), &QItemSelectionModel::currentChanged);
    okno.PokazWiersz(&tabelaPAO, 0);
    EXPECT_EQ(zmiany.count(), 2) << "address 0 has no row above: two changes of row";
}

// Where a widget lies in the window's own coordinates.
QRect WOknie(const QWidget* w, const QWidget* okno) {
    return {w->mapTo(okno, QPoint(0, 0)), w->size()};
}

TEST_F(OknoPracy, PolaRejestrowNaSwoichMiejscach) {
    enum Rodzaj { Wartosc, Flaga, Kod, Status };
    struct {
        int edit, rejestr;
        const char* podpis;
        Rodzaj rodzaj;
        int x, y, w;
    } pola[] = {
        {1, rej::LK, "LK", Wartosc, 60, 247, 149},
        {2, rej::A, "A", Wartosc, 240, 247, 147},
        {3, rej::MQ, "MQ", Wartosc, 416, 247, 146},
        {4, rej::X, "X", Wartosc, 592, 247, 145},
        {5, rej::RAP, "RAP", Wartosc, 60, 311, 148},
        {6, rej::LALU, "LALU", Wartosc, 240, 311, 146},
        {7, rej::RALU, "RALU", Wartosc, 416, 311, 146},
        {14, rej::ALU, "ALU", Wartosc, 328, 369, 143},
        {11, rej::RBP, "RBP", Wartosc, 60, 369, 147},
        {8, rej::ZNAK, "ZNAK", Flaga, 592, 311, 13},
        {9, rej::XRO, "XRO", Flaga, 652, 311, 13},
        {10, rej::OFF, "OFF", Flaga, 712, 311, 13},
        {12, rej::MAV, "MAV", Flaga, 240, 369, 13},
        {15, rej::INT, "INT", Flaga, 507, 369, 13},
        {13, rej::IA, "IA", Flaga, 284, 369, 13},
        {16, rej::BUS, "BUS", Wartosc, 61, 408, 146},
        {17, rej::RR, "RR", Wartosc, 234, 431, 142},
        {18, rej::LR, "LR", Wartosc, 410, 431, 141},
        {19, rej::RI, "RI", Wartosc, 586, 431, 141},
        {22, rej::RBPS, "RBPS", Kod, 240, 495, 133},
        {23, rej::RAPS, "RAPS", Wartosc, 416, 495, 133},
        {24, rej::RAE, "RAE", Wartosc, 592, 495, 133},
        {20, rej::OCENA, "Ocena", Status, 452, 124, 13},
        {21, rej::TAKT, "Takt", Status, 452, 163, 13},
        {25, rej::l, "L", Wartosc, 332, 469, 128},
        {26, rej::r, "R", Wartosc, 512, 469, 126},
        {27, rej::aa, "SUM", Wartosc, 420, 508, 134},
        {28, pole_statusu::Cykl, "Cykl", Status, 448, 180, 42},
        {29, pole_statusu::Bledy, "Błędy", Status, 452, 141, 13},
    };
    for (const auto& p : pola) {
        PoleRejestru* pole = okno.Edit(p.edit);
        ASSERT_NE(pole, nullptr) << p.edit;
        EXPECT_EQ(pole->objectName(), QStringLiteral("Edit%1").arg(p.edit));
        EXPECT_EQ(okno.Pole(p.rejestr), pole) << p.edit;
        EXPECT_EQ(WOknie(pole, &okno), QRect(p.x, p.y, p.w, p.rodzaj == Status ? 17 : 22)) << p.edit;
        EXPECT_EQ(okno.Podpis(p.edit)->text(), QString::fromUtf8(p.podpis)) << p.edit;
        // Only value boxes open, take the focus, are dragged and take drops.
        const bool wartosc = p.rodzaj == Wartosc;
        EXPECT_EQ(pole->Stale(), !wartosc) << p.edit;
        EXPECT_EQ(pole->Przeciagalne(), wartosc) << p.edit;
        EXPECT_EQ(pole->acceptDrops(), wartosc) << p.edit;
        EXPECT_EQ(pole->focusPolicy(), Qt::NoFocus) << p.edit;
    }
    for (int n : {rej::RR_X, rej::RR_S, rej::RR_I, rej::TrybMakro, rej::TrybMikro})
        EXPECT_EQ(okno.Pole(n), nullptr) << n;
}

TEST_F(OknoPracy, UkladNapisyIKolory) {
    struct {
        const char* nazwa;
        const char* tekst; // nullptr: a frame or a strip without text
        QRect miejsce;     // window coordinates; a size of 0: only the position; QRect(): neither
    } kontrolki[] = {
        {"Label1", "Pamięć Mikroprogramu", {44, 0, 0, 0}},
        {"Label2", "Pamięć Operacyjna", {556, -1, 0, 0}},
        {"RamkaStatusu", nullptr, {446, 120, 73, 99}},
        {"RamkaOpisu", nullptr, {534, 120, 249, 99}},
        {"Notebook1", nullptr, {16, 134, 425, 65}},
        {"TabSet1", nullptr, {16, 196, 425, 21}},
        {"Panel4", nullptr, {16, 120, 426, 99}},
        {"Button1", "Następny Takt", {320, 132, 117, 29}},
        {"Button3", "Zatwierdź", {320, 180, 117, 29}},
        {"CheckBox1", "Zezwolenie na przerwania", {532, 359, 0, 0}},
        {"BitBtn2", "&Wyjście", {66, 461, 97, 33}},
        {"BitBtn5", "Pokaż Log", {66, 509, 97, 33}},
        {"BitBtn1", "&MAKRO", {}},
        {"BitBtn3", "M&IKRO", {}},
        {"BitBtn4", "&Wyzerowanie REJESTRÓW", {}},
        {"Label9", "Ocena", {}},
        {"Label46", "Błędy", {}},
        {"Label10", "Takt", {}},
        {"Label45", "Cykl", {}},
        {"Label37", "STOP", {}},
    };
    for (const auto& k : kontrolki) {
        const QWidget* w = okno.findChild<QWidget*>(QString::fromLatin1(k.nazwa));
        ASSERT_NE(w, nullptr) << k.nazwa;
        if (k.tekst) {
            const QString tekst = QString::fromUtf8(k.tekst);
            if (auto* l = qobject_cast<const QLabel*>(w))
                EXPECT_EQ(l->text(), tekst) << k.nazwa;
            else if (auto* b = qobject_cast<const QAbstractButton*>(w))
                EXPECT_EQ(b->text(), tekst) << k.nazwa;
            else
                ADD_FAILURE() << k.nazwa << " has no text";
        }
        if (k.miejsce == QRect()) continue;
        const QRect w_oknie = WOknie(w, &okno);
        if (k.miejsce.size().isEmpty())
            EXPECT_EQ(w_oknie.topLeft(), k.miejsce.topLeft()) << k.nazwa;
        else
            EXPECT_EQ(w_oknie, k.miejsce) << k.nazwa;
    }
    for (int i = 0; i < 6; ++i) {
        const QLabel* l = okno.Opis[std::size_t(i)];
        EXPECT_EQ(l->objectName(), QStringLiteral("Label%1").arg(3 + i));
        EXPECT_EQ(WOknie(l, &okno).topLeft(), QPoint(538, 123 + 15 * i)) << i;
        EXPECT_EQ(l->text(), "");
    }
    for (int i = 0; i < 4; ++i) {
        const auto k = std::size_t(i);
        EXPECT_EQ(okno.PolaNazwy[k]->objectName(), QStringLiteral("Label%1").arg(33 + i));
        EXPECT_EQ(okno.PolaOpisy[k]->objectName(), QStringLiteral("Label%1").arg(41 + i));
        EXPECT_EQ(WOknie(okno.PolaNazwy[k], &okno).y(), 128 + 20 * i);
        EXPECT_EQ(WOknie(okno.PolaOpisy[k], &okno).y(), 128 + 20 * i);
        EXPECT_EQ(okno.PolaNazwy[k]->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_EQ(okno.PolaOpisy[k]->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_TRUE(okno.PolaOpisy[k]->font().italic());
    }

    auto kolor = [this](const char* nazwa) {
        return okno.findChild<QLabel*>(QString::fromLatin1(nazwa))->palette().color(QPalette::WindowText);
    };
    const QColor morski(0, 128, 128);
    EXPECT_EQ(kolor("Label9"), morski);
    EXPECT_EQ(kolor("Label46"), morski);
    EXPECT_EQ(kolor("Label10"), QColor(Qt::yellow));
    EXPECT_EQ(kolor("Label45"), QColor(Qt::yellow));
    EXPECT_EQ(kolor("Label37"), TTRYB_RUN::KolorStop);
    EXPECT_TRUE(okno.znakStartStop->font().bold());
    EXPECT_TRUE(okno.znakStartStop->font().italic());
    EXPECT_TRUE(okno.napisPM->font().bold());
    EXPECT_TRUE(okno.napisPAO->font().bold());

    ASSERT_EQ(okno.zakladki->count(), 2);
    EXPECT_EQ(okno.zakladki->tabText(0), "Praca Procesora");
    EXPECT_EQ(okno.zakladki->tabText(1), "Edycja");
    EXPECT_EQ(okno.zakladki->currentIndex(), 0);
    EXPECT_TRUE(okno.isMaximized());

    // The sign turns red while a cycle runs and blue again at its end.
    QColor wCzasie;
    odpowiedzi = {[&](PoleRejestru*) { wCzasie = kolor("Label37"); }};
    Makro();
    EXPECT_EQ(wCzasie, QColor(Qt::red));
    EXPECT_EQ(kolor("Label37"), TTRYB_RUN::KolorStop);
}

TEST_F(OknoPracy, TabeleWOknie) {
    EXPECT_EQ(tabelaPM.parentWidget(), &okno);
    EXPECT_EQ(tabelaPAO.parentWidget(), &okno);
    EXPECT_EQ(tabelaPM.geometry(), QRect(18, 16, 498, 99));
    EXPECT_EQ(tabelaPAO.geometry(), QRect(536, 16, 243, 99));
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(tabelaPM.columnWidth(k), k < 10 ? 39 : 40) << k;
    EXPECT_EQ(tabelaPAO.columnWidth(0), 40);
    EXPECT_EQ(tabelaPAO.columnWidth(1), 132);
    EXPECT_EQ(tabelaPAO.columnWidth(2), 52);
    for (const QTableView* t : {&tabelaPM, &tabelaPAO}) {
        EXPECT_EQ(t->font().family(), "System");
        EXPECT_TRUE(t->font().bold());
    }
    EXPECT_TRUE(tabelaPAO.isColumnHidden(3));
    EXPECT_EQ(tabelaPAO.rowHeight(5), 24);
    EXPECT_FALSE(tabelaPM.focusPolicy() & Qt::TabFocus);

    // End never moves; Right stops at the hexadecimal column.
    UstawKomorke(&tabelaPAO, 3, 2);
    Nacisnij(&tabelaPAO, Qt::Key_Right);
    EXPECT_EQ(BiezacaKolumna(&tabelaPAO), 2);
    Nacisnij(&tabelaPAO, Qt::Key_End);
    EXPECT_EQ(BiezacyWiersz(&tabelaPAO), 3);
    EXPECT_EQ(BiezacaKolumna(&tabelaPAO), 2);
    UstawKomorke(&tabelaPAO, 3, 1);
    Nacisnij(&tabelaPAO, Qt::Key_Right);
    EXPECT_EQ(BiezacaKolumna(&tabelaPAO), 2);

    // Showing the window goes to address 0 in both tables.
    UstawKomorke(&tabelaPM, 40, 3);
    okno.hide();
    okno.show();
    EXPECT_EQ(BiezacyWiersz(&tabelaPM), 0);
    EXPECT_EQ(BiezacyWiersz(&tabelaPAO), 0);

    // The tables show the memories as they change, and edit nothing here.
    pm.UstawPole(40, pole::S2, "OA");
    pao.Ustaw(40, 0x00FF, FormatKomorki::DA);
    EXPECT_EQ(TekstKomorki(&tabelaPM, 40, pole::S2), "OA");
    EXPECT_EQ(TekstKomorki(&tabelaPAO, 40, 2), "00FF");
    UstawKomorke(&tabelaPM, 40, pole::S2);
    for (Qt::Key k : {Qt::Key_Insert, Qt::Key_Delete})
        Nacisnij(&tabelaPM, k);
    KliknijDwukrotnieKomorke(&tabelaPM, 40, pole::S2);
    KliknijDwukrotnieKomorke(&tabelaPAO, 40, 2);
    Przetworz();
    EXPECT_EQ(QApplication::activeModalWidget(), &okno) << "no dialog opened";
    EXPECT_EQ(pm.CzytajPole(40, pole::S2), "OA");
    EXPECT_EQ(pao.Czytaj(40).slowo, 0x00FF);
}

TEST_F(OknoPracy, PrzerwaniaIPokazLogu) {
    EXPECT_TRUE(okno.zezwoleniePrzerwan->isChecked());
    stan.PrzerwaniaUzbrojone = true;
    Kliknij(okno.zezwoleniePrzerwan);
    EXPECT_FALSE(okno.zezwoleniePrzerwan->isChecked());
    EXPECT_FALSE(stan.PrzerwaniaUzbrojone);
    EXPECT_FALSE(okno.PrzerwaniaDozwolone());
    stan.PrzerwaniaUzbrojone = true;
    Kliknij(okno.zezwoleniePrzerwan);
    EXPECT_FALSE(stan.PrzerwaniaUzbrojone) << "ticking disarms too";

    Makro();
    const int zapisyPrzed = magazyn.liczbaZapisow;
    int pokazane = 0;
    okno.PokazLogi = [&] {
        ++pokazane;
        EXPECT_GT(magazyn.liczbaZapisow, zapisyPrzed) << "the log is flushed before it is shown";
    };
    Kliknij(okno.przyciskPokazLog);
    EXPECT_EQ(pokazane, 1);
}

} // namespace
TEST_F(OknoPracy, PanelPolPokazujeTekstyWstawiaczyZOdstepami) {
    okno.PokazPole(pole::S1, 2);
    okno.PokazPole(pole::Przesuniecie, 1);
    EXPECT_EQ(okno.PolaNazwy[0]->text(), "S1");
    EXPECT_EQ(okno.PolaOpisy[0]->text(), " OLR        LR -> BUS") << "leading blank of the item text kept";
    EXPECT_EQ(okno.PolaNazwy[1]->text(), "D2");
    okno.KoniecMikrorozkazu();
    EXPECT_EQ(okno.PolaOpisy[0]->text(), "");
}

} // namespace kantrix::testy
