/*
 * Converts between a QDateTime and the packed 32-bit DOS date and time, in local time, covering
 * 1980 to 2107 in two-second steps.
 */
#include "cryptext/dostime.h"

namespace zl {

namespace {
constexpr int kFirstYear = 1980;
constexpr int kLastYear = kFirstYear + 127;
} // namespace

quint32 DosTime::fromDateTime(const QDateTime& time) {
    QDateTime local = time.toLocalTime();
    const QDateTime first(QDate(kFirstYear, 1, 1), QTime(0, 0));
    // Times outside the range are clamped to its ends, and invalid ones become the first time.
    const QDateTime last(QDate(kLastYear, 12, 31), QTime(23, 59, 58));
    if (!local.isValid() || local < first)
        local = first;
    else if (local > last)
        local = last;
    const QDate d = local.date();
    const QTime t = local.time();
    // The fields are a 7-bit year offset, then month, day, hour and minute, then halved seconds;
    // 2000 gives the year field 20.
    return quint32(d.year() - kFirstYear) << 25 | quint32(d.month()) << 21 |
           quint32(d.day()) << 16 | quint32(t.hour()) << 11 | quint32(t.minute()) << 5 |
           quint32(t.second() / 2);
}

QDateTime DosTime::toDateTime(quint32 dosTime) {
    const QDate date(int(dosTime >> 25) + kFirstYear, (dosTime >> 21) & 0x0f,
                     (dosTime >> 16) & 0x1f);
    const QTime time((dosTime >> 11) & 0x1f, (dosTime >> 5) & 0x3f, (dosTime & 0x1f) * 2);
    // A zero month or day makes the date invalid, which gives an empty QDateTime.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

} // namespace zl
