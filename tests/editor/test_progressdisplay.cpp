/*
 * Checks the progress percentage helper and ProgressDisplay, which writes status text into a label
 * and disables a tabs widget while an operation runs. The percent rows pin down
 * round-half-to-even. The widget tests call ShowProgress and showUnfinished directly, with no
 * event loop, and check the label text, whether the tabs are enabled and how often the label
 * repaints.
 */
#include "editor/window/progressdisplay.h"
#include "platform/progresstext.h"

#include <QLabel>
#include <QtTest>

using namespace zl;

class TestProgressDisplay : public QObject {
    Q_OBJECT

private slots:
    // Each row is total, position and expected percent: 1 of 3 is 33.3 and gives 33; 1 of 8 is
    // 12.5 and 3 of 8 is 37.5, which round to the even 12 and 38; 1 of 200 is 0.5 and rounds to 0.
    void percentRoundsHalfToEven_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("percent");
        QTest::newRow("third") << 3 << 1 << 33;
        QTest::newRow("12.5") << 8 << 1 << 12;
        QTest::newRow("37.5") << 8 << 3 << 38;
        QTest::newRow("0.5") << 200 << 1 << 0;
        QTest::newRow("whole") << 100 << 60 << 60;
    }
    void percentRoundsHalfToEven() {
        QFETCH(int, total);
        QFETCH(int, position);
        QFETCH(int, percent);
        QCOMPARE(progressPercent(total, position), percent);
    }

    void tabsRestWhileAnOperationRuns() {
        QLabel panel;
        QWidget tabs;
        ProgressDisplay progress(&panel, &tabs);
        // 1 of 4 gives 25%, which is appended after a space; while the position is below the total
        // the tabs stay disabled.
        progress.ShowProgress(QStringLiteral("Подождите, загрузка вопроса..."), 4, 1);
        QVERIFY(!tabs.isEnabled());
        QCOMPARE(panel.text(), QStringLiteral("Подождите, загрузка вопроса... 25%"));
        // Reaching the total re-enables the tabs and shows the completion text in place of a 100%
        // figure.
        progress.ShowProgress(QStringLiteral("Подождите, загрузка вопроса..."), 4, 4);
        QVERIFY(tabs.isEnabled());
        QCOMPARE(panel.text(), QStringLiteral("Выполнено!"));
    }

    // An operation that stops half-way gives the tabs back and says what
    // became of it.
    void anUnfinishedOperationSaysSo() {
        QLabel panel;
        QWidget tabs;
        ProgressDisplay progress(&panel, &tabs);
        progress.ShowProgress(QStringLiteral("Подождите, идет загрузка проекта..."), 100, 1);
        QVERIFY(!tabs.isEnabled());
        progress.showUnfinished(QStringLiteral("Проект не открыт"));
        QVERIFY(tabs.isEnabled());
        QCOMPARE(panel.text(), QStringLiteral("Проект не открыт"));
    }

    // Each step is painted at once, as no event loop runs during the
    // operation; a step that leaves the figure as it was is not.
    void aStepPaintsOnlyWhenTheFigureMoves() {
        // Counts paint events reaching the label; returning false lets the label still handle each
        // event.
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        QLabel panel;
        QWidget tabs;
        // The label must be shown and exposed first, since a hidden label gets no paint events to
        // count.
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.installEventFilter(&counter);
        ProgressDisplay progress(&panel, &tabs);
        // Rounding half to even puts 2 of 400 (0.5) at 0% and 6 of 400 (1.5) at 2%.
        for (int position = 1; position <= 6; ++position)
            progress.ShowProgress(QStringLiteral("Подождите, загрузка вопроса..."), 400, position);
        QCOMPARE(panel.text(), QStringLiteral("Подождите, загрузка вопроса... 2%"));
        // 0% for positions 1 and 2, 1% for 3 to 5, 2% for 6.
        QCOMPARE(counter.paints, 3);
    }
};

QTEST_MAIN(TestProgressDisplay)
#include "test_progressdisplay.moc"
