#pragma once
// The main memory: 256 cells of a 16-bit word with a format tag.
#include "core/Pamieci.h"
#include "core/Subskrypcje.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kantrix {

enum class FormatKomorki : std::uint8_t { Brak, DA, RZ, RR };

// "DA", "RZ", "RR" or empty.
std::string_view TekstFormatu(FormatKomorki f);
// Inverse of TekstFormatu; anything else gives Brak.
FormatKomorki FormatZTekstu(std::string_view tekst);
// "DANA", "ROZKAZ ZWYKŁY", "ROZKAZ ROZSZERZONY", empty for Brak.
std::string_view RodzajFormatu(FormatKomorki f);

struct KomorkaPAO {
    bool zajeta = false;
    std::uint16_t slowo = 0;
    FormatKomorki format = FormatKomorki::Brak;
    // Hex text of a datum typed in hexadecimal (kept as typed, e.g. "1F");
    // empty when the standard 4-digit text applies.
    std::string hexWpisany;
    bool operator==(const KomorkaPAO&) const = default;
};

// Text forms of a cell; both empty for an empty cell.
std::string TekstBinarnyKomorki(const KomorkaPAO& k);
std::string TekstHexKomorki(const KomorkaPAO& k);

// Instruction mnemonic tables, exactly as shown (UTF-8).
extern const std::array<std::string_view, 32> RozkazyZwykle;      // by OP; 0 is 46 dashes
extern const std::array<std::string_view, 16> RozkazyRozszerzone; // by AOP

std::uint16_t ZlozRozkazZwykly(int op, int x, int s, int i, int da);
std::uint16_t ZlozRozkazRozszerzony(int aop, int n);

struct PoleOpisu {
    std::string nazwa; // "OP", "X", "S", "I", "DA", "AOP", "N"
    std::string hex, dziesietnie, binarnie;
};

struct OpisKomorki {
    std::string rodzaj;
    std::string wartosc;
    std::string mnemonik;
    std::vector<PoleOpisu> pola;
};

class PamiecOperacyjna : public PamiecSlow {
public:
    static constexpr int LiczbaKomorek = 256;

    std::int16_t CzytajSlowo(int adres) const final;
    void ZapiszSlowo(int adres, std::int16_t slowo) final;
    const KomorkaPAO& Czytaj(int adres) const;
    void Wstaw(int adres, const KomorkaPAO& komorka);
    void Ustaw(int adres, std::uint16_t slowo, FormatKomorki format, std::string hexWpisany = {});
    void UsunZawartosc(int adres);
    void Kasuj(int adres);
    void KasujTabele();
    // Puts all 256 cells in at once (a slot read from the file), each as
    // `Wstaw` would, with one notice for the whole table.
    void ZastapTabele(const std::array<KomorkaPAO, LiczbaKomorek>& komorki);
    std::optional<OpisKomorki> Opisz(int adres) const;

    // After any change the handler receives the address, or -1 for the
    // whole table, until the returned handle is destroyed. Listening
    // changes nothing in the memory, so a reader may listen too.
    [[nodiscard]] Subskrypcja SubskrybujZmiany(ListaSubskrypcji::Obsluga obsluga) const {
        return zmiany_.Subskrybuj(std::move(obsluga));
    }

private:
    std::array<KomorkaPAO, LiczbaKomorek> komorki_{};
    mutable ListaSubskrypcji zmiany_;
    void zmiana(int adres) { zmiany_.Powiadom(adres); }
};

std::optional<OpisKomorki> OpiszKomorke(const KomorkaPAO& k);

} // namespace kantrix
