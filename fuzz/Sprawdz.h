#pragma once
// The fuzz targets' check: a failed one names itself before the fuzzer
// reports the crash.
#include <cstdio>
#include <cstdlib>

#define Sprawdz(warunek)                                                                                     \
    do {                                                                                                     \
        if (!(warunek)) {                                                                                    \
            std::fprintf(stderr, "check failed, line %d: %s\n", __LINE__, #warunek);                         \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)
