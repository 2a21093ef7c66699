// Students rather than files, and copied work: hand-ins grouped by the
// identity their descriptions give or by a class list, unclear matches
// listed, and pairs of copied files found whatever was renumbered.
#include "PlikiTestowe.h"
#include "sprawdz/Kopie.h"
#include "sprawdz/Studenci.h"

#include <gtest/gtest.h>

namespace kantrix::testy {
namespace {

using namespace kantrix::sprawdz;

// A batch given as (file name, descriptions of its logs).
std::vector<LogiPliku> Partia(const std::vector<std::pair<std::string, std::vector<std::string>>>& pliki) {
    std::vector<LogiPliku> w;
    for (const auto& [nazwa, opisy] : pliki) {
        LogiPliku p{"/lab/" + nazwa, {}, {}};
        int n = 0;
        for (const std::string& o : opisy) {
            OpisLogu l;
            l.numer = ++n;
            l.opis = o;
            l.data = "2024-03-1" + std::to_string(n);
            l.ocena = 2 + n;
            p.logi.push_back(l);
        }
        w.push_back(p);
    }
    return w;
}

std::string Opisz(const std::vector<LogiPliku>& p, const Grupy& g) {
    std::string t;
    for (const Student& s : g.studenci) {
        t += s.nazwa + " [" + s.dopasowanie + "]:";
        for (const Zgloszenie& z : s.zgloszenia)
            t += " " + p[z.plik].plik.filename().string() + "/" + std::to_string(z.log);
        t += "\n";
    }
    for (const auto& b : g.brakujacy)
        t += "brak: " + b + "\n";
    for (const auto& z : g.niedopasowane)
        t += "nikt: " + p[z.plik].plik.filename().string() + "/" + std::to_string(z.log) + "\n";
    for (const auto& n : g.niejasne) {
        t += "niejasne: " + p[n.zgloszenie.plik].plik.filename().string() + "/" + std::to_string(n.zgloszenie.log) + ":";
        for (const auto& k : n.kandydaci)
            t += " " + k + ",";
        t += "\n";
    }
    return t;
}

TEST(Studenci, BezListyTozsamoscZOpisuINazwyPliku) {
    const auto p = Partia({
        {"a.orx", {"Kowalski Łukasz ćw. 3", "kowalski  ŁUKASZ"}}, // a second log in one file
        {"poprawa.orx", {"Łukasz Kowalski, cw3"}},                // a retake in another file
        {"nowak_anna.orx", {"Zapis przebiegu pracy nr1"}},       // the default description: the file name
        {"anna-nowak.orx", {}},                                   // a file without a log
        {"Wójcik.orx", {"Jan Wójcik"}},
        {"wojcik.orx", {"Jan Wojcik"}}, // without Polish letters: another identity
    });
    const std::string t = Opisz(p, Grupuj(p, nullptr));
    // Hand-ins oldest first: log 1 of each file is dated the 11th, log 2 the 12th.
    EXPECT_EQ(t, "anna-nowak [nazwa pliku]: anna-nowak.orx/0 nowak_anna.orx/1\n"
                 "Jan Wojcik [opis]: wojcik.orx/1\n"
                 "Jan Wójcik [opis]: Wójcik.orx/1\n"
                 "Kowalski Łukasz ćw. 3 [opis]: a.orx/1 poprawa.orx/1 a.orx/2\n");
}

TEST(Studenci, ListaDopasowujeIWskazujeBrakiINiejasnosci) {
    const auto lista = CzytajListe("\xEF\xBB\xBFLp;Nazwisko;Imię\r\n1;Kowalski;Łukasz\r\n2;Nowak;Anna\r\n"
                                   "3;Nowak;Jan\r\n4;Zając;Ewa\r\n5;Wiśniewska;Maria\r\n\r\n# koniec\r\n");
    ASSERT_EQ(lista, (std::vector<std::string>{"Kowalski Łukasz", "Nowak Anna", "Nowak Jan", "Zając Ewa",
                                               "Wiśniewska Maria"}));
    const auto p = Partia({
        {"kowalski.orx", {"ŁUKASZ KOWALSKI ćw3"}},
        {"nowak.orx", {"Nowak"}},                 // two Nowaks on the list: unclear
        {"anna.orx", {"Anna Nowak", "Zapis przebiegu pracy nr2"}},
        {"zajac_ewa.orx", {"ćw. 3"}},             // the name only in the file name
        {"obcy.orx", {"Piotr Lis"}},              // no one on the list
        {"wisniewska.orx", {"Maria Wisniewska"}}, // without Polish letters: matched, and said so
        {"zajac.orx", {"Wiśniewska Maria"}},      // handed in under another student's description
    });
    const std::string t = Opisz(p, Grupuj(p, &lista));
    EXPECT_EQ(t, "Kowalski Łukasz [lista: opis]: kowalski.orx/1\n"
                 "Nowak Anna [lista: opis]: anna.orx/1\n"
                 "Wiśniewska Maria [lista: bez polskich znaków]: wisniewska.orx/1\n"
                 "Zając Ewa [lista: bez polskich znaków]: zajac_ewa.orx/1\n"
                 "brak: Nowak Jan\n"
                 "nikt: obcy.orx/1\n"
                 "niejasne: nowak.orx/1: Nowak Anna, Nowak Jan,\n"
                 "niejasne: zajac.orx/1: Wiśniewska Maria, Zając Ewa,\n"
                 "niejasne: anna.orx/2: Nowak Anna,\n")
        << "(log 2 of anna.orx has the default description: its file name holds only part of a name)";
}

// --- copied work ------------------------------------------------------------------

struct Prace {
    KatalogTymczasowy k;
    std::vector<std::vector<std::uint8_t>> pliki;

