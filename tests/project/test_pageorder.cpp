/*
 * Checks deletePage, MovePage and addPage on both the page records and the page folders on disk.
 * Fixture gives each page a record whose Value is 100 times its starting number and a folder
 * holding an origin file with that number, so after any operation folderOrigins and recordOrigins
 * show which original page sits in each slot, 0 marking a slot with no origin. checkIndexes then
 * checks that each Index matches its slot and that no stray folder is left. Further tests cover
 * the final page marked by Last and an anchor of -1, the pruning of groups, script entries past
 * ScriptCount and the struct.ini files rewritten while renumbering.
 */
#include "platform/codepage.h"
#include "platform/inifile.h"
#include "project/files/pagefolders.h"
#include "project/model/pageorder.h"
#include "project/model/project.h"
#include "project/model/questiongroups.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zl;

namespace {

// A project of `count` pages whose folders each hold a file naming the page
// they were made for, so a test can follow a folder through renumbering.
struct Fixture {
    // root is declared before folders, so the temporary directory exists when folders is built
    // from its path; members are built in declaration order, so swapping them would call path() on
    // an unbuilt directory.
    QTemporaryDir root;
    Project project;
    PageFolders folders{root.path()};

    explicit Fixture(int count) {
        project.Questions.Count = count;
        project.Questions.fitPages();
        for (int p = 1; p <= count; ++p) {
            PageRecord& page = project.Questions.Pages[p];
            page = PageRecord{};
            page.Index = p;
            // Page 3 holds 300, which recordOrigins divides back to 3.
            page.Value = 100 * p;
            QDir().mkpath(folders.folderOf(p));
            QFile file(folders.folderOf(p) + "/origin");
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray::number(p));
        }
        // Names are set once all records are in place, so tests can compare page names after an
        // operation.
        project.RefreshPageLabels();
    }

    // The original page number in each page's folder and record, in order.
    QList<int> folderOrigins() const {
        QList<int> origins;
        for (int p = 1; p <= project.Questions.Count; ++p) {
            QFile file(folders.folderOf(p) + "/origin");
            // A slot whose folder has no origin file reads as 0, as for a page never saved or just
            // added.
            origins << (file.open(QIODevice::ReadOnly) ? file.readAll().toInt() : 0);
        }
        return origins;
    }
    QList<int> recordOrigins() const {
        QList<int> origins;
        for (int p = 1; p <= project.Questions.Count; ++p)
            origins << project.Questions.Pages[p].Value / 100;
        return origins;
    }
    void checkIndexes() const {
        for (int p = 1; p <= project.Questions.Count; ++p)
            QCOMPARE(project.Questions.Pages[p].Index, p);
        // After renumbering no folder may remain one past the last page, nor any folder named
        // temp.
        QVERIFY(!QFileInfo::exists(folders.folderOf(project.Questions.Count + 1)));
        QVERIFY(!QFileInfo::exists(folders.folderOf("temp")));
    }
};

} // namespace

class TestPageOrder : public QObject {
    Q_OBJECT

private slots:
    void deletingPage2Of4() {
        Fixture f(4);
        // Deleting page 2 of 4 shifts pages 3 and 4 down, folders and records alike, giving {1, 3,
        // 4}.
        deletePage(f.project, f.folders, 2);
        QCOMPARE(f.project.Questions.Count, 3);
        QCOMPARE(f.folderOrigins(), QList<int>({1, 3, 4}));
        QCOMPARE(f.recordOrigins(), QList<int>({1, 3, 4}));
        f.checkIndexes();
        // Slot 3 now holds the old page 4, and its name must be renewed to "3".
        QCOMPARE(f.project.Questions.Pages[3].Name, "3");
    }

    void deletingAPageBeforeTheFinalPageFollowsIt() {
        Fixture f(4);
        // Page 4 is made the final page by an anchor of -1 and Last = 4.
        f.project.Questions.Pages[4].Anchor = -1;
        f.project.Questions.Last = 4;
        deletePage(f.project, f.folders, 1);
        // Deleting page 1 moves the final page to slot 3, and Last and the anchor follow it.
        QCOMPARE(f.project.Questions.Last, 3);
        QCOMPARE(f.project.Questions.Pages[3].Anchor, -1);
    }

    void deletingTheFinalPageClearsLast() {
        Fixture f(3);
        f.project.Questions.Pages[3].Anchor = -1;
        f.project.Questions.Last = 3;
        deletePage(f.project, f.folders, 3);
        // Deleting the final page itself leaves no final page, so Last drops to 0.
        QCOMPARE(f.project.Questions.Last, 0);
        // The next page is an ordinary last page, not put before a final one.
        QCOMPARE(addPage(f.project, f.folders), 3);
        QCOMPARE(f.project.Questions.Last, 0);
    }

