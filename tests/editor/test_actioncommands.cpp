/*
 * Checks that the action lists of answers, timers, universal buttons, choice groups and the page
 * itself are edited through the action list dialog, and that they come back the same after a page
 * save and reload or a project save and reopen. Each test row gets a fresh PageFixture window.
 * Helpers drag a component onto the page with its palette tool and click it so that it becomes the
 * selection. answerDialog then drives the modal dialog that a toolbar action or editor command
 * opens. addActions scripts that dialog by swapping its chooser for a fixed list of choices and
 * running Add once per choice.
 */
#include "editor/editorfixture.h"
#include "editor/pagefixture.h"

#include "components/answers/choiceanswer.h"
#include "components/choicegroups/choicegroup.h"
#include "components/dialogs/choicegroupdialog.h"
#include "components/roles/qtimer.h"
#include "components/roles/universalbutton.h"
#include "editor/commands/actioncommands.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/pages/projectfilecommands.h"
#include "editor/window/maintoolbars.h"
#include "testlogic/actionlistdialog.h"
#include "testlogic/actionpickerdialog.h"

#include <QRadioButton>

#include <QToolBar>
#include <QToolButton>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;
using C = ActionListDialog::Command;

// The one list of an answer, a timer or a universal button.
ActionList listOf(Component* component) {
    // Callers pass only list owners: a component that is neither a timer nor a universal button is
    // taken to be a ChoiceAnswer.
    if (auto* timer = qobject_cast<TQTimer*>(component))
        return timer->actionList();
    if (auto* button = qobject_cast<TUniversalButton*>(component))
        return button->actionList();
    return dynamic_cast<ChoiceAnswer*>(component)->actionList();
}

// Does the same as listOf, but for writing, with the same precondition on the component's type;
// each early return comes right after the matching setter.
void setListOf(Component* component, const ActionList& list) {
    if (auto* timer = qobject_cast<TQTimer*>(component))
        return timer->setActionList(list);
    if (auto* button = qobject_cast<TUniversalButton*>(component))
        return button->setActionList(list);
    dynamic_cast<ChoiceAnswer*>(component)->setActionList(list);
}

// In the action dialog: adds the chooser's answers in turn, then confirms
// or cancels.
DialogAnswer addActions(const QList<ActionListDialog::Choice>& choices, bool confirm = true) {
    // The lambda keeps copies of choices and confirm because it runs later, when the dialog shows,
    // after addActions has returned.
    return [choices, confirm](QDialog& dialog) {
        auto& form = static_cast<ActionListDialog&>(dialog);
        int next = 0;
        // The chooser hands out the choices in order, one per call, and the loop runs one Add per
        // choice: with two choices, the adds receive choices[0] and then choices[1].
        form.setChooser([&](const QString&) { return choices[next++]; });
        for (int i = 0; i < choices.size(); ++i)
            form.run(C::Add);
        // Accepting keeps the added actions on the owner, and rejecting leaves the owner's old
        // list in place, as cancellingKeepsTheTarget checks.
        if (confirm)
            form.accept();
        else
            form.reject();
    };
}

QAction* actionsButton(const PageFixture& page) {
    // Finds the actions button by its object name on the redakt toolbar; callers dereference the
    // result, so the action must exist there.
    return page.form->toolBars().redakt->findChild<QAction*>("ToolButtonActions");
}

// The components of the current page of `form`, of one type, in page order.
template <class C> QList<C*> onPage(MainWindow& form) {
    QList<C*> found;
    for (Component* component : form.pageStore().components()) {
        if (auto* typed = dynamic_cast<C*>(component))
            found << typed;
    }
    return found;
}

} // namespace

class TestActionCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<PageFixture> page;

    // Drags a 140 by 30 box from (20, top), then clicks 4 pixels inside its corner so the new
    // component is selected and commands act on it. Tops of 20, 60 and 100 keep the owners apart.
    // Returns null when the drag added nothing.
    Component* placeAt(T type, int top = 20) {
        Component* placed = page->place(type, {20, top}, {160, top + 30});
        if (placed)
            page->click(placed->bounds().topLeft() + QPoint(4, 4));
        return placed;
    }

    // Clearing between the save and the load means the components read afterwards come from the
    // saved page and not from objects left on the canvas; the empty check proves the clear worked.
    void reloadPage() {
        PageStore& store = page->form->pageStore();
        QVERIFY(store.SavePage(1));
        store.clearCanvas();
        QVERIFY(page->editor().components().isEmpty());
        store.LoadPage(1);
    }

