// Damaged, missing and unwritable slot files: every read reports failure or
// reads sanely, nothing crashes, and memory stays as it was.
#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LinieLogu.h"
#include "storage/LogPracy.h"
#include "storage/ObrazPliku.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace kantrix;
namespace pz = kantrix::PlikZapisow;

namespace {

using Bajty = std::vector<std::uint8_t>;

// The three fields repeat with periods 7, 17 and 255, so different seeds give different memories.
// NA stays in 1 to 255: for row 254 and seed 1 it is 255 % 255 + 1 = 1, not 0.
void WypelnijPM(PamiecMikroprogramu& pm, int ziarno) {
    for (int r = 0; r < 256; ++r) {
        pm.UstawPole(r, pole::S1, Slownik(pole::S1)[static_cast<std::size_t>((r + ziarno) % 7)].mnemonik);
        pm.UstawPole(r, pole::ALU,
                     Slownik(pole::ALU)[static_cast<std::size_t>((r * 3 + ziarno) % 17)].mnemonik);
        pm.UstawPole(r, pole::NA, std::to_string((r + ziarno) % 255 + 1));
    }
}
void WypelnijPAO(PamiecOperacyjna& pao, int ziarno) {
    // Multiplying by 257 puts the row number in both bytes of the word, and the seed shifts it.
    // The cast wraps the top row: 255 * 257 + 3 = 65538 is stored as 2.
    for (int r = 0; r < 256; ++r)
        pao.Ustaw(r, static_cast<std::uint16_t>(r * 257 + ziarno), FormatKomorki::RZ);
}

// What memory looked like, to compare after a failed read.
std::vector<std::string> ObrazPM(const PamiecMikroprogramu& pm) {
    // All 11 fields of the 256 rows as text, 2816 strings in a fixed order, so that two memories
    // compare with a plain == on vectors.
    std::vector<std::string> v;
    for (int r = 0; r < 256; ++r)
        for (int p = 1; p <= 11; ++p)
            v.push_back(pm.CzytajPole(r, p));
    return v;
}
std::vector<KomorkaPAO> ObrazPAO(const PamiecOperacyjna& pao) {
    std::vector<KomorkaPAO> v;
    for (int r = 0; r < 256; ++r)
        v.push_back(pao.Czytaj(r));
    return v;
}

// Gives each test a file whose records all have known contents, plus a copy of its bytes. The
// tests damage that copy and write it back over the file, so each damage starts from the whole
// file and not from what an earlier step left.
class UszkodzonyPlik : public ::testing::Test {
protected:
    KatalogTymczasowy katalog;
    std::filesystem::path plik = katalog / "zapis.orx";
    Bajty pelny;

