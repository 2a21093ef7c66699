/*
 * Shows the microprogram memory to Qt views without copying it. A view's request ends in data(),
 * which reads the cell text from the memory at that moment, and a change notice from the memory
 * becomes a dataChanged signal that tells the views what to ask for again. The row marks are the
 * model's own state: they are replaced as a whole and reach the views both through the vertical
 * header and through column 0.
 */
#include "pm/ModelTabeliPMQt.h"

#include "core/Pola.h"
#include "pm/PamiecMikroprogramu.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

namespace kantrix {

ModelTabeliPM::ModelTabeliPM(const PamiecMikroprogramu& pm, QObject* rodzic)
    : QAbstractTableModel(rodzic), pm_(pm),
      zmiany_(pm.SubskrybujZmiany([this](int adres) { zmiana(adres); })) {}

// Ends the subscription while the model is still whole, because its handler captures `this`.
ModelTabeliPM::~ModelTabeliPM() {
    zmiany_.Zakoncz();
}

int ModelTabeliPM::rowCount(const QModelIndex& rodzic) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return rodzic.isValid() ? 0 : PamiecMikroprogramu::LiczbaWierszy;
}

int ModelTabeliPM::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : pole::Liczba + 1;
}

QVariant ModelTabeliPM::data(const QModelIndex& indeks, int rola) const {
    if (!checkIndex(indeks, CheckIndexOption::IndexIsValid)) return {};
    const int adres = indeks.row(), k = indeks.column();
    if (k == 0) {
        // The address column stands for a fixed column, drawn like the header.
        switch (rola) {
        case Qt::DisplayRole: return QString::number(adres);
        case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        case Qt::BackgroundRole: return QGuiApplication::palette().brush(QPalette::Button);
        case Qt::ForegroundRole: return QGuiApplication::palette().brush(QPalette::ButtonText);
        case Qt::DecorationRole:
        case Qt::ToolTipRole: return headerData(adres, Qt::Vertical, rola);
        default: return {};
        }
    }
    if (rola != Qt::DisplayRole) return {};
    // Column 0 was handled above and checkIndex() bounds the rest, so k is a valid field number
    // from 1.
    return QString::fromStdString(pm_.CzytajPole(adres, k));
}

QVariant ModelTabeliPM::headerData(int sekcja, Qt::Orientation kierunek, int rola) const {
    if (kierunek == Qt::Horizontal) {
        // Section pole::Liczba is allowed, since the address column at 0 shifts the fields to
        // sections 1 to 11.
        if (rola != Qt::DisplayRole || sekcja < 0 || sekcja > pole::Liczba) return {};
        const std::string_view n = NaglowekPola(sekcja);
        return QString::fromUtf8(n.data(), qsizetype(n.size()));
    }
    if (sekcja < 0 || sekcja >= PamiecMikroprogramu::LiczbaWierszy) return {};
    if (rola == Qt::DisplayRole) return QString::number(sekcja);
    const auto z = znaki_.find(sekcja);
    if (z == znaki_.end()) return {};
    if (rola == Qt::DecorationRole) return z->second.ikona;
    if (rola == Qt::ToolTipRole) return z->second.opis;
    return {};
}

Qt::ItemFlags ModelTabeliPM::flags(const QModelIndex& indeks) const {
    if (!checkIndex(indeks, CheckIndexOption::IndexIsValid) || indeks.column() == 0) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ModelTabeliPM::UstawZnakiWierszy(std::map<int, ZnakWiersza> znaki) {
    // With addresses outside the table gone, the index() calls below get rows that exist.
    std::erase_if(znaki,
                  [](const auto& z) { return z.first < 0 || z.first >= PamiecMikroprogramu::LiczbaWierszy; });
    if (znaki_.empty() && znaki.empty()) return;
    // Rows that lose, keep or gain a mark: from the first to the last of them.
    int od = PamiecMikroprogramu::LiczbaWierszy, doA = -1;
    for (const auto* m : {&znaki_, &znaki})
        if (!m->empty()) {
            od = std::min(od, m->begin()->first);
            doA = std::max(doA, m->rbegin()->first);
        }
    // Replaced only after the range is known: old marks on 5 and 9 with new ones on 7 and 20 give
    // rows 5 to 20, so row 9 also loses its icon on screen.
    znaki_ = std::move(znaki);
    emit headerDataChanged(Qt::Vertical, od, doA);
    emit dataChanged(index(od, 0), index(doA, 0), {Qt::DecorationRole, Qt::ToolTipRole});
}

void ModelTabeliPM::zmiana(int adres) {
    // A negative address means the whole table; column 0 is left out because addresses do not
    // change.
    if (adres < 0) {
        emit dataChanged(index(0, 1), index(PamiecMikroprogramu::LiczbaWierszy - 1, pole::Liczba),
                         {Qt::DisplayRole});
        return;
    }
    if (adres >= PamiecMikroprogramu::LiczbaWierszy) return;
    emit dataChanged(index(adres, 1), index(adres, pole::Liczba), {Qt::DisplayRole});
}

} // namespace kantrix
