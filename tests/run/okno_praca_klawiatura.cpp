// The run window tried as a student tries it: by keyboard only, switching
// to other windows while typing, pressing keys fast. Nothing under the run
// panel can be reached during a cycle, an answer survives the window losing
// and regaining the focus, the red frame of a wrong answer goes at the next
// step, and the failing state stays readable.
#include "wspolne_okna/OknoPracy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace kantrix::testy {
namespace {

class PracaKlawiatura : public OknoPracy {
protected:
    PracaKlawiatura() {
        okno.activateWindow();
        EXPECT_TRUE(CzekajAz([this] { return okno.isActiveWindow(); }));
    }

    // The open box of the current question.
    PoleRejestru* Otwarte() const {
        for (int k = 1; k <= 29; ++k)
            if (okno.Edit(k)->Otwarte()) return okno.Edit(k);
        return nullptr;
    }

    // Presses `klawisz` `ile` times on whatever holds the focus and returns
    // every widget that held it after a press.
    std::vector<QWidget*> Obieg(Qt::Key klawisz, int ile, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        std::vector<QWidget*> w;
        for (int i = 0; i < ile; ++i) {
            QWidget* f = QApplication::focusWidget();
            if (!f) f = &okno;
            QTest::keyClick(f, klawisz, mod);
            w.push_back(QApplication::focusWidget());
        }
        return w;
    }

    // Every key a student could use to get under the run panel, on the
    // focused control.
    void ProbujDostacSiePodPanel() {
        for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End})
            Obieg(k, 2);
        // The mnemonics of MAKRO, MIKRO, "Wyzerowanie REJESTRÓW" and "Wyjście".
        for (Qt::Key k : {Qt::Key_M, Qt::Key_I, Qt::Key_W})
            Obieg(k, 1, Qt::AltModifier);
        // Space and Enter on a covered control, and a click on it and on the tab strip.
        for (QWidget* w :
             {static_cast<QWidget*>(okno.przyciskMakro), static_cast<QWidget*>(okno.przyciskMikro),
              static_cast<QWidget*>(okno.przyciskZerowanie), static_cast<QWidget*>(okno.zakladki)}) {
            QTest::keyClick(w, Qt::Key_Space);
            Kliknij(w);
        }
        Kliknij(okno.zakladki, okno.zakladki->tabRect(TTRYB_RUN::StronaEdycjiNr).center());
    }
};

// Relative luminance and contrast ratio as the readability guidelines define them.
double Jasnosc(const QColor& c) {
    auto kanal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}
double Kontrast(const QColor& a, const QColor& b) {
    const double ja = Jasnosc(a), jb = Jasnosc(b);
    return (std::max(ja, jb) + 0.05) / (std::min(ja, jb) + 0.05);
}

// The colour a widget's text stands on: that of the nearest widget, itself
// included, that fills its background, or else of the window.
QColor Tlo(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow()) return p->palette().color(p->backgroundRole());
    return {};
}

