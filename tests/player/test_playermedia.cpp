/*
 * Checks what the respondent sees of media components and formula answers. Each test builds a
 * project with ProjectBuilder and starts it through PlayerDriver. It then compares component
 * geometry and grabbed page canvas pixels with the expected colours, and checks messages, scores
 * and the result file. Every canvas check depends on the project's page colour being set to
 * 0xC0C0C0, the value kPage holds, so pixels that differ from it can be counted as drawn.
 */
#include "playerfixture.h"

#include "components/answers/imageanswer.h"
#include "components/componentfixture.h"
#include "components/embedded/defaultequation.h"
#include "components/embedded/formula.h"
#include "components/embedded/formulaanswer.h"
#include "components/embedded/sheet.h"
#include "components/media/flash.h"
#include "components/media/imagelabel.h"
#include "components/media/mybevel.h"
#include "components/parts/markpart.h"
#include "components/parts/picturepart.h"
#include "components/parts/placeholderpart.h"

#include <QBuffer>
#include <QPushButton>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

// Must equal the 0xC0C0C0 each test sets in Geometry.Color. markedPixels and the page checks
// compare canvas pixels with it exactly.
const QColor kPage(0xc0, 0xc0, 0xc0);
// Fill colour of the test pictures and snapshots. Canvas pixels are compared with it exactly, so
// the sampled points lie well inside filled areas where scaling leaves this colour.
const QColor kPictureColor(0x20, 0x80, 0x20);

QImage canvasOf(DrivenPlayer& player) {
    // Renders the page canvas widget into a pixmap. Converting to RGB32 makes pixel() return
    // opaque values whatever format the grab had, so comparisons with QColor constants hold.
    return player.pageCanvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the area differ from the page's colour.
int markedPixels(const QImage& canvas, const QRect& area) {
    int marked = 0;
    // Both edges count, since QRect's bottom() and right() are the last row and column. QRect(120,
    // 10, 100, 2) scans x 120 to 219 on rows 10 and 11, which is 200 pixels.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            marked += QColor(canvas.pixel(x, y)) != kPage;
    }
    return marked;
}

TFormulaAnswer& formulaAnswer(ProjectBuilder& builder, int page, int balls, const QString& tex) {
    // The answer's height on the page follows its points: 0 points puts it at y 10 and 4 points at
    // y 250. With a height of 50, answers with different points never overlap.
    const QRect bounds(10, 10 + 60 * balls, 120, 50);
    TFormulaAnswer& made = builder.add<TFormulaAnswer>(page, bounds);
    EquationDocument document = defaultEquation();
    document.tex = tex;
    made.setBgColor(0xFFFFFF);
    made.setEquation(document);
    made.setBalls(balls);
    made.setMarkVisible(true);
    // Starts with an empty action list; callers that need one replace it afterwards.
    made.setActionList(ProjectBuilder::listOf({}));
    return made;
}

} // namespace

