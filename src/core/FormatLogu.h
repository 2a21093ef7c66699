#pragma once
// The labels and lines of the work log, written once for the writer
// (LogPracy), the viewer's live summary (LinieLogu) and the checker's reader
// (sprawdz/Logi), and the lines the core writes itself (the failing grade).
// Texts are UTF-8; the writer stores them in Windows-1250.
#include <string>
#include <string_view>

namespace kantrix::format_logu {

// The header's first words: "Log zapisano w Poniedziałek,  5.03.2024".
inline constexpr std::string_view Naglowek = "Log zapisano ";
// The day phrases of the header, Sunday first.
inline constexpr std::string_view DniNaglowka[] = {"w Niedzielę", "w Poniedziałek", "we Wtorek", "w Środę",
                                                   "w Czwartek",  "w Piątek",       "w Sobotę"};
// Between the day phrase and the date.
inline constexpr std::string_view PoDniu = ",  ";

// Each half of the cycle separator "-------------------- 12 --------------------".
inline constexpr std::string_view Kreski = "--------------------";

// The mark after a wrong answer on its line.
inline constexpr std::string_view ZnakBledu = "***** BŁĄD *****";
// The line of the failing grade, on lines of its own.
inline constexpr std::string_view OcenaNiedostateczna = "OCENA NIEDOSTATECZNA !!!!";

// The summary at the end of a simulation: a line of asterisks, then the
// time, the grade and the error count, each label followed by a TAB and the
// number ("Ilość błędów" with two spaces before the colon).
inline constexpr std::size_t DlugoscGwiazdek = 60;
inline constexpr std::string_view KoniecSymulacji = "Symulację zakończono o godzinie ";
inline constexpr std::string_view OcenaKoncowa = "Ocena końcowa :";
inline constexpr std::string_view IloscBledow = "Ilość błędów  :";

// The summary's lines after the asterisks, each begun with `wciecie` (the
// writer's one blank, the viewer's TAB).
inline std::string LiniaKonca(std::string_view wciecie, std::string_view czas) {
    return std::string(wciecie) + std::string(KoniecSymulacji) + std::string(czas) + ".";
}
inline std::string LiniaOceny(std::string_view wciecie, int ocena) {
    return std::string(wciecie) + std::string(OcenaKoncowa) + "\t" + std::to_string(ocena);
}
inline std::string LiniaBledow(std::string_view wciecie, int bledy) {
    return std::string(wciecie) + std::string(IloscBledow) + "\t" + std::to_string(bledy);
}

} // namespace kantrix::format_logu
