#include "editor/window/progressdisplay.h"

#include "platform/progresstext.h"

#include <QLabel>

namespace zl {

ProgressDisplay::ProgressDisplay(QLabel* panel, QWidget* pageTabs)
    : m_panel(panel), m_pageTabs(pageTabs) {}

void ProgressDisplay::ShowProgress(const QString& text, int total, int position) {
    if (total <= 0)
        return;
    if (position == 1)
        m_pageTabs->setEnabled(false);
    if (position == total)
        m_pageTabs->setEnabled(true);
    // The panel is one line high, so the figure follows the text on it.
    const QString shown =
        position == total ? QStringLiteral("Выполнено!") : progressText(text, total, position);
    // A page of many components reports each one, but the figure moves
    // only every so often: painting the same text again would only slow
    // the loading down.
    if (shown != m_panel->text())
        show(shown);
}

void ProgressDisplay::showUnfinished(const QString& outcome) {
    m_pageTabs->setEnabled(true);
    show(outcome);
}

void ProgressDisplay::show(const QString& text) {
    m_panel->setText(text);
    m_panel->repaint();
}

} // namespace zl
