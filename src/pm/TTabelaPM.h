#pragma once
// The microprogram table's grid. Cells are never typed into, so a typed
// letter must not jump the cursor to a cell that starts with it, as an item
// view does by default.
#include <QTableWidget>

namespace kantrix {

class TTabelaPM : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    void keyboardSearch(const QString&) override {}
};

} // namespace kantrix
