#include "okna/KlawiszeQt.h"
#include "okna/PomocQt.h"
#include "okna/SkalowanieQt.h"
#include "pm/ElementyWstawiaczy.h"
#include "pm/PamiecMikroprogramu.h"
#include "pm/TOknoPM.h"
#include "pm/TWstawiacz.h"
#include "pm/TWstawiaczNA.h"
#include "wspolne/WidokListinguNagrywajacy.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace kantrix {
namespace {

using namespace testy;

// Closes any modal dialog that nobody answered for a while and remembers
// its name, so that a dialog the test did not expect fails the test instead
// of hanging it.
class Straznik {
public:
    explicit Straznik(QWidget* okno) : okno_(okno) {
        zegar_.setInterval(20);
        QObject::connect(&zegar_, &QTimer::timeout, [this] { sprawdz(); });
        zegar_.start();
    }
    std::vector<QString> zamkniete;

private:
    void sprawdz() {
        QWidget* d = QApplication::activeModalWidget();
        if (!d || d == okno_ || !d->isVisible()) {
            obecny_ = nullptr;
            return;
        }
        if (d != obecny_) {
            obecny_ = d;
            czas_.start();
        } else if (czas_.elapsed() > 400) {
            zamkniete.push_back(d->objectName());
            if (auto* dialog = qobject_cast<QDialog*>(d)) dialog->reject();
            obecny_ = nullptr;
        }
    }
    QWidget* okno_;
    QTimer zegar_;
    QPointer<QWidget> obecny_;
    QElapsedTimer czas_;
};

class OknoPM : public ::testing::Test {
protected:
    PamiecMikroprogramu pm;
    PowiadomieniaSkryptowe powiadomienia;
    TOknoPM okno{pm, powiadomienia};
    QTableView* t = okno.TabelaPM();
    Straznik straznik{&okno};

    void SetUp() override {
        okno.show();
        Przetworz();
    }
    void TearDown() override {
        Przetworz();
        EXPECT_TRUE(straznik.zamkniete.empty())
            << "unexpected dialog " << straznik.zamkniete.front().toStdString();
    }

    std::string komorka(int adres, int p) const { return TekstKomorki(t, adres, p).toStdString(); }

