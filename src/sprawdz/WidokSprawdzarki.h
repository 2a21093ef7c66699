#pragma once
// The checker's processor: the headless view, fixed at compile time.
#include "core/Procesor.h"
#include "core/WidokBezEkranu.h"

namespace kantrix::sprawdz {

using WidokSprawdzarki = WidokBezEkranu;
using ProcesorSprawdzarki = ProcesorZWidokiem<WidokBezEkranu>;

} // namespace kantrix::sprawdz