    // Three pages, three groups; page `deleted` goes. Groups: A of page 1,
    // B without pages, C of page 3. The project keeps no more groups than
    // pages, so that its file opens again: an empty group goes, the last
    // first.
    void deletingAPageKeepsGroupsWithinPages_data() {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QList<int>>("pageGroups");
        // Deleting page 2 drops the empty group B, leaving two groups for two pages, and C moves
        // from index 2 to 1.
        QTest::newRow("the page without group") << 2 << QStringList{"A", "C"} << QList<int>{0, 1};
        // Deleting page 3 empties C as well; of the two empty groups the last, C, goes and B
        // stays, leaving page 2 ungrouped.
        QTest::newRow("a page of a group") << 3 << QStringList{"A", "B"} << QList<int>{0, -1};
    }
    void deletingAPageKeepsGroupsWithinPages() {
        QFETCH(int, deleted);
        QFETCH(QStringList, groups);
        QFETCH(QList<int>, pageGroups);
        Fixture f(3);
        for (const char* name : {"A", "B", "C"})
            addGroup(f.project, name, 0);
        addPagesToGroup(f.project, 0, {1});
        addPagesToGroup(f.project, 2, {3});
        deletePage(f.project, f.folders, deleted);
        QStringList names;
        for (int g = 0; g < f.project.GroupCount; ++g)
            names << f.project.Groups[g].Name;
        QCOMPARE(names, groups);
        QList<int> groupsOfPages;
        for (int p = 1; p <= f.project.Questions.Count; ++p)
            groupsOfPages << f.project.Questions.Pages[p].Group;
        QCOMPARE(groupsOfPages, pageGroups);
    }

    void deletingKeepsUserPlaceholders() {
        Fixture f(3);
        // ScriptCount stays 23 while entry 23, just past it, already holds a name; deleting a page
        // must neither count that entry nor overwrite it.
        f.project.ScriptCount = 23;
        f.project.Scripts.resize(27);
        f.project.Scripts[23].Name = "#Мой#";
        deletePage(f.project, f.folders, 2);
        QCOMPARE(f.project.ScriptCount, 23);
        QCOMPARE(f.project.Scripts[23].Name, "#Мой#");
    }

