/*
 * Tests the question-group operations on a Project: adding, renaming and removing groups, moving
 * pages in and out, the shown count, proposed names, and the grouping components written into page
 * files. run() reads a small command language so each data row can list operations in order.
 * groupRecords, pageGroups and pageNames flatten the result into lists that the rows compare
 * against. Projects come from projectOf, built from a string of page-kind letters. The last two
 * tests work on page folders in a temporary directory and check what writeGroupingsToPageFiles
 * leaves on disk.
 */
#include "platform/inifile.h"
#include "project/files/pagefolders.h"
#include "project/model/pagekinds.h"
#include "project/model/project.h"
#include "project/model/questiongroups.h"
#include "project/projectlayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zl;

namespace {

// Runs one operation written as "verb argument...": "add NAME", "rename G NAME",
// "remove G", "join G P,P...", "leave P,P...", "show G N".
void run(Project& project, const QString& operation) {
    // Words are split on single spaces, so group names given through run cannot contain a space.
    // proposedName calls addGroup directly for that reason.
    const QStringList words = operation.split(' ');
    const QString& verb = words[0];
    // Page lists are comma-separated. toInt turns anything that is not a number into 0.
    auto pages = [](const QString& list) {
        QList<int> numbers;
        for (const QString& n : list.split(','))
            numbers.append(n.toInt());
        return numbers;
    };
    if (verb == "add")
        addGroup(project, words[1], 0x112233);
    else if (verb == "rename")
        renameGroup(project, words[1].toInt(), words[2]);
    else if (verb == "remove")
        removeGroup(project, words[1].toInt());
    else if (verb == "join")
        addPagesToGroup(project, words[1].toInt(), pages(words[2]));
    else if (verb == "leave")
        removePagesFromGroup(project, pages(words[1]));
    else if (verb == "show")
        setShownCount(project, words[1].toInt(), words[2].toInt());
    else
        QFAIL(qPrintable("unknown operation " + operation));
}

// Each group as "name first-page count shown".
QStringList groupRecords(const Project& project) {
    // Each record reads "name first-page count shown". An empty group shows -1 as its first page
    // and 0 as its count.
    QStringList records;
    for (int g = 0; g < project.GroupCount; ++g) {
        const QuestionGroup& group = project.Groups[g];
        records << QStringLiteral("%1 %2 %3 %4")
                       .arg(group.Name)
                       .arg(group.QParent)
                       .arg(group.Count)
                       .arg(group.Vis);
    }
    return records;
}

QList<int> pageGroups(const Project& project) {
    QList<int> groups;
    // Pages are numbered from 1 to Count, so the list's first entry is page 1.
    for (int p = 1; p <= project.Questions.Count; ++p)
        groups.append(project.Questions.Pages[p].Group);
    return groups;
}

QStringList pageNames(const Project& project) {
    QStringList names;
    for (int p = 1; p <= project.Questions.Count; ++p)
        names.append(project.Questions.Pages[p].Name);
    return names;
}

} // namespace