class PlayerMedia : public QObject {
    Q_OBJECT
private slots:
    // What the respondent sees of the media components: each at its bounds,
    // drawn as the editor draws it, with no editor state and no server.
    void mediaComponentsShowAtTheirBounds() {
        ProjectBuilder builder(1);
        builder.project.Geometry.Color = 0xC0C0C0;
        TImageLabel& picture = builder.add<TImageLabel>(1, QRect(10, 10, 80, 60));
        // The 20x15 picture is smaller than its 80x60 bounds, so the canvas checks below show it
        // stretched.
        QVERIFY(picture.loadPictureData(QStringLiteral("лес.png"),
                                        pngOf(QSize(20, 15), kPictureColor)));
        TMyBevel& frame = builder.add<TMyBevel>(1, QRect(120, 10, 100, 80));
        frame.setBevelShape(TMyBevel::Shape::Frame);
        TFormula& formula = builder.add<TFormula>(1, QRect(250, 10, 120, 60));
        formula.setBgColor(0xFFFFFF);
        formula.setEquation(defaultEquation());
        TFlash& movie = builder.add<TFlash>(1, QRect(10, 120, 150, 80));
        movie.setRandomName(QStringLiteral("ABCDEF"));
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        QCOMPARE(player.currentPage(), 1);

        // Sections are numbered in the order the components were added: 0 picture, 1 frame, 2
        // formula, 3 movie.
        for (int section = 0; section < 4; ++section)
            QVERIFY2(player.isShown(section), qPrintable(QString::number(section)));
        auto* shownPicture = qobject_cast<TImageLabel*>(player.component(0));
        QVERIFY(shownPicture);
        QCOMPARE(shownPicture->geometry(), QRect(10, 10, 80, 60));
        // The picture keeps its own 20x15 size while its geometry is the 80x60 bounds.
        QCOMPARE(shownPicture->picture()->naturalSize(), QSize(20, 15));
        QCOMPARE(player.component(1)->geometry(), QRect(120, 10, 100, 80));
        QCOMPARE(qobject_cast<TMyBevel*>(player.component(1))->bevelShape(),
                 TMyBevel::Shape::Frame);
        auto* shownFormula = qobject_cast<TFormula*>(player.component(2));
        QVERIFY(shownFormula);
        QCOMPARE(shownFormula->geometry(), QRect(250, 10, 120, 60));
        // The formula is shown from a rendered snapshot; a non-empty one means the default
        // equation was drawn.
        QVERIFY(!shownFormula->snapshot()->isEmpty());
        auto* shownMovie = qobject_cast<TFlash*>(player.component(3));
        QVERIFY(shownMovie);
        // The placeholder's file name is the movie's random name with .swf appended.
        QCOMPARE(shownMovie->placeholder()->fileName(), QStringLiteral("ABCDEF.swf"));
        QVERIFY(shownMovie->placeholder()->isVisibleTo(&player));

        const QImage canvas = canvasOf(player);
        // The picture is stretched over its bounds.
        QCOMPARE(QColor(canvas.pixel(12, 12)), kPictureColor);
        // (87, 67) lies in the far corner of the bounds, which span x 10 to 89 and y 10 to 69;
        // only a stretched picture reaches it. (92, 40) is just right of the bounds.
        QCOMPARE(QColor(canvas.pixel(87, 67)), kPictureColor);
        QCOMPARE(QColor(canvas.pixel(92, 40)), kPage);
        // The frame's lines lie on its edges, its middle is the page.
        QVERIFY(markedPixels(canvas, QRect(120, 10, 100, 2)) > 0);
        // (170, 50) is the middle of the frame's 100x80 bounds.
        QCOMPARE(QColor(canvas.pixel(170, 50)), kPage);
        // The formula's snapshot covers its bounds; the movie is a framed placeholder.
        QVERIFY(markedPixels(canvas, QRect(250, 10, 120, 60)) > 120 * 60 / 2);
        // Only the movie's two top rows are checked: the placeholder's frame line marks them.
        QVERIFY(markedPixels(canvas, QRect(10, 120, 150, 2)) > 0);
        // No message box was raised during the run.
        QVERIFY(driver.dialogs->texts().isEmpty());
    }

    // A sheet shows its snapshot at its own size from the bounds' corner,
    // cut by the bounds, with no server.
    void sheetShowsItsSnapshotCutByItsBounds() {
        ProjectBuilder builder(1);
        builder.project.Geometry.Color = 0xC0C0C0;
        // Bounds of 40x60 cover x 10 to 49 and y 10 to 69.
        TExcel& sheet = builder.add<TExcel>(1, QRect(10, 10, 40, 60));
        // The 70x30 snapshot is wider and shorter than the bounds: drawn from their corner it
        // would reach x 79 and y 39.
        sheet.setWorkbook("PK-workbook", pngOf(QSize(70, 30), kPictureColor));
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        QVERIFY(player.isShown(0));
        auto* shown = qobject_cast<TExcel*>(player.component(0));
        QVERIFY(shown);
        // naturalSize is the snapshot's size, not the bounds'.
        QCOMPARE(shown->naturalSize(), QSize(70, 30));
        const QImage canvas = canvasOf(player);
        QCOMPARE(QColor(canvas.pixel(12, 12)), kPictureColor);
        // (48, 38) is inside both the bounds and the snapshot, close to where each ends.
        QCOMPARE(QColor(canvas.pixel(48, 38)), kPictureColor);
        // Below the snapshot, and right of the bounds, the page shows.
        QCOMPARE(QColor(canvas.pixel(20, 60)), kPage);
        // (60, 20) is within the snapshot's width but past the bounds' last column, 49, so the
        // bounds cut it off.
        QCOMPARE(QColor(canvas.pixel(60, 20)), kPage);
        QVERIFY(driver.dialogs->texts().isEmpty());
    }

