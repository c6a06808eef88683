/*
 * Exercises the Condition command. The toolbar button is enabled or disabled by the current object
 * and by whether the page is final. With no object picked it opens the page-condition dialog,
 * whose values reach the PageRecord only on OK. With a grade label or universal button picked it
 * opens the display-condition dialog, and the result is saved to struct.ini. answerDialog runs a
 * trigger, hands any dialog that opens to a handler and returns that dialog's class name, or an
 * empty string when none opens.
 */
#include "pagefixture.h"

#include "components/labels/textlabel.h"
#include "components/roles/anchor.h"
#include "components/roles/universalbutton.h"
#include "editor/canvas/commandmenu.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/pagetabs.h"
#include "platform/inifile.h"
#include "project/model/project.h"
#include "testlogic/displayconditiondialog.h"
#include "testlogic/pageconditiondialog.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;

QAction* conditionButton(const PageFixture& page) {
    // Looked up by object name on the redakt toolbar. The tests dereference the result, so the
    // action must keep that name.
    return page.form->toolBars().redakt->findChild<QAction*>(QStringLiteral("ToolButtonCondition"));
}

void makeCurrentPageFinal(const PageFixture& page) {
    Project& project = page.form->project();
    // Marks the current page as final in two places: its Anchor becomes kFinal and Questions.Last
    // points at it.
    project.Questions.Pages[project.CurrentPage].Anchor = TAnchor::kFinal;
    project.Questions.Last = project.CurrentPage;
}

// Presses the component so that it becomes the current object.
void pick(const PageFixture& page, const Component* component) {
    // The 4-pixel offset lands the press inside the component rather than on its edge. A component
    // at (100,100) is pressed at (104,104).
    page.click(component->bounds().topLeft() + QPoint(4, 4));
}

// Sets the dialog to "больше 5 → 10, иначе 0" and confirms it.
void enterGreaterThanFive(QDialog& dialog) {
    // The cast assumes the command opened a PageConditionDialog. The callers check the returned
    // class name.
    auto& form = static_cast<PageConditionDialog&>(dialog);
    form.activeCheck()->setChecked(true);
    form.greaterButton()->setChecked(true);
    form.thresholdBox()->setValue(5);
    form.replacementBox()->setValue(10);
    form.otherwiseCheck()->setChecked(true);
    form.otherwiseBox()->setValue(0);
    form.okButton()->click();
}

} // namespace

