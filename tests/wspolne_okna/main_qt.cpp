// Entry point of the window tests: one QApplication on the offscreen platform.
// The toolkit's dialogs keep settings of their own (the file chooser its
// history and last folder, in the user's configuration): each test program
// keeps them in a folder of its own, so tests neither read the user's nor
// write them, nor share them with a copy running beside.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir ustawienia;
    if (!ustawienia.isValid()) {
        std::fprintf(stderr, "no temporary folder for the toolkit's settings: %s\n",
                     qPrintable(ustawienia.errorString()));
        return 1;
    }
    for (const char* zmienna : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString katalog = ustawienia.filePath(QString::fromLatin1(zmienna).toLower());
        QDir().mkpath(katalog);
        qputenv(zmienna, QFile::encodeName(katalog));
    }
    int wynik = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        wynik = RUN_ALL_TESTS();
    }
    return wynik;
}
