#include "editor/canvas/pagecanvas.h"

#include "platform/gui/guiconvert.h"
#include "platform/wincolor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>

namespace zl {

PageCanvas::PageCanvas(QWidget* parent) : QWidget(parent), m_winColor(wincolor::clBtnFace) {
    setObjectName(QStringLiteral("MyPanel"));
    setAutoFillBackground(false);
}

void PageCanvas::setWinColor(int winColor) {
    m_winColor = winColor;
    // Parts drawn in the page's colour (the text boxes of typed answers and
    // input fields) take it from the palette their canvas passes on.
    QPalette pagePalette = palette();
    pagePalette.setColor(QPalette::Window, toQColor(winColor));
    setPalette(pagePalette);
    update();
}

namespace {

QSize screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1920, 1080);
}

constexpr int kHighestHeader = 200;

} // namespace

QSize PageCanvas::minimumCanvasSize() const {
    return {100, m_headerMode ? 0 : 40};
}

QSize PageCanvas::maximumCanvasSize() const {
    return {screenSize().width(), m_headerMode ? kHighestHeader : screenSize().height()};
}

void PageCanvas::setCanvasSize(QSize size) {
    setFixedSize(size.expandedTo(minimumCanvasSize()).boundedTo(maximumCanvasSize()));
}

void PageCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_winColor));
    // The canvas border, so the page edge shows on a background of the same colour.
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_caption.isEmpty())
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
}

void PageCanvas::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void PageCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized(size());
}

} // namespace zl
