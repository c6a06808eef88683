/*
 * Shows a single Windows colour value as a small painted button and lets the author change it. A
 * click opens the shared colour dialog, and a confirmed choice goes through setColor, which
 * repaints the button and emits colorChanged.
 */
#include "components/dialogs/colorswatch.h"

#include "platform/gui/dialogservice.h"
#include "platform/gui/guiconvert.h"

#include <QPainter>

namespace zl {

ColorSwatch::ColorSwatch(int color, QWidget* parent) : QPushButton(parent), m_color(color) {
    setFixedSize(24, 18);
    connect(this, &QPushButton::clicked, this, &ColorSwatch::chooseColor);
}

void ColorSwatch::setColor(int color) {
    m_color = color;
    update();
    emit colorChanged(color);
}

void ColorSwatch::chooseColor() {
    // When the dialog returns no colour, the old colour stays and colorChanged is not emitted.
    if (const auto chosen = DialogService::instance().color(this, toQColor(m_color)))
        setColor(toWinColor(*chosen));
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_color));
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zl
