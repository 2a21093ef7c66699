// The vocabulary records checked against the machine: every record has
// all its parts, each mnemonic acts in the clock phases its record states
// and changes the register it names, and each simple TEST jumps the way its
// sentence says.
#include "core/Kody.h"
#include "core/Pola.h"
#include "core/Procesor.h"
#include "core/StanProcesora.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "wspolne/WidokNagrywajacy.h"
#include "wspolne/ZegarStaly.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <optional>
#include <regex>
#include <string>

namespace kantrix {
namespace {

// The ten vocabulary fields and the shift vocabulary of D2 under SHT.
constexpr int Pola[] = {pole::S1, pole::D1, pole::S2, pole::D2,   pole::Przesuniecie, pole::S3,
                        pole::D3, pole::C1, pole::C2, pole::TEST, pole::ALU};

std::string Nazwa(int p, const HasloSlownika& h) {
    return std::string(p == pole::Przesuniecie ? "D2 (SHT)" : NaglowekPola(p)) + " " +
           std::string(h.mnemonik);
}

TEST(Slowniki, KazdyZapisMaWszystkieCzesci) {
    for (int p : Pola) {
        const auto slownik = Slownik(p);
        ASSERT_FALSE(slownik.empty()) << p;
        for (std::size_t i = 0; i < slownik.size(); ++i) {
            const HasloSlownika& h = slownik[i];
            SCOPED_TRACE(Nazwa(p, h));
            EXPECT_EQ(h.kod, static_cast<int>(i) + 1);
            EXPECT_TRUE(h.mnemonik.size() >= 1 && h.mnemonik.size() <= 4);
            for (char c : h.mnemonik)
                EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) ||
                            std::isdigit(static_cast<unsigned char>(c)));
            EXPECT_FALSE(h.opis.empty());
            EXPECT_NE(h.takty.zwykle, 0);
            EXPECT_EQ(h.takty.zwykle & ~(T1 | T2 | T5 | T6 | T7), 0) << "phases 3 and 4 never occur";
            EXPECT_GT(h.zdanie.size(), 5u);
            EXPECT_TRUE(h.zdanie.ends_with(".")) << h.zdanie;
            // The inserter's item names its mnemonic first; one item shows another name.
            std::string_view pozycja = h.pozycja;
            while (pozycja.starts_with(' '))
                pozycja.remove_prefix(1);
            const std::string_view pokazany =
                p == pole::TEST && h.kod == kod::test::TRIO ? "TXRO" : h.mnemonik;
            EXPECT_TRUE(pozycja.starts_with(pokazany) && pozycja.size() > pokazany.size() &&
                        pozycja[pokazany.size()] == ' ')
                << "\"" << h.pozycja << "\"";
        }
    }
}

// A few records as the program has always shown them.
TEST(Slowniki, KotwiceZapisow) {
    struct {
        int pole, kod;
        const char *mnemonik, *opis, *pozycja, *takty;
    } przypadki[] = {
        {pole::S1, kod::s1::OLR, "OLR", "LR -> BUS", " OLR        LR -> BUS", "1"},
        {pole::D2, kod::d2::ILR, "ILR", "BUS -> RL", " ILR        BUS -> RL", "6"},
        {pole::D3, kod::d3::ILR, "ILR", "BUS -> LR", " ILR        BUS -> LR", "7"},
        {pole::Przesuniecie, kod::przes::LCA, "LCA", "cykliczne A w lewo", "LCA      cykliczne A w lewo",
         "1"},
        {pole::C1, kod::c1::CWC, "CWC", "Rozpoczęcie CWC", " CWC     Rozpoczęcie CWC", "1 i 7"},
        {pole::C1, kod::c1::RRC, "RRC", "Rozpoczęcie RRC", " RRC     Rozpoczęcie RRC", "1 i 6"},
        {pole::C2, kod::c2::DLK, "DLK", "LK = [LK]-1", " DLK       LK = [LK]-1", "6 (z SHT: 7)"},
        {pole::C2, kod::c2::RINT, "RINT", "INT = 0", " RINT     INT = 0", "6 i 7 (z SHT: 7)"},
        {pole::TEST, kod::test::TRIO, "TRIO", "RIO = 0", " TXRO    RIO = 0", "7"},
        {pole::ALU, kod::alu::ZERO, "ZERO", "ALU = 0", " ZERO     ALU = 0", "2"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.mnemonik);
        const HasloSlownika* h = Haslo(p.pole, p.kod);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->mnemonik, p.mnemonik);
        EXPECT_EQ(h->opis, p.opis);
        EXPECT_EQ(h->pozycja, p.pozycja);
        EXPECT_EQ(TekstTaktow(h->takty), p.takty);
    }
    EXPECT_EQ(Haslo(pole::ALU, 0), nullptr);
    EXPECT_EQ(Haslo(pole::ALU, kod::alu::Liczba + 1), nullptr);
}

