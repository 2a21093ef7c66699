#pragma once
// A work log writing into memory (a slot file of its own, log 1) from the
// moment this is built, with the header already behind it: Dopisane() is
// the text the log received since, back in UTF-8; DopisaneBajty() the same
// bytes as stored (Windows-1250).
#include "core/Kodowanie.h"
#include "storage/LogPracy.h"

#include <cstddef>
#include <string>

namespace kantrix {

class LogWPamieci {
public:
    explicit LogWPamieci(LogPracy& log, int numer = 1) : log_(log) {
        log.PlikLoguWybrany = true;
        log.RozpocznijLog(magazyn, numer);
        log.LiniaOtwarta = false;
        poczatek_ = log.Wypelnienie();
    }

    MagazynWPamieci magazyn;

    std::size_t Poczatek() const { return poczatek_; }
    std::string DopisaneBajty(std::size_t od) const { return std::string(log_.Bufor().substr(od)); }
    std::string DopisaneBajty() const { return DopisaneBajty(poczatek_); }
    std::string Dopisane(std::size_t od) const { return ZCp1250(log_.Bufor().substr(od)); }
    std::string Dopisane() const { return Dopisane(poczatek_); }

private:
    LogPracy& log_;
    std::size_t poczatek_ = 0;
};

} // namespace kantrix
