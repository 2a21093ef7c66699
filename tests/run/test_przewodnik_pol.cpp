// The field reference page against the vocabularies it is built from.
#include "core/Pola.h"
#include "pm/ElementyWstawiaczy.h"
#include "run/PrzewodnikPol.h"

#include <gtest/gtest.h>

#include <string>

namespace kantrix {
namespace {

std::string Html(std::string_view t) {
    std::string s;
    for (char c : t) {
        if (c == '&')
            s += "&amp;";
        else if (c == '<')
            s += "&lt;";
        else if (c == '>')
            s += "&gt;";
        else if (c == '"')
            s += "&quot;";
        else
            s += c;
    }
    return s;
}

std::string_view Przyciety(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

// The ten vocabulary fields and the shift vocabulary of D2 under SHT.
constexpr int Pola[] = {pole::S1, pole::D1, pole::S2, pole::D2,   pole::Przesuniecie, pole::S3,
                        pole::D3, pole::C1, pole::C2, pole::TEST, pole::ALU};

TEST(PrzewodnikPol, KazdeHasloZOpisemProgramuTaktemIZdaniem) {
    const std::string strona = StronaPolMikrorozkazu();
    std::size_t poprzedni = 0;
    int hasel = 0;
    for (int p : Pola) {
        const bool przes = p == pole::Przesuniecie;
        const auto slownik = Slownik(przes ? pole::D2 : p, przes);
        for (std::size_t i = 0; i < slownik.size(); ++i) {
            const HasloSlownika& h = slownik[i];
            SCOPED_TRACE(std::string(przes ? "D2 (SHT)" : NaglowekPola(p)) + " " + std::string(h.mnemonik));
            const DzialanieMnemonika* d = ZnajdzDzialanie(p, h.mnemonik);
            ASSERT_NE(d, nullptr);
            EXPECT_FALSE(d->takt.empty());
            EXPECT_GT(d->zdanie.size(), 5u);
            EXPECT_TRUE(d->zdanie.ends_with(".")) << d->zdanie;
            // The row as the page lists it: mnemonic, the log description the
            // program uses, the inserter's item, the phase and the sentence.
            const std::string wiersz = "<tr><td><b>" + Html(h.mnemonik) + "</b></td><td>" +
                                       Html(OpisPola(przes ? pole::D2 : p, h.mnemonik, przes ? "SHT" : "")) +
                                       "</td><td>" + Html(Przyciety(TekstPozycji(p, int(i) + 1))) +
                                       "</td><td>" + Html(d->takt) + "</td><td>" + Html(d->zdanie) +
                                       "</td></tr>";
            const std::size_t gdzie = strona.find(wiersz, poprzedni);
            EXPECT_NE(gdzie, std::string::npos) << wiersz;
            if (gdzie != std::string::npos) poprzedni = gdzie;
            ++hasel;
        }
    }
    EXPECT_EQ(hasel, static_cast<int>(DzialaniaMnemonikow().size()))
        << "an entry for a mnemonic no field has";
}

// D2 and D3 share mnemonics but not every description (ILR), and the shift
// vocabulary is D2's under SHT: the page must take each from its own table.
TEST(PrzewodnikPol, OpisyWedlugWlasnegoSlownikaPola) {
    const std::string strona = StronaPolMikrorozkazu();
    EXPECT_NE(strona.find("<td><b>ILR</b></td><td>BUS -&gt; RL</td>"), std::string::npos);
    EXPECT_NE(strona.find("<td><b>ILR</b></td><td>BUS -&gt; LR</td>"), std::string::npos);
    EXPECT_NE(strona.find("<td><b>ALA</b></td><td>arytmetyczne w lewo</td>"), std::string::npos);
    for (const char* kotwica : {"S1", "D1", "S2", "D2", "D2SHT", "S3", "D3", "C1", "C2", "Test", "ALU", "NA"})
        EXPECT_NE(strona.find(std::string("<a name=\"") + kotwica + "\">"), std::string::npos) << kotwica;
}

} // namespace
} // namespace kantrix
