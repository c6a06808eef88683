#pragma once

#include "components/storage/actionlist.h"
#include "testlogic/actioncontext.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QMenu;
class QTableWidget;
class QToolButton;

namespace zl {

class SoundPlayer;

// Which list the dialog edits, and what its owner keeps beside the list.
struct ActionSubject {
    ActionList list;
    bool hasBackLimit = true; // false for the page and the default lists
    bool keepsTarget = true;  // false for the default lists: no jumps, no sounds
};

// "Настройка действий": edits one action list on a copy; the owner takes the
// list, its flag and its jump target only when the dialog is confirmed.
class ActionListDialog : public QDialog {
    Q_OBJECT
public:
    enum class Command { Add, Edit, Delete, Cut, Copy, Paste, Test, Up, Down };

    ActionListDialog(const ActionContext& context, const ActionSubject& subject,
                     QWidget* parent = nullptr);
    ~ActionListDialog() override;

    // The list as confirmed.
    ActionList list() const;

    QTableWidget* grid() const { return m_grid; }
    QCheckBox* noReturnBox() const { return m_noReturn; }
    QToolButton* button(Command command) const { return m_buttons.value(int(command)); }
    QMenu* gridMenu() const { return m_menu; }
    // The rows' descriptions as shown, for the actions only.
    QStringList descriptions() const;
    QStringList actions() const;

    void run(Command command);
    void accept() override;

    // Makes `row` (0 for the first action) the selected one.
    void selectRow(int row);

    // Opens the chooser; tests replace it to answer without a window.
    struct Choice {
        bool confirmed = false;
        QString action;
        int target = 0;
    };
    using Chooser = std::function<Choice(const QString& input)>;
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

private:
    struct Row {
        QString action;
        bool justAdded = false;
    };

    void buildLayout();
    void addButton(Command command, const QString& hint, const QString& icon,
                   const QString& menuText);
    void refreshGrid();
    void relabelGotos();
    int selectedAction() const;
    Choice openChooser(const QString& input);
    void takeChoice(const Choice& choice, int row);

    void addAction();
    void editAction();
    void deleteAction();
    void moveAction(int step);
    bool copyAll();
    void cutAll();
    void pasteAll();
    void testAll();

    ActionContext m_context;
    ActionSubject m_subject;
    QList<Row> m_rows;
    int m_target = 0;
    Chooser m_chooser;
    SoundPlayer* m_player;

    QTableWidget* m_grid;
    QCheckBox* m_noReturn;
    QMenu* m_menu;
    QMap<int, QToolButton*> m_buttons;
    QMap<int, QAction*> m_menuEntries;
};

} // namespace zl
