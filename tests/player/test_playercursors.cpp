// The mouse pointers the program directory ships and every compiled test
// carries: each one reads, with the hot spot it was drawn with.

#include "player/playercursors.h"

#include <QtTest>

using namespace zl;

namespace {

// Builds paths into the Cursors folder of the program directory; ZL_PROGRAM_DIR must be a string
// literal for the concatenation to compile.
QString shipped(const QString& name) {
    return QStringLiteral(ZL_PROGRAM_DIR "/Cursors/") + name;
}

} // namespace

class TestPlayerCursors : public QObject {
    Q_OBJECT
private slots:
    void eachPointerReads_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPoint>("hotSpot");
        QTest::addColumn<QSize>("size");
        QTest::newRow("hand: the finger tip") << "Hand.cur" << QPoint(5, 0) << QSize(32, 32);
        QTest::newRow("check mark: the arrow's tip")
            << "Checked.cur" << QPoint(0, 0) << QSize(32, 32);
        QTest::newRow("numbers: the arrow's tip") << "Number.cur" << QPoint(0, 0) << QSize(32, 32);
        // Hot spot 15, 15 is the middle pixel of a 31-pixel side, which runs 0 to 30.
        QTest::newRow("cross hair: its centre") << "Pointer.bmp" << QPoint(15, 15) << QSize(31, 31);
    }
    void eachPointerReads() {
        QFETCH(QString, file);
        QFETCH(QPoint, hotSpot);
        QFETCH(QSize, size);
        // A .bmp picture goes through readBitmapCursor and every other file through
        // readCursorFile; the check that follows prints the path if the optional is empty.
        const std::optional<QCursor> cursor = file.endsWith(QLatin1String(".bmp"))
                                                  ? readBitmapCursor(shipped(file))
                                                  : readCursorFile(shipped(file));
        QVERIFY2(cursor, qPrintable(shipped(file)));
        QCOMPARE(cursor->hotSpot(), hotSpot);
        QCOMPARE(cursor->pixmap().size(), size);
        // Around the drawing the page shows through.
        const QImage picture = cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        // Only the top-right pixel is sampled, and its alpha must be zero.
        QCOMPARE(qAlpha(picture.pixel(size.width() - 1, 0)), 0);
    }

    void thePlayerTakesAllFour() {
        const PlayerCursors cursors =
            PlayerCursors::load(QStringLiteral(ZL_PROGRAM_DIR "/Cursors"));
        // Each of the four must be a bitmap cursor rather than one of Qt's standard shapes.
        for (const QCursor* cursor :
             {&cursors.hand, &cursors.checked, &cursors.number, &cursors.pointer})
            QCOMPARE(cursor->shape(), Qt::BitmapCursor);
    }
};

QTEST_MAIN(TestPlayerCursors)
#include "test_playercursors.moc"
