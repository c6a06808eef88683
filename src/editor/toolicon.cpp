/*
 * Gives a toolbar icon from the desktop theme by name, or a drawn 24-pixel rounded square with the
 * glyph centred in it.
 */
#include "editor/toolicon.h"

#include <QPainter>
#include <QPixmap>

namespace zl {

QIcon toolIcon(const QString& themeName, const QString& glyph) {
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(90, 90, 110));
    painter.setBrush(QColor(235, 238, 245));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont font = painter.font();
    // A glyph of more than two characters gets an 8-pixel font so that it fits the square; one or
    // two characters get 12 pixels.
    font.setPixelSize(glyph.size() > 2 ? 8 : 12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(30, 40, 90));
    painter.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

} // namespace zl
