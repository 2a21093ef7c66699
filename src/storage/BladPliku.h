#pragma once
// A failed operation on a slot file: which file, what went wrong, and the
// notice text that tells the user so (UTF-8, naming the file).
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kantrix {

class BladPliku : public std::runtime_error {
public:
    enum class Rodzaj : std::uint8_t {
        Otwarcie,   // missing, or not ours to open (permissions)
        Odczyt,     // shorter than the record asked for, or unreadable
        Zapis,      // could not be written (the disk is full, ...)
        Zajety,     // another program holds the file's lock
        Katalog,    // the name is not a plain file but a directory,
        Lacze,      // ... a named pipe,
        Urzadzenie, // ... a device,
        Gniazdo,    // ... or a socket
        ObcyFormat, // larger than any slot file can be: not a slot file
        Niezapisany, // log text that could not be written before the program ended
    };
    // `kod`: the system's error number where there is one (0 otherwise).
    BladPliku(Rodzaj rodzaj, const std::filesystem::path& plik, int kod = 0);
    // Log `numerLogu` of the file lost its last `bajtow` bytes of text.
    static BladPliku NiezapisanyLog(const std::filesystem::path& plik, int numerLogu, std::size_t bajtow);
    Rodzaj rodzaj() const { return rodzaj_; }
    const std::filesystem::path& plik() const { return plik_; }
    int kod() const { return kod_; }

private:
    BladPliku(Rodzaj rodzaj, const std::filesystem::path& plik, const std::string& tekst);
    Rodzaj rodzaj_;
    std::filesystem::path plik_;
    int kod_;
};

} // namespace kantrix
