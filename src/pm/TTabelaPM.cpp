/*
 * Configures the shared table view entirely in its constructor: it attaches the model, hides the
 * row header and takes the sizes from the class constants. After that the model supplies the
 * contents and the base view does the drawing and selecting.
 */
#include "pm/TTabelaPM.h"

#include "okna/PomocQt.h"
#include "pm/ModelTabeliPMQt.h"

#include <QHeaderView>

namespace kantrix {

TTabelaPM::TTabelaPM(ModelTabeliPM* model, QWidget* rodzic) : QTableView(rodzic) {
    setModel(model);
    setObjectName(QStringLiteral("TabelaPM"));
    setAccessibleName(QStringLiteral("Pamięć Mikroprogramu"));
    UstawKontekstPomocy(this, 100);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setFixedHeight(WysokoscWiersza);
    horizontalHeader()->setDefaultSectionSize(SzerokoscKolumny);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Widths are set per column, after setModel, because a header without a model has no sections
    // to resize.
    for (int k = 0; k < model->columnCount(); ++k)
        setColumnWidth(k, SzerokoscKolumny);
}

} // namespace kantrix
