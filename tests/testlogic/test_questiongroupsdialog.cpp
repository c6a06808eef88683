/*
 * Exercises the question groups dialog, which edits the Project it is given in place. withGroups
 * builds a project from page kinds and "add"/"join" operations, and the other helpers read the
 * tree and the free page list back as strings or select entries in them. The tests call the
 * dialog's actions directly (addGroup, renameGroup, deleteGroup, addPages, removePages,
 * chooseColor). A ScriptedDialogService::Scope queues the answers to the text boxes, questions and
 * colour pickers those actions open, and records what each one showed. Its answers must be queued
 * before the action is called, because each action asks synchronously.
 */
#include "platform/gui/guiconvert.h"
#include "platform/gui/scripteddialogservice.h"
#include "platform/inifile.h"
#include "project/files/projectsettings.h"
#include "project/model/actionmodel.h"
#include "project/model/questiongroups.h"
#include "testlogic/questiongroupsdialog.h"

#include "project/projectlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace zl;

namespace {

// What each name box asked, as "title|prompt|proposed".
QStringList textQueries(const ScriptedDialogService& dialogs) {
    // Joining the fields with '|' lets callers split them again with QString::section. A title or
    // prompt that itself contains '|' would shift the fields.
    QStringList asked;
    for (const ScriptedDialogService::TextQuery& query : dialogs.textQueries)
        asked << query.title + '|' + query.prompt + '|' + query.text;
    return asked;
}

// The tree as text: each group by name, its pages by display number.
QStringList treeText(const QuestionGroupsDialog& form) {
    // A group with no pages gives "A: ", with a trailing space, because joining an empty list
    // yields an empty string. A group with two pages gives, for example, "B: 1,2".
    QStringList lines;
    const QTreeWidget* tree = form.tree();
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
        const QTreeWidgetItem* node = tree->topLevelItem(top);
        QStringList children;
        for (int child = 0; child < node->childCount(); ++child)
            children << node->child(child)->text(0);
        lines << node->text(0) + ": " + children.join(',');
    }
    return lines;
}

QStringList freeList(const QuestionGroupsDialog& form) {
    // The entries come back in list order, as the labels the list shows, not as page indices.
    QStringList items;
    for (int row = 0; row < form.freePageList()->count(); ++row)
        items << form.freePageList()->item(row)->text();
    return items;
}

void selectFree(QuestionGroupsDialog& form, const QStringList& labels) {
    // The old selection is cleared first, so nothing chosen earlier carries into the next
    // addPages. Labels that match no row are ignored.
    form.freePageList()->clearSelection();
    for (int row = 0; row < form.freePageList()->count(); ++row) {
        QListWidgetItem* item = form.freePageList()->item(row);
        if (labels.contains(item->text()))
            item->setSelected(true);
    }
}

void selectTreeNode(QuestionGroupsDialog& form, int group, int child = -1) {
    // With the default child of -1 the group's own node becomes current; otherwise the page node
    // at that child index does.
    QTreeWidgetItem* node = form.tree()->topLevelItem(group);
    form.tree()->setCurrentItem(child < 0 ? node : node->child(child));
}

Project withGroups(const QString& kinds, const QStringList& operations) {
    // Each operation is split on spaces. "add NAME" adds a group with colour value 255, and any
    // other first word is taken as "join G p1,p2,…": words[2] is split on commas. For example,
    // "join 1 3,4" adds pages 3 and 4 to group 1.
    Project project = projectOf(kinds);
    for (const QString& operation : operations) {
        const QStringList words = operation.split(' ');
        if (words[0] == "add") {
            addGroup(project, words[1], 255);
        } else {
            QList<int> pages;
            for (const QString& n : words[2].split(','))
                pages << n.toInt();
            addPagesToGroup(project, words[1].toInt(), pages);
        }
    }
    return project;
}

} // namespace