    // Opens the current cell's dialog with "&Edytuj"; `odpowiedz` answers it.
    void edytuj(std::function<void(QWidget*)> odpowiedz) {
        PrzyNastepnymDialogu(std::move(odpowiedz));
        Kliknij(okno.przyciskEdytuj);
        Przetworz();
    }
};

TWstawiacz* jakoWstawiacz(QWidget* d) {
    auto* w = qobject_cast<TWstawiacz*>(d);
    EXPECT_NE(w, nullptr) << "not a choice dialog: " << (d ? d->objectName().toStdString() : "none");
    return w;
}

TEST_F(OknoPM, TabelaINaglowki) {
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Pamięć Mikroprogramu"));
    EXPECT_EQ(okno.naglowek->text(), QStringLiteral("Pamięć Mikroprogramu"));
    ASSERT_EQ(t->model()->rowCount(), 256);
    ASSERT_EQ(t->model()->columnCount(), 12);
    const char* naglowki[] = {"Adres", "S1", "D1", "S2", "D2", "S3", "D3", "C1", "C2", "Test", "ALU", "NA"};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(t->model()->headerData(k, Qt::Horizontal).toString(), QString::fromUtf8(naglowki[k]));
    EXPECT_EQ(TekstKomorki(t, 0, 0), "0");
    EXPECT_EQ(TekstKomorki(t, 255, 0), "255");
    EXPECT_FALSE(t->model()->index(3, 0).flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(BiezacyWiersz(t), 0);
    EXPECT_EQ(BiezacaKolumna(t), 1);
}

TEST_F(OknoPM, TabelaNadazaZaPamiecia) {
    pm.UstawPole(7, pole::C2, "RA");
    EXPECT_EQ(komorka(7, pole::C2), "RA");
    pm.KasujTabele();
    EXPECT_EQ(komorka(7, pole::C2), "");
}

TEST_F(OknoPM, NapisyPrzyciskowINA) {
    const std::pair<QPushButton*, const char*> przyciski[] = {
        {okno.przyciskEdytuj, "&Edytuj"},
        {okno.przyciskKasujWiersz, "&Kasuj wiersz"},
        {okno.przyciskKasujTabele, "&Kasuj &TABELĘ"},
        {okno.przyciskZapisz, "&Zapisz"},
        {okno.przyciskOdczytaj, "&Odczytaj"},
        {okno.przyciskDrukuj, "&Drukuj"},
        {okno.przyciskWyjscie, "&Wyjście"},
        {okno.przyciskKopiuj, "Kopiuj"},
        {okno.przyciskWytnij, "Wytnij"},
        {okno.przyciskWklej, "Wklej"},
        {okno.przyciskUsun, "Usuń"},
    };
    for (auto [b, napis] : przyciski)
        EXPECT_EQ(b->text(), QString::fromUtf8(napis));
    EXPECT_EQ(okno.przyciskEdytuj->toolTip(), QStringLiteral("Wywołuje menu z komendami"));

    TWstawiaczNA* na = okno.WstawiaczNA();
    EXPECT_EQ(na->Label1->text(), QStringLiteral("Kolumna   NA"));
    EXPECT_EQ(na->Label2->text(), QStringLiteral("Podaj wartość  NA   <=  255"));
    const struct {
        QPushButton* b;
        const char *napis, *podpowiedz;
    } przyciskiNA[] = {
        {na->BitBtn1, "&Zatwierdź", "Zatwierdza wprowadzony adres"},
        {na->BitBtn2, "&Kasuj", "Kasuje zawartość pola"},
        {na->BitBtn3, "&Anuluj", "Anuluje zmiany"},
    };
    for (const auto& p : przyciskiNA) {
        EXPECT_EQ(p.b->text(), QString::fromUtf8(p.napis));
        EXPECT_EQ(p.b->toolTip(), QString::fromUtf8(p.podpowiedz));
    }
    EXPECT_EQ(na->SpinEdit1->minimum(), 0);
    EXPECT_EQ(na->SpinEdit1->maximum(), 999);
}

TEST_F(OknoPM, KonteksyPomocy) {
    EXPECT_EQ(KontekstPomocy(t), 100);
    const std::pair<QPushButton*, int> przyciski[] = {
        {okno.przyciskEdytuj, 121}, {okno.przyciskKasujWiersz, 122}, {okno.przyciskKasujTabele, 123},
        {okno.przyciskZapisz, 124}, {okno.przyciskOdczytaj, 125},    {okno.przyciskDrukuj, 126},
        {okno.przyciskWyjscie, 126}};
    for (auto [b, k] : przyciski)
        EXPECT_EQ(KontekstPomocy(b), k) << b->text().toStdString();
    EXPECT_EQ(KontekstPomocy(okno.Wstawiacz(pole::D2, true)->RadioGroup1), 104);
    EXPECT_EQ(KontekstPomocy(okno.Wstawiacz(pole::ALU)->RadioGroup1), 110);
    EXPECT_EQ(KontekstPomocy(okno.WstawiaczNA()->SpinEdit1), 111);
}

// Each column opens its own member, preselects the cell's entry, and the
// choice writes the stored mnemonic, not the item text.
TEST_F(OknoPM, DialogKolumnyWybieraIPiszeMnemonik) {
    struct Przypadek {
        int pole;
        const char* c1;
        const char* przed;
        const char* klasa;
        int zaznaczona;
        int wybor;
        const char* po;
    };
    const Przypadek przypadki[] = {
        {pole::S1, "", "", "TWstawiaczS1", 0, 2, "OLR"},
        {pole::D1, "", "IRAP", "TWstawiaczD1", 2, 3, "OXE"},
        {pole::S2, "", "OXE", "TWstawiaczS2", 11, 8, "OBE"},
        {pole::D2, "", "IMQ", "TWstawiaczD2", 7, 11, "SGN"},
        {pole::D2, "CWC", "", "TWstawiaczD2", 0, 1, "ILR"},
        {pole::D2, "SHT", "ALA", "TWstawiaczD2b", 1, 7, "LCA"},
        {pole::S3, "", "ORBP", "TWstawiaczS3", 6, 6, "ORBP"},
        {pole::D3, "", "SRBP", "TWstawiaczD3", 14, 12, "IRR"},
        {pole::C1, "", "", "TWstawiaczC1", 0, 7, "END"},
        {pole::C2, "", "ENI", "TWstawiaczC2", 13, 11, "OPC"},
        {pole::TEST, "", "", "TWstawiaczTEST", 0, 12, "TRIO"},
        {pole::TEST, "", "TRIO", "TWstawiaczTEST", 12, 12, "TRIO"},
        {pole::ALU, "", "ZERO", "TWstawiaczALU", 17, 0, ""},
        {pole::S1, "", "BZDURA", "TWstawiaczS1", 0, 0, ""}, // outside the vocabulary: "none"
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.klasa) + " " + p.przed);
        const int adres = 40;
        pm.KasujWiersz(adres);
        if (p.pole != pole::C1) pm.UstawPole(adres, pole::C1, p.c1);
        pm.UstawPole(adres, p.pole, p.przed);
        UstawKomorke(t, adres, p.pole);
        edytuj([&](QWidget* d) {
            TWstawiacz* w = jakoWstawiacz(d);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->objectName().toStdString(), p.klasa);
            EXPECT_EQ(w->windowTitle(), QString());
            EXPECT_EQ(w->Zaznaczona(), p.zaznaczona);
            w->Pozycje[static_cast<std::size_t>(p.wybor)]->click();
            Kliknij(w->BitBtn1);
        });
        EXPECT_EQ(pm.CzytajPole(adres, p.pole), p.po);
        EXPECT_EQ(komorka(adres, p.pole), p.po);
        EXPECT_EQ(BiezacyWiersz(t), adres); // a dialog does not move the cursor
        EXPECT_EQ(BiezacaKolumna(t), p.pole);
    }
}

