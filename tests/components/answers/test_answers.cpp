/*
 * Tests for answer components and choice groups, each built on a stack-allocated EditorState.
 * shownOnCanvas places a component on a throwaway canvas to read a part's visibility, then
 * detaches everything so the canvas deletes nothing it doesn't own. The tests trace how points are
 * clamped and reduced, how marks and numbers appear, and how parts are laid out around the bounds.
 * The last tests cover how a group applies its answer type to a page's answers, and how numbers
 * are swapped between answers.
 */
#include "components/componentfixture.h"

#include "components/answers/editanswer.h"
#include "components/answers/imageanswer.h"
#include "components/answers/mypointer.h"
#include "components/answers/textanswer.h"
#include "components/choicegroups/checked.h"
#include "components/choicegroups/number.h"
#include "components/core/editorstate.h"
#include "components/dialogs/answersettingsdialog.h"
#include "components/parts/bevelpart.h"
#include "components/parts/markpart.h"
#include "components/parts/textpart.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

// Whether a part is shown once the component stands on a canvas.
bool shownOnCanvas(Component& component, QWidget* part) {
    QWidget canvas;
    component.PlaceOnPanel(&canvas);
    const bool shown = !part->isHidden();
    // Every widget and the component are unparented before the canvas is destroyed at return;
    // otherwise Qt would delete widgets the caller's component still owns.
    for (QWidget* each : component.stackingOrder())
        each->setParent(nullptr);
    component.setParent(nullptr);
    return shown;
}

} // namespace

class Answers : public QObject {
    Q_OBJECT
private slots:
    void pointsAreClampedExceptOnTypedAnswers_data() {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("clamped");
        // 5000 clamps to 1000, -2000 to -1000, and -7 is kept.
        QTest::newRow("too many") << 5000 << 1000;
        QTest::newRow("too few") << -2000 << -1000;
        QTest::newRow("inside") << -7 << -7;
    }
    void pointsAreClampedExceptOnTypedAnswers() {
        QFETCH(int, given);
        QFETCH(int, clamped);
        EditorState state;
        TTextAnswer text(&state);
        TImageAnswer picture(&state);
        TMyPointer pointer(&state);
        TEditAnswer typed(&state);
        text.setBalls(given);
        picture.setBalls(given);
        pointer.setBalls(given);
        typed.setBalls(given);
        QCOMPARE(text.balls(), clamped);
        QCOMPARE(picture.balls(), clamped);
        QCOMPARE(pointer.balls(), clamped);
        // A typed answer keeps 5000 unclamped.
        QCOMPARE(typed.balls(), given);
        QCOMPARE(text.pointsLabel()->text(), QString::number(clamped));
        QCOMPARE(typed.pointsLabel()->text(), QString::number(given));
    }

    void aNewAnswerIsPlainWithHiddenPoints() {
        EditorState state;
        TTextAnswer answer(&state);
        QCOMPARE(answer.answerType(), AnswerType::taNormal);
        QVERIFY(!answer.markVisible());
        QCOMPARE(answer.sequence(), 1);
        QCOMPARE(answer.balls(), 0);
        QCOMPARE(answer.actionList(), ActionList());
        // A new answer's action list has backLimit set.
        QVERIFY(answer.actionList().backLimit);
        QVERIFY(!shownOnCanvas(answer, answer.pointsLabel()));
        QVERIFY(!shownOnCanvas(answer, answer.markLabel()));
    }

    void theCheckMarkShowsWithPointsOrVisibleMarks_data() {
        QTest::addColumn<bool>("markVisible");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("keptPoints");
        QTest::addColumn<bool>("checkShown");
        QTest::newRow("hidden marks, no points") << false << 0 << 0 << false;
        // With marks hidden, a checked answer keeps at most 1 point and no negatives: 3 becomes 1,
        // -5 becomes 0.
        QTest::newRow("hidden marks, points reduced to 1") << false << 3 << 1 << true;
        QTest::newRow("hidden marks, negative points reduced to 0") << false << -5 << 0 << false;
        QTest::newRow("visible marks, no points") << true << 0 << 0 << true;
        QTest::newRow("visible marks, negative points") << true << -3 << -3 << true;
    }
    void theCheckMarkShowsWithPointsOrVisibleMarks() {
        QFETCH(bool, markVisible);
        QFETCH(int, points);
        QFETCH(int, keptPoints);
        QFETCH(bool, checkShown);
        EditorState state;
        TTextAnswer answer(&state);
        answer.setBalls(points);
        answer.setAnswerType(AnswerType::taChecked);
        answer.setMarkVisible(markVisible);
        QCOMPARE(answer.balls(), keptPoints);
        QCOMPARE(shownOnCanvas(answer, answer.markLabel()), checkShown);
        QCOMPARE(shownOnCanvas(answer, answer.pointsLabel()), markVisible);
        QCOMPARE(answer.markLabel()->fontName(), "Wingdings");
    }

