// The save and read dialogs driven as the user would: the file choosers and
// notices answer from a script, the dialogs' buttons are clicked.
#include "StanowiskoDialogow.h"
#include "storage/PlikZapisow.h"
#include "storage/SystemPlikow.h"
#include "storage/TDialogSlotow.h"
#include "wspolne_okna/Gui.h"
#include "wspolne/SystemBezBlokad.h"

#include <QLineEdit>
#include <cerrno>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace kantrix::testy {
namespace {

namespace PZ = PlikZapisow;

// The tests compare these texts whole, so the space before an exclamation mark and the runs of
// spaces in the title are part of what is checked.
const QString ObcyFormat = "To nie jest plik w moim formacie !";
const QString PytanieZapisu = "W tym miejscu już coś jest nagrane ! Czy na pewno chcesz tam coś zapisać?";
const QString PytanieOdczytu = "Możesz stracić jakieś dane zawarte w pamięci. Na pewno odczytać nowe dane?";
const QString NicNieMa = "Przecież tam nic nie ma !";
const QString TytulBezLogu = "Praca Procesora     -     Praca bez zapisu logu !";

using ZapisDialogow = StanowiskoDialogow;

TEST_F(ZapisDialogow, NowaNazwaTworzyPlikZapisowGdyDialogSiePokazuje) {
    const auto plik = kat / "nowy.orx";
    pow.pliki = {Nazwa("nowy.orx")};
    std::uintmax_t rozmiarPrzyPokazaniu = 0;
    QString opisPM;
    // The script has to be set before PokazPM is called, because it runs while the dialog is up
    // and its click decides what PokazPM returns. It must also close the dialog, or PokazPM would
    // keep waiting.
    PrzyNastepnymDialogu([&](QWidget* d) {
        rozmiarPrzyPokazaniu = std::filesystem::file_size(plik);
        // Slots and description fields are numbered through both pages: 1 to 5 belong to PAO and
        // PM starts at 6. Field 6 is therefore PM slot 6 - 5 = 1, which is why the default text
        // ends in "nr1".
        opisPM = zapis.PoleOpisu(6)->text();
        EXPECT_EQ(d->windowTitle(), "Zapis danych do pliku");
        // Only the caller's page is named, and the tab strip takes no clicks.
        EXPECT_EQ(zapis.Zakladki()->currentIndex(), 1);
        EXPECT_EQ(zapis.Zakladki()->tabText(1), "        PM        ");
        EXPECT_TRUE(zapis.Zakladki()->testAttribute(Qt::WA_TransparentForMouseEvents));
        Kliknij(zapis.PrzyciskAnuluj(Strona::PM));
    });
    EXPECT_FALSE(zapis.PokazPM());

    // The size is taken inside the script as well as afterwards: the file must already have its
    // full length when the dialog appears, and cancelling neither removes nor shortens it.
    EXPECT_EQ(rozmiarPrzyPokazaniu, 39130u);
    EXPECT_EQ(std::filesystem::file_size(plik), 39130u);
    EXPECT_TRUE(PZ::SprawdzSygnature(plik));
    EXPECT_EQ(opisPM, "Zapis PM nr1");
    ASSERT_EQ(pow.zdarzenia.size(), 1u);
    EXPECT_EQ(pow.zdarzenia[0].rodzaj, Zdarzenie::PlikDoZapisu);
    EXPECT_FALSE(pow.zdarzenia[0].potwierdzNadpisanie) << "a slot file is opened, never replaced";
    EXPECT_EQ(pow.zdarzenia[0].tekst, "(*.orx)|*.orx");
    EXPECT_EQ(pow.zdarzenia[0].tytul, "orx");
    // Cancelling a memory save leaves logging alone.
    EXPECT_TRUE(log.LogWlaczony);
    EXPECT_TRUE(tytuly.empty());
}

// The names on the tab strip and the captions of each page's two buttons.
TEST_F(ZapisDialogow, NapisyZakladekIPrzyciskowKazdejStrony) {
    // The padding spaces belong to the captions. The order is that of Strona's values, since the
    // loop below uses one index for the tab, for the page cast to Strona and for akcje.
    const QString zakladki[] = {"        PAO        ", "        PM        ", "        Logi        "};
    struct Strony {
        TDialogSlotow* dialog;
        QString akcje[3];
    } dialogi[] = {
        {&zapis, {"Zapisz", "Zapisz", "Tak, tu zapisuj"}},
        {&odczyt, {"Odczytaj", "Odczytaj", "Odczytaj"}},
    };
    for (const auto& d : dialogi) {
        ASSERT_EQ(d.dialog->Zakladki()->count(), 3);
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(d.dialog->Zakladki()->tabText(s), zakladki[s]) << s;
            EXPECT_EQ(d.dialog->PrzyciskAkcji(Strona(s))->text(), d.akcje[s]) << s;
            EXPECT_EQ(d.dialog->PrzyciskAnuluj(Strona(s))->text(), "Anuluj") << s;
        }
    }
}

