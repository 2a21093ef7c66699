#pragma once
// The work log's clock on the Qt side: the date and time texts in their
// Polish form whatever the system's locale.
#include "core/Zegar.h"

#include <QDateTime>
#include <functional>

namespace kantrix {

class ZegarPolski : public Zegar {
public:
    // `teraz` tells the current local time; by default the system's clock.
    explicit ZegarPolski(std::function<QDateTime()> teraz = {});

    std::string KrotkaData() override; // "25.12.2026"
    std::string DlugiCzas() override;  // "07:05:09"
    int DzienTygodnia() override;

private:
    QDateTime teraz() const;
    std::function<QDateTime()> teraz_;
};

} // namespace kantrix
