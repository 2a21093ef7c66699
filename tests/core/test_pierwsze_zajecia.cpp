// The course page "Pierwsze zajęcia" (and the worked row of the knowledge
// check page) against the machine: every question the
// page says the student is asked, in its order, with its answer, is what
// the knowledge check asks when the page's microprogram and program run.
// KANTRIX_ZRZUT_PYTAN=1 prints the rows the page has to hold.
#include "test_przyklady_wspolne.h"

#include "core/TekstyWartosci.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

namespace kantrix::testy {
namespace {

std::string Strona(const char* nazwa = "pierwsze.html") {
    std::ifstream plik(std::filesystem::path(KANTRIX_DANE_TESTOW) / ".." / ".." / "help" / nazwa);
    std::stringstream s;
    s << plik.rdbuf();
    return s.str();
}

class PierwszeZajecia : public MaszynaPrzykladow {
protected:
    PierwszeZajecia() { widok.Nagrywaj = true; }

    // One microinstruction by MAKRO; its questions as the page's table rows:
    // phase, register, the answer in hexadecimal and decimal.
    std::vector<std::string> Mikrorozkaz() {
        widok.Zapis.clear();
        stan[rej::TrybMakro] = 1;
        Wykonaj();
        std::vector<std::string> wiersze;
        std::string takt = "0";
        for (const std::string& linia : widok.Zapis) {
            if (linia.starts_with("TAKT=")) takt = linia.substr(5);
            if (!linia.starts_with("? ")) continue;
            const std::size_t spacja = linia.find(' ', 2);
            const std::string nazwa = linia.substr(2, spacja - 2);
            const int wartosc = std::stoi(linia.substr(spacja + 1));
            wiersze.push_back("<tr><td>" + takt + "</td><td>" + nazwa + "</td><td>" + TekstHex(wartosc) +
                              "h = " + std::to_string(wartosc) + "</td></tr>");
        }
        return wiersze;
    }

