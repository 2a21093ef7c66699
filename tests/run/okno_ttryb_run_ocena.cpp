// The run window's grading and the end of a simulation: errors counted into
// the mark, the failing colour and lines, the log file asked for and
// declined, zeroing the registers and the boxes, and no way to close the
// window during a cycle.
#include "run/TTRYB_RUN.h"

#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "core/TekstyWartosci.h"
#include "storage/LogPracy.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/OknoPracy.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kantrix::testy {
namespace {

// Four cycles of three questions give twelve records. Eleven answers are wrong and the twelfth
// question, RAPS of the last cycle, is answered right, so the count stops at 11.
TEST_F(OknoPracy, BledyOcenyIKoniecSymulacji) {
    // Every question of row 0 is answered wrong: BUS, A, RAPS in each cycle.
    stan[rej::RR] = 0x12;
    // RAPS moves one row on per cycle, so the rows after 0 need the same fields to raise the same
    // three questions.
    for (int a = 0; a < 8; ++a)
        Wiersz(a, {{pole::S2, "ORR"}, {pole::D2, "IA"}});
    // One more than the true value is wrong for each register asked. This relies on the state
    // holding the new value when the question comes up: RAPS grows by one per cycle, so its old
    // value plus one would be the right answer.
    auto zla = [this](PoleRejestru* p) {
        testy::Wpisz(p, QString::fromStdString(TekstHex(stan[p->Rejestr()] + 1) + "h"));
    };
    for (int i = 0; i < 11; ++i)
        odpowiedzi.push_back(zla);
    for (int c = 0; c < 4; ++c)
        Makro();
    // Stops here if a question is missing, as the loop below reads twelve records by index.
    ASSERT_EQ(pytania.size(), 12u);

    // pytania[i] shows the state after i wrong answers.
    const char* oceny[] = {"5", "5", "4", "4", "4", "4", "3", "3", "3", "3", "2", "2"};
    // The box has one place, so it shows X from ten errors on, while LiczbaBledow keeps the real
    // number.
    const char* bledy[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "X", "X"};
    // One beep per error, and 64 more once, when the mark falls to 2: 74 after ten errors, 75
    // after eleven.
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
    // The first and the last occurrence are the same one. The eleventh error came after the mark
    // had already fallen to 2, so it must not write the lines again.
    EXPECT_EQ(tekst.find(linie), tekst.rfind(linie)) << "the failing lines are written once";

    // The end of the simulation: the summary, then everything zeroed but the colour.
    Kliknij(okno.przyciskZerowanie);
    // The summary has to be written before the counters are cleared; the wrong order would log
    // mark 5 and no errors.
    EXPECT_NE(Log().find(" Ocena końcowa :\t2"), std::string::npos);
    EXPECT_NE(Log().find(" Ilość błędów  :\t11"), std::string::npos);
    EXPECT_EQ(stan.LiczbaBledow, 0);
    EXPECT_EQ(stan[rej::OCENA], 5);
    EXPECT_EQ(okno.Pole(pole_statusu::Bledy)->text(), "0");
    EXPECT_EQ(okno.Pole(rej::OCENA)->text(), "5");
    EXPECT_EQ(okno.palette().color(QPalette::Window), TTRYB_RUN::KolorNiedostateczny);
    // Clearing this flag is what makes the next cycle ask for a log file, as the count of 2 below
    // confirms.
    EXPECT_FALSE(log.PlikLoguWybrany);
    EXPECT_TRUE(log.LogWlaczony);
    EXPECT_TRUE(stan.LogujWartosci) << "the next simulation logs its values from its first cycle";

    // A new error counts from 1 again, with no second failing notice.
    odpowiedzi = {zla};
    pytania.clear();
    // Taken as a difference, because the beeps of the first simulation are still in the total.
    const int beepyPrzed = powiadomienia.liczbaBeepow;
    Makro();
    EXPECT_EQ(pytaniaOLog, 2) << "the next simulation asks for its log file again";
    EXPECT_EQ(stan.LiczbaBledow, 1);
    EXPECT_EQ(okno.Pole(pole_statusu::Bledy)->text(), "1");
    EXPECT_EQ(okno.Pole(rej::OCENA)->text(), "5");
    EXPECT_EQ(powiadomienia.liczbaBeepow, beepyPrzed + 1);
}

// The eight rows are all combinations of the three flags. A question comes when no file is chosen
// and either the cycle is MIKRO or the log is on; a chosen file silences both modes.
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
        // Set again before each cycle, so that no case depends on what the one before it left
        // behind.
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

// Declining marks the file as chosen and turns the log off, and the first of these flags is what
// keeps the next two cycles from asking. Zeroing ends the simulation and drops that mark.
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
    // MIKRO asks whether the log is on or off, so the second question does not depend on the log
    // having been turned on again.
    Mikro();
    EXPECT_EQ(pytaniaOLog, 2) << "a new simulation asks again";
}

// The lower bound of the grading: zeroing after one faultless cycle still writes a full summary,
// with mark 5 and an explicit 0 errors.
TEST_F(OknoPracy, SymulacjaBezBledowKonczySieOcenaPiec) {
    Makro();
    Kliknij(okno.przyciskZerowanie);
    EXPECT_NE(Log().find(" Ocena końcowa :\t5"), std::string::npos);
    EXPECT_NE(Log().find(" Ilość błędów  :\t0"), std::string::npos);
}

// Two cycles first give A, BUS, RAPS and the cycle count values other than zero, so the zeroing
// has something to clear.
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
        // The single registers are tested before the kinds, because OCENA and MAV do not go back
        // to 0 and would otherwise be held to the general rule. RBPS shows twelve hexadecimal
        // digits and no decimal part.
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
    // The state is read here, not the box, since zeroing treats the two apart.
    EXPECT_EQ(stan[rej::INT], 1) << "INT survives the zeroing";
    // Two cycles ran before the zeroing, so this one must be counted as the third.
    Makro();
    EXPECT_EQ(okno.Pole(pole_statusu::Cykl)->text(), "3") << "the cycle count goes on";
}

// The attempts are made from inside an answer, which is the moment a cycle is surely under way.
// Three ways out are tried: close(), reject() and Escape. Afterwards the exit button must work, so
// the block ends with the cycle.
TEST_F(OknoPracy, OknaNieDaSieZamknacWCzasieCyklu) {
    // Starting at false, these also catch the case where the question never came up.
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

} // namespace
} // namespace kantrix::testy
