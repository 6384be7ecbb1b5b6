#pragma once
// The framework's Date: a moment in local time measured by TotalSeconds, the seconds
// since 1904-01-01 00:00:00 local time. Everything that stores or compares dates uses
// this one scale. The seconds are counted on the local wall clock (whole days × 86400
// plus the time of day), so parts and TotalSeconds convert both ways exactly across
// daylight-saving changes.
#include <QDateTime>
#include <QString>

namespace fw {

class Date {
  public:
    // The present moment.
    Date();
    static Date FromTotalSeconds(double totalSeconds);
    // The local wall-clock time of a moment (whole seconds).
    static Date FromQDateTime(const QDateTime& when);
    static Date FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    double TotalSeconds() const { return m_total; }
    void SetTotalSeconds(double total) { m_total = total; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 1 = Sunday ... 7 = Saturday, as the framework counts.
    int DayOfWeek() const;

    // "dd/mm/yyyy" with leading zeros, as the program writes short dates.
    QString ShortDate() const;
    // "hh:mm:ss".
    QString ShortTime() const;
    // "hh:mm:ss", the 24-hour clock with seconds, as printed footers show the time.
    QString LongTime() const;
    // e.g. "Thursday, 17 December 2026".
    QString LongDate() const;
    // "yyyy-mm-dd hh:mm:ss".
    QString SQLDateTime() const;

    QDateTime toQDateTime() const;

  private:
    struct AtTotal {};
    Date(AtTotal, double total) : m_total(total) {}
    double m_total = 0;
};

} // namespace fw
