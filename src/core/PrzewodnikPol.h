#pragma once
// The field reference of the help: every mnemonic of the ten vocabulary
// fields (and of the shift vocabulary D2 takes under C1 SHT) with its log
// description, the item text of its inserter (which the run window's field
// panel shows), the clock phases it acts in and one sentence on what it
// does, all read from the vocabulary records, so the page cannot drift from
// them.
#include <string>
#include <string_view>

namespace kantrix {

// `tekst` as HTML text: & < > and " written as entities.
std::string TekstHtml(std::string_view tekst);

// The whole help page "pola.html" as UTF-8 HTML.
std::string StronaPolMikrorozkazu();

} // namespace kantrix
