// Files the dialogs cannot use: a directory, a named pipe, a device, a
// socket, a file another program holds. Every way into the dialogs refuses
// them at once with a notice naming the file and the reason, shows no
// dialog and writes nothing. Every notice stands over the window the user
// is looking at.
#include "StanowiskoDialogow.h"
#include "storage/PlikZapisow.h"
#include "wspolne/InnyProgram.h"
#include "wspolne/GniazdaIUrzadzenia.h"
#include "wspolne_okna/Gui.h"

#include <QDialog>
#include <QPushButton>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace kantrix::testy {
namespace {

namespace PZ = PlikZapisow;

const QString Podaj = "Podaj nazwę pliku, w którym mam zapisywać log z pracy procesora";

// `plik` is the name the chooser gives, or the one named from outside.
struct Wejscie {
    const char* nazwa;
    void (*wejdz)(TZapis&, TOdczyt&, const QString& plik);
};
const Wejscie Wejscia[] = {
    {"zapis PM", [](TZapis& z, TOdczyt&, const QString&) { EXPECT_FALSE(z.PokazPM()); }},
    {"zapis PAO", [](TZapis& z, TOdczyt&, const QString&) { EXPECT_FALSE(z.PokazPAO()); }},
    {"odczyt PM", [](TZapis&, TOdczyt& o, const QString&) { EXPECT_FALSE(o.PokazPM()); }},
    {"odczyt PAO", [](TZapis&, TOdczyt& o, const QString&) { EXPECT_FALSE(o.PokazPAO()); }},
    {"odczyt logu", [](TZapis&, TOdczyt& o, const QString&) { o.PokazLogi(); }},
    // The command line or a second start.
    {"plik z zewnątrz, PM",
     [](TZapis&, TOdczyt& o, const QString& plik) { EXPECT_FALSE(o.PokazPlik(Strona::PM, plik)); }},
    {"plik z zewnątrz, logi",
     [](TZapis&, TOdczyt& o, const QString& plik) { EXPECT_FALSE(o.PokazPlik(Strona::Logi, plik)); }},
};

struct Rodzaj {
    const char* nazwa;
    // Makes the file and returns what keeps it so (the other program, the
    // socket); sets `pominiecie` when this process cannot make it.
    std::shared_ptr<void> (*utworz)(const std::filesystem::path&, std::string& pominiecie);
    const char* tekst; // the notice, %1 standing for the file's name
};

class PlikOdrzucony : public StanowiskoDialogow, public ::testing::WithParamInterface<Rodzaj> {};

TEST_P(PlikOdrzucony, KazdeWejscieOdmawiaOdRazuZNazwaPliku) {
    const auto plik = kat / "plik.orx";
    std::string pominiecie;
    const auto trzyma = GetParam().utworz(plik, pominiecie);
    if (!pominiecie.empty()) GTEST_SKIP() << pominiecie;
    const QString oczekiwany = QString(GetParam().tekst).arg(QString::fromStdString(plik.string()));
    for (const Wejscie& w : Wejscia) {
        SCOPED_TRACE(w.nazwa);
        pow.zdarzenia.clear();
        pow.pliki = {Nazwa("plik.orx")};
        StrazDialogow straz;
        w.wejdz(zapis, odczyt, Nazwa("plik.orx"));
        EXPECT_EQ(straz.otwarte, 0);
        EXPECT_EQ(Komunikaty(), (std::vector<std::pair<QString, QString>>{{oczekiwany, "Uwaga"}}));
    }
    // The log's file is asked for again, as for a file of another format.
    pow.zdarzenia.clear();
    pow.pliki = {Nazwa("plik.orx"), QString()};
    StrazDialogow straz;
    zapis.WybierzPlikLogu();
    EXPECT_EQ(straz.otwarte, 0);
    EXPECT_EQ(Komunikaty(), (std::vector<std::pair<QString, QString>>{
                                {Podaj, "Uwaga"}, {oczekiwany, "Uwaga"}, {Podaj, "Uwaga"}}));
    EXPECT_FALSE(log.LogWlaczony);
}

INSTANTIATE_TEST_SUITE_P(
    Rodzaje, PlikOdrzucony,
    ::testing::Values(Rodzaj{"katalog",
                             [](const std::filesystem::path& p, std::string&) {
                                 std::filesystem::create_directory(p);
                                 return std::shared_ptr<void>();
                             },
                             "%1 nie jest plikiem, tylko katalogiem !"},
                      // Opened for reading, a pipe without a writer would wait for ever.
                      Rodzaj{"lacze",
                             [](const std::filesystem::path& p, std::string&) {
                                 EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
                                 return std::shared_ptr<void>();
                             },
                             "%1 nie jest plikiem, tylko łączem nazwanym !"},
                      // A name that leads to a device, as a link may; the device is
                      // a node of the test's own folder.
                      Rodzaj{"urzadzenie",
                             [](const std::filesystem::path& p, std::string& pominiecie) {
                                 const auto wezel = p.parent_path() / "urzadzenie";
                                 pominiecie = UtworzUrzadzenie(wezel);
                                 if (pominiecie.empty()) std::filesystem::create_symlink(wezel, p);
                                 return std::shared_ptr<void>();
                             },
                             "%1 nie jest plikiem, tylko urządzeniem !"},
                      Rodzaj{"gniazdo",
                             [](const std::filesystem::path& p, std::string&) {
                                 return std::shared_ptr<void>(std::make_shared<GniazdoTestowe>(p));
                             },
                             "%1 nie jest plikiem, tylko gniazdem !"},
                      Rodzaj{"zajety",
                             [](const std::filesystem::path& p, std::string&) {
                                 PZ::UtworzPlikZapisow(p);
                                 auto inny = std::make_shared<InnyProgram>(p, true);
                                 EXPECT_TRUE(inny->trzyma);
                                 return std::shared_ptr<void>(inny);
                             },
                             "Plik %1 jest w tej chwili używany przez inny program."}),
    [](const auto& i) { return std::string(i.param.nazwa); });

using DialogiIPlik = StanowiskoDialogow;

// A save refused by another program's lock leaves the dialog open and the
// slot as it was; once the other program lets go, the save goes through.
TEST_F(DialogiIPlik, ZapisPodczasCudzejBlokadyZostawiaDialogIPlik) {
    const auto plik = kat / "z.orx";
    PZ::UtworzPlikZapisow(plik);
    pow.pliki = {Nazwa("z.orx")};
    bool otwartyPoOdmowie = false;
    std::vector<std::uint8_t> przedZwolnieniem;
    PrzyNastepnymDialogu([&](QWidget*) {
        auto inny = std::make_unique<InnyProgram>(plik, true);
        ASSERT_TRUE(inny->trzyma);
        Kliknij(zapis.PrzyciskAkcji(Strona::PM));
        otwartyPoOdmowie = zapis.isVisible();
        przedZwolnieniem = CzytajCalyPlik(plik);
        inny.reset();
        Kliknij(zapis.PrzyciskAkcji(Strona::PM));
    });
    EXPECT_TRUE(zapis.PokazPM());
    EXPECT_TRUE(otwartyPoOdmowie);
    EXPECT_EQ(przedZwolnieniem[PZ::OffsetZnacznikowPM], 0);
    EXPECT_EQ(PZ::CzytajZnacznikPM(plik, 1), 1);
    ASSERT_EQ(pow.teksty().size(), 1u);
    EXPECT_EQ(pow.teksty()[0], "Plik " + Nazwa("z.orx") + " jest w tej chwili używany przez inny program.");
    EXPECT_EQ(pow.zdarzenia.back().rodzic, &zapis); // over the dialog, which is showing
}

// Before a dialog shows, its notices and choosers stand over the window the
// user works in (a hidden dialog as their parent would put them at the
// screen's corner); once it shows, over the dialog.
TEST_F(DialogiIPlik, PowiadomieniaStojaNadWidocznymOknem) {
    QDialog okno;
    okno.setWindowTitle("okno edytora");
    okno.setModal(true);
    okno.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &okno);

