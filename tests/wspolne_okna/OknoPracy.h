#pragma once
// The run window on a small machine of its own, as the run window's tests
// build it: fresh state, both memories, a work log with a fixed clock that
// writes into memory, scripted notices, the window's own two tables, and the
// processor the window steps. OknoPracy adds a script that answers the
// cycle's questions and pauses at each stop, as a student would.
#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "core/StanProcesora.h"
#include "core/TekstyWartosci.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "run/TTRYB_RUN.h"
#include "storage/LogPracy.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kantrix::testy {

struct StanowiskoPracy {
    StanProcesora stan;
    PamiecMikroprogramu pm;
    PamiecOperacyjna pao;
    ZegarStaly zegar;
    LogPracy log{stan, pm, zegar};
    MagazynWPamieci magazyn;
    PowiadomieniaSkryptowe powiadomienia;
    TTRYB_RUN okno;
    Procesor procesor{stan, pm, pao, log, okno};
    QTableView& tabelaPM;
    QTableView& tabelaPAO;

    // The window built for the screen `ekran` (by default the design screen).
    explicit StanowiskoPracy(const ParametryEkranu& ekran = {})
        : okno(stan, pm, pao, log, powiadomienia, ekran), tabelaPM(*okno.TabelaPM()),
          tabelaPAO(*okno.TabelaPAO()) {
        okno.UstawProcesor(procesor);
    }
};

// What a scripted answer does to the open box.
using Odpowiedz = std::function<void(PoleRejestru*)>;

// The window on a small machine, with a log writing into memory and a
// script that answers the cycle's questions and pauses as a student would,
// each time the cycle stops.
class OknoPracy : public ::testing::Test, public StanowiskoPracy {
protected:
    // What the script saw at each question and pause.
    struct Pytanie {
        std::string rejestr;
        QString tekst; // the box's text when the question opened
        bool zolte, otwarte, przeciagalne;
        QString ocena, bledy, znak;
        int beepy;
    };
    std::vector<Pytanie> pytania;
    std::vector<QString> takty; // the "Takt" box at each pause
    std::deque<Odpowiedz> odpowiedzi;
    std::deque<std::function<void()>> naTakt; // default: "Następny Takt"
    int pytaniaOLog = 0;

    OknoPracy() {
        stan.LogujWartosci = true;
        okno.WybierzPlikLogu = [this] {
            ++pytaniaOLog;
            log.PlikLoguWybrany = true;
            log.RozpocznijLog(magazyn, 1);
        };
        okno.show();
    }
    ~OknoPracy() override { okno.hide(); }

    // The right answer: the register's value typed in hexadecimal.
    static Odpowiedz Dobra() {
        return [](PoleRejestru*) {};
    }
    static Odpowiedz Wpisz(const QString& tekst) {
        return [tekst](PoleRejestru* p) { testy::Wpisz(p, tekst); };
    }

    // The student at the cycle's stop: a question answered from the script
    // and confirmed with "Zatwierdź" (unless the answer confirmed itself), a
    // pause stepped on.
    void krok() {
        // What the student's keys and clicks posted reaches the window first.
        QCoreApplication::processEvents();
        if (okno.CzekaNaOdpowiedz()) {
            PoleRejestru* p = nullptr;
            for (int k = 1; k <= 29; ++k)
                if (okno.Edit(k)->Otwarte()) p = okno.Edit(k);
            ASSERT_NE(p, nullptr) << "a question without an open box";
            pytania.push_back({std::string(NazwaRejestru(p->Rejestr())), p->text(), p->Podswietlone(),
                               p->Otwarte(), p->Przeciagalne(), okno.Pole(rej::OCENA)->text(),
                               okno.Pole(pole_statusu::Bledy)->text(), okno.znakStartStop->text(),
                               powiadomienia.liczbaBeepow});
            const int numer = okno.NumerPytania();
            if (odpowiedzi.empty()) {
                testy::Wpisz(p, QString::fromStdString(TekstHex(stan[p->Rejestr()]) + "h"));
            } else {
                odpowiedzi.front()(p);
                odpowiedzi.pop_front();
            }
            if (okno.CzekaNaOdpowiedz() && okno.NumerPytania() == numer) Kliknij(okno.przyciskZatwierdz);
            return;
        }
        if (okno.CzekaNaTakt()) {
            takty.push_back(okno.Pole(rej::TAKT)->text());
            EXPECT_FALSE(okno.przyciskNastepnyTakt->isHidden());
            EXPECT_FALSE(okno.panelPracy->isHidden());
            if (naTakt.empty()) {
                Kliknij(okno.przyciskNastepnyTakt);
            } else {
                naTakt.front()();
                naTakt.pop_front();
            }
        }
    }
    // Steps the cycle started by `start` to its end.
    void Przebieg(QPushButton* start) {
        Kliknij(start);
        for (int i = 0; i < 200 && okno.CyklTrwa(); ++i)
            krok();
        EXPECT_FALSE(okno.CyklTrwa()) << "the cycle did not end";
        QCoreApplication::processEvents();
    }
    void Makro() { Przebieg(okno.przyciskMakro); }
    void Mikro() { Przebieg(okno.przyciskMikro); }
    std::vector<std::string> Pytani() const {
        std::vector<std::string> w;
        for (const auto& p : pytania)
            w.push_back(p.rejestr);
        return w;
    }
    // The log text so far, as UTF-8.
    std::string Log() const { return ZCp1250(log.Bufor()); }
    void Wiersz(int adres, std::initializer_list<std::pair<int, const char*>> pola) {
        for (auto [p, t] : pola)
            pm.UstawPole(adres, p, t);
    }
};

} // namespace kantrix::testy
