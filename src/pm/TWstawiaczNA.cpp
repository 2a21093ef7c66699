#include "pm/TWstawiaczNA.h"

#include "okna/PomocQt.h"
#include "pm/TWstawiacz.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace kantrix {

namespace {
constexpr int NajwiekszyAdres = 255;
}

TWstawiaczNA::TWstawiaczNA(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TWstawiaczNA"));
    setWindowTitle(QStringLiteral("WstawiaczNA"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Kolumna   NA"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 10, 260, 36);
    QFont duza = Label1->font();
    duza.setPointSize(18);
    duza.setBold(true);
    duza.setItalic(true);
    Label1->setFont(duza);
    QPalette zielona = Label1->palette();
    zielona.setColor(QPalette::WindowText, QColor(0, 128, 0));
    Label1->setPalette(zielona);

    Label2 = new QLabel(QStringLiteral("Podaj wartość  NA   <=  255"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 56, 200, 22);

    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(216, 54, 60, 26);
    SpinEdit1->setRange(0, 999); // three characters; the limit of 255 is checked on confirming
    // An emptied field reads as 0, the lower bound, not as the number shown before.
    SpinEdit1->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    SpinEdit1->setSingleStep(1);
    UstawKontekstPomocy(SpinEdit1, 111);
    SpinEdit1->installEventFilter(this);
    if (QLineEdit* l = SpinEdit1->findChild<QLineEdit*>()) {
        l->setMaxLength(3);
        l->installEventFilter(this);
    }

    struct Przycisk {
        QPushButton* TWstawiaczNA::*pole;
        const char* nazwa;
        QString tytul;
        QString podpowiedz;
        int x;
    };
    const Przycisk przyciski[] = {
        {&TWstawiaczNA::BitBtn1, "BitBtn1", QStringLiteral("&Zatwierdź"),
         QStringLiteral("Zatwierdza wprowadzony adres"), 16},
        {&TWstawiaczNA::BitBtn2, "BitBtn2", QStringLiteral("&Kasuj"), QStringLiteral("Kasuje zawartość pola"),
         108},
        {&TWstawiaczNA::BitBtn3, "BitBtn3", QStringLiteral("&Anuluj"), QStringLiteral("Anuluje zmiany"), 200},
    };
    for (const auto& p : przyciski) {
        auto* b = new QPushButton(p.tytul, this);
        b->setObjectName(QString::fromLatin1(p.nazwa));
        b->setToolTip(p.podpowiedz);
        b->setGeometry(p.x, 96, 86, 33);
        b->setAutoDefault(false);
        this->*p.pole = b;
    }
    BitBtn1->setDefault(true);
    // Enter confirms the number wherever the focus is: the program's habit
    // of Enter pressing the focused button does not reach these three.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        b->installEventFilter(this);

    connect(BitBtn1, &QPushButton::clicked, this, &TWstawiaczNA::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TWstawiaczNA::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(302, 142);
}

std::optional<int> TWstawiaczNA::Wprowadz(int poczatkowa) {
    SpinEdit1->setValue(poczatkowa);
    SpinEdit1->setFocus(Qt::OtherFocusReason);
    SpinEdit1->selectAll();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return SpinEdit1->value();
}

void TWstawiaczNA::BitBtn1Click() {
    SpinEdit1->interpretText();
    // Above the limit the dialog just stays open: the label states the limit.
    if (SpinEdit1->value() > NajwiekszyAdres) return;
    accept();
}

void TWstawiaczNA::BitBtn2Click() {
    SpinEdit1->setValue(0);
}

bool TWstawiaczNA::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn && !qobject_cast<QPushButton*>(o)) {
        // Typing replaces the whole number; selecting later lets the click
        // that brought the focus place its caret first. The window coming
        // back after another window, a popup or a menu leaves the field as
        // it was: the next key goes on with what was typed.
        switch (static_cast<QFocusEvent*>(e)->reason()) {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason: break;
        default: QTimer::singleShot(0, SpinEdit1, [s = SpinEdit1] { s->selectAll(); });
        }
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            BitBtn1Click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TWstawiaczNA::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    WysrodkujNaEkranie(this);
}

} // namespace kantrix
