/*
 * Exercises the plain, flashing and running labels built on an EditorState, and the LabelText
 * value that a TextPart draws. Sizing tests compare label bounds with LabelText::naturalSize and
 * with one line measured by lineHeight. Timing tests check that setInterval starts a label's timer
 * only inside each class's limits, and that step() rotates the caption or swaps colour pairs.
 * Placement tests run applyPlacementDefaults on a new label and read back each property. Drawing
 * tests grab the TextPart as an image and look for the expected colours at chosen pixels.
 */
#include "components/core/editorstate.h"
#include "components/labels/exttextlabel.h"
#include "components/labels/scrolltextlabel.h"
#include "components/labels/textlabel.h"
#include "components/parts/textpart.h"
#include "components/placement/placementdefaults.h"
#include "platform/gui/guiconvert.h"

#include <QFontMetrics>
#include <QtTest>

using namespace zl;

namespace {

// Height of one line: the bounding box of a single "X" in the Qt font that toQFont builds, with no
// layout flags; the sizing tests count lines in this unit.
int lineHeight(const FontSpec& font) {
    return QFontMetrics(toQFont(font)).boundingRect(QRect(), 0, QStringLiteral("X")).height();
}

} // namespace

class TextLabels : public QObject {
    Q_OBJECT
private slots:
    void autosizeTakesTheTextsSize() {
        EditorState state;
        TTextLabel label(&state);
        label.setBounds({10, 20, 300, 80});
        label.setCaption(QStringLiteral("Надпись"));
        label.setAutoSize(true);
        // The limit passed is the label's current width. The short caption needs less, which the
        // next check confirms, so the comparison shows the box really shrank.
        const QSize wanted = label.text().naturalSize(300);
        QCOMPARE(label.bounds(), QRect(QPoint(10, 20), wanted));
        QVERIFY(wanted.width() < 300);
        QCOMPARE(label.textPart()->geometry(), label.bounds());

        // Autosize stays in force once set: a longer caption widens the label without another
        // setAutoSize call.
        label.setCaption(QStringLiteral("Надпись подлиннее"));
        QVERIFY(label.width() > wanted.width());
        QVERIFY(label.sizesItself());
    }

    void withoutAutosizeTheBoundsStay() {
        EditorState state;
        TTextLabel label(&state);
        label.setBounds({0, 0, 300, 80});
        label.setCaption(QStringLiteral("Надпись"));
        QCOMPARE(label.bounds(), QRect(0, 0, 300, 80));
        QVERIFY(!label.sizesItself());
    }

    // With word wrap and autosize, the label keeps its 60 pixel width and grows downward; five
    // words cannot share one line at that width, so at least three line heights are expected.
    void wrappedTextKeepsItsWidthAndGrowsInLines() {
        EditorState state;
        TTextLabel label(&state);
        label.setBounds({0, 0, 60, 10});
        label.setCaption(QStringLiteral("один два три четыре пять"));
        label.setWordWrap(true);
        label.setAutoSize(true);
        QCOMPARE(label.width(), 60);
        QVERIFY(label.height() >= 3 * lineHeight(label.fontSpec()));

        // One line is as wide as its text.
        label.setCaption(QStringLiteral("а"));
        // A caption that fits on one line lets the width shrink below 60 and the height drop to
        // exactly one line.
        QVERIFY(label.width() < 60);
        QCOMPARE(label.height(), lineHeight(label.fontSpec()));
    }

