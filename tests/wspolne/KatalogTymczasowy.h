/*
 * Names a folder after the running gtest test and the process id, empties it, and builds paths
 * inside it; two free functions read and write whole files as bytes.
 */
#pragma once
// A fresh temporary folder per test, removed with everything in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace kantrix {

class KatalogTymczasowy {
public:
    KatalogTymczasowy() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string nazwa = "kantrix_";
        if (test) nazwa += std::string(test->test_suite_name()) + "_" + test->name();
        // Parameterized tests have '/' in their names, which would otherwise split the name into
        // nested folders.
        for (char& c : nazwa)
            if (c == '/') c = '_';
        // The process id keeps parallel runs apart. Two objects in one test get the same path, so
        // the second empties the first one's folder.
        sciezka_ = std::filesystem::temp_directory_path() / (nazwa + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(sciezka_);
        std::filesystem::create_directories(sciezka_);
    }
    ~KatalogTymczasowy() {
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor ends the program.
        std::error_code ec;
        std::filesystem::remove_all(sciezka_, ec);
    }
    KatalogTymczasowy(const KatalogTymczasowy&) = delete;
    KatalogTymczasowy& operator=(const KatalogTymczasowy&) = delete;

    std::filesystem::path operator/(const std::string& plik) const { return sciezka_ / plik; }
    const std::filesystem::path& sciezka() const { return sciezka_; }

private:
    std::filesystem::path sciezka_;
};

// A file that cannot be opened gives an empty vector, just like an empty file.
inline std::vector<std::uint8_t> CzytajCalyPlik(const std::filesystem::path& plik) {
    std::ifstream f(plik, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void ZapiszCalyPlik(const std::filesystem::path& plik, const std::vector<std::uint8_t>& bajty) {
    std::ofstream f(plik, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
}

} // namespace kantrix
