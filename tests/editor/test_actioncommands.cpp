#include "editor/pagefixture.h"

#include "components/answers/choiceanswer.h"
#include "components/choicegroups/choicegroup.h"
#include "components/dialogs/choicegroupdialog.h"
#include "components/roles/qtimer.h"
#include "components/roles/universalbutton.h"
#include "editor/maintoolbars.h"
#include "editor/pagemanager.h"
#include "editor/pagestore.h"
#include "testlogic/formaction.h"

#include <QToolBar>
#include <QToolButton>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;
using C = TFormAction::Command;

// The one list of an answer, a timer or a universal button.
ActionList listOf(TComponent* component) {
    if (auto* timer = qobject_cast<TQTimer*>(component))
        return timer->actionList();
    if (auto* button = qobject_cast<TUniversalButton*>(component))
        return button->actionList();
    return dynamic_cast<ChoiceAnswer*>(component)->actionList();
}

void setListOf(TComponent* component, const ActionList& list) {
    if (auto* timer = qobject_cast<TQTimer*>(component))
        return timer->setActionList(list);
    if (auto* button = qobject_cast<TUniversalButton*>(component))
        return button->setActionList(list);
    dynamic_cast<ChoiceAnswer*>(component)->setActionList(list);
}

// In the action dialog: adds the chooser's answers in turn, then confirms
// or cancels.
DialogAnswer addActions(const QList<TFormAction::Choice>& choices, bool confirm = true) {
    return [choices, confirm](QDialog& dialog) {
        auto& form = static_cast<TFormAction&>(dialog);
        int next = 0;
        form.setChooser([&](const QString&) { return choices[next++]; });
        for (int i = 0; i < choices.size(); ++i)
            form.run(C::Add);
        if (confirm)
            form.accept();
        else
            form.reject();
    };
}

QAction* actionsButton(const PageFixture& page) {
    return page.form->toolBars().redakt->findChild<QAction*>("ToolButtonActions");
}

} // namespace

class TestActionCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<PageFixture> page;

    TComponent* placeAt(T type, int top = 20) {
        TComponent* placed = page->place(type, {20, top}, {160, top + 30});
        if (placed)
            page->click(placed->bounds().topLeft() + QPoint(4, 4));
        return placed;
    }

    void reloadPage() {
        PageStore& store = page->form->pageStore();
        QVERIFY(store.SavePage(1));
        store.clearCanvas();
        QVERIFY(page->editor().components().isEmpty());
        store.LoadPage(1);
    }

private slots:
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
    void eachOwnerEditsItsListAndReadsItBack() {
        QFETCH(int, type);
        TComponent* owner = placeAt(T(type));
        QVERIFY(owner);
        QVERIFY(actionsButton(*page)->isEnabled());
        const QString shown = answerDialog([&] { actionsButton(*page)->trigger(); },
                                           addActions({{true, "ShowВерно!"}, {true, "Next"}}));
        QCOMPARE(shown, QString("zl::TFormAction"));
        const QStringList expected{"ShowВерно!", "Next"};
        QCOMPARE(listOf(owner).actions.mid(listOf(owner).count() - 2), expected);
        const ActionList before = listOf(owner);
        reloadPage();
        TComponent* read = page->editor().components().value(0);
        QVERIFY(read && read->type() == T(type));
        QCOMPARE(listOf(read), before);
    }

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
        QTest::newRow("label") << int(T::TextLabel) << false;
        QTest::newRow("timer") << int(T::QTimer) << true;
        QTest::newRow("answer") << int(T::TextAnswer) << true;
    }
    void theButtonIsOfferedForOwnersOnly() {
        QFETCH(int, type);
        QFETCH(bool, offered);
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
        page->form->pageManager().addPage();
        page->form->pageManager().addPage();
        page->form->pageManager().SelectPage(0);
        TComponent* answer = placeAt(T::TextAnswer);
        ActionList list;
        list.actions = QStringList{"Gotoвопросу №2"};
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
        placeAt(T::TextAnswer);
        auto* group = static_cast<ChoiceGroup*>(placeAt(T::Checked, 60));
        QVERIFY(group);
        QString inner;
        answerDialog(
            [&] { page->editor().commands().run(EditorCommand::Settings); },
            [&](QDialog& dialog) {
                auto& settings = static_cast<TForm6&>(dialog);
                QVERIFY(settings.rightActionsButton()->isEnabled());
                QVERIFY(settings.wrongActionsButton()->isEnabled());
                QToolButton* button =
                    right ? settings.rightActionsButton() : settings.wrongActionsButton();
                inner = answerDialog([&] { button->click(); }, addActions({{true, "Back"}}));
                settings.reject();
            });
        QCOMPARE(inner, QString("zl::TFormAction"));
        QCOMPARE(group->rightActions().actions, right ? QStringList{"Back"} : QStringList{});
        QCOMPARE(group->wrongActions().actions, right ? QStringList{} : QStringList{"Back"});
    }
};

QTEST_MAIN(TestActionCommands)
#include "test_actioncommands.moc"