// The latch and bus facts the checker reads, for the entries whose meaning
// the executors give.
TEST(Slowniki, FaktyOSzynieIZatrzaskach) {
    auto ma = [](int p, int k, std::uint8_t f) { return (Haslo(p, k)->fakty & f) != 0; };
    EXPECT_TRUE(ma(pole::ALU, kod::alu::ADS, fakt::CzytaLALU) &&
                ma(pole::ALU, kod::alu::ADS, fakt::CzytaRALU));
    EXPECT_TRUE(ma(pole::ALU, kod::alu::CMX, fakt::CzytaRALU) &&
                !ma(pole::ALU, kod::alu::CMX, fakt::CzytaLALU));
    EXPECT_TRUE(!ma(pole::ALU, kod::alu::ONE, fakt::CzytaLALU | fakt::CzytaRALU));
    EXPECT_TRUE(ma(pole::S1, kod::s1::OLR, fakt::WystawiaBUS) &&
                !ma(pole::S1, kod::s1::IXRE, fakt::WystawiaBUS));
    EXPECT_TRUE(ma(pole::D3, kod::d3::IRBP, fakt::CzytaBUS) && !ma(pole::D3, kod::d3::NSI, fakt::CzytaBUS));
    EXPECT_TRUE(ma(pole::D2, kod::d2::IBE, fakt::LadujeRALU) && ma(pole::D2, kod::d2::IBE, fakt::CzytaBUS));
}

// The machine with a view that notes, for one field, the clock phases in
// which its executor runs, and for every register the phases in which its
// value changes.
class Przebieg : public WidokNagrywajacy {
public:
    explicit Przebieg(const StanProcesora& s) : stan_(s) {}
    int pole = 0;
    std::uint8_t fazyPola = 0;
    std::array<std::uint8_t, rej::Liczba> fazyRejestru{};
    std::array<std::int16_t, rej::Liczba> ostatnie{};

    void PokazPole(int p, int indeks) override {
        WidokNagrywajacy::PokazPole(p, indeks);
        if (p == pole) fazyPola |= static_cast<std::uint8_t>(1 << takt_);
    }
    void PokazRejestr(int n, const TekstRejestru& t) override {
        WidokNagrywajacy::PokazRejestr(n, t);
        if (n == rej::TAKT) {
            takt_ = stan_[rej::TAKT] & 7;
        } else if (stan_[n] != ostatnie[static_cast<std::size_t>(n)]) {
            fazyRejestru[static_cast<std::size_t>(n)] |= static_cast<std::uint8_t>(1 << takt_);
            ostatnie[static_cast<std::size_t>(n)] = stan_[n];
        }
    }

private:
    const StanProcesora& stan_;
    int takt_ = 0;
};

struct Maszyna {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    PamiecOperacyjna pao;
    ZegarStaly zegar;
    LogPracy log{stan, pm, zegar};
    Przebieg widok{stan};
    Procesor procesor{stan, pm, pao, log, widok};

