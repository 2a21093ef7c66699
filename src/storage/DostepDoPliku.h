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
//   written into the file in one write instead (see Zastap), guarded by a
//   rollback record in the user's state folder.
// - A temporary file ".NAME.zapis-PID-N" is locked while it is written. One
//   that a killed program left behind (its program no longer runs, nobody
//   holds its lock) is removed by the next write of NAME.
//
// One writer at a time: every access takes an advisory fcntl lock on the
// whole file (shared for reading, exclusive for writing) without waiting
// more than about half a second; a file another program holds is refused
// with BladPliku::Rodzaj::Zajety. Where the file system has no locks
// (ENOLCK, ...) the file is used unlocked and OdbierzBrakBlokad says so once.
// The lock is taken on the file that is open;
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

struct RekordCofniecia;

class DostepDoPliku {
public:
    enum class Tryb { Odczyt, Zapis };
    // How often a lock held by another program is tried, 25 ms apart: its
    // saves take milliseconds, a student waiting for a notice should not
    // wait long.
    static constexpr int ProbyBlokady = 20;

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
    // new length. Before that, a rollback record (the file's identity and
    // name, the old bytes and where they go, the old length) is written to
    // the user's state folder (SystemPlikow::KatalogStanu) and flushed; after
    // the file is flushed the record is removed. A failure puts the old bytes
    // back at once; the next access of a file whose record a program that no
    // longer runs left behind puts them back first. Killed or failed at any
    // call, the file reads old or new, never a mix. Without a state folder
    // to write the record to, the change fails.
    void Zastap(std::span<const std::uint8_t> bajty, std::span<const std::uint8_t> stare = {});

    // False when the file system did not lock the file.
    bool Zablokowany() const { return zablokowany_; }

private:
    void otworz(Tryb tryb);
    void zamknij();
    void zastapNaMiejscu(std::span<const std::uint8_t> bajty, std::span<const std::uint8_t> stare);
    bool jestRekord();
    void przywroc();
    void cofnij(const RekordCofniecia& r);

    SystemPlikow& sys_;
    std::filesystem::path plik_;
    int fd_ = -1;
    struct stat stan_ {};
    bool zablokowany_ = true;
};

// True once per file, the first time it is asked after an access found the
// file where the file system has no locks: the dialogs then warn that the
// file must not be used by two programs at once.
bool OdbierzBrakBlokad(const std::filesystem::path& plik);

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
