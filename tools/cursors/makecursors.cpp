// Draws the four cursors a test shows over its components: the hand over
// buttons and plain answers, the ticked arrow over check-box answers, the
// numbered arrow over numbered answers and the cross over pointer areas.
// Usage: makecursors <folder>

#include "cursorfile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kSize = 32;

QImage blank() {
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void outlined(QPainter& painter, const QPainterPath& path) {
    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(path);
}

// The usual slanted arrow with its tip at the top left corner.
QPainterPath arrow() {
    QPainterPath path;
    path.moveTo(1, 1);
    path.lineTo(1, 17);
    path.lineTo(5, 13);
    path.lineTo(8, 20);
    path.lineTo(11, 19);
    path.lineTo(8, 12);
    path.lineTo(13, 12);
    path.closeSubpath();
    return path;
}

QImage hand() {
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(9, 1, 5, 15), 2.5, 2.5);                 // the pointing finger
    QPainterPath palm;
    palm.addRoundedRect(QRectF(6, 12, 17, 16), 4, 4);
    QPainterPath fingers;
    for (int i = 0; i < 3; ++i)
        fingers.addRoundedRect(QRectF(14 + 3 * i, 10 + i, 4, 8), 2, 2);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(3, 14, 6, 9), 3, 3);
    outlined(painter, path.united(palm).united(fingers).united(thumb));
    return image;
}

// The arrow with a small box at its foot, for the answers of choice groups.
QImage arrowWithBox(const QRectF& box, const std::function<void(QPainter&)>& drawInBox) {
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    outlined(painter, arrow());
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    drawInBox(painter);
    return image;
}

QImage checked() {
    return arrowWithBox(QRectF(15.5, 17.5, 13, 13), [](QPainter& painter) {
        painter.setPen(QPen(QColor(0, 128, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(18, 24), QPointF(21, 27.5), QPointF(26.5, 20)}));
    });
}

QImage numbered() {
    const QRectF box(14.5, 17.5, 15, 13);
    return arrowWithBox(box, [box](QPainter& painter) {
        QFont font = painter.font();
        font.setPixelSize(11);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 160));
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("12"));
    });
}

// A bitmap: the player takes its bottom left colour as see-through and its
// centre as the hot spot.
QImage cross() {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPoint(kSize / 2, 3), QPoint(kSize / 2, kSize - 4));
    painter.drawLine(QPoint(3, kSize / 2), QPoint(kSize - 4, kSize / 2));
    painter.setPen(QPen(Qt::red, 1));
    painter.drawEllipse(QPoint(kSize / 2, kSize / 2), 5, 5);
    return image;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: makecursors <folder>\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    const bool written =
        writeFile(folder.filePath(QStringLiteral("Hand.cur")),
                  zl::cursorFileBytes(hand(), QPoint(11, 1))) &&
        writeFile(folder.filePath(QStringLiteral("Checked.cur")),
                  zl::cursorFileBytes(checked(), QPoint(1, 1))) &&
        writeFile(folder.filePath(QStringLiteral("Number.cur")),
                  zl::cursorFileBytes(numbered(), QPoint(1, 1))) &&
        cross().save(folder.filePath(QStringLiteral("Pointer.bmp")), "BMP");
    if (!written)
        std::fputs("makecursors: a cursor file could not be written\n", stderr);
    return written ? 0 : 1;
}
