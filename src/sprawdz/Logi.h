#pragma once
// What the work logs of a slot file say: one summary a log.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kantrix::sprawdz {

struct OpisLogu {
    int numer = 0;             // 1 to 5
    std::string opis;          // the log slot's description (UTF-8)
    std::string data;          // the header's date as YYYY-MM-DD; empty when not a date
    std::string dataWLogu;     // the header's date as the student's machine wrote it
    std::string godzina;       // the summary's time, empty without a summary
    long long cykle = 0;       // microinstructions logged (cycle separators)
    long long bledy = 0;       // wrong answers (the summary's count when there is one)
    std::optional<int> ocena;  // known only when the log holds it or its error lines are whole
    bool podsumowanie = false; // the simulation was ended with a summary
    bool niezaliczony = false; // the failing grade was given (the tenth error)
    std::string braki;         // what the log lacks or holds wrong; empty for a whole log
};

// How the stored text of a log ends.
enum class KoniecLogu {
    Caly,          // every block the directory names is in the file
    KoniecPliku,   // the file ends before the log does
    LimitBlokow,   // the last block is the 199th and full: later text had no room
};

// Reads the log text (Windows-1250, the significant bytes of its blocks in
// order) into a summary; numer and opis are left to the caller.
OpisLogu AnalizujLog(const std::vector<std::string>& bloki, KoniecLogu koniec = KoniecLogu::Caly);

struct LogiPliku {
    std::filesystem::path plik;
    std::string blad; // what is wrong with the file; empty when it was read
    std::vector<OpisLogu> logi;
};

// Every work log of a slot file held in memory, in log-number order.
LogiPliku LogiZBajtow(const std::filesystem::path& plik, std::span<const std::uint8_t> bajty);
// Reads the file (once) and its logs. A missing, foreign, short or
// unreadable file gives `blad` and no logs; it never throws.
LogiPliku CzytajLogi(const std::filesystem::path& plik);

// The text of log `numer` as the log viewer shows it, line by line (UTF-8,
// control characters made safe); nothing when the file holds no such log.
// A log that the file holds only in part ends with the viewer's line
// saying so.
std::optional<std::vector<std::string>> LinieLogu(std::span<const std::uint8_t> bajty, int numer);

// The Polish text saying why a slot file could not be read; empty when it
// is one (used by every command).
std::string BladOdczytu(const std::filesystem::path& plik);

} // namespace kantrix::sprawdz
