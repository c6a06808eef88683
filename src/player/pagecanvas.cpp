/*
 * A widget filled with a chosen window colour that hands left presses, as integer points in its
 * own coordinates, to onPress.
 */
#include "player/pagecanvas.h"

#include <QMouseEvent>

namespace zl {

PageCanvas::PageCanvas(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void PageCanvas::setColor(const QColor& color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

void PageCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !onPress)
        return QWidget::mousePressEvent(event);
    onPress(event->position().toPoint());
}

} // namespace zl
