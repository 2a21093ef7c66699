// The checker's output at its edges: the safe text shared by every format,
// CSV quoting and the formula guard, JSON escapes, and Polish order.
#include "sprawdz/Polskie.h"
#include "sprawdz/Wyjscie.h"
#include "sprawdz/Pliki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <stdexcept>

namespace kantrix::testy {
namespace {

using namespace kantrix::sprawdz;

TEST(Wyjscie, TekstBezpiecznyNaGranicachZakresow) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"Ala ma kota", "Ala ma kota"},
        {std::string("a\0b", 3), "a?b"},
        {"\x1b[2J\x07", "?[2J?"},
        {"\x1f\x20", "? "},           // the last C0 control, then space
        {"~\x7f", "~?"},              // DEL
        {"\xc2\x80|\xc2\x9f", "?|?"}, // the C1 range from U+0080 to U+009F
        {"\xc2\xa0", "\xc2\xa0"},     // no-break space is text
        {"Łódź", "Łódź"},
        {"\xb3\xf3" "dz", "\xef\xbf\xbd\xef\xbf\xbd" "dz"}, // Windows-1250 bytes of a zipped name
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},        // overlong "/"
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // a surrogate
        {"\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // above U+10FFFF
        {"\xe2\x82", "\xef\xbf\xbd\xef\xbf\xbd"},         // cut short
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
    };
    for (const auto& [wejscie, wynik] : przypadki) {
        SCOPED_TRACE(wejscie);
        EXPECT_EQ(TekstBezpieczny(wejscie), wynik);
    }
}

TEST(Wyjscie, PoleCsvIStrazFormul) {
    const std::pair<const char*, const char*> pola[] = {
        {"zwykły", "zwykły"},           {"a;b", "\"a;b\""},  {"a,b", "a,b"},
        {"cudzy\"słów", "\"cudzy\"\"słów\""}, {"a\rb", "\"a\rb\""}, {"a\nb", "\"a\nb\""},
        {" spacja", "\" spacja\""},     {"spacja ", "\"spacja \""}, {"", ""},
    };
    for (const auto& [t, w] : pola) {
        SCOPED_TRACE(t);
        EXPECT_EQ(PoleCsv(t), w);
    }
    const std::pair<const char*, const char*> formuly[] = {
        {"=1+1", "'=1+1"}, {"+48", "'+48"}, {"-2", "'-2"},   {"@SUMA", "'@SUMA"},
        {"\tx", "'\tx"},   {"\rx", "'\rx"}, {"a=b", "a=b"}, {"", ""},
    };
    for (const auto& [t, w] : formuly) {
        SCOPED_TRACE(t);
        EXPECT_EQ(BezFormuly(t), w);
    }
}

TEST(Wyjscie, NapisJson) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"a\\b", "\"a\\\\b\""}, {"\"", "\"\\\"\""},          {"\n\r\t", "\"\\n\\r\\t\""},
        {"\x01", "\"\\u0001\""}, {"\x1f", "\"\\u001f\""},    {" ", "\" \""},
    };
    for (const auto& [t, w] : przypadki) {
        SCOPED_TRACE(t);
        EXPECT_EQ(NapisJson(t), w);
    }
}

// Control characters and bytes that are not UTF-8 come out the same in
// the table, CSV and JSON.
TEST(Wyjscie, KazdyFormatTakSamoBezpieczny) {
    Tabela t;
    t.kolumny = {{"opis", "opis"}};
    t.wiersze = {{std::string("Ala\x1b\x07") + std::string(1, '\0') + "\xb3" + "x"}};
    const std::string bezpieczny = "Ala???\xef\xbf\xbdx";
    for (Format f : {Format::Tabela, Format::Csv, Format::Json}) {
        std::ostringstream out;
        Wypisz(t, f, out);
        EXPECT_NE(out.str().find(bezpieczny), std::string::npos) << out.str();
    }
}

TEST(Wyjscie, CsvZeZnacznikiemBomSrednikiemICrLf) {
    Tabela t;
    t.kolumny = {{"a", "a"}, {"b", "b", true}};
    t.wiersze = {{std::string("x;y"), 5LL}, {std::string("-3"), -3LL}};
    std::ostringstream out;
    Wypisz(t, Format::Csv, out);
    EXPECT_EQ(out.str(), "\xEF\xBB\xBF" "a;b\r\n\"x;y\";5\r\n'-3;-3\r\n");
}

TEST(Polskie, KolejnoscAlfabetu) {
    // Each text comes before the next one.
    const std::vector<std::string> kolejno = {
        "Adamczyk", "ąb",     "Bąk",     "Cebula",   "Ćwik",     "Dąbrowski", "Ewa",     "ęba",
        "Lis",      "Łukasik", "Malinowski", "Nowak", "Ńa",       "Olszewski", "Ósmy",   "Pawlak",
        "Sikora",   "Śliwa",  "Wójcik",  "Wróbel",   "Zając",    "Źrebak",    "Żak",
    };
    for (std::size_t i = 0; i + 1 < kolejno.size(); ++i) {
        SCOPED_TRACE(kolejno[i] + " < " + kolejno[i + 1]);
        EXPECT_LT(PorownajPolskie(kolejno[i], kolejno[i + 1]), 0);
        EXPECT_GT(PorownajPolskie(kolejno[i + 1], kolejno[i]), 0);
    }
    // Letter case does not decide the order, only breaks a tie.
    EXPECT_LT(PorownajPolskie("łukasik", "Malinowski"), 0);
    EXPECT_GT(PorownajPolskie("ŁUKASIK", "lwów"), 0);
    EXPECT_GT(PorownajPolskie("Łza", "lza"), 0);
    EXPECT_LT(PorownajPolskie("Nowak", "Nowakowski"), 0);
    EXPECT_LT(PorownajPolskie("Nowak 2", "Nowak A"), 0);
    EXPECT_EQ(PorownajPolskie("Żak", "Żak"), 0);
}

TEST(Polskie, SlowaIMaleLitery) {
    EXPECT_EQ(MaleLitery("ŻÓŁĆ Ąę"), "żółć ąę");
    EXPECT_EQ(BezPolskichZnakow("Łukasz Żółć"), "Lukasz Zolc");
    EXPECT_EQ(Slowa("  Kowalski,ŁUKASZ ćw.3 "), (std::vector<std::string>{"kowalski", "łukasz", "ćw"}));
}

// An exception in a worker is rethrown once the pool has stopped.
TEST(Watki, BladRobotnikaWracaDoWolajacego) {
    std::atomic<int> zrobione{0};
    EXPECT_THROW(Rownolegle(
                     50, 4,
                     [&](std::size_t i) {
                         if (i == 7) throw std::runtime_error("plik 7");
                         ++zrobione;
                     }),
                 std::runtime_error);
    EXPECT_LT(zrobione.load(), 50);
}

} // namespace
} // namespace kantrix::testy
