// Crashes, failed writes and a full disk at every single write of every
// operation that changes a slot file: afterwards the file reads as it was
// before the operation or as it is after it, never a mix, and a failure
// leaves nothing behind.
#include "core/Pola.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "storage/ObrazPliku.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne/SystemZAwaria.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <string>
#include <vector>

using namespace kantrix;
using kantrix::testy::SystemZAwaria;
namespace pz = kantrix::PlikZapisow;

namespace {

using Bajty = std::vector<std::uint8_t>;
using Tryb = SystemZAwaria::Tryb;

pz::BlokLogu Blok(char znak, std::size_t ile = pz::RozmiarBloku, char reszta = 0) {
    pz::BlokLogu b{};
    b.fill(reszta);
    std::fill_n(b.begin(), ile, znak);
    return b;
}

// What a reader of the file can see: the fixed part whole, and of every
// used block only the bytes its entry counts.
std::string Tresc(const Bajty& b) {
    if (b.size() < pz::OffsetBlokow) return std::string(b.begin(), b.end());
    std::string t(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(pz::OffsetBlokow));
    const auto katalog = ObrazPliku(b).Katalog();
    for (int k = 1; k <= pz::LiczbaWpisow; ++k) {
        const auto& w = katalog[static_cast<std::size_t>(k - 1)];
        if (w.Wolny()) continue;
        const auto od = static_cast<std::ptrdiff_t>(pz::OffsetBloku(k));
        EXPECT_LE(static_cast<std::size_t>(od) + w.wypelnienie, b.size()) << "entry " << k << " past the end";
        if (static_cast<std::size_t>(od) + w.wypelnienie > b.size()) return "USZKODZONY";
        t += "|" + std::to_string(k) + ":" + std::string(b.begin() + od, b.begin() + od + w.wypelnienie);
    }
    return t;
}

std::vector<std::string> Pliki(const std::filesystem::path& folder) {
    std::vector<std::string> v;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

struct Operacja {
    const char* nazwa;
    bool wMiejscu; // writes into the file instead of replacing it
    std::function<void(const std::filesystem::path&, SystemPlikow&)> wykonaj;
};

class AwariePliku : public ::testing::Test {
protected:
    KatalogTymczasowy katalog;
    std::filesystem::path plik = katalog / "zapis.orx";
    PamiecMikroprogramu pmNowa;
    PamiecOperacyjna paoNowa;

    // Slots, descriptions and three logs; the second crosses block 10, the
    // third ends with a partly filled block.
    Bajty Poczatek() {
        pz::UtworzPlikZapisow(plik);
        PamiecMikroprogramu pm;
        pm.UstawPole(0, pole::S1, "OLR");
        pz::ZapiszSlotPM(plik, 1, pm, "stary PM 1");
        pz::ZapiszSlotPM(plik, 3, pm, "stary PM 3");
        PamiecOperacyjna pao;
        pao.Ustaw(5, 1234, FormatKomorki::DA);
        pz::ZapiszSlotPAO(plik, 2, pao, "stara PAO 2");
        int k = 1;
        for (int i = 0; i < 3; ++i)
            pz::ZapiszBlok(plik, k++, {1, 2000}, Blok('a'));
        for (int i = 0; i < 12; ++i)
            pz::ZapiszBlok(plik, k++, {2, 2000}, Blok(static_cast<char>('b' + i % 3)));
        pz::ZapiszBlok(plik, k++, {3, 2000}, Blok('c'));
        pz::ZapiszBlok(plik, k++, {3, 700}, Blok('d', 700, 'z'));
        return CzytajCalyPlik(plik);
    }

    std::vector<Operacja> Operacje() {
        pmNowa.UstawPole(7, pole::ALU, "ADS");
        pmNowa.UstawPole(7, pole::NA, "9");
        paoNowa.Ustaw(0, 77, FormatKomorki::RZ);
        return {
            {"zapis PM", false, [this](auto& p, auto& s) { pz::ZapiszSlotPM(p, 3, pmNowa, "nowy PM", s); }},
            {"zapis PAO", false,
             [this](auto& p, auto& s) { pz::ZapiszSlotPAO(p, 2, paoNowa, "nowa PAO", s); }},
            {"opis", false, [](auto& p, auto& s) { pz::ZapiszOpis(p, 12, "opis logu", s); }},
            {"przydział logu z usunięciem starego", false,
             [](auto& p, auto& s) {
                 EXPECT_EQ(pz::PrzydzielLog(p, 2, "log 2", true, s), pz::Przydzial::Przydzielono);
             }},
            {"usunięcie logu", false, [](auto& p, auto& s) { pz::UsunLog(p, 1, 1, s); }},
            {"nowy plik w miejsce starego", false, [](auto& p, auto& s) { pz::UtworzPlikZapisow(p, s); }},
            {"zwolnienie ostatniego bloku", false, [](auto& p, auto& s) { pz::ZwolnijBlok(p, 17, s); }},
            {"blok logu dopisany w miejscu", true,
             [](auto& p, auto& s) {
                 // The flushed block grows: the same 700 bytes and more after them.
                 MagazynWPliku m(p, s);
                 EXPECT_EQ(m.ZapiszBlokLogu(3, 1500, Blok('d', 1500), false), 17);
             }},
            {"blok logu utrwalony", true,
             [](auto& p, auto& s) {
                 MagazynWPliku m(p, s);
                 EXPECT_EQ(m.ZapiszBlokLogu(3, 2000, Blok('d'), true), 17);
             }},
            {"nowy blok nowego logu", true,
             [](auto& p, auto& s) {
                 MagazynWPliku m(p, s);
                 EXPECT_EQ(m.ZapiszBlokLogu(4, 2000, Blok('e'), false), 18);
             }},
        };
    }
};

TEST_F(AwariePliku, KazdySlotIKazdyLogStaryAlboNowyPoAwariiPrzyKazdymZapisie) {
    const Bajty przed = Poczatek();
    for (const Operacja& op : Operacje()) {
        SCOPED_TRACE(op.nazwa);
        ZapiszCalyPlik(plik, przed);
        SystemZAwaria licznik;
        op.wykonaj(plik, licznik);
        const Bajty po = CzytajCalyPlik(plik);
        ASSERT_NE(Tresc(po), Tresc(przed));
        ASSERT_GT(licznik.zmian, 0);

        for (Tryb tryb : {Tryb::Przerwij, Tryb::Zawiedz, Tryb::PelnyDysk}) {
            for (int n = 1; n <= licznik.zmian; ++n) {
                SCOPED_TRACE("tryb " + std::to_string(int(tryb)) + ", zapis " + std::to_string(n));
                // What an earlier stopped run left behind, as a killed program would.
                std::filesystem::remove_all(katalog.sciezka());
                std::filesystem::create_directories(katalog.sciezka());
                ZapiszCalyPlik(plik, przed);
                SystemZAwaria awaria(tryb, n);
                bool blad = false;
                try {
                    op.wykonaj(plik, awaria);
                } catch (const SystemZAwaria::Przerwanie&) {
                } catch (const BladPliku&) {
                    blad = true;
                }
                const Bajty teraz = CzytajCalyPlik(plik);
                const std::string tresc = Tresc(teraz);
                ASSERT_TRUE(tresc == Tresc(przed) || tresc == Tresc(po)) << "a mix of old and new";
                // A replaced file is replaced whole, byte for byte.
                if (!op.wMiejscu) {
                    EXPECT_TRUE(teraz == przed || teraz == po);
                }
                if (tryb != Tryb::Przerwij) {
                    // A reported failure changed nothing; no failure, the whole change.
                    EXPECT_TRUE(tresc == (blad ? Tresc(przed) : Tresc(po)))
                        << (blad ? "failed, yet changed" : "no failure, yet unchanged");
                    if (!awaria.zawiodloUsuwanie) {
                        EXPECT_EQ(Pliki(katalog.sciezka()), std::vector<std::string>{"zapis.orx"});
                    }
                }
                // Whatever happened, the file still takes the operation.
                if (tresc == Tresc(przed)) {
                    op.wykonaj(plik, SystemPlikow::Systemowy());
                    EXPECT_TRUE(Tresc(CzytajCalyPlik(plik)) == Tresc(po)) << "the operation again";
                }
            }
        }
    }
}

// A folder that takes no new file, with a slot file that may be written:
// every change still goes through, in one write into the file, and leaves
// nothing beside it.
TEST_F(AwariePliku, FolderBezPrawaZapisuZmieniaPlikJednymZapisem) {
    struct FolderBezZapisu : SystemPlikow {
        int zapisow = 0;
        int Otworz(const char* sciezka, int flagi, mode_t tryb) override {
            if (flagi & O_CREAT) {
                errno = EACCES;
                return -1;
            }
            return SystemPlikow::Otworz(sciezka, flagi, tryb);
        }
        ssize_t Pisz(int fd, const void* bufor, std::size_t ile, off_t offset) override {
            ++zapisow;
            return SystemPlikow::Pisz(fd, bufor, ile, offset);
        }
    };
    const Bajty przed = Poczatek();
    for (const Operacja& op : Operacje()) {
        if (op.wMiejscu) continue;
        SCOPED_TRACE(op.nazwa);
        ZapiszCalyPlik(plik, przed);
        op.wykonaj(plik, SystemPlikow::Systemowy());
        const Bajty po = CzytajCalyPlik(plik);

        ZapiszCalyPlik(plik, przed);
        FolderBezZapisu folder;
        op.wykonaj(plik, folder);
        EXPECT_TRUE(CzytajCalyPlik(plik) == po);
        EXPECT_LE(folder.zapisow, 1);
        EXPECT_EQ(Pliki(katalog.sciezka()), std::vector<std::string>{"zapis.orx"});
    }
}

// A new file is there complete or not at all; a failure leaves no stub
// (that the program would call "not my format" afterwards).
TEST_F(AwariePliku, NowyPlikCalyAlboWcale) {
    const Bajty nowy = ObrazPliku::Nowy().Bajty();
    const std::function<void(SystemPlikow&)> tworzenia[] = {
        [this](SystemPlikow& s) { pz::UtworzPlikZapisow(plik, s); },
        [this](SystemPlikow& s) { EXPECT_TRUE(pz::UtworzJesliBrak(plik, s)); },
    };
    for (const auto& utworz : tworzenia) {
        std::filesystem::remove(plik);
        SystemZAwaria licznik;
        utworz(licznik);
        ASSERT_EQ(CzytajCalyPlik(plik), nowy);
        for (Tryb tryb : {Tryb::Przerwij, Tryb::Zawiedz, Tryb::PelnyDysk}) {
            for (int n = 1; n <= licznik.zmian; ++n) {
                SCOPED_TRACE("tryb " + std::to_string(int(tryb)) + ", zapis " + std::to_string(n));
                std::filesystem::remove_all(katalog.sciezka());
                std::filesystem::create_directories(katalog.sciezka());
                SystemZAwaria awaria(tryb, n);
                bool blad = false;
                try {
                    utworz(awaria);
                } catch (const SystemZAwaria::Przerwanie&) {
                } catch (const BladPliku&) {
                    blad = true;
                }
                if (std::filesystem::exists(plik)) {
                    EXPECT_FALSE(blad);
                    EXPECT_EQ(CzytajCalyPlik(plik), nowy);
                }
                if (tryb != Tryb::Przerwij) {
                    EXPECT_EQ(std::filesystem::exists(plik), !blad);
                    // Only a temporary file that could not be unlinked may stay.
                    if (!awaria.zawiodloUsuwanie) {
                        EXPECT_LE(Pliki(katalog.sciezka()).size(), 1u);
                    }
                }
            }
        }
    }
}

// Creating a file another program made first keeps that program's file.
TEST_F(AwariePliku, UtworzenieNieZastepujeIstniejacegoPliku) {
    Poczatek();
    const Bajty przed = CzytajCalyPlik(plik);
    EXPECT_FALSE(pz::UtworzJesliBrak(plik));
    EXPECT_EQ(CzytajCalyPlik(plik), przed);
    EXPECT_EQ(Pliki(katalog.sciezka()), std::vector<std::string>{"zapis.orx"});
}

// A replaced file keeps its permissions; a symbolic link keeps pointing at
// the file, which is the one replaced.
TEST_F(AwariePliku, ZastapionyPlikZachowujePrawaIDowiazanie) {
    Poczatek();
    std::filesystem::permissions(plik, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    const auto dowiazanie = katalog / "skrot.orx";
    std::filesystem::create_symlink(plik, dowiazanie);
    pz::ZapiszOpis(dowiazanie, 1, "przez dowiązanie");
    EXPECT_TRUE(std::filesystem::is_symlink(dowiazanie));
    EXPECT_EQ(pz::CzytajOpis(plik, 1), "przez dowiązanie");
    EXPECT_EQ(std::filesystem::status(plik).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

} // namespace