TEST_F(PracaKlawiatura, WPauzieMikroKlawiszeNieSiegajaPodPanel) {
    Wiersz(0, {{pole::S1, "OLR"}, {pole::S2, "ORR"}, {pole::D2, "IA"}});
    QSignalSpy makro(okno.przyciskMakro, &QAbstractButton::pressed),
        mikro(okno.przyciskMikro, &QAbstractButton::pressed),
        zerowanie(okno.przyciskZerowanie, &QAbstractButton::pressed),
        wyjscie(okno.przyciskWyjscie, &QAbstractButton::pressed);
    QSignalSpy strona(okno.Notebook1, &QStackedWidget::currentChanged);
    stan[rej::X] = 7; // untouched by the row: a reset would zero it
    std::set<QWidget*> wPauzie, wPytaniu;
    bool przerwaniaPoKliknieciu = true;
    QWidget* pytane = nullptr;
    naTakt = {[&] {
        for (QSignalSpy* s : {&makro, &mikro, &zerowanie, &wyjscie})
            s->clear(); // the press that started the cycle
        // A closed box passes the focus on, here to "Następny Takt".
        okno.Pole(rej::X)->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), okno.przyciskNastepnyTakt);
        for (QWidget* w : Obieg(Qt::Key_Tab, 5))
            wPauzie.insert(w);
        for (QWidget* w : Obieg(Qt::Key_Backtab, 5))
            wPauzie.insert(w);
        ProbujDostacSiePodPanel();
        // The check box stays in reach of the mouse, out of the keyboard's round.
        przerwaniaPoKliknieciu = (Kliknij(okno.zezwoleniePrzerwan), okno.zezwoleniePrzerwan->isChecked());
        okno.ZerowanieClick(); // the reset's own guard, behind the covered button
        Kliknij(okno.przyciskNastepnyTakt);
    }};
    odpowiedzi = {[&](PoleRejestru* p) {
        pytane = p;
        EXPECT_TRUE(p->hasFocus());
        for (QWidget* w : Obieg(Qt::Key_Tab, 5))
            wPytaniu.insert(w);
        for (QWidget* w : Obieg(Qt::Key_Backtab, 5))
            wPytaniu.insert(w);
        ProbujDostacSiePodPanel();
        okno.MakroClick(); // the cycle start's own guard
        okno.MikroClick();
        p->setFocus(Qt::TabFocusReason);
        p->selectAll();
        testy::Wpisz(p, QString::fromStdString(TekstHex(stan[p->Rejestr()]) + "h"));
    }};
    Mikro();

    EXPECT_EQ(wPauzie, std::set<QWidget*>{okno.przyciskNastepnyTakt}) << "Tab stays on \"Następny Takt\"";
    ASSERT_NE(pytane, nullptr);
    EXPECT_EQ(wPytaniu, (std::set<QWidget*>{pytane, okno.przyciskZatwierdz}))
        << "Tab goes between the box and \"Zatwierdź\"";
    EXPECT_EQ(makro.count(), 0);
    EXPECT_EQ(mikro.count(), 0);
    EXPECT_EQ(zerowanie.count(), 0);
    EXPECT_EQ(wyjscie.count(), 0);
    EXPECT_EQ(strona.count(), 0) << "no page change under the panel";
    EXPECT_EQ(okno.Notebook1->currentIndex(), 0);
    EXPECT_EQ(okno.Pole(pole_statusu::Cykl)->text(), "1") << "no second cycle started";
    EXPECT_EQ(stan[rej::X], 7) << "no reset during the cycle";
    EXPECT_EQ(stan.LiczbaBledow, 0);
    EXPECT_FALSE(przerwaniaPoKliknieciu) << "a click in mid-cycle unticks the check box";
    EXPECT_EQ(Log().find(" Ocena końcowa"), std::string::npos) << "no summary written in mid-cycle";
    EXPECT_TRUE(okno.isVisible());

    // Afterwards everything is within reach again.
    EXPECT_TRUE(okno.przyciskMakro->isEnabled());
    EXPECT_TRUE(okno.zakladki->isEnabled());
    EXPECT_EQ(okno.zezwoleniePrzerwan->focusPolicy(), Qt::StrongFocus);
}

TEST_F(PracaKlawiatura, StronaEdycjiOtwartaPrzedCyklemNieZapisujeOdpowiedzi) {
    // MAKRO reached by its mnemonic while the "Edycja" page is shown: the
    // button lies on the hidden page and does not react; started from the
    // other page, the answers never go through the editing path.
    Kliknij(okno.zakladki, okno.zakladki->tabRect(TTRYB_RUN::StronaEdycjiNr).center());
    ASSERT_TRUE(okno.NaStronieEdycji());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(okno.Pole(pole_statusu::Cykl)->text(), "0");

    stan[rej::RR] = 0x12;
    Wiersz(0, {{pole::S2, "ORR"}, {pole::D2, "IA"}});
    Kliknij(okno.zakladki, okno.zakladki->tabRect(0).center());
    // The covered notebook is switched to "Edycja" behind the panel (as a
    // stray event could): a wrong answer for A is still only an answer.
    odpowiedzi = {Wpisz("12h"), [&](PoleRejestru* p) {
                      okno.Notebook1->setCurrentIndex(TTRYB_RUN::StronaEdycjiNr);
                      testy::Wpisz(p, "7h");
                  }};
    naTakt.clear();
    Makro();
    okno.Notebook1->setCurrentIndex(0);
    EXPECT_EQ(Log().find("Zmiana zawartości"), std::string::npos) << "nothing stored by the editing path";
    EXPECT_EQ(stan[rej::A], 0x12) << "the register keeps the true value";
    EXPECT_EQ(stan.LiczbaBledow, 1);
}

