#pragma once
// The main memory as a table for views: row = address (0 to 255), columns
// "Adres", "Zawartość (bin)", "hex" and the format tag ("Format", which the
// windows hide). It reads the memory on demand and hears its change
// notices; each window keeps its own view on it.
#include "core/Subskrypcje.h"

#include <QAbstractTableModel>

namespace kantrix {

class PamiecOperacyjna;

class ModelTabeliPAO : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolumna { Adres = 0, Binarnie = 1, Hex = 2, Format = 3, LiczbaKolumn = 4 };

    explicit ModelTabeliPAO(const PamiecOperacyjna& pao, QObject* rodzic = nullptr);
    ~ModelTabeliPAO() override;

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;

private:
    void zmiana(int adres);

    const PamiecOperacyjna& pao_;
    Subskrypcja zmiany_;
};

} // namespace kantrix
