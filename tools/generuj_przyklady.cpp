// Writes the slot file of examples: the example microprogram in PM slot 1
// and the example programs in the PAO slots. Run by the build; the file it
// writes is never edited by hand.
#include "storage/PrzykladoweProgramy.h"
#include "storage/PlikZapisow.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "użycie: %s PLIK.orx\n", argc > 0 ? argv[0] : "generuj_przyklady");
        return 2;
    }
    try {
        kantrix::ZapiszPlikPrzykladow(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generuj_przyklady: %s\n", e.what());
        return 1;
    }
    return 0;
}