// Every way into the dialogs refuses an existing file that is not a slot
// file, without showing a dialog and without touching the file.
struct WejscieDialogu {
    const char* nazwa;
    // The result is what the Pokaz method returned; a refusal must give false.
    bool (*wejdz)(TZapis&, TOdczyt&);
};

class ObcyPlik : public StanowiskoDialogow, public ::testing::WithParamInterface<WejscieDialogu> {};

TEST_P(ObcyPlik, JestOdrzucanyBezPokazaniaDialogu) {
    const auto plik = kat / "obcy.orx";
    // At 40000 bytes the file is longer than the 39130 of a new slot file, so it cannot be refused
    // merely for being too short. The log test further down covers the short case with 100 zero
    // bytes.
    const std::vector<std::uint8_t> tresc(40000, 'x');
    ZapiszCalyPlik(plik, tresc);
    pow.pliki = {Nazwa("obcy.orx")};
    // Counting starts when the guard is built, so it has to stand before the call that might open
    // a dialog.
    StrazDialogow straz;
    EXPECT_FALSE(GetParam().wejdz(zapis, odczyt));
    EXPECT_EQ(straz.otwarte, 0);
    EXPECT_EQ(Komunikaty(), (std::vector<std::pair<QString, QString>>{{ObcyFormat, "Uwaga"}}));
    EXPECT_EQ(CzytajCalyPlik(plik), tresc);
}

