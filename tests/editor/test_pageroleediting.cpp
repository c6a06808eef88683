/*
 * Tests how editing components changes a page's role and the state that depends on it. Components
 * are deleted with the Delete key, the component menu and the toolbar, and the tests check the
 * numbering, selection and object list afterwards. Placing or setting an anchor makes a start or
 * final page and removes incompatible components with a warning. Further tests check that a
 * description marks the page tab, that the settings command opens each type's dialog, and that
 * dialog choices are written back to the components. PageFixture places and clicks components;
 * answerDialog reports which dialog class opened and lets a lambda fill it in.
 */
#include "pagefixture.h"

#include "components/answers/editanswer.h"
#include "components/answers/textanswer.h"
#include "components/choicegroups/checked.h"
#include "components/dialogs/anchordialog.h"
#include "components/dialogs/choicegroupdialog.h"
#include "components/dialogs/inputfielddialog.h"
#include "components/dialogs/typedanswerdialog.h"
#include "components/labels/textlabel.h"
#include "components/roles/anchor.h"
#include "components/roles/input.h"
#include "editor/canvas/componentmenu.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/window/mainactions.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/pagetabs.h"
#include "project/model/project.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;

// The warning expected whenever placing or setting an anchor removes components from the page.
const QString kRemoved = QStringLiteral("Несовместимые компоненты были удалены!");

// The menu is set up for the component under the press, so an entry's visibility reflects that
// component; the popup is closed and the entry is triggered directly.
void openMenuEntry(const PageFixture& page, const QPoint& at, const QString& entry) {
    page.press(at, Qt::RightButton);
    const ComponentMenu& menu = page.editor().componentMenu();
    menu.menu()->close();
    page.release(at, Qt::RightButton);
    QVERIFY(menu.entry(entry)->isVisible());
    menu.entry(entry)->trigger();
}

QList<T> typesOnPage(const PageFixture& page) {
    QList<T> types;
    for (const Component* component : page.editor().components())
        types << component->type();
    return types;
}

// Puts a sequence of components at the left of the canvas, one under the
// other, 40 pixels apart.
QList<Component*> placeColumn(const PageFixture& page, const QList<T>& types) {
    QList<Component*> placed;
    int top = 20;
    for (T type : types) {
        placed << page.place(type, {20, top}, {160, top + 30});
        top += 40;
    }
    return placed;
}

QPoint inside(const Component* component) {
    return component->bounds().topLeft() + QPoint(4, 4);
}

} // namespace

class TestPageRoleEditing : public QObject {
    Q_OBJECT

private slots:
    void deleteKeyDeletesTheSelectionAndRenumbers() {
        PageFixture page;
        const QList<Component*> placed =
            placeColumn(page, {T::TextAnswer, T::TextAnswer, T::TextAnswer, T::Number});
        for (int i = 0; i < 3; ++i)
            static_cast<TTextAnswer*>(placed[i])->setSequence(i + 1);
        page.click(inside(placed[1]));
        QTest::keyClick(page.editor().keyField(), Qt::Key_Delete);
        QCOMPARE(typesOnPage(page), (QList<T>{T::TextAnswer, T::TextAnswer, T::Number}));
        // The old third answer takes number 2.
        QCOMPARE(static_cast<TTextAnswer*>(placed[2])->sequence(), 2);
        QCOMPARE(page.editor().selection().count(), 0);
        QCOMPARE(page.editor().currentComponent(), nullptr);
        // With nothing selected, the object list falls back to the background entry.
        QCOMPARE(page.form->toolBars().objectList->currentText(), QStringLiteral("Фон"));
        QVERIFY(!page.form->editorState().objectListEntries().contains("Ответ 2"));

        // The numbered choice goes through its menu; its answers become plain.
        openMenuEntry(page, inside(placed[3]), "Удалить");
        // Once the numbered choice is gone, the remaining answers lose their numbering type.
        QCOMPARE(static_cast<TTextAnswer*>(placed[0])->answerType(), AnswerType::taNormal);
    }

