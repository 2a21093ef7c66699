#include "storage/DostepDoPliku.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kantrix {

namespace {

using Sciezka = std::filesystem::path;

constexpr int ProbyBlokady = DostepDoPliku::ProbyBlokady;
constexpr long PrzerwaBlokadyNs = 25'000'000;
// How often a name that another program keeps replacing is opened again.
constexpr int ProbyOtwarcia = 10;
// How often an unlink that failed is tried again.
constexpr int ProbyUsuniecia = 3;
// A rollback record longer than this is not one of ours.
constexpr std::uint64_t NajdluzszyRekord = 64u << 20;

// Files this program found where the file system has no locks, and those
// the user has been warned about.
std::set<std::string>& BezBlokad() {
    static std::set<std::string> s;
    return s;
}
std::set<std::string>& Ostrzezone() {
    static std::set<std::string> s;
    return s;
}
std::string Klucz(const Sciezka& plik) {
    std::error_code ec;
    const Sciezka c = std::filesystem::weakly_canonical(plik, ec);
    return (ec ? plik : c).string();
}

bool Usun(SystemPlikow& sys, const Sciezka& plik) {
    for (int proba = 0; proba < ProbyUsuniecia; ++proba)
        if (sys.Usun(plik.c_str()) == 0 || errno == ENOENT) return true;
    return false;
}

void Odczekaj() {
    timespec t{0, PrzerwaBlokadyNs};
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

[[noreturn]] void OdrzucRodzaj(mode_t tryb, const Sciezka& plik) {
    using R = BladPliku::Rodzaj;
    if (S_ISDIR(tryb)) throw BladPliku(R::Katalog, plik);
    if (S_ISFIFO(tryb)) throw BladPliku(R::Lacze, plik);
    if (S_ISSOCK(tryb)) throw BladPliku(R::Gniazdo, plik);
    throw BladPliku(R::Urzadzenie, plik);
}

// The name the file really has: a rename must replace the file a symbolic
// link points to, not the link.
Sciezka CelDowiazania(SystemPlikow& sys, const Sciezka& plik) {
    struct stat st {};
    if (sys.Lstat(plik.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return plik;
    std::error_code ec;
    Sciezka cel = std::filesystem::canonical(plik, ec);
    return ec ? plik : cel;
}

Sciezka Folder(const Sciezka& plik) {
    return plik.has_parent_path() ? plik.parent_path() : Sciezka(".");
}

std::string PrzedrostekTymczasowych(const Sciezka& plik) {
    return "." + plik.filename().string() + ".zapis-";
}

// A fresh temporary file next to `plik`, ".NAME.zapis-PID-N", locked while
// it is written; its name is returned in `nazwa`.
int UtworzTymczasowy(SystemPlikow& sys, const Sciezka& plik, Sciezka& nazwa) {
    static unsigned licznik = 0;
    for (int proba = 0; proba < 100; ++proba) {
        nazwa = Folder(plik) / (PrzedrostekTymczasowych(plik) + std::to_string(::getpid()) + "-" +
                                std::to_string(++licznik));
        const int fd = sys.Otworz(nazwa.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) (void)sys.Zablokuj(fd, F_WRLCK);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The process number in ".NAME.zapis-PID-N", or 0 when the name is not one.
pid_t ProcesTymczasowego(std::string_view nazwa, std::string_view przedrostek) {
    if (!nazwa.starts_with(przedrostek)) return 0;
    nazwa.remove_prefix(przedrostek.size());
    const auto minus = nazwa.find('-');
    if (minus == 0 || minus == std::string_view::npos || minus + 1 == nazwa.size()) return 0;
    const auto cyfry = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!cyfry(nazwa.substr(0, minus)) || !cyfry(nazwa.substr(minus + 1)) || minus > 9) return 0;
    return static_cast<pid_t>(std::stol(std::string(nazwa.substr(0, minus))));
}

// Removes the temporary files of `plik` that a program left behind when it
// was killed between making one and renaming it: those of a program that no
// longer runs on this machine (or of this one: it writes one file at a
// time), unless some program still holds one's lock.
void UsunPozostawioneTymczasowe(SystemPlikow& sys, const Sciezka& plik) {
    const std::string przedrostek = PrzedrostekTymczasowych(plik);
    std::vector<Sciezka> porzucone;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(Folder(plik), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const pid_t pid = ProcesTymczasowego(it->path().filename().string(), przedrostek);
        if (pid <= 0 || (pid != ::getpid() && sys.ProcesDziala(pid))) continue;
        porzucone.push_back(it->path());
    }
    for (const Sciezka& t : porzucone) {
        const int fd = sys.Otworz(t.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC, 0);
        if (fd < 0) continue;
        struct stat st {};
        bool usun = sys.Fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        if (usun && sys.Zablokuj(fd, F_WRLCK) != 0)
            usun = errno != EAGAIN && errno != EACCES && errno != EINTR; // held: still being written
        sys.Zamknij(fd);
        if (usun) (void)Usun(sys, t);
    }
}

void PiszWszystko(SystemPlikow& sys, int fd, std::uint64_t offset, std::span<const std::uint8_t> bajty,
                  const Sciezka& plik) {
    while (!bajty.empty()) {
        const ssize_t r = sys.Pisz(fd, bajty.data(), bajty.size(), static_cast<off_t>(offset));
        if (r < 0) throw BladPliku(BladPliku::Rodzaj::Zapis, plik, errno);
        if (r == 0) throw BladPliku(BladPliku::Rodzaj::Zapis, plik, ENOSPC);
        bajty = bajty.subspan(static_cast<std::size_t>(r));
        offset += static_cast<std::uint64_t>(r);
    }
}

void UtrwalFolder(SystemPlikow& sys, const Sciezka& plik) {
    const int fd = sys.Otworz(Folder(plik).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    // The rename is done; a folder that cannot be flushed changes nothing more.
    (void)sys.Utrwal(fd);
    sys.Zamknij(fd);
}

// A temporary file with the bytes, flushed and closed. On failure it is
// removed again and the failure thrown.
Sciezka ZapiszTymczasowy(SystemPlikow& sys, const Sciezka& plik, std::span<const std::uint8_t> bajty,
                         const struct stat* wzor) {
    Sciezka tymczasowy;
    const int fd = UtworzTymczasowy(sys, plik, tymczasowy);
    if (fd < 0) throw BladPliku(BladPliku::Rodzaj::Zapis, plik, errno);
    try {
        // The replaced file's permissions stay; a new file gets the user's defaults.
        if (wzor != nullptr) (void)sys.UstawPrawa(fd, wzor->st_mode & 07777);
        PiszWszystko(sys, fd, 0, bajty, plik);
        if (sys.Utrwal(fd) != 0) throw BladPliku(BladPliku::Rodzaj::Zapis, plik, errno);
    } catch (const BladPliku&) {
        sys.Zamknij(fd);
        (void)Usun(sys, tymczasowy);
        throw;
    }
    // A network file system may report a failed write only here.
    if (sys.Zamknij(fd) != 0) {
        const int kod = errno;
        (void)Usun(sys, tymczasowy);
        throw BladPliku(BladPliku::Rodzaj::Zapis, plik, kod);
    }
    return tymczasowy;
}

// --- rollback records of the in-place path ---------------------------------

std::uint64_t Skrot(std::span<const std::uint8_t> b) {
    // FNV-1a, 64 bits.
    std::uint64_t h = 0xcbf29ce484222325u;
    for (std::uint8_t c : b)
        h = (h ^ c) * 0x100000001b3u;
    return h;
}

std::string NazwaHosta() {
    char n[256] = {};
    if (::gethostname(n, sizeof n - 1) != 0) return {};
    return n;
}

// What a change in place overwrites, kept where the user can write until the
// change is on the disk: the file's identity and name, who wrote it, the old
// bytes and where they go, the old and new length, and a digest of the new
// bytes (a change found complete is not undone).
} // namespace

struct RekordCofniecia {
    std::uint64_t urzadzenie = 0, wezel = 0;
    std::int64_t pid = 0;
    std::string host, sciezka;
    std::uint64_t dlugoscStara = 0, dlugoscNowa = 0, od = 0, ileNowych = 0, skrotNowych = 0;
    std::vector<std::uint8_t> stare;
};

namespace {


constexpr std::array<std::uint8_t, 8> ZnakRekordu{'K', 'X', 'C', 'O', 'F', 'N', '0', '1'};

void DopiszLiczbe(std::vector<std::uint8_t>& b, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void DopiszTekst(std::vector<std::uint8_t>& b, std::string_view t) {
    DopiszLiczbe(b, t.size());
    b.insert(b.end(), t.begin(), t.end());
}

std::vector<std::uint8_t> Koduj(const RekordCofniecia& r) {
    std::vector<std::uint8_t> b(ZnakRekordu.begin(), ZnakRekordu.end());
    for (std::uint64_t v : {r.urzadzenie, r.wezel, static_cast<std::uint64_t>(r.pid), r.dlugoscStara,
                            r.dlugoscNowa, r.od, r.ileNowych, r.skrotNowych})
        DopiszLiczbe(b, v);
    DopiszTekst(b, r.host);
    DopiszTekst(b, r.sciezka);
    DopiszLiczbe(b, r.stare.size());
    b.insert(b.end(), r.stare.begin(), r.stare.end());
    DopiszLiczbe(b, Skrot(b)); // a record cut short by a crash does not match
    return b;
}

std::optional<RekordCofniecia> Dekoduj(std::span<const std::uint8_t> b) {
    if (b.size() < ZnakRekordu.size() + 8 || !std::equal(ZnakRekordu.begin(), ZnakRekordu.end(), b.begin()))
        return std::nullopt;
    std::uint64_t skrot = 0;
    for (int i = 0; i < 8; ++i)
        skrot |= std::uint64_t{b[b.size() - 8 + std::size_t(i)]} << (8 * i);
    if (Skrot(b.first(b.size() - 8)) != skrot) return std::nullopt;
    std::size_t p = ZnakRekordu.size();
    const std::size_t koniec = b.size() - 8;
    bool dobry = true;
    auto liczba = [&] {
        std::uint64_t v = 0;
        if (p + 8 > koniec) {
            dobry = false;
            return v;
        }
        for (int i = 0; i < 8; ++i)
            v |= std::uint64_t{b[p + std::size_t(i)]} << (8 * i);
        p += 8;
        return v;
    };
    auto bajty = [&] {
        const std::uint64_t n = liczba();
        if (!dobry || n > koniec - p) {
            dobry = false;
            return std::span<const std::uint8_t>{};
        }
        const auto w = b.subspan(p, static_cast<std::size_t>(n));
        p += static_cast<std::size_t>(n);
        return w;
    };
    RekordCofniecia r;
    r.urzadzenie = liczba();
    r.wezel = liczba();
    r.pid = static_cast<std::int64_t>(liczba());
    r.dlugoscStara = liczba();
    r.dlugoscNowa = liczba();
    r.od = liczba();
    r.ileNowych = liczba();
    r.skrotNowych = liczba();
    const auto host = bajty();
    r.host.assign(host.begin(), host.end());
    const auto sciezka = bajty();
    r.sciezka.assign(sciezka.begin(), sciezka.end());
    const auto stare = bajty();
    r.stare.assign(stare.begin(), stare.end());
    if (!dobry || p != koniec) return std::nullopt;
    return r;
}

// Where the record of the file with this status is kept; empty when the
// user has no state folder.
Sciezka SciezkaRekordu(SystemPlikow& sys, const struct stat& st) {
    const Sciezka katalog = sys.KatalogStanu();
    if (katalog.empty()) return {};
    return katalog / ("cofnij-" + std::to_string(static_cast<std::uint64_t>(st.st_dev)) + "-" +
                      std::to_string(static_cast<std::uint64_t>(st.st_ino)));
}

// Makes the state folder and its parents, private to the user.
void UtworzKatalogi(SystemPlikow& sys, const Sciezka& katalog) {
    Sciezka czesc;
    for (const auto& element : katalog) {
        czesc /= element;
        if (czesc == czesc.root_path()) continue;
        (void)sys.UtworzKatalog(czesc.c_str(), 0700);
    }
}

} // namespace

bool SprawdzRodzaj(SystemPlikow& sys, const Sciezka& plik) {
    struct stat st {};
    if (sys.Stat(plik.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        throw BladPliku(BladPliku::Rodzaj::Otwarcie, plik, errno);
    }
    if (!S_ISREG(st.st_mode)) OdrzucRodzaj(st.st_mode, plik);
    return true;
}

DostepDoPliku::DostepDoPliku(SystemPlikow& sys, const Sciezka& plik, Tryb tryb) : sys_(sys), plik_(plik) {
    otworz(tryb);
    // A change in place that a killed program left half done is undone
    // before anybody reads the file; that takes the exclusive lock.
    if (!jestRekord()) return;
    if (tryb == Tryb::Zapis) {
        przywroc();
        return;
    }
    zamknij();
    try {
        DostepDoPliku doZapisu(sys_, plik_, Tryb::Zapis);
    } catch (const BladPliku&) {
        // Not ours to write (or held just now): the file is read as it is.
    }
    otworz(tryb);
}

void DostepDoPliku::otworz(Tryb tryb) {
    using R = BladPliku::Rodzaj;
    const int flagi = (tryb == Tryb::Zapis ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const short blokada = tryb == Tryb::Zapis ? F_WRLCK : F_RDLCK;
    for (int otwarcie = 0;; ++otwarcie) {
        // Never open what is not a plain file: a named pipe would wait for a writer.
        if (!SprawdzRodzaj(sys_, plik_)) throw BladPliku(R::Otwarcie, plik_, ENOENT);
        fd_ = sys_.Otworz(plik_.c_str(), flagi, 0);
        if (fd_ < 0) {
            if (errno == EISDIR) throw BladPliku(R::Katalog, plik_);
            throw BladPliku(R::Otwarcie, plik_, errno);
        }
        int proba = 0;
        zablokowany_ = true;
        while (sys_.Zablokuj(fd_, blokada) != 0) {
            const int kod = errno;
            // Anything but a lock held elsewhere (a file system without locks
            // answers ENOLCK, say): the file is used unlocked rather than not
            // at all, and the user is warned (OdbierzBrakBlokad).
            if (kod != EAGAIN && kod != EACCES && kod != EINTR) {
                zablokowany_ = false;
                break;
            }
            if (++proba >= ProbyBlokady) {
                zamknij();
                throw BladPliku(R::Zajety, plik_, kod);
            }
            Odczekaj();
        }
        // What was opened must be a plain file (the name may have changed
        // since it was looked at), and still the file under this name:
        // another program may have renamed its new version over it while we
        // waited for the lock.
        stan_ = {};
        if (sys_.Fstat(fd_, &stan_) != 0 || !S_ISREG(stan_.st_mode)) {
            const int kod = errno;
            const mode_t m = stan_.st_mode;
            zamknij();
            if (m != 0 && !S_ISREG(m)) OdrzucRodzaj(m, plik_);
            throw BladPliku(R::Otwarcie, plik_, kod);
        }
        struct stat teraz {};
        if (sys_.Stat(plik_.c_str(), &teraz) == 0 && teraz.st_dev == stan_.st_dev &&
            teraz.st_ino == stan_.st_ino) {
            if (!zablokowany_) BezBlokad().insert(Klucz(plik_));
            return;
        }
        zamknij();
        if (otwarcie + 1 >= ProbyOtwarcia) throw BladPliku(R::Zajety, plik_);
    }
}

void DostepDoPliku::zamknij() {
    // Closing the descriptor releases its lock.
    if (fd_ >= 0) sys_.Zamknij(fd_);
    fd_ = -1;
}

DostepDoPliku::~DostepDoPliku() {
    zamknij();
}

void DostepDoPliku::Odswiez() {
    if (sys_.Fstat(fd_, &stan_) != 0) throw BladPliku(BladPliku::Rodzaj::Odczyt, plik_, errno);
}

std::size_t DostepDoPliku::CzytajIle(std::uint64_t offset, std::span<std::uint8_t> bajty) const {
    std::size_t razem = 0;
    while (razem < bajty.size()) {
        const ssize_t r =
            sys_.Czytaj(fd_, bajty.data() + razem, bajty.size() - razem, static_cast<off_t>(offset + razem));
        if (r < 0) throw BladPliku(BladPliku::Rodzaj::Odczyt, plik_, errno);
        if (r == 0) break;
        razem += static_cast<std::size_t>(r);
    }
    return razem;
}

void DostepDoPliku::Czytaj(std::uint64_t offset, std::span<std::uint8_t> bajty) const {
    if (CzytajIle(offset, bajty) != bajty.size()) throw BladPliku(BladPliku::Rodzaj::Odczyt, plik_);
}

std::vector<std::uint8_t> DostepDoPliku::CzytajCaly() const {
    std::vector<std::uint8_t> bajty(static_cast<std::size_t>(Rozmiar()));
    bajty.resize(CzytajIle(0, bajty));
    return bajty;
}

void DostepDoPliku::Pisz(std::uint64_t offset, std::span<const std::uint8_t> bajty) {
    PiszWszystko(sys_, fd_, offset, bajty, plik_);
}

void DostepDoPliku::Utrwal() {
    if (sys_.Utrwal(fd_) != 0) throw BladPliku(BladPliku::Rodzaj::Zapis, plik_, errno);
}

void DostepDoPliku::UtrwalBezBledu() {
    (void)sys_.Utrwal(fd_);
}

void DostepDoPliku::Zastap(std::span<const std::uint8_t> bajty, std::span<const std::uint8_t> stare) {
    const Sciezka cel = CelDowiazania(sys_, plik_);
    // Under the file's lock nobody is writing a temporary file of it: any
    // that a killed program left goes now.
    UsunPozostawioneTymczasowe(sys_, cel);
    Sciezka tymczasowy;
    try {
        tymczasowy = ZapiszTymczasowy(sys_, cel, bajty, &stan_);
    } catch (const BladPliku& blad) {
        // Only making the temporary file fails so: the folder is not ours to write.
        if (blad.kod() != EACCES && blad.kod() != EPERM) throw;
        zastapNaMiejscu(bajty, stare);
        return;
    }
    if (sys_.ZmienNazwe(tymczasowy.c_str(), cel.c_str()) != 0) {
        const int kod = errno;
        (void)Usun(sys_, tymczasowy);
        throw BladPliku(BladPliku::Rodzaj::Zapis, plik_, kod);
    }
    UtrwalFolder(sys_, cel);
}

void DostepDoPliku::zastapNaMiejscu(std::span<const std::uint8_t> bajty,
                                    std::span<const std::uint8_t> stare) {
    using R = BladPliku::Rodzaj;
    std::size_t od = 0, dokad = bajty.size();
    if (!stare.empty()) {
        const std::size_t wspolne = std::min(bajty.size(), stare.size());
        while (od < wspolne && bajty[od] == stare[od])
            ++od;
        if (bajty.size() == stare.size())
            while (dokad > od && bajty[dokad - 1] == stare[dokad - 1])
                --dokad;
    }
    const std::uint64_t dlugosc = Rozmiar();
    const bool skroc = dlugosc > bajty.size();
    if (dokad <= od && !skroc) return;

    // The rollback record: the bytes about to be overwritten (or cut off),
    // read from the file itself, flushed to the disk before the file is touched.
    RekordCofniecia r;
    r.urzadzenie = static_cast<std::uint64_t>(stan_.st_dev);
    r.wezel = static_cast<std::uint64_t>(stan_.st_ino);
    r.pid = ::getpid();
    r.host = NazwaHosta();
    std::error_code ec;
    const Sciezka bezwzgledna = std::filesystem::absolute(plik_, ec);
    r.sciezka = (ec ? plik_ : bezwzgledna).string();
    r.dlugoscStara = dlugosc;
    r.dlugoscNowa = bajty.size();
    r.od = od;
    r.ileNowych = dokad > od ? dokad - od : 0;
    r.skrotNowych = Skrot(bajty.subspan(od, static_cast<std::size_t>(r.ileNowych)));
    const std::uint64_t koniecStarych = (bajty.size() == dlugosc && !stare.empty()) ? dokad : dlugosc;
    if (koniecStarych > od) {
        r.stare.resize(static_cast<std::size_t>(koniecStarych - od));
        r.stare.resize(CzytajIle(od, r.stare));
    }
    const Sciezka rekord = SciezkaRekordu(sys_, stan_);
    if (rekord.empty()) throw BladPliku(R::Zapis, plik_, ENOENT);
    UtworzKatalogi(sys_, rekord.parent_path());
    {
        const auto zapis = Koduj(r);
        const int fd = sys_.Otworz(rekord.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) throw BladPliku(R::Zapis, plik_, errno);
        try {
            PiszWszystko(sys_, fd, 0, zapis, plik_);
            if (sys_.Utrwal(fd) != 0) throw BladPliku(R::Zapis, plik_, errno);
        } catch (const BladPliku&) {
            sys_.Zamknij(fd);
            (void)Usun(sys_, rekord);
            throw;
        }
        if (sys_.Zamknij(fd) != 0) {
            const int kod = errno;
            (void)Usun(sys_, rekord);
            throw BladPliku(R::Zapis, plik_, kod);
        }
        UtrwalFolder(sys_, rekord);
    }
    try {
        if (dokad > od) Pisz(od, bajty.subspan(od, dokad - od));
        if (skroc && sys_.Skroc(fd_, static_cast<off_t>(bajty.size())) != 0) throw BladPliku(R::Zapis, plik_, errno);
        Utrwal();
    } catch (const BladPliku&) {
        // The old bytes go back at once; if even that fails, the record
        // stays and the next access of the file tries again.
        try {
            cofnij(r);
            (void)Usun(sys_, rekord);
        } catch (const BladPliku&) {
        }
        Odswiez();
        throw;
    }
    // On the disk: the record is no longer needed. One that cannot be
    // removed is found complete next time and only removed then.
    (void)Usun(sys_, rekord);
    Odswiez();
}

void DostepDoPliku::cofnij(const RekordCofniecia& r) {
    Pisz(r.od, r.stare);
    Odswiez();
    if (Rozmiar() != r.dlugoscStara && sys_.Skroc(fd_, static_cast<off_t>(r.dlugoscStara)) != 0)
        throw BladPliku(BladPliku::Rodzaj::Zapis, plik_, errno);
    Utrwal();
    Odswiez();
}

bool DostepDoPliku::jestRekord() {
    const Sciezka rekord = SciezkaRekordu(sys_, stan_);
    struct stat st {};
    return !rekord.empty() && sys_.Stat(rekord.c_str(), &st) == 0;
}

void DostepDoPliku::przywroc() {
    const Sciezka rekord = SciezkaRekordu(sys_, stan_);
    if (rekord.empty()) return;
    std::vector<std::uint8_t> zapis;
    {
        const int fd = sys_.Otworz(rekord.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0);
        if (fd < 0) return;
        struct stat st {};
        if (sys_.Fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            static_cast<std::uint64_t>(st.st_size) <= NajdluzszyRekord) {
            zapis.resize(static_cast<std::size_t>(st.st_size));
            std::size_t razem = 0;
            while (razem < zapis.size()) {
                const ssize_t n = sys_.Czytaj(fd, zapis.data() + razem, zapis.size() - razem,
                                              static_cast<off_t>(razem));
                if (n <= 0) break;
                razem += static_cast<std::size_t>(n);
            }
            zapis.resize(razem);
        }
        sys_.Zamknij(fd);
    }
    const auto r = Dekoduj(zapis);
    // A record cut short was being written when its program stopped: the
    // file was not touched yet.
    if (!r) {
        (void)Usun(sys_, rekord);
        return;
    }
    if (r->urzadzenie != static_cast<std::uint64_t>(stan_.st_dev) ||
        r->wezel != static_cast<std::uint64_t>(stan_.st_ino))
        return;
    // A program that still runs here may be in the middle of its change
    // (only where there are no locks: under ours nobody is); one on another
    // machine cannot be asked, and only our lock says it is not writing.
    const bool tutaj = r->host == NazwaHosta();
    const bool porzucony =
        zablokowany_ || (tutaj && (r->pid == ::getpid() || !sys_.ProcesDziala(static_cast<pid_t>(r->pid))));
    if (!porzucony) return;
    // The file of that name must be this one: after it was replaced, a file
    // with a reused identity is some other file.
    struct stat podNazwa {};
    if (sys_.Stat(r->sciezka.c_str(), &podNazwa) != 0 || podNazwa.st_dev != stan_.st_dev ||
        podNazwa.st_ino != stan_.st_ino) {
        (void)Usun(sys_, rekord);
        return;
    }
    // Complete already (killed after the change reached the file): kept.
    bool nowy = Rozmiar() == r->dlugoscNowa;
    if (nowy) {
        std::vector<std::uint8_t> teraz(static_cast<std::size_t>(r->ileNowych));
        nowy = CzytajIle(r->od, teraz) == teraz.size() && Skrot(teraz) == r->skrotNowych;
    }
    if (!nowy) cofnij(*r);
    (void)Usun(sys_, rekord);
}

bool ZapiszNowyPlik(SystemPlikow& sys, const Sciezka& plik, std::span<const std::uint8_t> bajty,
                    bool zastap) {
    using R = BladPliku::Rodzaj;
    const bool istnieje = SprawdzRodzaj(sys, plik);
    if (istnieje && !zastap) return false;
    const Sciezka cel = zastap ? CelDowiazania(sys, plik) : plik;
    UsunPozostawioneTymczasowe(sys, cel);
    const Sciezka tymczasowy = ZapiszTymczasowy(sys, cel, bajty, nullptr);
    bool utworzono = true;
    if (zastap) {
        if (sys.ZmienNazwe(tymczasowy.c_str(), cel.c_str()) != 0) {
            const int kod = errno;
            (void)Usun(sys, tymczasowy);
            throw BladPliku(R::Zapis, plik, kod);
        }
    } else if (sys.Dowiaz(tymczasowy.c_str(), cel.c_str()) == 0) {
        // The file is made; the temporary name goes (tried again if need
        // be, else by the next write's clean-up).
        (void)Usun(sys, tymczasowy);
    } else if (errno == EEXIST) {
        // Another program made it first: its file stays.
        (void)Usun(sys, tymczasowy);
        utworzono = false;
    } else {
        // A file system without hard links: a rename, after one more look.
        const int kod = errno;
        if (SprawdzRodzaj(sys, cel) || sys.ZmienNazwe(tymczasowy.c_str(), cel.c_str()) != 0) {
            (void)Usun(sys, tymczasowy);
            if (SprawdzRodzaj(sys, cel)) return false;
            throw BladPliku(R::Zapis, plik, kod);
        }
    }
    UtrwalFolder(sys, cel);
    return utworzono;
}

bool OdbierzBrakBlokad(const Sciezka& plik) {
    const std::string klucz = Klucz(plik);
    if (!BezBlokad().contains(klucz)) return false;
    return Ostrzezone().insert(klucz).second;
}

} // namespace kantrix