TEST_F(PracaKlawiatura, OdpowiedzPrzetrwaPrzejscieDoInnegoOkna) {
    stan[rej::RR] = 0x12;
    Wiersz(0, {{pole::S2, "ORR"}});
    QString poPowrocie;
    bool aktywnePrzedPowrotem = true;
    odpowiedzi = {[&](PoleRejestru* p) {
        ASSERT_TRUE(p->hasFocus());
        testy::Wpisz(p, "10010b");
        QApplication::setActiveWindow(nullptr); // another window comes to the front
        aktywnePrzedPowrotem = okno.isActiveWindow();
        QApplication::setActiveWindow(&okno);
        poPowrocie = p->text();
    }};
    Makro();
    EXPECT_FALSE(aktywnePrzedPowrotem);
    EXPECT_EQ(poPowrocie, "10010b");
    EXPECT_EQ(stan.LiczbaBledow, 0) << "10010b is 0012h";
    EXPECT_TRUE(okno.OdpowiedzDobra());
}

TEST_F(PracaKlawiatura, EdytowanaWartoscPrzetrwaPrzejscieDoInnegoOkna) {
    Kliknij(okno.zakladki, okno.zakladki->tabRect(TTRYB_RUN::StronaEdycjiNr).center());
    PoleRejestru* lk = okno.Pole(rej::LK);
    ASSERT_TRUE(lk->hasFocus());
    testy::Wpisz(lk, "11111b");
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&okno);
    EXPECT_EQ(lk->text(), "11111b");
    EXPECT_TRUE(lk->Otwarte()) << "losing the window is not leaving the box";
    Nacisnij(lk, Qt::Key_Return);
    EXPECT_EQ(stan[rej::LK], 31);
}

// Text reaches an open box only as typed characters: a paste (Ctrl+V,
// Shift+Insert, the middle button) brings nothing, an input method's
// committed text keeps only what a key may bring.
void WklejIWpiszMetoda(PoleRejestru* p, const QString& metoda) {
    QGuiApplication::clipboard()->setText(QStringLiteral("1x2y"));
    Nacisnij(p, Qt::Key_V, Qt::ControlModifier);
    Nacisnij(p, Qt::Key_Insert, Qt::ShiftModifier);
    // The platform's selection where it has one (on X11).
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText(QStringLiteral("1x2y"), QClipboard::Selection);
        Kliknij(p, QPoint(p->width() - 4, p->height() / 2), Qt::MiddleButton);
    }
    EXPECT_EQ(p->text(), "") << "pasted text";
    QInputMethodEvent zlozony;
    zlozony.setCommitString(metoda);
    QCoreApplication::sendEvent(p, &zlozony);
}

TEST_F(PracaKlawiatura, DoPolaTylkoZnakiJakZKlawiszy) {
    stan[rej::RR] = 0x12;
    Wiersz(0, {{pole::S2, "ORR"}});
    QString odpowiedz;
    odpowiedzi = {[&](PoleRejestru* p) {
        WklejIWpiszMetoda(p, QStringLiteral("1x2h"));
        odpowiedz = p->text();
    }};
    Makro();
    EXPECT_EQ(odpowiedz, "12h");
    EXPECT_EQ(stan.LiczbaBledow, 0);

    // On the editing page alike.
    Kliknij(okno.zakladki, okno.zakladki->tabRect(TTRYB_RUN::StronaEdycjiNr).center());
    PoleRejestru* lk = okno.Pole(rej::LK);
    ASSERT_TRUE(lk->hasFocus());
    lk->clear();
    WklejIWpiszMetoda(lk, QStringLiteral("11x111b"));
    EXPECT_EQ(lk->text(), "11111b");
    Nacisnij(lk, Qt::Key_Return);
    EXPECT_EQ(stan[rej::LK], 31);
}