class TestQuestionGroups : public QObject {
    Q_OBJECT

private slots:
    // Columns: the pages' kinds (see projectOf), the operations in order,
    // and what every page and group holds afterwards.
    void operations_data() {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("new group has no pages")
            << "QQQ" << QStringList{"add A"} << QList<int>{-1, -1, -1} << QStringList{"A -1 0 1"}
            << QStringList{"1", "2", "3"};
        // Page 2 leads although it is listed second: the group's first page is its lowest page,
        // and that page takes the group's name.
        QTest::newRow("pages 4 and 2 join: page 2 leads")
            << "QQQQQ" << QStringList{"add A", "join 0 4,2"} << QList<int>{-1, 0, -1, 0, -1}
            << QStringList{"A 2 2 1"} << QStringList{"1", "A", "2", "2", "3"};
        QTest::newRow("several pages join at once")
            << "QQQQQ" << QStringList{"add A", "join 0 2,3,5"} << QList<int>{-1, 0, 0, -1, 0}
            << QStringList{"A 2 3 1"} << QStringList{"1", "A", "2", "2", "3"};
        // Pages 1 and 4 are anchored, so of the three listed only page 2 joins and the count is 1.
        QTest::newRow("anchored pages do not join")
            << "SQQF" << QStringList{"add A", "join 0 1,2,4"} << QList<int>{-1, 0, -1, -1}
            << QStringList{"A 2 1 1"} << QStringList{"1", "A", "2", "3"};
        // Page 1 already belongs to A, so "join 1 1,2" adds only page 2 to B.
        QTest::newRow("a page of another group does not join")
            << "QQQ" << QStringList{"add A", "add B", "join 0 1", "join 1 1,2"}
            << QList<int>{0, 1, -1} << QStringList{"A 1 1 1", "B 2 1 1"}
            << QStringList{"A", "B", "1"};
        // When page 1 leaves, page 3 becomes the first page, takes the name A, and page 1 returns
        // to a number.
        QTest::newRow("first page leaves: the next takes the name")
            << "QQQQ" << QStringList{"add A", "join 0 1,3,4", "leave 1"} << QList<int>{-1, -1, 0, 0}
            << QStringList{"A 3 2 1"} << QStringList{"1", "2", "A", "2"};
        // A group whose last page leaves keeps existing, with first page -1 and count 0.
        QTest::newRow("last page leaves: the group is empty")
            << "QQ" << QStringList{"add A", "join 0 2", "leave 2"} << QList<int>{-1, -1}
            << QStringList{"A -1 0 1"} << QStringList{"1", "2"};
        QTest::newRow("rename: the first page follows")
            << "QQQ" << QStringList{"add A", "join 0 2,3", "rename 0 Б"} << QList<int>{-1, 0, 0}
            << QStringList{"Б 2 2 1"} << QStringList{"1", "Б", "2"};
        // Removing B frees pages 3 and 4 (-1). C moves from index 2 to 1, so its pages now show 1,
        // and its shown count of 2 is kept.
        QTest::newRow("remove the middle group of three")
            << "QQQQQQQ" << QStringList{"add A",      "add B",      "add C",    "join 0 1,2",
                                        "join 1 3,4", "join 2 5,7", "show 2 2", "remove 1"}
            << QList<int>{0, 0, -1, -1, 1, -1, 1} << QStringList{"A 1 2 1", "C 5 2 2"}
            << QStringList{"A", "2", "1", "2", "C", "3", "2"};
        QTest::newRow("remove the first group")
            << "QQQ" << QStringList{"add A", "add B", "join 0 1", "join 1 2,3", "remove 0"}
            << QList<int>{-1, 0, 0} << QStringList{"B 2 2 1"} << QStringList{"1", "B", "2"};
        QTest::newRow("remove the last group")
            << "QQ" << QStringList{"add A", "add B", "join 0 1", "join 1 2", "remove 1"}
            << QList<int>{0, -1} << QStringList{"A 1 1 1"} << QStringList{"A", "1"};
        // Asking to show 5 of 3 pages is cut to 3, and asking for 0 gives 1.
        QTest::newRow("shown count up to the pages")
            << "QQQ" << QStringList{"add A", "join 0 1,2,3", "show 0 5"} << QList<int>{0, 0, 0}
            << QStringList{"A 1 3 3"} << QStringList{"A", "2", "3"};
        QTest::newRow("shown count never 0")
            << "QQ" << QStringList{"add A", "join 0 1,2", "show 0 0"} << QList<int>{0, 0}
            << QStringList{"A 1 2 1"} << QStringList{"A", "2"};
        // Page 2 is a description, so it counts as a member (count 3) but not as a shown page, and
        // the shown count is capped at 2.
        QTest::newRow("descriptions are not shown pages")
            << "QDQ" << QStringList{"add A", "join 0 1,2,3", "show 0 3"} << QList<int>{0, 0, 0}
            << QStringList{"A 1 3 2"} << QStringList{"A", "2", "3"};
        // After two pages leave, one page remains, so the shown count of 3 falls to 1.
        QTest::newRow("shown count follows pages that leave")
            << "QQQ" << QStringList{"add A", "join 0 1,2,3", "show 0 3", "leave 2,3"}
            << QList<int>{0, -1, -1} << QStringList{"A 1 1 1"} << QStringList{"A", "1", "2"};
    }
    void operations() {
        QFETCH(QString, kinds);
        QFETCH(QStringList, operations);
        QFETCH(QList<int>, groups);
        QFETCH(QStringList, records);
        QFETCH(QStringList, names);
        Project project = projectOf(kinds);
        for (const QString& operation : operations)
            run(project, operation);
        QCOMPARE(pageGroups(project), groups);
        QCOMPARE(groupRecords(project), records);
        QCOMPARE(pageNames(project), names);
    }

    // After a group goes, no page names a group past the last one.
    void noPageNamesARemovedGroup() {
        Project project = projectOf("QQQQ");
        for (const char* operation :
             {"add A", "add B", "join 0 1", "join 1 2,3", "add C", "join 2 4", "remove 0"})
            run(project, operation);
        QCOMPARE(project.GroupCount, 2);
        for (int p = 1; p <= project.Questions.Count; ++p)
            QVERIFY(project.Questions.Pages[p].Group < project.GroupCount);
        // The slot left behind by the shift is reset to a default group.
        QCOMPARE(project.Groups[2], QuestionGroup{});
        // groupOf follows the shifted index: page 4 moved from group 2 to group 1 and still finds
        // C.
        QCOMPARE(project.groupOf(4)->Name, QString("C"));
    }

