/*
 * Tests the PageTabs widget with Qt Test: each case hands the bar a vector of PageTabLook values
 * through setLooks, then checks tab count, captions, widths, the currentChanged signal, scrolling
 * and the pixels drawn for marks. The render and markColor helpers size a bar to its sizeHint and
 * grab it as an image, so drawing can be compared without showing a window. Cases that read tab
 * rectangles after layout show the widget and wait for qWaitForWindowExposed first. PageTabLook is
 * brace-built as caption, anchored flag, optional group colour and the flag descriptionPageIsBold
 * sets.
 */
#include "editor/window/pagetabs.h"
#include "platform/wincolor.h"

#include <QImage>
#include <QtTest>

using namespace zl;

// The page tabs draw their own marks: a red dot for an anchored page, the
// group's colour square over it, and a bold caption for a description page.
class TestPageTabs : public QObject {
    Q_OBJECT

    static QImage render(const QVector<PageTabLook>& looks) {
        // A fresh bar per call keeps images apart; sizing to sizeHint lets a bold caption change
        // the image size as well as its pixels, and QImage comparison counts either as a
        // difference.
        PageTabs tabs;
        tabs.setLooks(looks);
        tabs.resize(tabs.sizeHint());
        return tabs.grab().toImage();
    }

    static QColor markColor(const QVector<PageTabLook>& looks, int tab) {
        PageTabs tabs;
        tabs.setLooks(looks);
        tabs.resize(tabs.sizeHint());
        const QRect rect = tabs.tabRect(tab);
        // Samples the tab's horizontal centre 14 pixels below its top, the point these tests take
        // the mark to cover.
        return tabs.grab().toImage().pixelColor(rect.center().x(), rect.top() + 14);
    }

private slots:
    void tabCountAndCaptionsFollowTheLooks() {
        PageTabs tabs;
        // The trailing space in the third caption must come back from tabText unchanged, so
        // captions are stored without trimming.
        tabs.setLooks({{"1"}, {"2"}, {"Группа "}});
        QCOMPARE(tabs.count(), 3);
        QCOMPARE(tabs.tabText(2), QStringLiteral("Группа "));
        // A shorter list removes the surplus tabs rather than leaving the old ones in place.
        tabs.setLooks({{"1"}});
        QCOMPARE(tabs.count(), 1);
    }