    void movingPages_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("order");
        // Page 2 leaves its slot, pages 3 and 4 shift down and it lands in slot 4.
        QTest::newRow("2 onto 4 of 5") << 2 << 4 << QList<int>({1, 3, 4, 2, 5});
        // Moving backwards shifts pages 2 and 3 up instead.
        QTest::newRow("4 onto 2 of 5") << 4 << 2 << QList<int>({1, 4, 2, 3, 5});
        QTest::newRow("first to last") << 1 << 5 << QList<int>({2, 3, 4, 5, 1});
        QTest::newRow("last to first") << 5 << 1 << QList<int>({5, 1, 2, 3, 4});
    }
    void movingPages() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, order);
        Fixture f(5);
        // The moved page gets a group and PanelIf, so the test sees its whole record, not only its
        // folder, reach the target slot.
        f.project.Questions.Pages[from].Group = 0;
        f.project.Questions.Pages[from].PanelIf = true;
        MovePage(f.project, f.folders, from, to);
        QCOMPARE(f.folderOrigins(), order);
        QCOMPARE(f.recordOrigins(), order);
        f.checkIndexes();
        QCOMPARE(f.project.Questions.Pages[to].Group, 0);
        QVERIFY(f.project.Questions.Pages[to].PanelIf);
    }

    void movingAPageNeverSaved() {
        Fixture f(3);
        // Page 2's folder is removed, as a page never saved would have none.
        DeleteTreeOf(f.folders.folderOf(2));
        MovePage(f.project, f.folders, 2, 3);
        // Page 3's folder moves to slot 2, and the moved page brings no folder to slot 3, which
        // reads 0.
        QCOMPARE(f.folderOrigins(), QList<int>({1, 3, 0}));
    }

    void addingWithoutFinalPage() {
        Fixture f(2);
        // With no final page the new page is appended as page 3, ungrouped and named "3".
        QCOMPARE(addPage(f.project, f.folders), 3);
        const PageRecord& page = f.project.Questions.Pages[3];
        QCOMPARE(page.Index, 3);
        QCOMPARE(page.Group, -1);
        QCOMPARE(page.Name, "3");
    }

    void addingGoesBeforeTheFinalPage() {
        Fixture f(3);
        f.project.Questions.Pages[3].Anchor = -1;
        f.project.Questions.Last = 3;
        // addPage returns the new page's number, 3, the slot the final page left when it moved to
        // 4.
        QCOMPARE(addPage(f.project, f.folders), 3);
        QCOMPARE(f.project.Questions.Count, 4);
        QCOMPARE(f.project.Questions.Last, 4);
        QCOMPARE(f.project.Questions.Pages[4].Anchor, -1);
        QCOMPARE(f.project.Questions.Pages[4].Value, 300);
        // The new page starts from a cleared record with Value 0.
        QCOMPARE(f.project.Questions.Pages[3].Value, 0);
        // The final page's files moved with it; the new page has none yet.
        QCOMPARE(f.folderOrigins(), QList<int>({1, 2, 0, 3}));
        f.checkIndexes();
    }

    // Each page file names its page and holds an anchor "always be p" (the
    // final page's anchor is -1), and a section of another type whose quoted
    // value must come through untouched.
    void renumberedPageFilesNameTheirPage_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QList<int>>("origins");
        QTest::newRow("move 2 onto 4") << "move 2 4" << QList<int>({1, 3, 4, 2, 5});
        QTest::newRow("move 4 onto 2") << "move 4 2" << QList<int>({1, 4, 2, 3, 5});
        QTest::newRow("add before the final page") << "add" << QList<int>({1, 2, 3, 4, 0, 5});
        QTest::newRow("delete 2") << "delete 2" << QList<int>({1, 3, 4, 5});
    }
    void renumberedPageFilesNameTheirPage() {
        QFETCH(QString, operation);
        QFETCH(QList<int>, origins);
        Fixture f(5);
        // Page 5 is final, so its anchor is -1; every other page's anchor is its own number.
        f.project.Questions.Last = 5;
        for (int p = 1; p <= 5; ++p) {
            const int anchor = p == 5 ? -1 : p;
            f.project.Questions.Pages[p].Anchor = anchor;
            IniFile page(f.folders.folderOf(p) + "/struct.ini");
            page.writeString("Info", "Version", "2.0");
            // NowQuestion holds the page number that renumbering must rewrite.
            page.writeInteger("Info", "NowQuestion", p);
            page.writeInteger("Info", "AllComponents", 2);
            page.writeString("0", "Type", "TTextLabel");
            page.writeString("0", "Caption", "\"Да\" или \"Нет\"");
            page.writeString("1", "Type", "TAnchor");
            page.writeInteger("1", "Anchor", anchor);
            QVERIFY(page.save());
        }
        // The operation is read as words: a verb, then page numbers for move and delete.
        const QStringList words = operation.split(' ');
        if (words[0] == "move")
            MovePage(f.project, f.folders, words[1].toInt(), words[2].toInt());
        else if (words[0] == "add")
            addPage(f.project, f.folders);
        else
            deletePage(f.project, f.folders, words[1].toInt());

        QCOMPARE(f.folderOrigins(), origins);
        for (int p = 1; p <= f.project.Questions.Count; ++p) {
            const QString file = f.folders.folderOf(p) + "/struct.ini";
            if (origins[p - 1] == 0) {
                // A page never saved gets no file from the renumbering.
                QVERIFY(!QFileInfo::exists(file));
                continue;
            }
            const IniFile page(file);
            // Each file must name its new slot; after "move 2 4" the file from page 2 sits in slot
            // 4 and reads NowQuestion 4.
            QCOMPARE(page.readInteger("Info", "NowQuestion", 0), p);
            const int anchor = page.readInteger("1", "Anchor", 0);
            QCOMPARE(anchor, f.project.Questions.Pages[p].Anchor);
            // The file's anchor must match the record and be -1 only in the slot Last names; after
            // "add" the final page's file in slot 6 reads -1.
            QCOMPARE(anchor, p == f.project.Questions.Last ? -1 : p);
            QFile raw(file);
            QVERIFY(raw.open(QIODevice::ReadOnly));
            // The check is on raw bytes encoded by toCp1251 and ending in CRLF, so any change of
            // encoding, quoting or line ending fails it.
            QVERIFY(
                raw.readAll().contains(toCp1251(QStringLiteral("Caption=\"Да\" или \"Нет\"\r\n"))));
        }
    }

private:
    // Removes a page folder and everything in it, as if the page's files were never written.
    static void DeleteTreeOf(const QString& folder) { QDir(folder).removeRecursively(); }
};

QTEST_GUILESS_MAIN(TestPageOrder)
#include "test_pageorder.moc"
