#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace zl {

// Progress of long operations in the second status-bar panel. While an
// operation runs the page tabs are disabled, so no page change can start in
// the middle of it.
class ProgressDisplay {
public:
    ProgressDisplay(QLabel* panel, QWidget* pageTabs);

    void ShowProgress(const QString& text, int total, int position);
    // Ends an operation that was refused or failed: the tabs come back and
    // the panel says what became of it, never "Выполнено!".
    void showUnfinished(const QString& outcome);

private:
    void show(const QString& text);

    QLabel* m_panel;
    QWidget* m_pageTabs;
};

} // namespace zl
