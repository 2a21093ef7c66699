/*
 * Pins down the mnemonic tables, the packing of instruction words and the behaviour of the memory
 * cells. The fixture subscribes to changes when it is built, so a test can write cells and then
 * compare both what they hold and which addresses were reported. Cells are read back whole with
 * Czytaj, as a signed word with CzytajSlowo, or as a description with bit fields through Opisz.
 * Single-cell writes report their own address, while operations on the whole table report -1 once.
 */
#include "pao/PamiecOperacyjna.h"

#include <gtest/gtest.h>

#include <set>
#include <span>

#include <vector>

using namespace kantrix;

namespace {

struct Pao : testing::Test {
    PamiecOperacyjna pao;
    std::vector<int> zmiany;
    // Must stay the last member: members are constructed in order, so pao has to exist before it
    // is subscribed to, and zmiany before the callback can append to it.
    Subskrypcja zapis = pao.SubskrybujZmiany([this](int adres) { zmiany.push_back(adres); });
};

struct Pole {
    const char* nazwa;
    const char* hex;
    const char* dziesietnie;
    const char* binarnie;
};

// Fields are matched by position, so the order in the expected list matters as much as the texts.
void PorownajPola(const OpisKomorki& o, std::initializer_list<Pole> oczekiwane) {
    // Stops this helper before the loop could index past the end of o.pola. It returns only from
    // the helper, and the calling test goes on.
    ASSERT_EQ(o.pola.size(), oczekiwane.size());
    std::size_t i = 0;
    for (const auto& p : oczekiwane) {
        const auto& w = o.pola[i++];
        EXPECT_EQ(w.nazwa, p.nazwa);
        EXPECT_EQ(w.hex, p.hex) << p.nazwa;
        EXPECT_EQ(w.dziesietnie, p.dziesietnie) << p.nazwa;
        EXPECT_EQ(w.binarnie, p.binarnie) << p.nazwa;
    }
}

} // namespace

// The mnemonic tables: one line per OP (1 to 31) and per AOP (0 to 15),
// each a mnemonic of three letters, dashes and a name; OP 0 stands for the
// extended instructions and shows dashes only. A few lines as the program
// has always shown them, their spacing included.
TEST(RozkazyPAO, TabeleMnemonikow) {
    ASSERT_EQ(RozkazyZwykle.size(), 32u);
    ASSERT_EQ(RozkazyRozszerzone.size(), 16u);
    EXPECT_EQ(RozkazyZwykle[0], std::string(46, '-'));
    auto wiersz = [](std::string_view w) {
        // "ADS  - Dodawanie": three capitals, blanks, "- ", the name.
        const auto myslnik = w.find(" - ");
        // A line with no dash, or with one too early, leaves here, because the subtraction below
        // would wrap around if myslnik were less than 3.
        if (w.size() < 7 || myslnik == std::string_view::npos || myslnik < 3) return false;
        for (std::size_t i = 0; i < 3; ++i)
            if (w[i] < 'A' || w[i] > 'Z') return false;
        // Only blanks may stand between the mnemonic and the dash. In "ADS  - Dodawanie" the match
        // " - " begins at 4, so one character, from position 3, is checked here, and text must
        // follow position 7.
        return w.substr(3, myslnik - 3).find_first_not_of(' ') == std::string_view::npos &&
               w.size() > myslnik + 3;
    };
    std::set<std::string_view> mnemoniki;
    for (std::size_t op = 1; op < RozkazyZwykle.size(); ++op) {
        EXPECT_TRUE(wiersz(RozkazyZwykle[op])) << op << ": " << RozkazyZwykle[op];
        // insert returns false in second for a value already present, so a mnemonic used twice in
        // this table fails.
        EXPECT_TRUE(mnemoniki.insert(RozkazyZwykle[op].substr(0, 3)).second) << op;
    }
    // Uniqueness is required within each table, not between the two, so the set starts empty
    // again.
    mnemoniki.clear();
    for (std::size_t aop = 0; aop < RozkazyRozszerzone.size(); ++aop) {
        EXPECT_TRUE(wiersz(RozkazyRozszerzone[aop])) << aop << ": " << RozkazyRozszerzone[aop];
        EXPECT_TRUE(mnemoniki.insert(RozkazyRozszerzone[aop].substr(0, 3)).second) << aop;
    }
    struct {
        bool rozszerzony;
        std::size_t kod;
        const char* tekst;
    } kotwice[] = {
        {false, 1, "ADS  - Dodawanie"},
        {false, 4, "DIV   - Dzielenie"},
        {false, 14, "SIO    - Start operacji WE-WY"},
        {false, 19, "BXZ   - Skocz jeśli RI=0"},
        {false, 21, "TLD   - Skocz jeśli RI>0  i  RI=RI-1"},
        {false, 31, "NOP   - Nic nie rób"},
        {true, 0, "STP   - stop dynamiczny"},
        {true, 4, "LRQ   - przesunięcie logiczne w prawo A || MQ"},
        {true, 15, "LDS   - podaj status"},
    };
    // The explicit span gives both branches of the conditional one type, although the tables hold
    // 32 and 16 entries.
    for (const auto& k : kotwice)
        EXPECT_EQ(
            (k.rozszerzony ? RozkazyRozszerzone : std::span<const std::string_view>(RozkazyZwykle))[k.kod],
            k.tekst)
            << k.kod;
}

