/*
 * Tests ReplaceColor on QImages: the image ends up in RGB888, and only pixels exactly equal to the
 * old colour take the new one, so anti-aliased shades stay as they were. Windows colour constants,
 * system colours included, are turned into RGB through toQColor for the checks.
 */
#include "components/core/replacecolor.h"
#include "platform/gui/guiconvert.h"
#include "platform/wincolor.h"

#include <QImage>
#include <QtTest>

using namespace zl;

namespace {

// Black strokes with a grey anti-aliased edge on white, as an equation
// rendering looks.
QImage rendering() {
    // An ARGB32 source, so the test also shows the result ending up in RGB888.
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, Qt::black);
    image.setPixelColor(1, 0, Qt::black);
    // The grey edge is close to black but not equal to it, so it must survive the swap.
    image.setPixelColor(2, 0, QColor(90, 90, 90));
    return image;
}

} // namespace

class ReplaceColorTest : public QObject {
    Q_OBJECT
private slots:
    void onlyExactMatchesChange() {
        QImage image = rendering();
        ReplaceColor(image, wincolor::clBlack, wincolor::clBlue);
        QCOMPARE(image.format(), QImage::Format_RGB888);
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(1, 0), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(2, 0), QColor(90, 90, 90));
        QCOMPARE(image.pixelColor(3, 1), QColor(Qt::white));

        // And back again.
        ReplaceColor(image, wincolor::clBlue, wincolor::clBlack);
        // Swapping back restores the original exactly, because only the two black pixels had
        // turned blue.
        QCOMPARE(image, rendering().convertToFormat(QImage::Format_RGB888));
    }

    void noMatchChangesNothing_data() {
        QTest::addColumn<int>("oldColor");
        QTest::newRow("black on a picture without black") << int(wincolor::clBlack);
        // The image is filled with this system colour's shade, yet naming the system colour as the
        // old colour still leaves every pixel alone.
        QTest::newRow("a system colour") << int(wincolor::clBtnFace);
    }
    void noMatchChangesNothing() {
        QFETCH(int, oldColor);
        QImage image(3, 3, QImage::Format_RGB32);
        image.fill(toQColor(wincolor::clBtnFace));
        image.setPixelColor(1, 1, Qt::white);
        const QImage before = image.convertToFormat(QImage::Format_RGB888);
        ReplaceColor(image, oldColor, wincolor::clRed);
        QCOMPARE(image, before);
    }

    void aSystemColourAsNewColourPaintsItsShade() {
        QImage image = rendering();
        ReplaceColor(image, wincolor::clWhite, wincolor::clBtnFace);
        const QColor face = toQColor(wincolor::clBtnFace);
        // As the new colour, a system colour is painted as its RGB shade, compared here without
        // alpha.
        QCOMPARE(image.pixelColor(3, 1), QColor(face.red(), face.green(), face.blue()));
    }
};

QTEST_MAIN(ReplaceColorTest)
#include "test_replacecolor.moc"
