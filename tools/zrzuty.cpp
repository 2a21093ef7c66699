// Takes the README's screenshots: builds the whole program, loads the
// example microprogram and the array sum, shows each window in turn as the
// main window opens it and saves a picture of it with QWidget::grab().
//
//     zrzuty <folder>
//
// Writes glowne.png, pamiec_mikroprogramu.png, pamiec_operacyjna.png,
// praca.png and log.png (8-bit palette) into the folder, and the help's two
// pictures of the data-path drawing alone: sciezka_danych.png (during the
// fetch) and sumator.png (the address adder shown during CEA).
#include "app/Program.h"
#include "core/StanProcesora.h"
#include "core/TekstyWartosci.h"
#include "core/Zegar.h"
#include "okna/PowiadomieniaQt.h"
#include "storage/PrzykladoweProgramy.h"
#include "pm/PrzykladowyMikroprogram.h"
#include "run/TSciezkaDanych.h"
#include "storage/PlikZapisow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace kantrix;

namespace {

// No notice, question or chooser is expected; if one comes it is declined.
class BezPowiadomien : public Powiadomienia {
public:
    void Informacja(QWidget*, const QString& tekst, const QString&) override {
        std::fprintf(stderr, "notice: %s\n", qPrintable(tekst));
    }
    bool Pytanie(QWidget*, const QString& tekst, const QString&) override {
        std::fprintf(stderr, "question: %s\n", qPrintable(tekst));
        return false;
    }
    QString PlikDoZapisu(QWidget*, const QString&, const QString&, const QString&, bool) override {
        return {};
    }
    QString PlikDoOdczytu(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QFont> WybierzCzcionke(QWidget*, const QFont&) override { return std::nullopt; }
    bool WybierzDrukarke(QWidget*, QPrinter&) override { return false; }
    void Beep() override {}
};

// The day of the pictures' log.
class ZegarZrzutow : public Zegar {
public:
    std::string KrotkaData() override { return "2024-03-12"; }
    std::string DlugiCzas() override { return "14:05:09"; }
    int DzienTygodnia() override { return 2; }
};

QString folder;
int bledy = 0;

void Zapisz(QWidget* okno, const QString& nazwa) {
    QCoreApplication::processEvents();
    const QImage obraz = okno->grab().toImage().convertToFormat(QImage::Format_Indexed8,
                                                                Qt::ThresholdDither | Qt::AvoidDither);
    const QString plik = QDir(folder).filePath(nazwa);
    if (!obraz.save(plik, "PNG", 9)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
        ++bledy;
        return;
    }
    std::printf("%s (%dx%d)\n", qPrintable(plik), obraz.width(), obraz.height());
}

// Opens a work window from the main window, runs `wewnatrz` once it is shown
// and leaves it with its "&Wyjście".
void WOknie(Program& p, TMain_Orx::Okno ktore, QPushButton* wyjscie, std::function<void()> wewnatrz) {
    QTimer::singleShot(400, qApp, [=] {
        wewnatrz();
        wyjscie->click();
    });
    p.glowne.OtworzOkno(ktore);
}

// Steps the cycle the button `start` begins to its end as a student who
// knows every answer: at each question the register's value is typed in
// hexadecimal and confirmed, each pause is stepped on with "Następny Takt".
// At question `zrzutPrzy` of the cycle (counted from 1) `przyZrzucie` runs
// with the answer typed but not yet confirmed. Returns the questions asked.
int Przebieg(TTRYB_RUN& okno, const StanProcesora& stan, QPushButton* start, int zrzutPrzy = 0,
             const std::function<void()>& przyZrzucie = {}) {
    int pytania = 0;
    start->click();
    for (int n = 0; n < 1000 && okno.CyklTrwa(); ++n) {
        QCoreApplication::processEvents();
        if (okno.CzekaNaOdpowiedz()) {
            PoleRejestru* pole = nullptr;
            for (int k = 1; k <= 29; ++k)
                if (okno.Edit(k)->Otwarte()) pole = okno.Edit(k);
            if (!pole) {
                std::fprintf(stderr, "a question without an open box\n");
                ++bledy;
                return pytania;
            }
            QTest::keyClicks(pole, QString::fromStdString(TekstHex(stan[pole->Rejestr()]) + "h"));
            if (++pytania == zrzutPrzy && przyZrzucie) przyZrzucie();
            okno.przyciskZatwierdz->click();
        } else if (okno.CzekaNaTakt()) {
            okno.przyciskNastepnyTakt->click();
        }
    }
    if (okno.CyklTrwa()) {
        std::fprintf(stderr, "the cycle did not end\n");
        ++bledy;
    }
    QCoreApplication::processEvents();
    return pytania;
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zrzuty <folder>\n");
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    QTemporaryDir roboczy;
    const std::filesystem::path plikLogu = (roboczy.path() + "/praca.orx").toStdString();

    BezPowiadomien powiadomienia;
    ZegarZrzutow zegar;
    Program p(powiadomienia, zegar, ParametryBiezacegoEkranu());
    WczytajPrzykladowyMikroprogram(p.pm);
    WczytajProgram(PrzykladoweProgramy()[0], p.pao);
    PlikZapisow::UtworzPlikZapisow(plikLogu);
    p.praca.WybierzPlikLogu = [&] {
        p.log.PlikLoguWybrany = true;
        p.log.RozpocznijLog(plikLogu, 1);
    };

    p.glowne.show();
    QTest::qWait(400);
    Zapisz(&p.glowne, "glowne.png");

    WOknie(p, TMain_Orx::PamiecMikroprogramu, p.oknoPM.przyciskWyjscie,
           [&] { Zapisz(&p.oknoPM, "pamiec_mikroprogramu.png"); });
    WOknie(p, TMain_Orx::PamiecOperacyjna, p.oknoPAO.przyciskWyjscie, [&] {
        p.oknoPAO.TabelaPAO()->setCurrentIndex(p.oknoPAO.TabelaPAO()->model()->index(2, 1));
        Zapisz(&p.oknoPAO, "pamiec_operacyjna.png");
    });

    // Two instructions by MAKRO, then the third one's fetch by MIKRO,
    // pictured at its second question.
    WOknie(p, TMain_Orx::Uruchom, p.praca.przyciskWyjscie, [&] {
        TTRYB_RUN& okno = p.praca;
        for (int n = 0; n < 100 && !(p.stan[rej::LR] == 2 && p.stan[rej::RAPS] == 0); ++n)
            Przebieg(okno, p.stan, okno.przyciskMakro);
        const int pytania = Przebieg(okno, p.stan, okno.przyciskMikro, 2, [&] {
            Zapisz(&okno, "praca.png");
            Zapisz(okno.Sciezka, "sciezka_danych.png");
        });
        if (pytania < 2) {
            std::fprintf(stderr, "the cycle asked no second question\n");
            ++bledy;
        }
        // The effective address of the same instruction: the adder's first question.
        if (Przebieg(okno, p.stan, okno.przyciskMikro, 1, [&] { Zapisz(okno.Sciezka, "sumator.png"); }) < 1) {
            std::fprintf(stderr, "the effective address asked no question\n");
            ++bledy;
        }
        for (int n = 0; n < 100 && !(p.stan[rej::LR] == 3 && p.stan[rej::RAPS] == 0); ++n)
            Przebieg(okno, p.stan, okno.przyciskMakro);
        p.log.DomknijLog();
    });

    // The viewer shows a long log in parts, one modal showing each: the first is pictured.
    bool pierwsze = true;
    QTimer podglad;
    podglad.setInterval(400);
    QObject::connect(&podglad, &QTimer::timeout, [&] {
        if (!p.podglad.isVisible()) return;
        if (pierwsze) Zapisz(&p.podglad, "log.png");
        pierwsze = false;
        p.podglad.accept();
    });
    podglad.start();
    p.podglad.OdczytajLogDoMemo(PlikZapisow::ZnajdzPoczatekLogu(plikLogu, 1), plikLogu);

    p.glowne.close();
    return bledy == 0 ? 0 : 1;
}
