#pragma once
// Copied work: pairs of students whose files, microprograms or programs are
// the same, the same once rows are renumbered and empty rows skipped, or
// share most of their rows. The checker only points; the teacher decides.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kantrix::sprawdz {

// What of a slot is compared.
struct OdciskSlotu {
    bool pm = true;   // a microprogram slot, else a main-memory slot
    int slot = 0;     // 1 to 5
    std::uint64_t surowy = 0;      // the stored bytes as they are
    std::uint64_t kanoniczny = 0;  // the rows that are not empty, in order, jumps by their place among them
    std::vector<std::uint64_t> wiersze; // the rows not in the shipped examples, sorted (for the share)
};

struct OdciskPliku {
    std::uint64_t caly = 0; // the whole file
    bool wlasne = false;    // it holds a log or a slot of its own: a file of shipped examples alone is no copy
    std::vector<OdciskSlotu> sloty; // saved slots that hold more than the shipped examples
};

// The fingerprint of a slot file held in memory (its fixed part whole).
OdciskPliku Odcisk(std::span<const std::uint8_t> bajty);

struct ParaKopii {
    std::size_t a = 0, b = 0;   // indexes of the two files, a < b
    std::string coWspolne;      // what is shared, in Polish
    int podobienstwo = 0;       // per cent: 100 for identical work
};

// The share of equal rows above which a pair is listed as a near copy.
inline constexpr int ProgPodobienstwa = 80;

// Every pair of files of different owners (wlasciciel[i] names the student
// of file i; files of one student are never paired) that look copied, by
// the file pair in order. Files without a fingerprint are skipped.
std::vector<ParaKopii> ZnajdzKopie(const std::vector<const OdciskPliku*>& odciski,
                                   const std::vector<std::size_t>& wlasciciel, unsigned watki = 0);

} // namespace kantrix::sprawdz
