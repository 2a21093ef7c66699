#pragma once
// The clock and calendar the work log reads; tests fix the day.
#include <string>

namespace kantrix {

class Zegar {
public:
    virtual ~Zegar() = default;
    virtual std::string KrotkaData() = 0; // regional short date text (UTF-8)
    virtual std::string DlugiCzas() = 0;  // regional long time text (UTF-8)
    virtual int DzienTygodnia() = 0;      // 0 = Sunday ... 6 = Saturday
};

// The system's clock with the C library's locale forms.
class ZegarSystemowy : public Zegar {
public:
    std::string KrotkaData() override;
    std::string DlugiCzas() override;
    int DzienTygodnia() override;
};

} // namespace kantrix
