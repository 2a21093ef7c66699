// The command line end to end, in-process: a table of cases over a folder of
// small slot files (the example file, students' files with logs, a damaged
// and a foreign file), checking the output and the exit status.
#include "PlikiTestowe.h"
#include "sprawdz/Polecenia.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace kantrix::testy {
namespace {

namespace sp = kantrix::sprawdz;

// GoogleTest builds this fixture anew for each TEST_F, so a test may add, change or lock files
// under k without touching the next one. The files from SetUp serve the table and the later tests
// alike: one more slot file under lab changes totals such as "plików: 8" in WierszNaStudenta.
class Polecenia : public ::testing::Test {
protected:
    KatalogTymczasowy k;

    // przyklady.orx comes first because its path is then passed to the writer of the damaged file.
    // It stays outside lab, so a search of lab finds four slot files: two readable, one damaged,
    // one foreign.
    void SetUp() override {
        std::filesystem::create_directories(k / "lab/grupa2");
        std::filesystem::create_directories(k / "lab/pusty");
        ZapiszPlikPrzykladow(k / "przyklady.orx");
        ZapiszPlikStudenta(k / "lab/kowalski.orx", "Kowalski, Łukasz ćw. 3", {{40, 0, true}, {25, 3, false}});
        ZapiszPlikStudenta(k / "lab/grupa2/nowak.orx", "Nowak \"Żaneta\" ćw.3", {{12, 10, true}});
        ZapiszPlikUszkodzony(k / "przyklady.orx", k / "lab/grupa2/uszkodzony.orx");
        // The upper-case extension still counts as a slot file: the table expects a row for it,
        // while notatki.txt below must not show up in the output.
        ZapiszPlikObcy(k / "lab/obcy.ORX");
        ZapiszCalyPlik(k / "lab/notatki.txt", {'x'});
        // A spreadsheet would run a description starting with "=" as a formula, so the CSV case
        // expects an apostrophe put before it.
        ZapiszPlikStudenta(k / "formula.orx", "=HIPERŁĄCZE(\"x\")", {{3, 0, true}});
        // Holds the escape and bell bytes, which a terminal would obey. The table expects a "?"
        // for each: "Ala?[2J? Kot".
        ZapiszPlikStudenta(k / "sterujace.orx", "Ala\x1b[2J\x07 Kot", {{3, 0, true}});
    }

