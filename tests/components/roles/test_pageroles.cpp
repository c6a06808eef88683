/*
 * Qt tests for the page-role components and their placement helpers. They cover timer and anchor
 * bar text and width, anchor values written through to the project's pages, and deleting
 * incompatible components with a scripted dialog service. They also cover moving a page to the end
 * when it becomes final, description and grouping components, the defaults applyPlacementDefaults
 * gives each component type, and the bookkeeping of input-field placeholders in project.Scripts.
 * Each test builds its own EditorState; where a project matters it is attached with setProject
 * before any component is created, because the anchor, description and grouping tests read the
 * current page's data during construction.
 */
#include "components/componentfixture.h"

#include "components/answers/editanswer.h"
#include "components/answers/imageanswer.h"
#include "components/answers/mypointer.h"
#include "components/answers/textanswer.h"
#include "components/choicegroups/checked.h"
#include "components/choicegroups/number.h"
#include "components/core/editorstate.h"
#include "components/labels/textlabel.h"
#include "components/parts/textpart.h"
#include "components/placement/placementdefaults.h"
#include "components/roles/anchor.h"
#include "components/roles/description.h"
#include "components/roles/group.h"
#include "components/roles/input.h"
#include "components/roles/inputplaceholders.h"
#include "components/roles/pageroles.h"
#include "components/roles/qtimer.h"
#include "components/roles/universalbutton.h"
#include "platform/gui/scripteddialogservice.h"
#include "project/model/project.h"

#include <QtTest>

using namespace zl;
using namespace zl::test;

class PageRoles : public QObject {
    Q_OBJECT
private slots:
    // Rows give the time set, the value kept, the bar text and the resulting width.
    void theTimerShowsItsTime_data() {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        const QString unset = "       Время срабатывания: не установлено";
        // Zero and negative times are kept as 0 and show the "not set" text, which makes the
        // component 220 wide instead of 190.
        QTest::newRow("zero") << 0 << 0 << unset << 220;
        QTest::newRow("negative") << -3 << 0 << unset << 220;
        QTest::newRow("seconds") << 45 << 45 << "       Время срабатывания: 45 сек." << 190;
        // Times above 9999 are clamped to 9999.
        QTest::newRow("too long") << 12000 << 9999 << "       Время срабатывания: 9999 сек." << 190;
    }
    void theTimerShowsItsTime() {
        QFETCH(int, given);
        QFETCH(int, stored);
        QFETCH(QString, text);
        QFETCH(int, width);
        EditorState state;
        TQTimer timer(&state);
        timer.setTime(given);
        QCOMPARE(timer.time(), stored);
        QCOMPARE(timer.barText(), text);
        QCOMPARE(timer.size(), QSize(width, 20));
    }

    // An anchor of -1 marks the final page and 1 the start page; 0 means none. Values below -1
    // fall back to 0, and other positive values are shown as a fixed page.
    void theAnchorShowsItsKind_data() {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("final") << -1 << -1 << "       Финальная страница" << 140;
        QTest::newRow("start") << 1 << 1 << "       Стартовая страница" << 135;
        QTest::newRow("none") << 0 << 0 << "       Всегда быть: НЕТ" << 125;
        QTest::newRow("below final") << -5 << 0 << "       Всегда быть: НЕТ" << 125;
        QTest::newRow("fixed") << 4 << 4 << "       Всегда быть: 4" << 125;
    }
    void theAnchorShowsItsKind() {
        QFETCH(int, given);
        QFETCH(int, stored);
        QFETCH(QString, text);
        QFETCH(int, width);
        // The second argument of projectOf is the page the components see as current, which is why
        // Pages[3] is checked below.
        Project project = projectOf(5, 3);
        EditorState state;
        state.setProject(&project);
        TAnchor anchor(&state);
        // A new anchor on a page without an anchor value shows the "none" text before anything is
        // set.
        QCOMPARE(anchor.barText(), "       Всегда быть: НЕТ");
        anchor.setAnchor(given);
        QCOMPARE(anchor.anchor(), stored);
        QCOMPARE(anchor.barText(), text);
        QCOMPARE(anchor.size(), QSize(width, 20));
        // setAnchor writes the kept value into the current page's Anchor in the project, so the
        // two agree.
        QCOMPARE(project.Questions.Pages[3].Anchor, stored);
    }

