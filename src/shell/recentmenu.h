#pragma once

#include "shell/recentprojects.h"

#include <QObject>

class QMenu;

namespace zl {

class MainWindow;

// "Файл" > "Последние": the projects saved last whose files exist, newest
// first. Every save of the author's project puts it at the top; choosing
// one opens it after the question about the project on the canvas.
class RecentMenu : public QObject {
    Q_OBJECT
public:
    RecentMenu(MainWindow& form, QMenu* menu);

    const RecentProjects& list() const { return m_list; }

    void BuildRecentMenu();
    void AddRecent(const QString& path);
    // Opens the project unless its file is gone or the author keeps the
    // project on the canvas: Cancel, or a save that did not happen.
    void openRecent(const QString& path);

private:
    MainWindow& m_form;
    QMenu* m_menu;
    RecentProjects m_list;
};

} // namespace zl
