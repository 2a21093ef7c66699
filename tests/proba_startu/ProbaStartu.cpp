// A test-only plugin the toolkit loads into the real program when asked by
// the environment (QT_QPA_GENERIC_PLUGINS=kantrix-proba:TITLE, with its folder
// on QT_PLUGIN_PATH): it waits until a top-level window titled TITLE is
// shown, says so on standard error and closes that window as its close
// button would. The program itself has no option for this; what follows the
// close (the end steps, the exit status) is the program's own.
#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int LimitMs = 30000;

void Powiedz(const QString& tekst) {
    std::fprintf(stderr, "kantrix-proba: %s\n", tekst.toLocal8Bit().constData());
    std::fflush(stderr);
}

class Proba : public QObject {
public:
    explicit Proba(QString tytul) : tytul_(std::move(tytul)) {
        czas_.start();
        auto* zegar = new QTimer(this);
        zegar->setInterval(20);
        connect(zegar, &QTimer::timeout, this, [this, zegar] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || w->windowTitle() != tytul_) continue;
                zegar->stop();
                Powiedz(QStringLiteral("shown: \"%1\" (%2)").arg(tytul_, QString::fromLatin1(w->metaObject()->className())));
                // From the event loop, after the window's first paint.
                QTimer::singleShot(0, w, [w] {
                    const bool zamkniete = w->close();
                    Powiedz(zamkniete ? QStringLiteral("closed") : QStringLiteral("the window refused to close"));
                });
                return;
            }
            if (czas_.elapsed() > LimitMs) {
                zegar->stop();
                QStringList okna;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible()) okna << QLatin1Char('"') + w->windowTitle() + QLatin1Char('"');
                Powiedz(QStringLiteral("no window \"%1\" within %2 ms; shown: %3")
                            .arg(tytul_)
                            .arg(LimitMs)
                            .arg(okna.isEmpty() ? QStringLiteral("none") : okna.join(QStringLiteral(", "))));
            }
        });
        zegar->start();
    }

private:
    QString tytul_;
    QElapsedTimer czas_;
};

} // namespace

class ProbaStartu : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ProbaStartu.json")
public:
    QObject* create(const QString& klucz, const QString& tytul) override {
        if (klucz.compare(QStringLiteral("kantrix-proba"), Qt::CaseInsensitive) != 0) return nullptr;
        return new Proba(tytul);
    }
};

#include "ProbaStartu.moc"
