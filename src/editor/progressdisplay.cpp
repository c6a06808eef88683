#include "editor/progressdisplay.h"

#include <QLabel>
#include <cmath>

namespace zl {

ProgressDisplay::ProgressDisplay(QLabel* panel, QWidget* pageTabs)
    : m_panel(panel), m_pageTabs(pageTabs) {}

int ProgressDisplay::percent(int total, int position) {
    return int(std::nearbyint(100.0 * position / total));
}

void ProgressDisplay::ShowProgress(const QString& text, int total, int position) {
    if (total <= 0)
        return;
    if (position == 1)
        m_pageTabs->setEnabled(false);
    if (position == total)
        m_pageTabs->setEnabled(true);
    // The panel is one line high, so the figure follows the text on it.
    const QString shown = position == total
                              ? QStringLiteral("Выполнено!")
                              : text + QLatin1Char(' ') +
                                    QString::number(percent(total, position)) + QLatin1Char('%');
    // A page of many components reports each one, but the figure moves
    // only every so often: painting the same text again would only slow
    // the loading down.
    if (shown == m_panel->text())
        return;
    m_panel->setText(shown);
    m_panel->repaint();
}

} // namespace zl
