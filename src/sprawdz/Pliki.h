#pragma once
// The files of a batch and how they are worked through: the slot files
// named on the command line (folders searched recursively), each read into
// memory in one piece, a pool of threads over them, and the progress line
// on standard error.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kantrix::sprawdz {

// One file of the batch; `blad` already says what is wrong when a folder
// could not be listed or a folder link leads back into itself.
struct Wejscie {
    std::filesystem::path plik;
    std::string blad;
};

// The files of the arguments: a file as named (even one that does not
// exist: reading it then reports what is wrong), a folder as its "*.orx"
// files (the extension in any letter case) at any depth, links to folders
// followed once. Every folder that cannot be listed and every looping link
// is an entry of its own with its `blad`. A file named twice, or named and
// also found in a named folder, comes once. Sorted by path in Polish order.
std::vector<Wejscie> ZbierzPliki(const std::vector<std::string>& argumenty);

// Slot files are never larger than this (all 200 blocks in use).
inline constexpr std::uint64_t MaksRozmiarPlikuZapisow = 19130 + 200 * 2000;

// A slot file read in one piece (one read call for the whole file).
struct PlikWPamieci {
    std::filesystem::path plik;
    std::string blad; // what is wrong, in Polish; empty when `bajty` is a slot file
    std::vector<std::uint8_t> bajty;
};

// Reads the file and checks it is a slot file: a regular file (no FIFO or
// device is opened for reading), readable, with the signature and the
// fixed part whole. Never throws.
PlikWPamieci WczytajPlik(const std::filesystem::path& plik);

// The Polish text for a failed system call on a path (permission, loop of
// links, name too long, missing file).
std::string OpisBleduSystemu(int kod, const std::filesystem::path& plik);

// Runs praca(0) ... praca(n - 1) on `watki` threads (0: one a core). Each
// index runs once; the caller keeps each result at its index, so the order
// of the output never depends on the threads. When `postep` is given and
// the work lasts more than a second, a line "Przetworzono k z n plików" is
// kept up to date on it and cleared at the end. An exception thrown by
// praca is rethrown here once every thread has stopped.
void Rownolegle(std::size_t n, unsigned watki, const std::function<void(std::size_t)>& praca,
                std::ostream* postep = nullptr);

} // namespace kantrix::sprawdz
