#pragma once
// The printable listing of the microprogram memory: one line per used field
// with its description, an empty line between used addresses.
#include <string>
#include <vector>

namespace kantrix {

class PamiecMikroprogramu;
class WidokListingu;

std::vector<std::string> LiniePM(const PamiecMikroprogramu& pm);

// Shows the listing in the log viewer in a fixed-pitch font and restores
// the viewer's usual font once the user closes it.
void DrukujPM(const PamiecMikroprogramu& pm, WidokListingu& widok);

} // namespace kantrix