    // The anchor takes its value from the current page at construction, here the -1 of a final
    // page.
    void anAnchorTakesItsKindFromItsPage() {
        Project project = projectOf(3, 2);
        project.Questions.Pages[2].Anchor = -1;
        EditorState state;
        state.setProject(&project);
        TAnchor anchor(&state);
        QCOMPARE(anchor.anchor(), -1);
        QCOMPARE(anchor.barText(), "       Финальная страница");
    }

    // The Scope installs a scripted dialog service for this test only, so the message is recorded
    // instead of shown.
    void incompatibleComponentsAreDeletedWithAMessage() {
        const ScriptedDialogService::Scope dialogs;
        EditorState state;
        TAnchor anchor(&state);
        TTextAnswer first(&state);
        TTextLabel label(&state);
        TImageAnswer second(&state);
        TQTimer timer(&state);
        QList<Component*> deleted;
        anchor.setSelect(true);
        // The first argument is the component kept. The list holds the page, including the anchor
        // itself and a label. The callback receives the components to delete.
        RemoveIncompatibleComponents(
            anchor, {&anchor, &first, &label, &second, &timer},
            [&](const QList<Component*>& selected) {
                // While the callback runs, every doomed component is selected and the kept anchor
                // is not, so a delete-selected action removes only them.
                for (Component* component : selected)
                    QVERIFY(component->select());
                QVERIFY(!anchor.select());
                deleted = selected;
            },
            nullptr);
        // The label stays; both answers and the timer go.
        QCOMPARE(deleted, (QList<Component*>{&first, &second, &timer}));
        QCOMPARE(dialogs->texts(), QStringList{"Несовместимые компоненты были удалены!"});
        QCOMPARE(dialogs->messages.first().icon, MessageIcon::Information);
        // After deleting, one information message with a single beep is given, and the kept anchor
        // is selected again and made current.
        QCOMPARE(dialogs->beeps, 1);
        QVERIFY(anchor.select());
        QCOMPARE(state.currentObject(), &anchor);
    }

    // When nothing on the page is incompatible, the delete callback is not called and no message
    // appears.
    void aPageOfLabelsChangesSilently() {
        const ScriptedDialogService::Scope dialogs;
        EditorState state;
        TAnchor anchor(&state);
        TTextLabel label(&state);
        TUniversalButton button(&state);
        bool called = false;
        RemoveIncompatibleComponents(
            anchor, {&label, &anchor, &button}, [&](const QList<Component*>&) { called = true; },
            nullptr);
        QVERIFY(!called);
        QVERIFY(dialogs->messages.isEmpty());
    }

