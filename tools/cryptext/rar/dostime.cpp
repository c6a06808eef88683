#include "cryptext/rar/dostime.h"

#include <ctime>

namespace zl {

namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = kFirstYear + 127;

quint32 pack(int year, int month, int day, int hour, int minute, int second) {
    return quint32(year - kFirstYear) << 25 | quint32(month) << 21 | quint32(day) << 16 |
           quint32(hour) << 11 | quint32(minute) << 5 | quint32(second / 2);
}

const quint32 kFirst = pack(kFirstYear, 1, 1, 0, 0, 0);
const quint32 kLast = pack(kLastYear, 12, 31, 23, 59, 58);

// The instant of a local time. mktime() would give it, but it reads the time
// zone file again on every call, as Qt's local time does, and an archive
// converts a time for every entry; localtime_r() reads the file once. The
// zone's offset is taken at a first guess of the instant, then once more at
// the instant that gives, which is right also near a change to or from
// summer time.
time_t instantOf(tm local) {
    const time_t asUtc = timegm(&local);
    time_t instant = asUtc;
    for (int step = 0; step < 2; ++step) {
        tm probe{};
        if (!localtime_r(&instant, &probe))
            return time_t(-1);
        instant = asUtc - probe.tm_gmtoff;
    }
    return instant;
}

} // namespace

quint32 DosTime::fromDateTime(const QDateTime& time) {
    if (!time.isValid())
        return kFirst;
    const time_t seconds = time_t(time.toSecsSinceEpoch());
    tm local{};
    if (!localtime_r(&seconds, &local) || local.tm_year + 1900 < kFirstYear)
        return kFirst;
    if (local.tm_year + 1900 > kLastYear)
        return kLast;
    return pack(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                qMin(local.tm_sec, 59));
}

QDateTime DosTime::toDateTime(quint32 dosTime) {
    const QDate date(int(dosTime >> 25) + kFirstYear, (dosTime >> 21) & 0x0f,
                     (dosTime >> 16) & 0x1f);
    const QTime time((dosTime >> 11) & 0x1f, (dosTime >> 5) & 0x3f, (dosTime & 0x1f) * 2);
    if (!date.isValid() || !time.isValid())
        return {};
    tm local{};
    local.tm_year = date.year() - 1900;
    local.tm_mon = date.month() - 1;
    local.tm_mday = date.day();
    local.tm_hour = time.hour();
    local.tm_min = time.minute();
    local.tm_sec = time.second();
    const time_t instant = instantOf(local);
    if (instant == time_t(-1))
        return {};
    return QDateTime::fromSecsSinceEpoch(qint64(instant), Qt::UTC);
}

} // namespace zl
