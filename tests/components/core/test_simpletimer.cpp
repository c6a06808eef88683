#include "components/core/simpletimer.h"

#include <QtTest>

using namespace zl;

class SimpleTimer : public QObject {
    Q_OBJECT
private slots:
    void startsDisabledAtOneSecond() {
        TSimpleTimer timer;
        QCOMPARE(timer.interval(), 1000);
        QVERIFY(!timer.enabled());
        QVERIFY(!timer.isRunning());
    }

    void enablingWithIntervalZeroFails() {
        TSimpleTimer timer;
        timer.setHandler([](TSimpleTimer&) {});
        timer.setInterval(0);
        timer.setEnabled(true);
        QVERIFY(!timer.enabled());
        QVERIFY(!timer.isRunning());
    }

    void intervalZeroStopsTheTicksButKeepsTheFlag() {
        TSimpleTimer timer;
        timer.setHandler([](TSimpleTimer&) {});
        timer.setEnabled(true);
        QVERIFY(timer.isRunning());
        timer.setInterval(0);
        QVERIFY(timer.enabled());
        QVERIFY(!timer.isRunning());
    }

    void anEmptyHandlerStopsTheTicks() {
        TSimpleTimer timer;
        timer.setHandler([](TSimpleTimer&) {});
        timer.setEnabled(true);
        timer.setHandler({});
        QVERIFY(timer.enabled());
        QVERIFY(!timer.isRunning());
    }

    void ticksCallTheHandlerWithTheTimer() {
        TSimpleTimer timer;
        int ticks = 0;
        TSimpleTimer* caller = nullptr;
        timer.setHandler([&](TSimpleTimer& self) {
            ++ticks;
            caller = &self;
        });
        timer.setInterval(5);
        timer.setEnabled(true);
        QTRY_VERIFY(ticks >= 2);
        QCOMPARE(caller, &timer);

        timer.setEnabled(false);
        const int stoppedAt = ticks;
        QTest::qWait(30);
        QCOMPARE(ticks, stoppedAt);
    }
};

QTEST_GUILESS_MAIN(SimpleTimer)
#include "test_simpletimer.moc"
