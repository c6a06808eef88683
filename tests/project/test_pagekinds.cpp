/*
 * Checks the page-role queries against small projects made by projectOf from a kinds string, a
 * list of group indexes per page and group names. The roles test asks every predicate about one
 * page and joins the letters it gets in a fixed order, so a page's whole role set is compared at
 * once. questionUnits and questionCount must agree with countsAsQuestion page by page and with
 * each other. Other tests pin slot 0 and slots past the last page as no pages, and show that
 * editedPageRecord points into the project's own page table.
 */
#include "project/model/pagekinds.h"
#include "project/model/project.h"
#include "project/projectlayout.h"

#include <QtTest>

using namespace zl;

class TestPageKinds : public QObject {
    Q_OBJECT

private slots:
    // The roles of one page as every command sees them. Columns: the page
    // kinds and groups of the test (group 0 is "A"), the page asked about,
    // and the roles: S start, F final, D description, Q question page,
    // U counted as a question of its own; "-" for a number that is no page.
    void roles_data() {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("roles");
        // An empty group list, used for rows whose pages belong to no group.
        const QList<int> none;
        QTest::newRow("start page") << "SQF" << none << 1 << "S";
        QTest::newRow("question page") << "SQF" << none << 2 << "QU";
        QTest::newRow("final page") << "SQF" << none << 3 << "F";
        QTest::newRow("description page") << "DQ" << none << 1 << "D";
        // Slot 0 and the numbers 4 and -1 lie outside the three pages, so each plays no role and
        // reports only "-".
        QTest::newRow("header band") << "SQF" << none << 0 << "-";
        QTest::newRow("past the last page") << "SQF" << none << 4 << "-";
        QTest::newRow("negative number") << "SQF" << none << -1 << "-";
        QTest::newRow("start page after a group") << "QSQ" << QList<int>{0, -1, -1} << 2 << "S";
        // Page 1 is ungrouped and pages 2 and 3 form group A, so only page 2, the group's first
        // question page, carries U.
        QTest::newRow("first page of a group") << "QQQ" << QList<int>{-1, 0, 0} << 2 << "QU";
        QTest::newRow("later page of a group") << "QQQ" << QList<int>{-1, 0, 0} << 3 << "Q";
        // Page 2 of the group is a description, so the group's unit falls to page 3.
        QTest::newRow("group led by a description") << "QDQ" << QList<int>{-1, 0, 0} << 3 << "QU";
        // Group 4 is not among the one named group, so page 2 counts as a question of its own.
        QTest::newRow("page naming a group that is not there")
            << "QQ" << QList<int>{-1, 4} << 2 << "QU";
    }
    void roles() {
        QFETCH(QString, kinds);
        QFETCH(QList<int>, groups);
        QFETCH(int, page);
        QFETCH(QString, roles);
        const Project project = projectOf(kinds, groups, {"A"});
        // Letters are appended in the fixed order S F D Q U -, so every expected string lists its
        // roles in that order, e.g. "QU" and never "UQ".
        QString found;
        if (isStartPage(project, page))
            found += 'S';
        if (isFinalPage(project, page))
            found += 'F';
        if (isDescriptionPage(project, page))
            found += 'D';
        if (isQuestionPage(project, page))
            found += 'Q';
        if (countsAsQuestion(project, page))
            found += 'U';
        if (!isPage(project, page))
            found += '-';
        QCOMPARE(found, roles);
        // pageRecord must give a record for exactly the numbers isPage accepts, and null for 0, 4
        // or -1.
        QCOMPARE(pageRecord(project, page) != nullptr, isPage(project, page));
    }

    void questionUnits_data() {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<QList<int>>("pages"); // the page of each unit
        QTest::addColumn<QList<int>>("unitGroups");
        const QList<int> none;
        QTest::newRow("no groups") << "SQQF" << none << QList<int>{2, 3} << QList<int>{-1, -1};
        // Pages 2 and 3 share group 0 and give one unit at page 2; pages 1 and 4 stay separate
        // units, three in all.
        QTest::newRow("group between pages")
            << "QQQQ" << QList<int>{-1, 0, 0, -1} << QList<int>{1, 2, 4} << QList<int>{-1, 0, -1};
        // Group 1 first appears at page 1 and group 0 at page 2; pages 3 and 4 repeat them, and
        // only page 5 adds an ungrouped unit, giving pages {1, 2, 5}.
        QTest::newRow("groups interleaved")
            << "QQQQQ" << QList<int>{1, 0, 1, 0, -1} << QList<int>{1, 2, 5} << QList<int>{1, 0, -1};
        // Page 1 is a description inside group 0, so the group's unit sits at page 2.
        QTest::newRow("group led by a description")
            << "DQQ" << QList<int>{0, 0, 0} << QList<int>{2} << QList<int>{0};
        QTest::newRow("page naming a group that is not there")
            << "QQ" << QList<int>{-1, 4} << QList<int>{1, 2} << QList<int>{-1, -1};
    }

