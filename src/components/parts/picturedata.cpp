/*
 * Classifies picture bytes by their content and reads the sizes that metafile headers state.
 * Metafile signatures are checked by hand first, and only then is Qt's image reader asked to
 * detect the format. The helpers read little-endian fields at fixed offsets, so each header test
 * checks the byte count before any field is read. Reading a file and taking its extension are kept
 * apart from classifying, so the same bytes are judged alike whatever name they came under.
 */
#include "components/parts/picturedata.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace zl {
namespace {

constexpr quint32 kEmfHeaderRecord = 1;
constexpr quint32 kEmfSignature = 0x464D4520; // " EMF"
constexpr quint32 kPlaceableWmfKey = 0x9AC6CDD7;
constexpr int kScreenDpi = 96;

// The caller must make sure that offset plus sizeof(T) lies within the bytes; every caller here
// checks the length first.
template <class T> T littleEndianAt(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

bool isEnhancedMetafile(const QByteArray& bytes) {
    return bytes.size() >= 88 && littleEndianAt<quint32>(bytes, 0) == kEmfHeaderRecord &&
           littleEndianAt<quint32>(bytes, 40) == kEmfSignature;
}

bool isPlaceableMetafile(const QByteArray& bytes) {
    return bytes.size() >= 22 && littleEndianAt<quint32>(bytes, 0) == kPlaceableWmfKey;
}

// A metafile without the placeable header starts with its type (1 in memory,
// 2 on disk), a header of 9 words and a version of 1.0 or 3.0.
bool isPlainWindowsMetafile(const QByteArray& bytes) {
    if (bytes.size() < 18)
        return false;
    const quint16 type = littleEndianAt<quint16>(bytes, 0);
    const quint16 headerWords = littleEndianAt<quint16>(bytes, 2);
    const quint16 version = littleEndianAt<quint16>(bytes, 4);
    return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

// Zero or negative sides, as when right lies left of left, give an invalid size rather than an
// empty one.
QSize validOrNone(int width, int height) {
    return width > 0 && height > 0 ? QSize(width, height) : QSize();
}

} // namespace

PictureKind pictureKindOf(const QByteArray& bytes) {
    // Empty bytes, for example from a file that could not be opened, mean no picture.
    if (bytes.isEmpty())
        return PictureKind::None;
    // Metafiles are decided by their own headers before the reader is consulted, so they are
    // always classed as Metafile.
    if (isEnhancedMetafile(bytes) || isPlaceableMetafile(bytes) || isPlainWindowsMetafile(bytes))
        return PictureKind::Metafile;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // With a device and no format set, the reader detects the format from the content alone.
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return PictureKind::None;
    // Lowercased so that a reader reporting "BMP" or "SVG" still matches.
    const QByteArray format = reader.format().toLower();
    if (format == "bmp")
        return PictureKind::Bitmap;
    if (format == "svg" || format == "svgz")
        return PictureKind::Scalable;
    return PictureKind::Raster;
}

QSize metafileSize(const QByteArray& bytes) {
    // The length check in isEnhancedMetafile also covers the offsets 8 to 24 read here.
    if (isEnhancedMetafile(bytes)) {
        // The bounds are inclusive device pixels.
        const qint32 left = littleEndianAt<qint32>(bytes, 8);
        const qint32 top = littleEndianAt<qint32>(bytes, 12);
        const qint32 right = littleEndianAt<qint32>(bytes, 16);
        const qint32 bottom = littleEndianAt<qint32>(bytes, 20);
        // Inclusive bounds add one: left 0 and right 99 give a width of 100.
        return validOrNone(right - left + 1, bottom - top + 1);
    }
    if (isPlaceableMetafile(bytes)) {
        const qint16 left = littleEndianAt<qint16>(bytes, 6);
        const qint16 top = littleEndianAt<qint16>(bytes, 8);
        const qint16 right = littleEndianAt<qint16>(bytes, 10);
        const qint16 bottom = littleEndianAt<qint16>(bytes, 12);
        const quint16 unitsPerInch = littleEndianAt<quint16>(bytes, 14);
        // A zero unit count would divide by zero, so the size is invalid instead.
        if (unitsPerInch == 0)
            return QSize();
        // Scaled to 96 dpi: 1440 units at 1440 units per inch give 96 pixels.
        return validOrNone((right - left) * kScreenDpi / unitsPerInch,
                           (bottom - top) * kScreenDpi / unitsPerInch);
    }
    // A plain Windows metafile carries no bounds, so it and every other format get an invalid
    // size.
    return QSize();
}

QByteArray readPictureFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives empty bytes, which pictureKindOf treats as no picture.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString pictureExtensionOf(const QString& fileName) {
    // The suffix follows the last dot, so "a.tar.gz" gives ".gz".
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.isEmpty() ? QStringLiteral(".bmp") : QLatin1Char('.') + suffix;
}

} // namespace zl
