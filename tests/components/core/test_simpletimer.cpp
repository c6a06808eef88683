/*
 * Tests SimpleTimer's state rules: it starts disabled with a 1000 ms interval, and it ticks only
 * while enabled with a nonzero interval and a handler. Enabling with interval 0 leaves the enabled
 * flag off. Setting interval 0 or an empty handler later stops the ticks but keeps the flag on.
 */
#include "components/core/simpletimer.h"

#include <QtTest>

using namespace zl;

class TestSimpleTimer : public QObject {
    Q_OBJECT
private slots:
    void startsDisabledAtOneSecond() {
        SimpleTimer timer;
        QCOMPARE(timer.interval(), 1000);
        QVERIFY(!timer.enabled());
        QVERIFY(!timer.isRunning());
    }

    void enablingWithIntervalZeroFails() {
        SimpleTimer timer;
        timer.setHandler([](SimpleTimer&) {});
        timer.setInterval(0);
        timer.setEnabled(true);
        QVERIFY(!timer.enabled());
        QVERIFY(!timer.isRunning());
    }

    void intervalZeroStopsTheTicksButKeepsTheFlag() {
        SimpleTimer timer;
        timer.setHandler([](SimpleTimer&) {});
        timer.setEnabled(true);
        QVERIFY(timer.isRunning());
        timer.setInterval(0);
        QVERIFY(timer.enabled());
        QVERIFY(!timer.isRunning());
    }

    void anEmptyHandlerStopsTheTicks() {
        SimpleTimer timer;
        timer.setHandler([](SimpleTimer&) {});
        timer.setEnabled(true);
        timer.setHandler({});
        QVERIFY(timer.enabled());
        QVERIFY(!timer.isRunning());
    }

    void ticksCallTheHandlerWithTheTimer() {
        SimpleTimer timer;
        int ticks = 0;
        SimpleTimer* caller = nullptr;
        timer.setHandler([&](SimpleTimer& self) {
            ++ticks;
            caller = &self;
        });
        timer.setInterval(5);
        timer.setEnabled(true);
        // QTRY_VERIFY spins the event loop until two ticks have arrived or it times out.
        QTRY_VERIFY(ticks >= 2);
        QCOMPARE(caller, &timer);

        timer.setEnabled(false);
        const int stoppedAt = ticks;
        // Waits six 5 ms intervals after disabling; no further tick may arrive.
        QTest::qWait(30);
        QCOMPARE(ticks, stoppedAt);
    }
};

QTEST_GUILESS_MAIN(TestSimpleTimer)
#include "test_simpletimer.moc"
