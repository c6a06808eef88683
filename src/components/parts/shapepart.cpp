/*
 * Paints a rectangle with the stored pen and brush, inset so that the whole stroke lies inside the
 * widget; setters only store the value and repaint.
 */
#include "components/parts/shapepart.h"

#include <QPainter>

namespace zl {

ShapePart::ShapePart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Mitre joins keep the corners square at any pen width.
    m_pen.setJoinStyle(Qt::MiterJoin);
}

void ShapePart::setPen(const QPen& pen) {
    m_pen = pen;
    update();
}

void ShapePart::setBrush(const QBrush& brush) {
    m_brush = brush;
    update();
}

void ShapePart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(m_pen);
    painter.setBrush(m_brush);
    // The stroke stays inside the widget whatever its width.
    const qreal half = m_pen.widthF() / 2;
    // For a pen of width 4 on a 100 by 50 widget, the rect runs from 2,2 to 98,48 and the outer
    // edge of the stroke meets the widget's edge.
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

} // namespace zl
