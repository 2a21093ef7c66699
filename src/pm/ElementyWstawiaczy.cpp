/*
 * Builds one table of the column inserters on first use, joining the fixed descriptions here with
 * the items of the vocabulary. The lookups read that table, and the two writing functions put a
 * chosen item's mnemonic into the microprogram memory. Field D2 has two members, and the row's C1
 * text decides between them.
 */
#include "pm/ElementyWstawiaczy.h"

#include "core/Pola.h"
#include "pm/PamiecMikroprogramu.h"

#include <array>
#include <iterator>
#include <vector>

namespace kantrix {
namespace {

// The "none" line of the family; the shift member's is narrower. The items
// after it are the records' own texts (Slowniki.cpp).
constexpr std::string_view Zadna = "  ----        ---------------";
constexpr std::string_view ZadnaPrzesuniecia = "  ----      ---------------";

// One member as written here; its items come from the vocabulary.
struct OpisElementu {
    std::string_view klasa;
    int pole;
    bool przesuniecia;
    std::string_view tytul;
    int kontekstPomocy;
};

// The order matters: IndeksD2b is a position in this list, so a row inserted before the shift
// member must move it too.
constexpr OpisElementu Opisy[] = {
    {"TWstawiaczS1", pole::S1, false, "Kolumna  S1", 101},
    {"TWstawiaczD1", pole::D1, false, "Kolumna  D1", 102},
    {"TWstawiaczS2", pole::S2, false, "Kolumna  S2", 103},
    {"TWstawiaczD2", pole::D2, false, "Kolumna  D2", 104},
    {"TWstawiaczD2b", pole::D2, true, "Kolumna  D2  ---  przesunięcia", 104},
    {"TWstawiaczS3", pole::S3, false, "Kolumna  S3", 105},
    {"TWstawiaczD3", pole::D3, false, "Kolumna  D3", 106},
    {"TWstawiaczC1", pole::C1, false, "Kolumna  C1", 107},
    {"TWstawiaczC2", pole::C2, false, "Kolumna  C2", 108},
    {"TWstawiaczTEST", pole::TEST, false, "Kolumna  TEST", 109},
    {"TWstawiaczALU", pole::ALU, false, "Kolumna  ALU", 110},
};
constexpr std::size_t LiczbaElementow = std::size(Opisy);

struct Rodzina {
    std::array<std::vector<PozycjaWstawiacza>, LiczbaElementow> pozycje;
    std::array<ElementWstawiacza, LiczbaElementow> elementy;
};

const Rodzina& Wszystkie() {
    // Each element's span points into a vector of the same object. Returning the object moves the
    // vectors at most, which keeps their buffers and so the spans; a copy of Rodzina would still
    // point into the original.
    static const Rodzina r = [] {
        Rodzina r;
        for (std::size_t i = 0; i < LiczbaElementow; ++i) {
            const OpisElementu& o = Opisy[i];
            auto& p = r.pozycje[i];
            p.push_back({o.przesuniecia ? ZadnaPrzesuniecia : Zadna, {}});
            for (const HasloSlownika& h : Slownik(o.pole, o.przesuniecia))
                p.push_back({h.pozycja, h.mnemonik});
            // The span is taken only after the last push_back, since a growing vector may move its
            // items.
            r.elementy[i] = {o.klasa, o.pole, o.przesuniecia, o.tytul, o.kontekstPomocy, p};
        }
        return r;
    }();
    return r;
}

constexpr std::size_t IndeksD2b = 4;

} // namespace

std::span<const ElementWstawiacza> ElementyWstawiaczy() {
    return Wszystkie().elementy;
}

const ElementWstawiacza& ElementDlaPola(int numerPola, std::string_view tekstC1) {
    const auto& elementy = Wszystkie().elementy;
    if (numerPola == pole::D2 && tekstC1 == "SHT") return elementy[IndeksD2b];
    // The shift member is skipped here, so D2 under any C1 but "SHT" gets the ordinary one. An
    // unknown field number falls through to the first member, S1.
    for (const auto& e : elementy)
        if (e.pole == numerPola && !e.przesuniecia) return e;
    return elementy[0];
}

std::string_view TekstPozycji(int numerPola, int indeks) {
    const ElementWstawiacza* e = nullptr;
    if (numerPola == pole::Przesuniecie)
        e = &Wszystkie().elementy[IndeksD2b];
    else if (numerPola >= pole::S1 && numerPola <= pole::ALU)
        e = &ElementDlaPola(numerPola, {});
    if (e == nullptr || indeks < 0 || indeks >= static_cast<int>(e->pozycje.size())) return {};
    return e->pozycje[static_cast<std::size_t>(indeks)].tekst;
}

void WpiszPozycje(PamiecMikroprogramu& pm, int adres, const ElementWstawiacza& e, int indeks) {
    // Stays empty for item 0 and for an index outside the list, so either one clears the cell.
    std::string_view mnemonik;
    if (indeks > 0 && indeks < static_cast<int>(e.pozycje.size()))
        mnemonik = e.pozycje[static_cast<std::size_t>(indeks)].mnemonik;
    pm.UstawPole(adres, e.pole, mnemonik);
}

bool WpiszC1(PamiecMikroprogramu& pm, int adres, int nowy, int stary) {
    WpiszPozycje(pm, adres, ElementDlaPola(pole::C1, {}), nowy);
    // True when just one of the two indices is C1_SHT: going to or from "SHT" crosses the
    // boundary, while "SHT" chosen again or a change between two other items leaves D2 alone.
    const bool granica = (nowy == C1_SHT) != (stary == C1_SHT);
    if (!granica || pm.CzytajPole(adres, pole::D2).empty()) return false;
    pm.UstawPole(adres, pole::D2, "");
    return true;
}

} // namespace kantrix
