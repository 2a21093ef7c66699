// A slot file changed in place, where its folder takes no new file: the
// rollback record written and flushed first, the old bytes put back on a
// failure, and a record a killed program left behind undone at the next
// access.
#include "storage/DostepDoPliku.h"
#include "storage/DostepDoPlikuWspolne.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace kantrix {

using namespace dostep;

// What a change in place overwrites, kept where the user can write until the
// change is on the disk: the file's identity and name, who wrote it, the old
// bytes and where they go, the old and new length, and a digest of the new
// bytes (a change found complete is not undone).
struct RekordCofniecia {
    std::uint64_t urzadzenie = 0, wezel = 0;
    std::int64_t pid = 0;
    std::string host, sciezka;
    std::uint64_t dlugoscStara = 0, dlugoscNowa = 0, od = 0, ileNowych = 0, skrotNowych = 0;
    std::vector<std::uint8_t> stare;
};

namespace {

// A rollback record longer than this is not one of ours.
constexpr std::uint64_t NajdluzszyRekord = 64u << 20;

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

} // namespace kantrix
