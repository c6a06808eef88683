/*
 * Builds a popup QMenu whose actions each run one EditorCommand. addEntry records every action in
 * m_entries and maps it to its command; addSubmenu records the submenu's own action, and entries
 * added to a submenu land in m_entries too, so entry finds them by caption. enableAvailable, run
 * by popup before showing, enables a plain entry when its command has a handler and a submenu when
 * any of its entries does.
 */
#include "editor/canvas/commandmenu.h"

#include <QMenu>
#include <algorithm>

namespace zl {

CommandMenu::CommandMenu(const EditorCommands& commands, const QString& objectName, QWidget* parent)
    : QObject(parent), m_commands(commands), m_menu(new QMenu(parent)) {
    m_menu->setObjectName(objectName);
}

QAction* CommandMenu::addEntry(QMenu* menu, const QString& caption, EditorCommand command) {
    QAction* action = menu->addAction(caption);
    m_entries.append(action);
    m_entryCommands.insert(action, command);
    // The command is captured by value, so each action keeps running the command it was added
    // with.
    connect(action, &QAction::triggered, this, [this, command] { m_commands.run(command); });
    return action;
}

QMenu* CommandMenu::addSubmenu(const QString& caption) {
    QMenu* submenu = m_menu->addMenu(caption);
    m_entries.append(submenu->menuAction());
    return submenu;
}

QAction* CommandMenu::entry(const QString& caption) const {
    for (QAction* action : m_entries) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}

void CommandMenu::enableAvailable() {
    for (QAction* action : m_entries) {
        // A submenu's action has no command of its own, so its state comes from its child actions
        // instead.
        if (QMenu* submenu = action->menu()) {
            const QList<QAction*> children = submenu->actions();
            action->setEnabled(std::any_of(children.begin(), children.end(), [this](QAction* a) {
                return m_commands.isAvailable(m_entryCommands.value(a));
            }));
        } else {
            action->setEnabled(m_commands.isAvailable(m_entryCommands.value(action)));
        }
    }
}

void CommandMenu::popup(const QPoint& globalPos) {
    enableAvailable();
    m_menu->popup(globalPos);
}

} // namespace zl
