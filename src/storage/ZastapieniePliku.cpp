// A slot file replaced whole: the new bytes in a temporary file next to
// it, flushed, then renamed over the name (or linked to a new name); the
// temporary files a killed program left behind are removed first.
#include "storage/DostepDoPliku.h"
#include "storage/DostepDoPlikuWspolne.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace kantrix {

using namespace dostep;

namespace {

// The name the file really has: a rename must replace the file a symbolic
// link points to, not the link.
Sciezka CelDowiazania(SystemPlikow& sys, const Sciezka& plik) {
    struct stat st {};
    if (sys.Lstat(plik.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return plik;
    std::error_code ec;
    Sciezka cel = std::filesystem::canonical(plik, ec);
    return ec ? plik : cel;
}

std::string PrzedrostekTymczasowych(const Sciezka& plik) {
    return "." + plik.filename().string() + ".zapis-";
}

// A fresh temporary file next to `plik`, ".NAME.zapis-PID-N", locked while
// it is written; its name is returned in `nazwa`.
int UtworzTymczasowy(SystemPlikow& sys, const Sciezka& plik, Sciezka& nazwa) {
    static unsigned licznik = 0;
    for (int proba = 0; proba < 100; ++proba) {
        nazwa = Folder(plik) / (PrzedrostekTymczasowych(plik) + std::to_string(::getpid()) + "-" +
                                std::to_string(++licznik));
        const int fd = sys.Otworz(nazwa.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) (void)sys.Zablokuj(fd, F_WRLCK);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The process number in ".NAME.zapis-PID-N", or 0 when the name is not one.
pid_t ProcesTymczasowego(std::string_view nazwa, std::string_view przedrostek) {
    if (!nazwa.starts_with(przedrostek)) return 0;
    nazwa.remove_prefix(przedrostek.size());
    const auto minus = nazwa.find('-');
    if (minus == 0 || minus == std::string_view::npos || minus + 1 == nazwa.size()) return 0;
    const auto cyfry = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!cyfry(nazwa.substr(0, minus)) || !cyfry(nazwa.substr(minus + 1)) || minus > 9) return 0;
    return static_cast<pid_t>(std::stol(std::string(nazwa.substr(0, minus))));
}

// Removes the temporary files of `plik` that a program left behind when it
// was killed between making one and renaming it: those of a program that no
// longer runs on this machine (or of this one: it writes one file at a
// time), unless some program still holds one's lock.
void UsunPozostawioneTymczasowe(SystemPlikow& sys, const Sciezka& plik) {
    const std::string przedrostek = PrzedrostekTymczasowych(plik);
    std::vector<Sciezka> porzucone;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(Folder(plik), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const pid_t pid = ProcesTymczasowego(it->path().filename().string(), przedrostek);
        if (pid <= 0 || (pid != ::getpid() && sys.ProcesDziala(pid))) continue;
        porzucone.push_back(it->path());
    }
    for (const Sciezka& t : porzucone) {
        const int fd = sys.Otworz(t.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC, 0);
        if (fd < 0) continue;
        struct stat st {};
        bool usun = sys.Fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        if (usun && sys.Zablokuj(fd, F_WRLCK) != 0)
            usun = errno != EAGAIN && errno != EACCES && errno != EINTR; // held: still being written
        sys.Zamknij(fd);
        if (usun) (void)Usun(sys, t);
    }
}

// A temporary file with the bytes, flushed and closed. On failure it is
// removed again and the failure thrown.
Sciezka ZapiszTymczasowy(SystemPlikow& sys, const Sciezka& plik, std::span<const std::uint8_t> bajty,
                         const struct stat* wzor) {
    Sciezka tymczasowy;
    const int fd = UtworzTymczasowy(sys, plik, tymczasowy);
    if (fd < 0) throw BladPliku(BladPliku::Rodzaj::Zapis, plik, errno);
    try {
        // The replaced file's permissions stay; a new file gets the user's defaults.
        if (wzor != nullptr) (void)sys.UstawPrawa(fd, wzor->st_mode & 07777);
        PiszWszystko(sys, fd, 0, bajty, plik);
        if (sys.Utrwal(fd) != 0) throw BladPliku(BladPliku::Rodzaj::Zapis, plik, errno);
    } catch (const BladPliku&) {
        sys.Zamknij(fd);
        (void)Usun(sys, tymczasowy);
        throw;
    }
    // A network file system may report a failed write only here.
    if (sys.Zamknij(fd) != 0) {
        const int kod = errno;
        (void)Usun(sys, tymczasowy);
        throw BladPliku(BladPliku::Rodzaj::Zapis, plik, kod);
    }
    return tymczasowy;
}

} // namespace

void DostepDoPliku::Zastap(std::span<const std::uint8_t> bajty, std::span<const std::uint8_t> stare) {
    const Sciezka cel = CelDowiazania(sys_, plik_);
    // Under the file's lock nobody is writing a temporary file of it: any
    // that a killed program left goes now.
    UsunPozostawioneTymczasowe(sys_, cel);
    Sciezka tymczasowy;
    try {
        tymczasowy = ZapiszTymczasowy(sys_, cel, bajty, &stan_);
    } catch (const BladPliku& blad) {
        // Only making the temporary file fails so: the folder is not ours to write.
        if (blad.kod() != EACCES && blad.kod() != EPERM) throw;
        zastapNaMiejscu(bajty, stare);
        return;
    }
    if (sys_.ZmienNazwe(tymczasowy.c_str(), cel.c_str()) != 0) {
        const int kod = errno;
        (void)Usun(sys_, tymczasowy);
        throw BladPliku(BladPliku::Rodzaj::Zapis, plik_, kod);
    }
    UtrwalFolder(sys_, cel);
}

bool ZapiszNowyPlik(SystemPlikow& sys, const Sciezka& plik, std::span<const std::uint8_t> bajty,
                    bool zastap) {
    using R = BladPliku::Rodzaj;
    const bool istnieje = SprawdzRodzaj(sys, plik);
    if (istnieje && !zastap) return false;
    const Sciezka cel = zastap ? CelDowiazania(sys, plik) : plik;
    UsunPozostawioneTymczasowe(sys, cel);
    const Sciezka tymczasowy = ZapiszTymczasowy(sys, cel, bajty, nullptr);
    bool utworzono = true;
    if (zastap) {
        if (sys.ZmienNazwe(tymczasowy.c_str(), cel.c_str()) != 0) {
            const int kod = errno;
            (void)Usun(sys, tymczasowy);
            throw BladPliku(R::Zapis, plik, kod);
        }
    } else if (sys.Dowiaz(tymczasowy.c_str(), cel.c_str()) == 0) {
        // The file is made; the temporary name goes (tried again if need
        // be, else by the next write's clean-up).
        (void)Usun(sys, tymczasowy);
    } else if (errno == EEXIST) {
        // Another program made it first: its file stays.
        (void)Usun(sys, tymczasowy);
        utworzono = false;
    } else {
        // A file system without hard links: a rename, after one more look.
        const int kod = errno;
        if (SprawdzRodzaj(sys, cel) || sys.ZmienNazwe(tymczasowy.c_str(), cel.c_str()) != 0) {
            (void)Usun(sys, tymczasowy);
            if (SprawdzRodzaj(sys, cel)) return false;
            throw BladPliku(R::Zapis, plik, kod);
        }
    }
    UtrwalFolder(sys, cel);
    return utworzono;
}

} // namespace kantrix
