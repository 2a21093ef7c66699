/*
 * Finds slot files, loads them into memory and runs work over many of them in threads. ZbierzPliki
 * searches the given paths with a Zbieracz, which puts a folder it cannot read into the result as
 * an entry with an error text instead of stopping. WczytajPlik loads one file and gives either its
 * bytes or an error, and both word system errors through OpisBleduSystemu. Rownolegle knows
 * nothing of files: it calls a function for the indexes 0 to n - 1 and returns when its threads
 * have ended.
 */
#include "sprawdz/Pliki.h"

#include "sprawdz/Polskie.h"
#include "storage/ObrazPliku.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <set>
#include <thread>

namespace kantrix::sprawdz {

namespace fs = std::filesystem;

namespace {

// Only the letters A to Z are lowered, whatever the locale, so ".ORX" and ".Orx" match too.
bool PlikZapisowPoNazwie(const fs::path& p) {
    std::string roz = p.extension().string();
    std::transform(roz.begin(), roz.end(), roz.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return roz == ".orx";
}

// State of one search across all arguments. The two sets make a file or folder that can be reached
// by several paths count once.
struct Zbieracz {
    std::vector<Wejscie> wynik;
    std::set<fs::path> widziane;     // files, by their canonical path
    std::set<fs::path> przegladane;  // folders, by their canonical path

    void Dodaj(const fs::path& p, std::string blad = {}) {
        std::error_code ec;
        // weakly_canonical also accepts a path whose end does not exist, so missing files get a
        // key too. Where it fails, the path is only tidied as text. The first path found for a key
        // is the one that is kept.
        fs::path klucz = fs::weakly_canonical(p, ec);
        if (ec) klucz = p.lexically_normal();
        if (widziane.insert(klucz).second) wynik.push_back({p, std::move(blad)});
    }

    void Folder(const fs::path& katalog) {
        std::error_code ec;
        const fs::path klucz = fs::canonical(katalog, ec);
        if (ec) {
            Dodaj(katalog, "nie można odczytać folderu: " + OpisBleduSystemu(ec.value(), katalog));
            return;
        }
        // The folder is noted before its content is searched, which is what ends a cycle of links.
        // A folder met again without a link, such as an argument given twice, is passed over
        // without an entry.
        if (!przegladane.insert(klucz).second) {
            // A link back into a folder being searched: searched once.
            if (fs::is_symlink(fs::symlink_status(katalog, ec)))
                Dodaj(katalog, "pętla dowiązań: folder prowadzi do folderu już przeszukanego");
            return;
        }
        fs::directory_iterator it(katalog, ec);
        if (ec) {
            Dodaj(katalog, "nie można odczytać folderu: " + OpisBleduSystemu(ec.value(), katalog));
            return;
        }
        // Files are added before subfolders are entered, so a file that can also be reached deeper
        // down keeps its path from this folder.
        std::vector<fs::path> pliki, foldery;
        for (const fs::directory_iterator koniec; it != koniec; it.increment(ec)) {
            if (ec) {
                Dodaj(katalog, "folder odczytany tylko w części: " + OpisBleduSystemu(ec.value(), katalog));
                break;
            }
            // A separate error code, so that a bad entry does not look like a failure of the
            // folder listing. status follows links, so a link to a folder is searched like a
            // folder.
            std::error_code ecStanu;
            const fs::path& p = it->path();
            const auto stan = fs::status(p, ecStanu);
            if (!ecStanu && fs::is_directory(stan))
                foldery.push_back(p);
            else if (PlikZapisowPoNazwie(p))
                pliki.push_back(p); // a broken or looping link too: reading it says so
            else if (ecStanu && ecStanu != std::errc::no_such_file_or_directory &&
                     fs::is_symlink(fs::symlink_status(p, ecStanu)))
                Dodaj(p, OpisBleduSystemu(ELOOP, p)); // a looping link, perhaps to a folder
        }
        for (const fs::path& p : pliki)
            Dodaj(p);
        for (const fs::path& f : foldery)
            Folder(f);
    }
};

} // namespace

std::vector<Wejscie> ZbierzPliki(const std::vector<std::string>& argumenty) {
    Zbieracz z;
    for (const std::string& a : argumenty) {
        const fs::path p(a);
        std::error_code ec;
        // A path that is missing or cannot be examined is not a folder here; it becomes an entry
        // and its error shows when it is read. Files named directly are taken whatever their
        // extension, which matters only inside folders.
        if (fs::is_directory(p, ec))
            z.Folder(p);
        else
            z.Dodaj(p);
    }
    // Sorting makes the result independent of the order in which the system lists a folder.
    std::stable_sort(z.wynik.begin(), z.wynik.end(), [](const Wejscie& a, const Wejscie& b) {
        return PrzedPolskie(a.plik.string(), b.plik.string());
    });
    return z.wynik;
}

std::string OpisBleduSystemu(int kod, const fs::path& plik) {
    switch (kod) {
    case EACCES:
    case EPERM: return "brak uprawnień do odczytu";
    case ELOOP: return "pętla dowiązań symbolicznych";
    case ENAMETOOLONG: return "za długa nazwa (ścieżka ponad 4096 bajtów albo nazwa ponad 255)";
    case ENOTDIR: return "brak pliku (część ścieżki nie jest folderem)";
    // Opening follows links, so a missing file and a link to a missing file give the same code.
    // lstat looks at the link itself and tells them apart.
    case ENOENT: {
        struct stat l {};
        if (::lstat(plik.c_str(), &l) == 0 && S_ISLNK(l.st_mode)) return "dowiązanie do nieistniejącego pliku";
        return "brak pliku";
    }
    default: return "błąd odczytu (kod systemu " + std::to_string(kod) + ")";
    }
}

PlikWPamieci WczytajPlik(const fs::path& plik) {
    PlikWPamieci w{plik, {}, {}};
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer. The kind of file is
    // then checked on the open descriptor, so what was checked is also what gets read.
    const int fd = ::open(plik.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        w.blad = OpisBleduSystemu(errno, plik);
        return w;
    }
    // Closes the descriptor on every way out of the function, the early returns included.
    struct Zamknij {
        int fd;
        ~Zamknij() { ::close(fd); }
    } zamknij{fd};
    struct stat s {};
    if (::fstat(fd, &s) != 0) {
        w.blad = OpisBleduSystemu(errno, plik);
        return w;
    }
    if (S_ISDIR(s.st_mode)) {
        w.blad = "to folder, nie plik";
        return w;
    }
    if (!S_ISREG(s.st_mode)) {
        w.blad = "to nie jest zwykły plik";
        return w;
    }
    const auto rozmiar = static_cast<std::uint64_t>(s.st_size);
    // A slot file ends at its last block; what lies beyond is never read.
    w.bajty.resize(static_cast<std::size_t>(std::min(rozmiar, MaksRozmiarPlikuZapisow)));
    std::size_t jest = 0;
    // read may give fewer bytes than asked, so it is repeated until the buffer is full or the file
    // ends; a call interrupted by a signal is tried again.
    while (jest < w.bajty.size()) {
        const ssize_t n = ::read(fd, w.bajty.data() + jest, w.bajty.size() - jest);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            w.blad = OpisBleduSystemu(errno, plik);
            w.bajty.clear();
            return w;
        }
        if (n == 0) break; // the file was shortened meanwhile
        jest += static_cast<std::size_t>(n);
    }
    w.bajty.resize(jest);
    // Only the bytes of the signature are copied for this test. It comes before the length test,
    // so a long enough foreign file is called foreign and not damaged.
    const auto naSygnature = std::min<std::size_t>(jest, PlikZapisow::RozmiarSygnatury);
    const ObrazPliku poczatek(std::vector<std::uint8_t>(w.bajty.begin(), w.bajty.begin() + naSygnature), plik);
    if (!poczatek.MaSygnature()) {
        w.blad = jest < PlikZapisow::RozmiarSygnatury ? "plik za krótki: to nie jest plik zapisów"
                                                      : "to nie jest plik zapisów (obcy nagłówek)";
    } else if (jest < PlikZapisow::OffsetBlokow) {
        w.blad = "plik uszkodzony: za krótki (" + std::to_string(jest) + " B)";
    }
    // The caller gets either bytes or an error text, not both.
    if (!w.blad.empty()) w.bajty.clear();
    return w;
}

// `praca` is called from several threads at once and must allow for that. An index is given out at
// most once, and after an exception some may not be run at all.
void Rownolegle(std::size_t n, unsigned watki, const std::function<void(std::size_t)>& praca,
                std::ostream* postep) {
    if (n == 0) return;
    // hardware_concurrency may answer 0, so at least one thread is used. More threads than items
    // would have nothing to do.
    if (watki == 0) watki = std::max(1u, std::thread::hardware_concurrency());
    if (watki > n) watki = static_cast<unsigned>(n);

    std::atomic<std::size_t> nastepny{0};
    std::atomic<bool> przerwane{false};
    std::mutex m;
    std::condition_variable cv;
    std::size_t gotowe = 0;
    std::exception_ptr blad;

    auto robotnik = [&] {
        for (;;) {
            if (przerwane.load(std::memory_order_relaxed)) return;
            const std::size_t i = nastepny.fetch_add(1, std::memory_order_relaxed);
            if (i >= n) return;
            try {
                praca(i);
            } catch (...) {
                // Only the first exception is kept. The flag stops the other threads before they
                // take another index, but a call already running is finished.
                std::lock_guard<std::mutex> l(m);
                if (!blad) blad = std::current_exception();
                przerwane = true;
            }
            std::lock_guard<std::mutex> l(m);
            ++gotowe;
            cv.notify_one();
        }
    };

    std::vector<std::thread> pula;
    pula.reserve(watki);
    for (unsigned w = 0; w < watki; ++w)
        pula.emplace_back(robotnik);

    using Zegar = std::chrono::steady_clock;
    const auto start = Zegar::now();
    bool pokazany = false;
    {
        std::unique_lock<std::mutex> l(m);
        while (gotowe < n && !przerwane) {
            // The time limit wakes this thread even when no item has finished, so the progress
            // line still appears during long items.
            cv.wait_for(l, std::chrono::milliseconds(100));
            if (postep && gotowe < n && Zegar::now() - start > std::chrono::seconds(1)) {
                *postep << "\rPrzetworzono " << gotowe << " z " << n << " plików" << std::flush;
                pokazany = true;
            }
        }
    }
    // The threads use this function's local variables, so all must have ended before the exception
    // is passed on or the function returns.
    for (auto& t : pula)
        t.join();
    // Erased only if it was shown, which also means that `postep` is not null here.
    if (pokazany) *postep << "\r\033[K" << std::flush;
    if (blad) std::rethrow_exception(blad);
}

} // namespace kantrix::sprawdz
