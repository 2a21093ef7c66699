// Exercise files: what the reader takes from a file, the line it names for
// each fault, and how the cases judge programs on copies of the memories.
#include "PlikiTestowe.h"
#include "sprawdz/Cwiczenie.h"
#include "sprawdz/Polecenia.h"
#include "wspolne/ProgramyCwiczen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace kantrix::testy {
namespace {

using namespace kantrix::sprawdz;

// One text mixes a UTF-8 byte order mark, CRLF line ends, a comment line, blank lines, extra
// blanks and keys in both letter cases, so a reader that trips on one of them fails here. Line
// numbers start at 1 and count the comment and blank lines too, which puts the first „przypadek:”
// at 10.
TEST(Cwiczenie, CzytaWszystkieKluczeZWierszami) {
    const PlikCwiczenia p = CzytajCwiczenie("\xEF\xBB\xBF# komentarz\r\n"
                                            "Tytuł:  Próba \r\n"
                                            "tekst: Pierwszy wiersz.\r\n"
                                            "tekst:\r\n"
                                            "tekst: Trzeci # to nie komentarz\r\n"
                                            "sloty: pao 3 , PM 2\r\n"
                                            "LIMIT   cykli: 700\r\n"
                                            "przerwania: tak\r\n"
                                            "\r\n"
                                            "przypadek:\r\n"
                                            "dane: PAO[10] = 0FFFFh; LR = 4\r\n"
                                            "oczekiwane: A = 5; cykle <= 500 # uwaga\r\n"
                                            "oczekiwane: zatrzymany = tak\r\n"
                                            "przypadek: drugi\r\n"
                                            "oczekiwane: PAO[1] != 0\r\n");
    ASSERT_FALSE(p.blad) << p.blad->opis;
    const Cwiczenie& c = p.cwiczenie;
    EXPECT_EQ(c.tytul, "Próba");
    // Repeated „tekst:” keys are joined with a line break, and the empty one in the middle adds an
    // empty line, hence the two breaks in a row. A # inside the text stays, while the one after
    // „cykle <= 500” must not spoil that condition.
    EXPECT_EQ(c.tekst, "Pierwszy wiersz.\n\nTrzeci # to nie komentarz");
    // The line gives PAO before PM, and PAO in small letters, so the numbers have to be matched by
    // name and not by position.
    EXPECT_EQ(c.slotPM, 2);
    EXPECT_EQ(c.slotPAO, 3);
    EXPECT_EQ(c.limit, 700);
    EXPECT_TRUE(c.przerwania);
    ASSERT_EQ(c.przypadki.size(), 2u);
    const Przypadek& p1 = c.przypadki[0];
    EXPECT_EQ(p1.wiersz, 10);
    EXPECT_EQ(p1.nazwa, "");
    ASSERT_EQ(p1.dane.size(), 2u);
    EXPECT_EQ(p1.dane[0].co, Oczekiwanie::Co::Komorka);
    EXPECT_EQ(p1.dane[0].numer, 10);
    // 0FFFFh is kept as 65535 here, not as -1: the value read from the file is not yet narrowed to
    // a signed 16-bit word.
    EXPECT_EQ(p1.dane[0].wartosc, 0xFFFF);
    // For a register the same field holds the register's index, so co has to be looked at before
    // numer can be understood.
    EXPECT_EQ(p1.dane[1].numer, rej::LR);
    ASSERT_EQ(p1.oczekiwania.size(), 3u);
    // The condition is also kept as text, without the blanks and the semicolon around it, because
    // the student's report repeats it.
    EXPECT_EQ(p1.oczekiwania[0].tekst, "A = 5");
    EXPECT_EQ(p1.oczekiwania[1].wiersz, 12);
    EXPECT_EQ(p1.oczekiwania[2].wiersz, 13);
    EXPECT_EQ(c.przypadki[1].nazwa, "drugi");

    // „bieżące” leaves both slots unset, the same state as a file with no „sloty:” would need to
    // express "no slot chosen". With the other optional keys left out, the limit falls back to
    // DomyslnyLimitCykli and interrupts stay off.
    const PlikCwiczenia biezace = CzytajCwiczenie("tytuł: t\nsloty: bieżące\nprzypadek:\noczekiwane: A = 0\n");
    ASSERT_FALSE(biezace.blad) << biezace.blad->opis;
    EXPECT_FALSE(biezace.cwiczenie.slotPM);
    EXPECT_FALSE(biezace.cwiczenie.slotPAO);
    EXPECT_EQ(biezace.cwiczenie.limit, DomyslnyLimitCykli);
    EXPECT_FALSE(biezace.cwiczenie.przerwania);
}

TEST(Cwiczenie, BledyPodajaWiersz) {
    const std::string glowa = "tytuł: t\n";
    const std::string koniec = "przypadek: p\noczekiwane: A = 1\n";
    struct P {
        const char* nazwa;
        std::string tekst;
        // Zero stands for a fault that belongs to no single line, such as a missing title or a
        // file without cases. A case without expectations is reported at its own „przypadek:”
        // line, not where the reader noticed the lack.
        int wiersz;
        const char* opis; // a part of the description
    } przypadki[] = {
        {"wiersz bez dwukropka", glowa + "tekst: a\nA = 5\n" + koniec, 3, "brak dwukropka"},
        {"nieznany klucz", glowa + "tytul2: x\n" + koniec, 2, "nieznany klucz „tytul2”"},
        {"drugi tytuł", glowa + "tekst: a\ntytuł: b\n" + koniec, 3, "pierwszy w wierszu 1"},
        {"pusty tytuł", "tytuł:\n" + koniec, 1, "pusty tytuł"},
        {"nagłówek po przypadku", glowa + koniec + "limit cykli: 5\n", 4, "przed pierwszym"},
        {"oczekiwane przed przypadkiem", glowa + "oczekiwane: A = 1\n" + koniec, 2, "najpierw „przypadek:”"},
        {"zły warunek w drugiej części wiersza", glowa + "przypadek:\noczekiwane: A = 5; PAO[300] = 1\n", 3,
         "„PAO[300] = 1”: adres komórki PAO"},
        {"warunek bez relacji", glowa + "przypadek:\noczekiwane: A 5\n", 3, "brak relacji"},
        {"puste oczekiwane", glowa + "przypadek:\noczekiwane:\n", 3, "brak warunków"},
        {"dane z relacją", glowa + "przypadek: p\ndane: A < 5\noczekiwane: A = 1\n", 3, "znakiem „=”"},
        {"dane: znacznik", glowa + "przypadek: p\ndane: ZNAK = 1\noczekiwane: A = 1\n", 3,
         "ZNAK nie jest rejestrem 16-bitowym"},
        {"dane: cykle", glowa + "przypadek: p\ndane: cykle = 5\noczekiwane: A = 1\n", 3,
         "rejestrowi albo komórce"},
        {"przypadek bez oczekiwanych przed następnym", glowa + "przypadek: a\ndane: A = 1\n" + koniec, 2,
         "przypadek bez „oczekiwane:”"},
        {"ostatni przypadek bez oczekiwanych", glowa + koniec + "przypadek: b\n", 4,
         "przypadek bez „oczekiwane:”"},
        {"slot poza zakresem", glowa + "sloty: PM 6, PAO 1\n" + koniec, 2, "„PM n, PAO m”"},
        {"brak slotu PAO", glowa + "sloty: PM 1\n" + koniec, 2, "„PM n, PAO m”"},
        {"slot PM dwa razy", glowa + "sloty: PM 1, PM 2\n" + koniec, 2, "„PM n, PAO m”"},
        {"limit zero", glowa + "limit cykli: 0\n" + koniec, 2, "limit cykli musi być liczbą od 1"},
        {"limit nie liczbą", glowa + "limit cykli: dużo\n" + koniec, 2, "limit cykli"},
        {"przerwania", glowa + "przerwania: może\n" + koniec, 2, "„tak” albo „nie”"},
        {"tekst w Windows-1250", glowa + "tekst: wiersz\ntekst: pi\xEA" "kny\n" + koniec, 3, "UTF-8"},
        {"urwany znak UTF-8", glowa + "tekst: \xC5\n" + koniec, 2, "UTF-8"},
        {"brak tytułu", koniec, 0, "brak „tytuł:”"},
        {"brak przypadków", glowa + "tekst: a\n", 0, "żadnego „przypadek:”"},
        {"pusty plik", "", 0, "brak „tytuł:”"},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const PlikCwiczenia c = CzytajCwiczenie(p.tekst);
        // The two checks below dereference blad, so a text read without a fault has to end the
        // test here. This leaves the remaining rows unchecked in that run.
        ASSERT_TRUE(c.blad);
        EXPECT_EQ(c.blad->wiersz, p.wiersz);
        // A fragment is enough: the wording around it may change, but the part that tells one
        // fault from another may not.
        EXPECT_NE(c.blad->opis.find(p.opis), std::string::npos) << c.blad->opis;
    }
    // The line prefix appears only for a real line number; with 0 the description stands alone,
    // since "wiersz 0" would send the reader to a line that does not exist.
    EXPECT_EQ(TekstBledu({7, "brak dwukropka"}), "wiersz 7: brak dwukropka");
    EXPECT_EQ(TekstBledu({0, "brak „tytuł:”"}), "brak „tytuł:”");
}

TEST(Cwiczenie, PlikNieDoOdczytania) {
    KatalogTymczasowy k;
    EXPECT_EQ(CzytajPlikCwiczenia(k / "nie_ma.cwi").blad->opis, "nie można odczytać pliku");
    // A directory exists but cannot be read as a file, and it must give the same message as a
    // missing path.
    EXPECT_EQ(CzytajPlikCwiczenia(k.sciezka()).blad->opis, "nie można odczytać pliku");
    std::string duzy = "tytuł: t\n";
    // The size becomes 1,048,577 bytes, one over 1 MiB. The padding forms a single comment line
    // after a valid title, so without the size check the reader would complain of missing cases;
    // that is why the description is compared below and not just the presence of a fault.
    duzy.resize((1u << 20) + 1, '#');
    ZapiszCalyPlik(k / "duzy.cwi", std::vector<std::uint8_t>(duzy.begin(), duzy.end()));
    const PlikCwiczenia d = CzytajPlikCwiczenia(k / "duzy.cwi");
    ASSERT_TRUE(d.blad);
    EXPECT_EQ(d.blad->wiersz, 0);
    EXPECT_NE(d.blad->opis.find("za duży"), std::string::npos);
}

// Both memories start empty and are never null after construction. A new Maszyna for each program
// keeps cells of an earlier one from influencing the next verdict.
struct Maszyna {
    std::unique_ptr<PamiecMikroprogramu> pm = std::make_unique<PamiecMikroprogramu>();
    std::unique_ptr<PamiecOperacyjna> pao = std::make_unique<PamiecOperacyjna>();
};

// Each shipped exercise against the example microprogram and programs: the
// verdict of every case.
TEST(Cwiczenie, PrzykladoweCwiczeniaOceniajaProgramy) {
    struct P {
        const char* plik;
        ProgramCwiczenia program;
        // One verdict per case, in the order of the exercise file. The whole vectors are compared
        // later, so a case added to a shipped exercise needs its entry here as well.
        std::vector<bool> zaliczone;
    } przypadki[] = {
        {"dodawanie.cwi", DodawanieDobre(), {true, true, true}},
        {"dodawanie.cwi", DodawanieBezZapisu(), {false, false, false}},
        {"dodawanie.cwi", DodawanieOdejmuje(), {false, false, false}},
        {"dodawanie.cwi", DodawanieBezKonca(), {false, false, false}},
        {"suma_tablicy.cwi", SumaDobra(), {true, true, true}},
        // With all zeros the missing element does not show.
        {"suma_tablicy.cwi", SumaBezPierwszego(), {false, true, false}},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(std::string(p.plik) + ", " + p.program.opis);
        const PlikCwiczenia c = CzytajPlikCwiczenia(PlikCwiczeniaPrzykladowego(p.plik));
        ASSERT_FALSE(c.blad) << TekstBledu(*c.blad);
        // The slots are checked only as content of the file. SprawdzCwiczenie is handed the
        // memories directly, so these numbers do not decide what runs below.
        EXPECT_EQ(c.cwiczenie.slotPM, 1);
        EXPECT_EQ(c.cwiczenie.slotPAO, 1);
        Maszyna m;
        WczytajPrzykladowyMikroprogram(*m.pm);
        WczytajKomorki(p.program, *m.pao);
        const std::vector<WynikPrzypadku> w = SprawdzCwiczenie(c.cwiczenie, *m.pm, *m.pao);
        std::vector<bool> zaliczone;
        for (const WynikPrzypadku& x : w)
            zaliczone.push_back(x.zaliczony);
        EXPECT_EQ(zaliczone, p.zaliczone);
    }
}

// The cases run on copies: the memory the program came from keeps every
// cell, the ones the data overwrote and the ones the program wrote.
TEST(Cwiczenie, PamiecStudentaNietknieta) {
    Maszyna m;
    WczytajPrzykladowyMikroprogram(*m.pm);
    WczytajKomorki(DodawanieDobre(), *m.pao);
    // Cell 21 gets a value, a format and a text before the snapshot is taken, so there is
    // something to lose if a case wrote into the student's memory.
    m.pao->Ustaw(21, 0x1F, FormatKomorki::DA, "1F");
    std::vector<KomorkaPAO> przed;
    for (int a = 0; a < 256; ++a)
        przed.push_back(m.pao->Czytaj(a));
    int zmiany = 0;
    // Subscribing after the setup keeps the loading above out of the count. The counter also
    // catches a write that is undone later, which the comparison of cells before and after would
    // miss.
    const Subskrypcja s = m.pao->SubskrybujZmiany([&](int) { ++zmiany; });
    const PlikCwiczenia c = CzytajPlikCwiczenia(PlikCwiczeniaPrzykladowego("dodawanie.cwi"));
    ASSERT_FALSE(c.blad);
    const auto w = SprawdzCwiczenie(c.cwiczenie, *m.pm, *m.pao);
    ASSERT_EQ(w.size(), 3u);
    // The first case adds 5 and 37. Finding 42 in the memory kept with the result proves that the
    // program ran and wrote its answer, so the untouched original is not merely the effect of
    // nothing having been executed.
    EXPECT_EQ(w[0].przebieg.pamiecPo[22], 42);
    EXPECT_EQ(zmiany, 0);
    for (int a = 0; a < 256; ++a)
        EXPECT_EQ(m.pao->Czytaj(a), przed[static_cast<std::size_t>(a)]) << a;
}

// Registers given in the data are set after the zeroing: an empty
// microprogram keeps them, RAPS = 255 halts at once, LR starts the program.
TEST(Cwiczenie, DaneUstawiajaRejestry) {
    struct P {
        // Both strings are pasted into an exercise text below, so they follow the file's syntax:
        // conditions separated by semicolons, with only „=” allowed in the data.
        const char* dane;
        const char* oczekiwane;
        bool przykladowy; // the example microprogram and the addition program at 5
    } przypadki[] = {
        {"A = 7; MQ = 8000h", "A = 7; MQ = -32768; cykle = 256", false},
        {"RAPS = 255", "cykle = 1; RAPS = 255", false},
        {"LR = 5; PAO[15] = 4; PAO[16] = 9", "PAO[17] = 13", true},
    };
    // The cycle counts follow from the halt at row 255: starting there takes 1 cycle, while an
    // empty microprogram walks rows 0 to 255, which is 256. MQ is given as 8000h and expected as
    // -32768, the same 16 bits read as a signed number.
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.dane);
        const PlikCwiczenia c = CzytajCwiczenie(std::string("tytuł: t\nprzypadek:\ndane: ") + p.dane +
                                                "\noczekiwane: " + p.oczekiwane + "\n");
        ASSERT_FALSE(c.blad) << TekstBledu(*c.blad);
        Maszyna m;
        if (p.przykladowy) {
            WczytajPrzykladowyMikroprogram(*m.pm);
            // The program loads cell 15, adds cell 16, stores into cell 17 and stops, so 4 + 9
            // leaves 13. It sits at address 5 to match LR = 5 in the data; moving it means
            // changing that row too.
            m.pao->Ustaw(5, Rozkaz(5, op::LDA, 15).slowo, FormatKomorki::RZ);
            m.pao->Ustaw(6, Rozkaz(6, op::ADS, 16).slowo, FormatKomorki::RZ);
            m.pao->Ustaw(7, Rozkaz(7, op::STA, 17).slowo, FormatKomorki::RZ);
            // STP is an extended order, so it is built by RozkazRozszerzony and stored with the
            // format RR, unlike the three before it.
            m.pao->Ustaw(8, RozkazRozszerzony(8, aop::STP).slowo, FormatKomorki::RR);
        }
        const auto w = SprawdzCwiczenie(c.cwiczenie, *m.pm, *m.pao);
        ASSERT_EQ(w.size(), 1u);
        EXPECT_TRUE(w[0].zaliczony);
        // The verdict above says only that something failed; going through the single checks
        // prints the value found for the condition that did not hold.
        for (const auto& s : w[0].sprawdzenia)
            EXPECT_TRUE(s.zgodne) << s.znaleziono;
    }
}

