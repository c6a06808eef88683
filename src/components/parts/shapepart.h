#pragma once

#include <QPen>
#include <QWidget>

namespace zl {

// An unfilled rectangle drawn inside its own geometry, the way the selection
// frame and the move contour of a component look. It never takes the mouse.
class ShapePart : public QWidget {
    Q_OBJECT
public:
    explicit ShapePart(QWidget* parent = nullptr);

    const QPen& pen() const { return m_pen; }
    void setPen(const QPen& pen);
    // The fill, none unless set (the pointer's hatching).
    const QBrush& brush() const { return m_brush; }
    void setBrush(const QBrush& brush);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPen m_pen;
    QBrush m_brush{Qt::NoBrush};
};

} // namespace zl