    void Dodaj(const std::vector<std::pair<int, std::string>>& wiersze, int przesuniecie = 0) {
        auto pm = std::make_unique<PamiecMikroprogramu>();
        for (const auto& [a, t] : wiersze) {
            std::string tekst = t;
            // NA moves with the rows.
            if (const auto na = tekst.find("NA="); na != std::string::npos)
                tekst = tekst.substr(0, na) + "NA=" + std::to_string(std::stoi(tekst.substr(na + 3)) + przesuniecie);
            UstawWiersz(*pm, a + przesuniecie, tekst);
        }
        auto pao = std::make_unique<PamiecOperacyjna>();
        const auto plik = k / ("p" + std::to_string(pliki.size()) + ".orx");
        ZapiszPlikPM(plik, *pm, *pao, "opis " + std::to_string(pliki.size()));
        pliki.push_back(CzytajCalyPlik(plik));
    }
    std::vector<ParaKopii> Kopie(std::vector<std::size_t> wlasciciel = {}) {
        std::vector<OdciskPliku> o;
        for (const auto& b : pliki)
            o.push_back(Odcisk(b));
        std::vector<const OdciskPliku*> w;
        for (const auto& x : o)
            w.push_back(&x);
        if (wlasciciel.empty())
            for (std::size_t i = 0; i < pliki.size(); ++i)
                wlasciciel.push_back(i);
        return ZnajdzKopie(w, wlasciciel, 2);
    }
};

const std::vector<std::pair<int, std::string>> Praca = {
    {0, "S1=OLR D1=IRAP C1=RRC S3=ORBP D3=IRR"}, {1, "S2=OA D2=IX"},      {2, "S1=IALU D1=OXE ALU=ADS"},
    {3, "S2=OBE D2=IA"},                          {4, "C2=DRI"},           {5, "Test=TAZ NA=2"},
    {6, "S2=OA D2=IMQ"},                          {7, "Test=UNB NA=7"},    {8, "S2=OX D2=IA"},
    {9, "S2=OMQ D2=IX"}};

TEST(Kopie, RodzajeKopiiIPodobienstwo) {
    Prace p;
    p.Dodaj(Praca);     // 0
    p.Dodaj(Praca);     // 1: the same slots, another description: identical PM
    p.Dodaj(Praca, 40); // 2: the same rows moved down by 40 (jumps too)
    auto prawie = Praca;
    prawie[9].second = "S2=OMQ D2=IA";
    p.Dodaj(prawie);    // 3: one row changed
    auto inna = Praca;
    for (int i = 0; i < 5; ++i)
        inna[static_cast<std::size_t>(i)].second = "S3=ORI D3=IMQ";
    p.Dodaj(inna);      // 4: half the rows changed: below the threshold
    p.pliki.push_back(p.pliki[0]); // 5: the very same file
    const auto kopie = p.Kopie();
    auto znajdz = [&](std::size_t a, std::size_t b) -> const ParaKopii* {
        for (const auto& k : kopie)
            if (k.a == a && k.b == b) return &k;
        return nullptr;
    };
    ASSERT_TRUE(znajdz(0, 1));
    EXPECT_EQ(znajdz(0, 1)->coWspolne, "PM 1 i PM 1: identyczne");
    ASSERT_TRUE(znajdz(0, 2));
    EXPECT_EQ(znajdz(0, 2)->coWspolne, "PM 1 i PM 1: identyczne po przenumerowaniu wierszy i pominięciu pustych");
    // Rows 0 and 4 are the example microprogram's own and do not count: 7 of 8 rows are equal.
    ASSERT_TRUE(znajdz(0, 3));
    EXPECT_EQ(znajdz(0, 3)->podobienstwo, 87);
    EXPECT_EQ(znajdz(0, 3)->coWspolne, "PM 1 i PM 1: 87% wspólnych wierszy");
    EXPECT_FALSE(znajdz(0, 4));
    ASSERT_TRUE(znajdz(0, 5));
    EXPECT_EQ(znajdz(0, 5)->coWspolne, "pliki identyczne bajt w bajt");
    // Files of one student are never a pair.
    EXPECT_TRUE(p.Kopie({0, 0, 0, 0, 0, 0}).empty());
}

// Everyone starts from the shipped example: it is no sign of copying, nor
// is the example file handed in unchanged twice.
TEST(Kopie, PrzykladowyMikroprogramNieJestKopia) {
    Prace p;
    for (int i = 0; i < 2; ++i) {
        auto pm = std::make_unique<PamiecMikroprogramu>();
        WczytajPrzykladowyMikroprogram(*pm);
        auto pao = std::make_unique<PamiecOperacyjna>();
        const auto plik = p.k / ("e" + std::to_string(i) + ".orx");
        ZapiszPlikPM(plik, *pm, *pao, "Student " + std::to_string(i));
        p.pliki.push_back(CzytajCalyPlik(plik));
    }
    ZapiszPlikPrzykladow(p.k / "przyklady.orx");
    p.pliki.push_back(CzytajCalyPlik(p.k / "przyklady.orx"));
    p.pliki.push_back(p.pliki.back());
    EXPECT_TRUE(p.Kopie().empty());
}

} // namespace
} // namespace kantrix::testy