    void deletingWithThePageCurrentDoesNothing() {
        PageFixture page;
        placeColumn(page, {T::TextLabel, T::TextAnswer});
        page.clickEmptyCanvas();
        // With the page itself current, neither the key nor the toolbar deletes anything.
        QTest::keyClick(page.editor().keyField(), Qt::Key_Delete);
        page.form->actions().deleteObject->trigger();
        QCOMPARE(page.editor().components().size(), 2);
    }

    void theToolbarDeletesSeveral() {
        PageFixture page;
        placeColumn(page, {T::TextLabel, T::TextLabel, T::TextAnswer});
        // The band from (5, 5) to (300, 95) covers the rows at 20 and 60 but not the answer at
        // 100.
        page.drag({5, 5}, {300, 95}); // the band covers the two labels
        QCOMPARE(page.editor().selection().count(), 2);
        page.form->actions().deleteObject->trigger();
        QCOMPARE(typesOnPage(page), QList<T>{T::TextAnswer});
        // The object list is left with the background and the remaining answer.
        QCOMPARE(page.form->editorState().objectListEntries().size(), 2);
    }

    void anAnchorMakingTheStartPageClearsIt() {
        PageFixture page;
        placeColumn(page, {T::TextLabel, T::TextAnswer, T::QTimer, T::TextAnswer});
        // Placed after the answers and timer, the anchor makes a start page and removes them,
        // keeping only the label, with one beep.
        page.place(T::Anchor, {300, 20}, {400, 40});
        QCOMPARE(page.dialogs().texts(), QStringList{kRemoved});
        QCOMPARE(page.dialogs().beeps, 1);
        QCOMPARE(typesOnPage(page), (QList<T>{T::TextLabel, T::Anchor}));
        Component* anchor = page.editor().components().last();
        QCOMPARE(static_cast<TAnchor*>(anchor)->anchor(), TAnchor::kStart);
        QCOMPARE(page.editor().currentComponent(), anchor);
        QCOMPARE(page.editor().selection().count(), 1);
        QVERIFY(anchor->select());
        QVERIFY(page.form->pageTabs()->looks().first().anchored);

        // Deleting it ends the page's role.
        QTest::keyClick(page.editor().keyField(), Qt::Key_Delete);
        // Deleting the anchor sets the page's anchor value back to 0 and clears the tab mark.
        QCOMPARE(page.form->project().Questions.Pages[1].Anchor, 0);
        QVERIFY(!page.form->pageTabs()->looks().first().anchored);
    }

    void anAnchorOnAPageOfLabelsSaysNothing() {
        PageFixture page;
        placeColumn(page, {T::TextLabel, T::UniversalButton});
        // A label and a button are compatible with a start page, so nothing is removed or said.
        page.place(T::Anchor, {300, 20}, {400, 40});
        QVERIFY(page.dialogs().messages.isEmpty());
        QCOMPARE(page.editor().components().size(), 3);
    }

    void descriptionsAndGroupingsMarkTheTab() {
        PageFixture page;
        Component* description = page.place(T::Description, {20, 20}, {40, 40});
        QVERIFY(page.form->pageTabs()->looks().first().description);
        page.click(inside(description));
        QTest::keyClick(page.editor().keyField(), Qt::Key_Delete);
        // Deleting the description clears the page's Explanation flag along with the tab mark.
        QVERIFY(!page.form->project().Questions.Pages[1].Explanation);
        QVERIFY(!page.form->pageTabs()->looks().first().description);
    }

