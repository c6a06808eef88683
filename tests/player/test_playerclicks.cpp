#include "playerfixture.h"

#include "components/answers/mypointer.h"

#include <QtTest>

using namespace zl;
using namespace zl::test;

// The respondent clicks with the mouse: the press goes through the window to
// the widget under it, as on a real screen, and must reach the player
// whichever component it lands on.
class PlayerClicks : public QObject {
    Q_OBJECT
private slots:
    void aMouseClickOnAComponentReachesThePlayer_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("total");
        QTest::newRow("text answer") << QStringLiteral("answer") << 5;
        QTest::newRow("universal button") << QStringLiteral("button") << 0;
        QTest::newRow("pointer area") << QStringLiteral("pointer") << 7;
    }
    void aMouseClickOnAComponentReachesThePlayer() {
        QFETCH(QString, kind);
        QFETCH(int, total);
        ProjectBuilder builder(2);
        if (kind == u"answer")
            builder.answer(1, 5);
        else if (kind == u"button")
            builder.button(1, {QStringLiteral("Next")});
        else
            builder.add<TMyPointer>(1, QRect(20, 20, 120, 80)).setBalls(7);
        PlayerDriver driver(builder);
        QVERIFY(driver.opened);
        PlayerWindow& player = driver.run();
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        QWidget* target = player.component(0);
        QVERIFY(target);

        QTest::mouseClick(player.windowHandle(), Qt::LeftButton, {},
                          target->mapTo(&player, target->rect().center()));

        QTRY_COMPARE(player.currentPage(), 2);
        QCOMPARE(player.total(), total);
    }

    void aClickOnTheEmptyPageMissesEveryAnswer() {
        ProjectBuilder builder(2);
        builder.answer(1, 5);
        PlayerDriver driver(builder);
        PlayerWindow& player = driver.run();
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        QWidget* answer = player.component(0);
        QWidget* page = answer->parentWidget();

        QTest::mouseClick(player.windowHandle(), Qt::LeftButton, {},
                          page->mapTo(&player, answer->geometry().bottomRight() + QPoint(40, 40)));
        QTest::qWait(50);

        QCOMPARE(player.currentPage(), 1);
        QCOMPARE(player.total(), 0);
    }
};

QTEST_MAIN(PlayerClicks)
#include "test_playerclicks.moc"
