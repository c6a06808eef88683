/*
 * Holds a picture's bytes exactly as loaded, together with the kind and image decoded from them,
 * and paints according to that kind. load and keep both decode first and then hand everything to
 * take, which replaces all state at once and drops the cached render. draw is shared by paintEvent
 * and shownImage, so the widget and the page show the same result. A stretched bitmap with a key
 * colour and an SVG are produced on demand: the key is applied anew on every paint, while the SVG
 * render is cached by size in m_scaled.
 */
#include "components/parts/picturepart.h"

#include "components/parts/placeholderpart.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace zl {
namespace {

// The scaled size has to be set before read; vector formats then render at that size instead of
// scaling pixels, and an invalid size leaves the natural one.
QImage readImage(const QByteArray& bytes, const QSize& scaledTo = QSize()) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (scaledTo.isValid())
        reader.setScaledSize(scaledTo);
    return reader.read();
}

} // namespace

PicturePart::PicturePart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool PicturePart::load(const QString& fileName, const QByteArray& bytes) {
    const PictureKind kind = pictureKindOf(bytes);
    QImage image;
    QSize naturalSize;
    // Metafiles are never decoded; only the size their header states is taken.
    if (kind == PictureKind::Metafile) {
        naturalSize = metafileSize(bytes);
    } else if (kind != PictureKind::None) {
        image = readImage(bytes);
        naturalSize = image.size();
    }
    // Non-empty bytes that give no image (unknown or damaged) leave the current picture untouched;
    // empty bytes pass and clear it.
    if (!bytes.isEmpty() && kind != PictureKind::Metafile && image.isNull())
        return false;
    take(fileName, bytes, kind, image, naturalSize);
    return true;
}

bool PicturePart::keep(const QString& fileName, const QByteArray& bytes) {
    if (load(fileName, bytes))
        return true;
    // The bytes are stored anyway so that saving does not lose them, with no image and an invalid
    // size.
    take(fileName, bytes, PictureKind::Unreadable, QImage(), QSize());
    return false;
}

void PicturePart::take(const QString& fileName, const QByteArray& bytes, PictureKind kind,
                       const QImage& image, const QSize& naturalSize) {
    m_bytes = bytes;
    m_image = image;
    m_kind = kind;
    m_naturalSize = naturalSize;
    // The old render belongs to the previous drawing and could otherwise be reused at the same
    // size.
    m_scaled = QImage();
    m_extension = pictureExtensionOf(fileName);
    // Only the name without its folder is kept, and it is what the placeholder shows.
    m_fileName = QFileInfo(fileName).fileName();
    update();
}

void PicturePart::setStretch(bool stretch) {
    m_stretch = stretch;
    update();
}

void PicturePart::setTransparent(bool transparent) {
    m_transparent = transparent;
    update();
}

// The bottom left pixel's colour is see-through wherever it stands.
QImage PicturePart::keyedImage() const {
    // ARGB32 gives every pixel an alpha channel and a QRgb layout, so the scan lines below can be
    // written as QRgb arrays.
    QImage image = m_image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Every pixel that matches the key exactly becomes fully transparent, including pixels
            // inside the picture.
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

// A drawing is rendered at the size it is shown at, so stretching it keeps
// its lines sharp.
QImage PicturePart::scalableAt(const QSize& size) const {
    // The cache is keyed only by size, so the bytes are rendered once per new size.
    if (m_scaled.size() != size) {
        const QImage rendered = readImage(m_bytes, size);
        // If rendering fails, the natural-size image is cached in its place, and drawImage then
        // stretches it.
        m_scaled = rendered.isNull() ? m_image : rendered;
    }
    return m_scaled;
}

QImage PicturePart::shownImage() const {
    // The transparent fill leaves the areas the picture does not cover see-through.
    QImage shown(size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    // A widget of zero width or height gives a null image, which cannot be painted on.
    if (!shown.isNull()) {
        QPainter painter(&shown);
        draw(painter);
    }
    return shown;
}

void PicturePart::draw(QPainter& painter) const {
    switch (m_kind) {
    case PictureKind::None:
        return;
    case PictureKind::Metafile:
    case PictureKind::Unreadable:
        // Both kinds that cannot be drawn show the frame with the file name.
        return drawPlaceholder(painter, rect(), m_fileName, palette());
    case PictureKind::Bitmap:
        // The key colour is applied only when transparency is on; otherwise the bitmap is drawn as
        // it is.
        return drawImage(painter, m_transparent ? keyedImage() : m_image);
    case PictureKind::Scalable:
        // An SVG is rendered at the widget's size only when stretched; unstretched, it shows at
        // its natural size.
        return drawImage(painter, m_stretch ? scalableAt(size()) : m_image);
    case PictureKind::Raster:
        return drawImage(painter, m_image);
    }
}

void PicturePart::drawImage(QPainter& painter, const QImage& image) const {
    // Stretched fills the whole widget; otherwise the picture sits at its natural size at the top
    // left, clipped by the widget.
    if (m_stretch)
        painter.drawImage(rect(), image);
    else
        painter.drawImage(QPoint(0, 0), image);
}

void PicturePart::paintEvent(QPaintEvent*) {
    // An empty picture paints nothing, leaving the parent showing through.
    if (m_kind == PictureKind::None)
        return;
    QPainter painter(this);
    draw(painter);
}

} // namespace zl
