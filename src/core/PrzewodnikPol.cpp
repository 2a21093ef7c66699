/*
 * Builds the Polish HTML help page on the microinstruction fields and returns it as one string.
 * Grupy supplies the order, anchors and introductions, while the table rows come from the same
 * dictionaries that Slownik serves. StronaPolMikrorozkazu goes through Grupy twice, first for the
 * row of links and then for the sections, and sends table and dictionary texts through DopiszHtml.
 */
#include "core/PrzewodnikPol.h"

#include "core/Pola.h"

namespace kantrix {

namespace {

// Stands for the second meaning of the D2 column, under C1 SHT. It serves as a marker within the
// page builder and is turned back into D2 plus a flag before the dictionary is asked.
constexpr int Przes = pole::Przesuniecie;

// kotwica goes into the href and name attributes unescaped, so it must be unique and free of HTML
// special characters. tytul and wstep are escaped, so markup written in them would appear as text.
struct OpisGrupy {
    int pole;
    const char* kotwica;
    const char* tytul;
    const char* wstep;
};

// The order here is the order on the page. D2 has two entries because its codes mean something
// else under SHT. NA has no dictionary and is written by hand at the end of the page.
constexpr OpisGrupy Grupy[] = {
    {pole::S1, "S1", "S1 – źródło w takcie 1",
     "Wystawia rejestr na magistralę (BUS) albo na wejście ALU; D1 tego samego taktu może wartość z "
     "magistrali zabrać."},
    {pole::D1, "D1", "D1 – cel w takcie 1", "Zabiera magistralę wystawioną przez S1."},
    {pole::S2, "S2", "S2 – źródło w takcie 6",
     "Na początku taktu 6 magistrala jest pusta (0); S2 wystawia na nią rejestr dla D2."},
    {pole::D2, "D2", "D2 – cel w takcie 6 (C1 inne niż SHT)",
     "Zabiera magistralę wystawioną przez S2; bez S2 dostaje 0."},
    {Przes, "D2SHT", "D2 pod C1 SHT – przesunięcie w takcie 1",
     "Gdy C1 = SHT, kolumna D2 zawiera przesunięcie o jedno miejsce. Przesunięcia nie zmieniają znaczników "
     "ani LK; o N miejsc przesuwa pętla z C2 DLK i TEST TLK."},
    {pole::S3, "S3", "S3 – źródło w takcie 7",
     "Na początku taktu 7 magistrala znowu jest pusta; S3 wystawia rejestr dla D3."},
    {pole::D3, "D3", "D3 – cel w takcie 7",
     "Ma te same hasła co D2 i trzy własne: IRR, IRBP, SRBP. Zabiera magistralę wystawioną przez S3."},
    {pole::C1, "C1", "C1 – pamięć i licznik LK",
     "Działa w takcie 1, chyba że C2 to OPC albo CEA (wtedy C1 nie działa w takcie 1, ale odczyt lub zapis "
     "pamięci w taktach 6 i 7 i tak następuje)."},
    {pole::C2, "C2", "C2 – drobne operacje, dekodowanie, adres efektywny",
     "Takt zależy od hasła (kolumna „takt”)."},
    {pole::TEST, "Test", "Test – następny adres w takcie 7",
     "„Następny wiersz” to RAPS + 1, „skok” to RAPS := NA. Puste pole Test oznacza następny wiersz. "
     "Z C1 END następny wiersz zamienia się na adres 0. Test XRO nosi w tabeli mikroprogramu nazwę TRIO, a w okienku "
     "wstawiania i na panelu – TXRO: obie nazwy są poprawne."},
    {pole::ALU, "ALU", "ALU – działanie w takcie 2",
     "Liczy z zatrzasków LALU i RALU ustawionych w takcie 1 (nie działa z C1 SHT). Każde działanie ustawia "
     "ZNAK "
     "według bitu znaku wyniku; OFF zmieniają tylko te, przy których to napisano. Wynik zostaje w rejestrze "
     "ALU, "
     "więc S2 OBE w takcie 6 może go wystawić na magistralę."},
};

// Works byte by byte, which leaves UTF-8 letters whole, since their bytes never equal one of the
// four ASCII characters replaced. Text that is already escaped gets escaped again: "&lt;" becomes
// "&amp;lt;".
void DopiszHtml(std::string& s, std::string_view tekst) {
    for (char c : tekst) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        default: s += c;
        }
    }
}

