// The cycle as the window drives it: one step to each place where the
// student must act (a MIKRO pause, a question), nothing done between the
// stops, the answer or the next phase handed in, and the questions, grades,
// log items, interrupts and beeps in their order.
#include "test_procesor_wspolne.h"

#include "core/Kodowanie.h"
#include "storage/PrzykladoweProgramy.h"
#include "pm/PrzykladowyMikroprogram.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kantrix::testy {
namespace {

using Linie_t = std::vector<std::string>;

class CyklKrokami : public MaszynaTestowa {
protected:
    MagazynWPamieci magazyn;

    CyklKrokami() {
        log.RozpocznijLog(magazyn, 1);
        log.PlikLoguWybrany = true;
    }

    // Where the cycle stands, as "Takt 2", "? A" or "koniec".
    std::string Gdzie() const {
        switch (procesor.Stan()) {
        case Postoj::Takt: return "Takt " + std::to_string(stan[rej::TAKT]);
        case Postoj::Pytanie: return "? " + std::string(NazwaRejestru(procesor.PytanyRejestr()));
        case Postoj::Bezczynny: break;
        }
        return "koniec";
    }

    // Runs a cycle step by step; each question gets the answer
    // `odpowiedz(n, value)`. Returns every stop; at each one the view's
    // last call is the stop's own ("Takt" or the question).
    template <class F> Linie_t Kroki(bool mikro, F odpowiedz) {
        stan[mikro ? rej::TrybMikro : rej::TrybMakro] = 1;
        Linie_t postoje;
        procesor.Rozpocznij();
        for (int i = 0; i < 100 && procesor.Trwa(); ++i) {
            postoje.push_back(Gdzie());
            const std::string ostatni = widok.Zapis.empty() ? "" : widok.Zapis.back();
            if (procesor.Stan() == Postoj::Takt) {
                EXPECT_EQ(ostatni, "Takt") << postoje.back();
                procesor.NastepnyTakt();
            } else {
                EXPECT_EQ(ostatni.rfind("? ", 0), 0u) << postoje.back() << ": " << ostatni;
                procesor.Odpowiedz(odpowiedz(procesor.PytanyRejestr(), procesor.PytanaWartosc()));
            }
        }
        postoje.push_back(Gdzie());
        return postoje;
    }
    Linie_t Kroki(bool mikro) {
        return Kroki(mikro, [](int, std::int16_t w) { return w; });
    }
    std::string Log() const { return ZCp1250(log.Bufor()); }
};

TEST_F(CyklKrokami, StajeTylkoTamGdzieStudentDziala) {
    struct {
        const char* nazwa;
        Pola wiersz;
        bool mikro;
        Linie_t postoje;
    } przypadki[] = {
        {"pusty MAKRO", {}, false, {"? RAPS", "koniec"}},
        {"pusty MIKRO", {}, true, {"Takt 1", "? RAPS", "koniec"}},
        {"przesłania MIKRO",
         {{pole::S1, "OLR"}, {pole::S2, "ORR"}, {pole::D2, "IA"}},
         true,
         {"Takt 1", "? BUS", "Takt 2", "? BUS", "? A", "Takt 6", "? RAPS", "koniec"}},
        {"ALU i ZNAK po pytaniu",
         {{pole::S1, "IALU"}, {pole::ALU, "ADS"}},
         false,
         {"? LALU", "? ALU", "? RAPS", "koniec"}},
        {"przesunięcie A i MQ",
         {{pole::C1, "SHT"}, {pole::D2, "LRQ"}},
         false,
         {"? A", "? MQ", "? RAPS", "koniec"}},
        {"odczyt pamięci MIKRO",
         {{pole::C1, "RRC"}},
         true,
         {"Takt 1", "Takt 2", "? RBP", "Takt 6", "Takt 6", "? RAPS", "koniec"}},
        {"adres efektywny MIKRO",
         {{pole::C2, "CEA"}},
         true,
         {"Takt 1", "Takt 1", "? l", "? r", "? aa", "Takt 1", "Takt 2", "? RAPS", "koniec"}},
    };
    for (const auto& p : przypadki) {
        stan.Zerowanie_rejestrow();
        pm.KasujWiersz(0);
        Wiersz(0, p.wiersz);
        stan[rej::LR] = 5;
        stan[rej::RR] = 7;
        widok.Wyczysc();
        EXPECT_EQ(Kroki(p.mikro), p.postoje) << p.nazwa;
        EXPECT_EQ(stan[rej::TrybMikro] + stan[rej::TrybMakro], 0) << p.nazwa;
    }
}

TEST_F(CyklKrokami, PoleceniaNieNaCzasNicNieRobia) {
    Wiersz(0, {{pole::S1, "OLR"}});
    stan[rej::LR] = 5;
    stan[rej::TrybMikro] = 1;
    procesor.Rozpocznij();
    ASSERT_EQ(Gdzie(), "Takt 1");
    const std::size_t linie = widok.Zapis.size();
    const std::string log = Log();
    // An answer while no question is open, a second start in mid-cycle.
    EXPECT_EQ(procesor.Odpowiedz(0), Postoj::Takt);
    EXPECT_EQ(procesor.Rozpocznij(), Postoj::Takt);
    EXPECT_EQ(widok.Zapis.size(), linie);
    EXPECT_EQ(Log(), log);
    ASSERT_EQ(procesor.NastepnyTakt(), Postoj::Pytanie);
    // "Następny Takt" at a question.
    EXPECT_EQ(procesor.NastepnyTakt(), Postoj::Pytanie);
    EXPECT_EQ(widok.Zapis.back(), "? BUS 5");
    // Outside a cycle nothing goes on.
    procesor.Odpowiedz(5);
    for (int i = 0; i < 20 && procesor.Trwa(); ++i)
        if (procesor.Stan() == Postoj::Takt)
            procesor.NastepnyTakt();
        else
            procesor.Odpowiedz(procesor.PytanaWartosc());
    ASSERT_FALSE(procesor.Trwa());
    const std::size_t poKoncu = widok.Zapis.size();
    EXPECT_EQ(procesor.NastepnyTakt(), Postoj::Bezczynny);
    EXPECT_EQ(procesor.Odpowiedz(1), Postoj::Bezczynny);
    EXPECT_EQ(widok.Zapis.size(), poKoncu);
}

TEST_F(CyklKrokami, OdpowiedzDokanczaAktualizacjeWKolejnosci) {
    // The answer comes in; then the rest of the register's update: the
    // error, its count and grade, the beep, the true value; then the cycle.
    Wiersz(0, {{pole::S1, "OLR"}});
    stan[rej::LR] = 5;
    stan[rej::TrybMakro] = 1;
    procesor.Rozpocznij();
    ASSERT_EQ(Gdzie(), "? BUS");
    widok.Wyczysc();
    const std::size_t przed = log.Wypelnienie();
    procesor.Odpowiedz(6);
    ASSERT_GE(widok.Zapis.size(), 4u);
    EXPECT_EQ(Linie_t(widok.Zapis.begin(), widok.Zapis.begin() + 4),
              (Linie_t{"Blad BUS 1", "OCENA=5", "Sygnal 1", H("BUS", 5)}));
    EXPECT_NE(
        ZCp1250(log.Bufor().substr(przed)).find("BUS:=0006h\\  6   \t***** BŁĄD *****\tOCENA=5\tBUS:=0005h"),
        std::string::npos)
        << ZCp1250(log.Bufor().substr(przed));
    EXPECT_EQ(stan.BiezacyRejestr, TabelaRejestrow[rej::RAPS].indeksNazwy) << "the next question's register";
}

TEST_F(CyklKrokami, DziesiatyBladWCyklachRazINiedostateczna) {
    // Two questions a cycle (BUS, RAPS), every answer wrong, over six
    // cycles: the failing state and the long beep once, at the tenth.
    Wiersz(0, {{pole::S1, "OLR"}, {pole::TEST, "UNB"}, {pole::NA, "0"}});
    int niedostateczne = 0, dlugie = 0, krotkie = 0;
    for (int cykl = 0; cykl < 6; ++cykl)
        Kroki(cykl % 2 == 1, [](int, std::int16_t w) { return static_cast<std::int16_t>(w + 1); });
    for (const auto& l : widok.Zapis) {
        niedostateczne += l == "Niedostateczna";
        dlugie += l == "Sygnal 2";
        krotkie += l == "Sygnal 1";
    }
    EXPECT_EQ(stan.LiczbaBledow, 12);
    EXPECT_EQ(niedostateczne, 1);
    EXPECT_EQ(dlugie, 1);
    EXPECT_EQ(krotkie, 12);
    EXPECT_EQ(stan[rej::OCENA], 2);
    const std::string log = Log();
    const std::size_t niedost = log.find("\tOCENA NIEDOSTATECZNA !!!!");
    ASSERT_NE(niedost, std::string::npos);
    EXPECT_EQ(log.find("\tOCENA NIEDOSTATECZNA !!!!", niedost + 1), std::string::npos);
}

TEST_F(CyklKrokami, ZlaOdpowiedzLiczySieDoPrzerwania) {
    // The grade's update counts for the armed interrupt generator like any
    // other update: a wrong answer brings the interrupt one update sooner.
    auto poIluAktualizacjach = [this](bool zle) {
        stan.Zerowanie_rejestrow();
        stan.LiczbaBledow = 0;
        stan[rej::INT] = 0;
        stan[rej::LR] = 5;
        stan.PrzerwaniaUzbrojone = true;
        stan.LicznikPrzerwan = 0;
        stan.ProgPrzerwania = 5;
        widok.Wyczysc();
        Kroki(false, [zle](int, std::int16_t w) { return static_cast<std::int16_t>(zle ? w + 1 : w); });
        int rejestry = 0;
        for (const auto& l : widok.Zapis) {
            if (l == "INT=1") return rejestry;
            // The registers' updates, the grade's aside.
            rejestry += l.find('=') != std::string::npos && l.rfind("OCENA=", 0) != 0;
        }
        return -1;
    };
    Wiersz(0, {{pole::S1, "OLR"}, {pole::D1, "IRAP"}});
    const int dobrze = poIluAktualizacjach(false), zle = poIluAktualizacjach(true);
    ASSERT_GT(dobrze, 0);
    EXPECT_EQ(zle, dobrze - 1) << "OCENA=5 shown before it counts as one of the updates";
}

// A whole program run twice: once with every question answered where it is
// asked (WykonajMikrorozkaz with the answers), once stopping at each pause
// and question and handing the answer in from outside, as the window does.
// Both runs must show, log and compute the same, call for call and byte for
// byte, with right and wrong answers, in MAKRO and in MIKRO, with the
// interrupts armed.
struct PrzebiegProgramu {
    MaszynaNagrywajaca m;
    MagazynWPamieci magazyn;

