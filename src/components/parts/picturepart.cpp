#include "components/parts/picturepart.h"

#include <QPainter>

namespace zl {

PicturePart::PicturePart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool PicturePart::setPicture(const QByteArray& bytes) {
    QImage image;
    if (!bytes.isEmpty() && !image.loadFromData(bytes))
        return false;
    m_bytes = bytes;
    m_image = image;
    update();
    return true;
}

void PicturePart::setStretch(bool stretch) {
    m_stretch = stretch;
    update();
}

void PicturePart::setTransparent(bool transparent) {
    m_transparent = transparent;
    update();
}

QImage PicturePart::shownImage() const {
    if (!m_transparent)
        return m_image;
    QImage image = m_image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

void PicturePart::paintEvent(QPaintEvent*) {
    if (m_image.isNull())
        return;
    QPainter painter(this);
    const QImage image = shownImage();
    if (m_stretch)
        painter.drawImage(rect(), image);
    else
        painter.drawImage(QPoint(0, 0), image);
}

} // namespace zl
