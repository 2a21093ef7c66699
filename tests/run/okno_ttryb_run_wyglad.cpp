// The run window as it stands: each register box's place, caption and kind,
// the other captions, places and colours, the two memory tables and the row
// they show, the interrupts box, "Pokaż Log", and the panel of executed
// fields.
#include "run/TTRYB_RUN.h"

#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "run/PomoceOknaPracy.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/OknoPracy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <gtest/gtest.h>

namespace kantrix::testy {
namespace {

// The rows just above and below are visited first so that they come into view, and the address
// itself last, which is why it ends as the current row. Both ends of the memory, 0 and 255, lack
// one neighbour and must still end on the right row.
TEST_F(OknoPracy, PokazWierszZaznaczaAdresZSasiadami) {
    struct {
        int v;
        int wiersz;
    } przypadki[] = {{0, 0}, {5, 5}, {254, 254}, {255, 255}};
    for (const auto& p : przypadki) {
        okno.PokazWiersz(&tabelaPAO, p.v);
        EXPECT_EQ(BiezacyWiersz(&tabelaPAO), p.wiersz) << p.v;
    }
    // Row 10 is a mark: addresses -1 and 256 lie just outside the memory and must leave the
    // current row where it was.
    UstawKomorke(&tabelaPAO, 10, 1);
    okno.PokazWiersz(&tabelaPAO, -1);
    okno.PokazWiersz(&tabelaPAO, 256);
    EXPECT_EQ(BiezacyWiersz(&tabelaPAO), 10);

    // Every change of row refills the description box.
    QSignalSpy zmiany(tabelaPAO.selectionModel(), &QItemSelectionModel::currentChanged);
    // Coming from row 10, the two changes are the step to the neighbour below and the step to
    // address 0 itself.
    okno.PokazWiersz(&tabelaPAO, 0);
    EXPECT_EQ(zmiany.count(), 2) << "address 0 has no row above: two changes of row";
}

// The expected layout is written out here and not taken from UkladPol(), so that a slip in that
// table shows up as a difference. Each row is checked two ways: Edit() finds the box by its number
// and Pole() by its register, and both must give the same widget.
TEST_F(OknoPracy, PolaRejestrowNaSwoichMiejscach) {
    enum Rodzaj { Wartosc, Flaga, Kod, Status };
    struct {
        int edit, rejestr;
        const char* podpis;
        Rodzaj rodzaj;
        int x, y, w;
    } pola[] = {
        {1, rej::LK, "LK", Wartosc, 60, 247, 149},
        {2, rej::A, "A", Wartosc, 240, 247, 147},
        {3, rej::MQ, "MQ", Wartosc, 416, 247, 146},
        {4, rej::X, "X", Wartosc, 592, 247, 145},
        {5, rej::RAP, "RAP", Wartosc, 60, 311, 148},
        {6, rej::LALU, "LALU", Wartosc, 240, 311, 146},
        {7, rej::RALU, "RALU", Wartosc, 416, 311, 146},
        {14, rej::ALU, "ALU", Wartosc, 328, 369, 143},
        {11, rej::RBP, "RBP", Wartosc, 60, 369, 147},
        {8, rej::ZNAK, "ZNAK", Flaga, 592, 311, 13},
        {9, rej::XRO, "XRO", Flaga, 652, 311, 13},
        {10, rej::OFF, "OFF", Flaga, 712, 311, 13},
        {12, rej::MAV, "MAV", Flaga, 240, 369, 13},
        {15, rej::INT, "INT", Flaga, 507, 369, 13},
        {13, rej::IA, "IA", Flaga, 284, 369, 13},
        {16, rej::BUS, "BUS", Wartosc, 61, 408, 146},
        {17, rej::RR, "RR", Wartosc, 234, 431, 142},
        {18, rej::LR, "LR", Wartosc, 410, 431, 141},
        {19, rej::RI, "RI", Wartosc, 586, 431, 141},
        {22, rej::RBPS, "RBPS", Kod, 240, 495, 133},
        {23, rej::RAPS, "RAPS", Wartosc, 416, 495, 133},
        {24, rej::RAE, "RAE", Wartosc, 592, 495, 133},
        {20, rej::OCENA, "Ocena", Status, 452, 124, 13},
        {21, rej::TAKT, "Takt", Status, 452, 163, 13},
        {25, rej::l, "L", Wartosc, 332, 469, 128},
        {26, rej::r, "R", Wartosc, 512, 469, 126},
        {27, rej::aa, "SUM", Wartosc, 420, 508, 134},
        {28, pole_statusu::Cykl, "Cykl", Status, 448, 180, 42},
        {29, pole_statusu::Bledy, "Błędy", Status, 452, 141, 13},
    };
    for (const auto& p : pola) {
        PoleRejestru* pole = okno.Edit(p.edit);
        // Stops at a missing box, because the checks after it use the pointer.
        ASSERT_NE(pole, nullptr) << p.edit;
        EXPECT_EQ(pole->objectName(), QStringLiteral("Edit%1").arg(p.edit));
        EXPECT_EQ(okno.Pole(p.rejestr), pole) << p.edit;
        // The height is not in the table, as it follows from the kind: 17 for the status boxes, 22
        // for the rest.
        EXPECT_EQ(WOknie(pole, &okno), QRect(p.x, p.y, p.w, p.rodzaj == Status ? 17 : 22)) << p.edit;
        EXPECT_EQ(okno.Podpis(p.edit)->text(), QString::fromUtf8(p.podpis)) << p.edit;
        // Only value boxes open, take the focus, are dragged and take drops.
        const bool wartosc = p.rodzaj == Wartosc;
        EXPECT_EQ(pole->Stale(), !wartosc) << p.edit;
        EXPECT_EQ(pole->Przeciagalne(), wartosc) << p.edit;
        EXPECT_EQ(pole->acceptDrops(), wartosc) << p.edit;
        // Value boxes refuse the focus too as long as they are closed; opening one is what lets it
        // in.
        EXPECT_EQ(pole->focusPolicy(), Qt::NoFocus) << p.edit;
    }
    // These registers have no box, and Pole() answers with nullptr, so code that walks over
    // registers has to test the result.
    for (int n : {rej::RR_X, rej::RR_S, rej::RR_I, rej::TrybMakro, rej::TrybMikro})
        EXPECT_EQ(okno.Pole(n), nullptr) << n;
}

// Controls are looked up by object name, so renaming one breaks this test even if the window looks
// the same.
TEST_F(OknoPracy, UkladNapisyIKolory) {
    struct {
        const char* nazwa;
        const char* tekst; // nullptr: a frame or a strip without text
        QRect miejsce;     // window coordinates; a size of 0: only the position; QRect(): neither
    } kontrolki[] = {
        {"Label1", "Pamięć Mikroprogramu", {44, 0, 0, 0}},
        {"Label2", "Pamięć Operacyjna", {556, -1, 0, 0}},
        {"RamkaStatusu", nullptr, {446, 120, 73, 99}},
        {"RamkaOpisu", nullptr, {534, 120, 249, 99}},
        {"Notebook1", nullptr, {16, 134, 425, 65}},
        {"TabSet1", nullptr, {16, 196, 425, 21}},
        {"Panel4", nullptr, {16, 120, 426, 99}},
        {"Button1", "Następny Takt", {320, 132, 117, 29}},
        {"Button3", "Zatwierdź", {320, 180, 117, 29}},
        {"CheckBox1", "Zezwolenie na przerwania", {532, 359, 0, 0}},
        {"BitBtn2", "&Wyjście", {66, 461, 97, 33}},
        {"BitBtn5", "Pokaż Log", {66, 509, 97, 33}},
        {"BitBtn1", "&MAKRO", {}},
        {"BitBtn3", "M&IKRO", {}},
        {"BitBtn4", "&Wyzerowanie REJESTRÓW", {}},
        {"Label9", "Ocena", {}},
        {"Label46", "Błędy", {}},
        {"Label10", "Takt", {}},
        {"Label45", "Cykl", {}},
        {"Label37", "STOP", {}},
    };
    // A row states just what matters for its control: text, position, size, or a part of these.
    // The ampersands belong to the expected text, because text() returns the shortcut mark along
    // with the caption.
    for (const auto& k : kontrolki) {
        const QWidget* w = okno.findChild<QWidget*>(QString::fromLatin1(k.nazwa));
        ASSERT_NE(w, nullptr) << k.nazwa;
        if (k.tekst) {
            const QString tekst = QString::fromUtf8(k.tekst);
            // Labels and buttons have no common base class with a text(), hence the two casts; a
            // control of another type with a text in the table is reported and not passed over.
            if (auto* l = qobject_cast<const QLabel*>(w))
                EXPECT_EQ(l->text(), tekst) << k.nazwa;
            else if (auto* b = qobject_cast<const QAbstractButton*>(w))
                EXPECT_EQ(b->text(), tekst) << k.nazwa;
            else
                ADD_FAILURE() << k.nazwa << " has no text";
        }
        // QRect() equals a rectangle at (0, 0) of size 0, so a control expected in that very
        // corner with no size given would be skipped here.
        if (k.miejsce == QRect()) continue;
        const QRect w_oknie = WOknie(w, &okno);
        // A size of 0 leaves the extent open, as for captions whose width depends on the font.
        if (k.miejsce.size().isEmpty())
            EXPECT_EQ(w_oknie.topLeft(), k.miejsce.topLeft()) << k.nazwa;
        else
            EXPECT_EQ(w_oknie, k.miejsce) << k.nazwa;
    }
    // Six description lines, Label3 to Label8, 15 pixels apart from y = 123 to y = 198; they start
    // out empty.
    for (int i = 0; i < 6; ++i) {
        const QLabel* l = okno.Opis[std::size_t(i)];
        EXPECT_EQ(l->objectName(), QStringLiteral("Label%1").arg(3 + i));
        EXPECT_EQ(WOknie(l, &okno).topLeft(), QPoint(538, 123 + 15 * i)) << i;
        EXPECT_EQ(l->text(), "");
    }
    // Four rows of the panel, names in Label33 to Label36 and descriptions in Label41 to Label44.
    // Both labels of a row share one y, from 128 to 188 in steps of 20.
    for (int i = 0; i < 4; ++i) {
        const auto k = std::size_t(i);
        EXPECT_EQ(okno.PolaNazwy[k]->objectName(), QStringLiteral("Label%1").arg(33 + i));
        EXPECT_EQ(okno.PolaOpisy[k]->objectName(), QStringLiteral("Label%1").arg(41 + i));
        EXPECT_EQ(WOknie(okno.PolaNazwy[k], &okno).y(), 128 + 20 * i);
        EXPECT_EQ(WOknie(okno.PolaOpisy[k], &okno).y(), 128 + 20 * i);
        EXPECT_EQ(okno.PolaNazwy[k]->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_EQ(okno.PolaOpisy[k]->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_TRUE(okno.PolaOpisy[k]->font().italic());
    }

    // Reads the colour anew at each call, so the same helper serves before, during and after the
    // cycle below.
    auto kolor = [this](const char* nazwa) {
        return okno.findChild<QLabel*>(QString::fromLatin1(nazwa))->palette().color(QPalette::WindowText);
    };
    const QColor morski(0, 128, 128);
    EXPECT_EQ(kolor("Label9"), morski);
    EXPECT_EQ(kolor("Label46"), morski);
    EXPECT_EQ(kolor("Label10"), QColor(Qt::yellow));
    EXPECT_EQ(kolor("Label45"), QColor(Qt::yellow));
    EXPECT_EQ(kolor("Label37"), TTRYB_RUN::KolorStop);
    EXPECT_TRUE(okno.znakStartStop->font().bold());
    EXPECT_TRUE(okno.znakStartStop->font().italic());
    EXPECT_TRUE(okno.napisPM->font().bold());
    EXPECT_TRUE(okno.napisPAO->font().bold());

    ASSERT_EQ(okno.zakladki->count(), 2);
    EXPECT_EQ(okno.zakladki->tabText(0), "Praca Procesora");
    EXPECT_EQ(okno.zakladki->tabText(1), "Edycja");
    EXPECT_EQ(okno.zakladki->currentIndex(), 0);
    EXPECT_TRUE(okno.isMaximized());

    // The sign turns red while a cycle runs and blue again at its end.
    QColor wCzasie;
    // The colour has to be picked up from inside a question, since Makro() returns after the sign
    // has changed back. An unset QColor is not red, so a question that never came would fail the
    // check too.
    odpowiedzi = {[&](PoleRejestru*) { wCzasie = kolor("Label37"); }};
    Makro();
    EXPECT_EQ(wCzasie, QColor(Qt::red));
    EXPECT_EQ(kolor("Label37"), TTRYB_RUN::KolorStop);
}

TEST_F(OknoPracy, TabeleWOknie) {
    // The tables are made outside the window and handed to it; showing them makes the window their
    // parent.
    EXPECT_EQ(tabelaPM.parentWidget(), &okno);
    EXPECT_EQ(tabelaPAO.parentWidget(), &okno);
    EXPECT_EQ(tabelaPM.geometry(), QRect(18, 16, 498, 99));
    EXPECT_EQ(tabelaPAO.geometry(), QRect(536, 16, 243, 99));
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(tabelaPM.columnWidth(k), k < 10 ? 39 : 40) << k;
    EXPECT_EQ(tabelaPAO.columnWidth(0), 40);
    EXPECT_EQ(tabelaPAO.columnWidth(1), 132);
    EXPECT_EQ(tabelaPAO.columnWidth(2), 52);
    for (const QTableView* t : {&tabelaPM, &tabelaPAO}) {
        EXPECT_EQ(t->font().family(), "System");
        EXPECT_TRUE(t->font().bold());
    }
    EXPECT_TRUE(tabelaPAO.isColumnHidden(3));
    EXPECT_EQ(tabelaPAO.rowHeight(5), 24);
    // Tab must not stop at this table, though a click may still reach it.
    EXPECT_FALSE(tabelaPM.focusPolicy() & Qt::TabFocus);

    // End never moves; Right stops at the hexadecimal column.
    UstawKomorke(&tabelaPAO, 3, 2);
    Nacisnij(&tabelaPAO, Qt::Key_Right);
    EXPECT_EQ(BiezacaKolumna(&tabelaPAO), 2);
    Nacisnij(&tabelaPAO, Qt::Key_End);
    EXPECT_EQ(BiezacyWiersz(&tabelaPAO), 3);
    EXPECT_EQ(BiezacaKolumna(&tabelaPAO), 2);
    UstawKomorke(&tabelaPAO, 3, 1);
    Nacisnij(&tabelaPAO, Qt::Key_Right);
    EXPECT_EQ(BiezacaKolumna(&tabelaPAO), 2);

    // Showing the window goes to address 0 in both tables.
    UstawKomorke(&tabelaPM, 40, 3);
    okno.hide();
    okno.show();
    EXPECT_EQ(BiezacyWiersz(&tabelaPM), 0);
    EXPECT_EQ(BiezacyWiersz(&tabelaPAO), 0);

    // The tables show the memories as they change, and edit nothing here.
    pm.UstawPole(40, pole::S2, "OA");
    pao.Ustaw(40, 0x00FF, FormatKomorki::DA);
    EXPECT_EQ(TekstKomorki(&tabelaPM, 40, pole::S2), "OA");
    EXPECT_EQ(TekstKomorki(&tabelaPAO, 40, 2), "00FF");
    UstawKomorke(&tabelaPM, 40, pole::S2);
    // Insert, Delete and a double click are tried on filled cells, where an edit would show as a
    // changed word or a new dialog.
    for (Qt::Key k : {Qt::Key_Insert, Qt::Key_Delete})
        Nacisnij(&tabelaPM, k);
    KliknijDwukrotnieKomorke(&tabelaPM, 40, pole::S2);
    KliknijDwukrotnieKomorke(&tabelaPAO, 40, 2);
    Przetworz();
    // The run window is modal itself, so it is the expected answer here; a dialog above it would
    // be returned in its place.
    EXPECT_EQ(QApplication::activeModalWidget(), &okno) << "no dialog opened";
    EXPECT_EQ(pm.CzytajPole(40, pole::S2), "OA");
    EXPECT_EQ(pao.Czytaj(40).slowo, 0x00FF);
}

// Each click is preceded by arming the interrupts by hand, so the disarming seen afterwards is the
// work of that click, for both directions of the box.
TEST_F(OknoPracy, PrzerwaniaIPokazLogu) {
    EXPECT_TRUE(okno.zezwoleniePrzerwan->isChecked());
    stan.PrzerwaniaUzbrojone = true;
    Kliknij(okno.zezwoleniePrzerwan);
    EXPECT_FALSE(okno.zezwoleniePrzerwan->isChecked());
    EXPECT_FALSE(stan.PrzerwaniaUzbrojone);
    EXPECT_FALSE(okno.PrzerwaniaDozwolone());
    stan.PrzerwaniaUzbrojone = true;
    Kliknij(okno.zezwoleniePrzerwan);
    EXPECT_FALSE(stan.PrzerwaniaUzbrojone) << "ticking disarms too";

    // A cycle first gives the log something to write; the count of writes is taken after it, so
    // the increase below belongs to the button.
    Makro();
    const int zapisyPrzed = magazyn.liczbaZapisow;
    int pokazane = 0;
    // The check sits inside the callback because the order matters: tested after the click, a
    // write that came too late would pass as well. The counter proves that the callback ran.
    okno.PokazLogi = [&] {
        ++pokazane;
        EXPECT_GT(magazyn.liczbaZapisow, zapisyPrzed) << "the log is flushed before it is shown";
    };
    Kliknij(okno.przyciskPokazLog);
    EXPECT_EQ(pokazane, 1);
}

// Each call fills the next free row of the panel, first 0, then 1, whatever field is passed. The
// second argument picks the item of that field, whose text is shown unchanged; trimming it would
// break the columns lined up with blanks.
TEST_F(OknoPracy, PanelPolPokazujeTekstyWstawiaczyZOdstepami) {
    okno.PokazPole(pole::S1, 2);
    okno.PokazPole(pole::Przesuniecie, 1);
    EXPECT_EQ(okno.PolaNazwy[0]->text(), "S1");
    EXPECT_EQ(okno.PolaOpisy[0]->text(), " OLR        LR -> BUS") << "leading blank of the item text kept";
    // The caption shown for the field Przesuniecie is "D2", so the panel's names need not match
    // the constants.
    EXPECT_EQ(okno.PolaNazwy[1]->text(), "D2");
    // The end of a microinstruction empties the panel, so that the next one does not show fields
    // left over from this one.
    okno.KoniecMikrorozkazu();
    EXPECT_EQ(okno.PolaOpisy[0]->text(), "");
}

} // namespace
} // namespace kantrix::testy