    PrzebiegProgramu(const ProgramPrzykladowy& program, int coKtoraZla) {
        WczytajPrzykladowyMikroprogram(m.pm);
        WczytajProgram(program, m.pao);
        m.log.RozpocznijLog(magazyn, 1);
        m.log.PlikLoguWybrany = true;
        m.widok.Przerwania = true;
        m.stan.PrzerwaniaUzbrojone = true;
        m.stan.LicznikPrzerwan = 0;
        m.stan.ProgPrzerwania = m.stan.LosujProg();
        for (int i = 0; i < 4000; ++i)
            m.widok.Odpowiedzi.push_back(coKtoraZla > 0 && i % coKtoraZla == coKtoraZla - 1 ? Odpowiedz::Zla()
                                                                                             : Odpowiedz::Dobra());
    }
    void Krok(bool naMiejscu, bool mikro) {
        m.stan[mikro ? rej::TrybMikro : rej::TrybMakro] = 1;
        if (naMiejscu) {
            m.Wykonaj();
            return;
        }
        for (Postoj p = m.procesor.Rozpocznij(); p != Postoj::Bezczynny;)
            p = p == Postoj::Pytanie ? m.procesor.Odpowiedz(m.widok.OdpowiedzZeSkryptu(
                                           m.procesor.PytanyRejestr(), m.procesor.PytanaWartosc()))
                                     : m.procesor.NastepnyTakt();
    }
};

TEST(OdpowiedziNaMiejscu, TeSameWywolaniaLogIWynikCoPrzyPostojach) {
    const auto programy = PrzykladoweProgramy();
    for (const auto& program : programy)
        for (const bool mikro : {false, true})
            for (const int coKtoraZla : {0, 3}) {
                SCOPED_TRACE(std::string(program.opis) + (mikro ? " MIKRO" : " MAKRO") + " zla co " +
                             std::to_string(coKtoraZla));
                auto naMiejscu = std::make_unique<PrzebiegProgramu>(program, coKtoraZla);
                auto zPostojami = std::make_unique<PrzebiegProgramu>(program, coKtoraZla);
                for (int i = 0; i < 400; ++i) {
                    naMiejscu->Krok(true, mikro);
                    zPostojami->Krok(false, mikro);
                }
                ASSERT_GT(naMiejscu->m.widok.Zapis.size(), 4000u);
                EXPECT_GT(naMiejscu->m.widok.LiczbaBlednych, coKtoraZla > 0 ? 10 : -1);
                EXPECT_NE(std::find(naMiejscu->m.widok.Zapis.begin(), naMiejscu->m.widok.Zapis.end(), "INT=1"),
                          naMiejscu->m.widok.Zapis.end());
                ASSERT_EQ(naMiejscu->m.widok.Zapis, zPostojami->m.widok.Zapis);
                EXPECT_EQ(naMiejscu->m.log.Bufor(), zPostojami->m.log.Bufor());
                EXPECT_EQ(naMiejscu->magazyn.bloki, zPostojami->magazyn.bloki);
                for (int n = 0; n < rej::Liczba; ++n)
                    EXPECT_EQ(naMiejscu->m.stan[n], zPostojami->m.stan[n]) << NazwaRejestru(n);
                for (int a = 0; a < 256; ++a)
                    EXPECT_EQ(naMiejscu->m.pao.CzytajSlowo(a), zPostojami->m.pao.CzytajSlowo(a)) << a;
            }
}

} // namespace
} // namespace kantrix::testy
