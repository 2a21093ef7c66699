/*
 * Turns the calls a processor makes on its view into lines of text, appended in call order to one
 * list that a test can compare or filter by prefix. Switching recording off drops only the lines:
 * counters, the pause callback and replies still work. Questions are logged by one method and
 * answered by another, which consumes the script.
 */
#include "wspolne/WidokNagrywajacy.h"

#include "core/Pola.h"
#include "core/StanProcesora.h"

namespace kantrix {

namespace {
std::string Nazwa(int n) {
    const std::string_view nazwa = NazwaRejestru(n);
    // A register without a name is logged by number, so 99 would give "#99".
    return nazwa.empty() ? "#" + std::to_string(n) : std::string(nazwa);
}
} // namespace

void WidokNagrywajacy::PokazBiezaceWiersze(int lr, int raps) {
    Dodaj("Wiersze " + std::to_string(lr) + " " + std::to_string(raps));
}

void WidokNagrywajacy::CzekajNaTakt() {
    Dodaj("Takt");
    // Runs after "Takt" is logged, so lines the callback causes follow it; an empty std::function
    // would throw if called.
    if (PrzyTakcie) PrzyTakcie();
}

void WidokNagrywajacy::PokazSumator(bool pokazany) {
    Dodaj(pokazany ? "Sumator 1" : "Sumator 0");
}

void WidokNagrywajacy::PokazPole(int pole, int indeks) {
    const bool przesuniecie = pole == pole::Przesuniecie;
    const int numer = przesuniecie ? pole::D2 : pole;
    std::string linia = "Pole ";
    linia += NaglowekPola(numer);
    linia += ' ';
    // Only fields 1 to 10 with an index from 1 up are looked up; index 0 is logged as "#0".
    if (indeks >= 1 && numer >= 1 && numer <= 10)
        linia += MnemonikPola(numer, indeks, przesuniecie ? C1_SHT : 0);
    else
        linia += "#" + std::to_string(indeks);
    Dodaj(std::move(linia));
}

void WidokNagrywajacy::PokazRejestr(int n, const TekstRejestru& tekst) {
    Dodaj(Nazwa(n) + "=" + std::string(tekst.Tekst()));
}

void WidokNagrywajacy::Sprawdz_wiedze_uzytkownika(int n, std::int16_t wartosc) {
    ++LiczbaPytan;
    Dodaj("? " + Nazwa(n) + " " + std::to_string(wartosc));
}

std::int16_t WidokNagrywajacy::OdpowiedzZeSkryptu(int, std::int16_t wartosc) {
    kantrix::Odpowiedz o;
    if (!Odpowiedzi.empty()) {
        o = Odpowiedzi.front();
        Odpowiedzi.pop_front();
    }
    std::int16_t wpisana = wartosc;
    switch (o.rodzaj) {
    case Odpowiedz::Rodzaj::Dobra: break;
    // Always differs from the true value: 32767 wraps to -32768.
    case Odpowiedz::Rodzaj::Zla: wpisana = static_cast<std::int16_t>(wartosc + 1); break;
    case Odpowiedz::Rodzaj::Wartosc: wpisana = o.wartosc; break;
    }
    // Compares values, not kinds: a typed value equal to the true one is not counted.
    if (wpisana != wartosc) ++LiczbaBlednych;
    return wpisana;
}

void WidokNagrywajacy::PokazBlad(int n, std::string_view bledy) {
    Dodaj("Blad " + Nazwa(n) + " " + std::string(bledy));
}

void WidokNagrywajacy::PokazNiedostateczna() {
    Dodaj("Niedostateczna");
}

bool WidokNagrywajacy::PrzerwaniaDozwolone() {
    Dodaj(Przerwania ? "Przerwania 1" : "Przerwania 0");
    return Przerwania;
}

void WidokNagrywajacy::Sygnal(int wzor) {
    Dodaj("Sygnal " + std::to_string(wzor));
}

void WidokNagrywajacy::KoniecMikrorozkazu() {
    Dodaj("Koniec");
}

std::vector<std::string> WidokNagrywajacy::Wybrane(std::string_view poczatek) const {
    std::vector<std::string> wynik;
    for (const auto& linia : Zapis)
        if (linia.starts_with(poczatek)) wynik.push_back(linia);
    return wynik;
}

} // namespace kantrix