TEST_F(OknoPM, TekstyPozycjiIPodpisGrupy) {
    TWstawiacz* test = okno.Wstawiacz(pole::TEST);
    EXPECT_EQ(test->RadioGroup1->title(), QStringLiteral("Kolumna  TEST"));
    ASSERT_EQ(test->Pozycje.size(), 15u);
    EXPECT_EQ(test->Pozycje[12]->text(), QStringLiteral(" TXRO    RIO = 0"));
    EXPECT_EQ(test->BitBtn1->text(), QStringLiteral("&Wybierz"));
    EXPECT_EQ(test->BitBtn1->toolTip(), QStringLiteral("Zatwierdza wybór"));
    EXPECT_EQ(test->BitBtn2->toolTip(), QStringLiteral("Nie powoduje zmian w komórce"));
    TWstawiacz* d2b = okno.Wstawiacz(pole::D2, true);
    EXPECT_EQ(d2b->RadioGroup1->title(), QStringLiteral("Kolumna  D2  ---  przesunięcia"));
    EXPECT_EQ(d2b->Pozycje[0]->text(), QStringLiteral("  ----      ---------------"));
}

// A double click on an item chooses it at once, as "&Wybierz" does.
TEST_F(OknoPM, DwuklikNaPozycjiWybiera) {
    const struct {
        int pole;
        int pozycja;
        const char* po;
    } przypadki[] = {{pole::S1, 4, "ORAE"}, {pole::ALU, 0, ""}, {pole::TEST, 12, "TRIO"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.po);
        pm.UstawPole(12, p.pole, p.pole == pole::ALU ? "ONE" : "");
        UstawKomorke(t, 12, p.pole);
        bool zamkniety = false;
        edytuj([&](QWidget* d) {
            TWstawiacz* w = jakoWstawiacz(d);
            ASSERT_NE(w, nullptr);
            QRadioButton* r = w->Pozycje[static_cast<std::size_t>(p.pozycja)];
            KliknijDwukrotnie(r, QPoint(12, r->height() / 2));
            Przetworz();
            zamkniety = !w->isVisible();
            if (!zamkniety) w->reject();
        });
        EXPECT_TRUE(zamkniety);
        EXPECT_EQ(pm.CzytajPole(12, p.pole), p.po);
    }
}

// The descriptions of a dialog's items start at one tab stop, right of the
// longest mnemonic, and are drawn there.
TEST_F(OknoPM, OpisyPozycjiWJednejKolumnie) {
    for (const auto& e : ElementyWstawiaczy()) {
        TWstawiacz* w = okno.Wstawiacz(e.pole, e.przesuniecia);
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        std::optional<int> kolumna;
        for (QRadioButton* r : w->Pozycje) {
            auto* p = qobject_cast<PozycjaWstawiaczaQt*>(r);
            ASSERT_NE(p, nullptr);
            SCOPED_TRACE(r->text().toStdString());
            EXPECT_TRUE(r->text().startsWith(p->Mnemonik()));
            EXPECT_EQ(r->text().mid(p->Mnemonik().size()).trimmed(), p->Opis());
            EXPECT_FALSE(p->Opis().isEmpty());
            const QRect opis = p->ObszarOpisu();
            const int x = r->x() + opis.left();
            if (!kolumna) kolumna = x;
            EXPECT_EQ(x, *kolumna);
            const QFontMetrics fm = r->fontMetrics();
            EXPECT_GE(opis.left(), p->ObszarMnemonika().left() + fm.horizontalAdvance(p->Mnemonik()));
            EXPECT_LE(opis.left() + fm.horizontalAdvance(p->Opis()), r->width()) << "cut off";
            // Drawn there: the description's column has ink, the gap before it none.
            const QImage obraz = r->grab().toImage();
            const QColor tlo = obraz.pixelColor(r->width() - 1, 0);
            auto tusz = [&](int od, int doX) {
                for (int px = std::max(od, 0); px < std::min(doX, obraz.width()); ++px)
                    for (int py = 0; py < obraz.height(); ++py)
                        if (obraz.pixelColor(px, py) != tlo) return true;
                return false;
            };
            const int koniecMnemonika = p->ObszarMnemonika().left() + fm.horizontalAdvance(p->Mnemonik()) + 1;
            EXPECT_TRUE(tusz(opis.left(), opis.left() + fm.horizontalAdvance(p->Opis())));
            EXPECT_FALSE(tusz(koniecMnemonika, opis.left() - 1));
        }
        w->hide();
    }
}

TEST_F(OknoPM, EnterPotwierdzaEscAnuluje) {
    pm.UstawPole(3, pole::S1, "OX");
    UstawKomorke(t, 3, pole::S1);
    edytuj([](QWidget* d) {
        TWstawiacz* w = jakoWstawiacz(d);
        w->Pozycje[5]->click();
        Nacisnij(w->Pozycje[5], Qt::Key_Escape);
    });
    EXPECT_EQ(pm.CzytajPole(3, pole::S1), "OX");
    edytuj([](QWidget* d) {
        TWstawiacz* w = jakoWstawiacz(d);
        EXPECT_EQ(w->Zaznaczona(), 7); // nothing of the cancelled choice stays
        w->Pozycje[5]->click();
        Nacisnij(w->Pozycje[5], Qt::Key_Return);
    });
    EXPECT_EQ(pm.CzytajPole(3, pole::S1), "IALU");
}

