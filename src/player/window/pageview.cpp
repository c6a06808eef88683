/*
 * Puts the form in a graphics scene through one proxy widget and scales the view so the form
 * either fills the viewport or keeps its own size. fit recomputes the scene rect, the scale and
 * the cover's place whenever the form's geometry, the viewport's size or the filling mode changes.
 * rectOnView and pointOnView map form widgets through that same transform.
 */
#include "player/window/pageview.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

#include <algorithm>

namespace zl {

PageView::PageView(QWidget* form, QWidget* parent) : QGraphicsView(parent) {
    setScene(new QGraphicsScene(this));
    m_proxy = scene()->addWidget(form);
    m_proxy->show();
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    // Lines and bevels stay on whole pixels; text and pictures are smoothed
    // at the scaled size.
    setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    connect(m_proxy, &QGraphicsWidget::geometryChanged, this, &PageView::fit);
    fit();
}

void PageView::setSurround(const QColor& color) {
    setBackgroundBrush(color);
}

void PageView::setFilling(bool filling) {
    m_filling = filling;
    const Qt::ScrollBarPolicy bars = filling ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
    fit();
}

qreal PageView::formScale() const {
    return transform().m11();
}

qreal PageView::fillingScale(const QSizeF& form, const QSizeF& area) {
    if (form.isEmpty() || area.isEmpty())
        return 1.0;
    // The smaller ratio wins, so both sides fit: an 800×600 form in a 1600×900 area scales by
    // min(2, 1.5) = 1.5.
    return std::min(area.width() / form.width(), area.height() / form.height());
}

QRectF PageView::rectOnView(const QWidget* inside) const {
    const QPoint topLeft = inside->mapTo(m_proxy->widget(), QPoint());
    return formToView().mapRect(QRectF(topLeft, inside->size()));
}

QPoint PageView::pointOnView(const QWidget* inside, const QPoint& point) const {
    const QPoint onForm = inside->mapTo(m_proxy->widget(), point);
    return formToView().map(QPointF(onForm)).toPoint();
}

QTransform PageView::formToView() const {
    // The proxy's place in the scene is applied first, then the view's scale and centring offset,
    // which takes form coordinates to viewport pixels.
    return m_proxy->sceneTransform() * viewportTransform();
}

void PageView::repaintNow(const QWidget* inside) {
    viewport()->repaint(rectOnView(inside).toAlignedRect());
}

QWidget* PageView::coverOf(QWidget* inside) {
    if (!m_cover) {
        m_cover = new QWidget(viewport());
        m_cover->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Only one cover exists, and a later call moves it over the new widget. m_covered is a
    // QPointer, so once that widget is deleted, fit stops placing the cover.
    m_covered = inside;
    fit();
    m_cover->show();
    return m_cover;
}

void PageView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fit();
}

void PageView::fit() {
    const QSizeF form = m_proxy->size();
    setSceneRect(QRectF(QPointF(), form));
    const qreal scale = m_filling ? fillingScale(form, viewport()->size()) : 1.0;
    setTransform(QTransform::fromScale(scale, scale));
    if (m_cover && m_covered)
        m_cover->setGeometry(rectOnView(m_covered).toAlignedRect());
}

} // namespace zl