TEST_F(PracaKlawiatura, ZlaOdpowiedzWCzerwonejRamceDoNastepnegoKroku) {
    stan[rej::RR] = 0x12;
    Wiersz(0, {{pole::S2, "ORR"}, {pole::D2, "IA"}});
    struct Stan {
        std::string kiedy;
        bool blad;
        QString tekst;
        bool czerwony;
    };
    PoleRejestru* a = okno.Pole(rej::A);
    std::vector<Stan> stany; // the A box at every pause and question
    auto zapisz = [&](std::string kiedy) {
        const QImage obraz = a->grab().toImage();
        stany.push_back({std::move(kiedy), a->Blad(), a->text(),
                         obraz.pixelColor(1, obraz.height() / 2) == QColor(Qt::red)});
    };
    for (int i = 0; i < 5; ++i)
        naTakt.push_back([&] {
            zapisz("Takt " + okno.Pole(rej::TAKT)->text().toStdString());
            Kliknij(okno.przyciskNastepnyTakt);
        });
    auto patrzIOdpowiedz = [&](bool dobrze) {
        return [&, dobrze](PoleRejestru* p) {
            zapisz("? " + std::string(NazwaRejestru(p->Rejestr())));
            const int v = stan[p->Rejestr()] + (dobrze ? 0 : 1);
            testy::Wpisz(p, QString::fromStdString(TekstHex(static_cast<std::int16_t>(v)) + "h"));
        };
    };
    odpowiedzi = {patrzIOdpowiedz(true), patrzIOdpowiedz(false), patrzIOdpowiedz(true)};
    Mikro();
    std::vector<std::string> kiedy;
    for (const Stan& z : stany)
        kiedy.push_back(z.kiedy);
    ASSERT_EQ(kiedy, (std::vector<std::string>{"Takt 1", "? BUS", "? A", "Takt 6", "? RAPS"}));
    // A answered wrong; at the pause that follows its box shows the true
    // value in a red frame.
    EXPECT_TRUE(stany[3].blad);
    EXPECT_TRUE(stany[3].czerwony);
    EXPECT_EQ(stany[3].tekst, "0012h\\          18");
    // Stepping on ended the frame; before the answer there was none.
    for (std::size_t i : {0u, 1u, 2u, 4u}) {
        EXPECT_FALSE(stany[i].blad) << stany[i].kiedy;
        EXPECT_FALSE(stany[i].czerwony) << stany[i].kiedy;
    }

    // The last answer of a MAKRO cycle wrong (row 1 asks for RAPS only):
    // framed until the next cycle.
    odpowiedzi = {patrzIOdpowiedz(false)};
    Makro();
    PoleRejestru* raps = okno.Pole(rej::RAPS);
    EXPECT_TRUE(raps->Blad());
    EXPECT_EQ(raps->text(), "0002h\\          2");
    odpowiedzi.clear();
    Makro();
    EXPECT_FALSE(raps->Blad());
}

TEST_F(PracaKlawiatura, CzerwonaRamkaZnikaPrzyKrokuMiedzyPauzami) {
    // A memory read in MIKRO: RBP answered wrong, then two pauses in a row.
    // The frame shows at the first; "Następny Takt" takes it away before
    // the second, with no question in between to close the boxes.
    pao.Ustaw(0, 0x0042, FormatKomorki::DA);
    Wiersz(0, {{pole::C1, "RRC"}});
    PoleRejestru* rbp = okno.Pole(rej::RBP);
    std::vector<bool> ramki; // RBP's frame at each pause
    for (int i = 0; i < 5; ++i)
        naTakt.push_back([&] {
            ramki.push_back(rbp->Blad());
            Kliknij(okno.przyciskNastepnyTakt);
        });
    odpowiedzi = {Wpisz("43h")};
    Mikro();
    EXPECT_EQ(takty, (std::vector<QString>{"1", "2", "6", "6"}));
    EXPECT_EQ(ramki, (std::vector<bool>{false, false, true, false}));
}