    // Registers of distinct values (negative, or positive), flags all 0 or
    // all 1; the bus and the ALU latches empty, as every cycle leaves them.
    explicit Maszyna(bool dodatnie) {
        stan.Zerowanie_rejestrow();
        log.LogWlaczony = false;
        for (int n : {rej::LK, rej::A, rej::MQ, rej::X, rej::RAP, rej::RBP, rej::RR, rej::LR, rej::RI,
                      rej::RAE, rej::l, rej::r, rej::aa})
            stan[n] = static_cast<std::int16_t>(dodatnie ? 100 + n : -(100 + n));
        stan[rej::ALU] = 0x1234;
        for (int n : {rej::ZNAK, rej::XRO, rej::OFF, rej::MAV, rej::INT, rej::IA})
            stan[n] = dodatnie ? 1 : 0;
        widok.ostatnie = {};
        for (int n = 0; n < rej::Liczba; ++n)
            widok.ostatnie[static_cast<std::size_t>(n)] = stan[n];
    }
    void Makro() {
        stan[rej::TrybMakro] = 1;
        procesor.WykonajMikrorozkaz();
    }
};

// What a record's field needs in its row to show an effect: a bus source of
// its own phase for an entry that takes the bus.
void Otoczenie(PamiecMikroprogramu& pm, int p, const HasloSlownika& h) {
    if (!(h.fakty & fakt::CzytaBUS)) return;
    if (p == pole::D1) pm.UstawPole(0, pole::S1, "OX");
    if (p == pole::D2) pm.UstawPole(0, pole::S2, h.rejestr == rej::X ? "OA" : "OX");
    if (p == pole::D3) pm.UstawPole(0, pole::S3, h.rejestr == rej::LR ? "OA" : "OLR");
}

TEST(Slowniki, KazdeHasloDzialaWSwoichTaktachNaSwojRejestr) {
    for (int p : Pola) {
        for (const HasloSlownika& h : Slownik(p)) {
            SCOPED_TRACE(Nazwa(p, h));
            const bool przes = p == pole::Przesuniecie;
            // C2 moves under SHT; the shifts act only there.
            std::vector<bool> zSHT{przes};
            if (p == pole::C2 && h.takty.zSHT != 0) zSHT.push_back(true);
            for (bool sht : zSHT) {
                SCOPED_TRACE(sht ? "with C1 SHT" : "");
                const std::uint8_t oczekiwane = sht && !przes && h.takty.zSHT ? h.takty.zSHT : h.takty.zwykle;
                std::uint8_t zmiany = 0;
                for (bool dodatnie : {false, true}) {
                    Maszyna m(dodatnie);
                    const int pm = przes ? pole::D2 : p;
                    m.pm.UstawPole(0, pm, h.mnemonik);
                    if (sht) m.pm.UstawPole(0, pole::C1, "SHT");
                    if (!sht && (p == pole::TEST || h.rejestr == BezRejestru))
                        m.pm.UstawPole(0, pole::NA, "100");
                    Otoczenie(m.pm, p, h);
                    m.widok.pole = przes ? pole::Przesuniecie : p;
                    m.Makro();
                    // Its executor runs (for C1 also: the memory access, IA up) in
                    // every phase it acts in; a C2 entry the cycle carries out in
                    // phase 7 is also shown in phase 6, so the register says which.
                    std::uint8_t fazy = m.widok.fazyPola;
                    if (p == pole::C1 && !dodatnie) fazy |= m.widok.fazyRejestru[rej::IA];
                    if (!dodatnie && h.rejestr == BezRejestru) {
                        EXPECT_EQ(TekstTaktow({fazy}), TekstTaktow({oczekiwane}));
                    } else if (!dodatnie) {
                        EXPECT_EQ(fazy & oczekiwane, oczekiwane) << "acts in " << TekstTaktow({fazy});
                    }
                    if (h.rejestr != BezRejestru) {
                        const std::uint8_t f = m.widok.fazyRejestru[static_cast<std::size_t>(h.rejestr)];
                        const std::uint8_t pierwsza = f & static_cast<std::uint8_t>(-f);
                        EXPECT_EQ(pierwsza & ~oczekiwane, 0)
                            << "register " << h.rejestr << " changes first in phase "
                            << TekstTaktow({pierwsza});
                        zmiany |= f;
                    }
                }
                if (h.rejestr != BezRejestru) {
                    EXPECT_NE(zmiany, 0) << "register " << h.rejestr << " never changed";
                }
            }
        }
    }
}

