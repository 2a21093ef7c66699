/*
 * Gathers the files of a batch and runs a job for each index on a pool of threads. ZbierzPliki
 * settles the order of the files; Rownolegle hands out indices from a shared counter while the
 * calling thread waits, shows progress and finally joins the workers.
 */
#include "sprawdz/Pliki.h"

#include <algorithm>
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

// Only A to Z are lowered, independent of the locale: ".ORX" becomes ".orx". A file named just
// ".orx" has no extension and does not match.
bool PlikZapisowPoNazwie(const fs::path& p) {
    std::string roz = p.extension().string();
    std::transform(roz.begin(), roz.end(), roz.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return roz == ".orx";
}

} // namespace

std::vector<fs::path> ZbierzPliki(const std::vector<std::string>& argumenty) {
    std::vector<fs::path> wynik;
    // A file named twice, or named and also found in a named folder, is
    // worked through once, where it first comes.
    std::set<fs::path> widziane;
    const auto dodaj = [&](const fs::path& p) {
        std::error_code ec;
        // weakly_canonical also accepts a path that does not exist. The key serves only the
        // comparison; the result keeps the path as it was given.
        fs::path klucz = fs::weakly_canonical(p, ec);
        if (ec) klucz = p.lexically_normal();
        if (widziane.insert(klucz).second) wynik.push_back(p);
    };
    for (const std::string& a : argumenty) {
        const fs::path p(a);
        std::error_code ec;
        if (!fs::is_directory(p, ec)) {
            dodaj(p);
            continue;
        }
        std::vector<fs::path> znalezione;
        fs::recursive_directory_iterator it(p, fs::directory_options::skip_permission_denied, ec);
        if (ec) {
            dodaj(p);
            continue;
        }
        for (const fs::recursive_directory_iterator koniec; it != koniec; it.increment(ec)) {
            // An error during the walk ends it for this folder, and the files found so far are
            // kept.
            if (ec) break;
            std::error_code ecPliku;
            if (it->is_regular_file(ecPliku) && PlikZapisowPoNazwie(it->path()))
                znalezione.push_back(it->path());
        }
        // Directory order is unspecified, so sorting makes the result repeatable.
        std::sort(znalezione.begin(), znalezione.end());
        for (const fs::path& z : znalezione)
            dodaj(z);
    }
    return wynik;
}

void Rownolegle(std::size_t n, unsigned watki, const std::function<void(std::size_t)>& praca,
                std::ostream* postep) {
    if (n == 0) return;
    // hardware_concurrency may return 0, hence the minimum of one thread.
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
            // fetch_add gives each index to one worker only. Relaxed order is enough, because the
            // mutex and the joins make the results visible.
            const std::size_t i = nastepny.fetch_add(1, std::memory_order_relaxed);
            if (i >= n) return;
            try {
                praca(i);
            } catch (...) {
                // This lock ends with the handler, before m is taken again below; the mutex is not
                // recursive. Only the first exception is kept, and the other workers finish their
                // current index before they stop.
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
            // The timeout keeps the progress line moving during long jobs, and the loop condition
            // copes with spurious wake-ups.
            cv.wait_for(l, std::chrono::milliseconds(100));
            if (postep && gotowe < n && Zegar::now() - start > std::chrono::seconds(1)) {
                *postep << "\rPrzetworzono " << gotowe << " z " << n << " plików" << std::flush;
                pokazany = true;
            }
        }
    }
    // The workers hold references to locals of this function, so they must all end before it
    // returns or rethrows.
    for (auto& t : pula)
        t.join();
    if (pokazany) *postep << "\r\033[K" << std::flush;
    if (blad) std::rethrow_exception(blad);
}

} // namespace kantrix::sprawdz
