/*
 * Builds the test window's pointers from files in a folder: cursor files by their header and Qt's
 * CUR or ICO reader, and a bitmap masked by its corner colour. Each reader yields nothing on any
 * failure, so load keeps the default pointer for that slot.
 */
#include "player/run/playercursors.h"

#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtEndian>
#include <optional>

namespace zl {
namespace {

// The cursor-file header is 6 bytes (reserved, type, count), followed by 16-byte entries.
constexpr int kHeaderSize = 6;
constexpr int kEntrySize = 16;
constexpr quint16 kCursorType = 2;

} // namespace

std::optional<QCursor> readCursorFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < kHeaderSize + kEntrySize)
        return std::nullopt;
    const auto word = [&bytes](int at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    // Type 2 marks a cursor rather than an icon; a file with no entries is refused.
    if (word(2) != kCursorType || word(4) < 1)
        return std::nullopt;
    // In a cursor file the first entry's planes and bit count hold the hot spot.
    const int hotX = word(kHeaderSize + 4);
    const int hotY = word(kHeaderSize + 6);
    QPixmap picture;
    // Both Qt formats are tried; without an image reader for either, the file yields nothing.
    if (!picture.loadFromData(bytes, "CUR") && !picture.loadFromData(bytes, "ICO"))
        return std::nullopt;
    return QCursor(picture, hotX, hotY);
}

std::optional<QCursor> readBitmapCursor(const QString& path) {
    QImage image(path);
    if (image.isNull())
        return std::nullopt;
    QPixmap picture = QPixmap::fromImage(image);
    const QRgb corner = image.pixel(0, image.height() - 1);
    picture.setMask(QBitmap::fromImage(image.createMaskFromColor(corner, Qt::MaskInColor)));
    // Hot spot at the centre, rounded down: a 31 by 31 picture points at (15, 15).
    return QCursor(picture, image.width() / 2, image.height() / 2);
}

PlayerCursors PlayerCursors::load(const QString& folder) {
    PlayerCursors cursors;
    const QDir dir(folder);
    cursors.hand = readCursorFile(dir.filePath(QStringLiteral("Hand.cur"))).value_or(cursors.hand);
    cursors.checked =
        readCursorFile(dir.filePath(QStringLiteral("Checked.cur"))).value_or(cursors.checked);
    cursors.number =
        readCursorFile(dir.filePath(QStringLiteral("Number.cur"))).value_or(cursors.number);
    cursors.pointer =
        readBitmapCursor(dir.filePath(QStringLiteral("Pointer.bmp"))).value_or(cursors.pointer);
    return cursors;
}

} // namespace zl
