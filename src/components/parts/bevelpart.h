#pragma once

#include <QWidget>

namespace zl {

// A one-pixel bevel drawn inside its geometry: raised (light top and left,
// dark bottom and right) or lowered, as a box round the edge, an etched
// double frame, a two-pixel line along one edge, or nothing (a spacer). It
// never takes the mouse.
class BevelPart : public QWidget {
    Q_OBJECT
public:
    enum class Style { Lowered, Raised };
    enum class Shape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine, Spacer };

    explicit BevelPart(Style style, QWidget* parent = nullptr);

    Style style() const { return m_style; }
    void setStyle(Style style);
    Shape shape() const { return m_shape; }
    void setShape(Shape shape);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style m_style;
    Shape m_shape = Shape::Box;
};

} // namespace zl