    // Each question once, a group at its first question page, in page order;
    // the same pages countsAsQuestion picks one by one.
    void questionUnits() {
        QFETCH(QString, kinds);
        QFETCH(QList<int>, groups);
        QFETCH(QList<int>, pages);
        QFETCH(QList<int>, unitGroups);
        const Project project = projectOf(kinds, groups, {"A", "B"});
        QList<int> foundPages;
        QList<int> foundGroups;
        for (const QuestionUnit& unit : zl::questionUnits(project)) {
            foundPages.append(unit.page);
            foundGroups.append(unit.group);
            // Each unit page must also pass countsAsQuestion, which ties the list to the per-page
            // predicate.
            QVERIFY(countsAsQuestion(project, unit.page));
        }
        QCOMPARE(foundPages, pages);
        QCOMPARE(foundGroups, unitGroups);
        QCOMPARE(zl::questionCount(project), int(pages.size()));
    }

    // Slots past the last page keep what a deleted page left there; they
    // are no pages and play no role.
    void leftoversPastTheLastPageAreNoPages() {
        Project project = projectOf("QQQ");
        // Slot 4 lies past the three pages; it gets values a page with a role might hold and Last
        // points at it, yet none of this may make it a page.
        project.Questions.Pages[4].Anchor = 1;
        project.Questions.Pages[4].Explanation = true;
        project.Questions.Last = 4;
        QVERIFY(!isStartPage(project, 4));
        QVERIFY(!isDescriptionPage(project, 4));
        // With Last naming no page, finalPage reports 0.
        QCOMPARE(finalPage(project), 0);
        QVERIFY(!isFinalPage(project, 4));
        project.CurrentPage = 4;
        QVERIFY(zl::editedPageRecord(project) == nullptr);
    }

    void recordOfTheEditedPage_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("hasRecord");
        QTest::newRow("page 2") << 2 << true;
        QTest::newRow("header band") << 0 << false;
        QTest::newRow("past the last page") << 4 << false;
    }
    void recordOfTheEditedPage() {
        QFETCH(int, current);
        QFETCH(bool, hasRecord);
        Project project = projectOf("SQF");
        project.CurrentPage = current;
        PageRecord* record = zl::editedPageRecord(project);
        QCOMPARE(record != nullptr, hasRecord);
        if (record)
            QCOMPARE(record, &project.Questions.Pages[current]);
    }

    // The header band has no display number: its slot holds no page.
    void headerBandHasNoDisplayNumber() {
        Project project = projectOf("QQ", {0, 0}, {"A"});
        // Slot 0 is given group 0 on purpose; it must still get no display number and no group.
        project.Questions.Pages[0].Group = 0;
        QCOMPARE(project.DisplayNumber(0), 0);
        QVERIFY(project.groupOf(0) == nullptr);
    }

    void questionCount_data() {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<int>("count");
        QTest::newRow("only roles") << "SDF" << QList<int>{} << 0;
        QTest::newRow("ungrouped questions") << "SQQDF" << QList<int>{} << 2;
        // Group 0 over pages 2 to 4 counts once and page 5 once, giving 2; the start and final
        // pages add nothing.
        QTest::newRow("a group counts once") << "SQQQQF" << QList<int>{-1, 0, 0, 0, -1, -1} << 2;
        // Group 0 (pages 1 and 3), group 1 (pages 2 and 5) and ungrouped page 4 give three.
        QTest::newRow("two groups and a question") << "QQQQQ" << QList<int>{0, 1, 0, -1, 1} << 3;
        // Only page 1 counts; a group holding nothing but descriptions adds no question.
        QTest::newRow("group of descriptions only") << "QDD" << QList<int>{-1, 0, 0} << 1;
    }
    void questionCount() {
        QFETCH(QString, kinds);
        QFETCH(QList<int>, groups);
        QFETCH(int, count);
        // Two group names, so rows can use groups 0 and 1.
        QCOMPARE(zl::questionCount(projectOf(kinds, groups, {"A", "B"})), count);
    }
};

QTEST_GUILESS_MAIN(TestPageKinds)
#include "test_pagekinds.moc"