TEST_F(PracaKlawiatura, NiebieskieTloCzytelne) {
    // The tenth wrong answer.
    stan.LiczbaBledow = 9;
    stan[rej::RR] = 0x12;
    Wiersz(0, {{pole::S2, "ORR"}});
    odpowiedzi = {Wpisz("13h")};
    Makro();
    ASSERT_TRUE(okno.TloNiedostateczne());
    const QColor niebieskie = okno.palette().color(QPalette::Window);
    EXPECT_EQ(niebieskie, TTRYB_RUN::KolorNiedostateczny);
    EXPECT_GT(niebieskie.blueF(), niebieskie.redF() + 0.3) << "it is blue";
    EXPECT_GT(niebieskie.blueF(), niebieskie.greenF() + 0.2) << "it is blue";

    // Every text standing on the blue: captions, labels, the check box, the
    // tab strip, the description lines.
    okno.panelPracy->show(); // its lines are on its own face colour, not the blue
    std::set<std::string> naNiebieskim;
    auto sprawdz = [&](const QWidget* w, const QColor& tekst) {
        if (Tlo(w) != niebieskie) return;
        naNiebieskim.insert(w->objectName().toStdString());
        EXPECT_GE(Kontrast(tekst, niebieskie), 4.5) << w->objectName().toStdString();
    };
    for (const QLabel* l : okno.findChildren<QLabel*>())
        sprawdz(l, l->palette().color(QPalette::WindowText));
    sprawdz(okno.zezwoleniePrzerwan, okno.zezwoleniePrzerwan->palette().color(QPalette::WindowText));
    sprawdz(okno.zakladki, okno.zakladki->palette().color(QPalette::WindowText));
    okno.panelPracy->hide();
    for (const char* n :
         {"Label1", "Label2", "Label3", "Label8", "CheckBox1", "TabSet1", "Podpis1", "Podpis22"})
        EXPECT_EQ(naNiebieskim.count(n), 1u) << n << " should stand on the blue";
    EXPECT_EQ(naNiebieskim.count("Label33"), 0u) << "the run panel keeps its face colour";

    // The sign on the black status frame, both ways.
    const QColor czarne = okno.RamkaStatusu->palette().color(QPalette::Window);
    EXPECT_EQ(czarne, QColor(Qt::black));
    EXPECT_GE(Kontrast(okno.znakStartStop->palette().color(QPalette::WindowText), czarne), 4.5) << "STOP";
    EXPECT_GE(Kontrast(QColor(Qt::red), czarne), 4.5) << "START";
}

TEST_F(PracaKlawiatura, StraznicyPytaniaIFokusu) {
    // A closed box passes the focus on: to the tab strip between cycles.
    okno.Pole(rej::A)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), okno.zakladki);

    // The table takes the focus when it shows a row.
    okno.PokazWiersz(&tabelaPAO, 5);
    EXPECT_TRUE(tabelaPAO.hasFocus());
}

TEST_F(PracaKlawiatura, PrzyciskiPanelu_WPytaniuIPoNim) {
    // While a question is open "Zatwierdź" is shown and in the keyboard's
    // round, "Następny Takt" neither; after the answer the other way round.
    stan[rej::LR] = 5;
    Wiersz(0, {{pole::S1, "OLR"}});
    PoleRejestru* bus = okno.Pole(rej::BUS);
    bool zatwierdzWPytaniu = false, taktWPytaniu = true, taktPotem = false, zatwierdzPotem = true;
    naTakt = {[&] {
                  // Another window is in front when the question opens.
                  QApplication::setActiveWindow(nullptr);
                  Kliknij(okno.przyciskNastepnyTakt);
              },
              [&] {
                  taktPotem = !okno.przyciskNastepnyTakt->isHidden() &&
                              okno.przyciskNastepnyTakt->focusPolicy() == Qt::StrongFocus;
                  zatwierdzPotem = !okno.przyciskZatwierdz->isHidden() ||
                                   okno.przyciskZatwierdz->focusPolicy() != Qt::NoFocus;
                  Kliknij(okno.przyciskNastepnyTakt);
              }};
    odpowiedzi = {[&](PoleRejestru* p) {
        ASSERT_EQ(p, bus);
        zatwierdzWPytaniu =
            !okno.przyciskZatwierdz->isHidden() && okno.przyciskZatwierdz->focusPolicy() == Qt::StrongFocus;
        taktWPytaniu = !okno.przyciskNastepnyTakt->isHidden();
        // Typed into a box that never had the focus, confirmed without a
        // move of the focus: read back all the same.
        EXPECT_FALSE(p->hasFocus());
        testy::Wpisz(p, "101b");
        okno.przyciskZatwierdz->click();
    }};
    Mikro();
    EXPECT_TRUE(zatwierdzWPytaniu);
    EXPECT_FALSE(taktWPytaniu);
    EXPECT_TRUE(taktPotem);
    EXPECT_FALSE(zatwierdzPotem);
    EXPECT_EQ(stan.LiczbaBledow, 0) << "101b is 5";
    EXPECT_TRUE(okno.przyciskNastepnyTakt->isHidden()) << "hidden again at the end of the cycle";
}