TEST(RozkazyPAO, FormatyITeksty) {
    struct Przypadek {
        FormatKomorki f;
        const char* tekst;
        const char* rodzaj;
    } przypadki[] = {{FormatKomorki::Brak, "", ""},
                     {FormatKomorki::DA, "DA", "DANA"},
                     {FormatKomorki::RZ, "RZ", "ROZKAZ ZWYKŁY"},
                     {FormatKomorki::RR, "RR", "ROZKAZ ROZSZERZONY"}};
    for (const auto& p : przypadki) {
        EXPECT_EQ(TekstFormatu(p.f), p.tekst);
        EXPECT_EQ(RodzajFormatu(p.f), p.rodzaj);
        // The short tag must convert back to the same format, and the empty text is the tag of
        // Brak.
        EXPECT_EQ(FormatZTekstu(p.tekst), p.f) << p.tekst;
    }
    // Tags match exactly: lower case, a trailing blank, an unknown tag and the long kind name each
    // give Brak.
    for (const char* inny : {"da", "DA ", "RX", "DANA"})
        EXPECT_EQ(FormatZTekstu(inny), FormatKomorki::Brak) << inny;
}

TEST(RozkazyPAO, SkladanieRozkazow) {
    EXPECT_EQ(ZlozRozkazZwykly(31, 1, 0, 1, 255), 0xFDFF);
    EXPECT_EQ(ZlozRozkazZwykly(1, 0, 0, 0, 0), 0x0800);
    EXPECT_EQ(ZlozRozkazZwykly(0, 0, 1, 0, 200), 0x02C8);
    // AOP sits above the seven bits of N, with the OP bits left at 0: 15 << 7 is 0x0780, plus 127
    // gives 0x07FF.
    EXPECT_EQ(ZlozRozkazRozszerzony(15, 127), 0x07FF);
    EXPECT_EQ(ZlozRozkazRozszerzony(1, 0), 0x0080);
    // A value too wide for its field stays inside it.
    EXPECT_EQ(ZlozRozkazZwykly(0, 0, 0, 0, 256), 0x0000);
    // Uncut, N = 128 would set the lowest bit of AOP (0x0080), and AOP = 16 below would set the
    // lowest bit of OP (0x0800) and so read as another instruction.
    EXPECT_EQ(ZlozRozkazRozszerzony(0, 128), 0x0000);
    EXPECT_EQ(ZlozRozkazRozszerzony(16, 0), 0x0000);
}

TEST_F(Pao, PustaKomorka) {
    for (int a = 0; a < PamiecOperacyjna::LiczbaKomorek; ++a) {
        // A cell never written reads as 0 but has no description, which tells it apart from a
        // stored zero datum.
        ASSERT_EQ(pao.CzytajSlowo(a), 0);
        ASSERT_FALSE(pao.Opisz(a).has_value());
        ASSERT_EQ(TekstBinarnyKomorki(pao.Czytaj(a)), "");
        ASSERT_EQ(TekstHexKomorki(pao.Czytaj(a)), "");
    }
}

