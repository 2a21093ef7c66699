#pragma once
// A view of the main memory table, as every window shows it: read-only
// cells, a contiguous range selection, the header row and no header column
// (column 0 holds the addresses), the format column hidden. Each window
// places and sizes its own.
#include <QTableView>

namespace kantrix {

class ModelTabeliPAO;

class TTabelaPAO : public QTableView {
public:
    TTabelaPAO(ModelTabeliPAO* model, QWidget* rodzic);
};

} // namespace kantrix