    // In these tests kod is 0 for success, 1 when an input cannot be read or holds nothing to work
    // on, 2 for a wrong command line or wrong expectations, and 3 for a failed condition or a
    // program that unexpectedly did not halt.
    struct Wynik {
        int kod;
        std::string out, err;
    };
    // The arguments come by value, so expanding "@/" changes a copy and a caller can reuse its
    // vector. The mark counts only at the start of an argument: "@/lab" becomes the temporary
    // folder plus "lab", while "/dev/zero" and "--pm=1" pass unchanged.
    Wynik Uruchom(std::vector<std::string> argumenty) {
        for (std::string& a : argumenty)
            if (a.rfind("@/", 0) == 0) a = (k.sciezka() / a.substr(2)).string();
        std::ostringstream out, err;
        sp::Srodowisko s{out, err, false};
        const int kod = sp::Wykonaj(argumenty, s);
        return {kod, out.str(), err.str()};
    }
    std::string P(const std::string& wzgledna) { return (k.sciezka() / wzgledna).string(); }
};

// Texts in wErr may come in any order, unlike those in wOut, and texts in nieWOut must be absent
// from the whole standard output. The default of nieWOut lets rows end at wErr.
struct Przypadek {
    const char* nazwa;
    std::vector<std::string> argumenty;
    int kod;
    std::vector<std::string> wOut; // every text must occur in standard output, in this order
    std::vector<std::string> wErr; // ... and in standard error
    std::vector<std::string> nieWOut = {};
};

TEST_F(Polecenia, TabelaPrzypadkow) {
    const std::string sep = "\n";
    // An unreadable file still fills the 13 CSV columns: path, eleven empty cells, then the
    // reason, hence twelve semicolons in a row. Conditions for --oczekuj are split at ";" or a
    // line break, and a failed one does not stop the next: "PAO[30] = 76; MQ != 0" reports both
    // and ends with "Zgodne: 0 z 2". A list left empty once comments are dropped is refused with
    // status 2.
    const Przypadek przypadki[] = {
        {"pomoc", {"--help"}, 0, {"Użycie:", "kantrix-sprawdz logi", "Kody wyjścia:"}, {}},
        {"bez polecenia", {}, 2, {}, {"podaj polecenie"}},
        {"nieznane polecenie", {"sprawdz", "@/przyklady.orx"}, 2, {}, {"nieznane polecenie „sprawdz”"}},
        {"nieznana opcja", {"logi", "--xml", "@/przyklady.orx"}, 2, {}, {"nieznana opcja „--xml”"}},
        {"logi bez plików", {"logi"}, 2, {}, {"co najmniej jeden plik"}},
        {"logi jednego pliku",
         {"logi", "@/lab/kowalski.orx"},
         0,
         {"plik", "log", "opis", "cykle", "błędy", "ocena", "Kowalski, Łukasz ćw. 3", "2024-03-12",
          "14:05:09", "40", "tak", "nie", "\n", "25", "3", "4", "nie", "nie", "brak podsumowania"},
         {}},
        {"logi csv dla polskiego arkusza: BOM, średnik, CR LF, cytowany cudzysłów",
         {"logi", "--csv", "@/lab"},
         1,
         {"\xEF\xBB\xBFplik;log;opis;data;data w logu;godzina;cykle;błędy;ocena;podsumowanie;niezaliczony;braki;"
          "uwagi\r\n",
          "@/lab/grupa2/nowak.orx;1;\"Nowak \"\"Żaneta\"\" ćw.3\";2024-03-12;2024-03-12;14:05:09;12;10;2;tak;tak;;\r\n",
          "@/lab/grupa2/uszkodzony.orx;;;;;;;;;;;;plik uszkodzony: za krótki (5000 B)\r\n",
          "@/lab/kowalski.orx;1;Kowalski, Łukasz ćw. 3;2024-03-12;2024-03-12;14:05:09;40;0;5;tak;nie;;\r\n",
          "@/lab/kowalski.orx;2;Zapis przebiegu pracy nr2;2024-03-12;2024-03-12;;25;3;4;nie;nie;brak podsumowania;\r\n",
          "@/lab/obcy.ORX;;;;;;;;;;;;to nie jest plik zapisów (obcy nagłówek)\r\n"},
         {},
         {"notatki.txt"}},
        {"logi csv nie podaje arkuszowi formuły z opisu",
         {"logi", "--csv", "@/formula.orx"},
         0,
         {"@/formula.orx;1;\"'=HIPERŁĄCZE(\"\"x\"\")\";2024-03-12;"},
         {}},
        {"logi nie wysyła na terminal znaków sterujących z opisu",
         {"logi", "@/sterujace.orx"},
         0,
         {"Ala?[2J? Kot"},
         {},
         {"\x1b", "\x07"}},
        {"logi json",
         {"logi", "--json", "@/lab/kowalski.orx"},
         0,
         {"[\n  {\"plik\": ", "\"log\": 1, \"opis\": \"Kowalski, Łukasz ćw. 3\"", "\"cykle\": 40",
          "\"podsumowanie\": true", "\"uwagi\": null}", "\"godzina\": null"},
         {}},
        {"logi katalogu bez plików zapisów", {"logi", "@/lab/pusty"}, 1, {}, {"nie znaleziono plików *.orx"}},
        {"logi json cytuje cudzysłów w opisie",
         {"logi", "--json", "@/lab/grupa2/nowak.orx"},
         0,
         {"\"opis\": \"Nowak \\\"Żaneta\\\" ćw.3\"", "\"bledy\": 10, \"ocena\": 2", "\"niezaliczony\": true"},
         {}},
        {"logi pliku bez logów", {"logi", "@/przyklady.orx"}, 0, {"brak logów"}, {}},
        {"logi nie przyjmuje --cykle",
         {"logi", "--cykle", "5", "@/przyklady.orx"},
         2,
         {},
         {"polecenie logi nie przyjmuje opcji --cykle"}},
        {"--cykle 0 to nie limit", {"uruchom", "@/przyklady.orx", "--pm", "1", "--pao", "1", "--cykle", "0"}, 2, {},
         {"--cykle wymaga liczby od 1"}},
        {"puste warunki nie przepuszczają każdego programu",
         {"uruchom", "@/przyklady.orx", "--pm", "1", "--pao", "1", "--oczekuj", " ; # nic"},
         2,
         {},
         {"wiersz 1: brak warunków"}},
        {"wersja", {"--version"}, 0, {"kantrix-sprawdz 1."}, {}},
        {"kopie: różne prace i pliki nieczytelne", {"kopie", "@/lab"}, 1, {"Nie znaleziono podobnych prac."}, {}},
        {"raport nie ma postaci CSV", {"raport", "@/lab", "--csv"}, 2, {}, {"polecenie raport nie przyjmuje opcji --csv"}},
        {"lint nie przyjmuje --cykle",
         {"lint", "@/przyklady.orx", "--pm", "1", "--cykle", "5"},
         2,
         {},
         {"nie przyjmuje"}},
        {"logi brakującego pliku",
         {"logi", "@/nie_ma.orx", "@/lab/kowalski.orx"},
         1,
         {"Kowalski", "brak pliku"},
         {}},
        {"uruchom bez slotów", {"uruchom", "@/przyklady.orx"}, 2, {}, {"wymaga --pm N"}},
        {"uruchom zły slot",
         {"uruchom", "@/przyklady.orx", "--pm", "6", "--pao", "1"},
         2,
         {},
         {"--pm wymaga liczby od 1 do 5"}},
        {"uruchom suma tablicy",
         {"uruchom", "@/przyklady.orx", "--pm", "1", "--pao", "1", "--oczekuj",
          "PAO[30] = 75; zatrzymany = tak; RAPS = 32; A = 004Bh; cykle < 1000"},
         0,
         {"Mikroprogram: PM 1 „Mikroprogram przykładowy”", "Program: PAO 1 „Suma elementów tablicy”",
          "Zatrzymany: tak", "Rejestry różne od 0:", "  A     004Bh  75", "  RAPS  0020h  32",
          "Zmienione komórki PAO:\n  PAO[30]  0000h  0 -> 004Bh  75\n", "PAO[30] = 75: ok", "Zgodne: 5 z 5"},
         {}},
        {"uruchom mnożenie",
         {"uruchom", "@/przyklady.orx", "--pm=1", "--pao=2", "--oczekuj", "PAO[12] = 1; PAO[13] = 9464"},
         0,
         {"Zatrzymany: tak", "Zgodne: 2 z 2"},
         {}},
        {"uruchom pętla indeksowa",
         {"uruchom", "@/przyklady.orx", "--pm", "1", "--pao", "3", "--oczekuj",
          "PAO[30]=2;PAO[31]=-4;PAO[32]=60;PAO[33]=800"},
         0,
         {"Zatrzymany: tak", "Zgodne: 4 z 4"},
         {}},
        {"uruchom podprogram",
         {"uruchom", "@/przyklady.orx", "--pm", "1", "--pao", "4", "--oczekuj",
          "PAO[21] = 14\nPAO[23] = 0FFE8h"},
         0,
         {"Zatrzymany: tak", "Zgodne: 2 z 2"},
         {}},
        {"uruchom dzielenie",
         {"uruchom", "@/przyklady.orx", "--pm", "1", "--pao", "5", "--oczekuj",
          "PAO[12] = 1110b; PAO[13] = 2"},
         0,
         {"Zatrzymany: tak", "Zgodne: 2 z 2"},
         {}},
        {"uruchom bez zatrzymania w limicie",
         {"uruchom", "@/przyklady.orx", "--pm", "1", "--pao", "1", "--cykle", "10", "--oczekuj",
          "zatrzymany = tak; cykle = 10"},
         3,
         {"Cykle: 10\n", "Zatrzymany: nie (osiągnięto limit cykli)", "zatrzymany = tak: BŁĄD, jest nie",
          "cykle = 10: ok", "Zgodne: 1 z 2"},
         {}},
        {"uruchom zły wynik",
         {"uruchom", "@/przyklady.orx", "--pm", "1", "--pao", "1", "--oczekuj", "PAO[30] = 76; MQ != 0"},
         3,
         {"PAO[30] = 76: BŁĄD, jest 004Bh  75", "MQ != 0: BŁĄD, jest 0000h  0", "Zgodne: 0 z 2"},
         {}},
        {"uruchom warunek zepsuty",
         {"uruchom", "@/przyklady.orx", "--pm", "1", "--pao", "1", "--oczekuj", "A = 75\nQ = 3"},
         2,
         {},
         {"--oczekuj, wiersz 2: nieznany rejestr „Q”"}},
        {"uruchom katalog",
         {"uruchom", "@/przyklady.orx", "@/lab/grupa2", "--pm", "1", "--pao", "1", "--oczekuj",
          "PAO[30] = 75"},
         1,
         {"plik", "mikroprogram", "cykle", "zatrzymany", "zgodne", "warunki", "@/lab/grupa2/nowak.orx",
          "slot PM 1 jest pusty", "@/lab/grupa2/uszkodzony.orx", "plik uszkodzony", "@/przyklady.orx",
          "Mikroprogram przykładowy", "tak", "1", "1",
          "Plików: 3, nieodczytanych: 2, zatrzymanych: 1, niezatrzymanych: 0, ze wszystkimi warunkami spełnionymi: 1"},
         {}},
        {"uruchom pusty slot",
         {"uruchom", "@/lab/kowalski.orx", "--pm", "1", "--pao", "1"},
         1,
         {},
         {"slot PM 1 jest pusty"}},
        {"lint przykładu", {"lint", "@/przyklady.orx", "--pm", "1"}, 0, {"Brak ostrzeżeń."}, {}},
        {"lint bez slotu", {"lint", "@/przyklady.orx"}, 2, {}, {"lint wymaga --pm N"}},
        {"lint uszkodzonego",
         {"lint", "@/lab/grupa2/uszkodzony.orx", "--pm", "1"},
         1,
         {},
         {"plik uszkodzony"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const Wynik w = Uruchom(p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << w.out << w.err;
        // od moves past each match, so a text listed twice needs two occurrences. For log 2 of
        // kowalski.orx the two "nie" stand for two cells: no summary, and not failed.
        std::size_t od = 0;
        for (const std::string& t : p.wOut) {
            std::string szukany = t;
            // Expected texts may hold "@/" anywhere, so every mark is replaced, not just a leading
            // one. Each pass searches from the start again, so the inserted folder path must not
            // contain "@/" itself or the loop would not end.
            for (auto m = szukany.find("@/"); m != std::string::npos; m = szukany.find("@/"))
                szukany.replace(m, 2, k.sciezka().string() + "/");
            const auto gdzie = w.out.find(szukany, od);
            EXPECT_NE(gdzie, std::string::npos) << "brak „" << szukany << "” po pozycji " << od << " w:\n"
                                                << w.out;
            // After a miss od stays where it was, so the remaining texts are still checked from
            // the last match.
            if (gdzie != std::string::npos) od = gdzie + szukany.size();
        }
        for (const std::string& t : p.wErr)
            EXPECT_NE(w.err.find(t), std::string::npos) << "brak „" << t << "” w:\n" << w.err;
        for (const std::string& t : p.nieWOut)
            EXPECT_EQ(w.out.find(t), std::string::npos) << t;
    }
}

// Rows come in the Polish order of the paths whatever the number of threads.
TEST_F(Polecenia, KolejnoscWierszyNieZalezyOdWatkow) {
    // Counting from 100 gives s100 to s123 the same length, so text order equals number order;
    // with s0 to s23, s10 would sort before s2.
    for (int i = 0; i < 24; ++i)
        ZapiszPlikStudenta(k / ("lab/s" + std::to_string(100 + i) + ".orx"), "Student " + std::to_string(i),
                           {{i % 5, i % 4, true}});
    const Wynik jeden = Uruchom({"logi", "--csv", "--watki", "1", "@/lab"});
    const Wynik wiele = Uruchom({"logi", "--csv", "--watki", "8", "@/lab"});
    EXPECT_EQ(jeden.out, wiele.out);
    EXPECT_LT(jeden.out.find("Student 0;"), jeden.out.find("Student 23;"));
    const Wynik r1 =
        Uruchom({"uruchom", "--csv", "--watki", "1", "@/przyklady.orx", "@/lab", "--pm", "1", "--pao", "1"});
    const Wynik r8 =
        Uruchom({"uruchom", "--csv", "--watki", "8", "@/przyklady.orx", "@/lab", "--pm", "1", "--pao", "1"});
    EXPECT_EQ(r1.out, r8.out);
    // przyklady.orx is named before the folder, yet lab/s123.orx must come first: rows follow the
    // sorted paths, not the order of the arguments.
    EXPECT_LT(r1.out.find(P("lab/s123.orx")), r1.out.find(P("przyklady.orx"))) << r1.out;
}

// A file named on its own and found again in a named folder (or named
// twice, in another spelling) is read once, where it first comes.
TEST_F(Polecenia, PlikPodanyDwaRazyCzytanyRaz) {
    const Wynik w = Uruchom({"logi", "--csv", "@/lab/kowalski.orx", "@/lab", "@/lab/../lab/kowalski.orx"});
    // kowalski.orx holds two logs, so its path alone stands in two rows. Adding ";1;" picks the
    // row of log 1, and a second match means that the file was read again.
    const std::string wiersz = P("lab/kowalski.orx") + ";1;";
    const auto pierwszy = w.out.find(wiersz);
    // Must stop the test on a miss: npos + 1 wraps round to 0 and the next search would start from
    // the beginning.
    ASSERT_NE(pierwszy, std::string::npos) << w.out;
    EXPECT_EQ(w.out.find(wiersz, pierwszy + 1), std::string::npos) << w.out;
    EXPECT_NE(w.out.find("nowak.orx;1;"), std::string::npos) << "the rest of the folder is still read";
}

// Every input that cannot be read is a row saying what is wrong with it.
TEST_F(Polecenia, KazdyNieczytelnyPlikToWierszZPowodem) {
    namespace fs = std::filesystem;
    fs::create_directories(k / "zle/pod");
    ZapiszPlikStudenta(k / "zle/pod/dobry.orx", "Ala", {{3, 0, true}});
    // A relative target is resolved from the link's own folder, so petla.orx points to itself,
    // zerwane.orx to a name that does not exist, and wstecz in zle/pod back to zle, which the
    // search has already entered.
    fs::create_symlink("petla.orx", k / "zle/petla.orx");
    fs::create_symlink("nie_ma.orx", k / "zle/zerwane.orx");
    fs::create_directory_symlink("..", k / "zle/pod/wstecz");
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here. A plain
    // open would make this test hang instead of fail.
    ASSERT_EQ(::mkfifo((k / "zle/kolejka.orx").c_str(), 0600), 0);
    // The name is 304 bytes long, over the usual limit of 255 for one path component, so no such
    // file is created and the path is just passed as an argument.
    const std::string dluga = P("zle/") + std::string(300, 'x') + ".orx";
    // Root passes permission checks whatever the mode bits say, so the two locked entries are made
    // and checked only for other users.
    const bool root = ::geteuid() == 0;
    if (!root) {
        ZapiszPlikStudenta(k / "zle/zamkniety.orx", "Ola", {{1, 0, true}});
        fs::permissions(k / "zle/zamkniety.orx", fs::perms::none);
        fs::create_directories(k / "zle/zamkniety_folder");
        fs::permissions(k / "zle/zamkniety_folder", fs::perms::none);
    }
    const Wynik w = Uruchom({"logi", "--csv", "@/zle", dluga});
    // The rights come back before any check, because a failing ASSERT_NE below leaves the test at
    // once and the locked folder could then not be listed or emptied.
    if (!root) {
        fs::permissions(k / "zle/zamkniety.orx", fs::perms::owner_all);
        fs::permissions(k / "zle/zamkniety_folder", fs::perms::owner_all);
    }
    EXPECT_EQ(w.kod, 1);
    // Each pair is the start of a row and the reason expected in it. An empty reason matches at
    // once, so for dobry.orx just the row counts: its bad neighbours must not stop it from being
    // read.
    const std::pair<std::string, std::string> wiersze[] = {
        {"zle/kolejka.orx", "to nie jest zwykły plik"},
        {"zle/petla.orx", "pętla dowiązań symbolicznych"},
        {"zle/pod/dobry.orx;1;Ala", ""},
        {"zle/pod/wstecz", "pętla dowiązań: folder prowadzi do folderu już przeszukanego"},
        {"zle/zerwane.orx", "dowiązanie do nieistniejącego pliku"},
        {"zle/" + std::string(300, 'x') + ".orx", "za długa nazwa"},
    };
    for (const auto& [plik, powod] : wiersze) {
        const auto gdzie = w.out.find(P(plik));
        ASSERT_NE(gdzie, std::string::npos) << plik << "\n" << w.out;
        // Cuts the output from the path to the end of its row, so a reason given for another file
        // does not count.
        EXPECT_NE(w.out.substr(gdzie, w.out.find('\n', gdzie) - gdzie).find(powod), std::string::npos)
            << plik << "\n" << w.out;
    }
    if (!root) {
        EXPECT_NE(w.out.find("zamkniety.orx;;;;;;;;;;;;brak uprawnień do odczytu"), std::string::npos) << w.out;
        EXPECT_NE(w.out.find("zamkniety_folder;;;;;;;;;;;;nie można odczytać folderu: brak uprawnień"),
                  std::string::npos)
            << w.out;
    }
}

// The expectations file: only a regular file of sensible size, a byte
// order mark allowed.
TEST_F(Polecenia, PlikWarunkow) {
    std::filesystem::create_directories(k / "warunki_folder");
    ASSERT_EQ(::mkfifo((k / "fifo").c_str(), 0600), 0);
    // The UTF-8 byte order mark stands before "A = 75". Left in place it would become part of the
    // register's name; dropped, the condition holds, since program 1 leaves 004Bh, which is 75, in
    // A.
    ZapiszCalyPlik(k / "bom.txt", {0xEF, 0xBB, 0xBF, 'A', ' ', '=', ' ', '7', '5', '\n'});
    // 102400 bytes of "#" make one long comment, so the size must be the reported reason, not the
    // lack of conditions.
    ZapiszCalyPlik(k / "duzy.txt", std::vector<std::uint8_t>(100 * 1024, '#'));
    const std::vector<std::string> wspolne = {"uruchom", "@/przyklady.orx", "--pm", "1", "--pao", "1", "--oczekuj-z"};
    // "/dev/zero" has no "@/" and reaches the program unchanged. Reading it would have no end, so
    // it must be refused by its kind, not its size.
    const std::pair<std::string, std::pair<int, std::string>> przypadki[] = {
        {"@/bom.txt", {0, "A = 75: ok"}},
        {"@/warunki_folder", {2, "nie jest zwykłym plikiem"}},
        {"@/fifo", {2, "nie jest zwykłym plikiem"}},
        {"/dev/zero", {2, "nie jest zwykłym plikiem"}},
        {"@/duzy.txt", {2, "jest za duży"}},
        {"@/brak.txt", {2, "brak pliku"}},
    };
    for (const auto& [plik, oczekiwane] : przypadki) {
        SCOPED_TRACE(plik);
        auto a = wspolne;
        a.push_back(plik);
        const Wynik w = Uruchom(a);
        EXPECT_EQ(w.kod, oczekiwane.first) << w.out << w.err;
        EXPECT_NE((w.out + w.err).find(oczekiwane.second), std::string::npos) << w.out << w.err;
    }
}

// A program that never halts never counts as passing, with or without
// expectations, unless they speak of halting; unreadable files decide the
// exit status before failed conditions.
TEST_F(Polecenia, NiezatrzymanyIKolejnoscKodow) {
    // Ten cycles are too few for program 1, so the run stops at the limit. Even with no condition
    // given, the status must be 3.
    const std::vector<std::string> bezWarunkow = {"uruchom", "@/przyklady.orx", "--pm", "1", "--pao", "1", "--cykle", "10"};
    Wynik w = Uruchom(bezWarunkow);
    EXPECT_EQ(w.kod, 3) << w.out;
    EXPECT_NE(w.out.find("Wynik: program nie zatrzymał się w 10 cyklach"), std::string::npos) << w.out;
    auto katalog = bezWarunkow;
    // kowalski.orx has an empty slot PM 1 and cannot be run. Its status 1 must win over the 3 of
    // the program that did not halt.
    katalog.push_back("@/lab/kowalski.orx");
    w = Uruchom(katalog);
    EXPECT_EQ(w.kod, 1) << w.out;
    EXPECT_NE(w.out.find("nie zatrzymał się w 10 cyklach"), std::string::npos) << w.out;
    EXPECT_NE(w.out.find("niezatrzymanych: 1, ze wszystkimi warunkami spełnionymi: 0"), std::string::npos) << w.out;
    auto zOczekiwaniem = bezWarunkow;
    // A condition about halting replaces the built-in demand, so not halting is now the expected
    // result. Under the same limit "zatrzymany = tak" gives 3 in the table.
    zOczekiwaniem.insert(zOczekiwaniem.end(), {"--oczekuj", "zatrzymany = nie"});
    EXPECT_EQ(Uruchom(zOczekiwaniem).kod, 0);
}

TEST_F(Polecenia, WynikDoPlikuNigdyNaPlikZapisow) {
    Wynik w = Uruchom({"logi", "--json", "@/lab/kowalski.orx", "-o", "@/wynik.json"});
    EXPECT_EQ(w.kod, 0) << w.err;
    EXPECT_EQ(w.out, "");
    const auto b = CzytajCalyPlik(k / "wynik.json");
    EXPECT_NE(std::string(b.begin(), b.end()).find("\"opis\": \"Kowalski, Łukasz ćw. 3\""), std::string::npos);
    // Keeping the bytes from before the refused command shows whether the file was cut or changed
    // before the refusal.
    const auto przed = CzytajCalyPlik(k / "przyklady.orx");
    w = Uruchom({"logi", "@/lab/kowalski.orx", "-o", "@/przyklady.orx"});
    EXPECT_EQ(w.kod, 2);
    EXPECT_NE(w.err.find("jest plikiem zapisów"), std::string::npos) << w.err;
    EXPECT_EQ(CzytajCalyPlik(k / "przyklady.orx"), przed);
}

TEST_F(Polecenia, PokazLogu) {
    Wynik w = Uruchom({"pokaz", "@/lab/kowalski.orx", "--log", "2"});
    EXPECT_EQ(w.kod, 0) << w.err;
    // rfind from position 0 can match only at the very start, so the output must open with the log
    // itself, not with a title.
    EXPECT_EQ(w.out.rfind("\nLog zapisano we Wtorek,  2024-03-12\n", 0), 0u) << w.out;
    EXPECT_NE(w.out.find("-------------------- 0 --------------------"), std::string::npos);
    EXPECT_NE(w.out.find("***** BŁĄD *****"), std::string::npos);
    // The file holds logs 1 and 2. A number with no log behind it gives status 1, while leaving
    // out --log below is a wrong command line and gives 2.
    w = Uruchom({"pokaz", "@/lab/kowalski.orx", "--log", "4"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.err.find("w pliku nie ma logu 4"), std::string::npos);
    EXPECT_EQ(Uruchom({"pokaz", "@/lab/kowalski.orx"}).kod, 2);
}

// One row per student in Polish order, with best, last and all grades.
TEST_F(Polecenia, WierszNaStudenta) {
    ZapiszPlikStudenta(k / "lab/wrobel.orx", "Wróbel Adam", {{3, 6, true}, {3, 0, true}});
    // Now both logs name the same student, the second with the names reversed and a word added.
    // They join in one row: 6 errors give 3 and 0 errors give 5, hence the cell "3, 5".
    PlikZapisow::ZapiszOpis(k / "lab/wrobel.orx", 12, "Adam Wróbel, poprawa");
    ZapiszPlikStudenta(k / "lab/wojcik.orx", "Wójcik Ewa", {{3, 2, true}});
    ZapiszPlikStudenta(k / "lab/lukasik.orx", "Łukasik Jan", {{3, 0, true}});
    ZapiszPlikStudenta(k / "lab/lis.orx", "Lis Piotr", {{3, 0, true}});
    const std::string lista = "Wróbel Adam\nWójcik Ewa\nŁukasik Jan\nLis Piotr\nKowalski Łukasz\nNowak Żaneta\nZieliński Olaf\n";
    ZapiszCalyPlik(k / "lista.txt", std::vector<std::uint8_t>(lista.begin(), lista.end()));
    const Wynik w = Uruchom({"logi", "--csv", "@/lab", "--lista", "@/lista.txt"});
    EXPECT_EQ(w.kod, 1) << w.err; // the damaged and the foreign file
    // Eight files: four under lab from SetUp and four written here. The logs are 2 + 1 + 2 + 1 + 1
    // + 1 = 8. Six listed students have a log, one has nothing, and log 2 of kowalski.orx stays
    // unclear.
    EXPECT_NE(w.err.find("Studentów: 6, plików: 8, nieodczytanych: 2, logów: 8, brakujących: 1, "
                         "bez studenta z listy: 0, niejasnych: 1"),
              std::string::npos)
        << w.err;
    // Plain byte order would put "Ł" after "Z" and "ó" after "r"; Polish order puts "Ł" right
    // after "L" and "Wój" before "Wró".
    const std::string kolejno[] = {
        "Kowalski Łukasz;lista: opis;1;1;5;5;5;0;", // log 2 has the default description: unclear
        "Lis Piotr;lista: opis;1;1;5;5;5;0;",
        "Łukasik Jan;",
        "Nowak Żaneta;lista: opis;1;1;2;2;2;10;",
        "Wójcik Ewa;lista: opis;1;1;4;4;4;2;",
        "Wróbel Adam;lista: opis;1;2;5;5;3, 5;0;",
        "Zieliński Olaf;;0;0;;;;;;;nic nie oddał(a)",
        "niejasne: " + P("lab/kowalski.orx") + " (log 2) „Zapis przebiegu pracy nr2” może należeć do: Kowalski Łukasz",
        "uszkodzony.orx: plik uszkodzony",
    };
    std::size_t od = 0;
    for (const std::string& t : kolejno) {
        const auto gdzie = w.out.find(t, od);
        EXPECT_NE(gdzie, std::string::npos) << t << " po " << od << "\n" << w.out;
        if (gdzie != std::string::npos) od = gdzie;
    }
}

// The class report: one page, no network, every section, texts escaped.
TEST_F(Polecenia, RaportGrupy) {
    // This description is markup. Copied into the page as it stands it would become a bold
    // element, so the last check looks for the raw tag.
    ZapiszPlikStudenta(k / "lab/nowak_kopia.orx", "<b>Ktoś</b>", {});
    // Two students' files with a log of the default description, one a copy of the other.
    ZapiszPlikStudenta(k / "lab/adam.orx", "Zapis przebiegu pracy nr1", {{3, 0, true}});
    std::filesystem::copy_file(k / "lab/adam.orx", k / "lab/ewa.orx");
    const std::string lista = "Kowalski Łukasz\nZieliński Olaf\n";
    ZapiszCalyPlik(k / "lista.txt", std::vector<std::uint8_t>(lista.begin(), lista.end()));
    const Wynik w = Uruchom({"raport", "@/lab", "--lista", "@/lista.txt", "--pm", "1", "--pao", "1", "-o", "@/r.html"});
    // The damaged and the foreign file give status 1, yet the report must still be written with
    // all its sections.
    EXPECT_EQ(w.kod, 1) << w.err;
    const auto b = CzytajCalyPlik(k / "r.html");
    const std::string h(b.begin(), b.end());
    for (const char* t : {"<!DOCTYPE html>", "@page { size: A4", "<h2>Studenci</h2>", "Kowalski Łukasz",
                          "<h2>Rozkład ocen", "<h2>Brakujący", "<li>Zieliński Olaf</li>", "<h2>Podobne prace</h2>",
                          "pliki identyczne bajt w bajt", "<h2>Pliki nieodczytane</h2>", "obcy.ORX",
                          "to nie jest plik zapisów (obcy nagłówek)", "Program (PM 1, PAO 1)"})
        EXPECT_NE(h.find(t), std::string::npos) << t;
    // The page must not hold "http" even in plain text, which rules out such addresses in links,
    // styles and images alike.
    EXPECT_EQ(h.find("http"), std::string::npos);
    EXPECT_EQ(h.find("<script"), std::string::npos);
    EXPECT_EQ(h.find("<b>Ktoś"), std::string::npos);
}

} // namespace
} // namespace kantrix::testy
