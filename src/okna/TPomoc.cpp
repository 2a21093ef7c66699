// The help window. It is not one of the scaled work windows, so it uses a
// layout: the page fills whatever size the user gives the window.
#include "okna/TPomoc.h"

#include "core/PrzewodnikPol.h"
#include "okna/PomocQt.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

// The pages are compiled into the window library; a static library's
// resources have to be registered by hand.
static void ZarejestrujStronyPomocy() {
    static const bool zarejestrowane = [] {
        Q_INIT_RESOURCE(pomoc);
        return true;
    }();
    (void)zarejestrowane;
}

namespace kantrix {

namespace {

struct StronaKontekstu {
    int kontekst;
    const char* strona; // page and anchor inside :/pomoc/
};

// Main window buttons 100, 200, 300 lead to the pages of the windows they open;
// 301 is the run window's "Edycja" page, 401 to 403 the PAO, PM and Logi pages
// of the save dialog and 411 to 413 those of the read dialog; 500 the exercise window.
constexpr StronaKontekstu kStrony[] = {
    {100, "pm.html#k100"},         {101, "wstawiacze.html#k101"}, {102, "wstawiacze.html#k102"},
    {103, "wstawiacze.html#k103"}, {104, "wstawiacze.html#k104"}, {105, "wstawiacze.html#k105"},
    {106, "wstawiacze.html#k106"}, {107, "wstawiacze.html#k107"}, {108, "wstawiacze.html#k108"},
    {109, "wstawiacze.html#k109"}, {110, "wstawiacze.html#k110"}, {111, "wstawiacze.html#k111"},
    {121, "pm.html#k121"},         {122, "pm.html#k122"},         {123, "pm.html#k123"},
    {124, "pm.html#k124"},         {125, "pm.html#k125"},         {126, "pm.html#k126"},
    {200, "pao.html#k200"},        {201, "komorki.html#k201"},    {202, "komorki.html#k202"},
    {203, "komorki.html#k203"},    {211, "pao.html#k211"},        {212, "pao.html#k212"},
    {213, "pao.html#k213"},        {214, "pao.html#k214"},        {215, "pao.html#k215"},
    {216, "pao.html#k216"},        {300, "praca.html#k300"},      {301, "praca.html#k301"},
    {401, "oddanie.html#k401"},    {402, "oddanie.html#k402"},    {403, "oddanie.html#k403"},
    {411, "oddanie.html#k411"},    {412, "oddanie.html#k412"},    {413, "oddanie.html#k413"},
    {500, "cwiczenia.html#k500"},
};

constexpr const char* kSpis = "qrc:/pomoc/spis.html";

// The field reference is not a file: it is built from the vocabularies each
// time it is opened, so it always lists what the program uses.
constexpr const char* kStronaPol = "pola.html";

class PrzegladarkaPomocy : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int typ, const QUrl& adres) override {
        if (typ == QTextDocument::HtmlResource && adres.scheme() == QLatin1String("qrc") &&
            adres.path() == QStringLiteral("/pomoc/") + QLatin1String(kStronaPol))
            return QString::fromStdString(StronaPolMikrorozkazu());
        return QTextBrowser::loadResource(typ, adres);
    }
};

} // namespace

QUrl TPomoc::AdresKontekstu(int kontekst) {
    ZarejestrujStronyPomocy();
    for (const auto& s : kStrony)
        if (s.kontekst == kontekst) return QUrl(QStringLiteral("qrc:/pomoc/") + QLatin1String(s.strona));
    return QUrl(QLatin1String(kSpis));
}

QList<int> TPomoc::ZnaneKonteksty() {
    QList<int> k;
    for (const auto& s : kStrony)
        k.append(s.kontekst);
    return k;
}

TPomoc::TPomoc(QWidget* rodzic) : QWidget(rodzic, Qt::Window) {
    ZarejestrujStronyPomocy();
    setWindowTitle(QStringLiteral("Pomoc - ") + QString::fromLatin1(PlikPomocy));
    setObjectName(QStringLiteral("TPomoc"));
    resize(640, 520);
    // Help left open must not keep the program running once the main window
    // has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    przegladarka_ = new PrzegladarkaPomocy(this);
    przegladarka_->setOpenLinks(true);
    przegladarka_->setOpenExternalLinks(false);
    spis_ = new QPushButton(QStringLiteral("&Spis treści"), this);
    wstecz_ = new QPushButton(QStringLiteral("&Wstecz"), this);
    dalej_ = new QPushButton(QStringLiteral("&Dalej"), this);
    zamknij_ = new QPushButton(QStringLiteral("&Zamknij"), this);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(spis_);
    przyciski->addWidget(wstecz_);
    przyciski->addWidget(dalej_);
    przyciski->addStretch();
    przyciski->addWidget(zamknij_);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(przyciski);
    uklad->addWidget(przegladarka_);

    wstecz_->setEnabled(false);
    dalej_->setEnabled(false);
    connect(spis_, &QPushButton::clicked, this,
            [this] { przegladarka_->setSource(QUrl(QLatin1String(kSpis))); });
    connect(wstecz_, &QPushButton::clicked, przegladarka_, &QTextBrowser::backward);
    connect(dalej_, &QPushButton::clicked, przegladarka_, &QTextBrowser::forward);
    connect(zamknij_, &QPushButton::clicked, this, &QWidget::close);
    connect(przegladarka_, &QTextBrowser::backwardAvailable, wstecz_, &QPushButton::setEnabled);
    connect(przegladarka_, &QTextBrowser::forwardAvailable, dalej_, &QPushButton::setEnabled);
}

void TPomoc::Pokaz(int kontekst) {
    kontekst_ = kontekst;
    przegladarka_->setSource(AdresKontekstu(kontekst));
    show();
    raise();
    activateWindow();
}

void TPomoc::keyPressEvent(QKeyEvent* e) {
    // Esc closes the help, as it does every other window's.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

QUrl TPomoc::Adres() const {
    return przegladarka_->source();
}

} // namespace kantrix
