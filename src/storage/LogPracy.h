#pragma once
// The work log writer: collects the text of a run in a 2000-byte block and
// writes full blocks into the log slots of the chosen slot file.
#include <cstdint>
#include <string>
#include <string_view>

namespace kantrix {

struct StanProcesora;
class PamiecMikroprogramu;
class Zegar;

// Line kinds of DodajDoLogu.
namespace wiersz {
inline constexpr int NowyWiersz = 0;
// 1 to 10: WierszPola for field 1 to 10
inline constexpr int WierszBledu = 20, Przypisanie = 21, Wartosc = 22, Tekst = 25;
} // namespace wiersz

class LogPracy {
public:
    LogPracy(StanProcesora& stan, const PamiecMikroprogramu& pm, Zegar& zegar);

    // text is UTF-8, at most 255 characters; it reaches the file in Windows-1250.
    void DodajDoLogu(int rodzaj, std::string_view tekst);

    bool LogWlaczony = true;
    bool PlikLoguWybrany = false;
    bool LiniaOtwarta = false;

private:
    StanProcesora& stan_;
    const PamiecMikroprogramu& pm_;
    Zegar& zegar_;
};

} // namespace kantrix
