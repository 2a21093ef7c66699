#pragma once
// The microprogram memory as a table for views: row = address (0 to 255),
// column 0 the address, columns 1 to 11 the fields S1 ... NA as stored.
// It reads the memory on demand and hears its change notices, so every view
// on it shows the memory as it is; each window keeps its own view.
#include "core/Subskrypcje.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QString>
#include <map>

namespace kantrix {

class PamiecMikroprogramu;

// A mark on one row (a warning about that microinstruction): shown by the
// row's address cell and the vertical header as an icon with its text as
// the tool tip.
struct ZnakWiersza {
    QIcon ikona;
    QString opis;
};

class ModelTabeliPM : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelTabeliPM(const PamiecMikroprogramu& pm, QObject* rodzic = nullptr);
    ~ModelTabeliPM() override;

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;

    // Replaces every row mark by `znaki` (address -> mark); an empty map
    // takes them all away.
    void UstawZnakiWierszy(std::map<int, ZnakWiersza> znaki);
    const std::map<int, ZnakWiersza>& ZnakiWierszy() const { return znaki_; }

private:
    void zmiana(int adres);

    const PamiecMikroprogramu& pm_;
    std::map<int, ZnakWiersza> znaki_;
    Subskrypcja zmiany_;
};

} // namespace kantrix