    pow.pliki = {Nazwa("brak.orx")};
    EXPECT_FALSE(odczyt.PokazPAO()); // "Nie ma takiego pliku !"
    std::filesystem::create_directory(kat / "folder.orx");
    pow.pliki = {Nazwa("folder.orx")};
    EXPECT_FALSE(zapis.PokazPM());
    pow.pliki = {QString()};
    zapis.WybierzPlikLogu(); // "Podaj nazwę pliku ..." and its chooser
    ASSERT_EQ(pow.zdarzenia.size(), 6u);
    for (const auto& z : pow.zdarzenia)
        EXPECT_EQ(z.rodzic, &okno) << z.tekst.toStdString();

    // Inside the dialog, the question stands over the dialog.
    PZ::UtworzPlikZapisow(kat / "z.orx");
    PZ::ZapiszZnacznikPAO(kat / "z.orx", 1, 1);
    pow.zdarzenia.clear();
    pow.pliki = {Nazwa("z.orx")};
    PrzyNastepnymDialogu([&](QWidget*) {
        Kliknij(zapis.PrzyciskAkcji(Strona::PAO)); // asks; the script answers No
        Kliknij(zapis.PrzyciskAnuluj(Strona::PAO));
    });
    zapis.PokazPAO();
    ASSERT_EQ(pow.zdarzenia.size(), 2u);
    EXPECT_EQ(pow.zdarzenia[0].rodzic, &okno); // the chooser, before the dialog shows
    EXPECT_EQ(pow.zdarzenia[1].rodzic, &zapis);
    okno.close();
}

} // namespace
} // namespace kantrix::testy
