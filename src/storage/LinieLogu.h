#pragma once
// Turning the text of a saved work log into the lines the log viewer shows.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kantrix {

// A viewer line keeps at most this many characters; the rest up to the next
// line break is dropped.
inline constexpr std::size_t MaksDlugoscLiniiLogu = 80;
// The viewer shows a long log this many blocks at a time.
inline constexpr std::size_t BlokiNaKawalek = 10;

// Builds lines from log bytes (Windows-1250): byte 13 ends a line, every
// other byte is kept while the line is shorter than 80 characters.
class SkladaczLinii {
public:
    void Dodaj(std::string_view bajty);
    // The finished lines (UTF-8) collected since the last call.
    std::vector<std::string> OdbierzLinie();
    // Adds the unfinished line, if it holds anything, to the finished ones.
    void DomknijLinie();

private:
    std::vector<std::string> gotowe_;
    std::string biezaca_; // Windows-1250
};

// The viewer's chunks for a log given as the significant bytes of its
// blocks in order: one chunk per ten blocks, then a last chunk with the text
// after the last line break of the tenth, twentieth... block (and the rest
// of the log). A log of exactly ten blocks thus gives two chunks.
// When `niepelny` (the file ended before the log did, or is damaged), the
// last chunk ends with the line TekstBrakuResztyLogu; when `pelny` (the log
// was cut because the file had no room left), with TekstPelnegoLogu.
std::vector<std::vector<std::string>> KawalkiLogu(const std::vector<std::string>& bloki,
                                                  bool niepelny = false, bool pelny = false);

// The line under a log that the file holds only in part.
inline constexpr std::string_view TekstBrakuResztyLogu =
    "***** Dalszej części logu brak: plik jest uszkodzony lub ucięty. *****";
// The line under a log that was cut because the file was full.
inline constexpr std::string_view TekstPelnegoLogu =
    "***** Dalszej części logu brak: w pliku zabrakło miejsca na log. *****";

// The six lines shown under the log that is still being written: two empty
// lines, 60 asterisks, the time, the grade and the error count.
std::vector<std::string> PodsumowanieNaZywo(std::string_view czas, int ocena, int liczbaBledow);

} // namespace kantrix