TEST_F(Pao, ZapisProcesoraRobiDana) {
    pao.Ustaw(5, 0xFDFF, FormatKomorki::RZ);
    pao.Ustaw(6, 0x07FF, FormatKomorki::RR);
    // A processor write replaces the instruction tag with DA, whatever the cell held before. The
    // signed value is kept as its 16-bit pattern, so -2 becomes 0xFFFE.
    pao.ZapiszSlowo(5, -2);
    pao.ZapiszSlowo(6, 3);
    pao.ZapiszSlowo(7, 32767);
    EXPECT_EQ(pao.Czytaj(5), (KomorkaPAO{true, 0xFFFE, FormatKomorki::DA, {}}));
    EXPECT_EQ(pao.Czytaj(6), (KomorkaPAO{true, 3, FormatKomorki::DA, {}}));
    EXPECT_EQ(pao.CzytajSlowo(5), -2);
    EXPECT_EQ(pao.CzytajSlowo(7), 32767);
    EXPECT_EQ(TekstBinarnyKomorki(pao.Czytaj(5)), "1111111111111110");
    EXPECT_EQ(TekstHexKomorki(pao.Czytaj(5)), "FFFE");
    // Each of the five writes reports its address once, in the order of the calls, and a second
    // write to the same cell is reported again.
    EXPECT_EQ((std::vector<int>{5, 6, 5, 6, 7}), zmiany);
}

TEST_F(Pao, OpisDanej) {
    struct Przypadek {
        std::uint16_t slowo;
        const char* wartosc;
    } przypadki[] = {{0x8000, "-32768"}, {0xFFFF, "-1"}, {0x7FFF, "32767"}, {0, "0"}, {200, "200"}};
    // The value is the word read as a signed 16-bit number: 0x8000 is 32768 - 65536 = -32768. A
    // stored 0 is shown as "0", and a datum has neither mnemonic nor fields.
    for (const auto& p : przypadki) {
        pao.Ustaw(1, p.slowo, FormatKomorki::DA);
        const auto o = pao.Opisz(1);
        ASSERT_TRUE(o.has_value());
        EXPECT_EQ(o->rodzaj, "DANA");
        EXPECT_EQ(o->wartosc, p.wartosc);
        EXPECT_EQ(o->mnemonik, "");
        EXPECT_TRUE(o->pola.empty());
    }
}

// Emptying keeps the DA tag: the cell reads as 0, is described as a zero
// datum and counts as free.
TEST_F(Pao, UsunietaZawartoscDanej) {
    pao.Ustaw(8, 1234, FormatKomorki::DA, "4D2");
    pao.UsunZawartosc(8);
    const auto& k = pao.Czytaj(8);
    EXPECT_FALSE(k.zajeta);
    EXPECT_EQ(k.format, FormatKomorki::DA);
    EXPECT_EQ(pao.CzytajSlowo(8), 0);
    EXPECT_EQ(TekstHexKomorki(k), "");
    EXPECT_EQ(TekstBinarnyKomorki(k), "");
    const auto o = pao.Opisz(8);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->rodzaj, "DANA");
    EXPECT_EQ(o->wartosc, "0");
    // Kasuj also removes the tag that UsunZawartosc left, so the cell equals a fresh one and its
    // description disappears.
    pao.Kasuj(8);
    EXPECT_EQ(pao.Czytaj(8), KomorkaPAO{});
    EXPECT_FALSE(pao.Opisz(8).has_value());
    EXPECT_EQ((std::vector<int>{8, 8, 8}), zmiany);
}

