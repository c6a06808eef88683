/*
 * Tests DisplayConditionDialog, which edits a ScoreCondition and an optional grade flag. A
 * ScoreCondition is either an equals or a between comparison, given in points or in percents. The
 * tests build the dialog, read and change its widgets through accessors, and compare the box
 * values, the box limits and condition(). In percent mode every box is capped at 100; in points
 * mode the cap is 999999. Switching units clamps the values into the new range but keeps the
 * chosen comparison. Editing a box selects the comparison that box belongs to, and a grade of
 * nullopt disables the grade check box.
 */
#include "testlogic/displayconditiondialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace zl;

namespace {

constexpr int kEquals = ScoreCondition::kEquals;
constexpr int kBetween = ScoreCondition::kBetween;

// Brace-initializes the struct in the order its members are declared.
ScoreCondition scoreCondition(int kind, int first, int second, bool percents) {
    return {kind, first, second, percents};
}

// Reads the maxima in the same box order as the data columns, so one value repeated three times
// can be compared.
QList<int> maxima(const DisplayConditionDialog& form) {
    return {form.equalsBox()->maximum(), form.lowerBox()->maximum(), form.upperBox()->maximum()};
}

} // namespace

class TestDisplayConditionDialog : public QObject {
    Q_OBJECT

private slots:
    void opening_data() {
        QTest::addColumn<ScoreCondition>("condition");
        QTest::addColumn<std::optional<bool>>("grade");
        QTest::addColumn<bool>("betweenChecked");
        QTest::addColumn<QList<int>>("boxes"); // равняется, lower, upper
        QTest::addColumn<int>("maximum");
        // The upper box shows 1 because its minimum is 1, as opening() checks.
        QTest::newRow("a label as made") << ScoreCondition() << std::optional<bool>(false) << false
                                         << QList<int>{0, 0, 1} << 100;
        QTest::newRow("a placed label") << ScoreCondition::placed() << std::optional<bool>(true)
                                        << true << QList<int>{0, 0, 100} << 100;
        QTest::newRow("a grade between 60 and 100 percent")
            << scoreCondition(kBetween, 60, 100, true) << std::optional<bool>(true) << true
            << QList<int>{0, 60, 100} << 100;
        // In equals mode the first value goes into the equals box and the second into the upper
        // box, while the lower box stays at 0.
        QTest::newRow("equals 500 points")
            << scoreCondition(kEquals, 500, 900, false) << std::optional<bool>(false) << false
            << QList<int>{500, 0, 900} << 999999;
        // A nullopt grade leaves the grade check box unchecked and disabled.
        QTest::newRow("a button between points at the bounds")
            << scoreCondition(kBetween, 0, 999999, false) << std::optional<bool>() << true
            << QList<int>{0, 0, 999999} << 999999;
        // Both 150 and 250 are over the percent cap, so both clamp to 100.
        QTest::newRow("percent cut to 100")
            << scoreCondition(kBetween, 150, 250, true) << std::optional<bool>() << true
            << QList<int>{0, 100, 100} << 100;
    }
    void opening() {
        QFETCH(ScoreCondition, condition);
        QFETCH(std::optional<bool>, grade);
        QFETCH(bool, betweenChecked);
        QFETCH(QList<int>, boxes);
        QFETCH(int, maximum);
        DisplayConditionDialog form(condition, grade);
        QCOMPARE(form.windowTitle(), QStringLiteral("Настройка условия"));
        QCOMPARE(form.betweenButton()->isChecked(), betweenChecked);
        QCOMPARE(form.equalsButton()->isChecked(), !betweenChecked);
        QCOMPARE((QList<int>{form.equalsBox()->value(), form.lowerBox()->value(),
                             form.upperBox()->value()}),
                 boxes);
        QCOMPARE(form.percentButton()->isChecked(), condition.percents);
        QCOMPARE(form.pointsButton()->isChecked(), !condition.percents);
        QCOMPARE(maxima(form), QList<int>(3, maximum));
        QCOMPARE(form.upperBox()->minimum(), 1);
        // A missing grade reads as unchecked.
        QCOMPARE(form.gradeCheck()->isChecked(), grade.value_or(false));
        QCOMPARE(form.gradeCheck()->isEnabled(), grade.has_value());
    }

