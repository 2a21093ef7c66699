// The exercise window as the student uses it from the main window: opening
// an exercise, checking the program on its cases, and the graded run left
// exactly as it was.
#include "app/Program.h"
#include "pm/PrzykladowyMikroprogram.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne/ProgramyCwiczen.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"
#include "wspolne_okna/StanowiskoProgramu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace kantrix;
using namespace kantrix::testy;

namespace {

struct Stanowisko : StanowiskoProgramu {
    KatalogTymczasowy katalog;
};

QString Sciezka(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// The results as shown: per case its heading and the lines below it.
std::vector<std::vector<QString>> Wyniki(const TCwiczenie& c) {
    std::vector<std::vector<QString>> w;
    for (int i = 0; i < c.listaWynikow->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* p = c.listaWynikow->topLevelItem(i);
        std::vector<QString> linie{p->text(0)};
        for (int k = 0; k < p->childCount(); ++k)
            linie.push_back(p->child(k)->text(0));
        w.push_back(linie);
    }
    return w;
}

// Everything of the graded run a check could disturb.
struct Obraz {
    std::array<std::int16_t, rej::Liczba> rejestry;
    std::string kodRBPS;
    std::vector<bool> flagi;
    std::vector<int> liczniki;
    std::vector<QString> pola; // every box and label of the run window
    std::vector<std::string> pm;
    std::vector<KomorkaPAO> pao;
    std::string bufor;
    std::vector<std::uint8_t> plik;
    bool operator==(const Obraz&) const = default;
};

Obraz Zrob(Program& p, const std::filesystem::path& plikLogu) {
    Obraz o;
    o.rejestry = p.stan.Rejestry;
    o.kodRBPS = p.stan.KodRBPS;
    o.flagi = {p.stan.AktywnoscFazy,       p.stan.PrzelacznikMAV, p.stan.PrzerwaniaUzbrojone,
               p.stan.SprawdzanieWlaczone, p.stan.LogujWartosci,  p.stan.OdpowiedzDobra,
               p.log.PlikLoguWybrany,      p.log.LogWlaczony};
    o.liczniki = {p.stan.LicznikPrzerwan, p.stan.ProgPrzerwania,
                  p.stan.BiezacyRejestr,  static_cast<int>(p.stan.ZiarnoLosowania),
                  p.stan.LiczbaBledow,    p.praca.LicznikCykli()};
    for (const QLineEdit* e : p.praca.findChildren<QLineEdit*>())
        o.pola.push_back(e->objectName() + "=" + e->text());
    for (const QLabel* l : p.praca.findChildren<QLabel*>())
        o.pola.push_back(l->objectName() + "=" + l->text());
    for (int a = 0; a < PamiecMikroprogramu::LiczbaWierszy; ++a)
        for (int f = 1; f <= pole::Liczba; ++f)
            o.pm.push_back(p.pm.CzytajPole(a, f));
    for (int a = 0; a < PamiecOperacyjna::LiczbaKomorek; ++a)
        o.pao.push_back(p.pao.Czytaj(a));
    o.bufor = std::string(p.log.Bufor());
    o.plik = CzytajCalyPlik(plikLogu);
    return o;
}

// Microinstructions by MAKRO in the run window, every question answered
// wrongly (7777h), so the error count and the grade move.
void MakroZBledami(Program& p, int ile) {
    for (int i = 0; i < ile; ++i) {
        Kliknij(p.praca.przyciskMakro);
        for (int krok = 0; krok < 200 && p.praca.CyklTrwa(); ++krok) {
            if (p.praca.CzekaNaOdpowiedz()) {
                for (int k = 1; k <= 29; ++k)
                    if (p.praca.Edit(k)->Otwarte()) Wpisz(p.praca.Edit(k), QStringLiteral("7777h"));
                Kliknij(p.praca.przyciskZatwierdz);
            } else if (p.praca.CzekaNaTakt()) {
                Kliknij(p.praca.przyciskNastepnyTakt);
            }
        }
        ASSERT_FALSE(p.praca.CyklTrwa()) << "the cycle did not end";
    }
}

} // namespace

// "Sprawdź" after a graded run with wrong answers: every register, box,
// memory cell, log byte and the grade are as before, and the results list
// each case and expectation.
TEST(Cwiczenie, SprawdzenieNieRuszaPracy) {
    Stanowisko s;
    Program& p = s.program;
    WczytajPrzykladowyMikroprogram(p.pm);
    WczytajKomorki(DodawanieDobre(), p.pao);
    const auto plikLogu = s.katalog / "log.orx";
    PlikZapisow::UtworzPlikZapisow(plikLogu);
    p.praca.WybierzPlikLogu = [&] {
        p.log.PlikLoguWybrany = true;
        p.log.RozpocznijLog(plikLogu, 1);
    };
    PoCzasie(0, [&] {
        MakroZBledami(p, 3);
        Kliknij(p.praca.przyciskWyjscie);
    });
    Kliknij(p.glowne.przyciskUruchom);
    ASSERT_GT(p.stan.LiczbaBledow, 0);
    ASSERT_LT(p.stan[rej::OCENA], 5);
    ASSERT_FALSE(p.log.Bufor().empty());
    const Obraz przed = Zrob(p, plikLogu);

    s.pow.pliki.push_back(Sciezka(PlikCwiczeniaPrzykladowego("dodawanie.cwi")));
    std::vector<std::vector<QString>> wyniki;
    QString tytul, tresc, oddanie, wynik;
    bool widoczne = false;
    PoCzasie(0, [&] {
        widoczne = p.cwiczenie.isVisible();
        tytul = p.cwiczenie.tytul->text();
        tresc = p.cwiczenie.tresc->toPlainText();
        oddanie = p.cwiczenie.oddanie->text();
        Kliknij(p.cwiczenie.przyciskSprawdz);
        wyniki = Wyniki(p.cwiczenie);
        wynik = p.cwiczenie.podsumowanie->text();
        Kliknij(p.cwiczenie.przyciskZamknij);
    });
    Kliknij(p.glowne.przyciskCwiczenie);
    ASSERT_EQ(s.pow.zdarzenia.size(), 1u);
    EXPECT_EQ(s.pow.zdarzenia[0].rodzaj, Zdarzenie::PlikDoOdczytu);
    EXPECT_TRUE(widoczne);
    EXPECT_EQ(tytul, "Dodawanie dwóch liczb");
    EXPECT_TRUE(tresc.startsWith("Napisz program, który doda liczby z komórek PAO[20] i PAO[21],\n"))
        << tresc.toStdString();
    EXPECT_EQ(oddanie, "Pracę oddaj w pliku zapisów: mikroprogram w miejscu 1 strony PM, program w miejscu 1 "
                       "strony PAO.");
    ASSERT_EQ(wyniki.size(), 3u);
    EXPECT_EQ(wyniki[0][0], "Przypadek 1: 5 + 37 – zaliczony");
    EXPECT_EQ(wyniki[0][1], "Dane: PAO[20] = 5; PAO[21] = 37");
    EXPECT_TRUE(wyniki[0][2].startsWith("Program zatrzymał się po ")) << wyniki[0][2].toStdString();
    EXPECT_EQ(wyniki[0][3], "PAO[22] = 42 – spełniony (jest 002Ah  42)");
    EXPECT_EQ(wyniki[2].back(), "OFF = 1 – spełniony (jest 0001h  1)");
    EXPECT_EQ(wynik, "Zaliczone przypadki: 3 z 3.");
    EXPECT_TRUE(Zrob(p, plikLogu) == przed);
}

// A wrong program: unmet expectations with the values found, and a program
// that never halts says so. Checking again follows the memory as it is now.
TEST(Cwiczenie, ZlyProgramIZmianaPamieci) {
    Stanowisko s;
    Program& p = s.program;
    WczytajPrzykladowyMikroprogram(p.pm);
    WczytajKomorki(DodawanieBezKonca(), p.pao);
    ASSERT_TRUE(p.cwiczenie.Wczytaj(Sciezka(PlikCwiczeniaPrzykladowego("dodawanie.cwi"))));
    p.cwiczenie.Sprawdz();
    auto w = Wyniki(p.cwiczenie);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0][0], "Przypadek 1: 5 + 37 – niezaliczony");
    EXPECT_EQ(w[0][2], "Program nie zatrzymał się w ciągu 2000 cykli (limit ćwiczenia).");
    EXPECT_EQ(p.cwiczenie.podsumowanie->text(), "Zaliczone przypadki: 0 z 3.");

    WczytajKomorki(DodawanieOdejmuje(), p.pao);
    p.cwiczenie.Sprawdz();
    w = Wyniki(p.cwiczenie);
    EXPECT_EQ(w[0][3], "PAO[22] = 42 – niespełniony (jest FFE0h  -32)");
    EXPECT_EQ(w[1][4], "A = -4 – niespełniony (jest FFF6h  -10)");
}

