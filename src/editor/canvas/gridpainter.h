#pragma once

#include <QWidget>

namespace zl {

// The grid `PaintBox1`: black dots at every grid point of the canvas, drawn
// over the page colour and beneath the components. It never takes the mouse.
class GridPainter : public QWidget {
    Q_OBJECT
public:
    // Finer grids would cover the page in dots, so they are not drawn.
    static constexpr int kFinestDrawnStep = 8;

    explicit GridPainter(QWidget* canvas);

    int step() const { return m_step; }
    void setStep(int step);

    // The grid step of a setting, which a damaged settings file may hold as 0
    // or less.
    static int usableStep(int setting) { return setting < 1 ? 1 : setting; }
    // The value moved down to the grid, truncating toward zero.
    static int snap(int value, int step) { return value / step * step; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_step = 1;
};

} // namespace zl
