#pragma once
// The six lines of the run window's description box: the kind of the
// selected main-memory word and its fields.
#include <array>
#include <string>
#include <string_view>

namespace kantrix {

struct KomorkaPAO;

using LinieOpisu = std::array<std::string, 6>;

// From a main-memory table row: its format tag ("DA", "RZ", "RR" or empty)
// and its binary text (16 digits, most significant first). A datum shows
// its signed value with "d"; an ordinary instruction OP, X, S, I and DA; an
// extended one AOP and N, each field as four hexadecimal digits and "h".
// An empty binary text (a kind without a value yet) reads as the word 0.
// Any other tag, or a binary text that is not 16 binary digits, leaves the
// field lines empty (an unknown tag empties all six).
LinieOpisu Opisanie_etykiet(std::string_view znacznik, std::string_view binarny);

// The same for a main-memory cell; a cell with a kind but no value yet is
// described as the word 0.
LinieOpisu Opisanie_etykiet(const KomorkaPAO& komorka);

} // namespace kantrix
