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
class PageFolders;
class PageStore;

// A page as its files hold it, kept as their bytes: the page's INI model
// takes many times the memory of its text. Payloads are shared, not copied.
struct PageSnapshot {
    QByteArray structIni;
    QByteArray soundsIni;
    QMap<QString, QByteArray> payloads;

    static PageSnapshot of(const PageDocument& document);
    PageDocument document() const;
    bool operator==(const PageSnapshot&) const = default;
};

// What an undo step puts back: the page on the canvas as its file would
// hold it, and the project's tables.
struct EditState {
    int page = 1;
    PageSnapshot document;
    Project project;
};

// How a step that adds, deletes or moves a page puts the page folders back
// and forward: the canvas shows one page, the others lie in their folders.
struct FolderChange {
    std::function<void()> undo;
    std::function<void()> redo;
    qsizetype bytes = 0; // what the two keep in memory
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
    // Another project: no step goes back past it.
    void clear();
    // A page added, deleted or moved is one step, which puts the page
    // folders back with the page table. `change` may refuse or be cancelled.
    void recordPageAdded(const std::function<void()>& add);
    // `remove` returns the other pages' files it changed, as they were.
    using PageFiles = QMap<int, QByteArray>;
    void recordPageDeleted(int page, const std::function<PageFiles()>& remove);
    void recordPageMoved(int from, int to, const std::function<void()>& move);
    // A change of the project that writes other pages' files, as the
    // question groups do: one step, which puts those files back too.
    void recordPageFilesChange(const QString& name, const std::function<void()>& change);
    // A change no step records: the project counts as changed until saved.
    void noteUnrecordedChange() { m_unrecordedChange = true; }
    // The project was saved: what is now is what its file holds.
    void markSaved();
    // Changes since the last save, counting those not yet made a step.
    bool hasChanges();
    // The same, for what has been made a step.
    bool changed() const { return m_unrecordedChange || !m_stack.isClean(); }

    // Puts a state back on the canvas and in the project; `changeFolders`
    // runs on the cleared canvas first, to put the page folders in order.
    void restore(const EditState& state, const std::function<void()>& changeFolders = {});

    // Steps are dropped from the far end while they take more memory than
    // this, down to kStepsAlwaysKept.
    void setMemoryBudget(qsizetype bytes) { m_memoryBudget = bytes; }
    static constexpr int kStepsAlwaysKept = 100;

signals:
    // The answer of hasChanges() may have changed.
    void changesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditState currentState() const;
    Project currentProject() const;
    using FolderChanges =
        std::function<FolderChange(const EditState& before, const EditState& after)>;
    void recordPageOrder(const QString& name, const std::function<void()>& change,
                         const FolderChanges& folders);
    PageFolders pageFolders() const;
    void push(const QString& name, EditState before, EditState after, const FolderChange& folders);
    void keepWithinMemory();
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
    qsizetype m_memoryBudget = qsizetype(64) << 20;
};

} // namespace zl
