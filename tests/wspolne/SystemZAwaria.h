#pragma once
// A file system that breaks on purpose at the N-th call that changes the
// disk (write, flush, truncate, rename, link, unlink): it stops dead there
// as a killed program would (half of the write reaches the disk, nothing
// after it), fails that one call, or runs out of room from there on.
#include "storage/SystemPlikow.h"

#include <cerrno>

namespace kantrix::testy {

class SystemZAwaria : public SystemPlikow {
public:
    enum class Tryb {
        Licz,      // nothing breaks; the calls are counted
        Przerwij,  // call N writes half and throws Przerwanie; later changes do nothing
        Zawiedz,   // call N fails with EIO and changes nothing
        PelnyDysk, // from call N on, every write stores at most half and then fails with ENOSPC
    };
    struct Przerwanie {};
    static constexpr off_t Sektor = 512;

    explicit SystemZAwaria(Tryb tryb = Tryb::Licz, int naKtorym = 0) : tryb(tryb), naKtorym(naKtorym) {}

    Tryb tryb;
    int naKtorym;
    int zmian = 0; // calls that change the disk, so far
    bool przerwany = false;

    ssize_t Pisz(int fd, const void* bufor, std::size_t ile, off_t offset) override {
        switch (nastepna()) {
        case Co::Dalej: return SystemPlikow::Pisz(fd, bufor, ile, offset);
        case Co::Nic: errno = EIO; return -1;
        case Co::Stop:
            // A write inside one disk sector reaches the disk whole or not at
            // all; a longer one may stop anywhere.
            if (!wJednymSektorze(ile, offset)) (void)SystemPlikow::Pisz(fd, bufor, ile / 2, offset);
            throw Przerwanie{};
        case Co::Pelny:
            if (!wJednymSektorze(ile, offset) && !pelny_) {
                pelny_ = true;
                return SystemPlikow::Pisz(fd, bufor, ile / 2, offset);
            }
            errno = ENOSPC;
            return -1;
        }
        return -1;
    }
    int Utrwal(int fd) override {
        return zmiana([&] { return SystemPlikow::Utrwal(fd); });
    }
    int Skroc(int fd, off_t d) override {
        return zmiana([&] { return SystemPlikow::Skroc(fd, d); });
    }
    int ZmienNazwe(const char* z, const char* na) override {
        return zmiana([&] { return SystemPlikow::ZmienNazwe(z, na); });
    }
    int Dowiaz(const char* z, const char* na) override {
        return zmiana([&] { return SystemPlikow::Dowiaz(z, na); });
    }
    int Usun(const char* s) override {
        usuwanie_ = true;
        const int r = zmiana([&] { return SystemPlikow::Usun(s); });
        usuwanie_ = false;
        return r;
    }

    // Zawiedz: the call that failed was an unlink (of a temporary file).
    bool zawiodloUsuwanie = false;

private:
    enum class Co { Dalej, Nic, Stop, Pelny };
    bool pelny_ = false;
    bool usuwanie_ = false;

    static bool wJednymSektorze(std::size_t ile, off_t offset) {
        return ile == 0 || offset / Sektor == (offset + static_cast<off_t>(ile) - 1) / Sektor;
    }

    Co nastepna() {
        ++zmian;
        if (przerwany) return Co::Nic;
        switch (tryb) {
        case Tryb::Licz: return Co::Dalej;
        case Tryb::Przerwij:
            if (zmian != naKtorym) return Co::Dalej;
            przerwany = true;
            return Co::Stop;
        case Tryb::Zawiedz:
            if (zmian != naKtorym) return Co::Dalej;
            zawiodloUsuwanie = usuwanie_;
            return Co::Nic;
        case Tryb::PelnyDysk: return zmian >= naKtorym ? Co::Pelny : Co::Dalej;
        }
        return Co::Dalej;
    }
    // Calls other than writes: a full disk lets them through.
    template <class F> int zmiana(F f) {
        switch (nastepna()) {
        case Co::Dalej:
        case Co::Pelny: return f();
        case Co::Nic: errno = EIO; return -1;
        case Co::Stop: throw Przerwanie{};
        }
        return -1;
    }
};

} // namespace kantrix::testy
