/*
 * Turns a table of typed cells into one of three text forms on a stream. Wypisz picks the writer.
 * Each writer walks the columns, not the row, so a row shorter than the header is filled with
 * empty cells and surplus cells are ignored. Cell text is cleaned by TekstBezpieczny first and
 * only then measured, guarded or quoted, because cleaning can change its length and its first
 * character. The functions share no state.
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

// Counts the bytes that are not of the form 10xxxxxx, so "ż" (C5 BC) has width 1 although it takes
// two bytes.
std::size_t SzerokoscUtf8(std::string_view t) {
    std::size_t n = 0;
    for (char c : t)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string TekstBezpieczny(std::string_view t) {
    constexpr std::string_view Zastepczy = "\xEF\xBF\xBD"; // U+FFFD
    std::string w;
    w.reserve(t.size());
    std::size_t i = 0;
    // The bounds test comes first, so a sequence cut off by the end of the text counts as invalid
    // and is not read past.
    auto kontynuacja = [&](std::size_t k) {
        return i + k < t.size() && (static_cast<unsigned char>(t[i + k]) & 0xC0) == 0x80;
    };
    while (i < t.size()) {
        const auto b = static_cast<unsigned char>(t[i]);
        if (b < 0x80) {
            w += b < 0x20 || b == 0x7F ? '?' : static_cast<char>(b);
            ++i;
            continue;
        }
        // The length of a valid sequence starting here, 0 when there is none
        // (overlong forms, surrogates and code points above U+10FFFF too).
        std::size_t dl = 0;
        const auto b1 = i + 1 < t.size() ? static_cast<unsigned char>(t[i + 1]) : 0;
        if (b >= 0xC2 && b <= 0xDF && kontynuacja(1))
            dl = 2;
        else if (b >= 0xE0 && b <= 0xEF && kontynuacja(1) && kontynuacja(2) && !(b == 0xE0 && b1 < 0xA0) &&
                 !(b == 0xED && b1 >= 0xA0))
            dl = 3;
        else if (b >= 0xF0 && b <= 0xF4 && kontynuacja(1) && kontynuacja(2) && kontynuacja(3) &&
                 !(b == 0xF0 && b1 < 0x90) && !(b == 0xF4 && b1 >= 0x90))
            dl = 4;
        // Only one byte is skipped, so decoding resumes at the very next one: the surrogate ED A0
        // 80 gives three U+FFFD, and a valid character right after a stray lead byte survives.
        if (dl == 0) {
            w += Zastepczy;
            ++i;
        } else if (dl == 2 && b == 0xC2 && b1 <= 0x9F) {
            w += '?'; // C1 control, U+0080 to U+009F
            i += 2;
        } else {
            w += t.substr(i, dl);
            i += dl;
        }
    }
    return w;
}

std::string PoleCsv(std::string_view t) {
    // The closing '\0' ends the list for find_first_of, which takes it as a C string; it is not
    // itself one of the characters searched for.
    constexpr char WymagajaCytatu[] = {SeparatorCsv, '"', '\r', '\n', '\0'};
    const bool cytat = t.find_first_of(WymagajaCytatu) != std::string_view::npos ||
                       (!t.empty() && (t.front() == ' ' || t.back() == ' '));
    if (!cytat) return std::string(t);
    std::string w = "\"";
    for (char c : t) {
        if (c == '"') w += '"';
        w += c;
    }
    w += '"';
    return w;
}

std::string BezFormuly(std::string_view t) {
    if (!t.empty() && std::string_view("=+-@\t\r").find(t.front()) != std::string_view::npos)
        return "'" + std::string(t);
    return std::string(t);
}

std::string NapisJson(std::string_view t) {
    std::string w = "\"";
    for (char c : t) {
        // Unsigned, because where char is signed the bytes from 0x80 up would be negative and pass
        // the test for control characters below. Those bytes are copied unchanged, so the result
        // is valid UTF-8 only if the input is.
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

namespace {

// Works in two passes, since no line can be padded until the widest header or cell of each column
// is known.
void WypiszTabele(const Tabela& t, std::ostream& out) {
    std::vector<std::size_t> szer(t.kolumny.size());
    for (std::size_t k = 0; k < t.kolumny.size(); ++k)
        szer[k] = SzerokoscUtf8(t.kolumny[k].naglowek);
    std::vector<std::vector<std::string>> teksty;
    teksty.reserve(t.wiersze.size());
    for (const auto& w : t.wiersze) {
        auto& tw = teksty.emplace_back();
        for (std::size_t k = 0; k < t.kolumny.size(); ++k) {
            tw.push_back(k < w.size() ? TekstBezpieczny(TekstKomorki(w[k])) : std::string());
            szer[k] = std::max(szer[k], SzerokoscUtf8(tw.back()));
        }
    }
    auto linia = [&](const std::vector<std::string>& pola) {
        std::string l;
        for (std::size_t k = 0; k < pola.size(); ++k) {
            // Cannot wrap below zero: szer[k] is the maximum over the header and all cells of the
            // column.
            const std::size_t brak = szer[k] - SzerokoscUtf8(pola[k]);
            const bool ostatnia = k + 1 == pola.size();
            if (k > 0) l += "  ";
            if (t.kolumny[k].doPrawej) l.append(brak, ' ');
            l += pola[k];
            if (!t.kolumny[k].doPrawej && !ostatnia) l.append(brak, ' ');
        }
        // An empty last cell would otherwise leave the column gap at the end of the line.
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
    out << "\xEF\xBB\xBF";
    for (std::size_t k = 0; k < t.kolumny.size(); ++k)
        out << (k ? ";" : "") << PoleCsv(t.kolumny[k].naglowek);
    out << "\r\n";
    for (const auto& w : t.wiersze) {
        for (std::size_t k = 0; k < t.kolumny.size(); ++k) {
            std::string tekst = k < w.size() ? TekstBezpieczny(TekstKomorki(w[k])) : std::string();
            // Only text cells are guarded, so the number -5 stays a number while the text "-5"
            // becomes "'-5". The apostrophe goes in before PoleCsv, so it lands inside any quotes.
            if (k < w.size() && std::holds_alternative<std::string>(w[k])) tekst = BezFormuly(tekst);
            out << (k ? ";" : "") << PoleCsv(tekst);
        }
        out << "\r\n";
    }
}

void WypiszJson(const Tabela& t, std::ostream& out) {
    out << "[";
    for (std::size_t r = 0; r < t.wiersze.size(); ++r) {
        out << (r ? ",\n  {" : "\n  {");
        const auto& w = t.wiersze[r];
        for (std::size_t k = 0; k < t.kolumny.size(); ++k) {
            out << (k ? ", " : "") << NapisJson(t.kolumny[k].klucz) << ": ";
            // Stands in for a missing cell and prints as null, so each object carries the keys of
            // all columns.
            const Komorka pusta;
            const Komorka& c = k < w.size() ? w[k] : pusta;
            if (const auto* s = std::get_if<std::string>(&c))
                out << NapisJson(TekstBezpieczny(*s));
            else if (const auto* n = std::get_if<long long>(&c))
                out << *n;
            else if (const auto* b = std::get_if<bool>(&c))
                out << (*b ? "true" : "false");
            else
                out << "null";
        }
        out << "}";
    }
    // With no rows the output is "[]" on one line.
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