    void SetUp() override {
        pz::UtworzPlikZapisow(plik);
        // The slot number is also the seed, so a read that landed in a neighbouring slot would
        // give different contents.
        for (int s = 1; s <= 5; ++s) {
            PamiecMikroprogramu pm;
            WypelnijPM(pm, s);
            pz::ZapiszPM(plik, s, pm);
            pz::ZapiszZnacznikPM(plik, s, 1);
            PamiecOperacyjna pao;
            WypelnijPAO(pao, s);
            pz::ZapiszPAO(plik, s, pao);
            pz::ZapiszZnacznikPAO(plik, s, 1);
        }
        for (int n = 1; n <= 15; ++n)
            pz::ZapiszOpis(plik, n, "opis " + std::to_string(n));
        // Log 1 takes entries 1 to 12 without a gap. Block k is filled with the letter 'a' + k, so
        // block 1 holds 'b' and block 12 holds 'm', and a missing or misplaced block shows in the
        // text. Only the last one is partly used, with 77 bytes.
        pz::BlokLogu b{};
        for (int k = 1; k <= 12; ++k) {
            b.fill(static_cast<char>('a' + k));
            pz::ZapiszBlok(plik, k, {1, static_cast<std::uint16_t>(k == 12 ? 77 : 2000)}, b);
        }
        // Must stay the last step: the bytes are taken once all the records above are in the file.
        pelny = CzytajCalyPlik(plik);
    }
};

// One reading operation: its result as text, so a read of the damaged file
// can be compared with the same read of the whole file.
struct Odczyt {
    std::string nazwa;
    // For a record at a known offset this is the offset plus the length, so a file cut exactly
    // here still holds the record, and one byte less must make the read throw.
    std::uint64_t koniecRekordu; // the read needs the file at least this long
    std::function<std::string(const std::filesystem::path&)> wykonaj;
};

// The reads are run twice by the truncation test, first on the whole file and then on each cut
// one, so they may only read and must depend on nothing but the path passed in.
std::vector<Odczyt> WszystkieOdczyty() {
    std::vector<Odczyt> v;
    // The directory is 200 entries of 3 bytes after the 50-byte signature: 50 + 200 * 3 = 650.
    v.push_back({"katalog", 650, [](const auto& p) {
                     std::string t;
                     for (auto w : pz::CzytajKatalog(p))
                         t += std::to_string(w.numerLogu) + "/" + std::to_string(w.wypelnienie) + " ";
                     return t;
                 }});
    for (int n : {1, 2, 100, 199, 200})
        v.push_back({"wpis " + std::to_string(n), pz::OffsetWpisu(n) + 3, [n](const auto& p) {
                         auto w = pz::CzytajWpis(p, n);
                         return std::to_string(w.numerLogu) + "/" + std::to_string(w.wypelnienie);
                     }});
    for (int n = 1; n <= 15; ++n)
        v.push_back({"opis " + std::to_string(n), pz::OffsetOpisu(n) + 30,
                     [n](const auto& p) { return pz::CzytajOpis(p, n); }});
    for (int s = 1; s <= 5; ++s) {
        // A marker is one byte, so marker s ends at 1100 + s. A file cut at 1103 still gives
        // markers 1 to 3, while 4 and 5 throw.
        v.push_back({"znacznik PM " + std::to_string(s), 1100u + s,
                     [s](const auto& p) { return std::to_string(pz::CzytajZnacznikPM(p, s)); }});
        v.push_back({"znacznik PAO " + std::to_string(s), 15185u + s,
                     [s](const auto& p) { return std::to_string(pz::CzytajZnacznikPAO(p, s)); }});
    }
    // A block read needs all 2000 bytes, even for block 12, where only 77 are in use. This is
    // stricter than reading a whole log, which accepts a block that is cut short.
    for (int n : {1, 10, 11, 12})
        v.push_back({"blok " + std::to_string(n), pz::OffsetBloku(n) + 2000, [n](const auto& p) {
                         // The read may give no block. The word keeps that outcome apart from a
                         // block's text when results are compared.
                         auto b = pz::CzytajBlok(p, n);
                         return b ? std::string(b->begin(), b->end()) : std::string("brak");
                     }});
    v.push_back(
        {"poczatek logu 1", 650, [](const auto& p) { return std::to_string(pz::ZnajdzPoczatekLogu(p, 1)); }});
    return v;
}

// For each cut, a record lying wholly before it must read exactly as in the whole file, and a
// record reaching past it must throw. There is no third outcome, such as a short or zero-padded
// result.
TEST_F(UszkodzonyPlik, UcietyWDowolnymMiejscuCzytaCalyRekordAlboZglaszaBlad) {
    // The cuts lie on record boundaries and just beside them, where an off-by-one error would
    // show. For example, 649 and 650 surround the end of the directory, and the last value removes
    // only the final byte of block 12.
    const std::uint64_t ciecia[] = {0,     1,     25,    49,    50,    51,    348,      649,   650,
                                    700,   1099,  1100,  1103,  1105,  2000,  3921,     3922,  15184,
                                    15185, 15187, 15190, 15958, 15959, 18261, 19029,    19030, 19130,
                                    20000, 39129, 39130, 41129, 41130, 43129, 43130 - 1};
    const auto odczyty = WszystkieOdczyty();
    // The expected results have to be collected before the loop, which overwrites the file with
    // its first cut.
    std::vector<std::string> wzorce;
    for (const auto& o : odczyty)
        wzorce.push_back(o.wykonaj(plik));

    for (std::uint64_t ciecie : ciecia) {
        ZapiszCalyPlik(plik, Bajty(pelny.begin(), pelny.begin() + static_cast<std::ptrdiff_t>(ciecie)));
        SCOPED_TRACE("plik ucięty na " + std::to_string(ciecie));
        // The signature takes the first 50 bytes, so 49 is too short and 50 is enough even with
        // nothing after it.
        EXPECT_EQ(pz::SprawdzSygnature(plik), ciecie >= 50);
        for (std::size_t i = 0; i < odczyty.size(); ++i) {
            if (ciecie >= odczyty[i].koniecRekordu) {
                EXPECT_EQ(odczyty[i].wykonaj(plik), wzorce[i]) << odczyty[i].nazwa;
            } else {
                EXPECT_THROW(odczyty[i].wykonaj(plik), BladPliku) << odczyty[i].nazwa;
            }
        }
        for (int s = 1; s <= 5; ++s) {
            PamiecMikroprogramu pm;
            // Seed 40 matches none of the slots' seeds 1 to 5, so a successful read is bound to
            // change the memory and a failed one can be seen to have left it alone.
            WypelnijPM(pm, 40);
            const auto pmPrzed = ObrazPM(pm);
            PamiecOperacyjna pao;
            pao.Ustaw(3, 3, FormatKomorki::DA);
            const auto paoPrzed = ObrazPAO(pao);
            // A PM slot is 2816 bytes, 11 for each of the 256 rows. The first begins after the
            // markers at 1105, so a cut at 3921 leaves slot 1 readable and slots 2 to 5 not.
            if (ciecie >= pz::OffsetZapisuPM(s) + 2816) {
                pz::CzytajPM(plik, s, pm);
                EXPECT_NE(ObrazPM(pm), pmPrzed);
            } else {
                EXPECT_THROW(pz::CzytajPM(plik, s, pm), BladPliku);
                // Throwing is not enough: a read that failed halfway must not leave part of a slot
                // in memory.
                EXPECT_EQ(ObrazPM(pm), pmPrzed) << "PM " << s;
            }
            // A PAO slot is 768 bytes, 3 for each of the 256 cells.
            if (ciecie >= pz::OffsetZapisuPAO(s) + 768) {
                pz::CzytajPAO(plik, s, pao);
                EXPECT_NE(ObrazPAO(pao), paoPrzed);
            } else {
                EXPECT_THROW(pz::CzytajPAO(plik, s, pao), BladPliku);
                EXPECT_EQ(ObrazPAO(pao), paoPrzed) << "PAO " << s;
            }
        }
    }
}

// A log of a cut file: the bytes the file still holds, in order, and a
// mark that the rest is missing; the viewer's lines end with a line saying so.
TEST_F(UszkodzonyPlik, UcietyLogPokazanyTakDalekoJakSieDa) {
    // The fixture's log 1: blocks 1 to 11 full, block 12 with 77 bytes.
    auto czytelne = [](std::uint64_t ciecie) {
        std::string t;
        for (int k = 1; k <= 12; ++k) {
            const std::uint64_t od = pz::OffsetBloku(k), ile = k == 12 ? 77 : 2000;
            // Works out the expected text from the offsets alone, without the reading code. A cut
            // at or before a block's start gives nothing of it, and a cut inside its used bytes
            // gives the part before the cut and ends the log. Cut at 1234 bytes into block 5, the
            // text is 4 * 2000 + 1234 = 9234 characters.
            if (ciecie <= od) break;
            t +=
                std::string(static_cast<std::size_t>(std::min(ile, ciecie - od)), static_cast<char>('a' + k));
            if (ciecie < od + ile) break;
        }
        return t;
    };
    // The log ends with its 77th byte in block 12, not with the block. A cut here, or later in the
    // unused rest of the block, still leaves the log complete, while one byte earlier makes it
    // incomplete.
    const std::uint64_t koniecLogu = pz::OffsetBloku(12) + 77;
    for (std::uint64_t ciecie :
         {std::uint64_t{650}, std::uint64_t{19130}, std::uint64_t{19131}, pz::OffsetBloku(5) + 1234,
          pz::OffsetBloku(11), pz::OffsetBloku(12) + 76, koniecLogu, pz::OffsetBloku(13)}) {
        SCOPED_TRACE("plik ucięty na " + std::to_string(ciecie));
        ZapiszCalyPlik(plik, Bajty(pelny.begin(), pelny.begin() + static_cast<std::ptrdiff_t>(ciecie)));
        const auto log = pz::CzytajLog(plik, 1);
        std::string tekst;
        for (const auto& b : log.bloki) {
            // A cut exactly at a block's start must shorten the list, not add an empty block to
            // it.
            EXPECT_FALSE(b.empty());
            tekst += b;
        }
        EXPECT_EQ(tekst, czytelne(ciecie));
        EXPECT_EQ(log.niepelny, ciecie < koniecLogu);
        const auto kawalki = KawalkiLogu(log.bloki, log.niepelny);
        // Both back() calls need at least one line, also for the cuts at 650 and 19130, where the
        // directory is whole but no byte of the log is left.
        EXPECT_EQ(kawalki.back().back() == TekstBrakuResztyLogu, ciecie < koniecLogu);
    }
    // Without its directory the log cannot be found at all.
    ZapiszCalyPlik(plik, Bajty(pelny.begin(), pelny.begin() + 649));
    EXPECT_THROW(pz::CzytajLog(plik, 1), BladPliku);
}

// Description n starts at 650 + 30 * (n - 1), so in a file of 1000 bytes description 1 is whole
// and description 15, at 1070, is gone. Writes past the end must throw instead of growing the
// file, because the gap would then read as data.
TEST_F(UszkodzonyPlik, ZapisDoUcietegoPlikuNieDopelniaGoPoCichu) {
    ZapiszCalyPlik(plik, Bajty(pelny.begin(), pelny.begin() + 1000)); // cut inside the descriptions
    PamiecMikroprogramu pm;
    PamiecOperacyjna pao;
    EXPECT_THROW(pz::ZapiszOpis(plik, 15, "x"), BladPliku);
    EXPECT_THROW(pz::ZapiszZnacznikPM(plik, 1, 1), BladPliku);
    EXPECT_THROW(pz::ZapiszPM(plik, 1, pm), BladPliku);
    EXPECT_THROW(pz::ZapiszPAO(plik, 5, pao), BladPliku);
    // The directory entry of block 1, at offset 50, is still inside the file, but the block itself
    // is not, so the write as a whole must be refused.
    EXPECT_THROW(pz::ZapiszBlok(plik, 1, {1, 1}, pz::BlokLogu{}), BladPliku);
    EXPECT_THROW(MagazynWPliku(plik).ZapiszBlokLogu(1, 1, pz::BlokLogu{}, true), BladPliku);
    EXPECT_EQ(std::filesystem::file_size(plik), 1000u);
    pz::ZapiszOpis(plik, 1, "mieści się"); // a record inside the file is written
    EXPECT_EQ(pz::CzytajOpis(plik, 1), "mieści się");
}

// The same two memories go through all the operations and are compared once at the end. Whether a
// file has appeared is checked after each operation, so the index in the message points at the one
// that made it.
TEST_F(UszkodzonyPlik, BrakPlikuToBladKazdejOperacji) {
    const auto brak = katalog / "nie_ma.orx";
    PamiecMikroprogramu pm;
    WypelnijPM(pm, 3);
    const auto pmPrzed = ObrazPM(pm);
    PamiecOperacyjna pao;
    WypelnijPAO(pao, 3);
    const auto paoPrzed = ObrazPAO(pao);
    const std::function<void()> operacje[] = {
        [&] { pz::CzytajWpis(brak, 1); },           [&] { pz::ZapiszWpis(brak, 1, {}); },
        [&] { pz::CzytajKatalog(brak); },           [&] { pz::CzytajOpis(brak, 1); },
        [&] { pz::ZapiszOpis(brak, 1, "a"); },      [&] { pz::CzytajZnacznikPM(brak, 1); },
        [&] { pz::ZapiszZnacznikPM(brak, 1, 1); },  [&] { pz::CzytajZnacznikPAO(brak, 1); },
        [&] { pz::ZapiszZnacznikPAO(brak, 1, 1); }, [&] { pz::ZapiszPM(brak, 1, pm); },
        [&] { pz::CzytajPM(brak, 1, pm); },         [&] { pz::ZapiszPAO(brak, 1, pao); },
        [&] { pz::CzytajPAO(brak, 1, pao); },       [&] { pz::ZapiszBlok(brak, 1, {1, 5}, pz::BlokLogu{}); },
        [&] { pz::CzytajBlok(brak, 1); },           [&] { pz::ZwolnijBlok(brak, 11); },
        [&] { pz::UsunLog(brak, 1, 1); },           [&] { pz::CzytajBlokiLogu(brak, 1); },
        [&] { pz::ZnajdzPoczatekLogu(brak, 1); },
    };
    for (std::size_t i = 0; i < std::size(operacje); ++i) {
        EXPECT_THROW(operacje[i](), BladPliku) << "operacja " << i;
        EXPECT_FALSE(std::filesystem::exists(brak)) << "operacja " << i;
    }
    EXPECT_EQ(ObrazPM(pm), pmPrzed);
    EXPECT_EQ(ObrazPAO(pao), paoPrzed);
    // Creating a slot file does not create the folders on its path.
    EXPECT_THROW(pz::UtworzPlikZapisow(katalog / "brak_folderu" / "a.orx"), BladPliku);
    // A folder in place of the file is no slot file either.
    EXPECT_THROW(pz::UtworzPlikZapisow(katalog.sciezka()), BladPliku);
    EXPECT_THROW(pz::ZapiszOpis(katalog.sciezka(), 1, "a"), BladPliku);
    EXPECT_THROW(pz::CzytajOpis(katalog.sciezka(), 1), BladPliku);
}

// The order of the damage matters: random bytes go over the directory and descriptions first, then
// chosen values over the length bytes and all 200 entries. What stays random is the text of the
// descriptions.
TEST_F(UszkodzonyPlik, SmieciWKataloguIOpisachCzytaneRozsadnie) {
    Bajty b = pelny;
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 los(12345);
    for (std::size_t i = 50; i < 1100; ++i)
        b[i] = static_cast<std::uint8_t>(los());
    // A description slot is 30 bytes, a length byte and up to 29 of text. A length of 200 followed
    // as stored would run on into the next slots.
    for (int n = 1; n <= 15; ++n)
        b[650 + 30 * (n - 1)] = 200; // lengths far above 29
    const std::uint8_t wpis[3] = {
        0x01,       // log number 1
        0xFF, 0xFF, // fill count 65535, little-endian: far above 2000
    };
    for (std::size_t n = 1; n <= 200; ++n)
        std::copy(std::begin(wpis), std::end(wpis),
                  b.begin() + static_cast<std::ptrdiff_t>(50 + 3 * (n - 1)));
    ZapiszCalyPlik(plik, b);

    // The stored 65535 comes back as 2000, the size of a block, so callers can use the count as a
    // length within the block.
    for (auto w : pz::CzytajKatalog(plik))
        EXPECT_EQ(w.wypelnienie, 2000);
    EXPECT_EQ(pz::CzytajWpis(plik, 5).wypelnienie, 2000);
    for (int n = 1; n <= 15; ++n)
        EXPECT_LE(DlugoscCp1250(pz::CzytajOpis(plik, n)), 29u);
    // With all 200 entries taken there is no block to give, and 0 says so, as entries are numbered
    // from 1.
    EXPECT_EQ(pz::BlokDlaLogu(pz::CzytajKatalog(plik), 1), 0);
    // A fill count above 2000 is a damaged entry: the viewer shows that
    // block's 2000 bytes and says the rest is missing.
    const auto log = pz::CzytajLog(plik, 1);
    // All 200 entries belong to log 1, yet reading stops after the first, because its damaged
    // count ends the log there.
    ASSERT_EQ(log.bloki.size(), 1u);
    EXPECT_EQ(log.bloki[0].size(), 2000u);
    EXPECT_TRUE(log.niepelny);
    pz::UsunLog(plik, 1, 1); // ends at entry 200
    for (auto w : pz::CzytajKatalog(plik))
        EXPECT_TRUE(w.Wolny());
}

TEST_F(UszkodzonyPlik, ZlaSygnaturaNieZmieniaOdczytuRekordow) {
    // The signature is the callers' check; the records still read as they are.
    Bajty b = pelny;
    // Byte 10 lies inside the 50-byte signature, so no record is touched.
    b[10] = 'X';
    ZapiszCalyPlik(plik, b);
    EXPECT_FALSE(pz::SprawdzSygnature(plik));
    EXPECT_EQ(pz::CzytajOpis(plik, 4), "opis 4");
}

} // namespace

