#include "fw_date.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace fw {

// TotalSeconds counts wall-clock seconds in local time: whole days since 1904-01-01
// times 86400 plus the time of day. A date and its parts therefore convert both ways
// exactly, whatever daylight-saving changes lie between.
namespace {

constexpr double kSecondsPerDay = 86400.0;

QDate epoch() {
    return QDate(1904, 1, 1);
}

double totalFrom(const QDate& date, int secondsOfDay) {
    return double(epoch().daysTo(date)) * kSecondsPerDay + secondsOfDay;
}

struct Parts {
    QDate date;
    int secondsOfDay = 0;
};

Parts split(double total) {
    if (!std::isfinite(total)) total = 0;
    const double days = std::floor(total / kSecondsPerDay);
    const int secs = int(std::floor(total - days * kSecondsPerDay));
    return {epoch().addDays(qint64(days)), std::clamp(secs, 0, 86399)};
}

} // namespace

Date::Date() : m_total(FromQDateTime(QDateTime::currentDateTime()).m_total) {}

Date Date::FromQDateTime(const QDateTime& when) {
    const QDateTime local = when.toLocalTime();
    return Date(AtTotal{}, totalFrom(local.date(), local.time().msecsSinceStartOfDay() / 1000));
}

Date Date::FromTotalSeconds(double totalSeconds) {
    return Date(AtTotal{}, totalSeconds);
}

Date Date::FromParts(int year, int month, int day, int hour, int minute, int second) {
    // Parts out of range carry over as the framework's Date does: month 13 is January
    // of the next year, day 0 the last day of the month before.
    qint64 monthIndex = qint64(year) * 12 + (month - 1);
    const int y = int(std::floor(double(monthIndex) / 12.0));
    const int m = int(monthIndex - qint64(y) * 12) + 1;
    const QDate first(y, m, 1);
    return Date(AtTotal{}, totalFrom(first, 0) + double(day - 1) * kSecondsPerDay + double(hour) * 3600.0 +
                               double(minute) * 60.0 + double(second));
}

int Date::Year() const {
    return split(m_total).date.year();
}
int Date::Month() const {
    return split(m_total).date.month();
}
int Date::Day() const {
    return split(m_total).date.day();
}
int Date::Hour() const {
    return split(m_total).secondsOfDay / 3600;
}
int Date::Minute() const {
    return split(m_total).secondsOfDay / 60 % 60;
}
int Date::Second() const {
    return split(m_total).secondsOfDay % 60;
}

int Date::DayOfWeek() const {
    // QDate counts Monday = 1 .. Sunday = 7.
    return split(m_total).date.dayOfWeek() % 7 + 1;
}

QString Date::ShortDate() const {
    return split(m_total).date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString Date::ShortTime() const {
    const int s = split(m_total).secondsOfDay;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString Date::LongTime() const {
    return ShortTime();
}

QString Date::LongDate() const {
    // English names whatever the system language: the program's texts are English.
    return QLocale::c().toString(split(m_total).date, QStringLiteral("dddd, d MMMM yyyy"));
}

QString Date::SQLDateTime() const {
    return split(m_total).date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + ShortTime();
}

QDateTime Date::toQDateTime() const {
    const Parts p = split(m_total);
    return QDateTime(p.date, QTime(0, 0).addSecs(p.secondsOfDay), Qt::LocalTime);
}

} // namespace fw