    void reducedPointsStayReducedWhenShownAgain() {
        EditorState state;
        TTextAnswer answer(&state);
        answer.setBalls(7);
        answer.setMarkVisible(false);
        answer.setMarkVisible(true);
        // Hiding marks reduced 7 to 1; showing them again does not bring the 7 back.
        QCOMPARE(answer.balls(), 1);
    }

    void aPlainAnswerShowsItsPointsAndNoMark() {
        EditorState state;
        TImageAnswer answer(&state);
        answer.SetImageAnswerType(AnswerType::taChecked);
        answer.setMarkVisible(false);
        answer.SetImageAnswerType(AnswerType::taNormal);
        // Returning to the normal type makes marks visible again, though the mark label itself
        // stays hidden.
        QVERIFY(answer.markVisible());
        QVERIFY(!shownOnCanvas(answer, answer.markLabel()));
        QVERIFY(shownOnCanvas(answer, answer.pointsLabel()));
    }

    void aNumberedAnswerShowsItsNumberInRed() {
        EditorState state;
        TTextAnswer answer(&state);
        answer.setBounds({10, 10, 120, 40});
        answer.setAnswerType(AnswerType::taNumber);
        answer.setSequence(4);
        QCOMPARE(answer.markLabel()->text(), "4");
        QCOMPARE(answer.markLabel()->color(), QColor(255, 0, 0));
        QCOMPARE(answer.markLabel()->fontName(), "Times New Roman");
        QVERIFY(shownOnCanvas(answer, answer.markLabel()));
        // The mark sits one pixel inside the bounds: (10,10,120,40) gives (11,11,118,38).
        QCOMPARE(answer.markLabel()->geometry(), QRect(11, 11, 118, 38));
    }

    void anAnswerIsLaidOutInsideItsBevelAndFrame() {
        EditorState state;
        TTextAnswer answer(&state);
        answer.setBounds({20, 30, 100, 40});
        QCOMPARE(answer.textPart()->geometry(), QRect(21, 31, 98, 38));
        QCOMPARE(answer.pointsLabel()->geometry(), QRect(21, 31, 98, 38));
        // The points label's size is half the answer's height: 40 gives 20.
        QCOMPARE(answer.pointsLabel()->pointSize(), 20);
        QCOMPARE(answer.pointsLabel()->color(), QColor(0, 255, 0));
        // The frame is one pixel outside the bounds, and two when selected.
        QCOMPARE(answer.selectionFrame()->geometry(), QRect(19, 29, 102, 42));
        answer.setSelect(true);
        QCOMPARE(answer.selectionFrame()->geometry(), QRect(18, 28, 104, 44));
        answer.setContourVisible(true);
        answer.setBounds({40, 50, 100, 40});
        QCOMPARE(answer.moveContour()->geometry(), QRect(39, 49, 102, 42));
        // After the move, the contour follows the new bounds while the text part still reports the
        // earlier place.
        QCOMPARE(answer.textPart()->geometry(), QRect(21, 31, 98, 38));
    }

    void aNarrowAnswerGrowsToTheMinimumSize() {
        EditorState state;
        state.setMinimumSize({60, 25});
        TTextAnswer answer(&state);
        answer.setBounds({0, 0, 30, 10});
        // 30x10 grows to the state's minimum of 60x25.
        QCOMPARE(answer.bounds(), QRect(0, 0, 60, 25));
    }

    void anAutosizedAnswerIsTwoPixelsLargerThanItsText() {
        EditorState state;
        state.setMinimumSize({1, 1});
        TTextAnswer answer(&state);
        answer.setBounds({0, 0, 300, 80});
        answer.setCaption(QStringLiteral("Да"));
        answer.setAutoSize(true);
        // The text is measured at 298, the width of 300 less the two border pixels.
        QCOMPARE(answer.size(), answer.text().naturalSize(298) + QSize(2, 2));
    }