    // A picture sizes itself or is stretched, and a bitmap's bottom left
    // colour is see-through when the author asked, as in the editor.
    void pictureSizeAndTransparency_data() {
        // autoSize and transparent are set on the picture. shownAt is the expected geometry, and
        // corner is the colour expected one pixel inside its top left.
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QRect>("shownAt");
        QTest::addColumn<QColor>("corner");
        QTest::newRow("stretched")
            << false << false << QRect(10, 10, 80, 60) << QColor(Qt::magenta);
        // With autoSize on, the geometry takes the 20x16 bitmap size at the bounds' corner.
        QTest::newRow("own size") << true << false << QRect(10, 10, 20, 16) << QColor(Qt::magenta);
        // The bitmap's bottom left pixel is magenta, so with transparency the magenta border shows
        // the page.
        QTest::newRow("see-through") << true << true << QRect(10, 10, 20, 16) << kPage;
    }
    void pictureSizeAndTransparency() {
        QFETCH(bool, autoSize);
        QFETCH(bool, transparent);
        QFETCH(QRect, shownAt);
        QFETCH(QColor, corner);
        // Magenta round a green middle.
        QImage image(20, 16, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        // The green block covers x 5 to 14 and y 4 to 11. The checked centre lands in it both at
        // own size, where (19, 17) is image pixel (9, 7), and when stretched to 80x60.
        for (int y = 4; y < 12; ++y) {
            for (int x = 5; x < 15; ++x)
                image.setPixelColor(x, y, kPictureColor);
        }
        QByteArray bitmap;
        QBuffer buffer(&bitmap);
        buffer.open(QIODevice::WriteOnly);
        // Saved as BMP because the see-through rule applies to a bitmap's bottom left colour.
        image.save(&buffer, "BMP");
        ProjectBuilder builder(1);
        builder.project.Geometry.Color = 0xC0C0C0;
        TImageLabel& picture = builder.add<TImageLabel>(1, QRect(10, 10, 80, 60));
        QVERIFY(picture.loadPictureData(QStringLiteral("Рис.bmp"), bitmap));
        picture.setAutoSize(autoSize);
        picture.setTransparent(transparent);
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        QCOMPARE(player.component(0)->geometry(), shownAt);
        const QImage canvas = canvasOf(player);
        // One pixel in from the top left is the magenta border, or the page when see-through.
        QCOMPARE(QColor(canvas.pixel(shownAt.topLeft() + QPoint(1, 1))), corner);
        QCOMPARE(QColor(canvas.pixel(shownAt.center())), kPictureColor);
        // Two pixels past the bottom right corner is outside the picture in every row, so the page
        // shows.
        QCOMPARE(QColor(canvas.pixel(shownAt.bottomRight() + QPoint(2, 2))), kPage);
    }

    // A picture whose file is gone from the page folder leaves its area
    // empty; the respondent is not stopped by a message or a beep, and the
    // results tell the teacher.
    void aMissingPictureShowsNothingAndStopsNobody() {
        ProjectBuilder builder(2);
        TImageLabel& picture = builder.add<TImageLabel>(1, QRect(10, 10, 80, 60));
        QVERIFY(picture.loadPictureData(QStringLiteral("лес.png"),
                                        pngOf(QSize(20, 15), kPictureColor)));
        // Page 1's 3-point answer becomes section 1, after the picture.
        builder.answer(1, 3);
        PlayerDriver driver(builder);
        // Deletes page 1's 0.png after the project is prepared and before the player reads it.
        QVERIFY(QFile::remove(pageFolderOf(driver.source.folder, 1) + QStringLiteral("/0.png")));
        DrivenPlayer& player = driver.run();
        auto* shown = qobject_cast<TImageLabel*>(player.component(0));
        QVERIFY(shown);
        // The picture component is still created, with an empty image.
        QVERIFY(shown->picture()->isEmpty());
        QVERIFY(driver.dialogs->texts().isEmpty());
        QCOMPARE(driver.dialogs->beeps, 0);
        // The missing file is only noted in the player's event list, naming page 1 section 0.
        QVERIFY(player.events().last().contains(QStringLiteral("page 1 section 0")));
        player.clickSection(1);
        QCOMPARE(player.currentPage(), 2);
        // The answer still works: the run moves on and scores its 3 points.
        QCOMPARE(player.total(), 3);
    }

    // A formula answer is an answer like a picture answer: clicked on a plain
    // page it scores its points and runs its list with its jump target.
    void aChosenFormulaAnswerScoresAndRunsItsList() {
        ProjectBuilder builder(3);
        // Section 0, worth 0 points, at y 10.
        formulaAnswer(builder, 1, 0, QStringLiteral("x^2"));
        // Section 1, worth 4 points, at y 250.
        TFormulaAnswer& right = formulaAnswer(builder, 1, 4, QStringLiteral("\\frac{1}{2}"));
        // The list shows a message and jumps to page 3. The true flag shows up as Closed=1 for
        // this position in the results.
        right.setActionList(ProjectBuilder::listOf(
            {QStringLiteral("ShowВерно!"), QStringLiteral("GotoКонец")}, 3, true));
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        auto* answer = dynamic_cast<ChoiceAnswer*>(player.component(1));
        QVERIFY(answer);
        // The points label stays hidden on the shown page.
        QVERIFY(!answer->pointsLabel()->isVisibleTo(&player));
        player.clickSection(1);
        // The Show action shows the text after its prefix.
        QCOMPARE(driver.dialogs->texts(), QStringList{QStringLiteral("Верно!")});
        QCOMPARE(player.currentPage(), 3);
        QCOMPARE(player.total(), 4);
        // The maximum is 4 because the best answer on the only scored page is worth 4.
        QCOMPARE(player.maximum(), 4);
        // Leaving page 3 ends the run; the result file is read afterwards.
        player.nextButton()->click();
        const ResultRecord ini = driver.resultIni();
        // Answer is the chosen section's index, and AnswerText is the formula's TeX.
        QCOMPARE(ini.readString("Position1", "Answer"), QStringLiteral("1"));
        QCOMPARE(ini.readString("Position1", "AnswerText"), QStringLiteral("\\frac{1}{2}"));
        QCOMPARE(ini.readString("Position1", "Closed"), QStringLiteral("1"));
    }

    // In choice groups formula answers tick and number as picture answers do.
    void formulaAnswersInChoiceGroups_data() {
        // numbered picks a numbering group instead of a tick group. clicks are the sections in
        // click order, and total is the expected score after the answer button.
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("total");
        // Ticks are right when they pick exactly the answers with points, sections 0 and 2, which
        // gives the group's 7. Any other pick gives -2.
        QTest::newRow("ticked, right") << false << QList<int>{0, 2} << 7;
        QTest::newRow("ticked, wrong") << false << QList<int>{0, 1} << -2;
        // Numbering is right when the clicks follow the sequence numbers. Sequence 1 is section 2,
        // 2 is section 0 and 3 is section 1, so the right clicks are {2, 0, 1}.
        QTest::newRow("numbered, right") << true << QList<int>{2, 0, 1} << 7;
        QTest::newRow("numbered, wrong") << true << QList<int>{0, 1, 2} << -2;
    }
    void formulaAnswersInChoiceGroups() {
        QFETCH(bool, numbered);
        QFETCH(QList<int>, clicks);
        QFETCH(int, total);
        ProjectBuilder builder(2);
        // balls and sequence are indexed by section.
        const QList<int> balls{1, 0, 1};
        const QList<int> sequence{2, 3, 1};
        for (int i = 0; i < 3; ++i) {
            TFormulaAnswer& made = builder.add<TFormulaAnswer>(1, QRect(10, 10 + 60 * i, 120, 50));
            made.setEquation(defaultEquation());
            made.setBalls(balls[i]);
            made.setSequence(sequence[i]);
            made.setAnswerType(numbered ? AnswerType::taNumber : AnswerType::taChecked);
        }
        ChoiceGroup* group = nullptr;
        // Both group kinds derive from ChoiceGroup, so the settings below apply to either.
        if (numbered)
            group = &builder.add<TNumber>(1, QRect(400, 10, 30, 30));
        else
            group = &builder.add<TChecked>(1, QRect(400, 10, 30, 30));
        group->setMarkVisible(false);
        group->setAllRight(7);
        group->setWrong(-2);
        group->setRightActions(ProjectBuilder::listOf({QStringLiteral("ShowВерно!")}));
        PlayerDriver driver(builder);
        DrivenPlayer& player = driver.run();
        for (int section : clicks)
            player.clickSection(section);
        // The first clicked answer shows its tick or number mark.
        auto* first = dynamic_cast<ChoiceAnswer*>(player.component(clicks.first()));
        QVERIFY(first->markLabel()->isVisibleTo(&player));
        QVERIFY(player.answerButton()->isEnabled());
        // The answer button judges the group as a whole.
        player.answerButton()->click();
        QCOMPARE(player.total(), total);
        // Judging moves the run to page 2, right or wrong.
        QCOMPARE(player.currentPage(), 2);
        // The right list's message appears only in the rows with the positive score.
        QCOMPARE(driver.dialogs->texts().contains(QStringLiteral("Верно!")), total > 0);
    }
};

QTEST_MAIN(PlayerMedia)
#include "test_playermedia.moc"
