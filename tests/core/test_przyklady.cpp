// The example microprogram and programs, run end to end.
#include "test_przyklady_wspolne.h"

#include "core/Kodowanie.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <utility>

namespace kantrix::testy {
namespace {

// --- the table itself --------------------------------------------------------------

TEST(PrzykladowyMikroprogram, KazdaKomorkaJestHaslemSlownika) {
    // The first loop looks up each non-empty word cell in the dictionary, the second part of the
    // body checks NA, which holds a number and not a word.
    auto pm = std::make_unique<PamiecMikroprogramu>();
    WczytajPrzykladowyMikroprogram(*pm);
    int niepuste = 0;
    for (int a = 0; a < PamiecMikroprogramu::LiczbaWierszy; ++a) {
        // IndeksPola takes the row's C1 text beside the field number and the word, so it is read
        // once per row before the fields are checked.
        const std::string& c1 = pm->CzytajPole(a, pole::C1);
        for (int p = 1; p <= 10; ++p) {
            const std::string& t = pm->CzytajPole(a, p);
            if (t.empty()) continue;
            ++niepuste;
            EXPECT_NE(IndeksPola(p, t, c1), 0) << "adres " << a << ", pole " << NaglowekPola(p) << ": " << t;
        }
        const std::string& na = pm->CzytajPole(a, pole::NA);
        if (na.empty()) continue;
        // Starts outside the accepted range, so a text that yields no number fails the range test
        // as well.
        int wartosc = -1;
        const auto [koniec, blad] = std::from_chars(na.data(), na.data() + na.size(), wartosc);
        // The whole text must be a number from 1 to 255 in its shortest form. Comparing with
        // to_string rejects leading zeros: "007" parses to 7, but "7" is not "007".
        EXPECT_TRUE(blad == std::errc{} && koniec == na.data() + na.size() && wartosc >= 1 &&
                    wartosc <= 255 && na == std::to_string(wartosc))
            << "adres " << a << ", NA \"" << na << "\"";
    }
    // Empty cells are skipped, so an empty table would pass the loop without one check. This count
    // rules that out.
    EXPECT_GT(niepuste, 100);
}

// A row at an instruction's start address that could go on to the next
// address would run into the neighbouring instruction's microroutine.
TEST(PrzykladowyMikroprogram, PoczatkiRozkazowNieWchodzaWSasiednie) {
    auto pm = std::make_unique<PamiecMikroprogramu>();
    WczytajPrzykladowyMikroprogram(*pm);
    // Rows 1 to 31 start the ordinary instructions (OP) and rows 32 to 47 the extended ones (AOP +
    // 32).
    for (int a = 1; a <= 47; ++a) {
        const Mikrorozkaz& m = pm->Zdekodowany(a);
        const bool koniec = m[pole::C1] == C1_END;
        // TEST 2 counts as a jump only with a non-zero NA; with NA 0 the row needs one of the
        // other two ways out.
        const bool skok = m[pole::TEST] == 1 || (m[pole::TEST] == 2 && m[pole::NA] != 0);
        const bool dekodowanie = m[pole::C2] == 11;
        EXPECT_TRUE(koniec || skok || dekodowanie) << "adres " << a;
    }
}

// --- the example programs from the slot file ---------------------------------------

struct OczekiwanyWynik {
    std::vector<std::pair<int, int>> rejestry; // register number, value
    std::vector<std::pair<int, int>> pamiec;   // address, word
};

// Results of the example programs, in slot order.
const std::vector<OczekiwanyWynik>& WynikiProgramow() {
    // A run is checked only against what its entry lists. LR is one past the STP that ended the
    // program, so 6 means an STP in cell 5. A product is split over two words: 75000 = 1 * 65536 +
    // 0x24F8, the high part in A and the low part in MQ.
    static const std::vector<OczekiwanyWynik> w = {
        // sum of 12, -3, 7, 40, 19
        {{{rej::A, 75}, {rej::RI, -1}, {rej::LR, 6}}, {{30, 75}}},
        // 300 * 250 = 75000 = 0x124F8
        {{{rej::A, 1}, {rej::MQ, 0x24F8}, {rej::LR, 5}}, {{12, 1}, {13, 0x24F8}}},
        // 1, -2, 30, 400 doubled
        {{{rej::RI, -1}, {rej::A, 2}, {rej::LR, 6}}, {{30, 2}, {31, -4}, {32, 60}, {33, 800}, {20, 1}}},
        // 7 and -12 doubled by the subroutine; cell 10 holds the last return address
        {{{rej::A, -24}, {rej::LR, 7}}, {{21, 14}, {23, -24}, {10, 5}, {15, -12}}},
        // 100 / 7
        {{{rej::MQ, 14}, {rej::A, 2}, {rej::OFF, 0}, {rej::LR, 5}}, {{12, 14}, {13, 2}}},
    };
    return w;
}

class ProgramZPliku : public MaszynaPrzykladow, public ::testing::WithParamInterface<int> {};

// The program and microprogram are run from what was read back from the file, not from the
// built-in tables, so the run covers writing and reading too.
TEST_P(ProgramZPliku, DochodziDoStopuZOczekiwanymWynikiem) {
    const int slot = GetParam();
    KatalogTymczasowy katalog;
    const auto plik = katalog / "przyklady.orx";
    ZapiszPlikPrzykladow(plik);
    // The later reads mean nothing without a valid signature, so the test ends here if it is
    // missing.
    ASSERT_TRUE(PlikZapisow::SprawdzSygnature(plik));
    EXPECT_EQ(PlikZapisow::CzytajZnacznikPAO(plik, slot), 1);
    EXPECT_EQ(PlikZapisow::CzytajOpis(plik, slot), PrzykladoweProgramy()[std::size_t(slot - 1)].opis);

    PlikZapisow::CzytajPM(plik, SlotMikroprogramuPrzykladow, pm);
    PlikZapisow::CzytajPAO(plik, slot, pao);
    // DoStopu gives -1 when the limit of microinstructions runs out first, and 0 when the machine
    // already stands at STP. Both fail here.
    ASSERT_GT(DoStopu(), 0);

    const OczekiwanyWynik& w = WynikiProgramow()[std::size_t(slot - 1)];
    for (auto [n, wartosc] : w.rejestry)
        EXPECT_EQ(stan[n], static_cast<std::int16_t>(wartosc)) << NazwaRejestru(n);
    for (auto [adres, slowo] : w.pamiec)
        EXPECT_EQ(pao.CzytajSlowo(adres), static_cast<std::int16_t>(slowo)) << "komórka " << adres;
    // The streamed message is evaluated only when the check fails, so element 0 is never read from
    // an empty list.
    EXPECT_TRUE(dostepyPrzyZajetejPamieci.empty())
        << "pierwszy przy adresie " << dostepyPrzyZajetejPamieci[0];
    // Without at least one question asked, zero wrong answers below would prove nothing.
    EXPECT_GT(widok.LiczbaPytan, 0);
    EXPECT_EQ(widok.LiczbaBlednych, 0);
    EXPECT_EQ(stan[rej::OCENA], 5);
}

// The values index WynikiProgramow at slot - 1, so a new slot needs its entry there first.
INSTANTIATE_TEST_SUITE_P(Sloty, ProgramZPliku, ::testing::Values(1, 2, 3, 4, 5));

TEST(PlikPrzykladow, MikroprogramWracaZPlikuBezZmian) {
    KatalogTymczasowy katalog;
    const auto plik = katalog / "przyklady.orx";
    ZapiszPlikPrzykladow(plik);
    EXPECT_EQ(PlikZapisow::CzytajZnacznikPM(plik, SlotMikroprogramuPrzykladow), 1);
    // The descriptions share one numbering: the programs use 1 to 5, and microprogram slot s
    // follows at 5 + s.
    EXPECT_EQ(PlikZapisow::CzytajOpis(plik, 5 + SlotMikroprogramuPrzykladow), OpisPrzykladowegoMikroprogramu);
    // Starting at 2 relies on the microprogram being in slot 1; the remaining slots must be marked
    // as unused.
    for (int s = 2; s <= PlikZapisow::LiczbaSlotow; ++s)
        EXPECT_EQ(PlikZapisow::CzytajZnacznikPM(plik, s), 0) << "slot PM " << s;

    auto wzor = std::make_unique<PamiecMikroprogramu>();
    WczytajPrzykladowyMikroprogram(*wzor);
    auto odczytany = std::make_unique<PamiecMikroprogramu>();
    PlikZapisow::CzytajPM(plik, SlotMikroprogramuPrzykladow, *odczytany);
    // ASSERT ends the test at the first differing field instead of reporting every later one.
    for (int a = 0; a < PamiecMikroprogramu::LiczbaWierszy; ++a)
        for (int p = 1; p <= pole::Liczba; ++p)
            ASSERT_EQ(odczytany->CzytajPole(a, p), wzor->CzytajPole(a, p)) << "adres " << a << ", pole " << p;
}

TEST(PlikPrzykladow, OpisyMieszczaSieWSlocie) {
    for (const ProgramPrzykladowy& p : PrzykladoweProgramy()) {
        // The length is counted in Windows-1250, where a Polish letter takes one byte; its UTF-8
        // text takes two, so size() would count too much.
        EXPECT_LE(DlugoscCp1250(p.opis), std::size_t(PlikZapisow::MaksDlugoscOpisu)) << p.opis;
        EXPECT_TRUE(WCp1250(p.opis)) << p.opis;
    }
    EXPECT_LE(DlugoscCp1250(OpisPrzykladowegoMikroprogramu), std::size_t(PlikZapisow::MaksDlugoscOpisu));
}

// --- the work log of a run ----------------------------------------------------------

std::string TekstLogu(const MagazynWPamieci& magazyn, int numer) {
    std::string tekst;
    // Entry n - 1 of the catalogue describes block n - 1. Blocks are joined in rising order and
    // those of other logs are skipped.
    for (int n = 1; n <= PlikZapisow::LiczbaWpisow; ++n) {
        const WpisKatalogu& w = magazyn.katalog[std::size_t(n - 1)];
        if (w.numerLogu != numer) continue;
        // Only the filled part of a block is text, so the rest of it must not be copied.
        tekst.append(magazyn.bloki[std::size_t(n - 1)].data(), w.wypelnienie);
    }
    return tekst;
}

class LogPrzykladu : public MaszynaPrzykladow {};

// The first two instructions of the array sum (LXI 4, LAI 0): fetch,
// effective address, the five OP bits tested, dispatch and the routine,
// twice. The
// fixture holds the log bytes (Windows-1250, lines ended by CR) as the
// writer must produce them for a run started on Tuesday 2024-03-12.
TEST_F(LogPrzykladu, DwaPierwszeRozkazySumyZgodneZeWzorcem) {
    WczytajPrzykladowyMikroprogram(pm);
    WczytajProgram(PrzykladoweProgramy()[0], pao);
    MagazynWPamieci magazyn;
    // The base fixture switches the log off, so the test turns it on before the log is started.
    log.LogWlaczony = true;
    log.PlikLoguWybrany = true;
    log.RozpocznijLog(magazyn, 1);

    int mikrorozkazy = 0;
    // LR reaches 2 already in the second fetch, before that instruction's routine has run. Waiting
    // also for the return to the fetch row lets the second routine finish.
    while (stan[rej::LR] < 2 || stan[rej::RAPS] != adresy_mikroprogramu::Pobranie) {
        ASSERT_LT(++mikrorozkazy, 30);
        stan[rej::TrybMakro] = 1;
        Wykonaj();
    }
    // Each of the two extended instructions takes 8 rows from the fetch to the dispatch and 1 row
    // of its routine: 2 * 9 = 18.
    EXPECT_EQ(mikrorozkazy, 18);
    EXPECT_EQ(stan[rej::RI], 4);
    log.DomknijLog();

    const auto wzorzec =
        CzytajCalyPlik(std::filesystem::path(KANTRIX_DANE_TESTOW) / "przyklady" / "log_dwoch_rozkazow.bin");
    const std::string tekst = TekstLogu(magazyn, 1);
    // For a look at what the run wrote when the comparison fails.
    if (const char* zrzut = std::getenv("KANTRIX_ZRZUT_LOGU"))
        std::ofstream(zrzut, std::ios::binary) << tekst;
    // An empty reference would match an empty log, so it is refused before the comparison.
    ASSERT_FALSE(wzorzec.empty());
    // Equal sizes keep the index below within both texts.
    ASSERT_EQ(tekst.size(), wzorzec.size());
    // char may be signed: byte 0xB9 would then be -71 and differ from 185, hence the cast.
    for (std::size_t i = 0; i < tekst.size(); ++i)
        ASSERT_EQ(static_cast<std::uint8_t>(tekst[i]), wzorzec[i]) << "bajt " << i;
}

} // namespace
} // namespace kantrix::testy
