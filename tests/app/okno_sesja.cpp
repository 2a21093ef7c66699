// A whole lab session as a student goes through it, on the whole program:
// the examples read from their slot file through the memory windows' read
// dialogs, the array sum run to STP in the run window by MAKRO with every
// knowledge-check answer typed into its box, one wrong answer, the log
// looked at with "Pokaż Log", the end of the simulation, and the work log
// read back from the slot file.
#include "app/Program.h"
#include "core/Kodowanie.h"
#include "core/Pola.h"
#include "core/TekstyWartosci.h"
#include "storage/PrzykladoweProgramy.h"
#include "pm/PrzykladowyMikroprogram.h"
#include "storage/PlikZapisow.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace kantrix::testy {
namespace {

constexpr int SlotSumy = 1;   // the array sum
constexpr int AdresSumy = 30; // where it stores the sum
constexpr int Suma = 12 - 3 + 7 + 40 + 19;
constexpr int LimitMikrorozkazow = 3000;
constexpr int LimitCykluMs = 30000;

QString Tekst(const QTableView* t, int wiersz, int kolumna) {
    return TekstKomorki(t, wiersz, kolumna);
}

// Answers the run window's knowledge check at each stop of the cycle, as
// the student does: the true value typed into the open yellow box, then Enter. Every
// answer alternates between hexadecimal with "h" and signed decimal. A cycle
// that stops for anything else, or lasts too long, ends the test program
// with a message instead of waiting for ever.
class Student {
public:
    explicit Student(Program& p) : p_(p) {}

    // "&MAKRO" pressed once; returns when the microinstruction has run.
    void Makro() {
        czas_.start();
        Kliknij(p_.praca.przyciskMakro);
        while (p_.praca.CyklTrwa())
            krok();
    }

    int pytania = 0;
    int bezOtwartegoPola = 0; // questions without an open yellow box
    int pauzy = 0;            // MAKRO waiting for "Następny Takt"
    bool nastepnaZla = false; // the next answer is the true value + 1
    std::vector<int> pytaneRejestry;

private:
    void krok() {
        TTRYB_RUN& okno = p_.praca;
        if (czas_.elapsed() > LimitCykluMs) {
            std::fprintf(stderr,
                         "The cycle at RAPS %d did not end within %d ms (waiting for an answer: %d, for the "
                         "clock: %d).\n",
                         p_.stan[rej::RAPS], LimitCykluMs, okno.CzekaNaOdpowiedz(), okno.CzekaNaTakt());
            std::abort();
        }
        if (okno.CzekaNaOdpowiedz()) {
            PoleRejestru* pole = nullptr;
            for (int k = 1; k <= 29; ++k)
                if (okno.Edit(k)->Otwarte()) pole = okno.Edit(k);
            if (!pole || !pole->Podswietlone() || !pole->text().isEmpty()) {
                ++bezOtwartegoPola;
                Kliknij(okno.przyciskZatwierdz);
                return;
            }
            ++pytania;
            pytaneRejestry.push_back(pole->Rejestr());
            const int wartosc = p_.stan[pole->Rejestr()] + (nastepnaZla ? 1 : 0);
            nastepnaZla = false;
            const QString odpowiedz = pytania % 2 ? QString::fromStdString(TekstHex(wartosc) + "h")
                                                  : QString::number(static_cast<std::int16_t>(wartosc));
            Wpisz(pole, odpowiedz);
            Nacisnij(pole, Qt::Key_Return);
            return;
        }
        if (okno.CzekaNaTakt()) {
            ++pauzy;
            Kliknij(okno.przyciskNastepnyTakt);
        }
    }

    Program& p_;
    QElapsedTimer czas_;
};

class SesjaStudenta : public ::testing::Test {
protected:
    SesjaStudenta() {
        ZapiszPlikPrzykladow(plikPrzykladow);
        program.glowne.show();
    }

    QString Nazwa(const std::filesystem::path& p) const { return QString::fromStdString(p.string()); }

    // Opens a work window from the main window, runs `wewnatrz` in it and
    // closes it with `zamknij` (also after a failed ASSERT inside).
    void WOknie(QPushButton* otworz, QWidget* okno, QPushButton* zamknij,
                const std::function<void()>& wewnatrz) {
        bool otwarte = false;
        PoCzasie(0, [&] {
            otwarte = okno->isVisible();
            wewnatrz();
            if (okno->isVisible()) Kliknij(zamknij);
        });
        Kliknij(otworz);
        EXPECT_TRUE(otwarte);
        EXPECT_FALSE(okno->isVisible());
        EXPECT_TRUE(program.glowne.isVisible());
    }