INSTANTIATE_TEST_SUITE_P(
    Wejscia, ObcyPlik,
    ::testing::Values(WejscieDialogu{"ZapisPM", [](TZapis& z, TOdczyt&) { return z.PokazPM(); }},
                      WejscieDialogu{"ZapisPAO", [](TZapis& z, TOdczyt&) { return z.PokazPAO(); }},
                      WejscieDialogu{"OdczytPM", [](TZapis&, TOdczyt& o) { return o.PokazPM(); }},
                      WejscieDialogu{"OdczytPAO", [](TZapis&, TOdczyt& o) { return o.PokazPAO(); }},
                      WejscieDialogu{"OdczytLogu",
                                     [](TZapis&, TOdczyt& o) {
                                         // No result is taken from PokazLogi. The fixed false only
                                         // satisfies the shared EXPECT_FALSE, and for this entry
                                         // the dialog count, the notice and the unchanged content
                                         // do the real checking.
                                         o.PokazLogi();
                                         return false;
                                     }}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// A slot file found where the file system has no locks: the first dialog
// that opens it warns that two programs must not use it at once, once.
TEST_F(ZapisDialogow, PlikBezBlokadOstrzegaRazWDialogu) {
    testy::SystemBezBlokad bezBlokad;
    const auto plik = kat / "bez_blokad.orx";
    PlikZapisow::UtworzPlikZapisow(plik);
    (void)PlikZapisow::ZbadajPlik(plik, bezBlokad); // as a file system without locks answers
    // Nothing clears the recorded notices between the two rounds, so the single text expected
    // below covers both openings: one warning from the first and none from the second.
    for (int i = 0; i < 2; ++i) {
        pow.pliki = {Nazwa("bez_blokad.orx")};
        PrzyNastepnymDialogu([&](QWidget*) { Kliknij(odczyt.PrzyciskAnuluj(Strona::PM)); });
        odczyt.PokazPM();
    }
    ASSERT_EQ(pow.teksty().size(), 1u);
    EXPECT_EQ(pow.teksty()[0], TekstBrakuBlokad(plik));
    // The line above compares with the program's own function and would pass whatever wording that
    // returned, so this one pins the part that matters to the user.
    EXPECT_TRUE(pow.teksty()[0].contains("w dwóch programach naraz"));
}

TEST_F(ZapisDialogow, OdczytNieistniejacegoPlikuMowiZeGoNieMa) {
    pow.pliki = {Nazwa("brak.orx")};
    StrazDialogow straz;
    EXPECT_FALSE(odczyt.PokazPAO());
    EXPECT_EQ(straz.otwarte, 0);
    EXPECT_EQ(pow.teksty(), std::vector<QString>{"Nie ma takiego pliku !"});
    // Unlike a save, which creates the file for a new name, a read must leave nothing behind when
    // the name does not exist.
    EXPECT_FALSE(std::filesystem::exists(kat / "brak.orx"));
}

TEST_F(ZapisDialogow, PlikLoguObcyOdrzucaIPytaOdNowa) {
    ZapiszCalyPlik(kat / "obcy.orx", std::vector<std::uint8_t>(100, 0));
    // The two entries are used up in order: the foreign file is refused and the question comes
    // back, then the empty name stands for a cancelled chooser and ends the asking.
    pow.pliki = {Nazwa("obcy.orx"), QString()}; // then cancel
    StrazDialogow straz;
    zapis.WybierzPlikLogu();
    EXPECT_EQ(straz.otwarte, 0);
    const QString Podaj = "Podaj nazwę pliku, w którym mam zapisywać log z pracy procesora";
    EXPECT_EQ(Komunikaty(), (std::vector<std::pair<QString, QString>>{
                                {Podaj, "Uwaga"}, {ObcyFormat, "Uwaga"}, {Podaj, "Uwaga"}}));
    // Cancelling counts as a decision too: the choice is marked as made while logging stays off,
    // and the window title is set once to say so.
    EXPECT_TRUE(log.PlikLoguWybrany);
    EXPECT_FALSE(log.LogWlaczony);
    EXPECT_EQ(tytuly, std::vector<QString>{TytulBezLogu});
}

TEST_F(ZapisDialogow, NieudaneUtworzeniePlikuZglaszaBladINiePokazujeDialogu) {
    // The folder in this path does not exist, so creating the file fails. Only the file name is
    // looked for in the notice, which leaves the rest of its wording free.
    pow.pliki = {Nazwa("nie_ma_katalogu/nowy.orx")};
    StrazDialogow straz;
    EXPECT_FALSE(zapis.PokazPAO());
    EXPECT_EQ(straz.otwarte, 0);
    ASSERT_EQ(pow.teksty().size(), 1u);
    EXPECT_TRUE(pow.teksty()[0].contains("nowy.orx")) << pow.teksty()[0].toStdString();
}

// Selects PAO slot `slot` in the save dialog about to open and presses
// "Zapisz"; if the dialog is still open then, notes it and cancels.
void ZaplanujZapisPAO(TZapis& zapis, int slot, bool* otwartyPoZapisz = nullptr) {
    PrzyNastepnymDialogu([&zapis, slot, otwartyPoZapisz](QWidget* d) {
        Kliknij(zapis.Slot(slot));
        Kliknij(zapis.PrzyciskAkcji(Strona::PAO));
        if (otwartyPoZapisz) *otwartyPoZapisz = d->isVisible();
        if (d->isVisible()) Kliknij(zapis.PrzyciskAnuluj(Strona::PAO));
    });
}

struct Nadpisanie {
    // Serves both as the scripted answer and as the result expected from PokazPAO: No gives false,
    // keeps the dialog open and leaves 0x1111 in the file; Yes gives true, closes it and stores
    // 0x2222.
    bool odpowiedz;
    std::uint16_t oczekiwane;
    bool otwartyPoOdpowiedzi;
};

class ZajetySlot : public StanowiskoDialogow, public ::testing::WithParamInterface<Nadpisanie> {};

TEST_P(ZajetySlot, PytaPrzedNadpisaniemINieZostawiaSlotNaswoim) {
    // One name for each showing: the first save, the second save over it, and the read that checks
    // what the file holds.
    pow.pliki = {Nazwa("z.orx"), Nazwa("z.orx"), Nazwa("z.orx")};
    pao.Ustaw(7, 0x1111, FormatKomorki::DA);
    ZaplanujZapisPAO(zapis, 2);
    ASSERT_TRUE(zapis.PokazPAO());
    EXPECT_TRUE(pow.teksty().empty()); // a free slot is saved without a question

    pao.Ustaw(7, 0x2222, FormatKomorki::DA);
    pow.odpowiedzi = {GetParam().odpowiedz};
    bool otwarty = false;
    ZaplanujZapisPAO(zapis, 2, &otwarty);
    EXPECT_EQ(zapis.PokazPAO(), GetParam().odpowiedz);
    EXPECT_EQ(Komunikaty(), (std::vector<std::pair<QString, QString>>{{PytanieZapisu, "Uwaga !"}}));
    EXPECT_EQ(otwarty, GetParam().otwartyPoOdpowiedzi);

    // With the table cleared, the word found in cell 7 at the end can only have come from the
    // file, not from the earlier Ustaw calls.
    pao.KasujTabele();
    pow.odpowiedzi = {true};
    PrzyNastepnymDialogu([&](QWidget*) {
        Kliknij(odczyt.Slot(2));
        Kliknij(odczyt.PrzyciskAkcji(Strona::PAO));
    });
    ASSERT_TRUE(odczyt.PokazPAO());
    EXPECT_EQ(pao.Czytaj(7).slowo, GetParam().oczekiwane);
}

INSTANTIATE_TEST_SUITE_P(Odpowiedzi, ZajetySlot,
                         ::testing::Values(Nadpisanie{false, 0x1111, true}, Nadpisanie{true, 0x2222, false}),
                         [](const auto& info) { return info.param.odpowiedz ? "Tak" : "Nie"; });

TEST_F(ZapisDialogow, MikroprogramZapisanyZOpisemWracaPrzezDialogOdczytu) {
    pm.UstawPole(0, 1, "OLR");
    pm.UstawPole(0, 11, "12");
    pm.UstawPole(255, 7, "END");
    // A flat copy of 256 addresses by 11 fields, 2816 entries, with field f of address a at a * 11
    // + f - 1; "END" at (255, 7) lands at 2811. The comparison at the end must walk the fields in
    // this same order.
    const auto zapisany = [&] {
        std::vector<std::string> p;
        for (int a = 0; a < 256; ++a)
            for (int f = 1; f <= 11; ++f)
                p.push_back(pm.CzytajPole(a, f));
        return p;
    }();
    pow.pliki = {Nazwa("pm.orx"), Nazwa("pm.orx")};
    PrzyNastepnymDialogu([&](QWidget*) {
        Kliknij(zapis.Slot(8));
        QLineEdit* pole = zapis.PoleOpisu(8);
        EXPECT_FALSE(pole->isReadOnly());
        EXPECT_TRUE(zapis.PoleOpisu(6)->isReadOnly());
        // With the default description selected, the typed text replaces it instead of being added
        // to it.
        pole->selectAll();
        WpiszTekst(pole, "Mój mikroprogram");
        Kliknij(zapis.PrzyciskAkcji(Strona::PM));
    });
    ASSERT_TRUE(zapis.PokazPM());
    EXPECT_EQ(PZ::CzytajOpis(kat / "pm.orx", 8), "Mój mikroprogram");
    // The description is looked up by the number running through both pages, but the PM flag by
    // the number within its page: slot 8 is PM slot 8 - 5 = 3.
    EXPECT_EQ(PZ::CzytajZnacznikPM(kat / "pm.orx", 3), 1);

    pm.KasujTabele();
    pow.odpowiedzi = {true};
    QString podpis;
    PrzyNastepnymDialogu([&](QWidget*) {
        // The caption is read before anything is clicked, which shows that the read dialog takes
        // the stored description from the file as it opens.
        podpis = odczyt.Slot(8)->text();
        Kliknij(odczyt.Slot(8));
        Kliknij(odczyt.PrzyciskAkcji(Strona::PM));
    });
    ASSERT_TRUE(odczyt.PokazPM());
    EXPECT_EQ(podpis, "Mój mikroprogram");
    EXPECT_EQ(pow.teksty(), std::vector<QString>{PytanieOdczytu});
    for (int a = 0, i = 0; a < 256; ++a)
        for (int f = 1; f <= 11; ++f, ++i)
            ASSERT_EQ(pm.CzytajPole(a, f), zapisany[std::size_t(i)]) << a << "/" << f;
}

TEST_F(ZapisDialogow, OdczytNiezapisanegoSlotuNajpierwPytaPotemMowiZeNicNieMa) {
    PZ::UtworzPlikZapisow(kat / "p.orx");
    pao.Ustaw(3, 0x00AB, FormatKomorki::RZ);
    const KomorkaPAO przed = pao.Czytaj(3);
    pow.pliki = {Nazwa("p.orx")};
    // One answer for each press of the button. The question comes before the look at the slot's
    // flag, so even an empty slot asks first, and the second press yields two notices.
    pow.odpowiedzi = {false, true};
    std::vector<bool> otwarty;
    PrzyNastepnymDialogu([&](QWidget* d) {
        Kliknij(odczyt.Slot(4));
        Kliknij(odczyt.PrzyciskAkcji(Strona::PAO)); // No: stays open
        otwarty.push_back(d->isVisible());
        Kliknij(odczyt.PrzyciskAkcji(Strona::PAO)); // Yes: nothing there
        otwarty.push_back(d->isVisible());
        Kliknij(odczyt.PrzyciskAnuluj(Strona::PAO));
    });
    EXPECT_FALSE(odczyt.PokazPAO());
    EXPECT_EQ(Komunikaty(),
              (std::vector<std::pair<QString, QString>>{
                  {PytanieOdczytu, "Uwaga !"}, {PytanieOdczytu, "Uwaga !"}, {NicNieMa, "Bez przesady !"}}));
    EXPECT_EQ(otwarty, (std::vector<bool>{true, true}));
    EXPECT_EQ(pao.Czytaj(3), przed);
}

TEST_F(ZapisDialogow, UcietyPlikPrzyOdczycieZglaszaBladIZostawiaPamiec) {
    // A slot file cut short after the PAO flags: the flag says saved, the slot is missing.
    const auto plik = kat / "krotki.orx";
    PZ::UtworzPlikZapisow(plik);
    PZ::ZapiszZnacznikPAO(plik, 1, 1);
    // The cut leaves the signature and the flags whole, so the file is accepted and the user is
    // asked as usual; the failure comes only when the slot's data is read.
    std::filesystem::resize_file(plik, PZ::OffsetPAO + 10);
    pao.Ustaw(0, 0x1234, FormatKomorki::DA);
    pow.pliki = {Nazwa("krotki.orx")};
    pow.odpowiedzi = {true};
    PrzyNastepnymDialogu([&](QWidget* d) {
        Kliknij(odczyt.Slot(1));
        Kliknij(odczyt.PrzyciskAkcji(Strona::PAO));
        if (d->isVisible()) Kliknij(odczyt.PrzyciskAnuluj(Strona::PAO));
    });
    EXPECT_FALSE(odczyt.PokazPAO());
    // The first text is the question about losing data, the second the error, which must name the
    // file.
    ASSERT_EQ(pow.teksty().size(), 2u);
    EXPECT_TRUE(pow.teksty()[1].contains("krotki.orx")) << pow.teksty()[1].toStdString();
    EXPECT_EQ(pao.Czytaj(0).slowo, 0x1234);
}

TEST_F(ZapisDialogow, OpisMaNajwyzej29ZnakowZeStronyKodowej) {
    pow.pliki = {Nazwa("o.orx")};
    QString poWpisaniu, poBackspace, poObcym;
    PrzyNastepnymDialogu([&](QWidget*) {
        QLineEdit* pole = zapis.PoleOpisu(1);
        pole->clear();
        // The 28 letters and "ą" make 29 characters, so "b" and "c" are dropped. "ą" takes two
        // bytes in UTF-8 but one in Windows-1250, and the limit counts it as one.
        WpiszTekst(pole, QString(28, 'a') + "ąbc");
        poWpisaniu = pole->text();
        // This frees one place, so when the next letter is refused the reason is its missing code
        // and not the length.
        Nacisnij(pole, Qt::Key_Backspace);
        poBackspace = pole->text();
        WpiszTekst(pole, "ж"); // no Windows-1250 byte for it
        poObcym = pole->text();
        Kliknij(zapis.PrzyciskAnuluj(Strona::PAO));
    });
    zapis.PokazPAO();
    EXPECT_EQ(poWpisaniu, QString(28, 'a') + "ą");
    EXPECT_EQ(poBackspace, QString(28, 'a'));
    EXPECT_EQ(poObcym, QString(28, 'a'));
}

TEST_F(ZapisDialogow, WybranieInnegoSlotuPrzywracaZapamietanyOpis) {
    pow.pliki = {Nazwa("w.orx"), Nazwa("w.orx")};
    QString pierwszyPoZmianie;
    PrzyNastepnymDialogu([&](QWidget*) {
        Kliknij(zapis.Slot(2));
        Wpisz(zapis.PoleOpisu(2), " zmiana");
        Kliknij(zapis.Slot(3));
        // Read while the dialog is still up, straight after the choice of slot 3: the unsaved edit
        // of slot 2 must be gone at once, not only at the next showing.
        pierwszyPoZmianie = zapis.PoleOpisu(2)->text();
        EXPECT_TRUE(zapis.PoleOpisu(2)->isReadOnly());
        EXPECT_FALSE(zapis.PoleOpisu(3)->isReadOnly());
        Kliknij(zapis.PrzyciskAnuluj(Strona::PAO));
    });
    zapis.PokazPAO();
    EXPECT_EQ(pierwszyPoZmianie, "Zapis PAO nr2");
    // The selection survives to the next showing.
    PrzyNastepnymDialogu([&](QWidget*) { Kliknij(zapis.PrzyciskAnuluj(Strona::PAO)); });
    zapis.PokazPAO();
    EXPECT_EQ(zapis.WybranySlot(Strona::PAO), 3);
    EXPECT_TRUE(zapis.Slot(3)->isChecked());
}

TEST_F(ZapisDialogow, EnterWOpisieZatwierdzaJakPrzyciskStrony) {
    pow.pliki = {Nazwa("enter.orx")};
    pao.Ustaw(7, 0x1234, FormatKomorki::DA);
    // Starts as true so that the check below fails if the script never runs.
    bool otwartyPoEnter = true;
    PrzyNastepnymDialogu([&](QWidget* d) {
        QLineEdit* opis = zapis.PoleOpisu(zapis.WybranySlot(Strona::PAO));
        opis->setFocus();
        WpiszTekst(opis, QStringLiteral("Jan Nowak"));
        Nacisnij(opis, Qt::Key_Return);
        otwartyPoEnter = d->isVisible();
        // If Enter did not close the dialog, this does, so the test ends with failed checks
        // instead of waiting for ever.
        if (d->isVisible()) Kliknij(zapis.PrzyciskAnuluj(Strona::PAO));
    });
    EXPECT_TRUE(zapis.PokazPAO());
    EXPECT_FALSE(otwartyPoEnter);
    EXPECT_EQ(PlikZapisow::CzytajOpis(kat / "enter.orx", 1), "Jan Nowak");
}

} // namespace
} // namespace kantrix::testy
