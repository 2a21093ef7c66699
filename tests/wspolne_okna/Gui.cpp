#include "wspolne_okna/Gui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace kantrix::testy {

namespace {

QPoint Punkt(QWidget* w, QPoint gdzie) {
    return gdzie.isNull() ? w->rect().center() : gdzie;
}

QPoint SrodekKomorki(QTableView* t, int wiersz, int kolumna) {
    t->scrollTo(t->model()->index(wiersz, kolumna));
    return t->visualRect(t->model()->index(wiersz, kolumna)).center();
}

QString BezAmpersandow(QString s) {
    return s.remove(QLatin1Char('&'));
}

} // namespace

void Kliknij(QWidget* w, QPoint gdzie, Qt::MouseButton przycisk, Qt::KeyboardModifiers modyfikatory) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, przycisk, modyfikatory, Punkt(w, gdzie));
}

void KliknijDwukrotnie(QWidget* w, QPoint gdzie) {
    ASSERT_NE(w, nullptr);
    // A double click as the platform delivers it: press, release, double click, release
    // (QTest's own double click sends the double-click event alone).
    const QPoint p = Punkt(w, gdzie);
    QPointer<QWidget> cel = w;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, p);
    if (cel) QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
}

void KliknijKomorke(QTableView* t, int wiersz, int kolumna, Qt::KeyboardModifiers modyfikatory) {
    ASSERT_NE(t, nullptr);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, modyfikatory, SrodekKomorki(t, wiersz, kolumna));
}

void KliknijDwukrotnieKomorke(QTableView* t, int wiersz, int kolumna) {
    ASSERT_NE(t, nullptr);
    KliknijDwukrotnie(t->viewport(), SrodekKomorki(t, wiersz, kolumna));
}

QString TekstKomorki(const QTableView* t, int wiersz, int kolumna) {
    return t->model()->index(wiersz, kolumna).data().toString();
}

int BiezacyWiersz(const QTableView* t) {
    return t->currentIndex().row();
}

int BiezacaKolumna(const QTableView* t) {
    return t->currentIndex().column();
}

void UstawKomorke(QTableView* t, int wiersz, int kolumna) {
    t->setCurrentIndex(t->model()->index(wiersz, kolumna));
}

void ZaznaczZakres(QTableView* t, int gora, int lewa, int dol, int prawa) {
    const QAbstractItemModel* m = t->model();
    t->selectionModel()->select(QItemSelection(m->index(gora, lewa), m->index(dol, prawa)),
                                QItemSelectionModel::Select);
}

void Wpisz(QWidget* w, const QString& tekst) {
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w, tekst);
}

void Nacisnij(QWidget* w, Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory) {
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, klawisz, modyfikatory);
}

::testing::AssertionResult WypelniaWidok(QTableView* t, int wiersze) {
    Przetworz();
    const int widok = t->viewport()->width(), kolumny = t->horizontalHeader()->length();
    if (t->horizontalScrollBar()->isVisible())
        return ::testing::AssertionFailure() << "horizontal scroll bar shown";
    if (kolumny != widok)
        return ::testing::AssertionFailure()
               << "columns " << kolumny << " px in a view " << widok << " px wide";
    const int h = t->rowHeight(0), wys = t->viewport()->height();
    if (h <= 0 || wys % h != 0 || wys / h != wiersze - 1)
        return ::testing::AssertionFailure() << "view " << wys << " px high, rows " << h << " px, header "
                                             << t->horizontalHeader()->height() << " px";
    if (t->horizontalHeader()->height() < h)
        return ::testing::AssertionFailure()
               << "header lower than a row: " << t->horizontalHeader()->height();
    return ::testing::AssertionSuccess();
}

void PoCzasie(int ms, std::function<void()> f) {
    QTimer::singleShot(ms, qApp, std::move(f));
}

void PrzyNastepnymDialogu(std::function<void(QWidget*)> f, int limitMs) {
    QPointer<QWidget> wczesniejszy = QApplication::activeModalWidget();
    auto* zegar = new QTimer(qApp);
    auto czas = std::make_shared<QElapsedTimer>();
    czas->start();
    zegar->setInterval(5);
    QObject::connect(zegar, &QTimer::timeout, zegar, [=] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog != wczesniejszy.data() && dialog->isVisible()) {
            zegar->stop();
            zegar->deleteLater();
            const bool juzPrzegrany = ::testing::Test::HasFatalFailure();
            QPointer<QWidget> pilnowany = dialog;
            f(dialog);
            // A failed ASSERT inside `f` returns before the dialog is answered; close
            // it so that the test reports the failure instead of hanging in exec().
            if (!juzPrzegrany && ::testing::Test::HasFatalFailure() && pilnowany && pilnowany->isVisible()) {
                if (auto* d = qobject_cast<QDialog*>(pilnowany.data()))
                    d->reject();
                else
                    pilnowany->close();
            }
        } else if (czas->elapsed() > limitMs) {
            zegar->stop();
            zegar->deleteLater();
            ADD_FAILURE() << "no modal window opened within " << limitMs << " ms";
        }
    });
    zegar->start();
}

bool CzekajAz(const std::function<bool()>& warunek, int limitMs) {
    QElapsedTimer czas;
    czas.start();
    while (!warunek()) {
        if (czas.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return true;
}

void Przetworz() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QAbstractButton* Przycisk(QWidget* w, const QString& tekst) {
    if (!w) return nullptr;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->text() == tekst || BezAmpersandow(b->text()) == BezAmpersandow(tekst)) return b;
    return nullptr;
}

void NacisnijPrzycisk(QWidget* w, const QString& tekst) {
    QAbstractButton* b = Przycisk(w, tekst);
    ASSERT_NE(b, nullptr) << "no button \"" << tekst.toStdString() << "\"";
    b->click();
}

} // namespace kantrix::testy
