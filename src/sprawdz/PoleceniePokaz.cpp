// The command "pokaz": one log's text, as the log window shows it.
#include "sprawdz/Logi.h"
#include "sprawdz/Pliki.h"
#include "sprawdz/PoleceniaWspolne.h"

#include <optional>

namespace kantrix::sprawdz::polecenia {

int Pokaz(const Argumenty& a, Srodowisko& s, std::ostream& out) {
    Wymagaj(a.sciezki.size() == 1, "polecenie pokaz wymaga jednego pliku");
    Wymagaj(a.log.has_value(), "polecenie pokaz wymaga --log N");
    const PlikWPamieci p = WczytajPlik(a.sciezki[0]);
    if (!p.blad.empty()) {
        s.err << "kantrix-sprawdz: " << Nazwa(p.plik) << ": " << p.blad << '\n';
        return KodNieodczytane;
    }
    std::optional<std::vector<std::string>> linie;
    // There are three outcomes: an exception means the bytes could not be parsed, an empty
    // optional means the file has no log of that number, and otherwise the lines come back. All of
    // them are collected before printing, so a failure leaves out untouched.
    try {
        linie = LinieLogu(p.bajty, *a.log);
    } catch (const std::exception&) {
        s.err << "kantrix-sprawdz: " << Nazwa(p.plik) << ": plik uszkodzony\n";
        return KodNieodczytane;
    }
    if (!linie) {
        s.err << "kantrix-sprawdz: " << Nazwa(p.plik) << ": w pliku nie ma logu " << *a.log << '\n';
        // A missing log number shares the exit code of an unread file.
        return KodNieodczytane;
    }
    for (const std::string& l : *linie)
        out << l << '\n';
    return KodDobry;
}

} // namespace kantrix::sprawdz::polecenia
