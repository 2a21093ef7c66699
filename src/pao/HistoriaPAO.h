#pragma once
// Undo of the main memory editor: before each edit the cells it may touch
// are remembered, and Ctrl+Z puts them back, newest edit first.
#include "pao/PamiecOperacyjna.h"

#include <deque>
#include <utility>
#include <vector>

namespace kantrix {

class HistoriaPAO {
public:
    static constexpr std::size_t Glebokosc = 100; // the oldest steps are forgotten beyond this

    // Remembers addresses od..do_ (inclusive) as they are now.
    void Zapamietaj(const PamiecOperacyjna& pamiec, int od, int do_);
    void ZapamietajWszystko(const PamiecOperacyjna& pamiec);
    // Drops the last remembered step when the edit left its cells as they
    // were (a cancelled dialog, a refused paste), so undo skips it.
    void PorzucJesliBezZmian(const PamiecOperacyjna& pamiec);
    // Puts back the cells of the last step; false when there is nothing to undo.
    bool Cofnij(PamiecOperacyjna& pamiec);
    bool Pusta() const { return kroki_.empty(); }
    void Wyczysc() { kroki_.clear(); }

private:
    using Krok = std::vector<std::pair<int, KomorkaPAO>>;
    std::deque<Krok> kroki_;
};

} // namespace kantrix
