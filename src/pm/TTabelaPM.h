#pragma once
// A view of the microprogram table, as every window shows it: read-only
// cells, a contiguous range selection, the header row and no header column
// (column 0 holds the addresses). Each window places and sizes its own.
// Cells are never typed into, so a typed letter must not jump the cursor to
// a cell that starts with it, as an item view does by default.
#include <QTableView>

namespace kantrix {

class ModelTabeliPM;

class TTabelaPM : public QTableView {
public:
    TTabelaPM(ModelTabeliPM* model, QWidget* rodzic);
    void keyboardSearch(const QString&) override {}

    // Design sizes: rows 25 pixels, columns 50.
    static constexpr int WysokoscWiersza = 25;
    static constexpr int SzerokoscKolumny = 50;
};

} // namespace kantrix
