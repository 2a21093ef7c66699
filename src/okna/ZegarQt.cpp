#include "okna/ZegarQt.h"

#include <QLocale>

namespace kantrix {

namespace {

const QLocale& Polski() {
    static const QLocale polski(QLocale::Polish, QLocale::Poland);
    return polski;
}

// The long time form without the time zone, as the regional long time of a
// desktop shows it ("HH:mm:ss").
QString FormatCzasu() {
    QString format = Polski().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

} // namespace

ZegarPolski::ZegarPolski(std::function<QDateTime()> teraz) : teraz_(std::move(teraz)) {}

QDateTime ZegarPolski::teraz() const {
    return teraz_ ? teraz_() : QDateTime::currentDateTime();
}

std::string ZegarPolski::KrotkaData() {
    return Polski().toString(teraz().date(), QLocale::ShortFormat).toStdString();
}

std::string ZegarPolski::DlugiCzas() {
    static const QString format = FormatCzasu();
    return Polski().toString(teraz().time(), format).toStdString();
}

int ZegarPolski::DzienTygodnia() {
    return teraz().date().dayOfWeek() % 7; // Qt counts Monday 1 ... Sunday 7
}

} // namespace kantrix
