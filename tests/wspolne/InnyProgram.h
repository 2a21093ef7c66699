#pragma once
// Another program holding a slot file's lock: a child process that takes
// the lock the way the program does (an fcntl lock on the whole file,
// exclusive or shared) and keeps it until Pusc() or the end of the object.
// The child makes system calls only, so it is safe to fork from a program
// with threads (a Qt test).
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace kantrix::testy {

class InnyProgram {
public:
    InnyProgram(const std::filesystem::path& plik, bool doZapisu) {
        const std::string nazwa = plik.string();
        int gotowy[2], koniec[2];
        if (::pipe(gotowy) != 0 || ::pipe(koniec) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
            ::close(gotowy[0]);
            ::close(koniec[1]);
            char c = 0;
            const int fd = ::open(nazwa.c_str(), doZapisu ? O_RDWR : O_RDONLY);
            struct flock f {};
            f.l_type = doZapisu ? F_WRLCK : F_RDLCK;
            f.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
            const bool jest = fd >= 0 && (::fcntl(fd, F_OFD_SETLK, &f) == 0 || ::fcntl(fd, F_SETLK, &f) == 0);
#else
            const bool jest = fd >= 0 && ::fcntl(fd, F_SETLK, &f) == 0;
#endif
            c = jest ? 1 : 0;
            (void)!::write(gotowy[1], &c, 1);
            if (jest) (void)!::read(koniec[0], &c, 1);
            ::_exit(0);
        }
        ::close(gotowy[1]);
        ::close(koniec[0]);
        koniec_ = koniec[1];
        char c = 0;
        trzyma = ::read(gotowy[0], &c, 1) == 1 && c == 1;
        ::close(gotowy[0]);
    }
    ~InnyProgram() {
        Pusc();
    }
    InnyProgram(const InnyProgram&) = delete;
    InnyProgram& operator=(const InnyProgram&) = delete;

    void Pusc() {
        if (pid_ <= 0) return;
        ::close(koniec_);
        int stan = 0;
        ::waitpid(pid_, &stan, 0);
        pid_ = -1;
    }
    bool trzyma = false; // the child got the lock

private:
    pid_t pid_ = -1;
    int koniec_ = -1;
};

} // namespace kantrix::testy
