#pragma once

#include "editor/inspector/editingcontrols.h"

#include <QObject>

class QAction;

namespace zl {

class MainWindow;

// Which controls of the editing toolbar are available for the current
// object, refreshed whenever the current object or the selection changes.
// The inspector shows its yes/no pairs and colour panels by the same
// controls.
class EditingToolBarState : public QObject {
    Q_OBJECT
public:
    explicit EditingToolBarState(MainWindow& form);

    const CurrentObjectFacts& facts() const { return m_facts; }
    const EditingControls& controls() const { return m_controls; }

    // Sets the controls by the normal rules for the current object; also for
    // a change of mode that disabled some of them.
    void refresh();

signals:
    void refreshed();

private:
    CurrentObjectFacts currentFacts() const;
    void apply(const EditingControls& controls);

    MainWindow& m_form;
    QAction* m_settings;
    QAction* m_actions;
    QAction* m_condition;
    CurrentObjectFacts m_facts;
    EditingControls m_controls;
};

} // namespace zl
