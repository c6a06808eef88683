#pragma once

#include <QWidget>
#include <functional>

namespace zl {

// The surface a page or the band is shown on: the page colour, the
// components on it, and every press that no component takes (they take
// none in the player) handed on with its place on the page.
class PageCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PageCanvas(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    std::function<void(const QPoint&)> onPress;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace zl