// Returns a view into the caller's text, so that text must outlive the result. Only spaces are
// removed, and a text made up of spaces ends up empty; the empty test must precede front() and
// back().
std::string_view BezOdstepow(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

} // namespace

std::string TekstHtml(std::string_view tekst) {
    std::string s;
    DopiszHtml(s, tekst);
    return s;
}

std::string StronaPolMikrorozkazu() {
    std::string s;
    s += "<!DOCTYPE html>\n<html lang=\"pl\">\n<head><meta charset=\"utf-8\"><title>Pola "
         "mikrorozkazu</title></head>\n"
         "<body>\n<p><a href=\"spis.html\">Spis treści</a> · <a href=\"sciezka.html#sciezka\">Ścieżka danych "
         "i "
         "takty</a></p>\n<h1><a name=\"pola\"></a>Pola mikrorozkazu</h1>\n"
         "<p>Każde hasło każdego pola: „opis w logu” to tekst, który log pracy i wydruk mikroprogramu piszą "
         "przy "
         "haśle, „na panelu” to pozycja okienka wyboru, którą pokazuje panel pól w oknie „Praca procesora”. "
         "Takty mikrorozkazu to kolejno 0, 1, 2, 5, 6, 7 (opis w <a href=\"sciezka.html#takty\">Ścieżce "
         "danych i "
         "taktach</a>).</p>\n<p>";
    // Each link is followed by a separator, including the last one, because the NA link is added
    // after the loop.
    for (const OpisGrupy& g : Grupy) {
        s += "<a href=\"#";
        s += g.kotwica;
        s += "\">";
        // The marker gets its own label here, so NaglowekPola is asked only about real fields.
        DopiszHtml(s, g.pole == Przes ? "D2 (SHT)" : NaglowekPola(g.pole));
        s += "</a> · ";
    }
    s += "<a href=\"#NA\">NA</a></p>\n";

    for (const OpisGrupy& g : Grupy) {
        s += "\n<h2><a name=\"";
        // Must be the same anchor as in the link loop, or the link at the top leads nowhere.
        s += g.kotwica;
        s += "\"></a>";
        DopiszHtml(s, g.tytul);
        s += "</h2>\n<p>";
        DopiszHtml(s, g.wstep);
        s += "</p>\n<table border=\"1\" cellpadding=\"3\">\n<tr><th>hasło</th><th>opis w logu</th><th>na "
             "panelu</th><th>takt</th><th>działanie</th></tr>\n";
        const bool przes = g.pole == Przes;
        // The flag chooses between the two dictionaries of D2: the shift group asks for D2 with
        // true, the ordinary D2 group with false.
        const auto slownik = Slownik(przes ? pole::D2 : g.pole, przes);
        // The five cells must keep the order of the header row written above.
        for (const HasloSlownika& h : slownik) {
            s += "<tr><td><b>";
            DopiszHtml(s, h.mnemonik);
            s += "</b></td><td>";
            DopiszHtml(s, h.opis);
            s += "</td><td>";
            DopiszHtml(s, BezOdstepow(h.pozycja));
            s += "</td><td>";
            DopiszHtml(s, TekstTaktow(h.takty));
            s += "</td><td>";
            DopiszHtml(s, h.zdanie);
            s += "</td></tr>\n";
        }
        s += "</table>\n";
    }
    // This last piece also closes body and html, so a new section has to be added before it.
    s += "\n<h2><a name=\"NA\"></a>NA – adres skoku</h2>\n<p>Liczba 0 do 255: adres mikrorozkazu, pod który "
         "skacze "
         "pole Test (UNB zawsze, pozostałe testy przy „skoku”). Bez pola Test NA nie ma znaczenia; C2 OPC "
         "też go nie "
         "używa.</p>\n</body>\n</html>\n";
    return s;
}

} // namespace kantrix
