#pragma once
// The real file system, as one without locks answers every lock (ENOLCK):
// a network folder mounted without a lock service.
#include "storage/SystemPlikow.h"

#include <cerrno>

namespace kantrix::testy {

class SystemBezBlokad : public SystemPlikow {
public:
    int Zablokuj(int, short) override {
        errno = ENOLCK;
        return -1;
    }
};

} // namespace kantrix::testy
