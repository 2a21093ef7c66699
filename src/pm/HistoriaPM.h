#pragma once
// Undo of the microprogram editor's edits. Each step records the cells the
// edit changed, before and after; undoing puts the "before" texts back.
#include <array>
#include <deque>
#include <string>
#include <vector>

namespace kantrix {

class PamiecMikroprogramu;

// All 256 × 11 cell texts, taken before an edit.
using ObrazPM = std::vector<std::array<std::string, 11>>;
ObrazPM ZrobObraz(const PamiecMikroprogramu& pm);

class HistoriaPM {
public:
    static constexpr std::size_t Pojemnosc = 50;

    // Records the edit that turned `przed` into the memory's present state;
    // an edit that changed nothing leaves no step.
    void Zapamietaj(const ObrazPM& przed, const PamiecMikroprogramu& pm);
    // Undoes the last step. The memory may have been changed by something
    // the history did not see (a read from the slot file): then the steps no
    // longer fit, the history is dropped and nothing changes. False when
    // nothing was undone.
    bool Cofnij(PamiecMikroprogramu& pm);
    bool Pusta() const { return kroki_.empty(); }
    void Wyczysc() { kroki_.clear(); }

private:
    struct Zmiana {
        int adres, pole;
        std::string przed, po;
    };
    std::deque<std::vector<Zmiana>> kroki_;
};

} // namespace kantrix
