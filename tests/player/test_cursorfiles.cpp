/*
 * Checks that the cursors in the program directory load with the size and hot spot each is
 * expected to have. .cur files go through readCursorFile and the pointer's .bmp goes through
 * readBitmapCursor. Further tests check that PlayerCursors::load fills all four cursors from the
 * folder as bitmap cursors, and that readCursorFile refuses a file that is not a cursor.
 */
#include "player/run/playercursors.h"

#include <QBitmap>
#include <QtTest>

using namespace zl;

// The cursors the program directory ships, and so every compiled test, are
// read by the player with their pictures and hot spots.
class CursorFiles : public QObject {
    Q_OBJECT
private slots:
    void everyShippedCursorIsRead_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPoint>("hotSpot");
        // Hot spots in pixels from the picture's top left, for example the hand's fingertip column
        // 11, row 1.
        QTest::newRow("hand") << "Hand.cur" << QPoint(11, 1);
        QTest::newRow("check-box answers") << "Checked.cur" << QPoint(1, 1);
        QTest::newRow("numbered answers") << "Number.cur" << QPoint(1, 1);
        QTest::newRow("pointer page") << "Pointer.bmp" << QPoint(16, 16);
    }
    void everyShippedCursorIsRead() {
        QFETCH(QString, file);
        QFETCH(QPoint, hotSpot);
        // ZL_PROGRAM_DIR is a build-time string, so the test reads the files as they sit in the
        // source tree's program directory.
        const QString path = QStringLiteral(ZL_PROGRAM_DIR "/Cursors/") + file;
        const std::optional<QCursor> cursor =
            file.endsWith(".bmp") ? readBitmapCursor(path) : readCursorFile(path);
        QVERIFY2(cursor, qPrintable(path));
        QCOMPARE(cursor->shape(), Qt::BitmapCursor);
        QCOMPARE(cursor->hotSpot(), hotSpot);
        const QImage picture = cursor->pixmap().toImage();
        // Every one of these pictures is 32 by 32.
        QCOMPARE(picture.size(), QSize(32, 32));
        // Drawn, and see-through around the drawing.
        QVERIFY(picture.hasAlphaChannel() || !cursor->pixmap().mask().isNull());
        // The top-right corner pixel must be fully transparent.
        QCOMPARE(
            qAlpha(cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32).pixel(31, 0)),
            0);
        // The hot spot itself must hit a pixel that is not transparent black.
        QVERIFY(picture.convertToFormat(QImage::Format_ARGB32).pixel(hotSpot) != 0u);
    }

    void thePlayerTakesAllFour() {
        const PlayerCursors cursors =
            PlayerCursors::load(QStringLiteral(ZL_PROGRAM_DIR "/Cursors"));
        for (const QCursor* cursor :
             {&cursors.hand, &cursors.checked, &cursors.number, &cursors.pointer})
            QCOMPARE(cursor->shape(), Qt::BitmapCursor);
    }

    void aFileThatIsNoCursorIsPassedOver() {
        const QString icon = QStringLiteral(ZL_PROGRAM_DIR "/Cursors/Pointer.bmp");
        // Pointer.bmp is not a .cur file, so readCursorFile gives no cursor.
        QVERIFY(!readCursorFile(icon));
    }
};

QTEST_MAIN(CursorFiles)
#include "test_cursorfiles.moc"
