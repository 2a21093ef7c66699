#pragma once
// The save and read dialogs and the log viewer wired to fresh memories, a
// work log, a fixed clock and scripted notices, with a temporary folder for
// the slot files.
#include "core/StanProcesora.h"
#include "pao/PamiecOperacyjna.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"
#include "storage/TLog.h"
#include "storage/TOdczyt.h"
#include "storage/TZapis.h"
#include "wspolne/KatalogTymczasowy.h"
#include "wspolne/ZegarStaly.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kantrix::testy {

class StanowiskoDialogow : public ::testing::Test {
protected:
    StanowiskoDialogow() {
        zapis.UstawTytulPracy = [this](const QString& t) { tytuly.push_back(t); };
    }

    QString Nazwa(const std::string& plik) const { return QString::fromStdString((kat / plik).string()); }

    // Notices and questions as (text, caption) pairs.
    std::vector<std::pair<QString, QString>> Komunikaty() const {
        std::vector<std::pair<QString, QString>> k;
        for (const auto& z : pow.zdarzenia)
            if (z.rodzaj == Zdarzenie::Informacja || z.rodzaj == Zdarzenie::Pytanie)
                k.emplace_back(z.tekst, z.tytul);
        return k;
    }

    KatalogTymczasowy kat;
    StanProcesora stan;
    PamiecMikroprogramu pm;
    PamiecOperacyjna pao;
    ZegarStaly zegar;
    LogPracy log{stan, pm, zegar};
    PowiadomieniaSkryptowe pow;
    TLog podglad{log, stan, zegar, pow};
    TZapis zapis{pm, pao, log, pow};
    TOdczyt odczyt{pm, pao, podglad, pow};
    std::vector<QString> tytuly; // run window captions set, in order
};

// Types text of any letters (the test library's typing knows only ASCII).
inline void WpiszTekst(QWidget* w, const QString& tekst) {
    for (QChar c : tekst) {
        QKeyEvent wcisniety(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &wcisniety);
        QKeyEvent puszczony(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &puszczony);
    }
}

// Closes every modal window that opens while it lives and counts them: for
// actions that must not show a dialog (and must not hang if they do).
class StrazDialogow {
public:
    StrazDialogow() {
        zegar_.setInterval(10);
        QObject::connect(&zegar_, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible()) {
                ++otwarte;
                d->reject();
            }
        });
        zegar_.start();
    }
    int otwarte = 0;

private:
    QTimer zegar_;
};

// Records the lines of every showing of the viewer and closes it.
class ZapisPokazan {
public:
    explicit ZapisPokazan(TLog& podglad) {
        zegar_.setInterval(5);
        QObject::connect(&zegar_, &QTimer::timeout, [this, &podglad] {
            if (podglad.isVisible() && QApplication::activeModalWidget() == &podglad) {
                pokazania.push_back(podglad.Linie());
                podglad.accept();
            }
        });
        zegar_.start();
    }
    std::vector<QStringList> pokazania;

private:
    QTimer zegar_;
};

} // namespace kantrix::testy
