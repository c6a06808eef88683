#include "components/embedded/formularender.h"

#include "platform/gui/guiconvert.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zl {

QImage renderFormula(const QByteArray& svg, const QSize& size, const QColor& ink,
                     const QColor& background) {
    // A formula has no pictures of its own: an SVG that names other files is
    // not drawn, so a page from elsewhere cannot pull the author's files
    // into its snapshot.
    if (size.isEmpty() || svg.contains("<image"))
        return {};
    // The stroke colour is written into the SVG itself, so every stroke takes
    // exactly the colour asked for, whatever the SVG reader makes of
    // currentColor.
    QByteArray coloured = svg;
    coloured.replace("currentColor", ink.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(coloured);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

QByteArray bitmapBytes(const QImage& image) {
    return encodedImage(image, "BMP");
}

} // namespace zl
