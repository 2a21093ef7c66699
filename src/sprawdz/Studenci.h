#pragma once
// Students rather than files: the hand-ins of a batch (every work log of
// every file, and every file without a log) grouped by the student they
// belong to, either by the identity their descriptions and file names give
// or by a class list. A match that is not clear is listed, never guessed.
#include "sprawdz/Logi.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kantrix::sprawdz {

// One hand-in: log `log` of file `plik` (an index into the batch), or the
// file as a whole when it holds no log (log 0).
struct Zgloszenie {
    std::size_t plik = 0;
    int log = 0;
};

struct Student {
    std::string nazwa;       // as on the class list, else as the first description writes it
    std::string dopasowanie; // how the hand-ins were matched to the student
    std::vector<Zgloszenie> zgloszenia; // oldest first (by the log's date and time)
};

struct NiejasneDopasowanie {
    Zgloszenie zgloszenie;
    std::vector<std::string> kandydaci; // names on the class list it may belong to
};

struct Grupy {
    std::vector<Student> studenci;          // in Polish order of names
    std::vector<std::string> brakujacy;     // on the class list with no hand-in
    std::vector<Zgloszenie> niedopasowane;  // matching no one on the class list
    std::vector<NiejasneDopasowanie> niejasne;
};

// The class list: one student a line (a .txt file, or a .csv file whose
// fields separated by ';', ',' or tabs together name the student). Empty
// lines, lines starting with '#', a UTF-8 byte order mark, numbers (a
// line's ordinal) and a header line of column names are skipped.
std::vector<std::string> CzytajListe(std::string_view tekst);

// Groups the readable files of the batch; files with `blad` are left out.
// Without a class list, hand-ins whose descriptions (or, when the
// description is the default one, file names) hold the same words in any
// order, letter case and spacing belong to one student. With one, a hand-in
// belongs to the student all of whose words its description and file name
// hold; a hand-in that fits several students, or fits one only in part, or
// whose file name names another student than its description does, is
// listed as unclear.
Grupy Grupuj(const std::vector<LogiPliku>& pliki, const std::vector<std::string>* lista);

// The log of a hand-in; nullptr for a file without a log.
const OpisLogu* LogZgloszenia(const std::vector<LogiPliku>& pliki, const Zgloszenie& z);

} // namespace kantrix::sprawdz
