// Lint: a small microprogram per rule, each warning expected at its row and
// field, and microprograms that obey the cycle rules without a warning.
#include "PlikiTestowe.h"
#include "sprawdz/Lint.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kantrix::testy {
namespace {

using sprawdz::Lint;
using sprawdz::Ostrzezenie;
using sprawdz::Regula;

// The description is left out, because the table test requires only that it is not empty; its
// exact wording is checked separately for one warning.
struct Oczekiwane {
    int wiersz;
    std::string pole;
    Regula regula;
};

struct PrzypadekLintu {
    const char* nazwa;
    // Each pair is a row address and its fields as text. Rows not listed stay empty, but they
    // still exist for the lint: control can pass through them to a later row.
    std::vector<std::pair<int, std::string>> wiersze;
    std::vector<Oczekiwane> ostrzezenia; // exactly these, in this order
};

// Gives one line per warning with row, field, rule and description. It is used for failure
// messages, so that a wrong count shows which warnings were really found.
std::string Opisz(const std::vector<Ostrzezenie>& w) {
    std::string t;
    for (const auto& o : w)
        t += std::to_string(o.wiersz) + " " + o.pole + " [" + std::string(sprawdz::NazwaReguly(o.regula)) +
             "] " + o.opis + "\n";
    return t;
}

TEST(Lint, KazdaRegulaNaMalymMikroprogramie) {
    // Many rows end with Test=UNB NA=0 to return to 0 and keep control out of the empty rows. Row
    // 5 in the unreachable example counts as such only because row 0 jumps back; without the jump
    // it would be reached through rows 1 to 4. Where ALU lacks both latches, two warnings for the
    // same field are expected, one per latch.
    const PrzypadekLintu przypadki[] = {
        {"poprawny program: pobranie, dodawanie, skok",
         {{0, "S1=OLR D1=IRAP C1=RRC S3=ORBP D3=IRR"},
          {1, "S1=IALU D1=OXE ALU=ADS S2=OBE D2=IA"},
          {2, "S2=OA D2=IX Test=UNB NA=0"}},
         {}},
        {"cel D1 bez źródła na szynie w takcie 1",
         {{0, "D1=IRAP S2=OA D2=IX Test=UNB NA=0"}},
         {{0, "D1", Regula::PustaSzyna}}},
        {"cel D2 bez źródła w takcie 6 (S1 z taktu 1 nie wystarcza)",
         {{0, "S1=OLR D2=IA Test=UNB NA=0"}},
         {{0, "D2", Regula::PustaSzyna}}},
        {"cel D3 bez źródła w takcie 7 (S2 z taktu 6 nie wystarcza)",
         {{0, "S2=OA D3=IMQ Test=UNB NA=0"}},
         {{0, "D3", Regula::PustaSzyna}}},
        {"ALU bez załadowanego RALU",
         {{0, "S1=IALU ALU=ADS S2=OBE D2=IA Test=UNB NA=0"}},
         {{0, "ALU", Regula::PustyZatrzask}}},
        {"ALU bez obu zatrzasków; ZERO i ONE ich nie potrzebują",
         {{0, "ALU=SUS S2=OBE D2=IA"}, {1, "ALU=ONE S2=OBE D2=IX Test=UNB NA=0"}},
         {{0, "ALU", Regula::PustyZatrzask}, {0, "ALU", Regula::PustyZatrzask}}},
        {"zatrzaski ładowane w taktach 6 i 7 są czyszczone przed ALU",
         {{0, "S2=IALU S3=OXE Test=UNB NA=0"}},
         {{0, "S2", Regula::ZatrzaskBezUzytku}, {0, "S3", Regula::ZatrzaskBezUzytku}}},
        {"dostęp do pamięci zaraz po poprzednim",
         {{0, "S1=OLR D1=IRAP C1=RRC S3=ORBP D3=IRR"},
          {1, "S1=OLR D1=IRAP C1=CWC S3=OA D3=IRBP"},
          {2, "Test=UNB NA=0"}},
         {{1, "C1", Regula::PamiecZajeta}}},
        {"jeden mikrorozkaz między dostępami wystarcza",
         {{0, "S1=OLR D1=IRAP C1=RRC S3=ORBP D3=IRR"},
          {1, "D3=NSI"},
          {2, "S1=OLR D1=IRAP C1=RRC Test=UNB NA=1"}},
         {}},
        {"skok do pustego wiersza",
         {{0, "Test=TAZ NA=40"}, {1, "Test=UNB NA=0"}},
         {{0, "NA", Regula::SkokDoPustego}}},
        {"skok pod następny wiersz przy END wraca do 0",
         {{0, "S2=OA D2=IX"}, {1, "C1=END Test=TAZ NA=2"}},
         {}},
        {"wiersz nieosiągalny z adresu 0",
         {{0, "Test=UNB NA=0"}, {5, "S2=OA D2=IX"}},
         {{5, "Adres", Regula::Nieosiagalny}}},
        {"tekst D2, który nie jest przesunięciem, pod C1 SHT",
         {{0, "D2=IA C1=SHT Test=UNB NA=0"}},
         {{0, "D2", Regula::PoleBezDzialania}}},
        {"C1 SHT bez przesunięcia", {{0, "C1=SHT Test=UNB NA=0"}}, {{0, "C1", Regula::PoleBezDzialania}}},
        {"przesunięcie w D2 bez C1 SHT",
         {{0, "D2=ALA Test=UNB NA=0"}},
         {{0, "D2", Regula::PoleBezDzialania}}},
        {"pod SHT nie działa ani S2, ani ALU",
         {{0, "S1=IALU D1=OXE ALU=ADS S2=OA D2=ALA C1=SHT Test=UNB NA=0"}},
         {{0, "S2", Regula::PoleBezDzialania}, {0, "ALU", Regula::PoleBezDzialania}}},
        {"C1 MUL ukryty przez CEA, RA nie działa przy END",
         {{0, "C1=MUL C2=CEA"}, {1, "C1=END C2=RA"}},
         {{0, "C1", Regula::PoleBezDzialania}, {1, "C2", Regula::PoleBezDzialania}}},
        {"TINT do pustego wiersza 254 liczy się tylko, gdy ENI włącza przerwania",
         {{0, "S2=OA D2=IX"}, {1, "Test=TINT NA=1"}},
         {}},
        {"z ENI przerwanie skacze do pustego wiersza 254",
         {{0, "C2=ENI"}, {1, "Test=TINT NA=1"}},
         {{1, "Test", Regula::SkokDoPustego}}},
        // Row 30 stops the way through the empty rows: 31 is reached by TIND alone.
        {"TIND prowadzi do każdego wiersza od 1 do 31",
         {{0, "Test=TIND"}, {30, "S2=OA D2=IX Test=UNB NA=30"}, {31, "S2=OA D2=IX Test=UNB NA=31"}},
         {}},
        {"OPC prowadzi do każdego wiersza od 1 do 47",
         {{0, "C2=OPC"}, {46, "S2=OA D2=IX Test=UNB NA=46"}, {47, "S2=OA D2=IX Test=UNB NA=47"}},
         {}},
        {"przy END wiersz za skokiem pod następny wiersz jest nieosiągalny",
         {{0, "C1=END Test=UNB NA=1"}, {1, "S2=OA D2=IX Test=UNB NA=1"}},
         {{1, "Adres", Regula::Nieosiagalny}}},
        {"dostęp ukryty przez CEA nie zajmuje pamięci dla następnego",
         {{0, "S1=OLR D1=IRAP C1=RRC C2=CEA"}, {1, "S1=OLR D1=IRAP C1=RRC"}, {2, "Test=UNB NA=2"}},
         {{0, "C1", Regula::PoleBezDzialania}}},
        {"przy OPC Test i END nie działają; NA bez Test nie działa",
         {{0, "C1=END C2=OPC Test=UNB NA=0"}, {1, "S2=OA D2=IX NA=7"}},
         {{0, "C1", Regula::PoleBezDzialania},
          {0, "Test", Regula::PoleBezDzialania},
          {1, "NA", Regula::PoleBezDzialania}}},
    };
    for (const PrzypadekLintu& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // A fresh memory per case matters because rows left over from the previous one would
        // change both reachability and the jumps into empty rows.
        auto pm = std::make_unique<PamiecMikroprogramu>();
        for (const auto& [adres, pola] : p.wiersze)
            UstawWiersz(*pm, adres, pola);
        const auto w = Lint(*pm);
        // Equal sizes are required before the loop, which indexes both lists with the same i.
        ASSERT_EQ(w.size(), p.ostrzezenia.size()) << Opisz(w);
        // Warnings are compared by position, so their order is part of what is tested: a change in
        // the order in which the lint reports fields has to be repeated in the table.
        for (std::size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].wiersz, p.ostrzezenia[i].wiersz) << Opisz(w);
            EXPECT_EQ(w[i].pole, p.ostrzezenia[i].pole) << Opisz(w);
            EXPECT_EQ(w[i].regula, p.ostrzezenia[i].regula) << Opisz(w);
            EXPECT_FALSE(w[i].opis.empty());
        }
    }
}

