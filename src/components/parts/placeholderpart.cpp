#include "components/parts/placeholderpart.h"

#include <QPainter>

namespace zl {
namespace {

const QColor kFrameColor(128, 128, 128);

} // namespace

void drawPlaceholder(QPainter& painter, const QRect& area, const QString& fileName,
                     const QPalette& palette) {
    painter.setPen(QPen(kFrameColor, 1, Qt::DashLine));
    // A stroked QRect covers one pixel more than its size, so it is shrunk by one to keep the
    // right and bottom lines inside the area.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(palette.color(QPalette::WindowText));
    // Inset by two to clear the frame; a long name with no spaces still breaks, at any character.
    painter.drawText(area.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWrapAnywhere, fileName);
}

PlaceholderPart::PlaceholderPart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PlaceholderPart::setFileName(const QString& fileName) {
    m_fileName = fileName;
    update();
}

void PlaceholderPart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawPlaceholder(painter, rect(), m_fileName, palette());
}

} // namespace zl
