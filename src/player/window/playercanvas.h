#pragma once

#include <QWidget>
#include <functional>

namespace zl {

// The surface a page or the band is shown on: the page colour, the
// components on it, and every left press on the page or on a component
// handed on with its place on the page. Components are editor widgets that
// take presses for themselves, so the canvas catches presses on them before
// they do; the respondent's input lines keep theirs.
class PlayerCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PlayerCanvas(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    std::function<void(const QPoint&)> onPress;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handOn(QMouseEvent* event, const QWidget* receiver);
};

} // namespace zl
