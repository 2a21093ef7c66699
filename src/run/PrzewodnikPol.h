#pragma once
// The field reference of the help: every mnemonic of the ten vocabulary
// fields (and of the shift vocabulary D2 takes under C1 SHT) with the clock
// phase it acts in and one sentence on what it does. The mnemonics, their
// log descriptions and the texts of the inserter dialogs (which the run
// window's field panel shows) come from the program's own tables; only the
// phase and the sentence are written here, so the page cannot drift from
// the vocabularies.
#include <span>
#include <string>
#include <string_view>

namespace kantrix {

struct DzialanieMnemonika {
    int pole; // field 1 to 10; 12 for the shift vocabulary
    std::string_view mnemonik;
    std::string_view takt;   // the clock phases it acts in, e.g. "1", "6 (z SHT: 7)"
    std::string_view zdanie; // what it does, one sentence
};

// Every hand-written entry, field by field in vocabulary order.
std::span<const DzialanieMnemonika> DzialaniaMnemonikow();

// The entry of the mnemonic in field `pole` (12: the shift vocabulary), or
// nullptr when it has none.
const DzialanieMnemonika* ZnajdzDzialanie(int pole, std::string_view mnemonik);

// The whole help page "pola.html" as UTF-8 HTML.
std::string StronaPolMikrorozkazu();

} // namespace kantrix
