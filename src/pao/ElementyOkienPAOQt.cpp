/*
 * Creates and places the controls of the memory dialogs and ties a list to a number field. Each
 * builder gives its control to `rodzic`, so Qt deletes it with the dialog. Fixed geometry is used
 * instead of layouts, so the title bar fitting runs last and shifts what already stands in place.
 */
#include "pao/ElementyOkienPAOQt.h"

#include "okna/PomocQt.h"
#include "pao/TRozkaz_zwykly.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace kantrix {

void Umiesc(QWidget* w, const Miejsce& m) {
    w->setGeometry(m.x, m.y, m.w, m.h);
}

QLabel* Etykieta(QWidget* rodzic, const QString& tekst, const Miejsce& m) {
    auto* l = new QLabel(tekst, rodzic);
    Umiesc(l, m);
    return l;
}

QLabel* CzerwonyNaglowek(QWidget* rodzic, const QString& nazwa, const Miejsce& m, bool wRamce) {
    auto* l = new QLabel(rodzic);
    l->setObjectName(nazwa);
    Umiesc(l, m);
    if (wRamce) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
    }
    l->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    return l;
}

QComboBox* ListaMnemonikow(QWidget* rodzic, std::span<const std::string_view> teksty, const Miejsce& m,
                           int kontekst) {
    auto* c = new QComboBox(rodzic);
    c->setObjectName(QStringLiteral("ComboBox1"));
    Umiesc(c, m);
    // An item's index serves as its code in the link with the number field, so the order of
    // `teksty` matters.
    for (auto t : teksty)
        c->addItem(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    UstawKontekstPomocy(c, kontekst);
    return c;
}

PoleLiczbowe* PoleWiersza(QWidget* rodzic, const QString& nazwa, int od, int doWartosci, const Miejsce& m,
                          int kontekst) {
    auto* p = new PoleLiczbowe(rodzic);
    p->setObjectName(nazwa);
    p->setRange(od, doWartosci);
    Umiesc(p, m);
    UstawKontekstPomocy(p, kontekst);
    return p;
}

void PodlaczPole(PoleLiczbowe* pole, std::function<void()> przyEnter) {
    QObject::connect(pole, &QAbstractSpinBox::editingFinished, pole, [pole] { pole->Uzgodnij(); });
    pole->PrzyEnter = std::move(przyEnter);
}

void PolaczListeZPolem(QComboBox* lista, PoleLiczbowe* pole) {
    // Index -1 means nothing is selected and leaves the field alone. With a field range of 0 to
    // 15, choosing item 20 gives v = 15: the field is set to 15 and the list moves back to 15.
    QObject::connect(lista, &QComboBox::currentIndexChanged, pole, [lista, pole](int k) {
        if (k < 0) return;
        const int v = std::clamp(k, pole->minimum(), pole->maximum());
        // Setting the field rewrites its text, so only a different number is set:
        // the item its own typing selected must not write the text back.
        if (pole->value() != v) pole->setValue(v);
        // Needed when the field already held the bound: its value does not change then, so the
        // connection below does not move the list.
        if (lista->currentIndex() != v) lista->setCurrentIndex(v);
    });
    // The comparison ends the mutual updates: once both sides agree, neither sets the other again.
    QObject::connect(pole, &QSpinBox::valueChanged, lista, [lista](int v) {
        if (lista->currentIndex() != v) lista->setCurrentIndex(v);
    });
}

void MiejsceNaTytul(QWidget* okno) {
    QFont f = okno->font();
    f.setBold(true);
    // A font sized in pixels reports a point size of -1 and is measured without enlarging.
    if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * 1.2);
    constexpr int kPasek = 120; // icon, close button and margins of a title bar
    const int potrzeba = QFontMetrics(f).horizontalAdvance(okno->windowTitle()) + kPasek;
    if (potrzeba <= okno->width()) return;
    // A window 360 wide that needs 420 gets dx = 30. This must be taken before the window is
    // widened, while width() is still the old one.
    const int dx = (potrzeba - okno->width()) / 2;
    // Child dialogs are skipped, since a window's position does not count from its parent's
    // corner.
    for (QObject* o : okno->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) w->move(w->x() + dx, w->y());
    okno->setFixedSize(potrzeba, okno->height());
}

void PrzyciskiDialogu(QWidget* rodzic, QPushButton*& zatwierdz, QPushButton*& anuluj,
                      const Miejsce& mZatwierdz, const Miejsce& mAnuluj) {
    zatwierdz = new QPushButton(QStringLiteral("&Zatwierdź"), rodzic);
    zatwierdz->setObjectName(QStringLiteral("BitBtn1"));
    Umiesc(zatwierdz, mZatwierdz);
    anuluj = new QPushButton(QStringLiteral("&Anuluj"), rodzic);
    anuluj->setObjectName(QStringLiteral("BitBtn2"));
    Umiesc(anuluj, mAnuluj);
}

} // namespace kantrix