    // The size a wrapped text takes is one it keeps when it is measured at
    // its own width again, as a page read back from its file is.
    void wrappedSizeHoldsAtItsOwnWidth_data() {
        // Each row gives a caption and a width to measure it at. The test measures again at the
        // width it got and expects the same size, so a saved size does not rewrap differently when
        // read back.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        // At 20 pixels the long word cannot fit, so the measured width can exceed the limit and
        // must still hold when it is used as the next limit.
        QTest::newRow("a word wider than the box") << "а б Широчайшееслово в г д" << 20;
        QTest::newRow("shorter than the box") << "один два" << 200;
        QTest::newRow("several lines") << "один два три четыре пять" << 60;
        QTest::newRow("line ends") << "один\r\nдва три\r\nчетыре" << 30;
    }
    void wrappedSizeHoldsAtItsOwnWidth() {
        QFETCH(QString, caption);
        QFETCH(int, width);
        LabelText text;
        text.wordWrap = true;
        text.caption = caption;
        const QSize size = text.naturalSize(width);
        QCOMPARE(text.naturalSize(size.width()), size);
    }

    void anEmptyCaptionStillHasTheSizeOfABlank() {
        LabelText text;
        // Even with an empty caption the size is one line high and wider than zero.
        const QSize size = text.naturalSize(100);
        QVERIFY(size.width() > 0);
        QCOMPARE(size.height(), lineHeight(text.font));
    }

