/*
 * Tests PageConditionDialog, which edits a page's score condition kept in PageRecord fields. Those
 * fields hold an active flag, a greater or less comparison, a threshold, the replacement points
 * and an optional otherwise value. The condition helper fills those fields, and enabledControls
 * reads which widgets are enabled. The active check box enables the comparison and value controls.
 * The otherwise box follows only the otherwise check box, whether or not the condition is active.
 * storeInto writes every field back, values included, even when the condition is switched off, and
 * every box clamps to -1000 through 1000.
 */
#include "testlogic/pageconditiondialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace zl;

namespace {

// Maps the arguments to PanelIf, Big, Value, Value2, MyElse and Value3 in that order, with Index
// and Name fixed to 3 so that records built here compare equal on those fields.
PageRecord condition(bool active, bool greater, int threshold, int replacement, bool otherwise,
                     int otherwisePoints) {
    PageRecord page;
    page.Index = 3;
    page.Name = QStringLiteral("3");
    page.PanelIf = active;
    page.Big = greater;
    page.Value = threshold;
    page.Value2 = replacement;
    page.MyElse = otherwise;
    page.Value3 = otherwisePoints;
    return page;
}

// The enabled state of the controls, in the order: меньше, больше, threshold,
// replacement, "иначе приравнять к", otherwise points.
QList<bool> enabledControls(const PageConditionDialog& form) {
    return {form.lessButton()->isEnabled(),     form.greaterButton()->isEnabled(),
            form.thresholdBox()->isEnabled(),   form.replacementBox()->isEnabled(),
            form.otherwiseCheck()->isEnabled(), form.otherwiseBox()->isEnabled()};
}

} // namespace

class TestPageConditionDialog : public QObject {
    Q_OBJECT

private slots:
    void opening_data() {
        QTest::addColumn<PageRecord>("page");
        QTest::addColumn<bool>("greaterChecked");
        QTest::addColumn<bool>("otherwiseChecked");
        QTest::addColumn<QList<bool>>("enabled");
        // A default PageRecord opens with the condition and the otherwise option both off, so
        // every control is disabled.
        QTest::newRow("a new page: everything off")
            << PageRecord() << false << false
            << QList<bool>{false, false, false, false, false, false};
        QTest::newRow("greater than 5 gives 10, otherwise 0")
            << condition(true, true, 5, 10, true, 0) << true << true
            << QList<bool>{true, true, true, true, true, true};
        // The otherwise box stays disabled while its check box is off, even though the condition
        // is active.
        QTest::newRow("active without otherwise")
            << condition(true, false, -3, 7, false, 4) << false << false
            << QList<bool>{true, true, true, true, true, false};
        // The otherwise box stays enabled while everything else is off, because it depends only on
        // the otherwise check box.
        QTest::newRow("inactive, otherwise kept")
            << condition(false, true, 1, 2, true, 3) << true << true
            << QList<bool>{false, false, false, false, false, true};
    }
    void opening() {
        QFETCH(PageRecord, page);
        QFETCH(bool, greaterChecked);
        QFETCH(bool, otherwiseChecked);
        QFETCH(QList<bool>, enabled);
        PageConditionDialog form(page);
        QCOMPARE(form.windowTitle(), QStringLiteral("Условия на данный вопрос"));
        QCOMPARE(form.greaterButton()->isChecked(), greaterChecked);
        QCOMPARE(form.lessButton()->isChecked(), !greaterChecked);
        QCOMPARE(form.thresholdBox()->value(), page.Value);
        QCOMPARE(form.replacementBox()->value(), page.Value2);
        QCOMPARE(form.otherwiseBox()->value(), page.Value3);
        QCOMPARE(form.otherwiseCheck()->isChecked(), otherwiseChecked);
        QCOMPARE(form.activeCheck()->isChecked(), page.PanelIf);
        QCOMPARE(enabledControls(form), enabled);
    }

