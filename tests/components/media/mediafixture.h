#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

namespace zl::test {

// The bytes of `image` in a format Qt writes ("bmp", "png", "jpg", ...).
inline QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

inline QImage filled(const QSize& size, const QColor& color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A 1 x 1 red GIF: Qt reads GIF but does not write it.
inline QByteArray gifPixel() {
    static const unsigned char bytes[] = {'G', 'I', 'F',  '8', '9', 'a',  1,    0, 1,    0,    0x80,
                                          0,   0,   0xff, 0,   0,   0,    0,    0, 0x21, 0xf9, 4,
                                          0,   0,   0,    0,   0,   0x2c, 0,    0, 0,    0,    1,
                                          0,   1,   0,    0,   2,   2,    0x44, 1, 0,    0x3b};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

inline QByteArray svgOf(const QSize& size) {
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect width=\"%1\" height=\"%2\" fill=\"#00ff00\"/></svg>")
        .arg(size.width())
        .arg(size.height())
        .toUtf8();
}

template <class T> void putLittleEndian(QByteArray& bytes, int offset, T value) {
    qToLittleEndian<T>(value, bytes.data() + offset);
}

// An enhanced metafile of the header record alone, bounds 0, 0 to 63, 31.
inline QByteArray emfOf64x32() {
    QByteArray bytes(108, '\0');
    putLittleEndian<quint32>(bytes, 0, 1);
    putLittleEndian<quint32>(bytes, 4, 108);
    putLittleEndian<qint32>(bytes, 16, 63);
    putLittleEndian<qint32>(bytes, 20, 31);
    putLittleEndian<quint32>(bytes, 40, 0x464D4520);
    putLittleEndian<quint32>(bytes, 48, 108);
    return bytes;
}

// A placeable Windows metafile one inch by half an inch.
inline QByteArray wmfOneInchByHalf() {
    QByteArray bytes(22 + 18, '\0');
    putLittleEndian<quint32>(bytes, 0, 0x9AC6CDD7);
    putLittleEndian<qint16>(bytes, 10, 1440);
    putLittleEndian<qint16>(bytes, 12, 720);
    putLittleEndian<quint16>(bytes, 14, 1440);
    putLittleEndian<quint16>(bytes, 22, 1);
    putLittleEndian<quint16>(bytes, 24, 9);
    putLittleEndian<quint16>(bytes, 26, 0x0300);
    return bytes;
}

} // namespace zl::test
