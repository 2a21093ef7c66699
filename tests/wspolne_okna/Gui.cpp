/*
 * Drives widgets with QTest events and answers modal dialogs from timers, because exec() blocks
 * the code that opened them. PrzyNastepnymDialogu polls for a new modal window, runs the handler
 * inside that window's event loop, then hands a dialog still open to PilnowanieZamkniecia, which
 * rejects it if it stays open. Waiting goes through CzekajAz, which keeps processing events so
 * that timers and dialogs go on working meanwhile. The mouse helpers share Punkt and SrodekKomorki
 * to find where to press.
 */
#include "wspolne_okna/Gui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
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
    // QPoint(0, 0) counts as null, so asking for the top left corner also gives the centre: (49,
    // 9) in a widget of 100 by 20.
    return gdzie.isNull() ? w->rect().center() : gdzie;
}

QPoint SrodekKomorki(QTableView* t, int wiersz, int kolumna) {
    // Scrolling comes first because visualRect depends on the scroll position. Its result is in
    // viewport coordinates, so callers must click the viewport, not the table.
    t->scrollTo(t->model()->index(wiersz, kolumna));
    return t->visualRect(t->model()->index(wiersz, kolumna)).center();
}

QString BezAmpersandow(QString s) {
    return s.remove(QLatin1Char('&'));
}

} // namespace

void Kliknij(QWidget* w, QPoint gdzie, Qt::MouseButton przycisk, Qt::KeyboardModifiers modyfikatory) {
    // A failed ASSERT returns from this helper only; the calling test runs on unless it checks for
    // the failure.
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, przycisk, modyfikatory, Punkt(w, gdzie));
}

void KliknijDwukrotnie(QWidget* w, QPoint gdzie) {
    ASSERT_NE(w, nullptr);
    // A double click as the platform delivers it: press, release, double click, release
    // (QTest's own double click sends the double-click event alone).
    const QPoint p = Punkt(w, gdzie);
    // The click or double click may run a handler that deletes the widget; the guarded pointer
    // then turns null and the last release is skipped.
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
    // Select adds to what is already selected and leaves the current cell where it is.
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
    // Pending layout and resize events must be handled first, or the sizes read below would be
    // stale.
    Przetworz();
    const int widok = t->viewport()->width(), kolumny = t->horizontalHeader()->length();
    if (t->horizontalScrollBar()->isVisible())
        return ::testing::AssertionFailure() << "horizontal scroll bar shown";
    if (kolumny != widok)
        return ::testing::AssertionFailure()
               << "columns " << kolumny << " px in a view " << widok << " px wide";
    const int h = t->rowHeight(0), wys = t->viewport()->height();
    // The height test comes first, as an empty table gives 0 and the remainder would divide by it.
    // With 20 px rows and a 200 px view, 200 / 20 = 10, which fits wiersze = 11 with the header
    // counted.
    if (h <= 0 || wys % h != 0 || wys / h != wiersze - 1)
        return ::testing::AssertionFailure() << "view " << wys << " px high, rows " << h << " px, header "
                                             << t->horizontalHeader()->height() << " px";
    if (t->horizontalHeader()->height() < h)
        return ::testing::AssertionFailure()
               << "header lower than a row: " << t->horizontalHeader()->height();
    return ::testing::AssertionSuccess();
}

void PoCzasie(int ms, std::function<void()> f) {
    // With qApp as context, the call is dropped if the application goes away first.
    QTimer::singleShot(ms, qApp, std::move(f));
}

namespace {

// Watches a dialog its handler has answered: when it has not been hidden by
// the time the watch ends, the test fails and the dialog is rejected. Hiding
// counts once: a dialog the program shows again later (its windows are kept)
// is a new opening, watched by a handler of its own.
class PilnowanieZamkniecia : public QObject {
public:
    // The dialog owns the watch, so deleting the dialog also cancels the pending timer.
    PilnowanieZamkniecia(QWidget* dialog, int zamkniecieMs) : QObject(dialog), dialog_(dialog) {
        dialog->installEventFilter(this);
        QTimer::singleShot(zamkniecieMs, this, [this, zamkniecieMs] {
            if (dialog_ && dialog_->isVisible()) {
                ADD_FAILURE() << "the dialog \"" << dialog_->windowTitle().toStdString() << "\" ("
                              << dialog_->metaObject()->className() << ") was still open " << zamkniecieMs
                              << " ms after its handler ran";
                Zamknij(dialog_);
            }
            deleteLater();
        });
    }

    static void Zamknij(QWidget* dialog) {
        // Rejecting ends a QDialog's exec() with the rejected result; other windows have only
        // close().
        if (auto* d = qobject_cast<QDialog*>(dialog))
            d->reject();
        else
            dialog->close();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Forgetting the dialog at its first hide leaves the timer nothing to check, even if the
        // same dialog is visible again by then.
        if (o == dialog_ && e->type() == QEvent::Hide) {
            dialog_->removeEventFilter(this);
            dialog_ = nullptr;
        }
        return false;
    }

private:
    QPointer<QWidget> dialog_;
};

} // namespace