    void theSettingsCommandOpensEachTypesDialog_data() {
        // before lists components placed first, so the subject meets them on the page; an empty
        // dialog name means none should open.
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("typed answer, double click")
            << QList<int>{} << int(T::EditAnswer) << "double click"
            << "zl::TypedAnswerDialog";
        QTest::newRow("selective group, Enter")
            << QList<int>{int(T::TextAnswer)} << int(T::Checked) << "Enter"
            << "zl::ChoiceGroupDialog";
        QTest::newRow("numbered choice, menu")
            << QList<int>{int(T::TextAnswer)} << int(T::Number) << "Настройка"
            << "zl::ChoiceGroupDialog";
        QTest::newRow("anchor, double click") << QList<int>{} << int(T::Anchor) << "double click"
                                              << "zl::AnchorDialog";
        QTest::newRow("input field on the start page, Enter")
            << QList<int>{int(T::Anchor)} << int(T::Input) << "double click"
            << "zl::InputFieldDialog";
        QTest::newRow("input field, Enter: nothing")
            << QList<int>{int(T::Anchor)} << int(T::Input) << "Enter"
            << "";
        QTest::newRow("numbered answer, menu")
            << QList<int>{int(T::Number)} << int(T::TextAnswer) << "Настройка"
            << "zl::AnswerSettingsDialog";
        QTest::newRow("grouping, menu") << QList<int>{} << int(T::Group) << "Настройка"
                                        << "zl::QuestionGroupsDialog";
        QTest::newRow("grouping, toolbar") << QList<int>{} << int(T::Group) << "toolbar"
                                           << "zl::QuestionGroupsDialog";
        QTest::newRow("anchor, toolbar") << QList<int>{} << int(T::Anchor) << "toolbar"
                                         << "zl::AnchorDialog";
        QTest::newRow("frame, toolbar") << QList<int>{} << int(T::MyBevel) << "toolbar"
                                        << "zl::FrameDialog";
        QTest::newRow("label, toolbar: nothing") << QList<int>{} << int(T::TextLabel) << "toolbar"
                                                 << "";
    }
    void theSettingsCommandOpensEachTypesDialog() {
        QFETCH(QList<int>, before);
        QFETCH(int, type);
        QFETCH(QString, how);
        QFETCH(QString, dialog);
        PageFixture page;
        for (int other : before)
            page.place(T(other), {300, 200}, {400, 230});
        Component* subject = page.place(T(type), {20, 20}, {160, 50});
        QVERIFY(subject);
        const QString shown = answerDialog([&] {
            if (how == "double click")
                page.doubleClick(inside(subject));
            else if (how == "Enter")
                QTest::keyClick(page.editor().keyField(), Qt::Key_Return);
            else if (how == "toolbar")
                page.form->toolBars().redakt->findChild<QAction*>("ToolButtonSettings")->trigger();
            else
                openMenuEntry(page, inside(subject), how);
        });
        QCOMPARE(shown, dialog);
    }

    void anInputFieldCannotTakeAnotherFieldsName() {
        PageFixture page;
        const QList<Component*> placed = placeColumn(page, {T::Anchor, T::Input, T::Input});
        // Sets the field's name through its dialog and returns which dialog opened.
        auto rename = [&](Component* field, const QString& name) {
            return answerDialog([&] { page.doubleClick(inside(field)); },
                                [&](QDialog& dialog) {
                                    static_cast<InputFieldDialog&>(dialog).nameBox()->setText(name);
                                    dialog.accept();
                                    // A refused name leaves the dialog open.
                                    if (dialog.isVisible())
                                        dialog.reject();
                                });
        };
        QCOMPARE(rename(placed[1], "Фамилия"), "zl::InputFieldDialog");
        // The first name is accepted without a message.
        QVERIFY(page.dialogs().messages.isEmpty());
        QCOMPARE(rename(placed[2], "Фамилия"), "zl::InputFieldDialog");
        QCOMPARE(page.dialogs().texts(), QStringList{"Поле с таким названием уже существует!"});
        // A refused name leaves the second field with its initial caption.
        QCOMPARE(static_cast<TInput*>(placed[2])->caption(), "Неопределен");
        const Project& project = page.form->project();
        // The project's scripts end with one entry per field name, wrapped in #, at 23 and 24.
        QCOMPARE(project.ScriptCount, 24);
        QCOMPARE(project.Scripts[23].Name, "#Фамилия#");
        QCOMPARE(project.Scripts[24].Name, "#Неопределен#");
    }

    void aPlainAnswerOffersNoSequenceSettings() {
        PageFixture page;
        Component* answer = page.place(T::TextAnswer, {20, 20}, {160, 50});
        page.press(inside(answer), Qt::RightButton);
        const ComponentMenu& menu = page.editor().componentMenu();
        menu.menu()->close();
        page.release(inside(answer), Qt::RightButton);
        // A plain answer has no sequence settings, yet its menu still offers actions.
        QVERIFY(!menu.entry("Настройка")->isVisible());
        QVERIFY(menu.entry("Действия")->isVisible());
    }

