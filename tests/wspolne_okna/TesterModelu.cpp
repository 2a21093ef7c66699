/*
 * Collects the model tester's warnings through a process-wide message handler, which passes other
 * messages on to the handler installed before.
 */
#include "wspolne_okna/TesterModelu.h"

namespace kantrix::testy {

namespace {
// The one tester that collects; tests run one at a time.
QStringList* zbierane = nullptr;
QtMessageHandler dalej = nullptr;

void Zbierz(QtMsgType typ, const QMessageLogContext& kontekst, const QString& tekst) {
    if (zbierane && typ == QtWarningMsg && kontekst.category &&
        QLatin1String(kontekst.category).startsWith(QLatin1String("qt.modeltest"))) {
        zbierane->append(tekst);
        return;
    }
    if (dalej) dalej(typ, kontekst, tekst);
}
} // namespace

TesterModelu::TesterModelu(QAbstractItemModel* model) {
    // Set before the tester is created, since its constructor already checks the model and may
    // report.
    zbierane = &uwagi_;
    poprzedni_ = qInstallMessageHandler(Zbierz);
    dalej = poprzedni_;
    tester_ = std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

TesterModelu::~TesterModelu() {
    // The tester goes first, while its messages can still be collected; then the earlier handler
    // returns.
    tester_.reset();
    qInstallMessageHandler(poprzedni_);
    zbierane = nullptr;
    dalej = nullptr;
}

} // namespace kantrix::testy