// Every ALU operation reads exactly the latches it names; ZERO and ONE none.
TEST(Lint, KazdaOperacjaALUCzytaSwojeZatrzaski) {
    const struct {
        const char* alu;
        // The flags say which latch the operation needs. One-operand operations need just one: CMX
        // reads RALU, CMA reads LALU, and a missing latch on the other side must not be reported.
        bool lalu, ralu;
    } operacje[] = {{"ADS", true, true},   {"SUS", true, true},   {"CMX", false, true},  {"CMA", true, false},
                    {"OR", true, true},    {"AND", true, true},   {"EOR", true, true},   {"NOTL", true, false},
                    {"NOTR", false, true}, {"L", true, false},    {"R", false, true},    {"INCL", true, false},
                    {"INLK", false, true}, {"DECL", true, false}, {"DELK", false, true}, {"ONE", false, false},
                    {"ZERO", false, false}};
    for (const auto& o : operacje) {
        SCOPED_TRACE(o.alu);
        auto pm = std::make_unique<PamiecMikroprogramu>();
        // The result goes out through S2=OBE and is taken by D2=IA, so the row breaks no rule
        // other than the one about empty latches. No source loads a latch, so each one the
        // operation reads should be reported.
        UstawWiersz(*pm, 0, std::string("ALU=") + o.alu + " S2=OBE D2=IA Test=UNB NA=0");
        // The descriptions are gathered into one text, since an operation may give no warning, one
        // or two, and the latch is named only in the description.
        std::string puste;
        for (const auto& w : Lint(*pm)) {
            EXPECT_EQ(w.regula, Regula::PustyZatrzask) << Opisz({w});
            puste += w.opis + "\n";
        }
        // Both directions are checked: a needed latch must be named and an unneeded one must not.
        // For ADS both names appear, for NOTL just LALU, for ZERO neither.
        EXPECT_EQ(puste.find("LALU") != std::string::npos, o.lalu) << puste;
        EXPECT_EQ(puste.find("RALU") != std::string::npos, o.ralu) << puste;
        // Both latches loaded in phase 1: nothing to warn about.
        UstawWiersz(*pm, 0, "S1=IALU D1=OXE");
        // This holds for ONE and ZERO as well, although they read neither latch.
        EXPECT_TRUE(Lint(*pm).empty()) << Opisz(Lint(*pm));
    }
}

