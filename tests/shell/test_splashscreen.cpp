/*
 * Tests SplashScreen: its fixed size, centring and window flags, and the two ways it agrees to
 * close. One is a left click on the picture or any of its labels; the other is the interval, in
 * milliseconds, passed to the constructor running out. Either way the window hides and closeAgreed
 * is emitted exactly once.
 */
#include "shell/splashscreen.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace zl;

class TestSplashScreen : public QObject {
    Q_OBJECT

private slots:
    void window();
    void closesOnClick_data();
    void closesOnClick();
    void closesAfterInterval();
};

void TestSplashScreen::window() {
    SplashScreen splash;
    splash.centreOn(QRect(100, 50, 1000, 600));
    QCOMPARE(splash.size(), QSize(400, 200));
    // A 400×200 window centred in (100, 50, 1000, 600): x = 100 + (1000 − 400) / 2 = 400 and y =
    // 50 + (600 − 200) / 2 = 250.
    QCOMPARE(splash.pos(), QPoint(400, 250));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestSplashScreen::closesOnClick_data() {
    QTest::addColumn<QString>("label"); // empty: the picture itself
    QTest::newRow("picture") << QString();
    QTest::newRow("title") << QStringLiteral("Зеланто 2.0");
    QTest::newRow("subtitle") << QStringLiteral("Конструктор");
    QTest::newRow("description") << QStringLiteral(
        "Комплекс по созданию контрольно-обучающих материалов");
}

void TestSplashScreen::closesOnClick() {
    QFETCH(QString, label);
    // The 300 ms interval is shorter than the 400 ms wait below, so a live timer would show up as
    // a second signal.
    SplashScreen splash(300);
    QSignalSpy agreed(&splash, &SplashScreen::closeAgreed);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    QPoint where(8, 8);
    if (!label.isEmpty()) {
        const auto labels = splash.findChildren<QLabel*>();
        const auto found = std::find_if(labels.begin(), labels.end(),
                                        [&](QLabel* l) { return l->text() == label; });
        QVERIFY(found != labels.end());
        where = (*found)->geometry().center();
    }
    // Through the window, so the click lands wherever the splash hit-tests it.
    QTest::mouseClick(splash.windowHandle(), Qt::LeftButton, {}, where);
    QVERIFY(splash.agreedToClose());
    QVERIFY(!splash.isVisible());
    QCOMPARE(agreed.count(), 1);

    // The timer no longer fires once the splash has agreed.
    QTest::qWait(400);
    QCOMPARE(agreed.count(), 1);
}

void TestSplashScreen::closesAfterInterval() {
    SplashScreen splash(200);
    QSignalSpy agreed(&splash, &SplashScreen::closeAgreed);
    QElapsedTimer clock;
    clock.start();
    splash.show();
    QVERIFY(!splash.agreedToClose());

    // Blocks until the splash agrees; here that comes only from the 200 ms interval, with no
    // click.
    splash.waitUntilAgreed();
    // Qt's coarse timers may fire up to 5 % early.
    QVERIFY(clock.elapsed() >= 190);
    QVERIFY(splash.agreedToClose());
    QVERIFY(!splash.isVisible());
    QCOMPARE(agreed.count(), 1);
}

QTEST_MAIN(TestSplashScreen)
#include "test_splashscreen.moc"