// The chooser cancelled: nothing opens. A faulty file: a notice naming the
// line, and the exercise shown before stays.
TEST(Cwiczenie, AnulowanieIBlednyPlik) {
    Stanowisko s;
    Program& p = s.program;
    Kliknij(p.glowne.przyciskCwiczenie); // the scripted chooser cancels
    EXPECT_FALSE(p.cwiczenie.isVisible());
    EXPECT_FALSE(p.cwiczenie.MaCwiczenie());

    ASSERT_TRUE(p.cwiczenie.Wczytaj(Sciezka(PlikCwiczeniaPrzykladowego("suma_tablicy.cwi"))));
    const auto zly = s.katalog / "zly.cwi";
    const std::string t = "tytuł: zły\nprzypadek: a\noczekiwane: PAO[300] = 1\n";
    ZapiszCalyPlik(zly, std::vector<std::uint8_t>(t.begin(), t.end()));
    s.pow.pliki.push_back(Sciezka(zly));
    EXPECT_FALSE(p.cwiczenie.WybierzPlik());
    ASSERT_EQ(s.pow.teksty().size(), 1u);
    EXPECT_EQ(
        s.pow.teksty()[0],
        "Nie można otworzyć ćwiczenia „zly.cwi”:\nwiersz 3: „PAO[300] = 1”: adres komórki PAO musi być od 0 "
        "do 255");
    EXPECT_EQ(s.pow.zdarzenia.back().tytul, "Uwaga");
    EXPECT_EQ(p.cwiczenie.tytul->text(), "Suma elementów tablicy");
    EXPECT_TRUE(p.cwiczenie.przyciskSprawdz->isEnabled());
}
