#pragma once

#include <QWidget>

namespace zl {

// The page canvas `MyPanel`: the current page, drawn in the page colour,
// holding the page's components as child widgets.
class TPageCanvas : public QWidget {
    Q_OBJECT
public:
    explicit TPageCanvas(QWidget* parent = nullptr);

    int winColor() const { return m_winColor; }
    void setWinColor(int winColor);

    // The canvas size is kept between these limits.
    static QSize minimumCanvasSize() { return {100, 40}; }
    static QSize maximumCanvasSize();
    void setCanvasSize(QSize size);

signals:
    void resized(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_winColor;
};

} // namespace zl
