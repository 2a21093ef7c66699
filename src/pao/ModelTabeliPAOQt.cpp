/*
 * Presents the memory to Qt views without holding a copy: data reads the cell at the moment a view
 * asks for it. Changes travel the other way, from the memory's subscription through zmiana to
 * dataChanged, which makes the views ask again. The memory is held by reference, so it must
 * outlive the model.
 */
#include "pao/ModelTabeliPAOQt.h"

#include "pao/PamiecOperacyjna.h"

#include <QGuiApplication>
#include <QPalette>

namespace kantrix {

namespace {
const char* const Naglowki[ModelTabeliPAO::LiczbaKolumn] = {"Adres", "Zawartość (bin)", "hex", "Format"};
}

ModelTabeliPAO::ModelTabeliPAO(const PamiecOperacyjna& pao, QObject* rodzic)
    : QAbstractTableModel(rodzic), pao_(pao),
      zmiany_(pao.SubskrybujZmiany([this](int adres) { zmiana(adres); })) {}

// The handler captures this, so the subscription is ended before the object starts to come apart.
ModelTabeliPAO::~ModelTabeliPAO() {
    zmiany_.Zakoncz();
}

// A valid parent has no rows, since this is a flat table and not a tree.
int ModelTabeliPAO::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : PamiecOperacyjna::LiczbaKomorek;
}

int ModelTabeliPAO::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : LiczbaKolumn;
}

QVariant ModelTabeliPAO::data(const QModelIndex& indeks, int rola) const {
    // Rejects invalid, foreign and out-of-range indexes, so the row used below is a valid address.
    if (!checkIndex(indeks, CheckIndexOption::IndexIsValid)) return {};
    const int adres = indeks.row();
    if (indeks.column() == Adres) {
        // The address column is fixed, drawn like the header.
        switch (rola) {
        case Qt::DisplayRole: return QString::number(adres);
        case Qt::BackgroundRole: return QGuiApplication::palette().brush(QPalette::Button);
        case Qt::ForegroundRole: return QGuiApplication::palette().brush(QPalette::ButtonText);
        default: return {};
        }
    }
    if (rola != Qt::DisplayRole) return {};
    const KomorkaPAO& k = pao_.Czytaj(adres);
    switch (indeks.column()) {
    case Binarnie: return QString::fromStdString(TekstBinarnyKomorki(k));
    case Hex: return QString::fromStdString(TekstHexKomorki(k));
    default: {
        const std::string_view f = TekstFormatu(k.format);
        return QString::fromUtf8(f.data(), qsizetype(f.size()));
    }
    }
}

QVariant ModelTabeliPAO::headerData(int sekcja, Qt::Orientation kierunek, int rola) const {
    if (rola != Qt::DisplayRole) return {};
    if (kierunek == Qt::Horizontal)
        return sekcja >= 0 && sekcja < LiczbaKolumn ? QString::fromUtf8(Naglowki[sekcja]) : QVariant();
    return sekcja >= 0 && sekcja < PamiecOperacyjna::LiczbaKomorek ? QString::number(sekcja) : QVariant();
}

Qt::ItemFlags ModelTabeliPAO::flags(const QModelIndex& indeks) const {
    // Neither the address column nor the hidden format column can be reached or selected.
    if (!checkIndex(indeks, CheckIndexOption::IndexIsValid) || indeks.column() == Adres ||
        indeks.column() == Format)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// A negative address means the whole table changed. The address column is left out of the signal
// because its text never changes.
void ModelTabeliPAO::zmiana(int adres) {
    if (adres < 0) {
        emit dataChanged(index(0, Binarnie), index(PamiecOperacyjna::LiczbaKomorek - 1, Format),
                         {Qt::DisplayRole});
        return;
    }
    // An address past the last row has no index to report, so the notice is dropped.
    if (adres >= PamiecOperacyjna::LiczbaKomorek) return;
    emit dataChanged(index(adres, Binarnie), index(adres, Format), {Qt::DisplayRole});
}

} // namespace kantrix