// What the student reads: the data, whether the program halted, every
// expectation with the value found.
TEST(Cwiczenie, OpisWynikowDlaStudenta) {
    // The low limit makes the program without an end stop after 300 cycles, and the number returns
    // in the report line. The second case has neither name nor data, to show what the report
    // leaves out.
    const PlikCwiczenia c = CzytajCwiczenie("tytuł: t\nlimit cykli: 300\n"
                                            "przypadek: 2 + 3\ndane: PAO[20] = 2; PAO[21] = 3\n"
                                            "oczekiwane: PAO[22] = 5; A = 5\n"
                                            "przypadek:\noczekiwane: PAO[22] = 2\n");
    ASSERT_FALSE(c.blad);
    Maszyna m;
    WczytajPrzykladowyMikroprogram(*m.pm);
    WczytajKomorki(DodawanieBezKonca(), *m.pao);
    auto w = SprawdzCwiczenie(c.cwiczenie, *m.pm, *m.pao);
    ASSERT_EQ(w.size(), 2u);
    const auto opisy = OpiszWyniki(c.cwiczenie, w);
    ASSERT_EQ(opisy.size(), 2u);
    // Both conditions of this case are met, yet it fails: a program that did not halt within the
    // limit does not pass. The name follows the number only if the case has one.
    EXPECT_EQ(opisy[0].naglowek, "Przypadek 1: 2 + 3 – niezaliczony");
    // The order of lines is fixed: data, then how the run ended, then one line per expectation. A
    // value found is shown both as hexadecimal and as a signed decimal.
    EXPECT_EQ(opisy[0].linie, (std::vector<std::string>{
                                  "Dane: PAO[20] = 2; PAO[21] = 3",
                                  "Program nie zatrzymał się w ciągu 300 cykli (limit ćwiczenia).",
                                  "PAO[22] = 5 – spełniony (jest 0005h  5)",
                                  "A = 5 – spełniony (jest 0005h  5)",
                              }));
    // Without data the program adds its own empty cells.
    EXPECT_EQ(opisy[1].naglowek, "Przypadek 2 – niezaliczony");
    // With no data there is no „Dane:” line, so the first expectation moves up to index 1. The 0
    // also shows that the 2 and 3 of the first case did not leak into this one, as each case
    // starts from the student's memory.
    EXPECT_EQ(opisy[1].linie[1], "PAO[22] = 2 – niespełniony (jest 0000h  0)");
    EXPECT_EQ(Podsumowanie(w), "Zaliczone przypadki: 0 z 2.");

    WczytajKomorki(DodawanieOdejmuje(), *m.pao);
    w = SprawdzCwiczenie(c.cwiczenie, *m.pm, *m.pao);
    const auto zle = OpiszWyniki(c.cwiczenie, w);
    // rfind from position 0 tests the beginning of the line only; the number of cycles that
    // follows is left open, so a change in the microprogram's length does not break the test.
    EXPECT_EQ(zle[0].linie[1].rfind("Program zatrzymał się po ", 0), 0u) << zle[0].linie[1];
    // 2 - 3 gives -1, the word FFFFh. The index is 2 again because this case has a data line.
    EXPECT_EQ(zle[0].linie[2], "PAO[22] = 5 – niespełniony (jest FFFFh  -1)");
    EXPECT_FALSE(zle[0].zaliczony);
}

} // namespace
} // namespace kantrix::testy