void PrzyNastepnymDialogu(std::function<void(QWidget*)> f, int limitMs, int zamkniecieMs) {
    // Guarded, so that a new dialog placed at the address of a deleted one is not taken for the
    // earlier window.
    QPointer<QWidget> wczesniejszy = QApplication::activeModalWidget();
    auto* zegar = new QTimer(qApp);
    // The lambda captures by value and cannot change its copies; the shared pointers let the
    // clocks keep their state from tick to tick.
    auto czas = std::make_shared<QElapsedTimer>();
    czas->start();
    zegar->setInterval(5);
    // When the dialog was first seen: it is answered once it is the active
    // window (keys and focus moves go nowhere before), or after a while anyway.
    auto widziany = std::make_shared<QElapsedTimer>();
    QObject::connect(zegar, &QTimer::timeout, zegar, [=] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog != wczesniejszy.data() && dialog->isVisible()) {
            if (!widziany->isValid()) widziany->start();
            // An inactive dialog is left for a later tick, up to 2000 ms from first sight. The
            // opening limit is not checked in this branch, so a dialog seen at 4900 ms of 5000
            // still gets its answer.
            if (!dialog->isActiveWindow() && widziany->elapsed() < 2000) return;
            // Stopped before `f` runs: `f` may process events itself, and another tick would
            // answer the same dialog twice.
            zegar->stop();
            zegar->deleteLater();
            // HasFatalFailure covers the whole test so far, so the earlier state is needed to tell
            // a failure inside `f` from an older one.
            const bool juzPrzegrany = ::testing::Test::HasFatalFailure();
            QPointer<QWidget> pilnowany = dialog;
            f(dialog);
            if (!pilnowany || !pilnowany->isVisible()) return;
            // A failed ASSERT inside `f` returns before the dialog is answered: close
            // it now, so that the test reports the failure instead of hanging in exec().
            if (!juzPrzegrany && ::testing::Test::HasFatalFailure())
                PilnowanieZamkniecia::Zamknij(pilnowany);
            else
                new PilnowanieZamkniecia(pilnowany, zamkniecieMs);
        } else if (czas->elapsed() > limitMs) {
            zegar->stop();
            zegar->deleteLater();
            ADD_FAILURE() << "no modal window opened within " << limitMs << " ms";
        }
    });
    zegar->start();
}

void WybierzWDialoguPlikow(QWidget* dialog, const QString& sciezka, int limitMs) {
    auto* okno = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(okno, nullptr) << "not a file chooser: " << dialog->metaObject()->className();
    // This is the object name inside Qt's own file dialog; a native chooser has no such child.
    auto* nazwa = okno->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nazwa, nullptr) << "the file chooser has no name field";
    const QFileInfo plik(sciezka);
    // Cleaned in the same way as the chooser's folder, so that the two strings can be compared
    // below.
    const QString katalog = QDir::cleanPath(plik.absolutePath());
    okno->setDirectory(katalog);
    // The list is filled in another thread; a name typed before the file is in
    // it may be put aside when the list arrives.
    if (plik.exists()) {
        auto* model = okno->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr) << "the file chooser has no file list";
        ASSERT_TRUE(CzekajAz([&] { return model->index(plik.absoluteFilePath()).isValid(); }, limitMs))
            << "the chooser's list did not show " << sciezka.toStdString() << " within " << limitMs << " ms";
    }
    nazwa->setText(plik.fileName());
    // The chooser's answer: the name in its folder (a save chooser adds its default extension).
    const auto wybrany = [&] {
        // With default suffix "txt", a new file "wynik" is also accepted as "wynik.txt"; an
        // existing file must match exactly.
        const QStringList pliki = okno->selectedFiles();
        if (pliki.size() != 1 || QDir::cleanPath(okno->directory().absolutePath()) != katalog) return false;
        const QString jest = QDir::cleanPath(pliki.constFirst());
        const QString chciany = QDir::cleanPath(plik.absoluteFilePath());
        return jest == chciany || (!okno->defaultSuffix().isEmpty() && !plik.exists() &&
                                   jest == chciany + QLatin1Char('.') + okno->defaultSuffix());
    };
    ASSERT_TRUE(CzekajAz(wybrany, limitMs))
        << "the chooser did not take " << sciezka.toStdString() << " within " << limitMs
        << " ms; it holds: " << okno->selectedFiles().join(QStringLiteral(", ")).toStdString();
    // QFileDialog makes accept() protected, but it is public in QDialog; the virtual call still
    // runs the file dialog's version.
    static_cast<QDialog*>(okno)->accept(); // as its button does
}

bool CzekajAz(const std::function<bool()>& warunek, int limitMs) {
    QElapsedTimer czas;
    czas.start();
    // The condition is tested before the time, so one that already holds succeeds without
    // processing events, even with a limit of 0.
    while (!warunek()) {
        if (czas.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return true;
}

void Przetworz() {
    QCoreApplication::sendPostedEvents();
    // Deferred deletes need this explicit call, as processEvents() may leave them queued. It
    // follows the posted events because their handlers may call deleteLater().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QAbstractButton* Przycisk(QWidget* w, const QString& tekst) {
    if (!w) return nullptr;
    // The first match wins, hidden buttons included; "Tak" finds "&Tak".
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->text() == tekst || BezAmpersandow(b->text()) == BezAmpersandow(tekst)) return b;
    return nullptr;
}

void NacisnijPrzycisk(QWidget* w, const QString& tekst) {
    QAbstractButton* b = Przycisk(w, tekst);
    ASSERT_NE(b, nullptr) << "no button \"" << tekst.toStdString() << "\"";
    // click() does nothing on a disabled button, and no failure is reported here.
    b->click();
}

} // namespace kantrix::testy