class TestQuestionGroupsDialog : public QObject {
    Q_OBJECT

private slots:
    void opensAtTheCurrentPagesGroup() {
        // Pages 3 and 4 join group B (index 1), and the current page is 4. The dialog should
        // therefore open on group 1, show B's pages as 1 and 2, and leave pages 1 and 2 in the
        // free list as "1" and "2".
        Project project = withGroups("QQQQ", {"add A", "add B", "join 1 3,4"});
        project.CurrentPage = 4;
        QuestionGroupsDialog form(project);
        QCOMPARE(form.windowTitle(), QString("Настройка групп вопросов. Текущая страница №4"));
        QCOMPARE(form.currentGroup(), 1);
        QCOMPARE(form.tree()->currentItem()->text(0), QString("B"));
        QCOMPARE(treeText(form), (QStringList{"A: ", "B: 1,2"}));
        QCOMPARE(freeList(form), (QStringList{"1", "2"}));
        // Recolouring of the tree starts switched on.
        QVERIFY(form.recolorTree()->isChecked());
    }

    // Every change is made as the author makes it: the dialog closes with
    // OK alone and has nothing to cancel.
    void closesWithOkAlone() {
        Project project = projectOf("QQ");
        QuestionGroupsDialog form(project);
        QStringList captions;
        // Buttons with an empty caption are skipped, so only the captioned buttons must come down
        // to a single OK.
        for (const QPushButton* button : form.findChildren<QPushButton*>()) {
            if (!button->text().isEmpty())
                captions << button->text();
        }
        QCOMPARE(captions, QStringList{"OK"});
        QVERIFY(form.okButton()->isDefault());
    }

    // Which controls the author can use. Columns: pages, groups, the group
    // shown, and the expected state of the radio buttons, the number box
    // (with its maximum), the tree, the free list and the arrows.
    void controlStates_data() {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<bool>("choices");
        QTest::addColumn<bool>("number");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("lists");
        // The rows show that the radio buttons and the count box are off when the shown group has
        // no question pages ('D' pages are not counted) and on when it has two. The count box's
        // maximum is the number of question pages, but 1 when there are none. The tree, the free
        // list and the arrows need only some group to exist.
        QTest::newRow("no groups") << "QQ" << QStringList{} << false << false << 1 << false;
        QTest::newRow("empty group") << "QQ" << QStringList{"add A"} << false << false << 1 << true;
        QTest::newRow("two pages")
            << "QQQ" << QStringList{"add A", "join 0 1,3"} << true << true << 2 << true;
        QTest::newRow("descriptions do not count")
            << "QDQ" << QStringList{"add A", "join 0 1,2,3"} << true << true << 2 << true;
        QTest::newRow("only descriptions")
            << "DDQ" << QStringList{"add A", "join 0 1,2"} << false << false << 1 << true;
    }
    void controlStates() {
        QFETCH(QString, kinds);
        QFETCH(QStringList, operations);
        QFETCH(bool, choices);
        QFETCH(bool, number);
        QFETCH(int, maximum);
        QFETCH(bool, lists);
        Project project = withGroups(kinds, operations);
        QuestionGroupsDialog form(project);
        QCOMPARE(form.randomChoice()->isEnabled(), choices);
        QCOMPARE(form.sequentialChoice()->isEnabled(), choices);
        QCOMPARE(form.shownCount()->isEnabled(), number);
        QCOMPARE(form.shownCount()->maximum(), maximum);
        QCOMPARE(form.tree()->isEnabled(), lists);
        QCOMPARE(form.freePageList()->isEnabled(), lists);
        QCOMPARE(form.addPagesButton()->isEnabled(), lists);
        QCOMPARE(form.removePagesButton()->isEnabled(), lists);
    }

