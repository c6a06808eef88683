/*
 * A mouse-transparent widget that paints one text centred in a fixed colour; setting its text or
 * font only stores the value and schedules a repaint, and each paint builds the font from the
 * stored name and point size.
 */
#include "components/parts/markpart.h"

#include "platform/fontspec.h"
#include "platform/gui/guiconvert.h"

#include <QPainter>

namespace zl {

MarkPart::MarkPart(const QColor& color, QWidget* parent) : QWidget(parent), m_color(color) {
    // Clicks and moves pass through this widget to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MarkPart::setText(const QString& text) {
    m_text = text;
    update();
}

void MarkPart::setFont(const QString& name, int pointSize) {
    m_fontName = name;
    m_pointSize = pointSize;
    update();
}

int MarkPart::fittedSize(int wanted, int componentWidth) const {
    return wanted < width() ? wanted : componentWidth;
}

void MarkPart::paintEvent(QPaintEvent*) {
    // Only the name and size are set, so every other font property keeps FontSpec's defaults.
    FontSpec spec;
    spec.name = m_fontName;
    spec.size = m_pointSize;
    QPainter painter(this);
    painter.setFont(toQFont(spec));
    painter.setPen(m_color);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

} // namespace zl
