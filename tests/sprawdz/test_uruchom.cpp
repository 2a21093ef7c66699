// The headless run: when the machine counts as halted, and how expectation
// lines are read and judged.
#include "PlikiTestowe.h"
#include "sprawdz/Uruchom.h"

#include <gtest/gtest.h>

namespace kantrix::testy {
namespace {

using namespace kantrix::sprawdz;

// Holds one run's microprogram and main memory, both on the heap and owned by the struct, so a new
// Maszyna starts with nothing left by an earlier case.
struct Maszyna {
    std::unique_ptr<PamiecMikroprogramu> pm = std::make_unique<PamiecMikroprogramu>();
    std::unique_ptr<PamiecOperacyjna> pao = std::make_unique<PamiecOperacyjna>();
};

// Each case loads a few microprogram rows, runs them up to a limit and checks both the verdict and
// the cycle count. The count includes the cycle that proves nothing changes any more: a jump to
// itself in row 0 gives 1, and blank rows give 255 steps to reach row 255 plus one spent there,
// 256. In the memory access case row 0 takes one cycle and row 1 three, because the first two
// repeats still see MAV on its way back.
TEST(Uruchom, ZatrzymanieToSkokDoSiebieBezZmian) {
    struct P {
        const char* nazwa;
        std::vector<std::pair<int, std::string>> wiersze;
        long long limit;
        bool zatrzymany;
        // For a run that never halts this equals the limit, as in the case that keeps changing RI.
        long long cykle;
    } przypadki[] = {
        {"pętla w miejscu od razu", {{0, "Test=UNB NA=0"}}, 100, true, 1},
        {"pętla, która zmienia RI, nie jest zatrzymaniem", {{0, "C2=DRI Test=UNB NA=0"}}, 100, false, 100},
        // MAV wraca do 1 dwa mikrorozkazy po dostępie: dopiero potem nic się nie zmienia.
        {"pętla czekająca na koniec dostępu do pamięci",
         {{0, "S1=OLR D1=IRAP C1=RRC"}, {1, "Test=UNB NA=1"}},
         100,
         true,
         4},
        {"przejście przez puste wiersze do 255, gdzie RAPS stoi", {}, 1000, true, 256},
        {"zapis do pamięci w pętli zmienia komórkę tylko raz",
         {{0, "S2=OA D2=IX"},
          {1, "C2=DRI"},
          {2, "S3=ORI D3=IRBP C1=CWC Test=UNB NA=3"},
          {3, "Test=UNB NA=3"}},
         100,
         true,
         6},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Built inside the loop because UstawWiersz sets just the rows a case names; with a shared
        // machine, rows of an earlier case would stay in place.
        Maszyna m;
        for (const auto& [a, t] : p.wiersze)
            UstawWiersz(*m.pm, a, t);
        const WynikPrzebiegu w = UruchomProgram(*m.pm, *m.pao, p.limit, false);
        EXPECT_EQ(w.zatrzymany, p.zatrzymany);
        EXPECT_EQ(w.cykle, p.cykle);
    }
}

TEST(Uruchom, PrzykladyZatrzymujaSieNaSTP) {
    Maszyna m;
    WczytajPrzykladowyMikroprogram(*m.pm);
    WczytajProgram(PrzykladoweProgramy()[0], *m.pao);
    const WynikPrzebiegu w = UruchomProgram(*m.pm, *m.pao, 1'000'000, false);
    EXPECT_TRUE(w.zatrzymany);
    // The row the machine halts on, so a halt anywhere else in the microprogram fails here.
    EXPECT_EQ(w.rejestry[rej::RAPS], 32);
    EXPECT_EQ(w.pamiecPo[30], 75);
    // The result keeps memory from before and after the run apart: cell 30 goes from 0 to 75,
    // while cell 20 must come out unchanged.
    EXPECT_EQ(w.pamiecPrzed[30], 0);
    EXPECT_EQ(w.pamiecPo[20], w.pamiecPrzed[20]);
}

// Interrupts are off unless asked for: ENI then arms the generator, the
// request leads to the interrupt entry, and an armed generator keeps
// counting, so the machine never counts as halted.
TEST(Uruchom, PrzerwaniaTylkoNaZyczenie) {
    Maszyna m;
    UstawWiersz(*m.pm, 0, "C2=ENI");
    UstawWiersz(*m.pm, 1, "Test=TINT NA=1");
    // Row 254 needs its own jump to itself, since blank rows would carry the machine on to 255.
    UstawWiersz(*m.pm, 254, "S2=OA D2=IX Test=UNB NA=254");
    const WynikPrzebiegu bez = UruchomProgram(*m.pm, *m.pao, 5000, false);
    EXPECT_TRUE(bez.zatrzymany);
    EXPECT_EQ(bez.rejestry[rej::RAPS], 1);
    const WynikPrzebiegu z = UruchomProgram(*m.pm, *m.pao, 5000, true);
    EXPECT_FALSE(z.zatrzymany);
    // Using up the whole limit shows that the self-jump in row 254, which would otherwise count as
    // a halt, does not end the run.
    EXPECT_EQ(z.cykle, 5000);
    EXPECT_EQ(z.rejestry[rej::RAPS], 254);
    EXPECT_EQ(z.rejestry[rej::RAP], 255);
}

// Word values may be written signed or unsigned as long as they fit 16 bits: -1 and 65535 are
// read, 65536 and -32769 refused. Memory cells end at 255, and a cycle count takes neither a sign
// nor a hexadecimal suffix.
TEST(Oczekiwania, CzytanieWierszy) {
    struct P {
        const char* tekst;
        int bladWWierszu; // 0: read
        // Compared for readable texts alone; a text with an error must give an empty list.
        std::size_t ile = 0;
    } przypadki[] = {
        {"A = 75", 0, 1},
        {"MQ = 0FFFFh\nPAO[20] = 10010b\nRAPS = 32\ncykle <= 500", 0, 4},
        {"  a == -1 ; rr != 8D05h ; # komentarz\n\n zatrzymany = nie", 0, 3},
        {"pao[ 255 ] >= 7FFFh; LK < 0; X > 65535", 0, 3},
        {"A = 75\nA 75", 2},
        {"A = 75\nB = 1", 2},
        {"A = 1FFFFh", 1},
        {"A = 102b", 1},
        {"A = 65536", 1},
        {"A = -32769", 1},
        {"A = +5", 1},
        {"A =", 1},
        {"= 5", 1},
        {"PAO[256] = 1", 1},
        {"cykle = -1", 1},
        {"cykle = 10h", 1},
        {"zatrzymany = może", 1},
        {"zatrzymany < tak", 1},
        {"RBPS = 0", 1},
        {"A = 1; ; A = 2; A ~ 3", 4},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const Oczekiwania o = CzytajOczekiwania(p.tekst);
        if (p.bladWWierszu == 0) {
            // The streamed description is evaluated only when the check fails, so the empty
            // optional is not dereferenced on success.
            EXPECT_FALSE(o.blad.has_value()) << o.blad->opis;
            EXPECT_EQ(o.lista.size(), p.ile);
        } else {
            // ASSERT leaves the test at once, which keeps the next line from reading a missing
            // error.
            ASSERT_TRUE(o.blad.has_value());
            // Semicolons advance this number as line breaks do, and empty entries count too: in "A
            // = 1; ; A = 2; A ~ 3" the bad entry is number 4.
            EXPECT_EQ(o.blad->wiersz, p.bladWWierszu);
            // One bad entry discards the valid ones before it, such as the "A = 75" ahead of "A
            // 75".
            EXPECT_TRUE(o.lista.empty());
        }
    }
}

TEST(Oczekiwania, OcenaWzgledemWyniku) {
    // Filled by hand, with no run behind it. Whatever is not set below must read as zero, which
    // the X and PAO[21] cases rely on.
    WynikPrzebiegu w;
    w.cykle = 120;
    w.zatrzymany = true;
    // The same 16 bits as 65535, so how the expected value is written decides the ordering: "A <
    // 8" compares -1 with 8 and holds, while "A < 1000b" compares 65535 with 8 and fails.
    w.rejestry[rej::A] = -1;
    w.rejestry[rej::MQ] = 75;
    w.pamiecPo[20] = 18;
    struct P {
        const char* linia;
        bool zgodne;
        // Words are shown as four hexadecimal digits and a signed decimal whatever notation the
        // expectation used; cycle counts are plain decimals.
        const char* znaleziono;
    } przypadki[] = {
        {"A = 0FFFFh", true, "FFFFh  -1"},
        {"A = 65535", true, "FFFFh  -1"},
        {"A = -1", true, "FFFFh  -1"},
        {"A < 0", true, "FFFFh  -1"},
        {"A > 0", false, "FFFFh  -1"},
        {"MQ = 75", true, "004Bh  75"},
        {"MQ = 76", false, "004Bh  75"},
        {"PAO[20] = 10010b", true, "0012h  18"},
        {"PAO[21] != 0", false, "0000h  0"},
        {"cykle <= 120", true, "120"},
        {"cykle < 120", false, "120"},
        {"cykle >= 120", true, "120"},
        {"cykle > 120", false, "120"},
        {"MQ >= 75", true, "004Bh  75"},
        {"MQ >= 76", false, "004Bh  75"},
        {"zatrzymany = tak", true, "tak"},
        {"X = 0", true, "0000h  0"},
        // Hexadecimal, binary and decimals above 32767 are unsigned words; small decimals signed ones.
        {"A > 0FFF0h", true, "FFFFh  -1"},
        {"MQ > 0FFF0h", false, "004Bh  75"},
        {"MQ <= 65535", true, "004Bh  75"},
        {"A >= 32768", true, "FFFFh  -1"},
        {"A < 1000b", false, "FFFFh  -1"},
        {"A < 8", true, "FFFFh  -1"},
        {"PAO[20] < 8000h", true, "0012h  18"},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.linia);
        const Oczekiwania o = CzytajOczekiwania(p.linia);
        // Guards the access to element 0 below, as a line that could not be read leaves the list
        // empty.
        ASSERT_EQ(o.lista.size(), 1u);
        const WynikSprawdzenia s = Sprawdz(o.lista[0], w);
        EXPECT_EQ(s.zgodne, p.zgodne);
        EXPECT_EQ(s.znaleziono, p.znaleziono);
    }
}

} // namespace
} // namespace kantrix::testy