class TestConditionCommands : public QObject {
    Q_OBJECT

private slots:
    void toolbarButtonFollowsTheCurrentObject_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("finalPage");
        QTest::addColumn<bool>("enabled");
        // Only a text label on the final page and a universal button enable the button. A flashing
        // label stays disabled even on the final page, and answers are never enabled.
        QTest::newRow("label on a question page") << int(T::TextLabel) << false << false;
        QTest::newRow("label on the final page") << int(T::TextLabel) << true << true;
        QTest::newRow("universal button") << int(T::UniversalButton) << false << true;
        QTest::newRow("flashing label on the final page") << int(T::ExtTextLabel) << true << false;
        QTest::newRow("answer") << int(T::TextAnswer) << false << false;
    }
    void toolbarButtonFollowsTheCurrentObject() {
        QFETCH(int, type);
        QFETCH(bool, finalPage);
        QFETCH(bool, enabled);
        PageFixture page;
        if (finalPage)
            makeCurrentPageFinal(page);
        Component* component = page.place(T(type), {100, 100}, {200, 130});
        QVERIFY(component);
        pick(page, component);
        QCOMPARE(page.form->editorState().currentObject(), component);
        QCOMPARE(conditionButton(page)->isEnabled(), enabled);
        // With nothing picked the button becomes the page-condition command, and it must be
        // enabled again for every row.
        page.clickEmptyCanvas();
        QVERIFY(conditionButton(page)->isEnabled());
    }

    void pageConditionFromTheCanvasMenu() {
        PageFixture page;
        page.form->pageManager().addPage();
        // After addPage the new page is current, and pages count from 1, so this is page 2.
        QCOMPARE(page.form->project().CurrentPage, 2);
        page.clickEmptyCanvas();
        QAction* entry = page.editor().canvasMenu().entry(QStringLiteral("Условие"));
        // The entry's enabled state is only refreshed by enableAvailable, so it is called before
        // the check.
        page.editor().canvasMenu().enableAvailable();
        QVERIFY(entry->isEnabled());
        QCOMPARE(answerDialog([&] { entry->trigger(); }, enterGreaterThanFive),
                 QStringLiteral("zl::PageConditionDialog"));
        const PageRecord& record = page.form->project().Questions.Pages[2];
        // OK stores the active flag, the greater-than choice and the otherwise flag. Threshold 5
        // goes to Value, the replacement 10 to Value2 and the otherwise value 0 to Value3.
        QVERIFY(record.PanelIf && record.Big && record.MyElse);
        QCOMPARE((QList<int>{record.Value, record.Value2, record.Value3}), (QList<int>{5, 10, 0}));
        // Only the current page (2) is changed. Page 1 keeps no condition.
        QVERIFY(!page.form->project().Questions.Pages[1].PanelIf);

        // Reopened, the dialog shows what was stored.
        answerDialog([&] { conditionButton(page)->trigger(); },
                     [](QDialog& dialog) {
                         auto& form = static_cast<PageConditionDialog&>(dialog);
                         QVERIFY(form.greaterButton()->isChecked());
                         QVERIFY(form.otherwiseCheck()->isChecked());
                         // With otherwise stored as checked, the reopened dialog leaves the
                         // otherwise controls usable.
                         QVERIFY(form.otherwiseCheck()->isEnabled());
                         QVERIFY(form.otherwiseBox()->isEnabled());
                         dialog.reject();
                     });
    }

    void closingThePageConditionStoresNothing() {
        PageFixture page;
        page.clickEmptyCanvas();
        answerDialog([&] { conditionButton(page)->trigger(); },
                     [](QDialog& dialog) {
                         auto& form = static_cast<PageConditionDialog&>(dialog);
                         form.activeCheck()->setChecked(true);
                         form.thresholdBox()->setValue(9);
                         // Rejecting discards the edits, so PanelIf and the threshold of 9 never
                         // reach page 1.
                         dialog.reject();
                     });
        QVERIFY(!page.form->project().Questions.Pages[1].PanelIf);
        QCOMPARE(page.form->project().Questions.Pages[1].Value, 0);
    }

    void displayConditionOfAGradeLabel() {
        PageFixture page;
        makeCurrentPageFinal(page);
        // A plain text label on the final page is the case that opens the display-condition
        // dialog.
        auto* label = static_cast<TTextLabel*>(page.place(T::TextLabel, {100, 100}, {200, 130}));
        pick(page, label);
        const QString shown = answerDialog([&] { conditionButton(page)->trigger(); },
                                           [](QDialog& dialog) {
                                               auto& form =
                                                   static_cast<DisplayConditionDialog&>(dialog);
                                               // Placed from the palette: between 0 and 100
                                               // percent.
                                               QVERIFY(form.betweenButton()->isChecked());
                                               QCOMPARE(form.upperBox()->value(), 100);
                                               // Only the lower bound changes, so the range becomes
                                               // 60–100 with the placed upper bound kept.
                                               form.lowerBox()->setValue(60);
                                               form.gradeCheck()->setChecked(true);
                                               form.okButton()->click();
                                           });
        QCOMPARE(shown, QStringLiteral("zl::DisplayConditionDialog"));
        // The dialog's choices reach the label as between 60 and 100 with the last flag true, and
        // the grade check sets ocenka.
        QCOMPARE(label->scoreCondition(),
                 (ScoreCondition{ScoreCondition::kBetween, 60, 100, true}));
        QVERIFY(label->ocenka());

        // Saving page 1 writes struct.ini in the page's folder. The label, the only component
        // placed, is read back from section "0".
        QVERIFY(page.form->pageStore().SavePage(1));
        const IniFile file(QDir(page.form->pageStore().folderOf(1)).filePath("struct.ini"));
        const QString section = QStringLiteral("0");
        QCOMPARE(file.readString(section, "TypeCondition"), QStringLiteral("2"));
        QCOMPARE(file.readString(section, "Condition1"), QStringLiteral("60"));
        // Condition1 and Condition2 hold the lower and upper bounds. Percents and FOcenka are
        // written as "1" for the true flags.
        QCOMPARE(file.readString(section, "Condition2"), QStringLiteral("100"));
        QCOMPARE(file.readString(section, "Percents"), QStringLiteral("1"));
        QCOMPARE(file.readString(section, "FOcenka"), QStringLiteral("1"));
    }

    void cancellingTheDisplayConditionKeepsIt() {
        PageFixture page;
        auto* button =
            static_cast<TUniversalButton*>(page.place(T::UniversalButton, {100, 100}, {200, 130}));
        pick(page, button);
        answerDialog([&] { conditionButton(page)->trigger(); },
                     [](QDialog& dialog) {
                         auto& form = static_cast<DisplayConditionDialog&>(dialog);
                         // The grade option is only for labels, so it is disabled for a universal
                         // button.
                         QVERIFY(!form.gradeCheck()->isEnabled());
                         form.equalsBox()->setValue(3);
                         form.cancelButton()->click();
                     });
        // Cancel leaves the condition at the value given on placement, even though the equals box
        // was edited.
        QCOMPARE(button->scoreCondition(), ScoreCondition::placed());
    }

    void labelOffTheFinalPageOpensNothing() {
        PageFixture page;
        Component* label = page.place(T::TextLabel, {100, 100}, {200, 130});
        pick(page, label);
        // Run through the command list directly because the toolbar button is disabled here. No
        // dialog opens, so answerDialog returns an empty string.
        QCOMPARE(answerDialog([&] { page.editor().commands().run(EditorCommand::Condition); }),
                 QString());
    }
};

QTEST_MAIN(TestConditionCommands)
#include "test_conditioncommands.moc"