namespace kantrix::testy {
namespace {

using namespace kantrix::sprawdz;

struct WynikPolecenia {
    int kod;
    std::string out, err;
};
// Runs a command inside the test process and collects what it writes. The list starts with the
// command itself, such as „uruchom”, without a program name in front, and the two streams are kept
// apart so that a test can print them separately.
WynikPolecenia Polecenie(const std::vector<std::string>& argumenty) {
    std::ostringstream out, err;
    Srodowisko s{out, err, false};
    const int kod = Wykonaj(argumenty, s);
    return {kod, out.str(), err.str()};
}

// The student's check (the memories as they are in the program) and the
// teacher's checker on the handed-in file give the same verdicts and, for
// one file, the same lines: on the shipped exercises with the right programs
// and with wrong ones.
TEST(CwiczenieUNauczyciela, WerdyktyJakUStudenta) {
    struct P {
        const char* plik;
        ProgramCwiczenia program;
    } przypadki[] = {
        {"dodawanie.cwi", DodawanieDobre()},      {"dodawanie.cwi", DodawanieBezZapisu()},
        {"dodawanie.cwi", DodawanieOdejmuje()},   {"dodawanie.cwi", DodawanieBezKonca()},
        {"suma_tablicy.cwi", SumaDobra()},        {"suma_tablicy.cwi", SumaBezPierwszego()},
    };
    // The folder and the microprogram serve every row, while the operating memory is made anew in
    // the loop, since each row loads another program into it.
    KatalogTymczasowy k;
    const auto pm = std::make_unique<PamiecMikroprogramu>();
    WczytajPrzykladowyMikroprogram(*pm);
    for (const P& p : przypadki) {
        SCOPED_TRACE(std::string(p.plik) + ", " + p.program.opis);
        const auto cwiczenie = PlikCwiczeniaPrzykladowego(p.plik).string();
        const PlikCwiczenia c = CzytajPlikCwiczenia(cwiczenie);
        ASSERT_FALSE(c.blad);
        const auto pao = std::make_unique<PamiecOperacyjna>();
        WczytajKomorki(p.program, *pao);
        // This is the student's side of the comparison. It runs on the memories before they are
        // saved, so a loss in writing or reading the file would show as a different verdict.
        const auto student = SprawdzCwiczenie(c.cwiczenie, *pm, *pao);
        // Using one file name in every pass keeps a single handed-in file in the folder. The table
        // below is searched without a file name, so a second file could supply the match in its
        // place.
        const auto plik = k / "student.orx";
        ZapiszPlikPM(plik, *pm, *pao);

        // One file: the student's headings and lines, indented.
        const WynikPolecenia jeden = Polecenie({"uruchom", plik.string(), "--cwiczenie", cwiczenie});
        std::string oczekiwane;
        // The expected block is built from the functions the student's view relies on, not from
        // fixed texts. It is then searched as one piece, which checks order and completeness but
        // lets the command print something before or after it.
        for (const OpisPrzypadku& o : OpiszWyniki(c.cwiczenie, student)) {
            oczekiwane += o.naglowek + "\n";
            for (const std::string& l : o.linie)
                oczekiwane += "  " + l + "\n";
        }
        oczekiwane += Podsumowanie(student) + "\n";
        EXPECT_NE(jeden.out.find(oczekiwane), std::string::npos) << jeden.out;
        // One failed case is enough for KodNiezgodne; the code does not tell how many failed.
        const bool wszystkie = std::all_of(student.begin(), student.end(), [](auto& w) { return w.zaliczony; });
        EXPECT_EQ(jeden.kod, wszystkie ? KodDobry : KodNiezgodne);

        // The class's table: one yes/no a case.
        const WynikPolecenia tabela =
            Polecenie({"uruchom", k.sciezka().string(), "--cwiczenie", cwiczenie, "--json"});
        // Case keys are numbered from 1, so index 0 is looked up as "przypadek1". The closing
        // quote in the pattern keeps it from matching "przypadek10".
        for (std::size_t i = 0; i < student.size(); ++i)
            EXPECT_NE(tabela.out.find("\"przypadek" + std::to_string(i + 1) + "\": " +
                                      (student[i].zaliczony ? "true" : "false")),
                      std::string::npos)
                << tabela.out;
    }
}

// The exercise brings the expectations, limit, interrupts and slots; a
// faulty exercise is a usage error naming its line.
TEST(CwiczenieUNauczyciela, BledyWywolania) {
    KatalogTymczasowy k;
    ZapiszPlikPrzykladow(k / "przyklady.orx");
    const std::string plik = (k / "przyklady.orx").string();
    const std::string dodawanie = PlikCwiczeniaPrzykladowego("dodawanie.cwi").string();
    const std::string bezSlotow = (k / "bez.cwi").string();
    const std::string zly = (k / "zly.cwi").string();
    // There is no „sloty:” line here, so the command has to be given both slots. The expected 75
    // is the sum that the program in PAO slot 1 of the examples leaves in cell 30.
    const std::string t1 = "tytuł: t\nprzypadek:\noczekiwane: PAO[30] = 75\n";
    const std::string t2 = "tytuł: t\n\nprzypadek:\noczekiwane: PAO[300] = 1\n";
    ZapiszCalyPlik(bezSlotow, std::vector<std::uint8_t>(t1.begin(), t1.end()));
    ZapiszCalyPlik(zly, std::vector<std::uint8_t>(t2.begin(), t2.end()));
    struct P {
        std::vector<std::string> argumenty;
        // KodUzycia means that the command could not be carried out as asked, KodNiezgodne that it
        // ran and the program failed. The last two rows differ in the PAO slot alone, and a wrong
        // program there must give the second code, not the first.
        int kod;
        std::string tekst; // in the output or the errors
    } przypadki[] = {
        {{"uruchom", plik, "--cwiczenie", zly}, KodUzycia, zly + ", wiersz 4: „PAO[300] = 1”: adres komórki PAO"},
        {{"uruchom", plik, "--cwiczenie", (k / "nie_ma.cwi").string()}, KodUzycia, "nie można odczytać pliku"},
        {{"uruchom", plik, "--cwiczenie", dodawanie, "--oczekuj", "A = 1"}, KodUzycia, "podaje plik ćwiczenia"},
        {{"uruchom", plik, "--cwiczenie", dodawanie, "--cykle", "5"}, KodUzycia, "podaje plik ćwiczenia"},
        {{"uruchom", plik, "--cwiczenie", dodawanie, "--pm", "1", "--pao", "1"}, KodUzycia, "samo podaje sloty"},
        {{"uruchom", plik, "--cwiczenie", bezSlotow}, KodUzycia, "podaj --pm N i --pao M"},
        // Without slots of its own: PAO slot 1 of the examples sums the array into 30.
        {{"uruchom", plik, "--cwiczenie", bezSlotow, "--pm", "1", "--pao", "1"}, KodDobry,
         "Zaliczone przypadki: 1 z 1."},
        {{"uruchom", plik, "--cwiczenie", bezSlotow, "--pm", "1", "--pao", "2"}, KodNiezgodne,
         "Zaliczone przypadki: 0 z 1."},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.argumenty.back());
        const WynikPolecenia w = Polecenie(p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << w.out << w.err;
        // The streams are joined before the search, so a row need not say whether its text goes to
        // the output or to the errors.
        EXPECT_NE((w.out + w.err).find(p.tekst), std::string::npos) << w.out << w.err;
    }
}

// The class report with an exercise: a column per case with each student's
// verdict, the student's own check for the same memories.
TEST(CwiczenieUNauczyciela, RaportMaKolumnePrzypadku) {
    KatalogTymczasowy k;
    const auto pm = std::make_unique<PamiecMikroprogramu>();
    WczytajPrzykladowyMikroprogram(*pm);
    const auto pao = std::make_unique<PamiecOperacyjna>();
    // The subtracting program fails all three cases, which gives the fixed "0 z 3" expected below.
    WczytajKomorki(DodawanieOdejmuje(), *pao);
    const auto plik = k / "kowalski.orx";
    ZapiszPlikStudenta(plik, "Kowalski Jan", {{3, 0, true}});
    // The memories go into slot 1 of each kind, because that is where dodawanie.cwi looks for
    // them: PM 1, PAO 1.
    PlikZapisow::ZapiszPM(plik, 1, *pm);
    PlikZapisow::ZapiszZnacznikPM(plik, 1, 1);
    PlikZapisow::ZapiszPAO(plik, 1, *pao);
    PlikZapisow::ZapiszZnacznikPAO(plik, 1, 1);
    const auto cwiczenie = PlikCwiczeniaPrzykladowego("dodawanie.cwi");
    const PlikCwiczenia c = CzytajPlikCwiczenia(cwiczenie);
    ASSERT_FALSE(c.blad);
    const auto student = SprawdzCwiczenie(c.cwiczenie, *pm, *pao);
    ASSERT_EQ(student.size(), 3u);

    const WynikPolecenia w = Polecenie({"raport", k.sciezka().string(), "--cwiczenie", cwiczenie.string()});
    // The report succeeds even though every case failed. Unlike „uruchom” with a single file, its
    // code says whether the report was made, not how the student did.
    EXPECT_EQ(w.kod, KodDobry) << w.err;
    // The title and slots in the heading come from the exercise file, and each case has its number
    // and name as a column heading. Searching for one string also fixes the place of these
    // columns, directly before the lint warnings.
    EXPECT_NE(w.out.find("<th>Program (ćwiczenie „Dodawanie dwóch liczb”, PM 1, PAO 1)</th><th>1: 5 + 37</th>"
                         "<th>2: liczba ujemna</th><th>3: nadmiar</th><th>Ostrzeżenia lint</th>"),
              std::string::npos)
        << w.out;
    // The count and the verdicts must stand side by side in one row and in case order, so they are
    // joined into one string before the search.
    std::string komorki = "<td>0 z 3 przypadków</td>";
    for (const WynikPrzypadku& x : student)
        komorki += x.zaliczony ? "<td>zaliczony</td>" : "<td>niezaliczony</td>";
    EXPECT_NE(w.out.find(komorki), std::string::npos) << w.out;
}

} // namespace
} // namespace kantrix::testy
