#pragma once
// What the checker's commands share (internal to the checker, not part of
// its interface): the command line as read, the errors of a wrong one, the
// batch of files read once, and the pieces one command takes from another
// (raport takes the copy search of kopie and the run settings of uruchom).
// Each command is in a file of its own, PolecenieNAZWA.cpp.
#include "sprawdz/Cwiczenie.h"
#include "sprawdz/Kopie.h"
#include "sprawdz/Logi.h"
#include "sprawdz/Pliki.h"
#include "sprawdz/Polecenia.h"
#include "sprawdz/Studenci.h"
#include "sprawdz/Uruchom.h"
#include "sprawdz/Wyjscie.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kantrix::sprawdz::polecenia {

// --- the command line -------------------------------------------------------------

struct Argumenty {
    std::string polecenie;
    std::vector<std::string> sciezki;
    std::vector<std::string> opcje; // the options given, by their main name
    Format format = Format::Tabela;
    std::optional<int> pm, pao, log;
    long long cykle = DomyslnyLimitCykli;
    bool przerwania = false;
    std::vector<std::string> oczekuj;
    std::optional<std::string> oczekujZ;
    std::optional<std::string> cwiczenie;
    std::optional<std::string> lista;
    std::optional<std::string> wyjscie;
    bool wgStudenta = false;
    unsigned watki = 0;
    bool pomoc = false, wersja = false;

    bool Podana(std::string_view opcja) const {
        return std::find(opcje.begin(), opcje.end(), opcja) != opcje.end();
    }
};

class BladUzycia : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// No file to work on: exit status KodNieodczytane, not a wrong command line.
class BrakPlikow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// --- what the commands share ----------------------------------------------------------

// The files named on the command line (folders searched); BladUzycia when
// none is named, BrakPlikow when none is found.
std::vector<Wejscie> Pliki(const Argumenty& a);
// BladUzycia(opis) unless warunek.
void Wymagaj(bool warunek, const std::string& opis);
// A file name as printed: the same safe text in every format.
std::string Nazwa(const std::filesystem::path& p);
// A small text file of the command line (the list of --lista, the
// expectations of --oczekuj-z), without its BOM; `co` names it in errors.
std::string CzytajPlikTekstowy(const std::string& plik, const std::string& co, std::uintmax_t maks);
// The students of --lista.
std::vector<std::string> Lista(const Argumenty& a);

// Every readable file of the batch read once: its logs and, when wanted,
// its fingerprint for copied work.
struct Partia {
    std::vector<LogiPliku> logi;
    std::vector<std::optional<OdciskPliku>> odciski;
    std::size_t nieodczytane = 0;
};

Partia CzytajPartie(const std::vector<Wejscie>& pliki, bool zOdciskami, const Argumenty& a, Srodowisko& s);

// A table cell: empty for an empty text or no grade.
Komorka Tekst(const std::string& t);
Komorka Ocena(const std::optional<int>& o);

// --- kopie ----------------------------------------------------------------------

struct Kopie {
    Grupy grupy;
    std::vector<ParaKopii> pary;
    std::vector<std::string> wlasciciele; // the student of each file, by name
};

// The students of the batch and the pairs of similar files, most similar first.
Kopie SzukajKopii(const Partia& p, const std::vector<std::string>* lista, unsigned watki);

// --- uruchom --------------------------------------------------------------------

// The slots, limit, interrupts and expectations of --pm, --pao, --cykle,
// --przerwania, --oczekuj and --oczekuj-z.
UstawieniaPrzebiegu Ustawienia(const Argumenty& a);

struct CwiczenieWywolania {
    Cwiczenie c;
    int slotPM = 1, slotPAO = 1;
};

// The exercise file of --cwiczenie with the slots to run: the exercise's
// own, or --pm and --pao when it names none. Its cases bring their own
// expectations, limit and interrupts.
CwiczenieWywolania CzytajCwiczenieWywolania(const Argumenty& a);

// --- the commands: each returns the exit status ---------------------------------

int Logi(const Argumenty& a, Srodowisko& s, std::ostream& out);
int Uruchom(const Argumenty& a, Srodowisko& s, std::ostream& out);
int Lintuj(const Argumenty& a, Srodowisko& s, std::ostream& out);
int Kopie_(const Argumenty& a, Srodowisko& s, std::ostream& out);
int Raportuj(const Argumenty& a, Srodowisko& s, std::ostream& out);
int Pokaz(const Argumenty& a, Srodowisko& s, std::ostream& out);

} // namespace kantrix::sprawdz::polecenia