    void whatCannotStayOnAStartOrFinalPage_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("incompatible");
        // One row per listed type, so any type in componentTypes() lacking an expectation is still
        // tested, as compatible.
        for (const ComponentTypeInfo& info : componentTypes()) {
            const QList<QString> gone{
                "TTextAnswer", "TImageAnswer", "TFormulaAnswer", "TEditAnswer",  "TMyPointer",
                "TChecked",    "TNumber",      "TQTimer",        "TDescription", "TGroup"};
            QTest::newRow(qPrintable(info.typeName))
                << int(info.type) << gone.contains(info.typeName);
        }
    }
    void whatCannotStayOnAStartOrFinalPage() {
        QFETCH(int, type);
        QFETCH(bool, incompatible);
        QCOMPARE(cannotStayOnStartOrFinalPage(ComponentType(type)), incompatible);
    }

    void aPageThatBecomesFinalMovesToTheEnd() {
        Project project = projectOf(4, 2);
        EditorState state;
        state.setProject(&project);
        TAnchor anchor(&state);
        QList<std::pair<int, int>> moves;
        // The mover callback only records the move, so the project's page arrays are changed by
        // makeFinalPage alone. It returns the page's new number: with four pages, page 2 becomes
        // 4.
        const int now = makeFinalPage(project, anchor, 2, [&](int from, int to) {
            moves.append({from, to});
        });
        QCOMPARE(now, 4);
        QCOMPARE(moves, (QList<std::pair<int, int>>{{2, 4}}));
        QCOMPARE(project.Questions.Last, 4);
        QCOMPARE(anchor.anchor(), -1);
        // The final marker -1 is written to page 2's entry and to the anchor, and Last points at
        // the new position.
        QCOMPARE(project.Questions.Pages[2].Anchor, -1);

        // A page that is already the last one is not moved, so the callback is never called.
        Project atEnd = projectOf(3, 3);
        state.setProject(&atEnd);
        TAnchor last(&state);
        moves.clear();
        makeFinalPage(atEnd, last, 3, [&](int from, int to) { moves.append({from, to}); });
        QVERIFY(moves.isEmpty());
        QCOMPARE(atEnd.Questions.Last, 3);
    }

    void anAnchorAtItsDisplayNumberEndsTheFinalPage() {
        Project project = projectOf(3, 3);
        project.Questions.Last = 3;
        // With page 2 given group 0, pinning the anchor at display number 3 is expected to store
        // 2.
        project.Questions.Pages[2].Group = 0;
        EditorState state;
        state.setProject(&project);
        TAnchor anchor(&state);
        anchorAtDisplayNumber(project, anchor, 3);
        QCOMPARE(anchor.anchor(), 2);
        // The page had been final (Last 3); pinning it to a display number clears Last to 0.
        QCOMPARE(project.Questions.Last, 0);
    }

    void aDescriptionMarksItsPage() {
        Project project = projectOf(2, 2);
        EditorState state;
        state.setProject(&project);
        // Creating a description marks the current page, page 2, as having an explanation, and
        // leaves other pages alone.
        TDescription description(&state);
        QVERIFY(project.Questions.Pages[2].Explanation);
        QVERIFY(!project.Questions.Pages[1].Explanation);
        // The description keeps a 20 by 20 size whatever bounds are set.
        description.setBounds({0, 0, 80, 80});
        QCOMPARE(description.size(), QSize(20, 20));
    }

    void aGroupingShowsItsPagesGroup() {
        Project project = projectOf(2, 2);
        project.GroupCount = 2;
        project.Groups[1].Name = "Алгебра";
        // Page 2 points at group 1, whose name the grouping shows as its caption.
        project.Questions.Pages[2].Group = 1;
        EditorState state;
        state.setProject(&project);
        TGroup grouped(&state);
        QCOMPARE(grouped.caption(), "Алгебра");
        QCOMPARE(grouped.barText(), "       Алгебра  ");
        // The grouping's width follows the natural width of its text part.
        QCOMPARE(grouped.width(), grouped.textPart()->text().naturalSize(0).width());
        // An empty caption falls back to the "group not defined" text, which is also shown for a
        // page without a group.
        grouped.setCaption("");
        QCOMPARE(grouped.caption(), "Группа не определена!");
        project.CurrentPage = 1;
        TGroup ungrouped(&state);
        QCOMPARE(ungrouped.caption(), "Группа не определена!");
    }

    void placingAnAnswerTakesThePagesKind() {
        EditorState state;
        TTextAnswer a(&state), b(&state), c(&state);
        TNumber group(&state);
        group.setMarkVisible(false);
        TTextAnswer placed(&state);
        PlacementDefaults defaults;
        defaults.ball = 7;
        defaults.textAnswer.caption = "Вариант";
        defaults.textAnswerActions = QStringList{"Next", "ShowДа"};
        // The context gives the page's components and no project. Three text answers make the
        // sequence 3 + 1 = 4, and the numbered group without points sets type taNumber and hides
        // marks, as newAnswerKind does.
        applyPlacementDefaults(placed, defaults, {{&a, &b, &group, &c}, nullptr});
        QCOMPARE(placed.answerType(), AnswerType::taNumber);
        QVERIFY(!placed.markVisible());
        QCOMPARE(placed.sequence(), 4);
        QCOMPARE(placed.balls(), 7);
        QCOMPARE(placed.caption(), "Вариант");
        QCOMPARE(placed.actionList().actions, (QStringList{"Next", "ShowДа"}));
        // Points, caption and actions come from the defaults, and the action list's tag starts at
        // 0.
        QCOMPARE(placed.actionList().tag, 0);

        TImageAnswer alone(&state);
        // An empty context gives the plain kind: taNormal, marks shown, sequence 1.
        applyPlacementDefaults(alone, defaults, {});
        QCOMPARE(alone.answerType(), AnswerType::taNormal);
        QVERIFY(alone.markVisible());
        QCOMPARE(alone.sequence(), 1);
    }

    void placingAGroupAppliesItToTheAnswers() {
        EditorState state;
        TTextAnswer a(&state);
        a.setBalls(5);
        TChecked group(&state);
        PlacementDefaults defaults;
        defaults.ball = 12;
        // Placing a selective group takes defaults.ball for both its right and wrong scores, hides
        // marks, and sets backLimit on both action sets.
        applyPlacementDefaults(group, defaults, {{&a}, nullptr});
        QCOMPARE(group.allRight(), 12);
        QCOMPARE(group.wrong(), 12);
        QVERIFY(!group.markVisible());
        QVERIFY(group.rightActions().backLimit && group.wrongActions().backLimit);
        // The group also changes answers already on the page: the answer becomes taChecked and its
        // points drop from 5 to 1.
        QCOMPARE(a.answerType(), AnswerType::taChecked);
        QCOMPARE(a.balls(), 1);
    }

    void placingAnAnchorPinsThePageAtItsDisplayNumber() {
        Project project = projectOf(3, 3);
        project.Questions.Pages[2].Group = 0;
        EditorState state;
        state.setProject(&project);
        TAnchor anchor(&state);
        // With a project in the context, a placed anchor pins its page the same way
        // anchorAtDisplayNumber does: the current page 3, with page 2 in group 0, stores 2.
        applyPlacementDefaults(anchor, PlacementDefaults(), {{}, &project});
        QCOMPARE(anchor.anchor(), 2);
        QCOMPARE(project.Questions.Pages[3].Anchor, 2);
    }

    void placingAnInputFieldAddsItsPlaceholder() {
        Project project;
        EditorState state;
        TInput input(&state);
        PlacementDefaults defaults;
        defaults.input.size = 14;
        // An input field needs the project in its context because its placeholder is added there.
        applyPlacementDefaults(input, defaults, {{}, &project});
        QCOMPARE(input.caption(), "Неопределен");
        QCOMPARE(input.fontSpec().size, 14);
        QVERIFY(!input.stop());
        // The placeholder is the first entry after the built-ins, at index 23. Its name is wrapped
        // in '#', its label is prefixed with the field text, and its kind is Number. Scripts stays
        // two longer than ScriptCount.
        QCOMPARE(project.ScriptCount, 23);
        QCOMPARE(project.Scripts.size(), 25);
        QCOMPARE(project.Scripts[23],
                 (Placeholder{"#Неопределен#", "Поле ввода: Неопределен", ScriptKind::Number}));
    }

    void otherDefaultsAtPlacement() {
        EditorState state;
        PlacementDefaults defaults;
        defaults.ball = 3;
        defaults.editAnswer.size = 10;
        TEditAnswer typed(&state);
        // These calls pass no context, so only each type's own defaults apply.
        applyPlacementDefaults(typed, defaults);
        QCOMPARE(typed.caption(), "ПРОБА123");
        QCOMPARE(typed.separator(), ", ");
        // An editable answer ignores defaults.ball and keeps 0 points, while a pointer takes the
        // 3.
        QCOMPARE(typed.balls(), 0);
        QCOMPARE(typed.fontSpec().size, 10);
        TMyPointer pointer(&state);
        applyPlacementDefaults(pointer, defaults);
        QCOMPARE(pointer.balls(), 3);
        QVERIFY(pointer.markVisible());
        TUniversalButton button(&state);
        // The button's actions are set just before placing it, and placement gives it the placed
        // score condition.
        defaults.universalButtonActions = QStringList{"Back"};
        applyPlacementDefaults(button, defaults);
        QCOMPARE(button.scoreCondition(), ScoreCondition::placed());
        QCOMPARE(button.actionList().actions, QStringList{"Back"});
    }

    void inputPlaceholdersFollowTheirFields() {
        Project project;
        addInputPlaceholder(project, "Неопределен");
        addInputPlaceholder(project, "Класс");
        // Renaming rewrites the entry in place: name, label, and kind from the field's input mode,
        // where kAnything gives Text and kDigits gives Number.
        renameInputPlaceholder(project, "Неопределен", "Фамилия", TInput::kAnything);
        QCOMPARE(project.Scripts[23],
                 (Placeholder{"#Фамилия#", "Поле ввода: Фамилия", ScriptKind::Text}));
        renameInputPlaceholder(project, "Класс", "Класс", TInput::kDigits);
        QCOMPARE(project.Scripts[24].Kind, ScriptKind::Number);
        // Renaming a name that has no entry adds a new one at the end, index 25.
        renameInputPlaceholder(project, "Нет такого", "Группа", TInput::kLetters);
        QCOMPARE(project.ScriptCount, 25);
        QCOMPARE(project.Scripts[25].Name, "#Группа#");
        // Removing an entry shifts later ones down by one, and Scripts keeps the ScriptCount + 2
        // length.
        removeInputPlaceholder(project, "Класс");
        QCOMPARE(project.ScriptCount, 24);
        QCOMPARE(project.Scripts[23].Name, "#Фамилия#");
        QCOMPARE(project.Scripts[24].Name, "#Группа#");
        QCOMPARE(project.Scripts.size(), 26);
        // Built-in entries are never taken for a field's.
        QCOMPARE(findInputPlaceholder(project, "TestName"), 0);
    }

    void aFieldNamedLikeABuiltInPlaceholderLeavesTheBuiltInsAlone() {
        Project project;
        // Removing names that match built-in placeholders leaves the list exactly as the
        // built-ins.
        removeInputPlaceholder(project, "TestName");
        removeInputPlaceholder(project, "RealDateDDMMYYYY");
        QCOMPARE(project.ScriptCount, kBuiltInScriptCount);
        QCOMPARE(project.Scripts, builtInScripts());
        // Renaming from a built-in's name does not touch the built-in at 17 but adds a field entry
        // after the built-ins.
        renameInputPlaceholder(project, "TestName", "Фамилия", TInput::kAnything);
        QCOMPARE(project.ScriptCount, 23);
        QCOMPARE(project.Scripts[17].Name, "#TestName#");
        QCOMPARE(project.Scripts[23].Name, "#Фамилия#");
        // Deleting the one field twice, as two fields of that name would.
        removeInputPlaceholder(project, "Фамилия");
        removeInputPlaceholder(project, "Фамилия");
        QCOMPARE(project.ScriptCount, kBuiltInScriptCount);
        QCOMPARE(project.Scripts, builtInScripts());
    }

    // Rows delete the first, middle or last of three fields, or a name with no entry, which
    // changes nothing.
    void deletingAFieldRemovesExactlyItsOwnEntry_data() {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("first") << "Фамилия" << QStringList{"#Класс#", "#Группа#"};
        QTest::newRow("middle") << "Класс" << QStringList{"#Фамилия#", "#Группа#"};
        QTest::newRow("last") << "Группа" << QStringList{"#Фамилия#", "#Класс#"};
        QTest::newRow("no such field") << "Имя" << QStringList{"#Фамилия#", "#Класс#", "#Группа#"};
    }
    void deletingAFieldRemovesExactlyItsOwnEntry() {
        QFETCH(QString, deleted);
        QFETCH(QStringList, left);
        Project project;
        for (const char* name : {"Фамилия", "Класс", "Группа"})
            addInputPlaceholder(project, name);
        removeInputPlaceholder(project, deleted);
        QStringList names;
        // Field entries start right after the built-ins and run through ScriptCount inclusive.
        for (int n = kBuiltInScriptCount + 1; n <= project.ScriptCount; ++n)
            names << project.Scripts[n].Name;
        QCOMPARE(names, left);
        QCOMPARE(project.Scripts.size(), project.ScriptCount + 2);
    }
};

// QTEST_MAIN, unlike the GUI-less main, creates the application type Qt's test header selects for
// the modules in use.
QTEST_MAIN(PageRoles)
#include "test_pageroles.moc"
