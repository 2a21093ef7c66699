/*
 * Reads the system time afresh on each call and turns it into a weekday number or, through
 * strftime and a conversion to UTF-8, into the locale's date or time text; no state is kept
 * between calls.
 */
#include "core/Zegar.h"

#include <clocale>
#include <cstring>
#include <ctime>
#include <iconv.h>
#include <langinfo.h>

namespace kantrix {

namespace {

std::tm TerazLokalnie() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

// The locale may write its texts in a code page other than UTF-8
// (pl_PL.ISO-8859-2, say); the program's texts are UTF-8.
std::string NaUtf8(const char* tekst) {
    std::string wej(tekst);
    const char* kodowanie = nl_langinfo(CODESET);
    if (kodowanie == nullptr || std::strcmp(kodowanie, "UTF-8") == 0 ||
        std::strcmp(kodowanie, "ANSI_X3.4-1968") == 0)
        return wej;
    iconv_t cd = iconv_open("UTF-8", kodowanie);
    if (cd == reinterpret_cast<iconv_t>(-1)) return wej;
    // Leaves four bytes for each input byte, the longest UTF-8 form of one character; the unused
    // tail is cut off below.
    std::string wynik(wej.size() * 4 + 4, '\0');
    char* we = wej.data();
    std::size_t ile_we = wej.size();
    char* wy = wynik.data();
    std::size_t ile_wy = wynik.size();
    const bool dobrze = iconv(cd, &we, &ile_we, &wy, &ile_wy) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!dobrze) return wej;
    wynik.resize(wynik.size() - ile_wy);
    return wynik;
}

std::string Formatuj(const char* format) {
    const std::tm tm = TerazLokalnie();
    char bufor[128];
    const std::size_t n = std::strftime(bufor, sizeof bufor, format, &tm);
    // strftime returns 0 when the text does not fit, leaving the buffer's content unspecified; the
    // terminator then makes it an empty string.
    bufor[n] = '\0';
    return NaUtf8(bufor);
}

} // namespace

std::string ZegarSystemowy::KrotkaData() {
    return Formatuj("%x");
}

std::string ZegarSystemowy::DlugiCzas() {
    return Formatuj("%X");
}

int ZegarSystemowy::DzienTygodnia() {
    return TerazLokalnie().tm_wday;
}

} // namespace kantrix
