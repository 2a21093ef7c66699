#pragma once
// The system calls the slot file is read and written with, behind one
// interface: the program uses the real ones; tests put a store in between
// that fails, fills up or stops dead at a chosen call, to show that no
// crash or failure leaves a slot half written.
//
// Every call returns like the system call it stands for (-1 and errno on
// failure).
#include <cstddef>
#include <filesystem>
#include <sys/stat.h>
#include <sys/types.h>

namespace kantrix {

class SystemPlikow {
public:
    virtual ~SystemPlikow() = default;

    virtual int Stat(const char* sciezka, struct stat* st);
    virtual int Lstat(const char* sciezka, struct stat* st);
    virtual int Otworz(const char* sciezka, int flagi, mode_t tryb);
    virtual int Fstat(int fd, struct stat* st);
    // An advisory lock on the whole file, without waiting: F_RDLCK, F_WRLCK
    // or F_UNLCK. An open-file-description lock where the system has them
    // (released by closing this descriptor only), a classic fcntl lock
    // otherwise; both reach the server on a network file system.
    virtual int Zablokuj(int fd, short rodzaj);
    virtual ssize_t Czytaj(int fd, void* bufor, std::size_t ile, off_t offset);
    // The calls below change the disk; the fault-injecting test stores count them.
    virtual ssize_t Pisz(int fd, const void* bufor, std::size_t ile, off_t offset);
    virtual int Utrwal(int fd); // fsync
    virtual int Skroc(int fd, off_t dlugosc);
    virtual int ZmienNazwe(const char* z, const char* na);
    virtual int Dowiaz(const char* z, const char* na); // hard link: creates `na` only if it is absent
    virtual int Usun(const char* sciezka);
    virtual int UstawPrawa(int fd, mode_t tryb);
    virtual int Zamknij(int fd);
    virtual int UtworzKatalog(const char* sciezka, mode_t tryb); // mkdir

    // Not calls on a file: whether a process of this machine with that
    // number runs, and the folder where this user's programs keep their
    // state ($XDG_STATE_HOME/kantrix, else ~/.local/state/kantrix; empty
    // when neither can be named).
    virtual bool ProcesDziala(pid_t pid);
    virtual std::filesystem::path KatalogStanu();

    // The real system calls.
    static SystemPlikow& Systemowy();
};

} // namespace kantrix
