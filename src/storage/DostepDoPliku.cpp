#include "storage/DostepDoPliku.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kantrix {

namespace {

using Sciezka = std::filesystem::path;

// How long a lock held by another program is waited for: its saves take
// milliseconds, a student waiting for a notice should not wait long.
constexpr int ProbyBlokady = 20;
constexpr long PrzerwaBlokadyNs = 25'000'000;
// How often a name that another program keeps replacing is opened again.
constexpr int ProbyOtwarcia = 10;

void Odczekaj() {
    timespec t{0, PrzerwaBlokadyNs};
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

[[noreturn]] void OdrzucRodzaj(mode_t tryb, const Sciezka& plik) {
    using R = BladPliku::Rodzaj;
    if (S_ISDIR(tryb)) throw BladPliku(R::Katalog, plik);
    if (S_ISFIFO(tryb)) throw BladPliku(R::Lacze, plik);
    if (S_ISSOCK(tryb)) throw BladPliku(R::Gniazdo, plik);
    throw BladPliku(R::Urzadzenie, plik);
}

// The name the file really has: a rename must replace the file a symbolic
// link points to, not the link.
Sciezka CelDowiazania(SystemPlikow& sys, const Sciezka& plik) {
    struct stat st {};
    if (sys.Lstat(plik.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return plik;
    std::error_code ec;
    Sciezka cel = std::filesystem::canonical(plik, ec);
    return ec ? plik : cel;
}

// A fresh temporary file next to `plik`; its name is returned in `nazwa`.
int UtworzTymczasowy(SystemPlikow& sys, const Sciezka& plik, Sciezka& nazwa) {
    static unsigned licznik = 0;
    const Sciezka folder = plik.has_parent_path() ? plik.parent_path() : Sciezka(".");
    for (int proba = 0; proba < 100; ++proba) {
        nazwa = folder / ("." + plik.filename().string() + ".zapis-" + std::to_string(::getpid()) + "-" +
                          std::to_string(++licznik));
        const int fd = sys.Otworz(nazwa.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void PiszWszystko(SystemPlikow& sys, int fd, std::uint64_t offset, std::span<const std::uint8_t> bajty,
                  const Sciezka& plik) {
    while (!bajty.empty()) {
        const ssize_t r = sys.Pisz(fd, bajty.data(), bajty.size(), static_cast<off_t>(offset));
        if (r < 0) throw BladPliku(BladPliku::Rodzaj::Zapis, plik, errno);
        if (r == 0) throw BladPliku(BladPliku::Rodzaj::Zapis, plik, ENOSPC);
        bajty = bajty.subspan(static_cast<std::size_t>(r));
        offset += static_cast<std::uint64_t>(r);
    }
}

void UtrwalFolder(SystemPlikow& sys, const Sciezka& plik) {
    const Sciezka folder = plik.has_parent_path() ? plik.parent_path() : Sciezka(".");
    const int fd = sys.Otworz(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    // The rename is done; a folder that cannot be flushed changes nothing more.
    (void)sys.Utrwal(fd);
    sys.Zamknij(fd);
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
    } catch (...) {
        sys.Zamknij(fd);
        sys.Usun(tymczasowy.c_str());
        throw;
    }
    // A network file system may report a failed write only here.
    if (sys.Zamknij(fd) != 0) {
        const int kod = errno;
        sys.Usun(tymczasowy.c_str());
        throw BladPliku(BladPliku::Rodzaj::Zapis, plik, kod);
    }
    return tymczasowy;
}

} // namespace

bool SprawdzRodzaj(SystemPlikow& sys, const Sciezka& plik) {
    struct stat st {};
    if (sys.Stat(plik.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        throw BladPliku(BladPliku::Rodzaj::Otwarcie, plik, errno);
    }
    if (!S_ISREG(st.st_mode)) OdrzucRodzaj(st.st_mode, plik);
    return true;
}

DostepDoPliku::DostepDoPliku(SystemPlikow& sys, const Sciezka& plik, Tryb tryb) : sys_(sys), plik_(plik) {
    using R = BladPliku::Rodzaj;
    const int flagi = (tryb == Tryb::Zapis ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const short blokada = tryb == Tryb::Zapis ? F_WRLCK : F_RDLCK;
    for (int otwarcie = 0;; ++otwarcie) {
        // Never open what is not a plain file: a named pipe would wait for a writer.
        if (!SprawdzRodzaj(sys_, plik_)) throw BladPliku(R::Otwarcie, plik_, ENOENT);
        fd_ = sys_.Otworz(plik_.c_str(), flagi, 0);
        if (fd_ < 0) {
            if (errno == EISDIR) throw BladPliku(R::Katalog, plik_);
            throw BladPliku(R::Otwarcie, plik_, errno);
        }
        int proba = 0;
        while (sys_.Zablokuj(fd_, blokada) != 0) {
            const int kod = errno;
            // Anything but a lock held elsewhere (a file system without locks
            // answers ENOLCK, say): the file is used unlocked rather than not
            // at all.
            if (kod != EAGAIN && kod != EACCES && kod != EINTR) break;
            if (++proba >= ProbyBlokady) {
                sys_.Zamknij(fd_);
                fd_ = -1;
                throw BladPliku(R::Zajety, plik_, kod);
            }
            Odczekaj();
        }
        // What was opened must be a plain file (the name may have changed
        // since it was looked at), and still the file under this name:
        // another program may have renamed its new version over it while we
        // waited for the lock.
        stan_ = {};
        if (sys_.Fstat(fd_, &stan_) != 0 || !S_ISREG(stan_.st_mode)) {
            const int kod = errno;
            const mode_t m = stan_.st_mode;
            sys_.Zamknij(fd_);
            fd_ = -1;
            if (m != 0 && !S_ISREG(m)) OdrzucRodzaj(m, plik_);
            throw BladPliku(R::Otwarcie, plik_, kod);
        }
        struct stat teraz {};
        if (sys_.Stat(plik_.c_str(), &teraz) == 0 && teraz.st_dev == stan_.st_dev &&
            teraz.st_ino == stan_.st_ino)
            return;
        sys_.Zamknij(fd_);
        fd_ = -1;
        if (otwarcie + 1 >= ProbyOtwarcia) throw BladPliku(R::Zajety, plik_);
    }
}

DostepDoPliku::~DostepDoPliku() {
    // Closing the descriptor releases its lock.
    if (fd_ >= 0) sys_.Zamknij(fd_);
}

void DostepDoPliku::Odswiez() {
    if (sys_.Fstat(fd_, &stan_) != 0) throw BladPliku(BladPliku::Rodzaj::Odczyt, plik_, errno);
}

std::size_t DostepDoPliku::CzytajIle(std::uint64_t offset, std::span<std::uint8_t> bajty) const {
    std::size_t razem = 0;
    while (razem < bajty.size()) {
        const ssize_t r =
            sys_.Czytaj(fd_, bajty.data() + razem, bajty.size() - razem, static_cast<off_t>(offset + razem));
        if (r < 0) throw BladPliku(BladPliku::Rodzaj::Odczyt, plik_, errno);
        if (r == 0) break;
        razem += static_cast<std::size_t>(r);
    }
    return razem;
}

void DostepDoPliku::Czytaj(std::uint64_t offset, std::span<std::uint8_t> bajty) const {
    if (CzytajIle(offset, bajty) != bajty.size()) throw BladPliku(BladPliku::Rodzaj::Odczyt, plik_);
}

std::vector<std::uint8_t> DostepDoPliku::CzytajCaly() const {
    std::vector<std::uint8_t> bajty(static_cast<std::size_t>(Rozmiar()));
    bajty.resize(CzytajIle(0, bajty));
    return bajty;
}

void DostepDoPliku::Pisz(std::uint64_t offset, std::span<const std::uint8_t> bajty) {
    PiszWszystko(sys_, fd_, offset, bajty, plik_);
}

void DostepDoPliku::Utrwal() {
    if (sys_.Utrwal(fd_) != 0) throw BladPliku(BladPliku::Rodzaj::Zapis, plik_, errno);
}

void DostepDoPliku::UtrwalBezBledu() {
    (void)sys_.Utrwal(fd_);
}

void DostepDoPliku::Zastap(std::span<const std::uint8_t> bajty, std::span<const std::uint8_t> stare) {
    const Sciezka cel = CelDowiazania(sys_, plik_);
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
        sys_.Usun(tymczasowy.c_str());
        throw BladPliku(BladPliku::Rodzaj::Zapis, plik_, kod);
    }
    UtrwalFolder(sys_, cel);
}

void DostepDoPliku::zastapNaMiejscu(std::span<const std::uint8_t> bajty,
                                    std::span<const std::uint8_t> stare) {
    std::size_t od = 0, dokad = bajty.size();
    if (!stare.empty()) {
        const std::size_t wspolne = std::min(bajty.size(), stare.size());
        while (od < wspolne && bajty[od] == stare[od])
            ++od;
        if (bajty.size() == stare.size())
            while (dokad > od && bajty[dokad - 1] == stare[dokad - 1])
                --dokad;
    }
    if (dokad > od) Pisz(od, bajty.subspan(od, dokad - od));
    if (Rozmiar() > bajty.size() && sys_.Skroc(fd_, static_cast<off_t>(bajty.size())) != 0)
        throw BladPliku(BladPliku::Rodzaj::Zapis, plik_, errno);
    // Written and visible: a failed flush now cannot be undone.
    UtrwalBezBledu();
    Odswiez();
}

bool ZapiszNowyPlik(SystemPlikow& sys, const Sciezka& plik, std::span<const std::uint8_t> bajty,
                    bool zastap) {
    using R = BladPliku::Rodzaj;
    const bool istnieje = SprawdzRodzaj(sys, plik);
    if (istnieje && !zastap) return false;
    const Sciezka cel = zastap ? CelDowiazania(sys, plik) : plik;
    const Sciezka tymczasowy = ZapiszTymczasowy(sys, cel, bajty, nullptr);
    bool utworzono = true;
    if (zastap) {
        if (sys.ZmienNazwe(tymczasowy.c_str(), cel.c_str()) != 0) {
            const int kod = errno;
            sys.Usun(tymczasowy.c_str());
            throw BladPliku(R::Zapis, plik, kod);
        }
    } else if (sys.Dowiaz(tymczasowy.c_str(), cel.c_str()) == 0) {
        sys.Usun(tymczasowy.c_str());
    } else if (errno == EEXIST) {
        // Another program made it first: its file stays.
        sys.Usun(tymczasowy.c_str());
        utworzono = false;
    } else {
        // A file system without hard links: a rename, after one more look.
        const int kod = errno;
        if (SprawdzRodzaj(sys, cel) || sys.ZmienNazwe(tymczasowy.c_str(), cel.c_str()) != 0) {
            sys.Usun(tymczasowy.c_str());
            if (SprawdzRodzaj(sys, cel)) return false;
            throw BladPliku(R::Zapis, plik, kod);
        }
    }
    UtrwalFolder(sys, cel);
    return utworzono;
}

} // namespace kantrix
