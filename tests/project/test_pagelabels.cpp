/*
 * Checks how RefreshPageLabels names pages and groups, and how tabCaption and findPageByLabel read
 * those names back. Each test builds its project with labelledProject, which fills the page table
 * from a list of group indexes and names the groups before refreshing the labels. The rows show
 * ungrouped pages numbered in one series and each group's pages in a series of their own, where a
 * group's first page shows the group's name and grouped captions end in a space. The last test
 * covers a page that names a group the table lacks.
 */
#include "project/model/project.h"

#include <QtTest>

using namespace zl;

namespace {

using GroupList = QList<int>;

// One page per entry of `pageGroups`, groups named by `groupNames`, labels refreshed.
Project labelledProject(const GroupList& pageGroups, const QStringList& groupNames) {
    Project project;
    project.Questions.Count = int(pageGroups.size());
    project.Questions.fitPages();
    // Pages are numbered from 1, so page p takes its group from pageGroups[p - 1]; slot 0 is left
    // alone.
    for (int p = 1; p <= project.Questions.Count; ++p)
        project.Questions.Pages[p] = {.Index = p, .Name = {}, .Group = pageGroups[p - 1]};
    project.GroupCount = int(groupNames.size());
    // The group table holds five entries more than GroupCount.
    project.Groups.resize(project.GroupCount + 5);
    for (int i = 0; i < project.GroupCount; ++i)
        project.Groups[i].Name = groupNames[i];
    // Labels are refreshed only once the groups carry their names, since a group's first page
    // shows its group's name.
    project.RefreshPageLabels();
    return project;
}

// Pages 1 to 3 ungrouped, pages 4 and 5 in group 0; shared by the label and lookup tests.
const GroupList kThreeThenGroup = {-1, -1, -1, 0, 0};

} // namespace

class TestPageLabels : public QObject {
    Q_OBJECT

private slots:
    void labels_data();
    void labels();
    void findPageByLabel_data();
    void findPageByLabel();
    void pageOfMissingGroupKeepsNumber();
};

void TestPageLabels::labels_data() {
    QTest::addColumn<GroupList>("pageGroups");
    QTest::addColumn<QStringList>("groupNames");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<GroupList>("firstPages");

    // Page 4 opens the group and shows its name, page 5 is the group's second page, "2"; grouped
    // captions end in a space, and the group's QParent is page 4.
    QTest::newRow("three pages then a group")
        << kThreeThenGroup << QStringList{"Вопросы по истории"}
        << QStringList{"1", "2", "3", "Вопросы по истории", "2"}
        << QStringList{"1", "2", "3", "Вопросы по истории ", "2 "} << GroupList{4};
    // Ungrouped pages 2 and 5 are numbered 1 and 2 on their own; group 1 (Б) holds pages 1 and 4
    // and group 0 (А) pages 3, 6 and 7, so their names run Б, 2 and А, 2, 3, and QParent is 3 for
    // group 0 and 1 for group 1.
    QTest::newRow("groups between pages")
        << GroupList{1, -1, 0, 1, -1, 0, 0} << QStringList{"А", "Б"}
        << QStringList{"Б", "1", "А", "2", "2", "2", "3"}
        << QStringList{"Б ", "1", "А ", "2 ", "2", "2 ", "3 "} << GroupList{3, 1};
    // An empty group name leaves page 1 with an empty name, and its caption is two spaces.
    QTest::newRow("unnamed group shows two blanks")
        << GroupList{0, 0} << QStringList{""} << QStringList{"", "2"} << QStringList{"  ", "2 "}
        << GroupList{1};
}

void TestPageLabels::labels() {
    QFETCH(GroupList, pageGroups);
    QFETCH(QStringList, groupNames);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    QFETCH(GroupList, firstPages);
    const Project project = labelledProject(pageGroups, groupNames);
    for (int p = 1; p <= project.Questions.Count; ++p) {
        QCOMPARE(project.Questions.Pages[p].Name, names[p - 1]);
        QCOMPARE(project.tabCaption(p), captions[p - 1]);
    }
    for (int i = 0; i < firstPages.size(); ++i)
        QCOMPARE(project.Groups[i].QParent, firstPages[i]);
}

void TestPageLabels::findPageByLabel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("page");
    QTest::newRow("ungrouped 2") << "2" << -1 << 2;
    QTest::newRow("ungrouped 3") << "3" << -1 << 3;
    // The first page of a group is found both by "1" and by the group's name.
    QTest::newRow("first of the group by 1") << "1" << 0 << 4;
    QTest::newRow("first of the group by name") << "Вопросы по истории" << 0 << 4;
    QTest::newRow("second of the group") << "2" << 0 << 5;
    QTest::newRow("no such ungrouped page") << "4" << -1 << -1;
    QTest::newRow("no such group page") << "3" << 0 << -1;
    // Group 1 exists but holds no pages, so the lookup finds nothing and gives -1.
    QTest::newRow("group without pages") << "1" << 1 << -1;
}

void TestPageLabels::findPageByLabel() {
    QFETCH(QString, label);
    QFETCH(int, group);
    QFETCH(int, page);
    const Project project =
        labelledProject(kThreeThenGroup, {"Вопросы по истории", "Пустая группа"});
    QCOMPARE(project.findPageByLabel(label, group), page);
}

// A damaged file may name a group the table does not hold: the page keeps its
// number instead of reaching past the table.
void TestPageLabels::pageOfMissingGroupKeepsNumber() {
    // There are no groups at all, so group 42 lies past the whole table.
    const Project project = labelledProject({-1, 42}, {});
    // Page 2 is numbered among the pages of group 42, so it also gets 1, like ungrouped page 1,
    // and its caption keeps a grouped page's trailing space.
    QCOMPARE(project.DisplayNumber(2), 1);
    QCOMPARE(project.Questions.Pages[2].Name, QStringLiteral("1"));
    QCOMPARE(project.tabCaption(2), QStringLiteral("1 "));
    // The page is found by its number within group 42.
    QCOMPARE(project.findPageByLabel("1", 42), 2);
}

QTEST_APPLESS_MAIN(TestPageLabels)
#include "test_pagelabels.moc"
