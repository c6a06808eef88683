// Entry times are local times: packing and unpacking must agree with the time
// zone on both sides of a change to or from summer time.

#include "cryptext/rar/dostime.h"

#include <QtTest>
#include <ctime>

using namespace zl;

namespace {

// The DOS time of a local date and time.
quint32 dos(int year, int month, int day, int hour, int minute, int second) {
    // Packs the fields as a DOS date and time: years since 1980 in the top seven bits, then month,
    // day, hour and minute, with the seconds halved in the low five bits, so an odd second is
    // lost. For 2021-01-15 13:00:00 that is 41<<25 | 1<<21 | 15<<16 | 13<<11. No field is range
    // checked, which lets the tests build dates that do not exist.
    return quint32(year - 1980) << 25 | quint32(month) << 21 | quint32(day) << 16 |
           quint32(hour) << 11 | quint32(minute) << 5 | quint32(second / 2);
}

QDateTime utc(const char* text) {
    // The text is read with no zone, and then the same date and time are relabelled as UTC. The
    // data rows are built before any ZoneScope exists, so their instants must not depend on the
    // zone.
    QDateTime time = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    time.setTimeSpec(Qt::UTC);
    return time;
}

// Sets the process's time zone for one test, as a rule that needs no zone
// files, and puts the old one back.
class ZoneScope {
public:
    explicit ZoneScope(const QByteArray& rule)
        : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", rule);
        // tzset makes the C library take the new TZ at once; the destructor calls it again after
        // restoring the old one.
        tzset();
    }
    ~ZoneScope() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    // qgetenv alone cannot tell an unset TZ from a set one, so this records which case to restore:
    // when TZ was not set, the destructor unsets it.
    bool m_had;
};

// POSIX rule: one hour east of UTC, and two hours east from the last Sunday of March at 02:00
// until the last Sunday of October at 03:00.
const QByteArray kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
// Five and a half hours east of UTC, with no summer time.
const QByteArray kIndia = "IST-5:30";

} // namespace

class TestDosTime : public QObject {
    Q_OBJECT

private slots:
    void localTimeBothWays_data();
    void localTimeBothWays();
    void clampsToTheRange();
    void impossibleDateIsInvalid();
};

void TestDosTime::localTimeBothWays_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<quint32>("local");
    QTest::newRow("winter") << kCentralEurope << utc("2021-01-15T12:00:00")
                            << dos(2021, 1, 15, 13, 0, 0);
    QTest::newRow("summer") << kCentralEurope << utc("2021-07-01T12:00:00")
                            << dos(2021, 7, 1, 14, 0, 0);
    // In 2021 the clocks went forward at 01:00 UTC on 28 March, so that instant reads 03:00 local;
    // 02:xx never exists that night.
    QTest::newRow("just after the clocks go forward")
        << kCentralEurope << utc("2021-03-28T01:00:00") << dos(2021, 3, 28, 3, 0, 0);
    // 23:30 UTC is 01:30 summer time on 31 October, an hour and a half before the clocks go back
    // at 01:00 UTC, so the local time is not yet ambiguous.
    QTest::newRow("summer night before the clocks go back")
        << kCentralEurope << utc("2021-10-30T23:30:00") << dos(2021, 10, 31, 1, 30, 0);
    // Adding 5:30 to 20:45:14 crosses midnight to 02:15:14 the next day; the even second survives
    // the halving.
    QTest::newRow("half-hour zone")
        << kIndia << utc("2024-05-02T20:45:14") << dos(2024, 5, 3, 2, 15, 14);
}

void TestDosTime::localTimeBothWays() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, instant);
    QFETCH(quint32, local);
    // The zone stays set until the function returns, so both the packing and the unpacking see it.
    const ZoneScope scope(zone);

    QCOMPARE(DosTime::fromDateTime(instant), local);
    // Unpacking the local value must give back the same instant, compared as whole seconds since
    // the epoch.
    QCOMPARE(DosTime::toDateTime(local).toSecsSinceEpoch(), instant.toSecsSinceEpoch());
}

void TestDosTime::clampsToTheRange() {
    const ZoneScope scope(kCentralEurope);
    // Instants before 1980 and an invalid QDateTime clamp to the smallest DOS time. An instant
    // past 2107 clamps to the largest, whose seconds field of 29 means 58 seconds.
    QCOMPARE(DosTime::fromDateTime(utc("1970-01-02T00:00:00")), dos(1980, 1, 1, 0, 0, 0));
    QCOMPARE(DosTime::fromDateTime(utc("2200-06-01T00:00:00")), dos(2107, 12, 31, 23, 59, 58));
    QCOMPARE(DosTime::fromDateTime(QDateTime()), dos(1980, 1, 1, 0, 0, 0));
}

void TestDosTime::impossibleDateIsInvalid() {
    // Day 30 of February and month 13 fit their bit fields yet name no date, so unpacking must
    // give an invalid QDateTime.
    QVERIFY(!DosTime::toDateTime(dos(2021, 2, 30, 12, 0, 0)).isValid());
    QVERIFY(!DosTime::toDateTime(dos(2021, 13, 1, 12, 0, 0)).isValid());
}

QTEST_GUILESS_MAIN(TestDosTime)
#include "test_dostime.moc"