    // Adding groups: the names proposed, the answers, and what the author
    // is told.
    void addGroup_data() {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QList<std::optional<QString>>>("answers");
        QTest::addColumn<QStringList>("proposed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("groups");
        using Answers = QList<std::optional<QString>>;
        // The same duplicate-name message is expected both here and when renaming.
        const QString duplicate = "Группа с таким названием уже существует, введите другое имя!";
        QTest::newRow("first group")
            << "QQQ" << QStringList{} << Answers{"Группа 1"} << QStringList{"Группа 1"}
            << QStringList{} << QStringList{"Группа 1"};
        // The existing groups use numbers 1 and 3, so the proposal fills the gap with 2. The
        // nullopt answer cancels, and no group is added.
        QTest::newRow("the gap is proposed")
            << "QQQ" << QStringList{"Группа 1", "Группа 3"} << Answers{std::nullopt}
            << QStringList{"Группа 2"} << QStringList{} << QStringList{"Группа 1", "Группа 3"};
        // The first answer repeats a taken name. The author is told so and asked again with the
        // next number proposed, and the second answer is used.
        QTest::newRow("a taken name: asked again with the next number")
            << "QQQ" << QStringList{"Группа 1"} << Answers{"Группа 1", "Свой"}
            << QStringList{"Группа 2", "Группа 3"} << QStringList{duplicate}
            << QStringList{"Группа 1", "Свой"};
        // An empty answer ends the action without a message and without adding a group.
        QTest::newRow("an empty name stops")
            << "QQ" << QStringList{} << Answers{""} << QStringList{"Группа 1"} << QStringList{}
            << QStringList{};
        // With as many groups as pages, the action refuses before opening any text box, so no
        // proposal is recorded.
        QTest::newRow("three pages, three groups: refused")
            << "QQQ" << QStringList{"Группа 1", "Группа 2", "Группа 3"} << Answers{}
            << QStringList{}
            << QStringList{"Количество групп не может превышать общего количества страниц!"}
            << QStringList{"Группа 1", "Группа 2", "Группа 3"};
    }
    void addGroup() {
        QFETCH(QString, kinds);
        QFETCH(QStringList, existing);
        QFETCH(QList<std::optional<QString>>, answers);
        QFETCH(QStringList, proposed);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, groups);
        ScriptedDialogService::Scope dialogs;
        Project project = projectOf(kinds);
        // The zl:: prefix is needed because inside this class the addGroup slot would otherwise
        // hide the free function of the same name.
        for (const QString& name : existing)
            zl::addGroup(project, name, 0);
        QuestionGroupsDialog form(project);
        dialogs->textAnswers.append(answers);
        form.addGroup();
        QStringList shownProposals;
        for (const QString& asked : textQueries(*dialogs)) {
            // Every text box opened by addGroup has the same title and prompt; only the proposed
            // name varies from row to row.
            QCOMPARE(asked.section('|', 0, 1),
                     QString("Создание новой группы|Введите название группы:"));
            shownProposals << asked.section('|', 2);
        }
        QCOMPARE(shownProposals, proposed);
        QCOMPARE(dialogs->texts(), messages);
        QStringList listed;
        for (int row = 0; row < form.groupList()->count(); ++row)
            listed << form.groupList()->itemText(row);
        QCOMPARE(listed, groups);
        // A group was created only when the combo box lists more names than existed before. The
        // new group must then be current, last in the list, chosen at random, show one page and
        // have a colour within the checked range.
        if (groups.size() > existing.size()) {
            QCOMPARE(form.currentGroup(), int(groups.size()) - 1);
            const QuestionGroup& added = project.Groups[form.currentGroup()];
            QVERIFY(added.Random);
            QCOMPARE(added.Vis, 1);
            QVERIFY(added.Color >= 0 && added.Color < 16581375);
        }
    }

