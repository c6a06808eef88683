#pragma once

#include "editor/canvas/editorcommands.h"
#include "project/files/pagedocument.h"
#include "project/model/project.h"

#include <QObject>
#include <QTimer>
#include <QUndoStack>
#include <functional>

namespace zl {

class MainWindow;
class PageStore;

// What an undo step puts back: the page on the canvas as its file would
// hold it, and the project's tables.
struct EditState {
    int page = 1;
    PageDocument document;
    Project project;
};

// The author's changes as steps that "Отменить" and "Повторить" walk.
//
// A step is the state before and after a change. Changes are not announced
// one by one: when a command has run, a mouse button is let go, the keys
// have rested for a moment or a dialog has closed, the page and the project
// are compared with the state of the last step, and a difference becomes a
// new step named after what was done. Undoing puts the earlier state back
// through the reader the editor loads pages with, on the page it belongs to.
// Pictures and other payloads are shared between the states, not copied.
class EditHistory : public QObject {
    Q_OBJECT
public:
    EditHistory(MainWindow& form, PageStore& store);
    ~EditHistory() override;

    QUndoStack& stack() { return m_stack; }

    // Makes the changes since the last step a step of their own.
    void commit();
    // The canvas shows another page than the last step's, unchanged: its
    // state is where the next step starts.
    void rebase();
    // Another project, or a change the steps cannot put back: no step goes
    // back past it.
    void clear();
    // The canvas changes mode (the band): the steps so far cannot be put
    // back in it, so they go; what they changed still counts as changed.
    void forgetSteps();
    // A change that shows another page, such as a page added: one step from
    // the page shown before to the page shown after.
    void recordPageChange(const QString& name, const std::function<void()>& change);
    // A change of the pages the steps cannot put back yet: no step goes back
    // past it, and the project counts as changed.
    void recordBarrier(const std::function<void()>& change);
    // A change no step records: the project counts as changed until saved.
    void noteUnrecordedChange() { m_unrecordedChange = true; }
    // The project was saved: what is now is what its file holds.
    void markSaved();
    // Changes since the last save, counting those not yet made a step.
    bool hasChanges();
    // The same, for what has been made a step.
    bool changed() const { return m_unrecordedChange || !m_stack.isClean(); }

    // Puts a state back on the canvas and in the project.
    void restore(const EditState& state);

signals:
    // The answer of hasChanges() may have changed.
    void changesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditState currentState() const;
    bool projectChanged() const;
    void commitSoon();
    void nameAfter(EditorCommand command);

    MainWindow& m_form;
    PageStore& m_store;
    QUndoStack m_stack;
    EditState m_base;
    bool m_pageChanged = false;
    bool m_unrecordedChange = false;
    bool m_restoring = false;
    QString m_name;
    QTimer m_keysRest;
};

} // namespace zl