// Enter confirms the choice wherever the focus is, also on "&Anuluj" with
// the program's Enter habit on (Enter presses the focused button elsewhere).
TEST_F(OknoPM, EnterNaPrzyciskachWstawiaczaPotwierdza) {
    std::unique_ptr<QObject> klawisze(WlaczKlawiszeOkien(qApp));
    for (const bool naAnuluj : {true, false}) {
        SCOPED_TRACE(naAnuluj ? "&Anuluj" : "&Wybierz");
        pm.UstawPole(3, pole::S1, "OX");
        UstawKomorke(t, 3, pole::S1);
        edytuj([&](QWidget* d) {
            TWstawiacz* w = jakoWstawiacz(d);
            w->Pozycje[5]->click();
            QPushButton* b = naAnuluj ? w->BitBtn2 : w->BitBtn1;
            b->setFocus(Qt::TabFocusReason);
            Nacisnij(b, Qt::Key_Return);
            if (w->isVisible()) {
                ADD_FAILURE() << "still open";
                w->reject();
            }
        });
        EXPECT_EQ(pm.CzytajPole(3, pole::S1), "IALU");
    }
}

// The C1 rule: crossing the SHT boundary with a filled D2 clears it, moves
// the cursor to D2 and opens the D2 dialog that now applies.
TEST_F(OknoPM, RegulaC1ZDialogiemD2) {
    struct Przypadek {
        const char* c1;
        const char* d2;
        int wybor;
        const char* nastepny;
        int wyborD2; // -1 cancels the follow-up
        const char* d2Po;
    };
    const Przypadek przypadki[] = {
        {"CWC", "ILR", 5, "TWstawiaczD2b", -1, ""},
        {"CWC", "ILR", 5, "TWstawiaczD2b", 3, "LRQ"},
        {"SHT", "ALA", 7, "TWstawiaczD2", 1, "ILR"},
        {"SHT", "ALA", 0, "TWstawiaczD2", -1, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.c1) + "/" + p.d2 + " -> " + std::to_string(p.wybor));
        pm.KasujWiersz(12);
        pm.UstawPole(12, pole::C1, p.c1);
        pm.UstawPole(12, pole::D2, p.d2);
        UstawKomorke(t, 12, pole::C1);
        bool otwarty = false;
        edytuj([&](QWidget* d) {
            TWstawiacz* w = jakoWstawiacz(d);
            w->Pozycje[static_cast<std::size_t>(p.wybor)]->click();
            PrzyNastepnymDialogu([&](QWidget* d2) {
                otwarty = true;
                TWstawiacz* w2 = jakoWstawiacz(d2);
                EXPECT_EQ(w2->objectName().toStdString(), p.nastepny);
                EXPECT_EQ(w2->Zaznaczona(), 0);
                EXPECT_EQ(BiezacaKolumna(t), pole::D2);
                EXPECT_EQ(pm.CzytajPole(12, pole::D2), "");
                if (p.wyborD2 < 0) {
                    Kliknij(w2->BitBtn2);
                } else {
                    w2->Pozycje[static_cast<std::size_t>(p.wyborD2)]->click();
                    Kliknij(w2->BitBtn1);
                }
            });
            Kliknij(w->BitBtn1);
        });
        EXPECT_TRUE(otwarty);
        EXPECT_EQ(pm.CzytajPole(12, pole::D2), p.d2Po);
        EXPECT_EQ(BiezacyWiersz(t), 12);
        EXPECT_EQ(BiezacaKolumna(t), pole::D2);
    }
}

// Without a crossing, with an empty D2, or on cancel nothing follows.
TEST_F(OknoPM, RegulaC1BezDalszegoDialogu) {
    struct Przypadek {
        const char* c1;
        const char* d2;
        int wybor;
        bool anuluj;
        const char* c1Po;
        const char* d2Po;
    };
    const Przypadek przypadki[] = {
        {"CWC", "", 5, false, "SHT", ""},       {"SHT", "ALA", 5, false, "SHT", "ALA"},
        {"CWC", "ILR", 7, false, "END", "ILR"}, {"CWC", "ILR", 5, true, "CWC", "ILR"},
        {"SHT", "ALA", 1, true, "SHT", "ALA"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.c1) + "/" + p.d2 + " -> " + std::to_string(p.wybor));
        pm.KasujWiersz(30);
        pm.UstawPole(30, pole::C1, p.c1);
        pm.UstawPole(30, pole::D2, p.d2);
        UstawKomorke(t, 30, pole::C1);
        edytuj([&](QWidget* d) {
            TWstawiacz* w = jakoWstawiacz(d);
            w->Pozycje[static_cast<std::size_t>(p.wybor)]->click();
            Kliknij(p.anuluj ? w->BitBtn2 : w->BitBtn1);
        });
        EXPECT_EQ(pm.CzytajPole(30, pole::C1), p.c1Po);
        EXPECT_EQ(pm.CzytajPole(30, pole::D2), p.d2Po);
        EXPECT_EQ(BiezacaKolumna(t), pole::C1);
    }
}

