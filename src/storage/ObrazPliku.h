#pragma once
// A slot file's bytes in memory, with every operation of the format done on
// them. The file operations read the file whole, change the image and write
// it back in one piece (DostepDoPliku), so each of them is all or nothing;
// the example-file writer builds its file the same way.
#include "storage/BladPliku.h"
#include "storage/PlikZapisow.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kantrix {

class ObrazPliku {
public:
    // The contents of a new slot file.
    static ObrazPliku Nowy();
    // `plik` only names the file in failures.
    explicit ObrazPliku(std::vector<std::uint8_t> bajty, std::filesystem::path plik = {});

    const std::vector<std::uint8_t>& Bajty() const { return bajty_; }
    bool MaSygnature() const;

    // Reading; a record the bytes do not hold whole throws BladPliku (Odczyt).
    WpisKatalogu Wpis(int n) const;
    PlikZapisow::Katalog Katalog() const;
    std::string Opis(int n) const;
    std::uint8_t ZnacznikPM(int slot) const;
    std::uint8_t ZnacznikPAO(int slot) const;

    // Writing; a record outside the bytes throws BladPliku (Zapis): a short
    // (damaged) file is not padded silently. Blocks may extend the file.
    void UstawWpis(int n, WpisKatalogu wpis);
    void UstawOpis(int n, std::string_view tekst);
    void UstawZnacznikPM(int slot, std::uint8_t wartosc);
    void UstawZnacznikPAO(int slot, std::uint8_t wartosc);
    void UstawPM(int slot, const PamiecMikroprogramu& pm);
    void UstawPAO(int slot, const PamiecOperacyjna& pao);
    void ZapiszBlok(int n, WpisKatalogu wpis, const PlikZapisow::BlokLogu& dane);
    bool ZwolnijBlok(int n);
    void UsunLog(int numerLogu, int pierwszy);

    // The slot operations, each one step: record, flag and description.
    void ZapiszSlotPM(int slot, const PamiecMikroprogramu& pm, std::string_view opis);
    void ZapiszSlotPAO(int slot, const PamiecOperacyjna& pao, std::string_view opis);
    // Grants log `numer` (1 to 5) with its description; an existing log of
    // that number is removed first when `usunIstniejacy`, else refused.
    PlikZapisow::Przydzial PrzydzielLog(int numer, std::string_view opis, bool usunIstniejacy);

private:
    void czytaj(std::uint64_t offset, std::span<std::uint8_t> bajty) const;
    void pisz(std::uint64_t offset, std::span<const std::uint8_t> bajty);

    std::vector<std::uint8_t> bajty_;
    std::filesystem::path plik_;
};

} // namespace kantrix
