/*
 * Paints the small palette icons at 16 x 16 pixels, a size the constructor fixes. paintEvent turns
 * on antialiasing, sets the ink pen and draws the picture chosen at construction with one helper
 * per picture. A brush or wider pen set by a helper lasts only for that paint, because each paint
 * makes a new painter.
 */
#include "components/parts/iconpart.h"

#include <QPainter>
#include <QPainterPath>

namespace zl {
namespace {

const QColor kInk(30, 40, 90);

void drawChecked(QPainter& painter) {
    painter.setBrush(Qt::white);
    // The half-pixel offsets put one-pixel outlines on pixel centres, so antialiasing keeps them
    // sharp.
    painter.drawRect(QRectF(2.5, 2.5, 11, 11));
    painter.setPen(QPen(kInk, 2));
    painter.drawPolyline(QPolygonF({{4.5, 8}, {7, 11}, {12, 4.5}}));
}

void drawNumber(QPainter& painter) {
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    // The icon is split into two 8-pixel halves, each centring one digit.
    painter.drawText(QRect(0, 0, 8, 16), Qt::AlignCenter, QStringLiteral("1"));
    painter.drawText(QRect(8, 0, 8, 16), Qt::AlignCenter, QStringLiteral("2"));
}

void drawAnchor(QPainter& painter) {
    painter.setPen(QPen(kInk, 1.5));
    painter.drawEllipse(QPointF(8, 3), 1.5, 1.5);
    painter.drawLine(QPointF(8, 4.5), QPointF(8, 14));
    painter.drawLine(QPointF(5, 7), QPointF(11, 7));
    QPainterPath arc;
    arc.moveTo(2.5, 10);
    arc.quadTo(3, 14, 8, 14);
    arc.quadTo(13, 14, 13.5, 10);
    painter.drawPath(arc);
}

void drawTimer(QPainter& painter) {
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    painter.setPen(QPen(kInk, 1.5));
    painter.drawLine(QPointF(8, 8), QPointF(8, 4.5));
    painter.drawLine(QPointF(8, 8), QPointF(11, 8));
}

void drawDescription(QPainter& painter) {
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(3.5, 1.5, 9, 13));
    // Three text lines at y 5, 8 and 11 inside the page outline.
    for (int y = 5; y <= 11; y += 3)
        painter.drawLine(5, y, 11, y);
}

void drawGroup(QPainter& painter) {
    painter.setBrush(QColor(255, 240, 180));
    // Two overlapping squares, with the second drawn over the first.
    painter.drawRect(QRectF(1.5, 5.5, 8, 8));
    painter.drawRect(QRectF(6.5, 2.5, 8, 8));
}

} // namespace

IconPart::IconPart(Picture picture, QWidget* parent) : QWidget(parent), m_picture(picture) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(kSize, kSize);
}

void IconPart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kInk);
    switch (m_picture) {
    case Picture::Checked:
        return drawChecked(painter);
    case Picture::Number:
        return drawNumber(painter);
    case Picture::Anchor:
        return drawAnchor(painter);
    case Picture::Timer:
        return drawTimer(painter);
    case Picture::Description:
        return drawDescription(painter);
    case Picture::Group:
        return drawGroup(painter);
    }
}

} // namespace zl