TEST_F(OknoPM, DialogNA) {
    enum Krok { Wyczysc, Zatwierdz, SkrotZatwierdz, Kasuj, Anuluj, Enter, Esc };
    struct Przypadek {
        const char* przed;
        int pokazana;
        const char* wpisz;
        std::vector<Krok> kroki;
        bool zamkniety;
        const char* po;
    };
    const Przypadek przypadki[] = {
        {"", 0, "255", {Zatwierdz}, true, "255"},
        {"17", 17, "256", {Zatwierdz}, false, "17"},
        {"17", 17, "0", {Zatwierdz}, true, ""},
        {"17", 17, "", {Kasuj, Zatwierdz}, true, ""},
        {"17", 17, "", {Kasuj, Anuluj}, true, "17"},
        {"", 0, "42", {Enter}, true, "42"},
        {"9", 9, "42", {Esc}, true, "9"},
        {"", 0, "999", {Enter}, false, ""},
        // An emptied field is 0: the cell becomes empty, whichever way it is confirmed.
        {"17", 17, "", {Wyczysc, Zatwierdz}, true, ""},
        {"17", 17, "", {Wyczysc, Enter}, true, ""},
        {"200", 200, "", {Wyczysc, Anuluj}, true, "200"},
        // Confirmed without leaving the field (Alt+Z): the number typed there still counts.
        {"", 0, "77", {SkrotZatwierdz}, true, "77"},
        {"17", 17, "300", {SkrotZatwierdz}, false, "17"},
        {"17", 17, "", {Wyczysc, SkrotZatwierdz}, true, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.przed) + " <- " + p.wpisz);
        pm.UstawPole(100, pole::NA, p.przed);
        UstawKomorke(t, 100, pole::NA);
        bool otwartyPo = false;
        edytuj([&](QWidget* d) {
            auto* na = qobject_cast<TWstawiaczNA*>(d);
            ASSERT_NE(na, nullptr);
            EXPECT_EQ(na->windowTitle(), QStringLiteral("WstawiaczNA"));
            EXPECT_EQ(na->SpinEdit1->value(), p.pokazana);
            // The whole text is selected on opening: typing replaces it.
            if (*p.wpisz) Wpisz(na->SpinEdit1, QString::fromLatin1(p.wpisz));
            for (Krok k : p.kroki) {
                switch (k) {
                case Wyczysc:
                    Nacisnij(na->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
                    Nacisnij(na->SpinEdit1, Qt::Key_Backspace);
                    EXPECT_EQ(na->SpinEdit1->text(), QString());
                    break;
                case Zatwierdz: Kliknij(na->BitBtn1); break;
                case SkrotZatwierdz:
                    // The button's shortcut acts as click() does: the focus stays in the field.
                    na->BitBtn1->click();
                    break;
                case Kasuj:
                    Kliknij(na->BitBtn2);
                    EXPECT_EQ(na->SpinEdit1->value(), 0);
                    EXPECT_EQ(pm.CzytajPole(100, pole::NA), p.przed); // only a later confirm writes
                    break;
                case Anuluj: Kliknij(na->BitBtn3); break;
                case Enter: Nacisnij(na->SpinEdit1, Qt::Key_Return); break;
                case Esc: Nacisnij(na->SpinEdit1, Qt::Key_Escape); break;
                }
            }
            Przetworz();
            otwartyPo = na->isVisible();
            if (otwartyPo) na->reject();
        });
        EXPECT_EQ(otwartyPo, !p.zamkniety);
        EXPECT_EQ(pm.CzytajPole(100, pole::NA), p.po);
    }
    EXPECT_TRUE(powiadomienia.zdarzenia.empty()); // refused silently
}

// Enter takes the number wherever the focus is, with the program's Enter
// habit on as well: on "&Kasuj" and "&Anuluj" too.
TEST_F(OknoPM, EnterNaPrzyciskachDialoguNAZatwierdza) {
    std::unique_ptr<QObject> klawisze(WlaczKlawiszeOkien(qApp));
    for (int przycisk = 0; przycisk < 3; ++przycisk) {
        SCOPED_TRACE(przycisk);
        pm.UstawPole(100, pole::NA, "17");
        UstawKomorke(t, 100, pole::NA);
        edytuj([&](QWidget* d) {
            auto* na = qobject_cast<TWstawiaczNA*>(d);
            ASSERT_NE(na, nullptr);
            Wpisz(na->SpinEdit1, QStringLiteral("42"));
            QPushButton* b = std::array{na->BitBtn1, na->BitBtn2, na->BitBtn3}[std::size_t(przycisk)];
            b->setFocus(Qt::TabFocusReason);
            Nacisnij(b, Qt::Key_Return);
            if (na->isVisible()) {
                ADD_FAILURE() << "still open";
                na->reject();
            }
        });
        EXPECT_EQ(pm.CzytajPole(100, pole::NA), "42");
    }
}

// Another window in between does not select the number being typed: the
// next key goes on with it.
TEST_F(OknoPM, DialogNAZachowujeWpisywanaLiczbePoZmianieOkna) {
    pm.UstawPole(100, pole::NA, "17");
    UstawKomorke(t, 100, pole::NA);
    edytuj([&](QWidget* d) {
        auto* na = qobject_cast<TWstawiaczNA*>(d);
        ASSERT_NE(na, nullptr);
        Przetworz();
        Wpisz(na->SpinEdit1, QStringLiteral("2"));
        QApplication::setActiveWindow(nullptr);
        Przetworz();
        QApplication::setActiveWindow(na);
        Przetworz();
        Wpisz(na->SpinEdit1, QStringLiteral("5"));
        EXPECT_EQ(na->SpinEdit1->text(), "25");
        Nacisnij(na->SpinEdit1, Qt::Key_Return);
    });
    EXPECT_EQ(pm.CzytajPole(100, pole::NA), "25");
}