TEST_F(Pao, OpisRozkazuZwyklego) {
    pao.Ustaw(0, ZlozRozkazZwykly(31, 1, 0, 1, 255), FormatKomorki::RZ);
    EXPECT_EQ(TekstHexKomorki(pao.Czytaj(0)), "FDFF");
    const auto o = pao.Opisz(0);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->rodzaj, "ROZKAZ ZWYKŁY");
    // The whole word is also shown as a signed number: 0xFDFF is 65023, and 65023 - 65536 = -513.
    EXPECT_EQ(o->wartosc, "-513");
    EXPECT_EQ(o->mnemonik, "NOP   - Nic nie rób");
    // Hex is padded to four digits for every field, while binary takes the width of the field
    // itself: five digits for OP, one for each flag and eight for DA.
    PorownajPola(*o, {{"OP", "001F", "31", "11111"},
                      {"X", "0001", "1", "1"},
                      {"S", "0000", "0", "0"},
                      {"I", "0001", "1", "1"},
                      {"DA", "00FF", "255", "11111111"}});

    pao.Ustaw(1, ZlozRozkazZwykly(5, 0, 1, 0, 200), FormatKomorki::RZ);
    const auto o1 = pao.Opisz(1);
    ASSERT_TRUE(o1.has_value());
    EXPECT_EQ(o1->mnemonik, "STQ  - Zapamiętaj rejestr MQ");
    PorownajPola(*o1, {{"OP", "0005", "5", "00101"},
                       {"X", "0000", "0", "0"},
                       {"S", "0001", "1", "1"},
                       {"I", "0000", "0", "0"},
                       {"DA", "00C8", "200", "11001000"}});
}

TEST_F(Pao, RozkazZwyklyZOpZeroMaKreski) {
    // Bits of 0x0105 give OP 0, I 1 and DA 5. The RZ tag decides how the word is described, so OP
    // 0 does not turn it into an extended instruction.
    pao.Wstaw(2, KomorkaPAO{true, 0x0105, FormatKomorki::RZ, {}});
    const auto o = pao.Opisz(2);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->mnemonik, std::string(46, '-'));
    EXPECT_EQ(o->pola.front().binarnie, "00000");
    EXPECT_EQ(o->pola.back().dziesietnie, "5");
}

TEST_F(Pao, OpisRozkazuRozszerzonego) {
    // The last case traces as follows: 0xFD85 has all five OP bits set, the next four bits are
    // 1011 (AOP 11) and the low seven are 0000101 (N 5). As a signed word it is 64901 - 65536 =
    // -635.
    struct Przypadek {
        std::uint16_t slowo;
        const char* wartosc;
        const char* mnemonik;
        Pole aop, n;
    } przypadki[] = {
        {0x07FF,
         "2047",
         "LDS   - podaj status",
         {"AOP", "000F", "15", "1111"},
         {"N", "007F", "127", "1111111"}},
        {0x0080,
         "128",
         "CMA   - uzupełnienie A do 2",
         {"AOP", "0001", "1", "0001"},
         {"N", "0000", "0", "0000000"}},
        // OP bits set (a stored file can hold this): the description still says OP 0.
        {0xFD85,
         "-635",
         "INX    - zwiększ modyfikator RI",
         {"AOP", "000B", "11", "1011"},
         {"N", "0005", "5", "0000101"}},
    };
    for (const auto& p : przypadki) {
        pao.Wstaw(3, KomorkaPAO{true, p.slowo, FormatKomorki::RR, {}});
        const auto o = pao.Opisz(3);
        ASSERT_TRUE(o.has_value());
        EXPECT_EQ(o->rodzaj, "ROZKAZ ROZSZERZONY");
        EXPECT_EQ(o->wartosc, p.wartosc);
        EXPECT_EQ(o->mnemonik, p.mnemonik);
        // OP is the same constant for each case and its hex is the single digit "0", unlike the
        // four digits used for AOP and N.
        PorownajPola(*o, {{"OP", "0", "0", "00000"}, p.aop, p.n});
    }
    // The processor still sees the word itself.
    EXPECT_EQ(static_cast<std::uint16_t>(pao.CzytajSlowo(3)), 0xFD85);
}

