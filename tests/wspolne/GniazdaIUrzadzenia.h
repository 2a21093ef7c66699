#pragma once
// Files that are not plain files, made in a test's own folder: a Unix socket
// whatever the length of the folder's path, and a device node. A test never
// points an operation that may write at a system file: the device is a node
// of its own (the null device's numbers, so a write that gets through goes
// nowhere), made where the test's files are.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace kantrix {

// A socket bound at `p` and kept until the object goes. A path longer than a
// socket address holds (a long TMPDIR) is reached through the folder's
// descriptor, /proc/self/fd/N/name, so the socket is still made at `p`.
// Fails the current test when it cannot be made.
class GniazdoTestowe {
public:
    explicit GniazdoTestowe(const std::filesystem::path& p) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd_ < 0) {
            ADD_FAILURE() << "socket(): " << std::strerror(errno);
            return;
        }
        sockaddr_un adres{};
        adres.sun_family = AF_UNIX;
        std::string nazwa = p.string();
        if (nazwa.size() >= sizeof adres.sun_path) {
            katalog_ = ::open(p.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (katalog_ < 0) {
                ADD_FAILURE() << "open(" << p.parent_path() << "): " << std::strerror(errno);
                return;
            }
            nazwa = "/proc/self/fd/" + std::to_string(katalog_) + "/" + p.filename().string();
        }
        if (nazwa.size() >= sizeof adres.sun_path) {
            ADD_FAILURE() << "the socket's name is too long: " << nazwa;
            return;
        }
        std::memcpy(adres.sun_path, nazwa.c_str(), nazwa.size() + 1);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0)
            ADD_FAILURE() << "bind(" << p << "): " << std::strerror(errno);
        else
            zrobione_ = true;
    }
    ~GniazdoTestowe() {
        if (fd_ >= 0) ::close(fd_);
        if (katalog_ >= 0) ::close(katalog_);
    }
    GniazdoTestowe(const GniazdoTestowe&) = delete;
    GniazdoTestowe& operator=(const GniazdoTestowe&) = delete;

    bool zrobione() const { return zrobione_; }

private:
    int fd_ = -1;
    int katalog_ = -1;
    bool zrobione_ = false;
};

// A template (for mkdtemp or QTemporaryDir) of a private folder for sockets
// the program makes by their path: in the temporary folder when a socket's
// name there stays well within a socket address (108 bytes), in /tmp when a
// long TMPDIR would not leave room for it.
inline std::string WzorKataloguGniazd() {
    std::error_code ec;
    std::string tmp = std::filesystem::temp_directory_path(ec).string();
    if (ec || tmp.size() > 48) tmp = "/tmp";
    return tmp + "/kantrix-gniazda-XXXXXX";
}

// Makes a character device node at `p` (the null device's numbers). Only the
// superuser may: returns why it could not, empty when it is made; the test
// then skips with that reason.
inline std::string UtworzUrzadzenie(const std::filesystem::path& p) {
    if (::geteuid() != 0) return "making a device node needs root; the device case is skipped";
    if (::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        return std::string("mknod(") + p.string() + "): " + std::strerror(errno) + "; the device case is skipped";
    return {};
}

} // namespace kantrix
