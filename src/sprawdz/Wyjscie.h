#pragma once
// The rows the checker prints, in three forms: an aligned table for the
// terminal, CSV for spreadsheets and JSON for scripts. Texts are UTF-8.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kantrix::sprawdz {

enum class Format { Tabela, Csv, Json };

// A cell: text, a whole number, yes/no, or nothing (an empty cell, JSON null).
using Komorka = std::variant<std::monostate, std::string, long long, bool>;

struct Kolumna {
    std::string naglowek;  // shown in the table and as the CSV header
    std::string klucz;     // the JSON key
    bool doPrawej = false; // numbers are aligned to the right in the table
};

struct Tabela {
    std::vector<Kolumna> kolumny;
    std::vector<std::vector<Komorka>> wiersze;
};

// The text of a cell in the table and in CSV: "tak"/"nie" for yes/no.
std::string TekstKomorki(const Komorka& k);

// The text with every control character (C0, DEL and the C1 range) shown
// as "?": a student's description or a file name cannot send escape
// sequences to the teacher's terminal.
std::string BezZnakowSterujacych(std::string_view t);

// Width of a UTF-8 text in characters (continuation bytes do not count).
std::size_t SzerokoscUtf8(std::string_view t);

// A CSV field: quoted (quotes doubled) when it holds a comma, a quote or a
// line break, or begins or ends with a space.
std::string PoleCsv(std::string_view t);
// A JSON string literal with its quotes.
std::string NapisJson(std::string_view t);

// Table: header, a line of dashes and the rows, columns two spaces apart.
// CSV: header line and rows, lines ending with "\n"; a text cell that
// begins with =, +, -, @, a tab or a carriage return gets a leading
// apostrophe, so that a spreadsheet shows it instead of evaluating it. JSON: an array of
// objects, one a row.
void Wypisz(const Tabela& t, Format f, std::ostream& out);

} // namespace kantrix::sprawdz
