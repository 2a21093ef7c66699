#pragma once
// Qt's model tester on a table model for the length of a test: every rule
// of the item-model contract it finds broken (on creation and at every
// signal the model sends) is collected as a message, so a test can expect
// none.
#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QStringList>
#include <memory>

namespace kantrix::testy {

class TesterModelu {
public:
    explicit TesterModelu(QAbstractItemModel* model);
    ~TesterModelu();
    TesterModelu(const TesterModelu&) = delete;
    TesterModelu& operator=(const TesterModelu&) = delete;

    // What the tester reported so far.
    const QStringList& Uwagi() const { return uwagi_; }

private:
    QStringList uwagi_;
    QtMessageHandler poprzedni_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

} // namespace kantrix::testy