    void groupsUpToThePages_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("groups");
        QTest::addColumn<bool>("another");
        // canAddGroup is true only while there are fewer groups than pages: 2 of 3 allows another,
        // 3 of 3 does not.
        QTest::newRow("three pages, two groups") << 3 << 2 << true;
        QTest::newRow("three pages, three groups") << 3 << 3 << false;
        QTest::newRow("one page, no group") << 1 << 0 << true;
    }
    void groupsUpToThePages() {
        QFETCH(int, pages);
        QFETCH(int, groups);
        QFETCH(bool, another);
        Project project = projectOf(QString(pages, 'Q'));
        for (int g = 0; g < groups; ++g)
            addGroup(project, proposedGroupName(project), 0);
        QCOMPARE(canAddGroup(project), another);
    }

    void proposedName_data() {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("proposed");
        // The proposal is the first "Группа N" with N at least from that no group uses. With 1 and
        // 3 taken, starting at 1 gives 2, and starting at 3 gives 4. Unrelated names are ignored.
        QTest::newRow("none") << QStringList{} << 1 << "Группа 1";
        QTest::newRow("gap") << QStringList{"Группа 1", "Группа 3"} << 1 << "Группа 2";
        QTest::newRow("after the gap") << QStringList{"Группа 1", "Группа 3"} << 3 << "Группа 4";
        QTest::newRow("other names") << QStringList{"История"} << 1 << "Группа 1";
    }
    void proposedName() {
        QFETCH(QStringList, existing);
        QFETCH(int, from);
        QFETCH(QString, proposed);
        Project project = projectOf("QQQQ");
        for (const QString& name : existing)
            addGroup(project, name, 0);
        QCOMPARE(proposedGroupName(project, from), proposed);
    }

    // A grouping component brought onto a page joins the page to the last
    // group of its name, or takes the page out of its group.
    void joinGroupNamed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<QStringList>("records");
        // Setup: groups A (0), B (1) and a second A (2); page 1 is in A and pages 2 and 3 are in
        // B. Page 3 then gets B again, moves to the second A, or leaves B for an unknown name.
        QTest::newRow("known name")
            << "B" << QList<int>{0, 1, 1} << QStringList{"A 1 1 1", "B 2 2 1", "A -1 0 1"};
        QTest::newRow("twice the name: the last")
            << "A" << QList<int>{0, 1, 2} << QStringList{"A 1 1 1", "B 2 1 1", "A 3 1 1"};
        QTest::newRow("unknown name")
            << "Z" << QList<int>{0, 1, -1} << QStringList{"A 1 1 1", "B 2 1 1", "A -1 0 1"};
    }
    void joinGroupNamed() {
        QFETCH(QString, name);
        QFETCH(QList<int>, groups);
        QFETCH(QStringList, records);
        Project project = projectOf("QQQ");
        for (const char* operation : {"add A", "add B", "add A", "join 0 1", "join 1 2,3"})
            run(project, operation);
        zl::joinGroupNamed(project, 3, name);
        QCOMPARE(pageGroups(project), groups);
        QCOMPARE(groupRecords(project), records);
    }

    void freePagesAreUngroupedAndUnanchored() {
        Project project = projectOf("SQQQF");
        run(project, "add A");
        run(project, "join 0 3");
        // Page 1 is a start page and page 5 a final page, both anchored, and page 3 is grouped, so
        // only 2 and 4 are free. Page 0 does not exist, since pages start at 1.
        QCOMPARE(freePages(project), (QList<int>{2, 4}));
        QVERIFY(!isFreePage(project, 0));
    }

    // Which anchored page the joining pages would leave first among the
    // ungrouped ones. Columns: the pages' kinds, the page anchored at its
    // place (its anchor is its page number), the pages that join, and the
    // page made first (0 for none).
    void anchoredPageMadeFirst_data() {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<int>("anchored");
        QTest::addColumn<QList<int>>("joining");
        QTest::addColumn<int>("first");
        // With page 3 anchored at its place, joining pages 1 and 2 (in any order, even with page 4
        // added) leaves 3 first among ungrouped pages. Any ungrouped page before it, a start page,
        // or only later pages joining gives 0.
        QTest::newRow("every page before it") << "QQQQ" << 3 << QList<int>{1, 2} << 3;
        QTest::newRow("every page before it, in either order")
            << "QQQQ" << 3 << QList<int>{2, 1, 4} << 3;
        QTest::newRow("one page stays before it") << "QQQQ" << 3 << QList<int>{1} << 0;
        QTest::newRow("only pages after it") << "QQQQ" << 2 << QList<int>{3, 4} << 0;
        QTest::newRow("the start page stays first") << "SQQQ" << 4 << QList<int>{2, 3} << 0;
        QTest::newRow("the final page is no anchor at a place")
            << "QQF" << 0 << QList<int>{1, 2} << 0;
    }
    void anchoredPageMadeFirst() {
        QFETCH(QString, kinds);
        QFETCH(int, anchored);
        QFETCH(QList<int>, joining);
        QFETCH(int, first);
        Project project = projectOf(kinds);
        // Zero marks the row where no page is anchored at its place; the final page alone must not
        // count.
        if (anchored > 0)
            project.Questions.Pages[anchored].Anchor = anchored;
        QCOMPARE(zl::anchoredPageMadeFirst(project, joining), first);
    }

    // A page joining a group carries a grouping component in its file; a
    // page that has one, or is in no group, keeps its file as it is.
    void groupingsInThePageFiles() {
        QTemporaryDir work;
        const PageFolders folders(work.path());
        Project project = projectOf("QQQQ");
        QVERIFY(QDir().mkpath(folders.folderOf(2)));
        IniFile withLabel(folders.folderOf(2) + "/struct.ini");
        withLabel.writeInteger("Info", "AllComponents", 1);
        withLabel.writeString("0", "Type", "TTextLabel");
        QVERIFY(withLabel.save());
        QVERIFY(QDir().mkpath(folders.folderOf(3)));
        IniFile withGrouping(folders.folderOf(3) + "/struct.ini");
        withGrouping.writeInteger("Info", "AllComponents", 1);
        withGrouping.writeString("0", "Type", "TGroup");
        QVERIFY(withGrouping.save());
        // The bytes are kept so the test can prove that page 3's file, which already has a
        // grouping, is not rewritten.
        const QByteArray groupingBefore = withGrouping.toBytes();

        run(project, "add A");
        run(project, "join 0 1,2,3");
        // An empty list means every grouped page's folder could be written.
        QVERIFY(writeGroupingsToPageFiles(project, folders).isEmpty());

        const IniFile first(folders.folderOf(1) + "/struct.ini");
        QCOMPARE(first.readInteger("Info", "AllComponents", 0), 1);
        // Page 1 had no folder: it is created with a single grouping component, and NowQuestion is
        // 1.
        QCOMPARE(first.readString("0", "Type"), QString("TGroup"));
        QCOMPARE(first.readInteger("Info", "NowQuestion", 0), 1);
        const IniFile second(folders.folderOf(2) + "/struct.ini");
        // Page 2 keeps its label at index 0 and gains the grouping as component 1 at top-left, so
        // AllComponents becomes 2.
        QCOMPARE(second.readInteger("Info", "AllComponents", 0), 2);
        QCOMPARE(second.readString("0", "Type"), QString("TTextLabel"));
        QCOMPARE(second.readString("1", "Type"), QString("TGroup"));
        QCOMPARE(second.readInteger("1", "Top", -1), 0);
        QCOMPARE(second.readInteger("1", "Left", -1), 0);
        QCOMPARE(IniFile(folders.folderOf(3) + "/struct.ini").toBytes(), groupingBefore);
        // Page 4 is in no group, so its folder is never created.
        QVERIFY(!QFileInfo::exists(folders.folderOf(4)));
    }

    // A page whose folder cannot be made does not join: the author hears of
    // the folder, and the group stays as it was without the page.
    void pageWithoutFolderLeavesItsGroup() {
        QTemporaryDir work;
        const PageFolders folders(work.path());
        QVERIFY(QDir().mkpath(folders.questionFolder()));
        // A plain file at page 2's folder path stops the folder from being made.
        QFile blocker(folders.folderOf(2));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Project project = projectOf("QQQ");
        run(project, "add A");
        run(project, "join 0 2,3");
        const QStringList failed = writeGroupingsToPageFiles(project, folders);
        // The failed folder is reported in native separators, ready to show to the author.
        QCOMPARE(failed, QStringList{QDir::toNativeSeparators(folders.folderOf(2))});
        QCOMPARE(pageGroups(project), (QList<int>{-1, -1, 0}));
        // Page 2 is taken back out, so A starts at page 3 with one page.
        QCOMPARE(groupRecords(project), QStringList{"A 3 1 1"});
    }
};

// QTEST_GUILESS_MAIN creates a core application without a GUI.
QTEST_GUILESS_MAIN(TestQuestionGroups)
#include "test_questiongroups.moc"