namespace {

// How a log ends in the file: cut off because the file was full, damaged
// by a fill count above 2000, or whole. The viewer's last line says which.
TEST(KoniecLoguWPliku, PelnyUszkodzonyAlboCaly) {
    KatalogTymczasowy katalog;
    const auto plik = katalog / "zapis.orx";
    // A log counts as full only when its last block is entry 199 and that block holds 2000 bytes.
    // The rows change one condition at a time: room left in 199, an earlier end, and entry 199
    // taken by log 2.
    struct Przypadek {
        const char* co;
        int ostatni;               // the log's last entry
        std::uint16_t wypelnienie; // that entry's fill count
        int innyLog;               // an entry of log 2 after it (0: none)
        std::size_t blokow;        // blocks read
        bool pelny, niepelny;
        std::string_view linia; // the viewer's last line, when it is one of ours
    } przypadki[] = {
        {"entry 199 filled", 199, 2000, 0, 199, true, false, TekstPelnegoLogu},
        {"entry 199 with room left", 199, 1999, 0, 199, false, false, {}},
        {"ended before the file was full", 150, 2000, 0, 150, false, false, {}},
        {"another log took entry 199", 198, 2000, 199, 198, false, false, {}},
        {"a fill count of 2001", 3, 2001, 0, 3, false, true, TekstBrakuResztyLogu},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        ObrazPliku o = ObrazPliku::Nowy();
        pz::BlokLogu b{};
        b.fill('t');
        for (int k = 1; k < p.ostatni; ++k)
            o.ZapiszBlok(k, {1, 2000}, b);
        // Written with a count that fits a block. The count under test, which may be 2001, is put
        // into the bytes directly further down.
        o.ZapiszBlok(p.ostatni, {1, std::min<std::uint16_t>(p.wypelnienie, 2000)}, b);
        if (p.innyLog) o.ZapiszBlok(p.innyLog, {2, 10}, b);
        Bajty bajty = o.Bajty();
        // The fill count as stored, whatever it is.
        bajty[pz::OffsetWpisu(p.ostatni) + 1] = static_cast<std::uint8_t>(p.wypelnienie & 0xFF);
        // An entry is the log number followed by the count, low byte first: 2001 is 0x07D1, stored
        // as D1 07.
        bajty[pz::OffsetWpisu(p.ostatni) + 2] = static_cast<std::uint8_t>(p.wypelnienie >> 8);
        ZapiszCalyPlik(plik, bajty);

        const auto log = pz::CzytajLog(plik, 1);
        EXPECT_EQ(log.bloki.size(), p.blokow);
        // The block with the damaged count is still delivered, limited to its 2000 bytes, and is
        // included in the number of blocks.
        EXPECT_EQ(log.bloki.back().size(), std::min<std::size_t>(p.wypelnienie, 2000));
        EXPECT_EQ(log.pelny, p.pelny);
        EXPECT_EQ(log.niepelny, p.niepelny);
        const auto kawalki = KawalkiLogu(log.bloki, log.niepelny, log.pelny);
        const std::string& ostatnia = kawalki.back().back();
        // An empty text in the table means an ordinary end, where the last line comes from the log
        // itself and must be neither of the two notices.
        if (!p.linia.empty())
            EXPECT_EQ(ostatnia, p.linia);
        else
            EXPECT_TRUE(ostatnia != TekstPelnegoLogu && ostatnia != TekstBrakuResztyLogu) << ostatnia;
    }
}

// A file longer than any slot file can be is not a slot file, whatever its
// first bytes say: it is refused before it is read, and no operation reads
// more of it than a slot file can hold.
TEST(ZaDuzyPlik, OdrzuconyZanimZostaniePrzeczytany) {
    // Passes reads on to the real system and adds up the bytes they return, so the test can tell a
    // refusal made before reading from one made after.
    class LiczCzytanie : public SystemPlikow {
    public:
        std::uint64_t przeczytano = 0;
        ssize_t Czytaj(int fd, void* b, std::size_t ile, off_t offset) override {
            const ssize_t r = SystemPlikow::Czytaj(fd, b, ile, offset);
            // Only positive results count. A failed read returns -1, which as an unsigned number
            // would make the total huge.
            if (r > 0) przeczytano += static_cast<std::uint64_t>(r);
            return r;
        }
    };
    KatalogTymczasowy katalog;
    const auto plik = katalog / "duzy.orx";
    // The largest size allowed must still work, one byte more is the smallest that is refused, and
    // the last, 1 GiB, would make reading the whole file show clearly in the count.
    for (std::uint64_t rozmiar : {pz::MaksRozmiarPliku, pz::MaksRozmiarPliku + 1, std::uint64_t{1} << 30}) {
        SCOPED_TRACE(rozmiar);
        const bool zaDuzy = rozmiar > pz::MaksRozmiarPliku;
        // Built anew for each size, since the accepted case writes into the file. The beginning is
        // that of a proper slot file, so the length alone decides.
        Bajty b = ObrazPliku::Nowy().Bajty();
        ZapiszCalyPlik(plik, b);
        std::filesystem::resize_file(plik, rozmiar); // sparse past the new file's end
        LiczCzytanie sys;
        EXPECT_EQ(pz::ZbadajPlik(plik, sys), zaDuzy ? pz::StanPliku::Obcy : pz::StanPliku::Zapisow);
        // Holds for the accepted size too: telling what kind of file it is takes no more than the
        // signature.
        EXPECT_LE(sys.przeczytano, pz::RozmiarSygnatury);
        EXPECT_EQ(pz::SprawdzSygnature(plik), !zaDuzy);
        // Each operation takes the system as a parameter, so that it runs with its own counter
        // starting at zero.
        const std::function<void(SystemPlikow&)> operacje[] = {
            [&](SystemPlikow& s) { pz::ZapiszOpis(plik, 1, "opis", s); },
            [&](SystemPlikow& s) { pz::ZapiszBlok(plik, 1, {1, 10}, pz::BlokLogu{}, s); },
            [&](SystemPlikow& s) { MagazynWPliku(plik, s).ZapiszBlokLogu(1, 10, pz::BlokLogu{}, true); },
            [&](SystemPlikow& s) { (void)pz::CzytajLog(plik, 1, s); },
        };
        for (const auto& operacja : operacje) {
            LiczCzytanie s;
            if (zaDuzy) {
                try {
                    operacja(s);
                    ADD_FAILURE() << "not refused";
                } catch (const BladPliku& blad) {
                    EXPECT_EQ(blad.rodzaj(), BladPliku::Rodzaj::ObcyFormat);
                }
                // The refusal must come before any write that would cut or lengthen the file.
                EXPECT_EQ(std::filesystem::file_size(plik), rozmiar) << "unchanged";
            } else {
                // At exactly the largest size nothing may throw; an exception here would fail the
                // test.
                operacja(s);
            }
            EXPECT_LE(s.przeczytano, pz::MaksRozmiarPliku);
        }
    }
}

} // namespace