    void renameGroup_data() {
        QTest::addColumn<QList<std::optional<QString>>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("names");
        using Answers = QList<std::optional<QString>>;
        // Pages 2 and 3 are in A and page 4 is in B. The expected names show each group's first
        // page carrying the group's name, so renaming A changes the name of page 2.
        QTest::newRow("new name") << Answers{"История"} << QStringList{}
                                  << QStringList{"1", "История", "2", "B"};
        QTest::newRow("cancel") << Answers{std::nullopt} << QStringList{}
                                << QStringList{"1", "A", "2", "B"};
        // The name of the other group is refused with the duplicate message, the box is asked
        // again, and "C" is taken.
        QTest::newRow("another group's name, then a free one")
            << Answers{"B", "C"}
            << QStringList{"Группа с таким названием уже существует, введите другое имя!"}
            << QStringList{"1", "C", "2", "B"};
    }
    void renameGroup() {
        QFETCH(QList<std::optional<QString>>, answers);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, names);
        ScriptedDialogService::Scope dialogs;
        Project project = withGroups("QQQQ", {"add A", "add B", "join 0 2,3", "join 1 4"});
        QuestionGroupsDialog form(project);
        dialogs->textAnswers.append(answers);
        form.selectGroup(0);
        form.renameGroup();
        // The rename box proposes the group's current name, here A.
        QCOMPARE(textQueries(*dialogs).first(),
                 QString("Переименование группы|Введите новое название группы:|A"));
        QCOMPARE(dialogs->texts(), messages);
        QStringList pageNames;
        for (int p = 1; p <= 4; ++p)
            pageNames << project.Questions.Pages[p].Name;
        QCOMPARE(pageNames, names);
        // The combo box entry and the tree's top node must both follow the new name.
        QCOMPARE(form.groupList()->itemText(0), project.Groups[0].Name);
        QCOMPARE(form.tree()->topLevelItem(0)->text(0), project.Groups[0].Name);
        // Jumps to the group are labelled by its name as it now is.
        QCOMPARE(targetLabel(project, 2), "группе '" + project.Groups[0].Name + "'");
    }

    void deleteGroup_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QList<int>>("groups");
        // Answering yes removes B: its page 2 becomes ungrouped (-1), and C's pages drop from
        // group index 2 to 1 because the later groups shift down. Answering no leaves every index
        // as it was.
        QTest::newRow("yes") << int(Answer::Yes) << QStringList{"A: 1", "C: 1"}
                             << QList<int>{0, -1, 1, -1};
        QTest::newRow("no") << int(Answer::No) << QStringList{"A: 1", "B: 1", "C: 1"}
                            << QList<int>{0, 1, 2, -1};
    }
    void deleteGroup() {
        QFETCH(int, answer);
        QFETCH(QStringList, tree);
        QFETCH(QList<int>, groups);
        ScriptedDialogService::Scope dialogs;
        // The confirmation answer is queued before deleteGroup, because the question is asked
        // during that call.
        dialogs->answers.enqueue(Answer(answer));
        Project project =
            withGroups("QQQQ", {"add A", "add B", "add C", "join 0 1", "join 1 2", "join 2 3"});
        QuestionGroupsDialog form(project);
        form.selectGroup(1);
        form.deleteGroup();
        QCOMPARE(dialogs->texts(), QStringList{"Вы действительно хотите удалить группу \"B\"?!"});
        QCOMPARE(treeText(form), tree);
        QList<int> pageGroups;
        for (int p = 1; p <= 4; ++p)
            pageGroups << project.Questions.Pages[p].Group;
        QCOMPARE(pageGroups, groups);
        // After a deletion the current group falls back to index 0; after a refusal it stays at 1.
        QCOMPARE(form.currentGroup(), answer == int(Answer::Yes) ? 0 : 1);
    }

    // Adding pages 4 and 2 (shown as 4 and 2 among the free pages): the
    // pages that join are the ones chosen, though each one joining renames
    // the pages after it.
    void addPagesByTheirNumbers() {
        ScriptedDialogService::Scope dialogs;
        Project project = withGroups("QQQQQ", {"add A"});
        QuestionGroupsDialog form(project);
        // Among free pages 1 to 5, labels "2" and "4" are pages 2 and 4, and an empty message list
        // is expected.
        selectFree(form, {"2", "4"});
        selectTreeNode(form, 0);
        form.addPages();
        QVERIFY(dialogs->texts().isEmpty());
        QCOMPARE(treeText(form), QStringList{"A: 1,2"});
        // QParent holds the group's first page, here page 2. Page 4 then shows as the group's
        // second page, named "2".
        QCOMPARE(project.Groups[0].QParent, 2);
        QCOMPARE(project.Questions.Pages[4].Group, 0);
        QCOMPARE(project.Questions.Pages[4].Name, QString("2"));
        // Pages 1, 3 and 5 are still free and now show as "1", "2" and "3".
        QCOMPARE(freeList(form), (QStringList{"1", "2", "3"}));
    }

    void addPagesNeedsPagesAndAGroup_data() {
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<bool>("node");
        QTest::addColumn<QString>("message");
        // Each row lacks one precondition. Each must produce its own message and leave group A
        // empty.
        QTest::newRow("no page") << QStringList{} << true
                                 << "Укажите какие вопросы добавить в группу!";
        QTest::newRow("no group") << QStringList{"1"} << false
                                  << "Укажите в какую группу добавить страницу(ы)!";
    }
    void addPagesNeedsPagesAndAGroup() {
        QFETCH(QStringList, pages);
        QFETCH(bool, node);
        QFETCH(QString, message);
        ScriptedDialogService::Scope dialogs;
        Project project = withGroups("QQ", {"add A"});
        QuestionGroupsDialog form(project);
        // The dialog opens with a group node current, so it is cleared here to test the case with
        // no group.
        form.tree()->setCurrentItem(nullptr);
        selectFree(form, pages);
        if (node)
            selectTreeNode(form, 0);
        form.addPages();
        QCOMPARE(dialogs->texts(), QStringList{message});
        QCOMPARE(treeText(form), QStringList{"A: "});
    }

    // Anchors follow display numbers: a grouping that would leave a page
    // anchored at a later place first among the ungrouped pages would make
    // it the start page, and is refused.
    void noGroupingTurnsAnAnchoredPageIntoTheStartPage() {
        ScriptedDialogService::Scope dialogs;
        Project project = withGroups("QQQQ", {"add A"});
        // The anchor is set before the dialog opens. Page 3 is then missing from the free list,
        // while page 4 keeps its label "4".
        project.Questions.Pages[3].Anchor = 3;
        QuestionGroupsDialog form(project);
        QCOMPARE(freeList(form), (QStringList{"1", "2", "4"}));
        selectFree(form, {"1", "2"});
        selectTreeNode(form, 0);
        // Grouping pages 1 and 2 would leave anchored page 3 first among the ungrouped pages. The
        // whole addition is refused, with one message and one beep, and neither page changes
        // group.
        form.addPages();
        QCOMPARE(dialogs->texts(),
                 QStringList{"Вопросы не добавлены в группу: страница №3 с компонентом \"Якорь\" "
                             "стала бы первой, то есть стартовой! Оставьте перед ней страницу вне "
                             "групп или удалите с неё якорь."});
        QCOMPARE(dialogs->beeps, 1);
        QCOMPARE(treeText(form), QStringList{"A: "});
        QCOMPARE(project.Questions.Pages[1].Group, -1);
        QCOMPARE(project.Questions.Pages[2].Group, -1);

        // With a page left before it, the pages join.
        selectFree(form, {"2"});
        selectTreeNode(form, 0);
        form.addPages();
        QCOMPARE(dialogs->texts().size(), 1);
        QCOMPARE(treeText(form), QStringList{"A: 1"});
        QCOMPARE(project.Questions.Pages[2].Group, 0);
    }

    void removePages_data() {
        QTest::addColumn<int>("child");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("free");
        // Group A holds pages 2, 3 and 4, shown as 1, 2 and 3. Removing its first page or its last
        // leaves two members and two free pages. Child -1 selects the group node, which empties
        // the group and frees all four pages.
        QTest::newRow("the first page") << 0 << QStringList{"A: 1,2"} << QStringList{"1", "2"};
        QTest::newRow("a later page") << 2 << QStringList{"A: 1,2"} << QStringList{"1", "2"};
        QTest::newRow("the whole group")
            << -1 << QStringList{"A: "} << QStringList{"1", "2", "3", "4"};
    }
    void removePages() {
        QFETCH(int, child);
        QFETCH(QStringList, tree);
        QFETCH(QStringList, free);
        Project project = withGroups("QQQQ", {"add A", "join 0 2,3,4"});
        QuestionGroupsDialog form(project);
        selectTreeNode(form, 0, child);
        form.removePages();
        QCOMPARE(treeText(form), tree);
        QCOMPARE(freeList(form), free);
        // Even when the group's first page is the one removed, the new first member takes the
        // group's name.
        const QList<int> members = pagesOfGroup(project, 0);
        if (!members.isEmpty())
            QCOMPARE(project.Questions.Pages[members.first()].Name, QString("A"));
    }

    void settingsOfTheShownGroup() {
        ScriptedDialogService::Scope dialogs;
        Project project = withGroups("QQQ", {"add A", "join 0 1,2,3"});
        QuestionGroupsDialog form(project);
        // The radio buttons and the count box write to the group as soon as they change, with no
        // OK needed.
        form.sequentialChoice()->setChecked(true);
        QVERIFY(!project.Groups[0].Random);
        form.shownCount()->setValue(3);
        QCOMPARE(project.Groups[0].Vis, 3);
        // A shown count of 0 is stored as 1.
        form.shownCount()->setValue(0);
        QCOMPARE(project.Groups[0].Vis, 1);

        // The picker opens with the group's current colour, which is 255 as withGroups set it. The
        // chosen colour is stored with toWinColor and painted on the group's tree node.
        dialogs->colorAnswers.enqueue(QColor(10, 20, 30));
        form.chooseColor();
        QCOMPARE(dialogs->colorsShown, QList<QColor>{toQColor(255)});
        QCOMPARE(project.Groups[0].Color, toWinColor(QColor(10, 20, 30)));
        QCOMPARE(form.tree()->topLevelItem(0)->foreground(0).color(), QColor(10, 20, 30));
        // Switching recolouring off removes the node's foreground brush instead of resetting it to
        // a colour.
        form.recolorTree()->setChecked(false);
        QCOMPARE(form.tree()->topLevelItem(0)->foreground(0).style(), Qt::NoBrush);

        // A cancelled picker leaves the stored colour as it was.
        dialogs->colorAnswers.enqueue(std::nullopt);
        form.chooseColor();
        QCOMPARE(project.Groups[0].Color, toWinColor(QColor(10, 20, 30)));
    }

    // The groups a dialog leaves go through the project file and back.
    void groupsSurviveTheProjectFile() {
        ScriptedDialogService::Scope dialogs;
        Project project = projectOf("SQQQQQF");
        QuestionGroupsDialog form(project);
        // The three names answer the three addGroup calls in order, creating groups 0, 1 and 2.
        dialogs->textAnswers.append({"Пул", "Второй", "Третий"});
        form.addGroup();
        form.addGroup();
        form.addGroup();
        selectFree(form, {"2", "3", "4", "5"});
        selectTreeNode(form, 0);
        form.addPages();
        form.selectGroup(0);
        // Only group 0's shown count changes; it is set to 2 and checked after the reload.
        form.shownCount()->setValue(2);
        // Page 6 is now the second ungrouped page.
        selectFree(form, {"2"});
        selectTreeNode(form, 2);
        form.addPages();
        // Deleting the second group moves "Третий" from index 2 to 1. This is why group 1 is
        // expected to start at page 6.
        form.selectGroup(1);
        dialogs->answers.enqueue(Answer::Yes);
        form.deleteGroup();

        IniFile ini;
        // The settings are written, turned into bytes and parsed again, so the reload goes through
        // the same path as a saved project file.
        WriteProjectSettings(project, ini);
        Project reopened;
        QVERIFY(ReadProjectSettings(reopened, IniFile::fromBytes(ini.toBytes())));
        // Page labels are rebuilt on the reopened project before whole page records are compared
        // with the originals.
        reopened.RefreshPageLabels();
        QCOMPARE(reopened.GroupCount, 2);
        for (int g = 0; g < 2; ++g)
            QCOMPARE(reopened.Groups[g], project.Groups[g]);
        for (int p = 1; p <= 7; ++p)
            QCOMPARE(reopened.Questions.Pages[p], project.Questions.Pages[p]);
        QCOMPARE(reopened.Groups[0].Name, QString("Пул"));
        QCOMPARE(reopened.Groups[0].Vis, 2);
        QCOMPARE(reopened.Groups[0].Count, 4);
        QCOMPARE(reopened.Groups[1].Name, QString("Третий"));
        QCOMPARE(reopened.Groups[1].QParent, 6);
        QCOMPARE(reopened.Questions.Pages[6].Group, 1);
    }
};

QTEST_MAIN(TestQuestionGroupsDialog)
#include "test_questiongroupsdialog.moc"
