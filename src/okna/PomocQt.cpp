// Context help numbers on the controls and the F1 key.
//
// The help window belongs to the F1 handler, an object owned by the
// application, so there is no global: PokazPomoc finds the handler among the
// application's children. The handler and its window are removed when the
// application shuts down, while the toolkit is still whole.
#include "okna/PomocQt.h"
#include "okna/TPomoc.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace kantrix {

namespace {

constexpr const char* kWlasnosc = "kontekstPomocy";
constexpr const char* kNazwaObslugi = "kantrixPomocF1";

class ObslugaPomocy : public QObject {
    Q_OBJECT
public:
    explicit ObslugaPomocy(QObject* aplikacja) : QObject(aplikacja) { setObjectName(kNazwaObslugi); }
    ~ObslugaPomocy() override { delete okno_.data(); }

    TPomoc* Okno() const { return okno_.data(); }
    bool zainstalowana = false;

    void Pokaz(int kontekst) {
        // While a modal window runs, every other window is blocked; the help
        // window opened from it becomes its child so that it can be read and
        // scrolled. With no modal window it is a window of its own.
        QWidget* modalny = QApplication::activeModalWidget();
        if (modalny && (modalny == okno_.data() || (okno_ && okno_->isAncestorOf(modalny))))
            modalny = nullptr;
        if (!okno_)
            okno_ = new TPomoc(modalny);
        else if (okno_->parentWidget() != modalny)
            okno_->setParent(modalny, Qt::Window);
        okno_->Pokaz(kontekst);
    }

protected:
    bool eventFilter(QObject* cel, QEvent* zdarzenie) override {
        if (zdarzenie->type() != QEvent::KeyPress) return false;
        auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        if (klawisz->key() != Qt::Key_F1 || (klawisz->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // Key events come to the window first and then to the focused control;
        // the control is the one whose context counts.
        auto* kontrolka = qobject_cast<QWidget*>(cel);
        if (!kontrolka) return false;
        Pokaz(KontekstPomocy(kontrolka));
        return true;
    }

private:
    QPointer<TPomoc> okno_;
};

ObslugaPomocy* ZnajdzObsluge(QObject* aplikacja) {
    if (!aplikacja) return nullptr;
    return aplikacja->findChild<ObslugaPomocy*>(QLatin1String(kNazwaObslugi), Qt::FindDirectChildrenOnly);
}

void UsunObsluge() {
    delete ZnajdzObsluge(QCoreApplication::instance());
}

ObslugaPomocy* Obsluga(QObject* aplikacja) {
    if (ObslugaPomocy* o = ZnajdzObsluge(aplikacja)) return o;
    auto* o = new ObslugaPomocy(aplikacja);
    if (aplikacja == QCoreApplication::instance()) qAddPostRoutine(UsunObsluge);
    return o;
}

} // namespace

void UstawKontekstPomocy(QWidget* w, int kontekst) {
    if (w) w->setProperty(kWlasnosc, kontekst);
}

int KontekstPomocy(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property(kWlasnosc);
        if (v.isValid() && v.toInt() != 0) return v.toInt();
    }
    return 0;
}

void PokazPomoc(int kontekst) {
    if (QCoreApplication::instance()) Obsluga(QCoreApplication::instance())->Pokaz(kontekst);
}

void WlaczPomocF1(QObject* aplikacja) {
    if (!aplikacja) return;
    ObslugaPomocy* o = Obsluga(aplikacja);
    if (o->zainstalowana) return;
    aplikacja->installEventFilter(o);
    o->zainstalowana = true;
}

TPomoc* OknoPomocy() {
    ObslugaPomocy* o = ZnajdzObsluge(QCoreApplication::instance());
    return o ? o->Okno() : nullptr;
}

} // namespace kantrix

#include "PomocQt.moc"
