/*
 * Writes the image as an icon file through Qt's writer, then patches the header's type to cursor
 * and the first entry's two words after width, height and colour count to the hot spot; an empty
 * array means the writer failed.
 */
#include "cursorfile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

namespace zl {
namespace {

constexpr int kTypeOffset = 2;
constexpr int kFirstEntry = 6;
constexpr int kHotXOffset = kFirstEntry + 4;
constexpr int kHotYOffset = kFirstEntry + 6;
constexpr quint16 kCursorType = 2;

void putWord(QByteArray& bytes, int at, quint16 value) {
    qToLittleEndian(value, bytes.data() + at);
}

} // namespace

QByteArray cursorFileBytes(const QImage& image, const QPoint& hotSpot) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(image))
        return {};
    putWord(bytes, kTypeOffset, kCursorType);
    // Only the first entry is patched, and coordinates are cut to 16 bits.
    putWord(bytes, kHotXOffset, quint16(hotSpot.x()));
    putWord(bytes, kHotYOffset, quint16(hotSpot.y()));
    return bytes;
}

} // namespace zl
