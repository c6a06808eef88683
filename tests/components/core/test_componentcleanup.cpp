/*
 * Checks what cleanUpAfterDeleting changes when a component goes, given the component, its page's
 * components and the project. Most tests build a small Project with projectOf and the group and
 * placeholder helpers, and give it to an EditorState with setProject before creating components;
 * the answer tests need only the page list. The assertions then read page records, groups,
 * placeholders and surviving components.
 */
#include "components/componentfixture.h"

#include "components/answers/imageanswer.h"
#include "components/answers/textanswer.h"
#include "components/choicegroups/checked.h"
#include "components/choicegroups/number.h"
#include "components/core/componentcleanup.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/roles/anchor.h"
#include "components/roles/description.h"
#include "components/roles/group.h"
#include "components/roles/input.h"
#include "components/roles/inputplaceholders.h"
#include "project/model/questiongroups.h"

#include <QtTest>

using namespace zl;
using namespace zl::test;

class ComponentCleanup : public QObject {
    Q_OBJECT

private slots:
    // Page 2 of 3 is current; it is the final page, in group 0, marked as a
    // description page.
    void pageRolesGoWithTheirComponents_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("explanation");
        QTest::addColumn<int>("group");
        // Deleting the anchor resets page 2's Anchor from -1 to 0 and Last from 2 to 0; the other
        // rows each change one field or, for a label, none.
        QTest::newRow("anchor of the final page")
            << int(ComponentType::Anchor) << 0 << 0 << true << 0;
        QTest::newRow("description") << int(ComponentType::Description) << -1 << 2 << false << 0;
        QTest::newRow("grouping") << int(ComponentType::Group) << -1 << 2 << true << -1;
        QTest::newRow("label") << int(ComponentType::TextLabel) << -1 << 2 << true << 0;
    }
    void pageRolesGoWithTheirComponents() {
        QFETCH(int, type);
        QFETCH(int, anchor);
        QFETCH(int, last);
        QFETCH(bool, explanation);
        QFETCH(int, group);
        Project project = projectOf(3, 2);
        // One group is made to exist so that Group = 0 below names a real group.
        project.GroupCount = 1;
        project.Groups.resize(1);
        PageRecord& page = project.Questions.Pages[2];
        page.Anchor = -1;
        page.Explanation = true;
        page.Group = 0;
        project.Questions.Last = 2;
        EditorState state;
        state.setProject(&project);
        // The factory builds the row's type from its code; the unique_ptr keeps the component
        // alive through the cleanup call.
        const std::unique_ptr<Component> deleted = createComponent(ComponentType(type), &state);
        cleanUpAfterDeleting(*deleted, {deleted.get()}, project);
        QCOMPARE(page.Anchor, anchor);
        QCOMPARE(project.Questions.Last, last);
        QCOMPARE(page.Explanation, explanation);
        QCOMPARE(page.Group, group);
    }

    // Page 1 holds anchor 1 while page 3 is the final page with no anchor: the deleted anchor
    // resets page 1's Anchor to 0 but Last stays 3.
    void anAnchorOfAnotherPageLeavesTheFinalPage() {
        Project project = projectOf(3, 1);
        project.Questions.Pages[1].Anchor = 1;
        project.Questions.Pages[3].Anchor = -1;
        project.Questions.Last = 3;
        EditorState state;
        state.setProject(&project);
        TAnchor anchor(&state);
        cleanUpAfterDeleting(anchor, {&anchor}, project);
        QCOMPARE(project.Questions.Pages[1].Anchor, 0);
        QCOMPARE(project.Questions.Last, 3);
    }

    // Only the placeholder named like the deleted input's caption goes; findInputPlaceholder is
    // expected to give 0 once a name is gone.
    void anInputFieldTakesItsPlaceholderAlong() {
        Project project = projectOf(1, 1);
        addInputPlaceholder(project, "Фамилия");
        addInputPlaceholder(project, "Класс");
        EditorState state;
        state.setProject(&project);
        TInput input(&state);
        input.setCaption("Фамилия");
        cleanUpAfterDeleting(input, {&input}, project);
        QCOMPARE(findInputPlaceholder(project, "Фамилия"), 0);
        QVERIFY(findInputPlaceholder(project, "Класс") > 0);
    }

    // Answers 1, 2 and 3 share a page with a numbered group: deleting answer 2 moves answer 3 down
    // to 2, and it keeps the taNumber type the group gave it.
    void laterAnswersCloseTheGap() {
        EditorState state;
        TTextAnswer first(&state);
        TImageAnswer second(&state);
        TTextAnswer third(&state);
        TNumber number(&state);
        const QList<Component*> page{&first, &second, &third, &number};
        number.SetVisibleMark(page);
        second.setSequence(2);
        third.setSequence(3);
        // A default Project is enough, since the renumbering works from the page list.
        Project project;
        cleanUpAfterDeleting(second, page, project);
        QCOMPARE(first.sequence(), 1);
        QCOMPARE(third.sequence(), 2);
        QCOMPARE(third.answerType(), AnswerType::taNumber);
    }

    void aDeletedChoiceGroupLeavesPlainAnswers_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("selective") << int(ComponentType::Checked);
        QTest::newRow("numbered") << int(ComponentType::Number);
    }
    void aDeletedChoiceGroupLeavesPlainAnswers() {
        QFETCH(int, type);
        Project project = projectOf(1, 1);
        EditorState state;
        TTextAnswer text(&state);
        TImageAnswer picture(&state);
        const std::unique_ptr<Component> group = createComponent(ComponentType(type), &state);
        const QList<Component*> page{&text, group.get(), &picture};
        static_cast<ChoiceGroup&>(*group).SetVisibleMark(page);
        // Guards the test: unless the group changed the type first, the checks below would prove
        // nothing.
        QVERIFY(text.answerType() != AnswerType::taNormal);
        cleanUpAfterDeleting(*group, page, project);
        QCOMPARE(text.answerType(), AnswerType::taNormal);
        QCOMPARE(picture.answerType(), AnswerType::taNormal);
        QVERIFY(text.markVisible());
    }

    // Page 2 leads group "Пул" of pages 2, 3 and 4, all of which are shown.
    // Deleting a grouping takes its page out of the group, and the group
    // keeps its first page, count, names and shown count right.
    void aDeletedGroupingTakesItsPageOutOfTheGroup_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("names");
        // Deleting on page 2, the leader: the group then starts at page 3, its count and shown
        // count drop from 3 to 2, and the name Пул moves to page 3.
        QTest::newRow("the first page") << 2 << "3 2 2" << QStringList{"1", "2", "Пул", "2"};
        // Deleting on page 4: the group keeps page 2 as its first page and its name, with count
        // and shown count 2.
        QTest::newRow("a later page") << 4 << "2 2 2" << QStringList{"1", "Пул", "2", "2"};
    }
    void aDeletedGroupingTakesItsPageOutOfTheGroup() {
        QFETCH(int, current);
        QFETCH(QString, first);
        QFETCH(QStringList, names);
        Project project = projectOf(4, current);
        addGroup(project, QStringLiteral("Пул"), 0);
        addPagesToGroup(project, 0, {2, 3, 4});
        // A shown count of 3 means all three pages are shown before the deletion.
        setShownCount(project, 0, 3);
        EditorState state;
        state.setProject(&project);
        TGroup grouping(&state);
        cleanUpAfterDeleting(grouping, {&grouping}, project);
        QCOMPARE(project.Questions.Pages[current].Group, -1);
        const QuestionGroup& group = project.Groups[0];
        // Joined into one string, the three numbers are compared at once and all printed on a
        // failure.
        QCOMPARE(QStringLiteral("%1 %2 %3").arg(group.QParent).arg(group.Count).arg(group.Vis),
                 first);
        QStringList labels;
        for (int p = 1; p <= 4; ++p)
            labels << project.Questions.Pages[p].Name;
        QCOMPARE(labels, names);
    }
};

QTEST_MAIN(ComponentCleanup)
#include "test_componentcleanup.moc"
