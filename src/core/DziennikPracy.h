#pragma once
// What the cycle, the executors and the grading hand to the work log: the
// core's one way to the log. The writer behind it is storage's LogPracy.
#include <cstdint>
#include <string_view>

namespace kantrix {

// Line kinds of DodajDoLogu.
namespace wiersz {
inline constexpr int NowyWiersz = 0;
// 1 to 10: WierszPola for field 1 to 10
inline constexpr int PierwszePole = 1, OstatniePole = 10;
inline constexpr int WierszBledu = 20, Przypisanie = 21, Wartosc = 22, Tekst = 25;
} // namespace wiersz

class DziennikPracy {
public:
    // Off: the log takes nothing at all (the run goes on without a log).
    bool LogWlaczony = true;

    // text is UTF-8, at most 255 characters.
    virtual void DodajDoLogu(int rodzaj, std::string_view tekst) = 0;
    // A line break: DodajDoLogu (wiersz::NowyWiersz, {}).
    virtual void DopiszNowyWiersz() = 0;
    // The field line of field `rodzaj` (wiersz::PierwszePole to
    // OstatniePole) of the row at RAPS: DodajDoLogu (rodzaj, {}).
    virtual void DopiszPole(int rodzaj) = 0;
    // The Wartosc item of a decimal register holding `wartosc`.
    virtual void DopiszWartosc(std::int16_t wartosc) = 0;
    // The Wartosc item of TAKT (with the cycle separator at TAKT 0).
    virtual void DopiszTakt() = 0;
    // The Przypisanie item "name:=value" of a register by its name index,
    // or of a name and a text.
    virtual void DopiszPrzypisanie(int indeksNazwy, std::int16_t wartosc) = 0;
    virtual void DopiszPrzypisanie(std::string_view nazwa, std::string_view tekst) = 0;
    // RBPS's item of its code: DopiszPrzypisanie ("RBPS", kod).
    virtual void DopiszKod(std::string_view kod) = 0;

protected:
    DziennikPracy() = default;
    DziennikPracy(const DziennikPracy&) = default;
    DziennikPracy& operator=(const DziennikPracy&) = default;
    ~DziennikPracy() = default;
};

} // namespace kantrix
