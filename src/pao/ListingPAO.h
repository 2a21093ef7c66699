#pragma once
// The printable listing of the main memory: one line per used word with its
// binary and hexadecimal text and what it means.
#include "pao/PamiecOperacyjna.h"

#include <string>
#include <vector>

namespace kantrix {

class WidokListingu;

// One line per address holding a word, in address order (UTF-8; TAB separated).
std::vector<std::string> LiniePAO(const PamiecOperacyjna& pamiec);

// Puts the listing into the viewer, shows it, and gives the viewer back its
// usual font afterwards.
void DrukujPAO(const PamiecOperacyjna& pamiec, WidokListingu& widok);

} // namespace kantrix
