#pragma once
// Layout of the run window's register boxes in design units (a screen 800
// pixels wide): one row per box, window coordinates of its top-left corner.
#include <cstdint>
#include <span>
#include <string_view>

namespace kantrix {

enum class RodzajPola : std::uint8_t {
    Wartosc, // 16-bit value: hexadecimal text, can be opened, dragged and dropped on
    Flaga,   // narrow decimal box, fixed
    Kod,     // RBPS: the microinstruction code, fixed
    Status   // the status frame's boxes, written by the program only
};

enum class MiejscePola : std::uint8_t { Sciezka, Sumator, Status };

// Register numbers of the two status boxes that show no register.
namespace pole_statusu {
inline constexpr int Cykl = -1, Bledy = -2;
}

struct UkladPola {
    int rejestr;             // register number, or pole_statusu::Cykl / Bledy
    int edit;                // k of the box's name "Edit<k>"
    std::string_view podpis; // caption beside the box (UTF-8)
    RodzajPola rodzaj;
    MiejscePola miejsce;
    int x, y, szerokosc;
    // The caption's rectangle (window coordinates, height WysokoscPodpisu or,
    // in the status frame, WysokoscPodpisuStatusu) and its alignment: a
    // caption left of its box is set flush right, against the box.
    int podpisX, podpisY, podpisW;
    bool podpisDoPrawej = false;
};

// Every box of the window, in register order, the status boxes last.
std::span<const UkladPola> UkladPol();
// The row of register n (or of a status box), nullptr when it has no box.
const UkladPola* UkladRejestru(int n);

inline constexpr int WysokoscPola = 22, WysokoscStatusu = 17;
// The captions of the data path and of the adder are set in 8 points, those
// of the status frame in the window's font.
inline constexpr int WysokoscPodpisu = 13, WysokoscPodpisuStatusu = 15, PunktyPodpisu = 8;
// The frames the boxes lie in (window coordinates).
inline constexpr int SciezkaX = 16, SciezkaY = 220, SciezkaW = 767, SciezkaH = 333;
inline constexpr int StatusX = 446, StatusY = 120, StatusW = 73, StatusH = 99;
// The address-adder panel inside the data-path frame, covering the boxes l, r, aa.
inline constexpr int SumatorX = 316, SumatorY = 460, SumatorW = 334, SumatorH = 76;

} // namespace kantrix
