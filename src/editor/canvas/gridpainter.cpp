/*
 * A transparent child widget of the canvas that draws a dot at every step pixels. setStep clamps
 * the step to at least 1 and schedules a repaint.
 */
#include "editor/canvas/gridpainter.h"

#include <QPainter>

namespace zl {

GridPainter::GridPainter(QWidget* canvas) : QWidget(canvas) {
    setObjectName(QStringLiteral("PaintBox1"));
    // Mouse events pass through to the canvas beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GridPainter::setStep(int step) {
    m_step = usableStep(step);
    update();
}

void GridPainter::paintEvent(QPaintEvent*) {
    // A step below kFinestDrawnStep, such as 4, leaves the grid blank.
    if (m_step < kFinestDrawnStep)
        return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    for (int x = 0; x < width(); x += m_step) {
        for (int y = 0; y <= height(); y += m_step)
            painter.drawPoint(x, y);
    }
}

} // namespace zl