// "A < 0: następny wiersz; A ≥ 0: skok pod NA.": the two outcomes of a TEST
// on one register, checked on the machine at -1, 0 and 1.
struct Warunek {
    int rejestr;
    std::string relacja;
    int wartosc;
    bool Spelniony(int v) const {
        if (relacja == "<") return v < wartosc;
        if (relacja == ">") return v > wartosc;
        if (relacja == "=") return v == wartosc;
        if (relacja == "≠") return v != wartosc;
        if (relacja == "≥") return v >= wartosc;
        if (relacja == "≤") return v <= wartosc;
        ADD_FAILURE() << "relation " << relacja;
        return false;
    }
};

std::optional<int> Rejestr(const std::string& nazwa) {
    for (auto [n, r] :
         {std::pair{"A", rej::A}, {"RI", rej::RI}, {"ZNAK", rej::ZNAK}, {"OFF", rej::OFF}, {"XRO", rej::XRO}})
        if (nazwa == n) return r;
    return std::nullopt;
}

TEST(Slowniki, TestySkaczaTakJakMowiaIchZdania) {
    const std::regex wzor(
        "(\\w+) (<|>|=|≠|≥|≤) (-?\\d+): następny wiersz; (\\w+) (<|>|=|≠|≥|≤) (-?\\d+): skok pod NA\\.");
    std::vector<std::string> sprawdzone;
    for (const HasloSlownika& h : Slownik(pole::TEST)) {
        std::smatch w;
        const std::string zdanie(h.zdanie);
        if (!std::regex_match(zdanie, w, wzor)) continue;
        SCOPED_TRACE(std::string(h.mnemonik));
        const auto r1 = Rejestr(w[1]), r2 = Rejestr(w[4]);
        ASSERT_TRUE(r1 && r2 && *r1 == *r2) << zdanie;
        const Warunek dalej{*r1, w[2], std::stoi(w[3])}, skok{*r2, w[5], std::stoi(w[6])};
        for (int v : {-1, 0, 1}) {
            const bool flaga = *r1 == rej::ZNAK || *r1 == rej::OFF || *r1 == rej::XRO;
            if (flaga && v < 0) continue;
            SCOPED_TRACE(v);
            Maszyna m(false);
            m.pm.UstawPole(0, pole::TEST, h.mnemonik);
            m.pm.UstawPole(0, pole::NA, "100");
            m.stan[*r1] = static_cast<std::int16_t>(v);
            m.Makro();
            const bool skoczyl = m.stan[rej::RAPS] == 100;
            EXPECT_NE(dalej.Spelniony(v), skok.Spelniony(v)) << "exactly one outcome: " << zdanie;
            EXPECT_EQ(skoczyl, skok.Spelniony(v)) << zdanie;
            EXPECT_TRUE(skoczyl || m.stan[rej::RAPS] == 1);
        }
        sprawdzone.emplace_back(h.mnemonik);
    }
    const std::vector<std::string> oczekiwane = {"TAS", "TXS", "TSD", "TAO", "TXP", "TRIO", "TAP", "TAZ"};
    EXPECT_EQ(sprawdzone, oczekiwane) << "a sentence no longer in the form this test reads";
}

} // namespace
} // namespace kantrix