    // Every row in order in the page, from `od` on; returns where the last one ends.
    std::size_t WStronie(const std::string& strona, const std::vector<std::string>& wiersze, std::size_t od) {
        for (const std::string& w : wiersze) {
            if (std::getenv("KANTRIX_ZRZUT_PYTAN")) std::cout << w << "\n";
            const std::size_t gdzie = strona.find(w, od);
            EXPECT_NE(gdzie, std::string::npos) << w;
            if (gdzie != std::string::npos) od = gdzie + w.size();
        }
        return od;
    }
};

// The three rows of the first session: the word in cell 0 into A, A into X,
// A + X into A.
TEST_F(PierwszeZajecia, TrzyWierszePytaniaIOdpowiedzi) {
    const std::string strona = Strona();
    ASSERT_FALSE(strona.empty());
    const char* wiersze[] = {"S1=OLR D1=IRAP C1=RRC S3=ORBP D3=IA", "S2=OA D2=IX",
                             "S1=IALU D1=OXE ALU=ADS S2=OBE D2=IA C1=END"};
    for (int a = 0; a < 3; ++a) {
        std::string_view reszta = wiersze[a];
        while (!reszta.empty()) {
            const std::size_t spacja = reszta.find(' ');
            const std::string_view para = reszta.substr(0, spacja);
            reszta = spacja == std::string_view::npos ? std::string_view{} : reszta.substr(spacja + 1);
            const std::size_t rowna = para.find('=');
            int p = 1;
            while (NaglowekPola(p) != para.substr(0, rowna))
                ++p;
            pm.UstawPole(a, p, para.substr(rowna + 1));
        }
    }
    pao.Ustaw(0, 21, FormatKomorki::DA);
    const std::size_t poczatek = strona.find("name=\"trzy\"");
    ASSERT_NE(poczatek, std::string::npos);
    std::size_t od = poczatek;
    for (int a = 0; a < 3; ++a) {
        ASSERT_EQ(stan[rej::RAPS], a);
        const std::vector<std::string> pytania = Mikrorozkaz();
        od = WStronie(strona, pytania, od);
        // The knowledge-check page works through row 2 question by question.
        if (a == 2) {
            const std::string sprawdzanie = Strona("sprawdzanie.html");
            const std::size_t przyklad = sprawdzanie.find("name=\"przyklad\"");
            ASSERT_NE(przyklad, std::string::npos);
            WStronie(sprawdzanie, pytania, przyklad);
        }
    }
    EXPECT_EQ(stan[rej::A], 42);
    EXPECT_EQ(stan[rej::RAPS], 0);
}

// The example: the first instruction of the two-cell addition, LDA 20, from
// the fetch to the end of its routine, and then the whole program.
TEST_F(PierwszeZajecia, PierwszyRozkazPrzykladuIDodawanieDwochKomorek) {
    const std::string strona = Strona();
    ASSERT_FALSE(strona.empty());
    WczytajPrzykladowyMikroprogram(pm);
    std::size_t slowa = strona.find("name=\"rozkaz\"");
    for (const KomorkaPrzykladu& k : {Rozkaz(0, op::LDA, 20), Rozkaz(1, op::ADS, 21), Rozkaz(2, op::STA, 22),
                                      RozkazRozszerzony(3, aop::STP), Dana(20, 5), Dana(21, 37)}) {
        pao.Ustaw(k.adres, k.slowo, k.format);
        // The page's table of the program: address first, the word last.
        const std::string adres = "<tr><td>" + std::to_string(k.adres) + "</td>";
        const std::string slowo = "<td>" + TekstHex(k.slowo) + "h</td></tr>";
        slowa = strona.find(adres, slowa);
        ASSERT_NE(slowa, std::string::npos) << adres;
        EXPECT_EQ(strona.find(slowo, slowa), strona.find("</tr>", slowa) - slowo.size() + 5) << slowo;
    }

    std::size_t od = strona.find("name=\"rozkaz\"");
    ASSERT_NE(od, std::string::npos);
    for (int adres : {0, 48, 8, 52}) {
        ASSERT_EQ(stan[rej::RAPS], adres);
        const std::string kotwica = "name=\"w" + std::to_string(adres) + "\"";
        const std::size_t naglowek = strona.find(kotwica, od);
        ASSERT_NE(naglowek, std::string::npos) << kotwica;
        od = WStronie(strona, Mikrorozkaz(), naglowek);
    }
    EXPECT_EQ(stan[rej::RAPS], 0);
    EXPECT_EQ(stan[rej::A], 5);
    EXPECT_EQ(stan[rej::LR], 1);

    widok.Nagrywaj = false;
    ASSERT_GT(DoStopu(4), 0);
    EXPECT_EQ(pao.CzytajSlowo(22), 42);
    EXPECT_TRUE(dostepyPrzyZajetejPamieci.empty());
}

// "Do końca programu": the rows of each later instruction of the addition,
// as the page lists them after the instruction's name, in order (STP up to
// the row it stays at).
TEST_F(PierwszeZajecia, DalszeRozkazyDodawaniaIdaDrogamiZeStrony) {
    const std::string strona = Strona();
    WczytajPrzykladowyMikroprogram(pm);
    for (const KomorkaPrzykladu& k : {Rozkaz(0, op::LDA, 20), Rozkaz(1, op::ADS, 21), Rozkaz(2, op::STA, 22),
                                      RozkazRozszerzony(3, aop::STP), Dana(20, 5), Dana(21, 37)})
        pao.Ustaw(k.adres, k.slowo, k.format);
    widok.Nagrywaj = false;
    auto droga = [&] {
        std::vector<int> d;
        do {
            d.push_back(stan[rej::RAPS]);
            stan[rej::TrybMakro] = 1;
            Wykonaj();
        } while (stan[rej::RAPS] != 0 && stan[rej::RAPS] != d.back());
        return d;
    };
    droga(); // LDA 20, worked through above it
    std::size_t dalej = strona.find("Do końca programu");
    ASSERT_NE(dalej, std::string::npos);
    for (const char* rozkaz : {"ADS 21", "STA 22", "STP"}) {
        dalej = strona.find(rozkaz, dalej);
        ASSERT_NE(dalej, std::string::npos) << rozkaz;
        for (int adres : droga()) {
            const std::regex liczba("\\b" + std::to_string(adres) + "\\b");
            std::smatch m;
            const std::string reszta = strona.substr(dalej);
            ASSERT_TRUE(std::regex_search(reszta, m, liczba)) << rozkaz << ": " << adres;
            dalej += static_cast<std::size_t>(m.position(0) + m.length(0));
        }
    }
    EXPECT_EQ(stan[rej::RAPS], 32);
    EXPECT_EQ(pao.CzytajSlowo(22), 42);
}

} // namespace
} // namespace kantrix::testy
