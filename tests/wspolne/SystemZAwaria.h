#pragma once
// A file system that breaks on purpose at the N-th call that changes the
// disk (write, flush, truncate, rename, link, unlink): it stops dead there
// as a killed program would (half of the write reaches the disk, nothing
// after it), fails that one call, or runs out of room from there on.
//
// It also records every call that changes the disk, with the file's name,
// in order ("pisz zapis.orx", "utrwal .", "zmien .zapis.orx.zapis-1-2 zapis.orx"
// ...), can refuse to make files in one folder (a folder the user may not
// write), and keeps the state folder where a test says.
#include "storage/SystemPlikow.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

    // The calls that change the disk, in order, each with its file's name
    // (a folder is "."); a flush of the state folder is "utrwal stan".
    std::vector<std::string> wywolania;
    // Making a file in this folder fails with kodTworzenia.
    std::filesystem::path bezTworzeniaW;
    int kodTworzenia = EACCES;
    // Where the rollback records go; empty: the system's own place.
    std::filesystem::path katalogStanu;

    int Otworz(const char* sciezka, int flagi, mode_t tryb) override {
        if ((flagi & O_CREAT) && !bezTworzeniaW.empty() &&
            std::filesystem::path(sciezka).parent_path() == bezTworzeniaW) {
            errno = kodTworzenia;
            return -1;
        }
        const int fd = SystemPlikow::Otworz(sciezka, flagi, tryb);
        if (fd >= 0) nazwy_[fd] = nazwa(sciezka, (flagi & O_DIRECTORY) != 0);
        return fd;
    }
    int Zamknij(int fd) override {
        nazwy_.erase(fd);
        return SystemPlikow::Zamknij(fd);
    }
    std::filesystem::path KatalogStanu() override {
        return katalogStanu.empty() ? SystemPlikow::KatalogStanu() : katalogStanu;
    }

    ssize_t Pisz(int fd, const void* bufor, std::size_t ile, off_t offset) override {
        zapisz("pisz", fd);
        switch (nastepna()) {
        case Co::Dalej: return SystemPlikow::Pisz(fd, bufor, ile, offset);
        case Co::Nic: errno = EIO; return -1;
        case Co::Stop:
            // A write inside one disk sector reaches the disk whole or not at
            // all; a longer one may stop anywhere.
            if (!wJednymSektorze(ile, offset)) (void)SystemPlikow::Pisz(fd, bufor, ile / 2, offset);
            umrzyj();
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
        zapisz("utrwal", fd);
        return zmiana([&] { return SystemPlikow::Utrwal(fd); });
    }
    int Skroc(int fd, off_t d) override {
        zapisz("skroc", fd);
        return zmiana([&] { return SystemPlikow::Skroc(fd, d); });
    }
    int ZmienNazwe(const char* z, const char* na) override {
        wywolania.push_back("zmien " + nazwa(z) + " " + nazwa(na));
        return zmiana([&] { return SystemPlikow::ZmienNazwe(z, na); });
    }
    // A file system without hard links answers a link so.
    int kodDowiazania = 0;
    int Dowiaz(const char* z, const char* na) override {
        wywolania.push_back("dowiaz " + nazwa(z) + " " + nazwa(na));
        if (kodDowiazania != 0) {
            ++zmian;
            errno = kodDowiazania;
            return -1;
        }
        return zmiana([&] { return SystemPlikow::Dowiaz(z, na); });
    }
    int Usun(const char* s) override {
        wywolania.push_back("usun " + nazwa(s));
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
    std::map<int, std::string> nazwy_;

    // A temporary file's number part is dropped: ".zapis.orx.zapis-*".
    std::string nazwa(const char* sciezka, bool folder = false) const {
        const std::filesystem::path p(sciezka);
        if (folder) return !katalogStanu.empty() && p == katalogStanu ? "stan" : ".";
        std::string n = p.filename().string();
        if (const auto z = n.find(".zapis-"); z != std::string::npos) n = n.substr(0, z + 7) + "*";
        if (n.starts_with("cofnij-")) n = "cofnij";
        return n;
    }
    void zapisz(const char* co, int fd) {
        const auto it = nazwy_.find(fd);
        wywolania.push_back(std::string(co) + " " + (it == nazwy_.end() ? "?" : it->second));
    }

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
        case Co::Stop: umrzyj(); throw Przerwanie{};
        }
        return -1;
    }
    // A killed program's files are closed by the system, and their locks go.
    void umrzyj() {
        for (const auto& [fd, nazwa] : nazwy_)
            (void)SystemPlikow::Zamknij(fd);
        nazwy_.clear();
    }
};

} // namespace kantrix::testy