TEST_F(OknoPM, OtwieranieKlawiszamiIDwuklikiem) {
    t->setFocus();
    UstawKomorke(t, 0, pole::S1);
    Nacisnij(t, Qt::Key_Down);
    Nacisnij(t, Qt::Key_Down);
    Nacisnij(t, Qt::Key_Right);
    EXPECT_EQ(BiezacyWiersz(t), 2);
    EXPECT_EQ(BiezacaKolumna(t), pole::D1);
    Nacisnij(t, Qt::Key_Left);
    Nacisnij(t, Qt::Key_Left); // the address column is never current
    EXPECT_EQ(BiezacaKolumna(t), pole::S1);

    int otwarte = 0;
    auto wybierzOX = [&](QWidget* d) {
        ++otwarte;
        TWstawiacz* w = jakoWstawiacz(d);
        EXPECT_EQ(w->objectName(), QStringLiteral("TWstawiaczS1"));
        Kliknij(w->BitBtn2);
    };
    for (Qt::Key k : {Qt::Key_Insert, Qt::Key_Return}) {
        PrzyNastepnymDialogu(wybierzOX);
        Nacisnij(t, k);
        Przetworz();
    }
    PrzyNastepnymDialogu([&](QWidget* d) {
        ++otwarte;
        TWstawiacz* w = jakoWstawiacz(d);
        EXPECT_EQ(w->objectName(), QStringLiteral("TWstawiaczALU"));
        Kliknij(w->BitBtn2);
    });
    KliknijDwukrotnieKomorke(t, 9, pole::ALU);
    Przetworz();
    EXPECT_EQ(otwarte, 3);
    EXPECT_EQ(BiezacyWiersz(t), 9);
}