    void theChoiceGroupDialogAppliesToTheAnswers() {
        PageFixture page;
        const QList<Component*> placed = placeColumn(page, {T::TextAnswer, T::Checked});
        auto* answer = static_cast<TTextAnswer*>(placed[0]);
        // The answer gets 5 points before the group's dialog runs, so the test can see the dialog
        // act on an existing answer.
        answer->setBalls(5);
        const QString shown = answerDialog(
            [&] { page.doubleClick(inside(placed[1])); },
            [](QDialog& dialog) {
                // Choosing the option for each answer sets both the group's and the answer's mark
                // and turns the answer into a checked one.
                static_cast<ChoiceGroupDialog&>(dialog).eachAnswerOption()->setChecked(true);
                dialog.accept();
            });
        QCOMPARE(shown, "zl::ChoiceGroupDialog");
        QVERIFY(static_cast<ChoiceGroup*>(placed[1])->markVisible());
        QVERIFY(answer->markVisible());
        QCOMPARE(answer->answerType(), AnswerType::taChecked);
    }

    void theTypedAnswerDialogStoresItsRows() {
        PageFixture page;
        auto* typed = static_cast<TEditAnswer*>(page.place(T::EditAnswer, {20, 20}, {160, 50}));
        answerDialog([&] { page.doubleClick(inside(typed)); },
                     [](QDialog& dialog) {
                         auto& form = static_cast<TypedAnswerDialog&>(dialog);
                         // Text typed into cell (0, 2) in lower case comes back upper case from
                         // variant(1, 1).
                         form.grid()->setCurrentCell(0, 2);
                         form.grid()->item(0, 2)->setText("москва");
                         form.ballsBox()->setValue(7);
                         dialog.accept();
                     });
        QCOMPARE(typed->balls(), 7);
        QCOMPARE(typed->variant(1, 1), "МОСКВА");
    }

    void choosingTheFinalPlaceMovesThePageToTheEnd() {
        PageFixture page;
        MainWindow& form = *page.form;
        form.pageManager().addPage();
        form.pageManager().addPage();
        // Three pages, with the second shown while its components are placed.
        form.pageTabs()->setCurrentIndex(1);
        const QList<Component*> placed =
            placeColumn(page, {T::TextLabel, T::TextAnswer, T::Anchor});
        static_cast<TTextLabel*>(placed[0])->setCaption("вторая");
        auto* anchor = static_cast<TAnchor*>(placed[2]);
        // On page 2 the anchor takes kind 2 and removes nothing, so no warning appears.
        QCOMPARE(anchor->anchor(), 2);
        QVERIFY(page.dialogs().messages.isEmpty());

        const QString shown =
            answerDialog([&] { page.doubleClick(inside(anchor)); },
                         [](QDialog& dialog) {
                             auto& anchorDialog = static_cast<AnchorDialog&>(dialog);
                             anchorDialog.choiceList()->setCurrentText(AnchorDialog::finalEntry());
                             dialog.accept();
                         });
        QCOMPARE(shown, "zl::AnchorDialog");
        // Choosing the final place removes the answer, warns once, and moves the page to the end.
        QCOMPARE(page.dialogs().texts(), QStringList{kRemoved});
        const Project& project = form.project();
        QCOMPARE(project.Questions.Last, 3);
        QCOMPARE(project.Questions.Pages[3].Anchor, -1);
        // Page 2's anchor value is cleared because the page that now holds number 2 has no anchor.
        QCOMPARE(project.Questions.Pages[2].Anchor, 0);
        // The page that took number 2 is shown: the old third page, empty.
        QCOMPARE(project.CurrentPage, 2);
        QVERIFY(page.editor().components().isEmpty());
        // The third tab is marked anchored.
        QVERIFY(form.pageTabs()->looks().at(2).anchored);

        form.pageTabs()->setCurrentIndex(2);
        QCOMPARE(typesOnPage(page), (QList<T>{T::TextLabel, T::Anchor}));
        QCOMPARE(static_cast<TTextLabel*>(page.editor().components().first())->caption(), "вторая");
        // The moved page keeps its label and its anchor, now with value -1.
        QCOMPARE(static_cast<TAnchor*>(page.editor().components().last())->anchor(), -1);
    }
};

QTEST_MAIN(TestPageRoleEditing)
#include "test_pageroleediting.moc"
