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
#include "pao/PrzykladoweProgramy.h"
#include "pm/PrzykladowyMikroprogram.h"
#include "run/TSciezkaDanych.h"
#include "storage/PlikZapisow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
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

// Answers the run window's questions right, from a timer; at question
// `zrzutPrzy` of a cycle it types the answer, takes the picture, then confirms.
class Odpowiedzi {
public:
    explicit Odpowiedzi(Program& p) : p_(p) {
        zegar_.setInterval(1);
        QObject::connect(&zegar_, &QTimer::timeout, [this] { krok(); });
        zegar_.start();
    }
    int zrzutPrzy = -1;
    int pytania = 0;
    std::function<void()> przyZrzucie;

private:
    void krok() {
        TTRYB_RUN& okno = p_.praca;
        if (okno.CzekaNaOdpowiedz() && !okno.Zatwierdzono()) {
            PoleRejestru* pole = nullptr;
            for (int k = 1; k <= 29; ++k)
                if (okno.Edit(k)->Otwarte()) pole = okno.Edit(k);
            if (!pole) {
                okno.Button3->click();
                return;
            }
            QTest::keyClicks(pole, QString::fromStdString(TekstHex(p_.stan[pole->Rejestr()]) + "h"));
            if (++pytania == zrzutPrzy && przyZrzucie) przyZrzucie();
            QTest::keyClick(pole, Qt::Key_Return);
            return;
        }
        if (okno.CzekaNaTakt() && !okno.NastepnyTakt()) okno.Button1->click();
    }

    Program& p_;
    QTimer zegar_;
};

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

    WOknie(p, TMain_Orx::PamiecMikroprogramu, p.oknoPM.BitBtn5,
           [&] { Zapisz(&p.oknoPM, "pamiec_mikroprogramu.png"); });
    WOknie(p, TMain_Orx::PamiecOperacyjna, p.oknoPAO.BitBtn1, [&] {
        p.oknoPAO.Tabela_true_PAO()->setCurrentCell(2, 1);
        Zapisz(&p.oknoPAO, "pamiec_operacyjna.png");
    });

    // Two instructions by MAKRO, then the third one's fetch by MIKRO,
    // pictured at its second question.
    WOknie(p, TMain_Orx::Uruchom, p.praca.BitBtn2, [&] {
        Odpowiedzi odpowiedzi(p);
        for (int n = 0; n < 100 && !(p.stan[rej::LR] == 2 && p.stan[rej::RAPS] == 0); ++n)
            p.praca.BitBtn1->click();
        odpowiedzi.pytania = 0;
        odpowiedzi.zrzutPrzy = 2;
        odpowiedzi.przyZrzucie = [&] {
            Zapisz(&p.praca, "praca.png");
            Zapisz(p.praca.Sciezka, "sciezka_danych.png");
        };
        p.praca.BitBtn3->click();
        if (odpowiedzi.pytania < 2) {
            std::fprintf(stderr, "the cycle asked no second question\n");
            ++bledy;
        }
        // The effective address of the same instruction: the adder's first question.
        odpowiedzi.pytania = 0;
        odpowiedzi.zrzutPrzy = 1;
        odpowiedzi.przyZrzucie = [&] { Zapisz(p.praca.Sciezka, "sumator.png"); };
        p.praca.BitBtn3->click();
        if (odpowiedzi.pytania < 1) {
            std::fprintf(stderr, "the effective address asked no question\n");
            ++bledy;
        }
        for (int n = 0; n < 100 && !(p.stan[rej::LR] == 3 && p.stan[rej::RAPS] == 0); ++n)
            p.praca.BitBtn1->click();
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
