#pragma once
// The microprogram editor shown with scripted notices, as its window tests
// build it, with a guard that closes a dialog nobody answers.
#include "pm/PamiecMikroprogramu.h"
#include "pm/TOknoPM.h"
#include "pm/TWstawiacz.h"
#include "wspolne_okna/Gui.h"
#include "wspolne_okna/PowiadomieniaSkryptowe.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kantrix::testy {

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

inline TWstawiacz* jakoWstawiacz(QWidget* d) {
    auto* w = qobject_cast<TWstawiacz*>(d);
    EXPECT_NE(w, nullptr) << "not a choice dialog: " << (d ? d->objectName().toStdString() : "none");
    return w;
}

} // namespace kantrix::testy
