#include "pagefixture.h"

#include "components/roles/anchor.h"
#include "components/roles/group.h"
#include "components/roles/universalbutton.h"
#include "editor/commands/groupcommands.h"
#include "editor/pages/pagemanager.h"
#include "editor/window/pagetabs.h"
#include "platform/inifile.h"
#include "project/files/pagefile.h"
#include "project/files/pagefolders.h"
#include "project/model/project.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;

// A test of `count` pages, page `current` on the canvas.
void makePages(PageFixture& page, int count, int current) {
    for (int p = 1; p < count; ++p)
        page.form->pageManager().addPage();
    page.form->pageTabs()->setCurrentIndex(current - 1);
}

// How the author closes the group dialog.
enum class Closing { Ok, Escape, CloseButton };

void closeLater(QuestionGroupsDialog& form, Closing closing) {
    QTimer::singleShot(0, &form, [&form, closing] {
        switch (closing) {
        case Closing::Ok:
            form.okButton()->click();
            break;
        case Closing::Escape:
            QTest::keyClick(&form, Qt::Key_Escape);
            break;
        case Closing::CloseButton:
            form.close();
            break;
        }
    });
}

// In the group dialog: a new group "Пул" that takes the free pages shown as
// `labels`; then the dialog is closed.
std::function<void(QuestionGroupsDialog&)> makePool(PageFixture& page, const QStringList& labels,
                                                    Closing closing = Closing::Ok, int shown = 1) {
    return [=, &page](QuestionGroupsDialog& form) {
        page.dialogs().textAnswers.enqueue(QStringLiteral("Пул"));
        form.addGroup();
        for (int row = 0; row < form.freePageList()->count(); ++row) {
            QListWidgetItem* item = form.freePageList()->item(row);
            item->setSelected(labels.contains(item->text()));
        }
        form.tree()->setCurrentItem(form.tree()->topLevelItem(0));
        form.addPages();
        form.shownCount()->setValue(shown);
        closeLater(form, closing);
    };
}

QString typeOfSection(const PageFixture& page, int p, int section) {
    const IniFile ini(PageFolders(page.form->workingDirectory()).folderOf(p) + "/struct.ini");
    return ini.readString(QString::number(section), "Type");
}

// The actions a section of page p's file holds, by its ActionCount.
QStringList actionsOfSection(const PageFixture& page, int p, int section) {
    const IniFile ini(PageFolders(page.form->workingDirectory()).folderOf(p) + "/struct.ini");
    return readActionList(ini, QString::number(section), "ActionCount");
}

