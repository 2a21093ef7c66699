#pragma once
// A whole machine loaded with the example microprogram, run headless through
// the recording view (every knowledge-check answer right) until the program
// reaches STP.
#include "core/Pola.h"
#include "storage/PrzykladoweProgramy.h"
#include "pm/PrzykladowyMikroprogram.h"
#include "wspolne/MaszynaNagrywajaca.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kantrix::testy {

class MaszynaPrzykladow : public ::testing::Test, protected MaszynaNagrywajaca {
protected:
    // Memory accesses that started while the memory was still busy, as
    // "address of the row" texts.
    std::vector<std::string> dostepyPrzyZajetejPamieci;

    MaszynaPrzykladow() {
        log.LogWlaczony = false;
        widok.Nagrywaj = false;
    }

    // STP has been fetched and dispatched: the microprogram loops at its
    // row. Without `lr`, no interrupt request may wait either (it would end
    // the wait); with `lr`, only the STP whose following address is lr counts.
    bool NaStopie(int lr = -1) const {
        if (stan[rej::RAPS] != adresy_mikroprogramu::Stop ||
            (static_cast<std::uint16_t>(stan[rej::RR]) & 0xFF80) != 0)
            return false;
        return lr < 0 ? stan[rej::INT] == 0 : stan[rej::LR] == lr;
    }

    // Runs microinstructions by MAKRO until STP, at most `limit` of them;
    // returns how many ran, or -1 when STP was not reached.
    int DoStopu(int lr = -1, int limit = 20000) {
        for (int n = 0; n < limit; ++n) {
            if (NaStopie(lr)) return n;
            SprawdzPamiec();
            stan[rej::TrybMakro] = 1;
            Wykonaj();
        }
        return NaStopie(lr) ? limit : -1;
    }

private:
    // A read or write may start only when MAV will be 1 at TAKT 0 of the
    // row (the memory has finished the previous access), and its C1 must
    // run (not hidden by OPC or CEA) so that MAV shows the cycle.
    void SprawdzPamiec() {
        const int raps = stan[rej::RAPS];
        const Mikrorozkaz& m = pm.Zdekodowany(raps);
        const int c1 = m[pole::C1];
        if (c1 != 1 && c1 != 2) return; // CWC, RRC
        const bool gotowa = stan[rej::MAV] == 1 || stan.PrzelacznikMAV;
        const bool widoczna = m[pole::C2] != 11 && m[pole::C2] != 12;
        if (!gotowa || !widoczna) dostepyPrzyZajetejPamieci.push_back(std::to_string(raps));
    }
};

} // namespace kantrix::testy
