// kantrix-sprawdz: the teacher's checker of slot files, on the command line.
#include "sprawdz/Polecenia.h"

#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> argumenty(argv + 1, argv + argc);
    kantrix::sprawdz::Srodowisko s{std::cout, std::cerr, ::isatty(STDERR_FILENO) != 0};
    const int kod = kantrix::sprawdz::Wykonaj(argumenty, s);
    std::cout.flush();
    return kod;
}