    void setNormalHidesFramePointsAndMark() {
        EditorState state;
        TTextAnswer answer(&state);
        answer.setAnswerType(AnswerType::taChecked);
        answer.setMarkVisible(true);
        answer.SetNormal();
        QVERIFY(!shownOnCanvas(answer, answer.selectionFrame()));
        QVERIFY(!shownOnCanvas(answer, answer.pointsLabel()));
        QVERIFY(!shownOnCanvas(answer, answer.markLabel()));
    }

    void aPictureAnswerKeepsItsFileAndExtension() {
        EditorState state;
        TImageAnswer answer(&state);
        QCOMPARE(answer.pictureExtension(), ".bmp");
        const QByteArray png = pngOf({30, 20}, Qt::red);
        QVERIFY(answer.loadPictureData("C:/pictures/cat.PNG", png));
        QCOMPARE(answer.pictureExtension(), ".PNG");
        QCOMPARE(answer.pictureData(), png);
        // A failed load keeps the earlier extension.
        QVERIFY(!answer.loadPictureData("broken.jpg", "no picture"));
        QCOMPARE(answer.pictureExtension(), ".PNG");
        answer.setAutoSize(true);
        // The 30x20 picture gives an autosized 32x22.
        QCOMPARE(answer.size(), QSize(32, 22));
    }

    void aTypedAnswerKeepsUpperCaseAndAShortSeparator() {
        EditorState state;
        TEditAnswer answer(&state);
        answer.setSeparator(QStringLiteral("и/или"));
        // "и/или" becomes "И/И": upper-cased and cut short.
        QCOMPARE(answer.separator(), "И/И");
        answer.setVariant(2, 10, QStringLiteral("москва"));
        QCOMPARE(answer.variant(2, 10), "МОСКВА");
        // An unset variant reads as empty, and a row with no points gives 0.
        QCOMPARE(answer.variant(1, 1), "");
        QCOMPARE(answer.rowBalls(10), 0);
    }

    void aTypedAnswerIsOneTextLineHigh() {
        EditorState state;
        TEditAnswer answer(&state);
        FontSpec font;
        font.size = 12;
        answer.setFontSpec(font);
        answer.setBounds({5, 5, 200, 100});
        const int line = oneLineHeight(font);
        QCOMPARE(answer.height(), line + 2);
        QCOMPARE(answer.textPart()->geometry(), QRect(6, 6, 198, line));
        // For a height of line + 2, the points size is that height halved and rounded.
        QCOMPARE(answer.pointsLabel()->pointSize(), qRound((line + 2) / 2.0));
        QCOMPARE(answer.selectionFrame()->geometry(), QRect(4, 4, 202, line + 4));
    }

    void aPointerIsAHatchedBodyUnderItsPoints() {
        EditorState state;
        TMyPointer pointer(&state);
        pointer.setBounds({10, 10, 50, 40});
        QCOMPARE(pointer.color(), wincolor::clWhite);
        QVERIFY(pointer.markVisible());
        QCOMPARE(pointer.selectionFrame()->geometry(), QRect(9, 9, 52, 42));
        // A pointer's frame is hatched and takes the pointer's colour.
        QCOMPARE(pointer.selectionFrame()->brush().style(), Qt::DiagCrossPattern);
        pointer.setColor(wincolor::rgb(10, 20, 30));
        QCOMPARE(pointer.selectionFrame()->brush().color(), QColor(10, 20, 30));
        // The outline lies beneath the body once it has shown.
        pointer.setContourVisible(true);
        pointer.setContourVisible(false);
        const QList<QWidget*> order = pointer.stackingOrder();
        // The contour ends at the bottom of the stacking order and the points label at the top.
        QCOMPARE(order.first(), pointer.moveContour());
        QCOMPARE(order.last(), pointer.pointsLabel());
        pointer.setBalls(4);
        pointer.setMarkVisible(false);
        // Hiding the marks reduces 4 points to 1.
        QCOMPARE(pointer.balls(), 1);
    }

