/*
 * Checks the toolbar value box that edits points and times. It checks the range and step the box
 * takes from the current object, how a typed value is spread over a whole selection with each
 * component clamping it to its own range, and the maximum-points report. `init` and `cleanup` give
 * each test function, and each data row of a data-driven one, a fresh `PageFixture`. The `add` and
 * `valueBox` helpers read it.
 */
#include "editor/pagefixture.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/mypointer.h"
#include "components/answers/textanswer.h"
#include "components/core/componentfactory.h"
#include "components/roles/qtimer.h"
#include "editor/window/maintoolbars.h"

#include <QLineEdit>
#include <QSpinBox>

using namespace zl;
using namespace zl::test;

namespace {
using T = ComponentType;
}

class TestScoringCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<PageFixture> page;

    // Adds a component with exact bounds, unlike `place`, which drags out a rectangle.
    Component* add(ComponentType type, const QRect& bounds) { return page->add(type, bounds); }
    QSpinBox* valueBox() const { return page->form->toolBars().valueBox; }

private slots:
    void init() { page = std::make_unique<PageFixture>(); }
    void cleanup() { page.reset(); }

    // An answer with visible points and a pointer take -1000..1000. An answer with hidden points
    // only takes 0 or 1. A timer takes 0..9999 in steps of 10. A label disables the box.
    void theValueBoxFollowsTheCurrentObject_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("pointsHidden");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::newRow("answer") << int(T::TextAnswer) << false << true << -1000 << 1000 << 1;
        QTest::newRow("answer, points hidden") << int(T::TextAnswer) << true << true << 0 << 1 << 1;
        QTest::newRow("pointer") << int(T::MyPointer) << false << true << -1000 << 1000 << 1;
        QTest::newRow("timer") << int(T::QTimer) << false << true << 0 << 9999 << 10;
        QTest::newRow("label") << int(T::TextLabel) << false << false << -1000 << 1000 << 1;
    }

    void theValueBoxFollowsTheCurrentObject() {
        QFETCH(int, type);
        QFETCH(bool, pointsHidden);
        QFETCH(bool, enabled);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        Component* component = add(ComponentType(type), QRect(40, 40, 120, 30));
        // Only choice answers carry a points mark. Hiding it is what narrows the row "answer,
        // points hidden" to 0..1.
        if (auto* answer = dynamic_cast<ChoiceAnswer*>(component))
            answer->setMarkVisible(!pointsHidden);
        // (50, 50) lies inside the component's bounds (40, 40, 120, 30), so the click makes it the
        // current object.
        page->click(QPoint(50, 50));
        QCOMPARE(valueBox()->isEnabled(), enabled);
        // A disabled box's range is not meaningful, so only the enabled rows go on to check it.
        if (!enabled)
            return;
        QCOMPARE(valueBox()->minimum(), minimum);
        QCOMPARE(valueBox()->maximum(), maximum);
        QCOMPARE(valueBox()->singleStep(), step);
    }

    void aTypedValueGoesToEverySelectedComponentWithinItsRange_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("time");
        QTest::newRow("25") << "25" << 25 << 25;
        QTest::newRow("-50: a timer never runs back") << "-50" << -50 << 0;
    }

    void aTypedValueGoesToEverySelectedComponentWithinItsRange() {
        QFETCH(QString, typed);
        QFETCH(int, points);
        QFETCH(int, time);
        auto* answer = static_cast<TTextAnswer*>(add(T::TextAnswer, QRect(8, 8, 120, 30)));
        answer->setMarkVisible(true);
        auto* pointer = static_cast<TMyPointer*>(add(T::MyPointer, QRect(8, 60, 120, 30)));
        auto* timer = static_cast<TQTimer*>(add(T::QTimer, QRect(8, 120, 120, 30)));
        // Ctrl+A on the editor's key field selects all three components.
        QTest::keyClick(page->editor().keyField(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(valueBox()->isEnabled());
        QCOMPARE(valueBox()->minimum(), -1000);
        // The selection's box spans the widest range: -1000 comes from the answer and pointer, and
        // 9999 from the timer.
        QCOMPARE(valueBox()->maximum(), 9999);
        valueBox()->selectAll();
        // Typing "-50" reaches the answer and pointer as -50, but the timer clamps it to 0, per
        // the second data row.
        QTest::keyClicks(valueBox(), typed);
        QCOMPARE(answer->balls(), points);
        QCOMPARE(pointer->balls(), points);
        QCOMPARE(timer->time(), time);
    }

    void eachSelectedComponentKeepsWhatItCanHoldOfATypedValue_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("time");
        // Rows trace the clamp per component. For 500, the hidden answer caps at 1 while the shown
        // answer and timer keep 500. For -7, the shown answer keeps -7 while the hidden answer and
        // timer floor at 0.
        QTest::newRow("500: right") << "500" << 1 << 500 << 500;
        QTest::newRow("1: right") << "1" << 1 << 1 << 1;
        QTest::newRow("0: wrong") << "0" << 0 << 0 << 0;
        QTest::newRow("-7: wrong") << "-7" << 0 << -7 << 0;
    }

    // The box offers the widest range of the selection; an answer whose
    // points are hidden is still only right or wrong.
    void eachSelectedComponentKeepsWhatItCanHoldOfATypedValue() {
        QFETCH(QString, typed);
        QFETCH(int, hidden);
        QFETCH(int, shown);
        QFETCH(int, time);
        auto* hiddenAnswer = static_cast<TTextAnswer*>(add(T::TextAnswer, QRect(8, 8, 120, 30)));
        // Points are set before the mark is hidden, so the starting 5 lies outside the hidden
        // range. Every row expects the typed value to overwrite it.
        hiddenAnswer->setBalls(5);
        hiddenAnswer->setMarkVisible(false);
        auto* shownAnswer = static_cast<TTextAnswer*>(add(T::TextAnswer, QRect(8, 60, 120, 30)));
        shownAnswer->setMarkVisible(true);
        shownAnswer->setBalls(20);
        auto* timer = static_cast<TQTimer*>(add(T::QTimer, QRect(8, 120, 120, 30)));
        timer->setTime(30);
        QTest::keyClick(page->editor().keyField(), Qt::Key_A, Qt::ControlModifier);
        valueBox()->selectAll();
        QTest::keyClicks(valueBox(), typed);
        // The box itself keeps the typed number even where some components could not hold it, such
        // as -7 for the timer.
        QCOMPARE(valueBox()->value(), typed.toInt());
        QCOMPARE(hiddenAnswer->balls(), hidden);
        QCOMPARE(shownAnswer->balls(), shown);
        QCOMPARE(timer->time(), time);
    }

    // Typing 500 leaves the hidden answer at 1 and the timer at 500. The report then says 1, so
    // the timer's value is not counted as points.
    void aHiddenPointsAnswerCountsOnlyOnePointTowardsTheMaximum() {
        static_cast<TTextAnswer*>(add(T::TextAnswer, QRect(8, 8, 120, 30)))->setMarkVisible(false);
        add(T::QTimer, QRect(8, 60, 120, 30));
        QTest::keyClick(page->editor().keyField(), Qt::Key_A, Qt::ControlModifier);
        valueBox()->selectAll();
        QTest::keyClicks(valueBox(), "500");
        page->form->actions().maxPoints->trigger();
        QCOMPARE(page->dialogs().texts(),
                 QStringList{"Максимальное кол-во баллов за этот вопрос: 1"});
    }

    // Two visible answers at 5 and 20 give a reported maximum of 20, the larger rather than the
    // sum 25. The report also beeps once.
    void thePageMaximumIsShown() {
        static_cast<TTextAnswer*>(add(T::TextAnswer, QRect(8, 8, 120, 30)))->setBalls(5);
        static_cast<TTextAnswer*>(add(T::TextAnswer, QRect(8, 60, 120, 30)))->setBalls(20);
        page->form->actions().maxPoints->trigger();
        QCOMPARE(page->dialogs().texts(),
                 QStringList{"Максимальное кол-во баллов за этот вопрос: 20"});
        QCOMPARE(page->dialogs().beeps, 1);
    }
};

QTEST_MAIN(TestScoringCommands)
#include "test_scoringcommands.moc"
