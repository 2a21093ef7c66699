/*
 * Fixes the look and behaviour of the main memory table once, in the constructor; what it shows
 * comes from the model passed in.
 */
#include "pao/TTabelaPAO.h"

#include "okna/PomocQt.h"
#include "pao/ModelTabeliPAOQt.h"

#include <QHeaderView>

namespace kantrix {

namespace {
// Design column widths; the format column is hidden.
constexpr int Szerokosci[ModelTabeliPAO::LiczbaKolumn] = {46, 170, 67, 0};
} // namespace

TTabelaPAO::TTabelaPAO(ModelTabeliPAO* model, QWidget* rodzic) : QTableView(rodzic) {
    // The model goes in first: the column widths and the hidden column below apply only to columns
    // the header already knows.
    setModel(model);
    setObjectName(QStringLiteral("Tabela_true_PAO"));
    setAccessibleName(QStringLiteral("Pamięć Operacyjna"));
    UstawKontekstPomocy(this, 200);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(24);
    // The visible columns take 46 + 170 + 67 = 283 pixels; a narrower view offers no bar to reach
    // the rest.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    for (int k = 0; k < ModelTabeliPAO::LiczbaKolumn; ++k)
        setColumnWidth(k, Szerokosci[k]);
    setColumnHidden(ModelTabeliPAO::Format, true);
}

} // namespace kantrix
