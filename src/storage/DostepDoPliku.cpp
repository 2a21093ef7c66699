// One access to a slot file: opening only a plain file, its lock, reading
// and writing in place, and the notice of a file system without locks.
// Replacing the file is in ZastapieniePliku.cpp, the change in place with
// its rollback record in ZmianaNaMiejscu.cpp.
#include "storage/DostepDoPliku.h"
#include "storage/DostepDoPlikuWspolne.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <set>
#include <string>
#include <system_error>

namespace kantrix {

using namespace dostep;

namespace {

constexpr int ProbyBlokady = DostepDoPliku::ProbyBlokady;
constexpr long PrzerwaBlokadyNs = 25'000'000;
// How often a name that another program keeps replacing is opened again.
constexpr int ProbyOtwarcia = 10;
// How often an unlink that failed is tried again.
constexpr int ProbyUsuniecia = 3;

// Files this program found where the file system has no locks, and those
// the user has been warned about.
std::set<std::string>& BezBlokad() {
    static std::set<std::string> s;
    return s;
}
std::set<std::string>& Ostrzezone() {
    static std::set<std::string> s;
    return s;
}
std::string Klucz(const Sciezka& plik) {
    std::error_code ec;
    const Sciezka c = std::filesystem::weakly_canonical(plik, ec);
    return (ec ? plik : c).string();
}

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

} // namespace

namespace dostep {

bool Usun(SystemPlikow& sys, const Sciezka& plik) {
    for (int proba = 0; proba < ProbyUsuniecia; ++proba)
        if (sys.Usun(plik.c_str()) == 0 || errno == ENOENT) return true;
    return false;
}

Sciezka Folder(const Sciezka& plik) {
    return plik.has_parent_path() ? plik.parent_path() : Sciezka(".");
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
    const int fd = sys.Otworz(Folder(plik).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    // The rename is done; a folder that cannot be flushed changes nothing more.
    (void)sys.Utrwal(fd);
    sys.Zamknij(fd);
}

} // namespace dostep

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
    otworz(tryb);
    // A change in place that a killed program left half done is undone
    // before anybody reads the file; that takes the exclusive lock.
    if (!jestRekord()) return;
    if (tryb == Tryb::Zapis) {
        przywroc();
        return;
    }
    zamknij();
    try {
        DostepDoPliku doZapisu(sys_, plik_, Tryb::Zapis);
    } catch (const BladPliku&) {
        // Not ours to write (or held just now): the file is read as it is.
    }
    otworz(tryb);
}

void DostepDoPliku::otworz(Tryb tryb) {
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
        zablokowany_ = true;
        while (sys_.Zablokuj(fd_, blokada) != 0) {
            const int kod = errno;
            // Anything but a lock held elsewhere (a file system without locks
            // answers ENOLCK, say): the file is used unlocked rather than not
            // at all, and the user is warned (OdbierzBrakBlokad).
            if (kod != EAGAIN && kod != EACCES && kod != EINTR) {
                zablokowany_ = false;
                break;
            }
            if (++proba >= ProbyBlokady) {
                zamknij();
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
            zamknij();
            if (m != 0 && !S_ISREG(m)) OdrzucRodzaj(m, plik_);
            throw BladPliku(R::Otwarcie, plik_, kod);
        }
        struct stat teraz {};
        if (sys_.Stat(plik_.c_str(), &teraz) == 0 && teraz.st_dev == stan_.st_dev &&
            teraz.st_ino == stan_.st_ino) {
            if (!zablokowany_) BezBlokad().insert(Klucz(plik_));
            return;
        }
        zamknij();
        if (otwarcie + 1 >= ProbyOtwarcia) throw BladPliku(R::Zajety, plik_);
    }
}

void DostepDoPliku::zamknij() {
    // Closing the descriptor releases its lock.
    if (fd_ >= 0) sys_.Zamknij(fd_);
    fd_ = -1;
}

DostepDoPliku::~DostepDoPliku() {
    zamknij();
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

bool OdbierzBrakBlokad(const Sciezka& plik) {
    const std::string klucz = Klucz(plik);
    if (!BezBlokad().contains(klucz)) return false;
    return Ostrzezone().insert(klucz).second;
}

} // namespace kantrix
