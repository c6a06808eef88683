#pragma once

#include "editor/canvas/editorcommands.h"

#include <QList>
#include <QMap>
#include <QObject>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace zl {

// A popup menu whose entries run editor commands. An entry whose command no
// feature has registered yet is shown disabled, and so is a submenu none of
// whose entries is available.
class CommandMenu : public QObject {
    Q_OBJECT
public:
    CommandMenu(const EditorCommands& commands, const QString& objectName, QWidget* parent);

    QMenu* menu() const { return m_menu; }
    // The entry with this caption, searched in the submenus too.
    QAction* entry(const QString& caption) const;
    QAction* addEntry(QMenu* menu, const QString& caption, EditorCommand command);
    QMenu* addSubmenu(const QString& caption);

    void enableAvailable();
    void popup(const QPoint& globalPos);

private:
    const EditorCommands& m_commands;
    QMenu* m_menu;
    QList<QAction*> m_entries;
    QMap<QAction*, EditorCommand> m_entryCommands;
};

} // namespace zl
