// The work log writer and the viewer's line building on arbitrary input:
// the bytes are a script of log items (kind, length, text) and of flushes,
// written into a block store in memory whose writes fail now and then.
// Every byte handed to the writer ends up in the blocks, in order, unless
// no block was left; the viewer's lines are at most 80 characters and hold
// every line break of the text.
#include "Sprawdz.h"
#include "core/Kodowanie.h"
#include "core/StanProcesora.h"
#include "core/Zegar.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LinieLogu.h"
#include "storage/LogPracy.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace kantrix;
namespace pz = kantrix::PlikZapisow;

namespace {

class ZegarStaly : public Zegar {
public:
    std::string KrotkaData() override { return "2024-03-12"; }
    std::string DlugiCzas() override { return "14:05:09"; }
    int DzienTygodnia() override { return 2; }
};

// Memory blocks whose writes fail when the script says so.
class Zawodny : public MagazynWPamieci {
public:
    bool zawiedz = false;
    int ZapiszBlokLogu(int numer, std::uint16_t wypelnienie, const pz::BlokLogu& dane, bool utrwal) override {
        if (zawiedz) throw BladPliku(BladPliku::Rodzaj::Zapis, "log.orx", 28);
        return MagazynWPamieci::ZapiszBlokLogu(numer, wypelnienie, dane, utrwal);
    }
    std::string Tekst(int numer) const {
        std::string t;
        for (int k = 1; k <= pz::LiczbaWpisow; ++k) {
            const auto& w = katalog[static_cast<std::size_t>(k - 1)];
            if (w.numerLogu == numer) t.append(bloki[static_cast<std::size_t>(k - 1)].data(), w.wypelnienie);
        }
        return t;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    LogPracy log(stan, pm, zegar);
    Zawodny magazyn;
    // Some entries taken by another log, so that room can run out.
    const int zajete = rozmiar > 0 ? dane[0] % 200 : 0;
    for (int k = 1; k <= zajete; ++k)
        magazyn.katalog[static_cast<std::size_t>(k - 1)] = {5, 2000};
    log.PlikLoguWybrany = true;
    log.RozpocznijLog(magazyn, 2);
    stan.LogujWartosci = true;
    std::string oczekiwany(log.Bufor());
    bool dokladnie = true; // only raw text so far: the blocks must hold exactly it

    std::size_t i = 1;
    while (i + 1 < rozmiar) {
        const std::uint8_t rodzaj = dane[i], dlugosc = dane[i + 1];
        i += 2;
        const std::size_t ile = std::min<std::size_t>(dlugosc, rozmiar - i);
        const std::string tekst(reinterpret_cast<const char*>(dane + i), ile);
        i += ile;
        switch (rodzaj % 8) {
        case 0: log.DomknijLog(); break;
        case 1: magazyn.zawiedz = !magazyn.zawiedz; break;
        case 2:
            log.DodajDoLogu(rodzaj >> 3, ZCp1250(tekst)); // any kind, text as the windows give it
            dokladnie = false;                            // the layout is the writer's
            break;
        default:
            log.DopiszDoBloku(tekst);
            oczekiwany += tekst;
            break;
        }
        Sprawdz(log.Wypelnienie() <= LogPracy::RozmiarBloku);
        Sprawdz(log.ZaleglychBlokow() < std::size_t(pz::LiczbaWpisow));
    }
    magazyn.zawiedz = false;
    log.DomknijLog();
    Sprawdz(magazyn.katalog[pz::LiczbaWpisow - 1].numerLogu == 255); // entry 200 is never a log's
    const std::string zapisany = magazyn.Tekst(2);
    if (!log.TekstPominiety()) Sprawdz(log.ZaleglychBlokow() == 0);
    // With no block for the last flush, the buffer's text is still only in memory.
    if (dokladnie && !log.TekstPominiety())
        Sprawdz(zapisany == oczekiwany || zapisany + std::string(log.Bufor()) == oczekiwany);
    if (dokladnie && log.TekstPominiety()) Sprawdz(oczekiwany.compare(0, zapisany.size(), zapisany) == 0);

    // The viewer's lines of the blocks, whole or cut short.
    std::vector<std::string> bloki;
    for (int k = 1; k <= pz::LiczbaWpisow; ++k) {
        const auto& w = magazyn.katalog[static_cast<std::size_t>(k - 1)];
        if (w.numerLogu == 2)
            bloki.emplace_back(magazyn.bloki[static_cast<std::size_t>(k - 1)].data(), w.wypelnienie);
    }
    const bool niepelny = rozmiar > 0 && dane[rozmiar - 1] % 2 == 1;
    const auto kawalki = KawalkiLogu(bloki, niepelny);
    Sprawdz(kawalki.size() == bloki.size() / BlokiNaKawalek + 1);
    std::size_t linie = 0;
    for (const auto& k : kawalki)
        for (const auto& l : k) {
            Sprawdz(DlugoscCp1250(l) <= MaksDlugoscLiniiLogu || l == TekstBrakuResztyLogu);
            ++linie;
        }
    const auto lamania = static_cast<std::size_t>(std::count(zapisany.begin(), zapisany.end(), '\r'));
    Sprawdz(linie >= lamania && linie <= lamania + 1 + (niepelny ? 1 : 0));
    Sprawdz(kawalki.back().empty() || !niepelny || kawalki.back().back() == TekstBrakuResztyLogu);
    return 0;
}
