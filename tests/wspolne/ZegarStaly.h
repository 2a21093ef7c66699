#pragma once
// A clock that always tells the same day and time, for tests of the log.
#include "core/Zegar.h"

#include <string>

namespace kantrix {

class ZegarStaly : public Zegar {
public:
    ZegarStaly(std::string data = "2024-03-12", std::string czas = "14:05:09", int dzien = 2)
        : data(std::move(data)), czas(std::move(czas)), dzien(dzien) {}
    std::string KrotkaData() override { return data; }
    std::string DlugiCzas() override { return czas; }
    int DzienTygodnia() override { return dzien; }

    std::string data;
    std::string czas;
    int dzien; // 0 = Sunday ... 6 = Saturday
};

} // namespace kantrix
