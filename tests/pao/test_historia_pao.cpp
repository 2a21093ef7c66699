#include "pao/HistoriaPAO.h"

#include <gtest/gtest.h>

namespace kantrix {
namespace {

TEST(HistoriaPAO, CofaOdNajnowszego) {
    PamiecOperacyjna p;
    HistoriaPAO h;
    h.Zapamietaj(p, 5, 5);
    p.Ustaw(5, 0x1F, FormatKomorki::DA, "1F");
    const KomorkaPAO pierwsza = p.Czytaj(5);
    h.Zapamietaj(p, 4, 6);
    p.Kasuj(5);
    p.Ustaw(6, 1, FormatKomorki::RR);

    ASSERT_TRUE(h.Cofnij(p));
    EXPECT_EQ(p.Czytaj(5), pierwsza);
    EXPECT_FALSE(p.Czytaj(6).zajeta);
    ASSERT_TRUE(h.Cofnij(p));
    EXPECT_EQ(p.Czytaj(5), KomorkaPAO{});
    EXPECT_FALSE(h.Cofnij(p));
}

// An edit that changed nothing (a cancelled dialog) leaves no step behind,
// so the next undo reaches the edit before it.
TEST(HistoriaPAO, KrokBezZmianJestPorzucany) {
    PamiecOperacyjna p;
    HistoriaPAO h;
    h.Zapamietaj(p, 1, 1);
    p.Ustaw(1, 9, FormatKomorki::DA);
    h.PorzucJesliBezZmian(p);
    h.Zapamietaj(p, 1, 1);
    h.PorzucJesliBezZmian(p);
    ASSERT_TRUE(h.Cofnij(p));
    EXPECT_FALSE(p.Czytaj(1).zajeta);
    EXPECT_TRUE(h.Pusta());
}

TEST(HistoriaPAO, CofniecieCalejTabeliIZerowejDanej) {
    PamiecOperacyjna p;
    p.Ustaw(0, 3, FormatKomorki::DA);
    p.UsunZawartosc(0); // a tag without a word must come back as such
    p.Ustaw(255, 0xF800, FormatKomorki::RZ);
    HistoriaPAO h;
    h.ZapamietajWszystko(p);
    p.KasujTabele();
    ASSERT_TRUE(h.Cofnij(p));
    EXPECT_EQ(p.Czytaj(0).format, FormatKomorki::DA);
    EXPECT_FALSE(p.Czytaj(0).zajeta);
    EXPECT_EQ(p.Czytaj(255).slowo, 0xF800);
}

} // namespace
} // namespace kantrix
