#include "shell/recentmenu.h"

#include "editor/pages/projectfilecommands.h"
#include "editor/window/mainwindow.h"
#include "platform/gui/dialogservice.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace zl {

RecentMenu::RecentMenu(MainWindow& form, QMenu* menu)
    : QObject(&form), m_form(form), m_menu(menu),
      m_list(QDir(form.folders().config).filePath(QStringLiteral("Recent.ini"))) {
    connect(&form.fileCommands(), &ProjectFileCommands::projectSaved, this, &RecentMenu::AddRecent);
    BuildRecentMenu();
}

void RecentMenu::BuildRecentMenu() {
    // The chosen item may be the one whose save rebuilds the menu: the old
    // items go once their signals are done.
    for (QAction* item : m_menu->actions()) {
        m_menu->removeAction(item);
        item->deleteLater();
    }
    for (const QString& path : m_list.existingEntries()) {
        // A "&" in a folder name is shown, not taken for a key mark.
        QAction* item = m_menu->addAction(QString(path).replace(u'&', QStringLiteral("&&")));
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    m_menu->setEnabled(!m_menu->isEmpty());
}

void RecentMenu::AddRecent(const QString& path) {
    if (!m_list.add(path)) {
        DialogService::instance().error(
            &m_form, QStringLiteral("Не удалось сохранить список последних проектов в файл %1: %2")
                         .arg(m_list.filePath(), m_list.errorString()));
    }
    BuildRecentMenu();
}

void RecentMenu::openRecent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        BuildRecentMenu();
        return;
    }
    if (m_form.askToSaveChanges())
        m_form.fileCommands().OpenProject(path);
}

} // namespace zl
