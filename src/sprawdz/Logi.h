#pragma once
// What the work logs of a slot file say: one summary a log.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kantrix::sprawdz {

struct OpisLogu {
    int numer = 0;             // 1 to 5
    std::string opis;          // the log slot's description (UTF-8)
    std::string data;          // the header's date text ("2024-03-12"), empty without a header
    std::string godzina;       // the summary's time, empty without a summary
    long long cykle = 0;       // microinstructions logged (cycle separators)
    long long bledy = 0;       // wrong answers (the summary's count when there is one)
    int ocena = 5;             // the summary's grade, else the grade for the error count
    bool podsumowanie = false; // the simulation was ended with a summary
    bool niezaliczony = false; // the tenth error came: the failing grade
};

// Reads the log text (Windows-1250, the significant bytes of its blocks in
// order) into a summary; numer and opis are left to the caller.
OpisLogu AnalizujLog(const std::vector<std::string>& bloki);

struct LogiPliku {
    std::filesystem::path plik;
    std::string blad; // what is wrong with the file; empty when it was read
    std::vector<OpisLogu> logi;
};

// Every work log of the slot file in log-number order. A missing, foreign,
// short or unreadable file gives `blad` and no logs; it never throws.
LogiPliku CzytajLogi(const std::filesystem::path& plik);

// The Polish text saying why a slot file could not be read; empty when it
// is one (used by every command).
std::string BladOdczytu(const std::filesystem::path& plik);

} // namespace kantrix::sprawdz
