#pragma once

#include "components/core/answertype.h"
#include "components/core/componenttypes.h"
#include "editor/editorcommands.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace zl {

// The component menu `PopupMenuObj`, opened by a right-button press on a
// component. Which entries it shows depends on the selection; an entry whose
// command no feature has registered yet is shown disabled.
class ComponentMenu : public QObject {
    Q_OBJECT
public:
    // What the entries of a single selected component depend on.
    struct Subject {
        ComponentType type = ComponentType::TextLabel;
        bool onFinalPage = false;
        std::optional<TAnswerType> answerType; // of the answers
    };

    ComponentMenu(const EditorCommands& commands, QWidget* parent);

    QMenu* menu() const { return m_menu; }
    // The entry with this caption, searched in the submenus too.
    QAction* entry(const QString& caption) const;

    void showFor(const Subject& subject);
    void showForSeveral();
    void popup(const QPoint& globalPos);

private:
    void addEntry(QMenu* menu, const QString& caption, EditorCommand command);
    QMenu* addSubmenu(const QString& caption);
    void setShown(const QString& caption, bool shown);
    void enableAvailable();

    const EditorCommands& m_commands;
    QMenu* m_menu;
    QList<QAction*> m_entries;
    QMap<QAction*, EditorCommand> m_entryCommands;
};

} // namespace zl
