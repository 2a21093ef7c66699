#include "core/Kodowanie.h"

#include <cerrno>
#include <cstdint>
#include <iconv.h>

namespace kantrix {

namespace {

bool CzyAscii(std::string_view t) {
    for (char c : t)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Length of the UTF-8 sequence that starts with byte b, 0 when b cannot
// start one.
std::size_t DlugoscSekwencji(unsigned char b) {
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF4) return 4;
    return 0;
}

// A conversion descriptor that lives as long as one call.
class Konwerter {
public:
    Konwerter(const char* do_, const char* z) : cd_(iconv_open(do_, z)) {}
    ~Konwerter() {
        if (dziala()) iconv_close(cd_);
    }
    Konwerter(const Konwerter&) = delete;
    Konwerter& operator=(const Konwerter&) = delete;
    bool dziala() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts one complete character; false when the target lacks it or
    // the input is not a valid character.
    bool znak(std::string_view wej, std::string& wyj) {
        char bufor[8];
        char* we = const_cast<char*>(wej.data());
        std::size_t ile_we = wej.size();
        char* wy = bufor;
        std::size_t ile_wy = sizeof bufor;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &we, &ile_we, &wy, &ile_wy) == static_cast<std::size_t>(-1) || ile_we != 0)
            return false;
        // Flush any shift state (none for these code pages, but harmless).
        if (iconv(cd_, nullptr, nullptr, &wy, &ile_wy) == static_cast<std::size_t>(-1)) return false;
        wyj.append(bufor, static_cast<std::size_t>(wy - bufor));
        return true;
    }

private:
    iconv_t cd_;
};

} // namespace

// Characters are converted one at a time so that a character without a
// Windows-1250 byte, or a broken sequence, turns into a single '?' and the
// rest of the text still comes through.
std::string NaCp1250(std::string_view utf8) {
    if (CzyAscii(utf8)) return std::string(utf8);
    Konwerter k("CP1250", "UTF-8");
    std::string wynik;
    wynik.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            wynik.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        std::size_t dl = DlugoscSekwencji(b);
        bool cala = dl > 0 && i + dl <= utf8.size();
        for (std::size_t j = 1; cala && j < dl; ++j)
            if ((static_cast<unsigned char>(utf8[i + j]) & 0xC0) != 0x80) cala = false;
        if (!cala) {
            // A broken sequence: one '?' for the bad lead byte, go on from the next.
            wynik.push_back('?');
            ++i;
            continue;
        }
        std::string_view znak = utf8.substr(i, dl);
        if (!k.dziala() || !k.znak(znak, wynik)) wynik.push_back('?');
        i += dl;
    }
    return wynik;
}

std::string ZCp1250(std::string_view cp1250) {
    if (CzyAscii(cp1250)) return std::string(cp1250);
    Konwerter k("UTF-8", "CP1250");
    std::string wynik;
    wynik.reserve(cp1250.size() * 2);
    for (char c : cp1250) {
        if (static_cast<unsigned char>(c) < 0x80) {
            wynik.push_back(c);
            continue;
        }
        // The few bytes that Windows-1250 leaves undefined read as '?'.
        if (!k.dziala() || !k.znak(std::string_view(&c, 1), wynik)) wynik.push_back('?');
    }
    return wynik;
}

bool WCp1250(std::string_view utf8) {
    if (CzyAscii(utf8)) return true;
    std::string cp = NaCp1250(utf8);
    // A '?' that was not in the text marks a character that got lost.
    std::size_t pytajnikiWe = 0, pytajnikiWy = 0;
    for (char c : utf8)
        pytajnikiWe += (c == '?');
    for (char c : cp)
        pytajnikiWy += (c == '?');
    return pytajnikiWe == pytajnikiWy;
}

std::size_t DlugoscCp1250(std::string_view utf8) {
    if (CzyAscii(utf8)) return utf8.size();
    return NaCp1250(utf8).size();
}

} // namespace kantrix
