// Change notices of both memories: subscriptions that end with their handle,
// handles that outlive the memory, handlers that change the subscriptions
// while a notice runs, and whole-table replacements with one notice.
#include "core/Pola.h"
#include "core/Subskrypcje.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace kantrix;

namespace {

using Zapis = std::vector<std::string>;

// One change, and one replacement of the whole table, for each memory.
struct PM {
    using Pamiec = PamiecMikroprogramu;
    static void Zmien(Pamiec& p, int adres) { p.UstawPole(adres, pole::S1, "OLR"); }
    static void Zastap(Pamiec& p) {
        (void)DekodujMikrorozkaz(p, 5); // the decoded row must not outlive the replacement
        auto w = std::make_unique<Pamiec::Wiersze>();
        (*w)[5][pole::C1 - 1] = "SHT";
        (*w)[5][pole::D2 - 1] = "ALA";
        p.ZastapTabele(*w);
    }
    static bool Zastapiona(const Pamiec& p) {
        return p.CzytajPole(0, pole::S1).empty() && p.CzytajPole(5, pole::D2) == "ALA" &&
               DekodujMikrorozkaz(p, 5)[pole::D2] == 1; // decoded afresh, under SHT
    }
};
struct PAO {
    using Pamiec = PamiecOperacyjna;
    static void Zmien(Pamiec& p, int adres) { p.ZapiszSlowo(adres, 7); }
    static void Zastap(Pamiec& p) {
        std::array<KomorkaPAO, Pamiec::LiczbaKomorek> k{};
        k[5] = {true, 0x1234, FormatKomorki::RZ, {}};
        p.ZastapTabele(k);
    }
    static bool Zastapiona(const Pamiec& p) {
        return p.Czytaj(0) == KomorkaPAO{} &&
               p.Czytaj(5) == (KomorkaPAO{true, 0x1234, FormatKomorki::RZ, {}});
    }
};

template <class T> class ZmianyPamieci : public ::testing::Test {
protected:
    using Pamiec = typename T::Pamiec;
    Pamiec pamiec;
    Zapis zapis;
    // A handler that writes its name and the address.
    Subskrypcja Slucha(const char* kto) {
        return pamiec.SubskrybujZmiany([this, kto](int a) { zapis.push_back(kto + std::to_string(a)); });
    }
};
using Pamieci = ::testing::Types<PM, PAO>;
TYPED_TEST_SUITE(ZmianyPamieci, Pamieci);

TYPED_TEST(ZmianyPamieci, KazdySubskrybentDostajeKazdaZmianePoKolei) {
    const Subskrypcja a = this->Slucha("a");
    const Subskrypcja b = this->Slucha("b");
    TypeParam::Zmien(this->pamiec, 3);
    this->pamiec.KasujTabele();
    EXPECT_EQ(this->zapis, (Zapis{"a3", "b3", "a-1", "b-1"}));
}

TYPED_TEST(ZmianyPamieci, ZniszczenieUchwytuKonczySubskrypcje) {
    const Subskrypcja a = this->Slucha("a");
    {
        const Subskrypcja b = this->Slucha("b");
        TypeParam::Zmien(this->pamiec, 1);
    }
    TypeParam::Zmien(this->pamiec, 2);
    EXPECT_EQ(this->zapis, (Zapis{"a1", "b1", "a2"}));

    // A moved handle carries the subscription; ending it ends the notices.
    Subskrypcja c = this->Slucha("c");
    Subskrypcja d = std::move(c);
    EXPECT_FALSE(c.Aktywna());
    EXPECT_TRUE(d.Aktywna());
    this->zapis.clear();
    TypeParam::Zmien(this->pamiec, 4);
    d.Zakoncz();
    EXPECT_FALSE(d.Aktywna());
    TypeParam::Zmien(this->pamiec, 5);
    EXPECT_EQ(this->zapis, (Zapis{"a4", "c4", "a5"}));
    // Assigning a new subscription ends the old one.
    Subskrypcja e = this->Slucha("e");
    e = this->Slucha("f");
    this->zapis.clear();
    TypeParam::Zmien(this->pamiec, 6);
    EXPECT_EQ(this->zapis, (Zapis{"a6", "f6"}));
}

TYPED_TEST(ZmianyPamieci, PamiecZniszczonaPrzedUchwytem) {
    int ile = 0;
    Subskrypcja s;
    {
        typename TypeParam::Pamiec krotka;
        s = krotka.SubskrybujZmiany([&](int) { ++ile; });
        TypeParam::Zmien(krotka, 0);
        EXPECT_TRUE(s.Aktywna());
    }
    EXPECT_FALSE(s.Aktywna());
    s.Zakoncz(); // nothing left to end; the destructor later does nothing either
    EXPECT_EQ(ile, 1);
}

TYPED_TEST(ZmianyPamieci, ZastapienieTabeliJednymPowiadomieniem) {
    TypeParam::Zmien(this->pamiec, 0);
    const Subskrypcja a = this->Slucha("a");
    TypeParam::Zastap(this->pamiec);
    EXPECT_EQ(this->zapis, Zapis{"a-1"});
    EXPECT_TRUE(TypeParam::Zastapiona(this->pamiec));
}

// A copy of a memory starts without subscribers; assigning contents keeps
// the target's own.
TYPED_TEST(ZmianyPamieci, KopiaBezSubskrybentow) {
    const Subskrypcja a = this->Slucha("a");
    typename TypeParam::Pamiec kopia = this->pamiec;
    TypeParam::Zmien(kopia, 1);
    EXPECT_TRUE(this->zapis.empty());
    typename TypeParam::Pamiec inna;
    TypeParam::Zmien(inna, 2);
    this->pamiec = inna;
    TypeParam::Zmien(this->pamiec, 3);
    EXPECT_EQ(this->zapis, Zapis{"a3"});
}

// --- handlers that change the subscriptions during a notice ------------------

TEST(ListaSubskrypcji, ObslugaKonczySwojaIInnaSubskrypcjeWTrakciePowiadomienia) {
    ListaSubskrypcji lista;
    Zapis zapis;
    Subskrypcja a, b, c;
    a = lista.Subskrybuj([&](int n) {
        zapis.push_back("a" + std::to_string(n));
        a.Zakoncz(); // its own, while it runs
        b.Zakoncz(); // the next one's, before its turn
    });
    b = lista.Subskrybuj([&](int n) { zapis.push_back("b" + std::to_string(n)); });
    c = lista.Subskrybuj([&](int n) { zapis.push_back("c" + std::to_string(n)); });
    lista.Powiadom(1);
    lista.Powiadom(2);
    EXPECT_EQ(zapis, (Zapis{"a1", "c1", "c2"}));
}

TEST(ListaSubskrypcji, NowySubskrybentCzekaNaNastepnePowiadomienie) {
    ListaSubskrypcji lista;
    Zapis zapis;
    std::vector<Subskrypcja> nowe;
    const Subskrypcja a = lista.Subskrybuj([&](int n) {
        zapis.push_back("a" + std::to_string(n));
        // Enough new entries to move the vector of subscribers.
        for (int i = 0; i < 20 && n == 1; ++i)
            nowe.push_back(lista.Subskrybuj([&, i](int m) {
                if (i == 0) zapis.push_back("nowy" + std::to_string(m));
            }));
    });
    lista.Powiadom(1);
    lista.Powiadom(2);
    EXPECT_EQ(zapis, (Zapis{"a1", "a2", "nowy2"}));
}

TEST(ListaSubskrypcji, ObslugaNiszczyWlascicielaListy) {
    auto pamiec = std::make_unique<PamiecOperacyjna>();
    int poZniszczeniu = 0;
    Subskrypcja pierwsza = pamiec->SubskrybujZmiany([&](int) { pamiec.reset(); });
    Subskrypcja druga = pamiec->SubskrybujZmiany([&](int) { ++poZniszczeniu; });
    pamiec->ZapiszSlowo(0, 1);
    EXPECT_EQ(pamiec, nullptr);
    EXPECT_EQ(poZniszczeniu, 0); // the memory is gone: the notice ends there
    EXPECT_FALSE(pierwsza.Aktywna());
    EXPECT_FALSE(druga.Aktywna());
}

TEST(ListaSubskrypcji, PustaObslugaNieSubskrybuje) {
    ListaSubskrypcji lista;
    const Subskrypcja s = lista.Subskrybuj(nullptr);
    EXPECT_FALSE(s.Aktywna());
    lista.Powiadom(0);
}

} // namespace