TEST_F(PracaKlawiatura, ZerowaniePrzywracaTytulBezPlikuLogu) {
    okno.WybierzPlikLogu = [this] {
        log.PlikLoguWybrany = true;
        log.RozpocznijLog(magazyn, 1);
        okno.setWindowTitle(QString::fromUtf8("Praca Procesora     -     Log składuję w pliku lab.orx"));
    };
    Makro();
    ASSERT_TRUE(okno.windowTitle().endsWith("lab.orx"));
    Kliknij(okno.przyciskZerowanie);
    EXPECT_EQ(okno.windowTitle(), "Praca procesora");
}

TEST_F(PracaKlawiatura, ObszarProjektuNaSrodkuSzerokiegoOkna) {
    okno.setWindowState(Qt::WindowNoState);
    okno.resize(1000, 572);
    ASSERT_TRUE(CzekajAz([this] { return okno.width() == 1000; }));
    EXPECT_EQ(okno.napisPM->x(), 44 + 100);
    EXPECT_EQ(okno.panelPracy->x(), 16 + 100);
    EXPECT_EQ(tabelaPM.x(), 18 + 100);
    EXPECT_EQ(tabelaPAO.x(), 536 + 100);
    okno.resize(800, 572);
    ASSERT_TRUE(CzekajAz([this] { return okno.width() == 800; }));
    EXPECT_EQ(okno.napisPM->x(), 44);
    EXPECT_EQ(tabelaPAO.x(), 536);
    okno.resize(700, 572);
    ASSERT_TRUE(CzekajAz([this] { return okno.width() == 700; }));
    EXPECT_EQ(okno.napisPM->x(), 44) << "a narrower window keeps the left edge";
}

// At every test width, the tables stand with the centred design area and
// go back to the left edge with the rest.
TEST(ObszarProjektu, TabeleIdaZPrzesunieciemPrzyKazdejSzerokosci) {
    for (int szerokosc : {800, 1024, 1280, 1366, 1920}) {
        SCOPED_TRACE(szerokosc);
        const ParametryEkranu e{szerokosc, 96, 16};
        StanowiskoPracy s(e);
        s.okno.setWindowState(Qt::WindowNoState);
        s.okno.show();
        const int projekt = s.okno.width(), dx = szerokosc / 8;
        const QRect pm = s.tabelaPM.geometry(), pao = s.tabelaPAO.geometry();
        EXPECT_EQ(pm.topLeft(), e.px(18, 16, 0, 0).topLeft());
        EXPECT_EQ(pao.topLeft(), e.px(536, 16, 0, 0).topLeft());
        auto stoja = [&](int przesuniecie) {
            EXPECT_EQ(s.okno.napisPM->x(), e.px(44) + przesuniecie);
            EXPECT_EQ(s.tabelaPM.geometry(), pm.translated(przesuniecie, 0));
            EXPECT_EQ(s.tabelaPAO.geometry(), pao.translated(przesuniecie, 0));
        };
        s.okno.resize(projekt + 2 * dx, s.okno.height());
        ASSERT_TRUE(CzekajAz([&] { return s.okno.width() == projekt + 2 * dx; }));
        stoja(dx);

        s.okno.resize(projekt, s.okno.height());
        ASSERT_TRUE(CzekajAz([&] { return s.okno.width() == projekt; }));
        stoja(0);
        s.okno.hide();
    }
}

} // namespace
} // namespace kantrix::testy
