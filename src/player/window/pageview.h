#pragma once

#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;

namespace zl {

// Shows the test form (the band, the page and the control bar) in the
// middle of the window's area, the rest in the page colour. Filling, as in
// full screen, scales the form to the largest size the area holds keeping
// its proportions; otherwise the form keeps its own size and scrolls when
// the area is smaller. The form is drawn through the scale rather than
// stretched as a picture, so its text stays sharp, and its widgets take
// clicks, keys and the hovering mouse at the scaled size.
class PageView : public QGraphicsView {
    Q_OBJECT
public:
    // Takes the form, which must have no parent.
    explicit PageView(QWidget* form, QWidget* parent = nullptr);

    void setSurround(const QColor& color);
    void setFilling(bool filling);
    qreal formScale() const;

    // The scale at which a form fills an area, keeping its proportions.
    static qreal fillingScale(const QSizeF& form, const QSizeF& area);

    // Where a widget of the form, or a point on it, shows on the viewport.
    QRectF rectOnView(const QWidget* inside) const;
    QPoint pointOnView(const QWidget* inside, const QPoint& point) const;
    // Paints a widget of the form now, while the event loop is busy.
    void repaintNow(const QWidget* inside);

    // A widget on the viewport that lies over `inside` as the form is
    // scaled, for what cannot be drawn through the scale (a video). It lets
    // the mouse through to the form.
    QWidget* coverOf(QWidget* inside);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    QTransform formToView() const;

    QGraphicsProxyWidget* m_proxy = nullptr;
    bool m_filling = false;
    QPointer<QWidget> m_covered;
    QWidget* m_cover = nullptr;
};

} // namespace zl