    void randomPointerColoursStayBelow255() {
        // Fifty draws; each channel of every colour stays below 255.
        for (int i = 0; i < 50; ++i) {
            const int color = randomPointerColor();
            QVERIFY(wincolor::red(color) < 255 && wincolor::green(color) < 255 &&
                    wincolor::blue(color) < 255);
        }
    }

    void aChoiceGroupStaysTwentyPixelsSquare() {
        EditorState state;
        TChecked group(&state);
        group.setBounds({40, 50, 300, 100});
        // A group ignores the given size and stays 20x20 at the given corner.
        QCOMPARE(group.bounds(), QRect(40, 50, 20, 20));
        QVERIFY(group.sizesItself());
        QCOMPARE(group.selectionFrame()->geometry(), QRect(40, 50, 20, 20));
        group.setSelect(true);
        QCOMPARE(group.selectionFrame()->geometry(), QRect(39, 49, 22, 22));
        // The icon sits two pixels in, and the bevel one pixel in at 18x18, stacked above the
        // frame.
        QCOMPARE(group.icon()->pos(), QPoint(42, 52));
        const QList<QWidget*> order = group.stackingOrder();
        QVERIFY(order.indexOf(group.bevel()) > order.indexOf(group.selectionFrame()));
        QCOMPARE(group.bevel()->geometry(), QRect(41, 51, 18, 18));
    }

    void applyingAGroupTurnsThePagesAnswers_data() {
        QTest::addColumn<bool>("eachAnswer");
        QTest::addColumn<QList<int>>("points");
        QTest::newRow("each answer on its own") << true << QList<int>{5, 0, -3};
        // With marks per answer, 5, 0 and -3 are kept; for the group as a whole they become 1, 0
        // and 0.
        QTest::newRow("the group as a whole") << false << QList<int>{1, 0, 0};
    }
    void applyingAGroupTurnsThePagesAnswers() {
        QFETCH(bool, eachAnswer);
        QFETCH(QList<int>, points);
        EditorState state;
        TTextAnswer first(&state);
        TImageAnswer second(&state);
        TTextAnswer third(&state);
        TEditAnswer typed(&state);
        first.setBalls(5);
        second.setBalls(0);
        third.setBalls(-3);
        typed.setBalls(50);
        TChecked group(&state);
        group.setMarkVisible(eachAnswer);
        // The list mixes in a typed answer and the group itself; only the choice answers are
        // changed, and the typed one keeps its 50.
        group.SetVisibleMark({&first, &typed, &second, &group, &third});
        const QList<ChoiceAnswer*> answers{&first, &second, &third};
        for (int i = 0; i < answers.size(); ++i) {
            QCOMPARE(answers[i]->answerType(), AnswerType::taChecked);
            QCOMPARE(answers[i]->markVisible(), eachAnswer);
            QCOMPARE(answers[i]->balls(), points[i]);
        }
        QCOMPARE(shownOnCanvas(first, first.pointsLabel()), eachAnswer);
        QCOMPARE(typed.balls(), 50);
    }

    void aNumberedChoiceShowsEachAnswersNumber() {
        EditorState state;
        TTextAnswer first(&state);
        TTextAnswer second(&state);
        second.setSequence(2);
        TNumber group(&state);
        group.SetVisibleMark({&first, &second});
        // The numbered group sets the number type, and each label shows its answer's sequence,
        // with 1 for a new answer.
        QCOMPARE(first.answerType(), AnswerType::taNumber);
        QCOMPARE(first.markLabel()->text(), "1");
        QCOMPARE(second.markLabel()->text(), "2");
        QVERIFY(shownOnCanvas(second, second.markLabel()));
    }

    void givingAnAnswerANumberSwapsItWithTheHolder() {
        EditorState state;
        TTextAnswer one(&state);
        TImageAnswer two(&state);
        TTextAnswer three(&state);
        two.setSequence(2);
        three.setSequence(3);
        const QList<Component*> page{&one, &two, &three};
        // Giving three the number 1 swaps it with one, its holder, which takes three's old 3; two
        // is untouched.
        assignSequence(choiceAnswersOf(page), three, 1);
        QCOMPARE(three.sequence(), 1);
        QCOMPARE(one.sequence(), 3);
        QCOMPARE(two.sequence(), 2);
    }
};

QTEST_MAIN(Answers)
#include "test_answers.moc"
