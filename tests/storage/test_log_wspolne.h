#pragma once
// The work log's tests share a writer over a fresh state, microprogram
// memory and fixed clock, with a directory of blocks in memory to write to.
#include "core/StanProcesora.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "wspolne/ZegarStaly.h"

#include <gtest/gtest.h>

#include <string>

namespace kantrix::testy {

class LogPracyTest : public ::testing::Test {
protected:
    StanProcesora stan;
    PamiecMikroprogramu pm;
    ZegarStaly zegar;
    LogPracy log{stan, pm, zegar};
    MagazynWPamieci magazyn;

    void SetUp() override { stan[rej::RAPS] = 12; }

    std::string Blok(int n) const {
        const auto& b = magazyn.bloki[static_cast<std::size_t>(n - 1)];
        return {b.data(), magazyn.katalog[static_cast<std::size_t>(n - 1)].wypelnienie};
    }
    // Starts log `numer` in memory and forgets the header.
    void Rozpocznij(int numer) {
        log.PlikLoguWybrany = true;
        log.RozpocznijLog(magazyn, numer);
        naglowek = std::string(log.Bufor());
    }
    std::string naglowek;
};

} // namespace kantrix::testy
