#pragma once

#include <QWidget>

namespace zl {

// A one-pixel bevel drawn along the edge of its geometry: raised (light top
// and left, dark bottom and right) or lowered. It never takes the mouse.
class BevelPart : public QWidget {
    Q_OBJECT
public:
    enum class Style { Lowered, Raised };

    explicit BevelPart(Style style, QWidget* parent = nullptr);

    Style style() const { return m_style; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style m_style;
};

} // namespace zl