    // Rows cover an unchanged list, growth, shrinking, a rename, a mix of new and reordered
    // captions, and a start from no tabs.
    void changedLooksShowAsFreshOnes_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QStringList five{"1", "2", "3", "4", "5"};
        QTest::newRow("unchanged") << five << five;
        QTest::newRow("a page added") << five << five + QStringList{"6"};
        QTest::newRow("pages deleted") << five << QStringList{"1", "2"};
        QTest::newRow("one renamed") << five << QStringList{"1", "2", "Группа ", "4", "5"};
        // Captions that differ only by spaces ("2 " and "2") and one made only of spaces must each
        // keep their own tab.
        QTest::newRow("a group made, fewer pages")
            << five << QStringList{"1", "Группа ", "2 ", "2", "  "};
        QTest::newRow("from none") << QStringList{} << five;
    }

    // Whatever the bar showed before, it shows the new looks as a bar given
    // them at once does: the same tabs, captions and widths, shown or not.
    void changedLooksShowAsFreshOnes() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        const auto looksOf = [](const QStringList& captions) {
            QVector<PageTabLook> looks;
            for (const QString& caption : captions)
                looks.append({caption});
            return looks;
        };
        PageTabs changed;
        changed.setLooks(looksOf(before));
        changed.resize(600, 30); // shown even without tabs
        changed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&changed));
        // The change arrives while the bar is on screen, and the next check proves the update does
        // not hide it.
        changed.setLooks(looksOf(after));
        QVERIFY(changed.isVisible());
        PageTabs fresh;
        fresh.setLooks(looksOf(after));
        fresh.resize(600, 30);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QCOMPARE(changed.count(), fresh.count());
        for (int i = 0; i < fresh.count(); ++i) {
            QCOMPARE(changed.tabText(i), fresh.tabText(i));
            // Widths are compared so that a reused tab keeping the width of its old caption would
            // fail here.
            QCOMPARE(changed.tabRect(i).width(), fresh.tabRect(i).width());
        }
        // looks() must hand back the list last set, with the new length.
        QCOMPARE(changed.looks().size(), after.size());
    }

    static QVector<PageTabLook> numbered(int count) {
        QVector<PageTabLook> looks;
        for (int i = 1; i <= count; ++i)
            looks.append({QString::number(i)});
        return looks;
    }

    // A press on a tab makes it current and says so once; a press beside
    // the tabs or on the current tab changes nothing.
    void pressSelectsTheTabUnderThePointer() {
        PageTabs tabs;
        tabs.setLooks(numbered(5));
        tabs.resize(600, 30);
        // The spy's first argument is the new index, read back as an int on the next lines.
        QSignalSpy changed(&tabs, &PageTabs::currentChanged);
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(3).center());
        QCOMPARE(tabs.currentIndex(), 3);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toInt(), 3);
        // A second press on the already current tab, then one at (590, 5), which the test takes to
        // be past the last of five short tabs; neither may add a signal.
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(3).center());
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, QPoint(590, 5));
        QCOMPARE(changed.size(), 1);
    }

    // Tabs that do not fit scroll: the current tab is brought into view and
    // found under its own place; the wheel scrolls without changing it.
    void theCurrentTabComesIntoView_data() {
        QTest::addColumn<int>("current");
        QTest::newRow("far right") << 499;
        QTest::newRow("middle") << 250;
        QTest::newRow("first") << 0;
    }
    void theCurrentTabComesIntoView() {
        QFETCH(int, current);
        PageTabs tabs;
        tabs.setLooks(numbered(500));
        tabs.resize(400, 30);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        // Moving to tab 250 first makes every row scroll from the middle, so the first tab needs a
        // scroll back and the last a scroll forward.
        tabs.setCurrentIndex(250);
        tabs.setCurrentIndex(current);
        const QRect rect = tabs.tabRect(current);
        QVERIFY(rect.left() >= 0);
        QVERIFY(rect.right() < 400);
        QCOMPARE(tabs.tabAt(rect.center()), current);
        // Just left of the current tab lies the previous one; for tab 0 the expected value is -1,
        // the answer for a point before the first tab.
        QCOMPARE(tabs.tabAt(QPoint(rect.left() - 1, rect.center().y())), current - 1);

        const int leftBefore = tabs.tabRect(current).left();
        // An angle delta of 120 is one wheel notch; the sign differs for the first tab so the
        // wheel moves the bar in a direction it has room for.
        QWheelEvent wheel(QPointF(10, 10), tabs.mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, current == 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&tabs, &wheel);
        // The tab's rectangle must move, while the next check proves the current index stays the
        // same.
        QVERIFY(tabs.tabRect(current).left() != leftBefore);
        QCOMPARE(tabs.currentIndex(), current);
    }

    void marks_data() {
        QTest::addColumn<bool>("anchored");
        // wincolor::rgb yields an int colour value, and -1 marks a row with no group.
        QTest::addColumn<int>("groupColor"); // -1 for no group
        QTest::addColumn<QColor>("expected");
        QTest::newRow("anchor: red dot") << true << -1 << QColor(Qt::red);
        QTest::newRow("group: its colour") << false << wincolor::rgb(0, 0, 255) << QColor(Qt::blue);
        QTest::newRow("group over anchor") << true << wincolor::rgb(0, 255, 0) << QColor(Qt::green);
    }

    void marks() {
        QFETCH(bool, anchored);
        QFETCH(int, groupColor);
        QFETCH(QColor, expected);
        PageTabLook look{"1", anchored, std::nullopt, false};
        // groupColor stays nullopt unless the row gives a value of 0 or more.
        if (groupColor >= 0)
            look.groupColor = groupColor;
        // A second, plain tab is added so the marked tab is not alone in the bar.
        QCOMPARE(markColor({look, {"2"}}, 0), expected);
    }

    void plainTabHasNoMark() {
        const QColor colour = markColor({{"1"}, {"2"}}, 1);
        // Only the absence of the anchor's red is checked, not any particular background colour.
        QVERIFY(colour != QColor(Qt::red));
    }

    void descriptionPageIsBold() {
        const QImage plain = render({{"Описание"}});
        const QImage bold = render({{"Описание", false, std::nullopt, true}});
        QVERIFY(plain != bold);
    }
};

QTEST_MAIN(TestPageTabs)
#include "test_pagetabs.moc"