    void runningTextIsOneLineHigh_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("height");
        // The row names record the font's pixel size; the height column is the exact height the
        // running label is expected to take.
        QTest::newRow("8 points, 11 pixels") << 8 << 16;
        QTest::newRow("10 points, 13 pixels") << 10 << 18;
        QTest::newRow("12 points, 16 pixels") << 12 << 22;
        QTest::newRow("20 points, 27 pixels") << 20 << 36;
    }
    void runningTextIsOneLineHigh() {
        QFETCH(int, points);
        QFETCH(int, height);
        EditorState state;
        TScrollTextLabel label(&state);
        FontSpec font;
        font.size = points;
        label.setFontSpec(font);
        // The requested 100 pixel height is not kept: position and width stay, the height becomes
        // one line for the font, and offersHeightZone is false.
        label.setBounds({5, 5, 200, 100});
        QCOMPARE(label.bounds(), QRect(5, 5, 200, height));
        QCOMPARE(label.textPart()->geometry(), label.bounds());
        QVERIFY(!label.offersHeightZone());
    }

    void liveIntervalLimits_data() {
        QTest::addColumn<bool>("flashing");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("running");
        // The upper limits are exclusive (3600000 for flashing, 60000 for running), and a zero or
        // negative interval leaves the timer stopped.
        QTest::newRow("flashing 3599999") << true << 3599999 << true;
        QTest::newRow("flashing 3600000") << true << 3600000 << false;
        QTest::newRow("flashing 0") << true << 0 << false;
        QTest::newRow("running 59999") << false << 59999 << true;
        QTest::newRow("running 60000") << false << 60000 << false;
        QTest::newRow("running -5") << false << -5 << false;
    }
    void liveIntervalLimits() {
        QFETCH(bool, flashing);
        QFETCH(int, interval);
        QFETCH(bool, running);
        EditorState state;
        std::unique_ptr<AnimatedLabel> label;
        if (flashing)
            label = std::make_unique<TExtTextLabel>(&state);
        else
            label = std::make_unique<TScrollTextLabel>(&state);
        label->setInterval(interval);
        // The interval is stored as given even outside the limits; only the timer's enabled and
        // running state depends on the range.
        QCOMPARE(label->interval(), interval);
        QCOMPARE(label->timer().enabled(), running);
        QCOMPARE(label->timer().isRunning(), running);
    }

    // On the canvas a label never animates.
    void labelsAreBuiltStill() {
        EditorState state;
        TExtTextLabel flashing(&state);
        TScrollTextLabel running(&state);
        QCOMPARE(flashing.interval(), 0);
        QVERIFY(!flashing.timer().isRunning());
        QVERIFY(!running.timer().isRunning());
    }

    void theScrollStepRotatesTheText() {
        EditorState state;
        TScrollTextLabel label(&state);
        label.setCaption(QStringLiteral("abc"));
        // One step moves the first character to the end, so "abc" becomes "bca"; an empty caption
        // stays empty.
        label.step();
        QCOMPARE(label.caption(), "bca");
        label.setCaption(QString());
        label.step();
        QCOMPARE(label.caption(), "");
    }

    void theFlashStepAlternatesThePairs() {
        EditorState state;
        TExtTextLabel label(&state);
        const ColorPair first{wincolor::clBlack, wincolor::clWhite};
        const ColorPair second{wincolor::clRed, wincolor::clBlue};
        label.setFirstPair(first);
        label.setSecondPair(second);

        // Neither pair shown: the first comes.
        label.setFontColor(0x00FF00);
        // The font colour and fill match neither pair, so the first step must choose the first
        // pair.
        label.setColor(0x123456);
        label.step();
        QCOMPARE(label.text().colors(), first);
        label.step();
        QCOMPARE(label.text().colors(), second);
        label.step();
        QCOMPARE(label.text().colors(), first);
    }

    void theLiveTimerFlashesTheLabel() {
        EditorState state;
        TExtTextLabel label(&state);
        label.setFirstPair({wincolor::clBlack, wincolor::clWhite});
        label.setSecondPair({wincolor::clRed, wincolor::clBlue});
        // A 10 ms interval starts the timer, and QTRY_COMPARE processes events until the value
        // matches or its timeout passes, so both pairs must appear with no direct step call.
        label.setInterval(10);
        QTRY_COMPARE(label.text().colors(), (ColorPair{wincolor::clBlack, wincolor::clWhite}));
        QTRY_COMPARE(label.text().colors(), (ColorPair{wincolor::clRed, wincolor::clBlue}));
    }

    void placedLabelTakesTheSample() {
        EditorState state;
        PlacementDefaults defaults;
        defaults.textLabel.caption = QStringLiteral("Вопрос");
        defaults.textLabel.arrangement.wordWrap = true;
        defaults.textLabel.arrangement.alignment = TextAlignment::taCenter;
        defaults.textLabel.arrangement.layout = TextLayout::tlBottom;
        defaults.textLabel.color = 0x00FFEE;
        defaults.textLabel.font.size = 14;
        defaults.textLabel.font.bold = true;

        TTextLabel label(&state);
        label.setBounds({13, 27, 100, 30});
        // The label takes caption, wrapping, alignment, layout, fill and font from the sample, but
        // keeps its own bounds, stays opaque with autosize off, and gets the score condition
        // checked last.
        applyPlacementDefaults(label, defaults);
        QCOMPARE(label.caption(), "Вопрос");
        QVERIFY(label.wordWrap());
        QVERIFY(!label.autoSize());
        QVERIFY(!label.transparent());
        QCOMPARE(label.alignment(), TextAlignment::taCenter);
        QCOMPARE(label.textLayout(), TextLayout::tlBottom);
        QCOMPARE(label.color(), 0x00FFEE);
        QCOMPARE(label.fontSpec(), defaults.textLabel.font);
        QCOMPARE(label.bounds(), QRect(13, 27, 100, 30));
        QCOMPARE(label.scoreCondition(), (ScoreCondition{ScoreCondition::kBetween, 0, 100, true}));
    }

    void placedFlashingLabelShowsTheFirstPairAndStandsStill() {
        EditorState state;
        PlacementDefaults defaults;
        defaults.extTextLabel.color = 0x111111; // the sample's fill is not used
        // The five flashing values fill the tag and the two colour pairs. The label shows the
        // first pair at once, and its interval stays zero while the tag holds 750.
        defaults.flashing = {750, 0x0000AA, 0x00BB00, 0xCC0000, 0x00DDDD};
        TExtTextLabel label(&state);
        label.setBounds({0, 0, 120, 20});
        applyPlacementDefaults(label, defaults);
        QCOMPARE(label.caption(), "Мигающая надпись");
        QCOMPARE(label.text().colors(), (ColorPair{0x0000AA, 0x00BB00}));
        QCOMPARE(label.firstPair(), (ColorPair{0x0000AA, 0x00BB00}));
        QCOMPARE(label.secondPair(), (ColorPair{0xCC0000, 0x00DDDD}));
        QCOMPARE(label.interval(), 0);
        QCOMPARE(label.tag(), 750);
        QVERIFY(!label.timer().isRunning());
    }

    void placedRunningLabelTakesTheRunningText() {
        EditorState state;
        PlacementDefaults defaults;
        defaults.running.transparent = true;
        defaults.running.color = 0x00FF00;
        TScrollTextLabel label(&state);
        label.setBounds({0, 0, 200, 50});
        applyPlacementDefaults(label, defaults);
        // The caption has a trailing space, transparency and fill come from the running sample,
        // and the tag is 100 while the interval stays zero. The height of 16 equals what the
        // one-line table expects for 8 points.
        QCOMPARE(label.caption(), "Бегущая надпись ");
        QVERIFY(label.transparent());
        QCOMPARE(label.color(), 0x00FF00);
        QCOMPARE(label.tag(), 100);
        QCOMPARE(label.interval(), 0);
        QCOMPARE(label.height(), 16);
    }

    void theDrawnTextShowsItsColours() {
        LabelText text;
        // Full block characters ink solid areas, so a red pixel appears on row 14 within the first
        // 60 columns. The corner at (190, 55), clear of the text, shows the opaque blue fill.
        text.caption = QStringLiteral("█████");
        text.transparent = false;
        text.color = wincolor::clBlue;
        text.font.color = wincolor::clRed;
        text.font.size = 20;
        TextPart part;
        part.setGeometry(0, 0, 200, 60);
        part.setText(text);
        const QImage image = part.grab().toImage();
        QCOMPARE(image.pixelColor(190, 55), QColor(Qt::blue));
        bool sawRed = false;
        for (int x = 0; x < 60 && !sawRed; ++x)
            sawRed = image.pixelColor(x, 14) == QColor(Qt::red);
        QVERIFY(sawRed);
    }

    // Where the text block lands in its box: the rows and columns it inks.
    void theTextSitsWhereItsAlignmentSays_data() {
        QTest::addColumn<TextAlignment>("alignment");
        QTest::addColumn<TextLayout>("layout");
        QTest::addColumn<QRect>("area");
        // The 240 by 120 box splits into a three by three grid of 80 by 40 cells; each row names
        // the cell that must hold all of the ink.
        QTest::newRow("top left") << TextAlignment::taLeftJustify << TextLayout::tlTop
                                  << QRect(0, 0, 80, 40);
        QTest::newRow("centre") << TextAlignment::taCenter << TextLayout::tlCenter
                                << QRect(80, 40, 80, 40);
        QTest::newRow("bottom right")
            << TextAlignment::taRightJustify << TextLayout::tlBottom << QRect(160, 80, 80, 40);
    }
    void theTextSitsWhereItsAlignmentSays() {
        QFETCH(TextAlignment, alignment);
        QFETCH(TextLayout, layout);
        QFETCH(QRect, area);
        LabelText text;
        text.caption = QStringLiteral("██");
        text.font.color = wincolor::clRed;
        text.font.size = 14;
        text.alignment = alignment;
        text.layout = layout;
        TextPart part;
        part.setGeometry(0, 0, 240, 120);
        part.setText(text);
        const QImage image = part.grab().toImage();
        // A default QRect is null. Uniting it with each red pixel grows it to the bounding box of
        // the ink, and the failure message prints that box.
        QRect inked;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == QColor(Qt::red))
                    inked |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!inked.isEmpty());
        QVERIFY2(area.contains(inked), qPrintable(QStringLiteral("inked %1,%2 %3x%4")
                                                      .arg(inked.x())
                                                      .arg(inked.y())
                                                      .arg(inked.width())
                                                      .arg(inked.height())));
    }
};

// Creates the application object Qt Test needs and runs each private slot, feeding it the rows of
// its _data slot.
QTEST_MAIN(TextLabels)
#include "test_textlabels.moc"