// Each S2 source either drives the bus of phase 6 or loads a latch that
// phase 6 clears (or, IRAE, neither).
TEST(Lint, KazdeZrodloS2) {
    const struct {
        const char* s2;
        bool szyna, zatrzask;
    } zrodla[] = {{"IRAE", false, false}, {"ORR", true, false},  {"ORI", true, false},  {"ORAE", true, false},
                  {"OA", true, false},    {"OMQ", true, false},  {"OX", true, false},   {"OBE", true, false},
                  {"IXRE", false, true},  {"IALU", false, true}, {"OXE", false, true}};
    for (const auto& z : zrodla) {
        SCOPED_TRACE(z.s2);
        auto pm = std::make_unique<PamiecMikroprogramu>();
        // D2=IMQ takes whatever is on the bus in phase 6, so a source that does not drive it shows
        // up as a warning at D2.
        UstawWiersz(*pm, 0, std::string("S2=") + z.s2 + " D2=IMQ Test=UNB NA=0");
        // The expected list follows from the two flags: OA gives none, IRAE one at D2, and IXRE
        // two, at D2 for the empty bus and at S2 for the latch cleared before use.
        std::vector<Oczekiwane> oczekiwane;
        if (!z.szyna) oczekiwane.push_back({0, "D2", Regula::PustaSzyna});
        if (z.zatrzask) oczekiwane.push_back({0, "S2", Regula::ZatrzaskBezUzytku});
        const auto w = Lint(*pm);
        ASSERT_EQ(w.size(), oczekiwane.size()) << Opisz(w);
        // Order is not checked here, unlike in the table test. The expected entries differ in
        // field, so equal counts with every entry found leave no room for an extra warning.
        for (const auto& o : oczekiwane)
            EXPECT_TRUE(std::any_of(w.begin(), w.end(), [&](const Ostrzezenie& x) {
                return x.pole == o.pole && x.regula == o.regula;
            })) << o.pole << "\n" << Opisz(w);
    }
}

// The warning names the row's mnemonics and what the cycle does instead.
TEST(Lint, OpisMowiCoSieStanie) {
    auto pm = std::make_unique<PamiecMikroprogramu>();
    UstawWiersz(*pm, 0, "D1=IRAP Test=UNB NA=0");
    const auto w = Lint(*pm);
    ASSERT_EQ(w.size(), 1u);
    // The whole sentence is compared, so changing the wording, the phase number or the value the
    // destination receives means changing it here too.
    EXPECT_EQ(w[0].opis, "D1 IRAP: w takcie 1 nic nie wystawia danych na BUS, cel otrzyma 0");
}

// The shipped example microprogram follows every rule.
TEST(Lint, PrzykladowyMikroprogramBezOstrzezen) {
    auto pm = std::make_unique<PamiecMikroprogramu>();
    WczytajPrzykladowyMikroprogram(*pm);
    const auto w = Lint(*pm);
    // This guards against rules that are too strict: one that starts to flag a correct construct
    // used in the example fails here, even if its own small microprogram still passes.
    EXPECT_TRUE(w.empty()) << Opisz(w);
}

} // namespace
} // namespace kantrix::testy
