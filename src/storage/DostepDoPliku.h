#pragma once
// One locked access to a slot file, and the crash-safe replacing of it.
//
// How the slot file survives a crash, a full disk or a failed write:
// - An operation that changes slots, descriptions or the directory builds
//   the whole new file in memory (at most about 400 KB), writes it to a
//   temporary file in the same folder, flushes it to the disk, and renames
//   it over the old name; the folder is flushed after. Until the rename the
//   old file is untouched, after it the new one is complete: a crash at any
//   point leaves one or the other, never a mix, and a failure removes the
//   temporary file. A new slot file is made the same way, so a stub that
//   could not be finished never appears under the name.
// - A log block is written in place: first its 2000 bytes, then its 3-byte
//   directory entry. A crash between the two loses only that block (the old
//   entry still describes the log as it was; a block rewritten in place
//   starts with the very bytes the old entry counts). Full blocks are not
//   flushed one by one, which would make logging far too slow; the flush at
//   the end of a run, or before a log is viewed, writes the block and then
//   its entry with a flush to the disk after each. An entry never crosses a
//   512-byte sector of the file, so it reaches the disk whole or not at all.
// - In a folder where no new file may be made, the changed bytes are
//   written into the file in one write instead (see Zastap).
//
// One writer at a time: every access takes an advisory fcntl lock on the
// whole file (shared for reading, exclusive for writing) without waiting
// more than about half a second; a file another program holds is refused
// with BladPliku::Rodzaj::Zajety. The lock is taken on the file that is open;
// when another program renamed a new file over the name meanwhile, the
// access opens the name again, so nobody writes into a replaced file.
//
// Only plain files are opened: a directory, named pipe, device or socket is
// refused from its status before any open, and the open itself does not
// wait (O_NONBLOCK) and checks the status again.
#include "storage/BladPliku.h"
#include "storage/SystemPlikow.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <sys/stat.h>
#include <vector>

namespace kantrix {

class DostepDoPliku {
public:
    enum class Tryb { Odczyt, Zapis };

    // Opens and locks the file, or throws BladPliku.
    DostepDoPliku(SystemPlikow& system, const std::filesystem::path& plik, Tryb tryb);
    ~DostepDoPliku();
    DostepDoPliku(const DostepDoPliku&) = delete;
    DostepDoPliku& operator=(const DostepDoPliku&) = delete;

    // The status of the open file (as of the opening or the last Odswiez).
    const struct stat& Stan() const { return stan_; }
    void Odswiez();
    std::uint64_t Rozmiar() const { return static_cast<std::uint64_t>(stan_.st_size); }

    // Exactly bajty.size() bytes at offset, or BladPliku (Odczyt).
    void Czytaj(std::uint64_t offset, std::span<std::uint8_t> bajty) const;
    // As many of them as the file holds; returns how many.
    std::size_t CzytajIle(std::uint64_t offset, std::span<std::uint8_t> bajty) const;
    std::vector<std::uint8_t> CzytajCaly() const;

    // In place, or BladPliku (Zapis).
    void Pisz(std::uint64_t offset, std::span<const std::uint8_t> bajty);
    void Utrwal();
    void UtrwalBezBledu();

    // Replaces the file's contents by `bajty` as described above. In a
    // folder where no new file may be made but the file itself may be
    // written (a shared folder prepared by a teacher, say), the bytes that
    // differ from `stare` (the contents read under this lock; empty: all of
    // them) are written in place in one write, and the file is cut to the
    // new length: a killed program still leaves the old or the new contents,
    // only a power loss in that moment may not.
    void Zastap(std::span<const std::uint8_t> bajty, std::span<const std::uint8_t> stare = {});

private:
    void zastapNaMiejscu(std::span<const std::uint8_t> bajty, std::span<const std::uint8_t> stare);

    SystemPlikow& sys_;
    std::filesystem::path plik_;
    int fd_ = -1;
    struct stat stan_ {};
};

// Writes a complete new file under the name (temporary file, flush, then a
// link that succeeds only when the name is free, or a rename over it when
// `zastap`). False when the name was taken and not `zastap`. On failure
// nothing is left under the name.
bool ZapiszNowyPlik(SystemPlikow& system, const std::filesystem::path& plik,
                    std::span<const std::uint8_t> bajty, bool zastap);

// Throws the refusal for a name that exists but is no plain file; false
// when nothing of that name exists; true for a plain file.
bool SprawdzRodzaj(SystemPlikow& system, const std::filesystem::path& plik);

} // namespace kantrix
