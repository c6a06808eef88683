/*
 * Changes text by fading: m_target is the text wanted, m_shown the one drawn, and m_opacity its
 * alpha from 0 to 255. The repeating fade timer calls step, which lowers the opacity while the
 * drawn text differs from the target, swaps the text at zero, then raises the opacity to 255 and
 * stops. With several lines, the single-shot line timer then calls showNextLine, which fades to
 * the next line.
 */
#include "platform/gui/fadingtext.h"

#include <QPainter>

namespace zl {
namespace {

constexpr int kOpaque = 255;

} // namespace

FadingText::FadingText(QWidget* parent) : QWidget(parent) {
    // Single-shot, so each line waits once after its fade-in; step restarts it for every line.
    m_lineTimer.setSingleShot(true);
    connect(&m_fadeTimer, &QTimer::timeout, this, &FadingText::step);
    connect(&m_lineTimer, &QTimer::timeout, this, &FadingText::showNextLine);
    setTiming(2, 10, 300);
}

void FadingText::setTiming(int fadeDelay, int fadeStep, int lineDelay) {
    m_fadeTimer.setInterval(qMax(0, fadeDelay));
    // Kept in 1..255 so a fade always moves; with 10, a fade-in from 0 takes 26 steps.
    m_fadeStep = qBound(1, fadeStep, kOpaque);
    m_lineTimer.setInterval(qMax(0, lineDelay));
}

void FadingText::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void FadingText::setText(const QString& text) {
    m_lines.clear();
    m_lineTimer.stop();
    fadeTo(text);
}

void FadingText::setLines(const QStringList& lines) {
    m_lineTimer.stop();
    m_lines = lines;
    m_lineIndex = 0;
    fadeTo(lines.value(0));
}

void FadingText::fadeTo(const QString& text) {
    // The same target while it is still fading or fully shown changes nothing; this guard stops a
    // repeated setText from restarting the fade.
    if (text == m_target && (m_fadeTimer.isActive() || m_opacity == kOpaque))
        return;
    m_target = text;
    // Nothing to fade out: the new text starts fading in at once.
    if (m_shown.isEmpty() || m_opacity == 0) {
        m_shown = text;
        m_opacity = 0;
    }
    m_fadeTimer.start();
}

void FadingText::step() {
    if (m_shown != m_target) {
        m_opacity = qMax(0, m_opacity - m_fadeStep);
        if (m_opacity == 0)
            m_shown = m_target;
    } else {
        m_opacity = qMin(kOpaque, m_opacity + m_fadeStep);
        if (m_opacity == kOpaque) {
            m_fadeTimer.stop();
            if (m_lines.size() > 1)
                m_lineTimer.start();
        }
    }
    update();
}

void FadingText::showNextLine() {
    // Wraps to the first line after the last one.
    m_lineIndex = (m_lineIndex + 1) % int(m_lines.size());
    fadeTo(m_lines[m_lineIndex]);
}

QSize FadingText::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QString& line : m_lines.isEmpty() ? QStringList{m_target} : m_lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // Width is the widest line plus 4 px of margin on each side, kept within 100..400; height is
    // two lines plus the margins.
    return {qBound(100, widest + 8, 400), metrics.lineSpacing() * 2 + 8};
}

void FadingText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor color = palette().color(QPalette::WindowText);
    // The pen's alpha is the fade opacity, so 0 draws nothing and 255 draws solid text.
    color.setAlpha(m_opacity);
    painter.setPen(color);
    painter.drawText(rect().adjusted(4, 4, -4, -4), int(m_alignment) | Qt::TextWordWrap, m_shown);
}

} // namespace zl
