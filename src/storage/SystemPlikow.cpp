/*
 * Passes file operations straight to POSIX and hands back the result with errno untouched, so
 * callers judge failures themselves. Opening, reading and writing start over when a signal
 * interrupts them. Reads and writes carry their own offset, so no file position is shared between
 * calls.
 */
#include "storage/SystemPlikow.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace kantrix {

int SystemPlikow::Stat(const char* sciezka, struct stat* st) {
    return ::stat(sciezka, st);
}
int SystemPlikow::Lstat(const char* sciezka, struct stat* st) {
    return ::lstat(sciezka, st);
}
int SystemPlikow::Otworz(const char* sciezka, int flagi, mode_t tryb) {
    int fd;
    do
        fd = ::open(sciezka, flagi, tryb);
    while (fd < 0 && errno == EINTR);
    return fd;
}
int SystemPlikow::Fstat(int fd, struct stat* st) {
    return ::fstat(fd, st);
}

int SystemPlikow::Zablokuj(int fd, short rodzaj) {
    struct flock f {};
    f.l_type = rodzaj;
    f.l_whence = SEEK_SET;
    f.l_start = 0;
    f.l_len = 0; // the whole file, however long it grows
#ifdef F_OFD_SETLK
    const int r = ::fcntl(fd, F_OFD_SETLK, &f);
    // EINVAL means the running kernel does not know this kind of lock, and only then is the
    // classic one tried; a lock held elsewhere fails with another errno and is returned at once.
    if (r == 0 || errno != EINVAL) return r;
    f = {};
    f.l_type = rodzaj;
    f.l_whence = SEEK_SET;
#endif
    return ::fcntl(fd, F_SETLK, &f);
}

ssize_t SystemPlikow::Czytaj(int fd, void* bufor, std::size_t ile, off_t offset) {
    ssize_t r;
    do
        r = ::pread(fd, bufor, ile, offset);
    while (r < 0 && errno == EINTR);
    return r;
}
ssize_t SystemPlikow::Pisz(int fd, const void* bufor, std::size_t ile, off_t offset) {
    ssize_t r;
    do
        r = ::pwrite(fd, bufor, ile, offset);
    while (r < 0 && errno == EINTR);
    return r;
}
int SystemPlikow::Utrwal(int fd) {
    return ::fsync(fd);
}
int SystemPlikow::Skroc(int fd, off_t dlugosc) {
    return ::ftruncate(fd, dlugosc);
}
int SystemPlikow::ZmienNazwe(const char* z, const char* na) {
    return ::rename(z, na);
}
int SystemPlikow::Dowiaz(const char* z, const char* na) {
    return ::link(z, na);
}
int SystemPlikow::Usun(const char* sciezka) {
    return ::unlink(sciezka);
}
int SystemPlikow::UstawPrawa(int fd, mode_t tryb) {
    return ::fchmod(fd, tryb);
}
// Not repeated on EINTR: Linux has released the descriptor by then, and a second close could hit a
// number another thread has just been given.
int SystemPlikow::Zamknij(int fd) {
    return ::close(fd);
}

int SystemPlikow::UtworzKatalog(const char* sciezka, mode_t tryb) {
    return ::mkdir(sciezka, tryb);
}

// Signal 0 delivers nothing and only tests the target. Zero and negative numbers are turned away
// first, since kill() takes them as groups of processes.
bool SystemPlikow::ProcesDziala(pid_t pid) {
    // EPERM: it runs, as another user's.
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

std::filesystem::path SystemPlikow::KatalogStanu() {
    const char* stan = std::getenv("XDG_STATE_HOME");
    // A relative or empty value is passed over, as it would depend on the current directory.
    if (stan != nullptr && stan[0] == '/') return std::filesystem::path(stan) / "kantrix";
    const char* dom = std::getenv("HOME");
    if (dom != nullptr && dom[0] == '/') return std::filesystem::path(dom) / ".local" / "state" / "kantrix";
    return {};
}

SystemPlikow& SystemPlikow::Systemowy() {
    // Holds no state: every call goes straight to the system. Never
    // destroyed, so that the end steps run at exit() can still write.
    static SystemPlikow* const system = new SystemPlikow;
    return *system;
}

} // namespace kantrix