    // "&Odczytaj" of a memory window: the example file chosen, slot `opis`
    // of the read dialog picked, "Odczytaj" pressed, the question answered Yes.
    void OdczytajZPrzykladow(QPushButton* odczytaj, Strona strona, int opis) {
        pow.pliki.push_back(Nazwa(plikPrzykladow));
        pow.odpowiedzi.push_back(true);
        bool pokazany = false;
        PrzyNastepnymDialogu([&](QWidget* d) {
            pokazany = d == &program.odczyt;
            EXPECT_EQ(program.odczyt.BiezacaStrona(), strona);
            Kliknij(program.odczyt.Slot(opis));
            Kliknij(program.odczyt.PrzyciskAkcji(strona));
            if (d->isVisible()) Kliknij(program.odczyt.PrzyciskAnuluj(strona));
        });
        Kliknij(odczytaj);
        EXPECT_TRUE(pokazany) << "the read dialog opened";
        EXPECT_FALSE(program.odczyt.isVisible());
    }

    void WczytajPrzyklady() {
        WOknie(program.glowne.przyciskPM, &program.oknoPM, program.oknoPM.przyciskWyjscie, [&] {
            OdczytajZPrzykladow(program.oknoPM.przyciskOdczytaj, Strona::PM, 5 + SlotMikroprogramuPrzykladow);
            auto wzor = std::make_unique<PamiecMikroprogramu>();
            WczytajPrzykladowyMikroprogram(*wzor);
            const QTableView* t = program.oknoPM.TabelaPM();
            int rozne = 0;
            for (int a = 0; a < PamiecMikroprogramu::LiczbaWierszy; ++a)
                for (int f = 1; f <= pole::Liczba; ++f)
                    if (Tekst(t, a, f).toStdString() != wzor->CzytajPole(a, f) && ++rozne <= 5)
                        ADD_FAILURE() << "microprogram table, address " << a << ", field " << NaglowekPola(f)
                                      << ": \"" << Tekst(t, a, f).toStdString() << "\"";
            EXPECT_EQ(rozne, 0);
            EXPECT_EQ(Tekst(t, 0, pole::S1), "OLR");
            EXPECT_EQ(Tekst(t, 0, pole::NA), "48");
        });

        WOknie(program.glowne.przyciskPAO, &program.oknoPAO, program.oknoPAO.przyciskWyjscie, [&] {
            OdczytajZPrzykladow(program.oknoPAO.przyciskOdczytaj, Strona::PAO, SlotSumy);
            PamiecOperacyjna wzor;
            WczytajProgram(PrzykladoweProgramy()[SlotSumy - 1], wzor);
            const QTableView* t = program.oknoPAO.TabelaPAO();
            for (int a = 0; a < PamiecOperacyjna::LiczbaKomorek; ++a) {
                EXPECT_EQ(Tekst(t, a, 1).toStdString(), TekstBinarnyKomorki(wzor.Czytaj(a)))
                    << "address " << a;
                EXPECT_EQ(Tekst(t, a, 2).toStdString(), TekstHexKomorki(wzor.Czytaj(a))) << "address " << a;
            }
            EXPECT_EQ(Tekst(t, 20, 2), "000C");
            EXPECT_EQ(program.pao.CzytajSlowo(24), 19);
        });
    }

    // STP fetched and dispatched: the microprogram loops at its row.
    bool NaStopie() const {
        return program.stan[rej::RAPS] == adresy_mikroprogramu::Stop &&
               (static_cast<std::uint16_t>(program.stan[rej::RR]) & 0xFF80) == 0 &&
               program.stan[rej::INT] == 0;
    }

    // The whole work log in the slot file, as UTF-8 with one line a "\r".
    std::string LogZPliku(int numer) const {
        const int pierwszy = PlikZapisow::ZnajdzPoczatekLogu(plikLogu, numer);
        if (pierwszy <= 0) return {};
        std::string tekst;
        for (const auto& blok : PlikZapisow::CzytajBlokiLogu(plikLogu, pierwszy))
            tekst += blok;
        return ZCp1250(tekst);
    }

