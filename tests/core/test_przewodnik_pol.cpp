// The field reference page: its rows as the help shows them, in field
// order, and its texts escaped for HTML.
#include "core/PrzewodnikPol.h"

#include <gtest/gtest.h>

#include <string>

namespace kantrix {
namespace {

TEST(PrzewodnikPol, TekstHtml) {
    struct {
        const char *tekst, *html;
    } przypadki[] = {
        {"BUS -> RL", "BUS -&gt; RL"},
        {"a & b", "a &amp; b"},
        {"&gt;", "&amp;gt;"}, // an ampersand first, so an entity in the text stays text
        {"<b>", "&lt;b&gt;"},
        {"„Zezwolenie” \"x\"", "„Zezwolenie” &quot;x&quot;"},
        {"", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TekstHtml(p.tekst), p.html) << p.tekst;
}

// Rows of the page as the students read them: mnemonic, log description,
// the inserter's item, the phases and the sentence's start, in field order.
TEST(PrzewodnikPol, WierszeWKolejnosciPol) {
    const std::string strona = StronaPolMikrorozkazu();
    const char* wiersze[] = {
        "<tr><td><b>IXRE</b></td><td>RI  -&gt; LALU</td><td>IXRE       RI  -&gt; LALU</td><td>1</td><td>RI "
        "przechodzi",
        "<tr><td><b>ILR</b></td><td>BUS -&gt; RL</td><td>ILR        BUS -&gt; RL</td><td>6</td>",
        "<tr><td><b>ALA</b></td><td>arytmetyczne w lewo</td><td>ALA      arytmetyczne w lewo</td><td>1</td>",
        "<tr><td><b>ILR</b></td><td>BUS -&gt; LR</td><td>ILR        BUS -&gt; LR</td><td>7</td>",
        "<tr><td><b>CWC</b></td><td>Rozpoczęcie CWC</td><td>CWC     Rozpoczęcie CWC</td><td>1 i 7</td>",
        "<tr><td><b>RRC</b></td><td>Rozpoczęcie RRC</td><td>RRC     Rozpoczęcie RRC</td><td>1 i 6</td>",
        "<tr><td><b>RA</b></td><td>A = 0</td><td>RA        A = 0</td><td>7</td>",
        "<tr><td><b>RINT</b></td><td>INT = 0</td><td>RINT     INT = 0</td><td>6 i 7 (z SHT: 7)</td>",
        "<tr><td><b>TAS</b></td><td>[A] &gt;= 0</td><td>TAS      [A] &gt;= 0</td><td>7</td><td>A &lt; 0: "
        "następny wiersz; A ≥ 0: skok pod NA.</td></tr>",
        "<tr><td><b>TRIO</b></td><td>RIO = 0</td><td>TXRO    RIO = 0</td><td>7</td>",
        "<tr><td><b>ZERO</b></td><td>ALU = 0</td><td>ZERO     ALU = 0</td><td>2</td><td>ALU := 0.</td></tr>",
    };
    std::size_t poprzedni = 0;
    for (const char* w : wiersze) {
        const std::size_t gdzie = strona.find(w, poprzedni);
        EXPECT_NE(gdzie, std::string::npos) << w;
        if (gdzie != std::string::npos) poprzedni = gdzie;
    }
    for (const char* kotwica : {"S1", "D1", "S2", "D2", "D2SHT", "S3", "D3", "C1", "C2", "Test", "ALU", "NA"})
        EXPECT_NE(strona.find(std::string("<a name=\"") + kotwica + "\">"), std::string::npos) << kotwica;
}

} // namespace
} // namespace kantrix
