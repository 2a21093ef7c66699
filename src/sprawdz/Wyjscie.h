#pragma once
// The rows the checker prints, in three forms: an aligned table for the
// terminal, CSV for Polish spreadsheets and JSON for scripts. The output
// is always valid UTF-8 without control characters, whatever a student's
// description or a file name holds.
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

// The text made safe to print, the same for every format: each control
// character (C0 below 0x20, DEL and the C1 range 0x80 to 0x9F) becomes "?",
// and each byte that is not part of a valid UTF-8 character (a file name
// from a Windows zip, say) becomes U+FFFD "�". A description thus cannot
// send escape sequences to the teacher's terminal nor break a CSV or JSON.
std::string TekstBezpieczny(std::string_view t);

// Width of a UTF-8 text in characters (continuation bytes do not count).
std::size_t SzerokoscUtf8(std::string_view t);

// The CSV field separator: spreadsheets in the Polish locale take ';'
// (the comma is their decimal separator).
inline constexpr char SeparatorCsv = ';';

// A CSV field: quoted (quotes doubled) when it holds the separator, a quote,
// a CR or an LF, or begins or ends with a space.
std::string PoleCsv(std::string_view t);
// A text that a spreadsheet would take for a formula (it begins with =, +,
// -, @, a tab or a CR) with a leading apostrophe.
std::string BezFormuly(std::string_view t);
// A JSON string literal with its quotes.
std::string NapisJson(std::string_view t);

// Table: header, a line of dashes and the rows, columns two spaces apart.
// CSV: a UTF-8 byte order mark, the header line and the rows, fields
// separated by ';', lines ending with CR LF; text cells guarded against
// formulas. JSON: an array of objects, one a row.
void Wypisz(const Tabela& t, Format f, std::ostream& out);

} // namespace kantrix::sprawdz