TEST_F(OknoPM, SkrotySchowkaILiteryBezZnaczenia) {
    pm.UstawPole(2, pole::C2, "RA");
    pm.UstawPole(9, pole::C2, "RMQ");
    t->setFocus();
    UstawKomorke(t, 2, pole::C2);
    Nacisnij(t, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(pm.CzytajPole(2, pole::C2), "");
    UstawKomorke(t, 4, pole::C2);
    Nacisnij(t, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pm.CzytajPole(4, pole::C2), "RA");
    Nacisnij(t, Qt::Key_C, Qt::ControlModifier);
    UstawKomorke(t, 5, pole::C2);
    Nacisnij(t, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pm.CzytajPole(5, pole::C2), "RA");
    // Typing a letter does not look for a cell starting with it.
    Wpisz(t, QStringLiteral("R"));
    EXPECT_EQ(BiezacyWiersz(t), 5);
    EXPECT_EQ(pm.CzytajPole(5, pole::C2), "RA");
}

TEST_F(OknoPM, KasujWierszBezPytania) {
    for (int p = 1; p <= pole::Liczba; ++p)
        pm.UstawPole(6, p, "X");
    pm.UstawPole(7, pole::S1, "OX");
    UstawKomorke(t, 6, pole::TEST);
    Kliknij(okno.przyciskKasujWiersz);
    for (int p = 1; p <= pole::Liczba; ++p)
        EXPECT_EQ(pm.CzytajPole(6, p), "");
    EXPECT_EQ(pm.CzytajPole(7, pole::S1), "OX");
    EXPECT_TRUE(powiadomienia.zdarzenia.empty());
}

TEST_F(OknoPM, KasujTabelePyta) {
    pm.UstawPole(0, pole::S1, "OLR");
    pm.UstawPole(255, pole::NA, "3");
    UstawKomorke(t, 200, pole::C2);

    powiadomienia.odpowiedzi = {false};
    Kliknij(okno.przyciskKasujTabele);
    ASSERT_EQ(powiadomienia.zdarzenia.size(), 1u);
    EXPECT_EQ(powiadomienia.zdarzenia[0].rodzaj, Zdarzenie::Pytanie);
    EXPECT_EQ(powiadomienia.zdarzenia[0].tekst,
              QStringLiteral("Czy na pewno chcesz usunąć zawartość Pamięci Mikroprogramu?"));
    EXPECT_EQ(powiadomienia.zdarzenia[0].tytul, QStringLiteral("Uwaga !"));
    EXPECT_EQ(pm.CzytajPole(0, pole::S1), "OLR");
    EXPECT_EQ(BiezacyWiersz(t), 200);
    EXPECT_EQ(BiezacaKolumna(t), pole::C2);

    powiadomienia.odpowiedzi = {true};
    Kliknij(okno.przyciskKasujTabele);
    EXPECT_EQ(pm.CzytajPole(0, pole::S1), "");
    EXPECT_EQ(pm.CzytajPole(255, pole::NA), "");
    EXPECT_EQ(komorka(255, pole::NA), "");
    EXPECT_EQ(BiezacyWiersz(t), 0);
    EXPECT_EQ(BiezacaKolumna(t), pole::S1);
}

TEST_F(OknoPM, CofnijPrzywracaPoKasowaniuTabeli) {
    pm.UstawPole(0, pole::S1, "OLR");
    pm.UstawPole(255, pole::NA, "3");
    powiadomienia.odpowiedzi = {true};
    Kliknij(okno.przyciskKasujTabele);
    ASSERT_EQ(pm.CzytajPole(0, pole::S1), "");
    Nacisnij(t, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pm.CzytajPole(0, pole::S1), "OLR");
    EXPECT_EQ(pm.CzytajPole(255, pole::NA), "3");
    EXPECT_EQ(komorka(0, pole::S1), "OLR");
    EXPECT_FALSE(okno.Cofnij()); // the history is spent
}

TEST_F(OknoPM, CofnijKolejneEdycje) {
    pm.UstawPole(1, pole::D1, "ILK");
    // A dialog choice, a cut, a paste and a delete, undone in reverse order.
    UstawKomorke(t, 1, pole::S1);
    edytuj([](QWidget* d) {
        TWstawiacz* w = jakoWstawiacz(d);
        w->Pozycje[7]->click();
        Kliknij(w->BitBtn1);
    });
    ASSERT_EQ(pm.CzytajPole(1, pole::S1), "OX");
    KliknijKomorke(t, 1, pole::S1);
    KliknijKomorke(t, 1, pole::D1, Qt::ShiftModifier);
    Kliknij(okno.przyciskWytnij); // cut
    KliknijKomorke(t, 50, pole::S1);
    Kliknij(okno.przyciskWklej); // paste
    Nacisnij(t, Qt::Key_Delete);
    EXPECT_EQ(pm.CzytajPole(50, pole::S1), "");

    ASSERT_TRUE(okno.Cofnij());
    EXPECT_EQ(pm.CzytajPole(50, pole::S1), "OX");
    ASSERT_TRUE(okno.Cofnij());
    EXPECT_EQ(pm.CzytajPole(50, pole::S1), "");
    ASSERT_TRUE(okno.Cofnij());
    EXPECT_EQ(pm.CzytajPole(1, pole::S1), "OX");
    EXPECT_EQ(pm.CzytajPole(1, pole::D1), "ILK");
    ASSERT_TRUE(okno.Cofnij());
    EXPECT_EQ(pm.CzytajPole(1, pole::S1), "");
    EXPECT_FALSE(okno.Cofnij());
}

TEST_F(OknoPM, SchowekZPrzyciskami) {
    Kliknij(okno.przyciskWklej);
    ASSERT_EQ(powiadomienia.teksty().size(), 1u);
    EXPECT_EQ(powiadomienia.teksty()[0],
              QStringLiteral("Schowek jest pusty!") + QString(34, QLatin1Char(' ')));
    EXPECT_EQ(powiadomienia.zdarzenia[0].rodzaj, Zdarzenie::Informacja);

    pm.UstawPole(1, pole::D1, "ILK");
    pm.UstawPole(20, pole::S1, "OLR");
    KliknijKomorke(t, 1, pole::S1);
    KliknijKomorke(t, 1, pole::D1, Qt::ShiftModifier);
    Kliknij(okno.przyciskKopiuj);
    EXPECT_TRUE(t->hasFocus() || !t->isActiveWindow()); // the table keeps the focus

    KliknijKomorke(t, 20, pole::D1);
    Kliknij(okno.przyciskWklej);
    ASSERT_EQ(powiadomienia.teksty().size(), 2u);
    EXPECT_EQ(powiadomienia.teksty()[1], QStringLiteral("Musisz być w odpowiedniej kolumnie, tj. S1 !"));

    KliknijKomorke(t, 20, pole::S1);
    Kliknij(okno.przyciskWklej);
    EXPECT_EQ(powiadomienia.teksty().size(), 2u);
    EXPECT_EQ(komorka(20, pole::S1), "OLR");
    EXPECT_EQ(komorka(20, pole::D1), "ILK");

    Kliknij(okno.przyciskWklej); // now D1 of 20 is filled
    ASSERT_EQ(powiadomienia.teksty().size(), 3u);
    EXPECT_TRUE(powiadomienia.teksty()[2].startsWith(QStringLiteral("Kopiowanie nie jest możliwe")));
}

TEST_F(OknoPM, UsunZaznaczenieKlawiszemDelete) {
    for (int a = 250; a <= 255; ++a)
        for (int p = 1; p <= pole::Liczba; ++p)
            pm.UstawPole(a, p, "X");
    UstawKomorke(t, 250, pole::S1);
    ZaznaczZakres(t, 250, 1, 255, pole::NA);
    Nacisnij(t, Qt::Key_Delete);
    for (int a = 250; a <= 255; ++a)
        for (int p = 1; p <= pole::Liczba; ++p)
            EXPECT_EQ(pm.CzytajPole(a, p), "");
}

// Delete over the whole table asks as "&Kasuj &TABELĘ" does; a selection one
// cell smaller is emptied at once.
TEST_F(OknoPM, DeleteNaCalejTabeliPyta) {
    struct Zakres {
        int gora, lewa, dol, prawa;
    };
    struct Przypadek {
        Zakres zakres;
        std::vector<bool> odpowiedzi; // empty: no question asked
        bool zostaje;                 // the cells outside row 0's S1 keep their texts
        bool s1Zostaje;
    } przypadki[] = {
        {{0, 1, 255, pole::NA}, {false}, true, true},  {{0, 1, 255, pole::NA}, {true}, false, false},
        {{0, 0, 255, pole::NA}, {true}, false, false}, // the address column too
        {{0, 1, 254, pole::NA}, {}, true, false},      {{0, 1, 255, pole::ALU}, {}, true, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.zakres.dol) + " " + std::to_string(p.zakres.prawa) +
                     (p.odpowiedzi.empty() ? ""
                      : p.odpowiedzi[0]    ? " Yes"
                                           : " No"));
        pm.UstawPole(0, pole::S1, "OLR");
        pm.UstawPole(255, pole::NA, "3");
        powiadomienia.zdarzenia.clear();
        powiadomienia.odpowiedzi.assign(p.odpowiedzi.begin(), p.odpowiedzi.end());
        t->setFocus();
        UstawKomorke(t, 0, pole::S1);
        ZaznaczZakres(t, p.zakres.gora, p.zakres.lewa, p.zakres.dol, p.zakres.prawa);
        Nacisnij(t, Qt::Key_Delete);
        if (p.odpowiedzi.empty()) {
            EXPECT_TRUE(powiadomienia.zdarzenia.empty());
        } else {
            ASSERT_EQ(powiadomienia.zdarzenia.size(), 1u);
            EXPECT_EQ(powiadomienia.zdarzenia[0].rodzaj, Zdarzenie::Pytanie);
            EXPECT_EQ(powiadomienia.zdarzenia[0].tekst,
                      QStringLiteral("Czy na pewno chcesz usunąć zawartość Pamięci Mikroprogramu?"));
            EXPECT_EQ(powiadomienia.zdarzenia[0].tytul, QStringLiteral("Uwaga !"));
        }
        EXPECT_EQ(pm.CzytajPole(0, pole::S1), p.s1Zostaje ? "OLR" : "");
        EXPECT_EQ(pm.CzytajPole(255, pole::NA), p.zostaje ? "3" : "");
        t->clearSelection();
    }
}

