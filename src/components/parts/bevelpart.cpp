/*
 * Paints the one-pixel bevel. paintEvent orders the palette's light and dark colours by style,
 * with raised putting light first, and draws the chosen shape inside the widget's own rect. The
 * part ignores the mouse and repaints after every style or shape change.
 */
#include "components/parts/bevelpart.h"

#include <QPainter>

namespace zl {
namespace {

// The top and left edges in the first colour, the bottom and right ones in
// the second.
void drawBox(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void drawLine(QPainter& painter, const QColor& color, const QPoint& from, const QPoint& to) {
    painter.setPen(color);
    painter.drawLine(from, to);
}

} // namespace

BevelPart::BevelPart(Style style, QWidget* parent) : QWidget(parent), m_style(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelPart::setStyle(Style style) {
    m_style = style;
    update();
}

void BevelPart::setShape(Shape shape) {
    m_shape = shape;
    update();
}

void BevelPart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor first = m_style == Style::Raised ? light : dark;
    const QColor second = m_style == Style::Raised ? dark : light;
    const QRect r = rect(); // right() and bottom() are the last pixels
    switch (m_shape) {
    case Shape::Box:
        return drawBox(painter, r, first, second);
    case Shape::Frame:
        // The etched frame first draws a box in the second colour, inset one pixel at top and
        // left, then a box in the first colour, inset at right and bottom. In a lowered 10 x 10
        // rect, light covers pixels 1 to 9 and dark covers 0 to 8. Where the two cross, dark is
        // drawn last and wins.
        drawBox(painter, r.adjusted(1, 1, 0, 0), second, second);
        return drawBox(painter, r.adjusted(0, 0, -1, -1), first, first);
    case Shape::TopLine:
        drawLine(painter, first, r.topLeft(), r.topRight());
        // Two lines along the top edge: the first colour on row 0 and the second on row 1, so a
        // raised line shows light above dark.
        return drawLine(painter, second, r.topLeft() + QPoint(0, 1), r.topRight() + QPoint(0, 1));
    case Shape::BottomLine:
        drawLine(painter, first, r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1));
        return drawLine(painter, second, r.bottomLeft(), r.bottomRight());
    case Shape::LeftLine:
        drawLine(painter, first, r.topLeft(), r.bottomLeft());
        return drawLine(painter, second, r.topLeft() + QPoint(1, 0), r.bottomLeft() + QPoint(1, 0));
    case Shape::RightLine:
        drawLine(painter, first, r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0));
        return drawLine(painter, second, r.topRight(), r.bottomRight());
    case Shape::Spacer:
        return;
    }
}

} // namespace zl