private slots:
    // A fresh window for each test function and each data row, so selections, pages and queued
    // dialog answers never carry over.
    void init() { page = std::make_unique<PageFixture>(); }
    void cleanup() { page.reset(); }

    // Through the toolbar button, then back from the page file.
    void eachOwnerEditsItsListAndReadsItBack_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("answer") << int(T::TextAnswer);
        QTest::newRow("picture answer") << int(T::ImageAnswer);
        QTest::newRow("timer") << int(T::QTimer);
        QTest::newRow("universal button") << int(T::UniversalButton);
    }
    // Only the last two entries are compared, since an owner may already hold actions once placed:
    // with three actions, mid(1) picks the two that were added. After the reload, the whole list
    // must match.
    void eachOwnerEditsItsListAndReadsItBack() {
        QFETCH(int, type);
        Component* owner = placeAt(T(type));
        QVERIFY(owner);
        QVERIFY(actionsButton(*page)->isEnabled());
        const QString shown = answerDialog([&] { actionsButton(*page)->trigger(); },
                                           addActions({{true, "ShowВерно!"}, {true, "Next"}}));
        QCOMPARE(shown, QString("zl::ActionListDialog"));
        const QStringList expected{"ShowВерно!", "Next"};
        QCOMPARE(listOf(owner).actions.mid(listOf(owner).count() - 2), expected);
        const ActionList before = listOf(owner);
        reloadPage();
        // The owner was the only component placed, so after the reload it must be the first one on
        // the page and of the same type.
        Component* read = page->editor().components().value(0);
        QVERIFY(read && read->type() == T(type));
        QCOMPARE(listOf(read), before);
    }

    // Clicking the empty canvas selects nothing, so the Actions command edits the page's own list
    // instead of a component's.
    void thePageEditsItsOwnList() {
        page->clickEmptyCanvas();
        QVERIFY(actionsButton(*page)->isEnabled());
        answerDialog([&] { page->editor().commands().run(EditorCommand::Actions); },
                     addActions({{true, "ShowНачало"}}));
        QCOMPARE(page->form->pageStore().pageActions().actions, QStringList{"ShowНачало"});
        reloadPage();
        QCOMPARE(page->form->pageStore().pageActions().actions, QStringList{"ShowНачало"});
    }

    void theButtonIsOfferedForOwnersOnly_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("offered");
        // A label owns no list, so with a label selected the button must stay disabled.
        QTest::newRow("label") << int(T::TextLabel) << false;
        QTest::newRow("timer") << int(T::QTimer) << true;
        QTest::newRow("answer") << int(T::TextAnswer) << true;
    }
    void theButtonIsOfferedForOwnersOnly() {
        QFETCH(int, type);
        QFETCH(bool, offered);
        // Clears the selection first, so that only the newly placed component decides the button's
        // state.
        page->clickEmptyCanvas();
        QVERIFY(placeAt(T(type)));
        QCOMPARE(actionsButton(*page)->isEnabled(), offered);
    }

    // The jump chosen in the chooser is the list's only once the list is
    // confirmed: cancelling keeps the old target and list.
    void cancellingKeepsTheTarget_data() {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("target");
        QTest::newRow("cancelled") << false << 2;
        QTest::newRow("confirmed") << true << 3;
    }
    void cancellingKeepsTheTarget() {
        QFETCH(bool, confirm);
        QFETCH(int, target);
        // Adds two pages and goes back to page 0 before placing the answer.
        page->form->pageManager().addPage();
        page->form->pageManager().addPage();
        page->form->pageManager().SelectPage(0);
        Component* answer = placeAt(T::TextAnswer);
        ActionList list;
        list.actions = QStringList{"Gotoвопросу №2"};
        // The tag holds the list's jump target. When cancelled, the tag stays 2 with one action;
        // when confirmed, the new choice's 3 replaces it and the list grows to two.
        list.tag = 2;
        setListOf(answer, list);
        answerDialog([&] { page->editor().commands().run(EditorCommand::Actions); },
                     addActions({{true, "Gotoвопросу №3", 3}}, confirm));
        QCOMPARE(listOf(answer).tag, target);
        QCOMPARE(listOf(answer).count(), confirm ? 2 : 1);
    }

    void choiceGroupButtonsOpenTheirLists_data() {
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << true;
        QTest::newRow("wrong") << false;
    }
    void choiceGroupButtonsOpenTheirLists() {
        QFETCH(bool, right);
        // Places an answer before the group, which sits lower at top 60. The group's settings
        // dialog is then expected to offer both of its action buttons.
        placeAt(T::TextAnswer);
        auto* group = static_cast<ChoiceGroup*>(placeAt(T::Checked, 60));
        QVERIFY(group);
        QString inner;
        answerDialog(
            [&] { page->editor().commands().run(EditorCommand::Settings); },
            [&](QDialog& dialog) {
                auto& settings = static_cast<ChoiceGroupDialog&>(dialog);
                QVERIFY(settings.rightActionsButton()->isEnabled());
                QVERIFY(settings.wrongActionsButton()->isEnabled());
                QToolButton* button =
                    right ? settings.rightActionsButton() : settings.wrongActionsButton();
                // Nested call: the inner poll runs inside the settings dialog's event loop and
                // finds the action list dialog once it is the active modal widget. The outer poll
                // stopped before answering, so it does not fire again.
                inner = answerDialog([&] { button->click(); }, addActions({{true, "Back"}}));
                // The settings dialog is rejected, yet the checks below expect the chosen list to
                // be on the group already.
                settings.reject();
            });
        QCOMPARE(inner, QString("zl::ActionListDialog"));
        QCOMPARE(group->rightActions().actions, right ? QStringList{"Back"} : QStringList{});
        QCOMPARE(group->wrongActions().actions, right ? QStringList{} : QStringList{"Back"});
    }

    // An author gives an answer, a choice group, a timer and the page their
    // actions, saves the project and opens it again: every list is as it
    // was, and the sound is in the project.
    void anAuthoredTestKeepsItsActions() {
        MainWindow& form = *page->form;
        // Gives the file commands the program folder as the archiver folder, and does the same for
        // the reopened window below, before saving or opening the project.
        form.fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        form.pageManager().addPage();
        form.pageManager().SelectPage(0);

        page->clickEmptyCanvas();
        answerDialog([&] { page->editor().commands().run(EditorCommand::Actions); },
                     addActions({{true, "ShowДобро пожаловать"}}));

        Component* answer = placeAt(T::TextAnswer);
        answerDialog([&] { page->editor().commands().run(EditorCommand::Actions); },
                     addActions({{true, "ShowВерно!"}, {true, "Next"}}));

        placeAt(T::Checked, 60);
        answerDialog([&] { page->editor().commands().run(EditorCommand::Settings); },
                     [&](QDialog& dialog) {
                         auto& settings = static_cast<ChoiceGroupDialog&>(dialog);
                         answerDialog([&] { settings.rightActionsButton()->click(); },
                                      addActions({{true, "Gotoвопросу №2", 2}}));
                         answerDialog([&] { settings.wrongActionsButton()->click(); },
                                      addActions({{true, "Back"}}));
                         settings.accept();
                     });

        // The real chooser takes the sound, as if the machine could play it.
        QTemporaryDir music;
        // The file name has non-Latin characters; the checks below expect it kept in the action
        // text and in the project's Sounds folder.
        QFile sound(music.filePath("звонок.wav"));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.write("RIFF....WAVE");
        sound.close();
        placeAt(T::QTimer, 100);
        // Queues this path as the scripted answer to the file dialog that the sound button opens.
        page->dialogs().fileAnswers.enqueue(sound.fileName());
        answerDialog([&] { page->editor().commands().run(EditorCommand::Actions); },
                     [&](QDialog& dialog) {
                         auto& list = static_cast<ActionListDialog&>(dialog);
                         // Unlike addActions, this chooser builds a real ActionPickerDialog from
                         // the window's context and works its controls directly, without showing
                         // it.
                         list.setChooser([&](const QString& input) {
                             ActionContext context = actionContextOf(form);
                             context.soundDevice = true;
                             ActionPickerDialog chooser(context, input, true);
                             chooser.option(ActionKind::Play)->setChecked(true);
                             chooser.soundButton()->click();
                             chooser.accept();
                             // A zero third field gives this choice no jump target, unlike the
                             // Goto choices above.
                             return ActionListDialog::Choice{true, chooser.result(), 0};
                         });
                         list.run(C::Add);
                         list.accept();
                     });
        Q_UNUSED(answer);

        QTemporaryDir folder;
        const QString file = folder.filePath("Действия.zlt");
        const bool saved = form.fileCommands().SaveProject(file, false);
        QVERIFY(saved);
        // Opens the project in a second window, so the checks read only what the saved file held.
        auto reopened = makeForm();
        reopened->fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        QVERIFY(reopened->fileCommands().OpenProject(file));

        QCOMPARE(reopened->pageStore().pageActions().actions, QStringList{"ShowДобро пожаловать"});
        const QList<ChoiceAnswer*> answers = onPage<ChoiceAnswer>(*reopened);
        QCOMPARE(answers.size(), 1);
        // As with a single owner, only the last two actions of the answer are compared.
        QCOMPARE(answers[0]->actionList().actions.mid(answers[0]->actionList().count() - 2),
                 QStringList({"ShowВерно!", "Next"}));
        const QList<ChoiceGroup*> groups = onPage<ChoiceGroup>(*reopened);
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups[0]->rightActions().actions, QStringList{"Gotoвопросу №2"});
        QCOMPARE(groups[0]->rightActions().tag, 2);
        QCOMPARE(groups[0]->wrongActions().actions, QStringList{"Back"});
        const QList<TQTimer*> timers = onPage<TQTimer>(*reopened);
        QCOMPARE(timers.size(), 1);
        // The action keeps only the file name after Play, while the file itself must be copied
        // into the working directory's Sounds folder.
        QCOMPARE(timers[0]->actionList().actions, QStringList{"Playзвонок.wav"});
        QVERIFY(QFileInfo::exists(reopened->workingDirectory() + "/Sounds/звонок.wav"));
        for (MainWindow* each : {&form, reopened.get()}) {
            // Both windows are set to one question and cleared before the test ends and they
            // close.
            each->project().Questions.Count = 1; // closing asks nothing
            each->pageStore().clearCanvas();
        }
    }
};

// QTEST_MAIN builds the application and runs each private slot, with init before and cleanup after
// every one.
QTEST_MAIN(TestActionCommands)
#include "test_actioncommands.moc"