    void theReplacementReadsAsWritten() {
        // Braces keep the declaration from being parsed as a function declaration, and the same
        // applies to the braced form further down.
        PageConditionDialog form(PageRecord{});
        QStringList labels;
        for (const QLabel* label : form.findChildren<QLabel*>())
            labels << label->text();
        // The label must carry this exact text.
        QVERIFY(
            labels.contains(QStringLiteral(", то изменить количество баллов на значение равное")));
    }

    void switchingTheConditionLeavesTheOtherwiseBox_data() {
        QTest::addColumn<bool>("otherwise");
        QTest::newRow("otherwise on") << true;
        QTest::newRow("otherwise off") << false;
    }
    void switchingTheConditionLeavesTheOtherwiseBox() {
        QFETCH(bool, otherwise);
        PageConditionDialog form(condition(false, false, 0, 0, otherwise, 0));
        form.activeCheck()->setChecked(true);
        // The last entry equals the otherwise flag in both states, because toggling the active
        // check box never touches the otherwise box.
        QCOMPARE(enabledControls(form), (QList<bool>{true, true, true, true, true, otherwise}));
        form.activeCheck()->setChecked(false);
        QCOMPARE(enabledControls(form),
                 (QList<bool>{false, false, false, false, false, otherwise}));
    }

    void otherwiseCheckSwitchesItsBox() {
        PageConditionDialog form(condition(true, false, 0, 0, false, 0));
        form.otherwiseCheck()->setChecked(true);
        QVERIFY(form.otherwiseBox()->isEnabled());
        form.otherwiseCheck()->setChecked(false);
        QVERIFY(!form.otherwiseBox()->isEnabled());
    }

    void boxesKeepToTheirRange_data() {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("kept");
        // Each box accepts -1000 through 1000 and clamps values outside that range, so -5000 shows
        // as -1000 and 5000 shows as 1000.
        QTest::newRow("below") << -5000 << -1000;
        QTest::newRow("lowest") << -1000 << -1000;
        QTest::newRow("highest") << 1000 << 1000;
        QTest::newRow("above") << 5000 << 1000;
    }
    void boxesKeepToTheirRange() {
        QFETCH(int, typed);
        QFETCH(int, kept);
        // The same value goes into all three numeric fields, so all three boxes are checked
        // against one range.
        PageConditionDialog form(condition(true, false, typed, typed, true, typed));
        for (const QSpinBox* box :
             {form.thresholdBox(), form.replacementBox(), form.otherwiseBox()})
            QCOMPARE(box->value(), kept);
    }

    void confirmingStoresEveryField_data() {
        QTest::addColumn<PageRecord>("page");
        QTest::addColumn<bool>("switchOff");
        QTest::addColumn<PageRecord>("stored");
        QTest::newRow("kept as it was") << condition(true, true, 5, 10, true, 0) << false
                                        << condition(true, true, 5, 10, true, 0);
        QTest::newRow("switched off keeps the values")
            << condition(true, false, -7, 20, true, -3) << true
            << condition(false, false, -7, 20, true, -3);
    }
    void confirmingStoresEveryField() {
        QFETCH(PageRecord, page);
        QFETCH(bool, switchOff);
        QFETCH(PageRecord, stored);
        PageConditionDialog form(page);
        if (switchOff)
            form.activeCheck()->setChecked(false);
        // Starting from zeros and false means each nonzero or true field in the expected record
        // proves that storeInto wrote it.
        PageRecord record = condition(false, false, 0, 0, false, 0);
        form.storeInto(record);
        QCOMPARE(record, stored);
    }

    void enteringACondition() {
        PageConditionDialog form{PageRecord()};
        form.activeCheck()->setChecked(true);
        form.greaterButton()->setChecked(true);
        form.thresholdBox()->setValue(5);
        form.replacementBox()->setValue(10);
        form.otherwiseCheck()->setChecked(true);
        // A negative value within range, to show that otherwise points are not limited to positive
        // numbers.
        form.otherwiseBox()->setValue(-2);
        PageRecord record = condition(false, false, 0, 0, false, 0);
        form.storeInto(record);
        QCOMPARE(record, condition(true, true, 5, 10, true, -2));
    }
};

QTEST_MAIN(TestPageConditionDialog)
#include "test_pageconditiondialog.moc"
