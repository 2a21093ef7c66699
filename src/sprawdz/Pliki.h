#pragma once
// The files of a batch and how they are worked through: the slot files
// named on the command line (folders searched recursively), a pool of
// threads over them, and the progress line on standard error.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kantrix::sprawdz {

// The files of the arguments in order: a file as named (even one that does
// not exist: reading it then reports what is wrong), a folder as its "*.orx"
// files (the extension in any letter case) at any depth, sorted by path.
// A folder that cannot be listed gives its own path, so that it too becomes
// a row saying what is wrong.
std::vector<std::filesystem::path> ZbierzPliki(const std::vector<std::string>& argumenty);

// Runs praca(0) ... praca(n - 1) on `watki` threads (0: one a core). Each
// index runs once; the caller keeps each result at its index, so the order
// of the output never depends on the threads. When `postep` is given and
// the work lasts more than a second, a line "Przetworzono k z n plików" is
// kept up to date on it and cleared at the end. An exception thrown by
// praca is rethrown here once every thread has stopped.
void Rownolegle(std::size_t n, unsigned watki, const std::function<void(std::size_t)>& praca,
                std::ostream* postep = nullptr);

} // namespace kantrix::sprawdz
