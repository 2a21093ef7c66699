#include "core/Pola.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace kantrix;
namespace pz = kantrix::PlikZapisow;

namespace {

using Bajty = std::vector<std::uint8_t>;

void Wstaw(Bajty& b, std::size_t offset, std::string_view tekst) {
    std::memcpy(b.data() + offset, tekst.data(), tekst.size());
}

class PlikZapisowTest : public ::testing::Test {
protected:
    KatalogTymczasowy katalog;
    std::filesystem::path plik = katalog / "zapis.orx";

    void SetUp() override { pz::UtworzPlikZapisow(plik); }

    pz::BlokLogu Blok(char wypelniacz) {
        pz::BlokLogu b{};
        b.fill(wypelniacz);
        return b;
    }
    // Directory entries 1 to n as (log number, fill count).
    std::vector<WpisKatalogu> Wpisy(int n) {
        std::vector<WpisKatalogu> w;
        for (int k = 1; k <= n; ++k)
            w.push_back(pz::CzytajWpis(plik, k));
        return w;
    }
};

// ---------------------------------------------------------------------------

TEST_F(PlikZapisowTest, NowyPlikBajtPoBajcie) {
    Bajty oczekiwane(39130, 0);
    auto wstaw = [&](std::size_t offset, const Bajty& rekord) {
        std::copy(rekord.begin(), rekord.end(), oczekiwane.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    // 0..49: the signature.
    const Bajty tytul = {
        0x31,                                    // length byte 49
        'S',  'a', 'v', 'e', ' ',                // "Save "
        'p',  'r', 'o', 'g', 'r', 'a', 'm', 'u', // "programu"
        ' ',  'K', 'a', 'n', 't', 'r', 'i', 'x', // " Kantrix"
    };
    wstaw(0, tytul);
    std::copy(pz::Sygnatura.begin() + 22, pz::Sygnatura.end(), oczekiwane.begin() + 22); // our 28 bytes
    // 50..649: directory; entries 1-10 (0, 0) stay zero: blocks present.
    const Bajty wpisBezBloku = {
        0xFF,       // log number 255: free, the block need not be in the file
        0x00, 0x00, // fill count 0, little-endian
    };
    for (int n = 11; n <= 200; ++n)
        wstaw(50 + 3 * static_cast<std::size_t>(n - 1), wpisBezBloku);
    // 650..1099: descriptions of 30 bytes: a length byte, the text, zeros after it.
    struct Opis {
        std::uint8_t dlugosc;
        const char* tekst;
    };
    const Opis opisy[15] = {
        {13, "Zapis PAO nr1"},
        {13, "Zapis PAO nr2"},
        {13, "Zapis PAO nr3"},
        {13, "Zapis PAO nr4"},
        {13, "Zapis PAO nr5"},
        {12, "Zapis PM nr1"},
        {12, "Zapis PM nr2"},
        {12, "Zapis PM nr3"},
        {12, "Zapis PM nr4"},
        {12, "Zapis PM nr5"},
        {25, "Zapis przebiegu pracy nr1"},
        {25, "Zapis przebiegu pracy nr2"},
        {25, "Zapis przebiegu pracy nr3"},
        {25, "Zapis przebiegu pracy nr4"},
        {25, "Zapis przebiegu pracy nr5"},
    };
    for (std::size_t n = 0; n < 15; ++n) {
        oczekiwane[650 + 30 * n] = opisy[n].dlugosc;
        Wstaw(oczekiwane, 650 + 30 * n + 1, opisy[n].tekst);
    }
    // 1100..: PM flags, PM slots, PAO flags, PAO slots, reserved, ten blocks: all zero.

    const Bajty plikBajty = CzytajCalyPlik(plik);
    ASSERT_EQ(plikBajty.size(), 39130u);
    for (std::size_t i = 0; i < oczekiwane.size(); ++i)
        ASSERT_EQ(plikBajty[i], oczekiwane[i]) << "bajt " << i;

    EXPECT_TRUE(pz::SprawdzSygnature(plik));
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(pz::CzytajOpis(plik, n), opisy[n - 1].tekst);
}

TEST_F(PlikZapisowTest, UtworzenieZastepujeIstniejacyPlik) {
    ZapiszCalyPlik(plik, Bajty(50000, 0xAB));
    pz::UtworzPlikZapisow(plik);
    EXPECT_EQ(std::filesystem::file_size(plik), 39130u);
    EXPECT_TRUE(pz::SprawdzSygnature(plik));
}

TEST_F(PlikZapisowTest, SygnaturaRozpoznajeTylkoSwojeBajty) {
    struct Przypadek {
        const char* nazwa;
        Bajty bajty;
    };
    Bajty zlyBajt(pz::Sygnatura.begin(), pz::Sygnatura.end());
    zlyBajt[49] ^= 1;
    Bajty dobra(pz::Sygnatura.begin(), pz::Sygnatura.end());
    const Przypadek przypadki[] = {
        {"pusty", {}},
        {"krotszy o bajt", Bajty(pz::Sygnatura.begin(), pz::Sygnatura.end() - 1)},
        {"ostatni bajt inny", zlyBajt},
        {"tekst", Bajty{'H', 'e', 'l', 'l', 'o'}},
    };
    for (const auto& p : przypadki) {
        ZapiszCalyPlik(plik, p.bajty);
        EXPECT_FALSE(pz::SprawdzSygnature(plik)) << p.nazwa;
    }
    ZapiszCalyPlik(plik, dobra); // the 50 bytes alone are enough
    EXPECT_TRUE(pz::SprawdzSygnature(plik));
    EXPECT_FALSE(pz::SprawdzSygnature(katalog / "brak.orx"));
    EXPECT_FALSE(pz::SprawdzSygnature(katalog.sciezka())); // a folder
}

TEST_F(PlikZapisowTest, OpisyCieteDo29ZnakowWindows1250) {
    struct Przypadek {
        std::string tekst, odczyt;
        std::vector<std::uint8_t> bajty; // as stored after the length byte
    } przypadki[] = {
        {"", "", {}},
        {std::string(29, 'x'), std::string(29, 'x'), Bajty(29, 'x')},
        {std::string(30, 'y'), std::string(29, 'y'), Bajty(29, 'y')},
        // Polish letters take one byte each in the file.
        {"Łódź", "Łódź", {0xA3, 0xF3, 0x64, 0x9F}},
        {"ą" + std::string(30, 'b'),
         "ą" + std::string(28, 'b'),
         {
             0xB9,                                                                  // "ą"
             'b',  'b', 'b', 'b', 'b', 'b', 'b', 'b', 'b', 'b', 'b', 'b', 'b', 'b', // 28 of the 30 "b"
             'b',  'b', 'b', 'b', 'b', 'b', 'b', 'b', 'b', 'b', 'b', 'b', 'b', 'b',
         }},
    };
    for (const auto& p : przypadki) {
        pz::ZapiszOpis(plik, 12, p.tekst);
        EXPECT_EQ(pz::CzytajOpis(plik, 12), p.odczyt);
        const Bajty b = CzytajCalyPlik(plik);
        const std::size_t o = 650 + 30 * 11;
        ASSERT_EQ(b[o], p.bajty.size()) << p.tekst;
        EXPECT_EQ(Bajty(b.begin() + o + 1, b.begin() + o + 1 + p.bajty.size()), p.bajty) << p.tekst;
        for (std::size_t i = o + 1 + p.bajty.size(); i < o + 30; ++i)
            EXPECT_EQ(b[i], 0) << i;
    }
    // The neighbours are untouched.
    EXPECT_EQ(pz::CzytajOpis(plik, 11), "Zapis przebiegu pracy nr1");
    EXPECT_EQ(pz::CzytajOpis(plik, 13), "Zapis przebiegu pracy nr3");
}

TEST_F(PlikZapisowTest, ZnacznikiSlotowWSwoichBajtach) {
    pz::ZapiszZnacznikPM(plik, 2, 1);
    pz::ZapiszZnacznikPAO(plik, 5, 1);
    const Bajty b = CzytajCalyPlik(plik);
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(b[1099 + s], s == 2 ? 1 : 0) << "PM " << s;
        EXPECT_EQ(b[15184 + s], s == 5 ? 1 : 0) << "PAO " << s;
        EXPECT_EQ(pz::CzytajZnacznikPM(plik, s), s == 2 ? 1 : 0);
        EXPECT_EQ(pz::CzytajZnacznikPAO(plik, s), s == 5 ? 1 : 0);
    }
}

// --- PM ----------------------------------------------------------------------

// Every mnemonic of every field, the shifts under SHT, in rows 0 to 17.
void WypelnijKazdymMnemonikiem(PamiecMikroprogramu& pm) {
    for (int p = pole::S1; p <= pole::ALU; ++p) {
        const auto slownik = Slownik(p);
        for (std::size_t i = 0; i < slownik.size(); ++i) {
            if (p == pole::D2) continue; // below, with C1 chosen to suit
            pm.UstawPole(static_cast<int>(i), p, slownik[i].mnemonik);
        }
    }
    // D2 needs a C1 that is not SHT; the C1 column of rows 0 to 6 already
    // holds CWC ... END, so D2 entries go where C1 is not SHT.
    const auto d2 = Slownik(pole::D2);
    const auto przesuniecia = Slownik(pole::D2, true);
    int wiersz = 0;
    for (const auto& h : d2) {
        while (pm.CzytajPole(wiersz, pole::C1) == "SHT")
            ++wiersz;
        pm.UstawPole(wiersz++, pole::D2, h.mnemonik);
    }
    for (std::size_t i = 0; i < przesuniecia.size(); ++i) {
        const int r = 20 + static_cast<int>(i);
        pm.UstawPole(r, pole::C1, "SHT");
        pm.UstawPole(r, pole::D2, przesuniecia[i].mnemonik);
    }
    for (int r = 0; r < 256; ++r)
        if (r % 3 != 0) pm.UstawPole(r, pole::NA, std::to_string(r));
}

TEST_F(PlikZapisowTest, PMZapisanyIOdczytanyIdentycznie) {
    PamiecMikroprogramu pm;
    WypelnijKazdymMnemonikiem(pm);
    pz::ZapiszPM(plik, 3, pm);

    PamiecMikroprogramu odczyt;
    odczyt.UstawPole(200, pole::S1, "OX"); // replaced by the empty row from the file
    pz::CzytajPM(plik, 3, odczyt);
    for (int r = 0; r < 256; ++r)
        for (int p = 1; p <= pole::Liczba; ++p)
            ASSERT_EQ(odczyt.CzytajPole(r, p), pm.CzytajPole(r, p)) << "wiersz " << r << " pole " << p;
    // The other slots were not touched.
    const Bajty b = CzytajCalyPlik(plik);
    for (std::size_t i = 1105; i < 1105 + 2 * 2816; ++i)
        ASSERT_EQ(b[i], 0) << i;
}

// The bytes of a PM slot are fixed for every file and every build: a slot
// saved by an earlier build must read back to the same mnemonics. Each field
// byte is the vocabulary index plus 0x30; the expected bytes are written out
// so that a changed offset or a reordered vocabulary shows here.
TEST_F(PlikZapisowTest, WierszPMBajtPoBajcie) {
    PamiecMikroprogramu pm;
    pm.UstawPole(0, pole::S1, "OLR");
    const char* wiersz[11] = {"OLR", "IRAP", "OA", "LCA", "OMQ", "SRBP", "SHT", "ENI", "TAZ", "ZERO", "255"};
    for (int p = 1; p <= 11; ++p)
        pm.UstawPole(12, p, wiersz[p - 1]);
    pm.UstawPole(13, pole::D2, "LCA"); // a shift under no C1: not a D2 mnemonic
    pm.UstawPole(13, pole::NA, "0");
    pm.UstawPole(14, pole::NA, "x7");  // not a number
    pm.UstawPole(15, pole::NA, "300"); // low 8 bits
    pz::ZapiszPM(plik, 1, pm);

    const Bajty b = CzytajCalyPlik(plik);
    auto bajtyWiersza = [&](int r) {
        return Bajty(b.begin() + 1105 + 11 * r, b.begin() + 1105 + 11 * r + 11);
    };
    // Slot 1 starts at byte 1105; row 0 is its first 11 bytes.
    const Bajty oczekiwany0 = {
        0x32, // S1 OLR, index 2
        0x30, // D1 empty
        0x30, // S2 empty
        0x30, // D2 empty
        0x30, // S3 empty
        0x30, // D3 empty
        0x30, // C1 empty
        0x30, // C2 empty
        0x30, // TEST empty
        0x30, // ALU empty
        0x00, // NA empty
    };
    EXPECT_EQ(Bajty(b.begin() + 1105, b.begin() + 1116), oczekiwany0);
    const Bajty oczekiwany12 = {
        0x32, // S1 OLR, index 2
        0x32, // D1 IRAP, index 2
        0x35, // S2 OA, index 5
        0x37, // D2 LCA, index 7 of the shift vocabulary under SHT
        0x35, // S3 OMQ, index 5
        0x3E, // D3 SRBP, index 14
        0x35, // C1 SHT, index 5
        0x3D, // C2 ENI, index 13
        0x3E, // TEST TAZ, index 14
        0x41, // ALU ZERO, index 17
        0xFF, // NA 255
    };
    EXPECT_EQ(bajtyWiersza(12), oczekiwany12);
    const Bajty pusty = {0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x00};
    EXPECT_EQ(bajtyWiersza(11), pusty);
    EXPECT_EQ(bajtyWiersza(13), pusty);    // LCA is no D2 mnemonic without SHT; NA "0"
    EXPECT_EQ(bajtyWiersza(14)[10], 0x00); // NA "x7"
    EXPECT_EQ(bajtyWiersza(15)[10], 0x2C); // NA "300", low 8 bits

    PamiecMikroprogramu odczyt;
    pz::CzytajPM(plik, 1, odczyt);
    EXPECT_EQ(odczyt.CzytajPole(0, pole::S1), "OLR");
    EXPECT_EQ(odczyt.CzytajPole(12, pole::D2), "LCA");
    EXPECT_EQ(odczyt.CzytajPole(13, pole::NA), ""); // NA 0 reads as empty
    EXPECT_EQ(odczyt.CzytajPole(15, pole::NA), "44");
}

// A slot file written by an earlier build (cut after PM slot 1, the only
// part read here): rows 0 to 24 hold every mnemonic of every field, the
// shifts under SHT in rows 20 to 24, and NA r in every row r not divisible
// by 3. It must read back to exactly those texts.
TEST_F(PlikZapisowTest, SlotPMZapisanyWczesniejWracaTakiSam) {
    const auto stary = std::filesystem::path(KANTRIX_DANE_TESTOW) / "zapisy" / "slot_pm_1.orx";
    ASSERT_TRUE(pz::SprawdzSygnature(stary));
    ASSERT_EQ(pz::CzytajZnacznikPM(stary, 1), 1);
    PamiecMikroprogramu oczekiwane;
    WypelnijKazdymMnemonikiem(oczekiwane);
    PamiecMikroprogramu odczyt;
    pz::CzytajPM(stary, 1, odczyt);
    for (int r = 0; r < 256; ++r)
        for (int p = 1; p <= pole::Liczba; ++p)
            ASSERT_EQ(odczyt.CzytajPole(r, p), oczekiwane.CzytajPole(r, p))
                << "wiersz " << r << " pole " << p;
    // Spot checks written out, independent of the vocabulary tables.
    EXPECT_EQ(odczyt.CzytajPole(1, pole::S1), "OLR");
    EXPECT_EQ(odczyt.CzytajPole(9, pole::ALU), "L");
    EXPECT_EQ(odczyt.CzytajPole(20, pole::C1), "SHT");
    EXPECT_EQ(odczyt.CzytajPole(20, pole::D2), "ALA");
    EXPECT_EQ(odczyt.CzytajPole(20, pole::NA), "20");
    EXPECT_EQ(odczyt.CzytajPole(21, pole::NA), "");
}

TEST_F(PlikZapisowTest, BajtPMPozaSlownikiemDajePustePole) {
    PamiecMikroprogramu pm;
    pz::ZapiszPM(plik, 2, pm);
    Bajty b = CzytajCalyPlik(plik);
    const std::size_t w = 1105 + 2816 + 11 * 7; // slot 2, row 7
    const Bajty wiersz7 = {
        0x38, // S1 index 8: S1 has 7 entries
        0x2F, // D1 below the offset: index 255
        0x30, // S2 empty
        0x3B, // D2 index 11 (SGN in the D2 list), but C1 is SHT and the shifts end at 7
        0x30, // S3 empty
        0x30, // D3 empty
        0x35, // C1 SHT, index 5
        0x30, // C2 empty
        0x30, // TEST empty
        0x41, // ALU index 17 ZERO, the last entry: kept
        0x00, // NA empty
    };
    std::copy(wiersz7.begin(), wiersz7.end(), b.begin() + static_cast<std::ptrdiff_t>(w));
    ZapiszCalyPlik(plik, b);

    pz::CzytajPM(plik, 2, pm);
    EXPECT_EQ(pm.CzytajPole(7, pole::S1), "");
    EXPECT_EQ(pm.CzytajPole(7, pole::D1), "");
    EXPECT_EQ(pm.CzytajPole(7, pole::D2), "");
    EXPECT_EQ(pm.CzytajPole(7, pole::C1), "SHT");
    EXPECT_EQ(pm.CzytajPole(7, pole::ALU), "ZERO");

    // A C1 byte out of range is an empty C1, so D2 takes the D2 vocabulary.
    b[w + 6] = 0x39; // C1 index 9: C1 has 7 entries
    ZapiszCalyPlik(plik, b);
    pz::CzytajPM(plik, 2, pm);
    EXPECT_EQ(pm.CzytajPole(7, pole::C1), "");
    EXPECT_EQ(pm.CzytajPole(7, pole::D2), "SGN");
}

// Reading a slot replaces the whole table with one notice for all of it,
// and the memory's subscribers stay subscribed.
TEST_F(PlikZapisowTest, OdczytSlotuPowiadamiaRazDlaCalejTabeli) {
    PamiecMikroprogramu pm;
    PamiecOperacyjna pao;
    std::vector<int> zmianyPM, zmianyPAO;
    const Subskrypcja s1 = pm.SubskrybujZmiany([&](int a) { zmianyPM.push_back(a); });
    const Subskrypcja s2 = pao.SubskrybujZmiany([&](int a) { zmianyPAO.push_back(a); });
    pz::CzytajPM(plik, 1, pm);
    pz::CzytajPAO(plik, 1, pao);
    EXPECT_EQ(zmianyPM, std::vector<int>{-1});
    EXPECT_EQ(zmianyPAO, std::vector<int>{-1});
    pm.UstawPole(3, pole::S1, "OLR");
    pao.Kasuj(4);
    EXPECT_EQ(zmianyPM, (std::vector<int>{-1, 3}));
    EXPECT_EQ(zmianyPAO, (std::vector<int>{-1, 4}));
}

// --- PAO ---------------------------------------------------------------------

TEST_F(PlikZapisowTest, PAOZKazdymZnacznikiemBajtPoBajcie) {
    PamiecOperacyjna pao;
    pao.Ustaw(0, 0x1234, FormatKomorki::DA);
    pao.Ustaw(1, 0x8001, FormatKomorki::RZ);
    pao.Ustaw(2, 0x0285, FormatKomorki::RR);
    pao.Ustaw(3, 0, FormatKomorki::DA);
    pao.Wstaw(4, KomorkaPAO{false, 0, FormatKomorki::DA, {}});       // "DA" without a word
    pao.Wstaw(5, KomorkaPAO{true, 0x7777, FormatKomorki::Brak, {}}); // a word without a tag
    pao.Ustaw(6, 0x001F, FormatKomorki::DA, "1F");                   // typed hex text is not stored
    pao.Ustaw(255, 0xFFFF, FormatKomorki::RZ);
    pz::ZapiszPAO(plik, 4, pao);

    const Bajty b = CzytajCalyPlik(plik);
    const std::size_t s = 15190 + 3 * 768;
    auto slowo = [&](int r) { return static_cast<std::uint16_t>(b[s + 2 * r] | (b[s + 2 * r + 1] << 8)); };
    auto litera = [&](int r) { return static_cast<char>(b[s + 512 + r]); };
    struct Komorka {
        int adres;
        std::uint16_t slowo;
        char litera;
    } komorki[] = {
        {0, 0x1234, 'D'}, {1, 0x8001, 'Z'}, {2, 0x0285, 'R'}, {3, 0, 'D'},        {4, 0, 'D'},
        {5, 0, '?'},      {6, 0x001F, 'D'}, {7, 0, '?'},      {255, 0xFFFF, 'Z'},
    };
    for (const auto& k : komorki) {
        EXPECT_EQ(slowo(k.adres), k.slowo) << k.adres;
        EXPECT_EQ(litera(k.adres), k.litera) << k.adres;
    }
    EXPECT_EQ(b[s], 0x34); // little-endian
    EXPECT_EQ(b[s + 1], 0x12);

    PamiecOperacyjna odczyt;
    odczyt.Ustaw(7, 99, FormatKomorki::DA); // an empty cell in the file empties it
    pz::CzytajPAO(plik, 4, odczyt);
    EXPECT_EQ(odczyt.Czytaj(0), (KomorkaPAO{true, 0x1234, FormatKomorki::DA, {}}));
    EXPECT_EQ(odczyt.Czytaj(1), (KomorkaPAO{true, 0x8001, FormatKomorki::RZ, {}}));
    EXPECT_EQ(odczyt.Czytaj(2), (KomorkaPAO{true, 0x0285, FormatKomorki::RR, {}}));
    EXPECT_EQ(odczyt.Czytaj(3), (KomorkaPAO{true, 0, FormatKomorki::DA, {}}));
    EXPECT_EQ(odczyt.Czytaj(4), (KomorkaPAO{true, 0, FormatKomorki::DA, {}}));
    EXPECT_EQ(odczyt.Czytaj(5), KomorkaPAO{});
    EXPECT_EQ(odczyt.Czytaj(6).slowo, 0x001F);
    EXPECT_EQ(odczyt.Czytaj(7), KomorkaPAO{});
    EXPECT_EQ(odczyt.Czytaj(255), (KomorkaPAO{true, 0xFFFF, FormatKomorki::RZ, {}}));
}

TEST_F(PlikZapisowTest, NieznanaLiteraPAODajePustaKomorke) {
    PamiecOperacyjna pao;
    pao.Ustaw(9, 5, FormatKomorki::RR);
    pz::ZapiszPAO(plik, 1, pao);
    Bajty b = CzytajCalyPlik(plik);
    b[15190 + 512 + 9] = 'd'; // lower case: not one of D, Z, R, ?
    b[15190 + 512 + 10] = 0;
    b[15190 + 2 * 10] = 0x44; // word of cell 10: 4444h, little-endian
    b[15190 + 2 * 10 + 1] = 0x44;
    ZapiszCalyPlik(plik, b);
    pao.Ustaw(10, 1, FormatKomorki::DA);
    pz::CzytajPAO(plik, 1, pao);
    EXPECT_EQ(pao.Czytaj(9), KomorkaPAO{});
    EXPECT_EQ(pao.Czytaj(10), KomorkaPAO{});
}

// --- blocks ------------------------------------------------------------------

TEST_F(PlikZapisowTest, BlokZaKoncemPlikuRozszerzaGoIWracaTakiSam) {
    pz::BlokLogu dane{};
    for (std::size_t i = 0; i < dane.size(); ++i)
        dane[i] = static_cast<char>(i * 7);
    EXPECT_FALSE(pz::CzytajBlok(plik, 13).has_value()); // entry 13 is 255: nothing
    pz::ZapiszBlok(plik, 13, {2, 1500}, dane);
    EXPECT_EQ(std::filesystem::file_size(plik), 19130u + 13 * 2000);
    EXPECT_EQ(pz::CzytajWpis(plik, 13), (WpisKatalogu{2, 1500}));
    const Bajty b = CzytajCalyPlik(plik);
    EXPECT_EQ(b[50 + 3 * 12], 2); // entry 13: log number, fill count little-endian
    EXPECT_EQ(b[50 + 3 * 12 + 1], 1500 & 0xFF);
    EXPECT_EQ(b[50 + 3 * 12 + 2], 1500 >> 8);
    auto odczyt = pz::CzytajBlok(plik, 13);
    ASSERT_TRUE(odczyt.has_value());
    EXPECT_EQ(*odczyt, dane);
    EXPECT_EQ(std::memcmp(b.data() + 19130 + 12 * 2000, dane.data(), 2000), 0);
}

TEST_F(PlikZapisowTest, ZwolnienieBlokuSkracaPlikGdyNicZaNimNieMa) {
    struct Przypadek {
        int zajete;    // blocks 1..zajete hold log 1
        int zwalniany; // block freed
        bool skrocony;
        std::uint64_t rozmiar;
        WpisKatalogu wpis; // entry of the freed block afterwards
    } przypadki[] = {
        {12, 12, true, 19130 + 11 * 2000, {0, 0}},    // last block beyond 10: the file ends where it began
        {10, 10, true, 19130 + 9 * 2000, {0, 0}},     // block 10 itself
        {9, 9, false, 39130, {0, 0}},                 // below 10: never cut
        {12, 11, false, 19130 + 12 * 2000, {255, 0}}, // a block follows
        {5, 3, false, 39130, {0, 0}},
    };
    for (const auto& p : przypadki) {
        pz::UtworzPlikZapisow(plik);
        for (int k = 1; k <= p.zajete; ++k)
            pz::ZapiszBlok(plik, k, {1, 2000}, Blok('a'));
        EXPECT_EQ(pz::ZwolnijBlok(plik, p.zwalniany), p.skrocony) << p.zwalniany;
        EXPECT_EQ(std::filesystem::file_size(plik), p.rozmiar) << p.zwalniany;
        EXPECT_EQ(pz::CzytajWpis(plik, p.zwalniany), p.wpis) << p.zwalniany;
    }
}

TEST_F(PlikZapisowTest, ZwolnienieNieUcinaBlokowZaPustymBlokiemLogu) {
    // A flush of an empty buffer leaves a log block with fill count 0; the
    // blocks after it must survive freeing the block before it.
    for (int k = 1; k <= 11; ++k)
        pz::ZapiszBlok(plik, k, {1, 2000}, Blok('a'));
    pz::ZapiszBlok(plik, 12, {1, 0}, Blok('b'));
    pz::ZapiszBlok(plik, 13, {2, 100}, Blok('c'));
    EXPECT_FALSE(pz::ZwolnijBlok(plik, 11));
    EXPECT_EQ(std::filesystem::file_size(plik), 19130u + 13 * 2000);
    EXPECT_EQ(*pz::CzytajBlok(plik, 13), Blok('c'));
    // A damaged directory: a used entry after a free one keeps its block too.
    pz::ZapiszBlok(plik, 16, {3, 9}, Blok('d'));
    pz::ZwolnijBlok(plik, 13);
    EXPECT_FALSE(pz::ZwolnijBlok(plik, 12));
    EXPECT_EQ(*pz::CzytajBlok(plik, 16), Blok('d'));
}

TEST_F(PlikZapisowTest, UsuniecieLoguZeSrodkaPrzesuwaPozniejszeBloki) {
    // Log 1: blocks 1-2, log 3: blocks 3-5, log 2: blocks 6-12, then free.
    const std::vector<WpisKatalogu> przed = {{1, 2000}, {1, 700},  {3, 2000}, {3, 2000}, {3, 10},   {2, 2000},
                                             {2, 2000}, {2, 2000}, {2, 2000}, {2, 2000}, {2, 2000}, {2, 55}};
    for (int k = 1; k <= 12; ++k)
        pz::ZapiszBlok(plik, k, przed[k - 1], Blok(static_cast<char>('A' + k)));
    ASSERT_EQ(std::filesystem::file_size(plik), 19130u + 12 * 2000);

    pz::UsunLog(plik, 3, 3);

    const std::vector<WpisKatalogu> po = {{1, 2000}, {1, 700},  {2, 2000}, {2, 2000}, {2, 2000},
                                          {2, 2000}, {2, 2000}, {2, 2000}, {2, 55},   {0, 0},
                                          {255, 0},  {255, 0},  {255, 0}};
    EXPECT_EQ(Wpisy(13), po);
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(*pz::CzytajBlok(plik, k), Blok(static_cast<char>('A' + k)));
    for (int k = 3; k <= 9; ++k)
        EXPECT_EQ(*pz::CzytajBlok(plik, k), Blok(static_cast<char>('A' + k + 3))) << k;
    // Nothing beyond the ten blocks of a new file stays behind.
    EXPECT_EQ(std::filesystem::file_size(plik), 19130u + 11 * 2000);
    EXPECT_EQ(pz::ZnajdzPoczatekLogu(plik, 2), 3);
    EXPECT_EQ(pz::ZnajdzPoczatekLogu(plik, 3), 0);
}

TEST_F(PlikZapisowTest, UsuniecieOstatniegoLoguZwalniaJegoBloki) {
    for (int k = 1; k <= 3; ++k)
        pz::ZapiszBlok(plik, k, {4, 2000}, Blok('x'));
    for (int k = 4; k <= 14; ++k)
        pz::ZapiszBlok(plik, k, {5, 2000}, Blok('y'));
    pz::UsunLog(plik, 5, 4);
    auto w = Wpisy(15);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(w[k - 1], (WpisKatalogu{4, 2000}));
    for (int k = 4; k <= 10; ++k)
        EXPECT_EQ(w[k - 1], (WpisKatalogu{0, 0})) << k;
    EXPECT_EQ(w[13], (WpisKatalogu{0, 0})); // the last freed block's entry, as freeing leaves it
    EXPECT_TRUE(w[10].Wolny() && w[11].Wolny() && w[12].Wolny() && w[14].Wolny());
    EXPECT_EQ(std::filesystem::file_size(plik), 19130u + 13 * 2000);
    EXPECT_EQ(pz::CzytajBlokiLogu(plik, 1).size(), 3u);
}

TEST_F(PlikZapisowTest, UsuniecieZlegoPoczatkuNiczegoNieRusza) {
    pz::ZapiszBlok(plik, 1, {1, 2000}, Blok('x'));
    pz::ZapiszBlok(plik, 2, {2, 10}, Blok('y'));
    const Bajty przed = CzytajCalyPlik(plik);
    pz::UsunLog(plik, 1, 2); // entry 2 belongs to log 2
    pz::UsunLog(plik, 0, 3); // free entries are no log
    EXPECT_EQ(CzytajCalyPlik(plik), przed);
}

TEST_F(PlikZapisowTest, BlokiLoguPoKolei) {
    pz::ZapiszBlok(plik, 1, {2, 3}, Blok('a'));
    pz::ZapiszBlok(plik, 2, {4, 2000}, Blok('b'));
    pz::ZapiszBlok(plik, 3, {4, 5}, Blok('c'));
    pz::ZapiszBlok(plik, 4, {1, 9}, Blok('d'));
    EXPECT_EQ(pz::CzytajBlokiLogu(plik, 2), (std::vector<std::string>{std::string(2000, 'b'), "ccccc"}));
    EXPECT_EQ(pz::CzytajBlokiLogu(plik, 1), (std::vector<std::string>{"aaa"}));
    EXPECT_TRUE(pz::CzytajBlokiLogu(plik, 5).empty()); // a free entry starts no log
    EXPECT_EQ(pz::ZnajdzPoczatekLogu(plik, 4), 2);
}

TEST(KatalogBlokow, WyborBlokuDlaLoguNigdyNieDajeWpisu200) {
    auto katalog = [](int zajete, WpisKatalogu wpis, WpisKatalogu reszta) {
        pz::Katalog k{};
        for (int n = 1; n <= 200; ++n)
            k[static_cast<std::size_t>(n - 1)] = n <= zajete ? wpis : reszta;
        return k;
    };
    struct Przypadek {
        const char* nazwa;
        pz::Katalog k;
        int numer, blok, wolnyLubLogu;
    } przypadki[] = {
        {"nowy plik", katalog(0, {}, {0, 0}), 1, 1, 1},
        {"za blokami innego logu", katalog(7, {2, 2000}, {255, 0}), 1, 8, 8},
        {"niepelny blok tego logu", katalog(7, {1, 1999}, {255, 0}), 1, 1, 1},
        {"pelne bloki tego logu", katalog(7, {1, 2000}, {255, 0}), 1, 8, 1},
        {"199 zajetych", katalog(199, {3, 2000}, {255, 0}), 1, 0, 200},
        {"wszystkie 200 zajete", katalog(200, {3, 2000}, {}), 1, 0, 0},
        {"smieci w katalogu", katalog(200, {77, 5}, {}), 1, 0, 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(pz::BlokDlaLogu(p.k, p.numer), p.blok) << p.nazwa;
        EXPECT_EQ(pz::PierwszyWolnyLubLogu(p.k, p.numer), p.wolnyLubLogu) << p.nazwa;
    }
}

} // namespace