// At every test width the table fills its place: columns up to the scroll
// bar, 17 whole rows in view; again at the next opening after its sizes
// were changed by hand.
TEST(OknoPMSkalowanie, TabelaWypelniaOkno) {
    for (int szerokosc : {800, 1024, 1280, 1366, 1920}) {
        SCOPED_TRACE(szerokosc);
        PamiecMikroprogramu pm;
        PowiadomieniaSkryptowe powiadomienia;
        TOknoPM okno{pm, powiadomienia, nullptr, ParametryEkranu{szerokosc, 96, 16}};
        okno.show();
        QTableView* t = okno.TabelaPM();
        EXPECT_TRUE(WypelniaWidok(t, 17));
        okno.hide();
        t->setGeometry(0, 0, 300, 100);
        t->setRowHeight(5, 7);
        t->setColumnWidth(pole::C1, 90);
        okno.show(); // lays it out anew
        EXPECT_TRUE(WypelniaWidok(t, 17));
        okno.hide();
    }
}

TEST_F(OknoPM, DrukujIEsc) {
    WidokListinguNagrywajacy widok;
    okno.UstawWidokListingu(&widok);
    pm.UstawPole(4, pole::C2, "RA");
    Kliknij(okno.przyciskDrukuj);
    const std::vector<std::string> oczekiwane = {"Wyczysc", "+ 4\tC2  \t___  RA  \t\t___  A = 0",
                                                 "font MS LineDraw", "Pokaz", "font SYSTEM"};
    EXPECT_EQ(widok.wywolania, oczekiwane);
    widok.wywolania.clear();
    Nacisnij(t, Qt::Key_Escape);
    EXPECT_EQ(widok.wywolania, oczekiwane);
    EXPECT_TRUE(okno.isVisible()); // Esc prints, it does not close
    Kliknij(okno.przyciskWyjscie);
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(OknoPM, ZapiszIOdczytaj) {
    int zapisy = 0;
    okno.UstawZapisIOdczyt([&] { ++zapisy; }, [&] { pm.UstawPole(5, pole::ALU, "ADS"); });
    Kliknij(okno.przyciskZapisz);
    EXPECT_EQ(zapisy, 1);
    Kliknij(okno.przyciskOdczytaj);
    EXPECT_EQ(komorka(5, pole::ALU), "ADS");
    EXPECT_TRUE(okno.Cofnij()); // a read can be taken back too
    EXPECT_EQ(pm.CzytajPole(5, pole::ALU), "");
}

// Opening the editor puts the cursor at 0, S1 and the table at its place,
// with the design column widths again.
TEST_F(OknoPM, TabelaNaMiejscuPrzyOtwarciu) {
    UstawKomorke(t, 77, pole::ALU);
    t->setGeometry(0, 0, 300, 100);
    okno.PrzedOtwarciem();
    EXPECT_EQ(BiezacyWiersz(t), 0);
    EXPECT_EQ(BiezacaKolumna(t), pole::S1);
    EXPECT_EQ(t->geometry(), QRect(155, 92, 629, 427));

    UstawKomorke(t, 33, pole::C1);
    t->setColumnWidth(pole::C1, 90); // dragged wider while the window was open
    okno.hide();
    okno.show();
    Przetworz();
    EXPECT_EQ(BiezacyWiersz(t), 0);
    EXPECT_EQ(BiezacaKolumna(t), pole::S1);
    EXPECT_EQ(t->columnWidth(pole::C1), 50);
}

} // namespace
} // namespace kantrix
