/*
 * Turns a table of typed cells into text on a stream, with Wypisz choosing between three writers.
 * The table and CSV writers take cell text from TekstKomorki, while the JSON writer looks at the
 * cell's type itself, so that numbers and yes/no values stay unquoted. The columns fix the shape
 * in all three: a row shorter than the column list is filled up with empty cells, and cells beyond
 * it are not printed.
 */
#include "sprawdz/Wyjscie.h"

#include <algorithm>
#include <cstdio>

namespace kantrix::sprawdz {

std::string TekstKomorki(const Komorka& k) {
    if (const auto* s = std::get_if<std::string>(&k)) return *s;
    if (const auto* n = std::get_if<long long>(&k)) return std::to_string(*n);
    if (const auto* b = std::get_if<bool>(&k)) return *b ? "tak" : "nie";
    return {};
}

std::size_t SzerokoscUtf8(std::string_view t) {
    std::size_t n = 0;
    // A UTF-8 continuation byte has the form 10xxxxxx, so masking with C0 leaves 80. "ż" is C5 BC:
    // C5 gives C0 and is counted, BC gives 80 and is not, so the width is 1.
    for (char c : t)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string PoleCsv(std::string_view t) {
    const bool cytat = t.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!t.empty() && (t.front() == ' ' || t.back() == ' '));
    if (!cytat) return std::string(t);
    std::string w = "\"";
    // The text 5" x, y becomes "5"" x, y".
    for (char c : t) {
        if (c == '"') w += '"';
        w += c;
    }
    w += '"';
    return w;
}

std::string NapisJson(std::string_view t) {
    std::string w = "\"";
    for (char c : t) {
        // Where char is signed, bytes from 80 up are negative and would pass the test below 20; as
        // unsigned they are copied unchanged, which keeps UTF-8 letters whole.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': w += "\\\""; break;
        case '\\': w += "\\\\"; break;
        case '\n': w += "\\n"; break;
        case '\r': w += "\\r"; break;
        case '\t': w += "\\t"; break;
        default:
            if (u < 0x20) {
                char kod[8];
                std::snprintf(kod, sizeof kod, "\\u%04x", u);
                w += kod;
            } else {
                w += c;
            }
        }
    }
    w += '"';
    return w;
}

std::string BezZnakowSterujacych(std::string_view t) {
    std::string w;
    w.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto u = static_cast<unsigned char>(t[i]);
        if (u < 0x20 || u == 0x7F) {
            w += '?';
        } else if (u == 0xC2 && i + 1 < t.size() && static_cast<unsigned char>(t[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(t[i + 1]) <= 0x9F) {
            w += '?';
            // A C1 character takes two bytes, C2 80 to C2 9F; skipping the second gives one "?"
            // for the pair. Other characters that begin with C2, such as C2 A0, are kept.
            ++i;
        } else {
            w += t[i];
        }
    }
    return w;
}

namespace {

// Works in two passes, because a column's width is known only after the header and all the rows
// have been measured.
void WypiszTabele(const Tabela& t, std::ostream& out) {
    std::vector<std::size_t> szer(t.kolumny.size());
    for (std::size_t k = 0; k < t.kolumny.size(); ++k)
        szer[k] = SzerokoscUtf8(t.kolumny[k].naglowek);
    std::vector<std::vector<std::string>> teksty;
    teksty.reserve(t.wiersze.size());
    for (const auto& w : t.wiersze) {
        auto& tw = teksty.emplace_back();
        for (std::size_t k = 0; k < t.kolumny.size(); ++k) {
            // Control characters are replaced before measuring, so the width is that of the text
            // printed.
            tw.push_back(k < w.size() ? BezZnakowSterujacych(TekstKomorki(w[k])) : std::string());
            szer[k] = std::max(szer[k], SzerokoscUtf8(tw.back()));
        }
    }
    auto linia = [&](const std::vector<std::string>& pola) {
        std::string l;
        for (std::size_t k = 0; k < pola.size(); ++k) {
            // Cannot go below zero, since szer[k] is the largest width in the column. With width
            // 5, "75" leaves 3 spaces, put before it when aligned right and after it otherwise.
            const std::size_t brak = szer[k] - SzerokoscUtf8(pola[k]);
            const bool ostatnia = k + 1 == pola.size();
            if (k > 0) l += "  ";
            if (t.kolumny[k].doPrawej) l.append(brak, ' ');
            l += pola[k];
            if (!t.kolumny[k].doPrawej && !ostatnia) l.append(brak, ' ');
        }
        // An empty last cell would otherwise leave the column gap or its padding at the end of the
        // line.
        while (!l.empty() && l.back() == ' ')
            l.pop_back();
        out << l << '\n';
    };
    std::vector<std::string> naglowki;
    std::vector<std::string> kreski;
    for (std::size_t k = 0; k < t.kolumny.size(); ++k) {
        naglowki.push_back(t.kolumny[k].naglowek);
        kreski.emplace_back(szer[k], '-');
    }
    linia(naglowki);
    linia(kreski);
    for (const auto& tw : teksty)
        linia(tw);
}

void WypiszCsv(const Tabela& t, std::ostream& out) {
    for (std::size_t k = 0; k < t.kolumny.size(); ++k)
        out << (k ? "," : "") << PoleCsv(t.kolumny[k].naglowek);
    out << '\n';
    for (const auto& w : t.wiersze) {
        for (std::size_t k = 0; k < t.kolumny.size(); ++k) {
            std::string tekst = k < w.size() ? TekstKomorki(w[k]) : std::string();
            // A student's text that a spreadsheet would take for a formula
            // ("=...", "+...", "-...", "@...") is kept as text.
            if (k < w.size() && std::holds_alternative<std::string>(w[k]) && !tekst.empty() &&
                std::string_view("=+-@\t\r").find(tekst.front()) != std::string_view::npos)
                tekst.insert(0, 1, '\'');
            // The apostrophe goes in before quoting and so lands inside the quotes. The number -5
            // is printed as it is, but the text "-5" becomes '-5.
            out << (k ? "," : "") << PoleCsv(tekst);
        }
        out << '\n';
    }
}

void WypiszJson(const Tabela& t, std::ostream& out) {
    out << "[";
    for (std::size_t r = 0; r < t.wiersze.size(); ++r) {
        out << (r ? ",\n  {" : "\n  {");
        const auto& w = t.wiersze[r];
        for (std::size_t k = 0; k < t.kolumny.size(); ++k) {
            out << (k ? ", " : "") << NapisJson(t.kolumny[k].klucz) << ": ";
            // Holds no value, so a missing cell takes the same path as an empty one and is printed
            // as null.
            const Komorka pusta;
            const Komorka& c = k < w.size() ? w[k] : pusta;
            if (const auto* s = std::get_if<std::string>(&c))
                out << NapisJson(*s);
            else if (const auto* n = std::get_if<long long>(&c))
                out << *n;
            else if (const auto* b = std::get_if<bool>(&c))
                out << (*b ? "true" : "false");
            else
                out << "null";
        }
        out << "}";
    }
    // With no rows the output is just "[]" and a line end.
    out << (t.wiersze.empty() ? "]\n" : "\n]\n");
}

} // namespace

void Wypisz(const Tabela& t, Format f, std::ostream& out) {
    switch (f) {
    case Format::Tabela: WypiszTabele(t, out); break;
    case Format::Csv: WypiszCsv(t, out); break;
    case Format::Json: WypiszJson(t, out); break;
    }
}

} // namespace kantrix::sprawdz
