#pragma once

#include <QWidget>

namespace zl {

// The page canvas `MyPanel`: the current page, drawn in the page colour,
// holding the page's components as child widgets.
class PageCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PageCanvas(QWidget* parent = nullptr);

    int winColor() const { return m_winColor; }
    void setWinColor(int winColor);

    // The canvas size is kept between these limits: 100 to the screen wide,
    // 40 to the screen high, and 0 to 200 high while the header and footer
    // band is edited.
    QSize minimumCanvasSize() const;
    QSize maximumCanvasSize() const;
    void setCanvasSize(QSize size);
    bool headerMode() const { return m_headerMode; }
    void setHeaderMode(bool on) { m_headerMode = on; }
    // Drawn in the middle of the canvas, under the components: "Колонтитул"
    // while the band is edited.
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

signals:
    void resized(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_winColor;
    bool m_headerMode = false;
    QString m_caption;
};

} // namespace zl