TGroup* groupingOnCanvas(const PageFixture& page) {
    for (Component* component : page.editor().components()) {
        if (auto* grouping = qobject_cast<TGroup*>(component))
            return grouping;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Closing)

class TestGroupEditing : public QObject {
    Q_OBJECT

private slots:
    // The dialog has nothing to cancel: however it is closed, the groups
    // stand, in the project, in the page files and on the tabs.
    void everyWayOfClosingKeepsTheGroups_data() {
        QTest::addColumn<Closing>("closing");
        QTest::newRow("OK") << Closing::Ok;
        QTest::newRow("Escape") << Closing::Escape;
        QTest::newRow("the window's close button") << Closing::CloseButton;
    }
    void everyWayOfClosingKeepsTheGroups() {
        QFETCH(Closing, closing);
        PageFixture page;
        makePages(page, 3, 2);
        editQuestionGroups(*page.form, makePool(page, {"2", "3"}, closing));
        const Project& project = page.form->project();
        QCOMPARE(project.GroupCount, 1);
        QCOMPARE(project.Questions.Pages[2].Group, 0);
        QCOMPARE(project.Questions.Pages[3].Group, 0);
        QCOMPARE(typeOfSection(page, 3, 0), QString("TGroup"));
        const QList<PageTabLook> looks = page.form->pageTabs()->looks();
        QCOMPARE(looks[1].caption, QString("Пул "));
        QCOMPARE(looks[2].caption, QString("2 "));
        QVERIFY(looks[1].groupColor.has_value());
        QCOMPARE(*looks[1].groupColor, project.Groups[0].Color);
        // The current page is shown as its file now holds it.
        TGroup* grouping = groupingOnCanvas(page);
        QVERIFY(grouping);
        QCOMPARE(grouping->caption(), QString("Пул"));
    }

    // A jump to a group is stored with the group's name: renaming the group
    // relabels it in the page files at once, not when its list is opened.
    void renamingAGroupRelabelsTheJumpsToIt() {
        PageFixture page;
        makePages(page, 3, 1);
        auto* button =
            static_cast<TUniversalButton*>(page.place(T::UniversalButton, {20, 20}, {160, 50}));
        QVERIFY(button);
        ActionList list = button->actionList();
        list.actions = QStringList{"Next", "Gotoвопросу №2"};
        list.tag = 2;
        button->setActionList(list);
        editQuestionGroups(*page.form, makePool(page, {"2", "3"}));
        QCOMPARE(actionsOfSection(page, 1, 0), (QStringList{"Next", "Gotoгруппе 'Пул'"}));

        editQuestionGroups(*page.form, [&](QuestionGroupsDialog& form) {
            page.dialogs().textAnswers.enqueue(QStringLiteral("Опрос"));
            form.selectGroup(0);
            form.renameGroup();
            closeLater(form, Closing::Escape);
        });
        QCOMPARE(actionsOfSection(page, 1, 0), (QStringList{"Next", "Gotoгруппе 'Опрос'"}));
        // The page on the canvas shows its list as its file holds it.
        auto* shown = qobject_cast<TUniversalButton*>(page.editor().components().value(0));
        QVERIFY(shown);
        QCOMPARE(shown->actionList().actions.value(1), QString("Gotoгруппе 'Опрос'"));
    }

    // Deleting the grouping of the group's first page: the next page takes
    // the name, the count and shown count follow.
    void deletingTheGroupingTakesThePageOut() {
        PageFixture page;
        makePages(page, 3, 2);
        editQuestionGroups(*page.form, makePool(page, {"2", "3"}, Closing::Ok, 2));
        TGroup* grouping = groupingOnCanvas(page);
        QVERIFY(grouping);
        page.click(grouping->bounds().topLeft() + QPoint(4, 4));
        QTest::keyClick(page.editor().keyField(), Qt::Key_Delete);
        QVERIFY(!groupingOnCanvas(page));
        const Project& project = page.form->project();
        QCOMPARE(project.Questions.Pages[2].Group, -1);
        const QuestionGroup& group = project.Groups[0];
        QCOMPARE(group.QParent, 3);
        QCOMPARE(group.Count, 1);
        QCOMPARE(group.Vis, 1);
        QCOMPARE(page.form->pageTabs()->looks()[2].caption, QString("Пул "));
        QCOMPARE(page.form->pageTabs()->looks()[1].caption, QString("2"));
    }

    // Page 4 holds an anchor at its place, 4; once pages 2 and 3 form a
    // group it is the second ungrouped page, and OK anchors it there, in the
    // page table and in its file. Pages without an anchor stay unanchored.
    void okAnchorsOnlyThePagesWithAnAnchor() {
        PageFixture page;
        makePages(page, 5, 4);
        auto* anchor = static_cast<TAnchor*>(page.place(T::Anchor, {20, 20}, {160, 40}));
        QVERIFY(anchor);
        QCOMPARE(anchor->anchor(), 4);
        editQuestionGroups(*page.form, makePool(page, {"2", "3"}));
        const Project& project = page.form->project();
        QCOMPARE(project.Questions.Pages[4].Anchor, 2);
        const IniFile ini(PageFolders(page.form->workingDirectory()).folderOf(4) + "/struct.ini");
        QCOMPARE(ini.readInteger("0", "Anchor", 0), 2);
        for (int p : {1, 2, 3, 5})
            QCOMPARE(project.Questions.Pages[p].Anchor, 0);
        auto* shown = qobject_cast<TAnchor*>(page.editor().components().value(0));
        QVERIFY(shown);
        QCOMPARE(shown->anchor(), 2);
    }
};

QTEST_MAIN(TestGroupEditing)
#include "test_groupediting.moc"