    void switchingUnits_data() {
        QTest::addColumn<ScoreCondition>("condition");
        QTest::addColumn<bool>("toPercent");
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<int>("maximum");
        QTest::newRow("points 500 to percent")
            << scoreCondition(kEquals, 500, 500, false) << true << QList<int>{100, 0, 100} << 100;
        QTest::newRow("between in points to percent")
            << scoreCondition(kBetween, 300, 800, false) << true << QList<int>{0, 100, 100} << 100;
        QTest::newRow("percent to points keeps the values")
            << scoreCondition(kBetween, 60, 100, true) << false << QList<int>{0, 60, 100} << 999999;
    }
    void switchingUnits() {
        QFETCH(ScoreCondition, condition);
        QFETCH(bool, toPercent);
        QFETCH(QList<int>, boxes);
        QFETCH(int, maximum);
        // The plain false becomes an engaged optional, so the grade check box is enabled here.
        DisplayConditionDialog form(condition, false);
        (toPercent ? form.percentButton() : form.pointsButton())->setChecked(true);
        QCOMPARE(maxima(form), QList<int>(3, maximum));
        QCOMPARE((QList<int>{form.equalsBox()->value(), form.lowerBox()->value(),
                             form.upperBox()->value()}),
                 boxes);
        // A box cut down by the units is no choice of the author's.
        QCOMPARE(form.condition().typeCondition, condition.typeCondition);
    }

    void editingABoxPicksItsComparison_data() {
        QTest::addColumn<ScoreCondition>("condition");
        QTest::addColumn<int>("box"); // 0 равняется, 1 lower, 2 upper
        QTest::addColumn<int>("kind");
        // ScoreCondition::placed() opens as a between comparison and the default opens as equals,
        // so each row edits a box of the other comparison.
        QTest::newRow("равняется box") << ScoreCondition::placed() << 0 << kEquals;
        QTest::newRow("lower box") << ScoreCondition() << 1 << kBetween;
        QTest::newRow("upper box") << ScoreCondition() << 2 << kBetween;
    }
    void editingABoxPicksItsComparison() {
        QFETCH(ScoreCondition, condition);
        QFETCH(int, box);
        QFETCH(int, kind);
        DisplayConditionDialog form(condition, false);
        // Guarantees that the edit below really has to change the comparison.
        QVERIFY(form.condition().typeCondition != kind);
        QSpinBox* boxes[] = {form.equalsBox(), form.lowerBox(), form.upperBox()};
        // 42 lies inside every box's range and differs from each starting value, so the
        // value-changed handling runs.
        boxes[box]->setValue(42);
        QCOMPARE(form.condition().typeCondition, kind);
        QCOMPARE(form.betweenButton()->isChecked(), kind == kBetween);
    }

    void okGivesTheCondition_data() {
        QTest::addColumn<bool>("between");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<ScoreCondition>("expected");
        QTest::newRow("between 60 and 100 percent")
            << true << true << scoreCondition(kBetween, 60, 100, true);
        // In equals mode the condition takes 7 from the equals box and still carries the upper
        // box's 100 as its second value.
        QTest::newRow("equals 7 points, the upper bound kept")
            << false << false << scoreCondition(kEquals, 7, 100, false);
    }
    void okGivesTheCondition() {
        QFETCH(bool, between);
        QFETCH(bool, percent);
        QFETCH(ScoreCondition, expected);
        DisplayConditionDialog form(ScoreCondition(), false);
        (percent ? form.percentButton() : form.pointsButton())->setChecked(true);
        form.lowerBox()->setValue(60);
        form.upperBox()->setValue(100);
        form.equalsBox()->setValue(7);
        (between ? form.betweenButton() : form.equalsButton())->setChecked(true);
        form.gradeCheck()->setChecked(true);
        form.okButton()->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.condition(), expected);
        QVERIFY(form.grade());
    }

    void cancelRejects() {
        // A nullopt grade, and Cancel must reject the dialog whatever condition it was given.
        DisplayConditionDialog form(ScoreCondition::placed(), std::nullopt);
        form.cancelButton()->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestDisplayConditionDialog)
#include "test_displayconditiondialog.moc"
