#include "core/Kodowanie.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kantrix;

// The Polish letters and the other characters the program writes, with
// their Windows-1250 bytes.
TEST(Kodowanie, ZnakiPolskieWObieStrony) {
    struct Przypadek {
        const char* utf8;
        const char* cp1250;
    } przypadki[] = {
        {"ą", "\xB9"},
        {"ć", "\xE6"},
        {"ę", "\xEA"},
        {"ł", "\xB3"},
        {"ń", "\xF1"},
        {"ó", "\xF3"},
        {"ś", "\x9C"},
        {"ź", "\x9F"},
        {"ż", "\xBF"},
        {"Ą", "\xA5"},
        {"Ć", "\xC6"},
        {"Ę", "\xCA"},
        {"Ł", "\xA3"},
        {"Ń", "\xD1"},
        {"Ó", "\xD3"},
        {"Ś", "\x8C"},
        {"Ź", "\x8F"},
        {"Ż", "\xAF"},
        {"Symulację zakończono", "Symulacj\xEA zako\xF1"
                                 "czono"},
        {"Ilość błędów  :\t", "Ilo\x9C\xE6 b\xB3\xEA"
                              "d\xF3w  :\t"},
        {"", ""},
        {"ABC 123\r\n", "ABC 123\r\n"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(NaCp1250(p.utf8), p.cp1250) << p.utf8;
        EXPECT_EQ(ZCp1250(p.cp1250), p.utf8) << p.utf8;
        EXPECT_TRUE(WCp1250(p.utf8)) << p.utf8;
        EXPECT_EQ(DlugoscCp1250(p.utf8), std::string_view(p.cp1250).size()) << p.utf8;
    }
}

// A character without a byte, or a broken sequence, becomes one '?' and the
// rest of the text survives.
TEST(Kodowanie, ZnakBezBajtuToPytajnik) {
    struct Przypadek {
        const char* utf8;
        const char* cp1250;
        bool wCp1250;
    } przypadki[] = {
        {"a€b",
         "a\x80"
         "b",
         true},                                           // the euro sign is in the code page
        {"a\xE2\x82\xAC\xE2\x98\x83z", "a\x80?z", false}, // euro, snowman
        {"żółw 日本", "\xBF\xF3\xB3w ??", false},
        {"x\xFFy", "x?y", false},         // not UTF-8 at all
        {"x\xC5", "x?", false},           // cut off after the lead byte
        {"\xC5\xC5\x82", "?\xB3", false}, // broken lead byte, then ł
        {"ok?", "ok?", true},             // a '?' of its own is not a loss
        {"\xC0\xAF", "??", false},        // overlong form of '/'
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(NaCp1250(p.utf8), p.cp1250) << p.utf8;
        EXPECT_EQ(WCp1250(p.utf8), p.wCp1250) << p.utf8;
        EXPECT_EQ(DlugoscCp1250(p.utf8), std::string_view(p.cp1250).size()) << p.utf8;
    }
}

TEST(Kodowanie, KazdyBajtCp1250Czytelny) {
    // The five bytes the code page leaves unassigned read as '?'; every
    // other byte is one character and converts back to itself.
    std::vector<int> bezZnaku;
    for (int b = 0; b < 256; ++b) {
        const std::string bajt(1, static_cast<char>(b));
        const std::string utf8 = ZCp1250(bajt);
        if (utf8 == "?" && b != '?') {
            bezZnaku.push_back(b);
        } else {
            EXPECT_EQ(NaCp1250(utf8), bajt) << b;
        }
    }
    EXPECT_EQ(bezZnaku, (std::vector<int>{0x81, 0x83, 0x88, 0x90, 0x98}));
    EXPECT_EQ(ZCp1250("a\x98z"), "a?z");
}