// A datum typed in hexadecimal keeps the typed text until the next write.
TEST_F(Pao, WpisanyTekstHex) {
    pao.Ustaw(4, 0x1F, FormatKomorki::DA, "1F");
    EXPECT_EQ(TekstHexKomorki(pao.Czytaj(4)), "1F");
    EXPECT_EQ(TekstBinarnyKomorki(pao.Czytaj(4)), "0000000000011111");
    EXPECT_EQ(pao.CzytajSlowo(4), 31);

    // Copy and paste carry the text along.
    pao.Wstaw(5, pao.Czytaj(4));
    EXPECT_EQ(TekstHexKomorki(pao.Czytaj(5)), "1F");

    // The word stays 31, yet the typed text goes: any new write without a text brings back the
    // four-digit form.
    pao.ZapiszSlowo(4, 31);
    EXPECT_EQ(TekstHexKomorki(pao.Czytaj(4)), "001F");
    pao.Ustaw(5, 0x1F, FormatKomorki::DA);
    EXPECT_EQ(TekstHexKomorki(pao.Czytaj(5)), "001F");

    // The typed text is compared by value and kept in capitals, so "ab" is accepted for 0xAB and
    // shown as "AB".
    pao.Ustaw(6, 0xAB, FormatKomorki::DA, "ab");
    EXPECT_EQ(TekstHexKomorki(pao.Czytaj(6)), "AB");
    // A text that does not name the word would contradict the binary column.
    pao.Ustaw(6, 0x20, FormatKomorki::DA, "1F");
    EXPECT_EQ(TekstHexKomorki(pao.Czytaj(6)), "0020");
    // A cell that is not occupied keeps no typed text, even one that would name its word 0.
    pao.Wstaw(6, KomorkaPAO{false, 0, FormatKomorki::DA, "0"});
    EXPECT_EQ(pao.Czytaj(6).hexWpisany, "");

    // Leading zeros are kept as typed, past four digits too.
    pao.Ustaw(7, 0xFFFF, FormatKomorki::DA, "0FFFF");
    EXPECT_EQ(TekstHexKomorki(pao.Czytaj(7)), "0FFFF");
    pao.Ustaw(7, 0x00AB, FormatKomorki::DA, "0000000AB");
    EXPECT_EQ(TekstHexKomorki(pao.Czytaj(7)), "0000000AB");
    // A value beyond FFFF names no word, whatever its low digits are.
    pao.Ustaw(7, 0x0001, FormatKomorki::DA, "10001");
    EXPECT_EQ(TekstHexKomorki(pao.Czytaj(7)), "0001");
}

TEST_F(Pao, KasowanieTabeli) {
    pao.Ustaw(0, 1, FormatKomorki::DA);
    pao.Ustaw(255, 0x07FF, FormatKomorki::RR);
    // Drops the two addresses reported by the setup writes, so the check at the end sees only what
    // KasujTabele reports.
    zmiany.clear();
    pao.KasujTabele();
    for (int a : {0, 255})
        EXPECT_EQ(pao.Czytaj(a), KomorkaPAO{});
    EXPECT_EQ((std::vector<int>{-1}), zmiany);
}

// Replacing the table keeps each cell as `Wstaw` would: an empty cell has no
// word, a typed hex text stays only while it names the word.
TEST_F(Pao, ZastapienieTabeliPorzadkujeKomorkiJakWstaw) {
    // The braces leave every cell not set below equal to KomorkaPAO{}, including cell 9.
    std::array<KomorkaPAO, PamiecOperacyjna::LiczbaKomorek> k{};
    // Marked as not occupied, so the word 5 and its text are both dropped and only the DA tag
    // survives.
    k[1] = {false, 5, FormatKomorki::DA, "5"};
    k[2] = {true, 0x1F, FormatKomorki::DA, "1f"};
    k[3] = {true, 0x20, FormatKomorki::DA, "1F"};
    // Filled beforehand to show that the new table replaces the old one completely: its empty cell
    // 9 must win over this word.
    pao.Ustaw(9, 1, FormatKomorki::RZ);
    zmiany.clear();
    pao.ZastapTabele(k);
    EXPECT_EQ(pao.Czytaj(1), (KomorkaPAO{false, 0, FormatKomorki::DA, {}}));
    EXPECT_EQ(pao.Czytaj(2), (KomorkaPAO{true, 0x1F, FormatKomorki::DA, "1F"}));
    EXPECT_EQ(pao.Czytaj(3), (KomorkaPAO{true, 0x20, FormatKomorki::DA, {}}));
    EXPECT_EQ(pao.Czytaj(9), KomorkaPAO{});
    EXPECT_EQ((std::vector<int>{-1}), zmiany);
}