    KatalogTymczasowy kat;
    const std::filesystem::path plikPrzykladow = kat / "przyklady.orx";
    const std::filesystem::path plikLogu = kat / "moja_praca.orx";
    PowiadomieniaSkryptowe pow;
    ZegarStaly zegar;
    Program program{pow, zegar, ParametryEkranu{}};
};

TEST_F(SesjaStudenta, PrzykladyWczytaneOknamiPamieci) {
    WczytajPrzyklady();
    EXPECT_EQ(
        pow.teksty(),
        (std::vector<QString>{"Możesz stracić jakieś dane zawarte w pamięci. Na pewno odczytać nowe dane?",
                              "Możesz stracić jakieś dane zawarte w pamięci. Na pewno odczytać nowe dane?"}));
    EXPECT_EQ(program.pm.CzytajPole(adresy_mikroprogramu::Stop, pole::NA), "32");
}

TEST_F(SesjaStudenta, SumaTablicyDoStopuZOdpowiedziamiILogiem) {
    WczytajPrzyklady();
    ASSERT_FALSE(HasFailure());
    pow.zdarzenia.clear();

    Student student(program);
    TTRYB_RUN& okno = program.praca;
    int mikrorozkazy = 0;
    std::vector<QStringList> pokazaniaLogu;
    std::string logPrzedZerowaniem;

    WOknie(program.glowne.przyciskUruchom, &okno, okno.przyciskWyjscie, [&] {
        // The first MAKRO asks for the log's slot file: a new file, log 1.
        pow.pliki.push_back(Nazwa(plikLogu));
        bool dialogLogu = false;
        PrzyNastepnymDialogu([&](QWidget* d) {
            dialogLogu = d == &program.zapis && program.zapis.BiezacaStrona() == Strona::Logi;
            Kliknij(program.zapis.Slot(11));
            Kliknij(program.zapis.PrzyciskAkcji(Strona::Logi));
            if (d->isVisible()) Kliknij(program.zapis.PrzyciskAnuluj(Strona::Logi));
        });
        while (!NaStopie() && mikrorozkazy < LimitMikrorozkazow) {
            student.Makro();
            ++mikrorozkazy;
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(dialogLogu) << "the save dialog's \"Logi\" page opened at the first MAKRO";
        ASSERT_TRUE(NaStopie()) << "STP not reached in " << LimitMikrorozkazow << " microinstructions; RAPS "
                                << program.stan[rej::RAPS] << ", LR " << program.stan[rej::LR];
        EXPECT_EQ(okno.windowTitle(), "Praca Procesora     -     Log składuję w pliku " + Nazwa(plikLogu));
        EXPECT_EQ(okno.Pole(pole_statusu::Cykl)->text(), QString::number(mikrorozkazy));

        // The sum in memory, in A and in the main memory table; no error.
        EXPECT_EQ(program.pao.CzytajSlowo(AdresSumy), Suma);
        EXPECT_EQ(program.stan[rej::A], Suma);
        EXPECT_EQ(program.stan[rej::RI], -1);
        EXPECT_EQ(Tekst(okno.TabelaPAO(), AdresSumy, 2), "004B");
        EXPECT_EQ(okno.Pole(rej::A)->text().left(5), "004Bh");
        EXPECT_EQ(program.stan.LiczbaBledow, 0);
        EXPECT_EQ(program.stan[rej::OCENA], 5);
        EXPECT_EQ(okno.Pole(rej::OCENA)->text(), "5");
        EXPECT_EQ(okno.Pole(pole_statusu::Bledy)->text(), "0");
        EXPECT_GT(student.pytania, mikrorozkazy) << "every microinstruction asks at least RAPS";
        EXPECT_EQ(student.bezOtwartegoPola, 0);
        EXPECT_EQ(student.pauzy, 0) << "MAKRO never waits for \"Następny Takt\"";
        EXPECT_EQ(pow.liczbaBeepow, 0);

        // One wrong answer at the STP loop: one error, still a 5.
        const int pytaniaPrzed = student.pytania;
        student.nastepnaZla = true;
        student.Makro();
        ASSERT_GT(student.pytania, pytaniaPrzed) << "the STP row asks a question";
        EXPECT_TRUE(NaStopie()) << "STP keeps looping";
        EXPECT_EQ(program.stan.LiczbaBledow, 1);
        EXPECT_EQ(okno.Pole(pole_statusu::Bledy)->text(), "1");
        EXPECT_EQ(program.stan[rej::OCENA], 5);
        EXPECT_EQ(okno.Pole(rej::OCENA)->text(), "5");
        EXPECT_EQ(pow.liczbaBeepow, 1);

        // "Pokaż Log": the log so far from the same file, with the summary of the run so far.
        pow.pliki.push_back(Nazwa(plikLogu));
        PrzyNastepnymDialogu([&](QWidget* d) {
            QTimer podglad;
            podglad.setInterval(5);
            QObject::connect(&podglad, &QTimer::timeout, [&] {
                if (program.podglad.isVisible() && QApplication::activeModalWidget() == &program.podglad) {
                    pokazaniaLogu.push_back(program.podglad.Linie());
                    program.podglad.accept();
                }
            });
            podglad.start();
            Kliknij(program.odczyt.Slot(11));
            Kliknij(program.odczyt.PrzyciskAkcji(Strona::Logi));
            if (d->isVisible()) Kliknij(program.odczyt.PrzyciskAnuluj(Strona::Logi));
        });
        Kliknij(okno.przyciskPokazLog);

        logPrzedZerowaniem = LogZPliku(1);
        Kliknij(okno.przyciskZerowanie); // "&Wyzerowanie REJESTRÓW": the end of the simulation
        EXPECT_EQ(program.stan.LiczbaBledow, 0);
        EXPECT_EQ(okno.Pole(pole_statusu::Bledy)->text(), "0");
        EXPECT_EQ(program.stan[rej::A], 0);
    });
    ASSERT_FALSE(HasFatalFailure());
    Kliknij(program.glowne.przyciskWyjscie);
    EXPECT_FALSE(program.glowne.isVisible());

    // The viewer showed the log with the run's summary at its very end.
    ASSERT_FALSE(pokazaniaLogu.empty());
    const QStringList& ostatnie = pokazaniaLogu.back();
    EXPECT_TRUE(pokazaniaLogu.front().join('\n').contains("Log zapisano we Wtorek,  2024-03-12"));
    ASSERT_GE(ostatnie.size(), 2);
    EXPECT_EQ(ostatnie[ostatnie.size() - 2], "\tOcena końcowa :\t5");
    EXPECT_EQ(ostatnie.back(), "\tIlość błędów  :\t1");

    // The log in the slot file.
    const std::string log = LogZPliku(1);
    ASSERT_FALSE(log.empty()) << "no log 1 in the slot file";
    EXPECT_EQ(log.rfind("\rLog zapisano we Wtorek,  2024-03-12\r", 0), 0u) << log.substr(0, 80);
    EXPECT_EQ(log.find("Log zapisano"), log.rfind("Log zapisano")) << "one header";
    EXPECT_NE(log.find("\r-------------------- 0 --------------------\r"), std::string::npos);
    EXPECT_NE(log.find("\r-------------------- 48 --------------------\r"), std::string::npos);
    EXPECT_NE(log.find("\r-------------------- 32 --------------------\r"), std::string::npos);
    // Every microinstruction run has its separator line.
    int separatory = 0;
    for (std::size_t i = log.find("\r-------------------- "); i != std::string::npos;
         i = log.find("\r-------------------- ", i + 1))
        ++separatory;
    EXPECT_EQ(separatory, mikrorozkazy + 1);
    // The one wrong answer, in the STP row, as the value typed.
    const std::string blad = "\rRAPS:=0021h\\  33   \t***** BŁĄD *****\t";
    ASSERT_NE(log.find(blad), std::string::npos) << log.substr(log.size() > 600 ? log.size() - 600 : 0);
    EXPECT_EQ(log.find("BŁĄD"), log.rfind("BŁĄD")) << "only one wrong answer";
    EXPECT_GT(log.find(blad), log.rfind("\r-------------------- 32 --------------------\r"));
    const std::string podsumowanie = "\r\r\r" + std::string(60, '*') +
                                     "\r Symulację zakończono o godzinie 14:05:09.\r Ocena końcowa :\t5"
                                     "\r Ilość błędów  :\t1";
    EXPECT_EQ(log.size() - podsumowanie.size(), log.rfind(podsumowanie)) << "the summary ends the log";
    EXPECT_EQ(log.find(podsumowanie), log.rfind(podsumowanie)) << "one summary: closing added none";
    EXPECT_EQ(logPrzedZerowaniem.find("Ocena końcowa"), std::string::npos)
        << "the summary is written by the end of the simulation";
}

} // namespace
} // namespace kantrix::testy
