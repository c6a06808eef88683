/*
 * Records the author's edits as QUndoStack steps by comparing the current page and project with a
 * base state, not by being told of each change. Mouse releases, key releases after a rest, editor
 * commands and the window's reactivation lead to commit(), which pushes an EditStep with the
 * before and after states when they differ and moves the base forward. Adding, deleting and moving
 * pages and multi-page file changes go through recordPageOrder, which attaches folder undo and
 * redo actions to the step. Undo and redo call restore(), which blocks commits and rebases while
 * it runs and then makes the restored state the base. keepWithinMemory rebuilds the stack from
 * copies when the steps' bytes pass the budget.
 */
#include "editor/undo/edithistory.h"

#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/window/mainwindow.h"
#include "project/files/pagefolders.h"
#include "project/model/pageorder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QUndoCommand>

namespace zl {
namespace {

// Keys pressed in a burst, such as an arrow held down, make one step.
constexpr int kKeysRestMs = 600;
const QString kChange = QStringLiteral("изменение");

// What of a project the window holds, not the steps: the page shown and
// the file it is saved in.
void keepWindowsPart(Project& project, const Project& from) {
    project.CurrentPage = from.CurrentPage;
    project.PageBeforeBand = from.PageBeforeBand;
    project.FileName = from.FileName;
}

// Copies a and overwrites its page, band page and file name with b's, so projects that differ only
// there compare equal.
bool sameProject(const Project& a, const Project& b) {
    Project compared = a;
    keepWindowsPart(compared, b);
    return compared == b;
}

// True when the pages match and the projects differ at most in Geometry and the window's part.
bool onlyPageLookDiffers(const EditState& a, const EditState& b) {
    Project compared = a.project;
    compared.Geometry = b.project.Geometry;
    return a.document == b.document && sameProject(compared, b.project);
}

// The memory a page keeps beyond what it shares with `other`: payloads of
// the same bytes are one copy.
qsizetype filesBytes(const QMap<int, QByteArray>& files) {
    qsizetype bytes = 0;
    for (const QByteArray& file : files)
        bytes += file.size();
    return bytes;
}

// Both INI texts count in full, and so does each payload whose data differs from other's under the
// same key. A key missing from other yields an empty array, so a new payload counts too.
qsizetype bytesBeyond(const PageSnapshot& page, const PageSnapshot& other) {
    qsizetype bytes = page.structIni.size() + page.soundsIni.size();
    for (auto payload = page.payloads.cbegin(); payload != page.payloads.cend(); ++payload) {
        if (other.payloads.value(payload.key()).constData() != payload.value().constData())
            bytes += payload.value().size();
    }
    return bytes;
}

// An empty name, for copy and select all, makes nameAfter skip the commit; any command not listed
// takes the default branch's name.
QString commandName(EditorCommand command) {
    using C = EditorCommand;
    switch (command) {
    case C::Text:
        return QStringLiteral("текст");
    case C::Font:
    case C::Bold:
    case C::Italic:
    case C::Underline:
        return QStringLiteral("шрифт");
    case C::Load:
        return QStringLiteral("загрузка");
    case C::FillColor:
        return QStringLiteral("цвет заливки");
    case C::Settings:
        return QStringLiteral("настройка");
    case C::Actions:
        return QStringLiteral("действия");
    case C::Condition:
        return QStringLiteral("условие");
    case C::Cut:
        return QStringLiteral("вырезание");
    case C::Paste:
        return QStringLiteral("вставка");
    case C::Delete:
    case C::DeleteAll:
    case C::ClearPage:
        return QStringLiteral("удаление");
    case C::BringForward:
    case C::SendBack:
        return QStringLiteral("порядок");
    case C::Transparent:
    case C::WordWrap:
    case C::AutoSize:
        return QStringLiteral("оформление");
    case C::Copy:
    case C::SelectAll:
        return {};
    default:
        return QStringLiteral("выравнивание");
    }
}

// One step: the states before and after a change the author has made.
class EditStep : public QUndoCommand {
public:
    EditStep(EditHistory& history, const QString& name, EditState before, EditState after,
             FolderChange folders, qsizetype bytes)
        : QUndoCommand(name), m_history(history), m_before(std::move(before)),
          m_after(std::move(after)), m_folders(std::move(folders)), m_bytes(bytes) {}

    // Pushed once the change is made: its first redo has nothing to do.
    void redo() override {
        // Each redo after the first puts m_after back, running the folders' redo action.
        if (m_made)
            m_history.restore(m_after, m_folders.redo);
        m_made = true;
    }
    void undo() override { m_history.restore(m_before, m_folders.undo); }

    qsizetype bytes() const { return m_bytes; }
    // The same step, not yet pushed; the states are shared, not copied.
    EditStep* copy() const {
        // The copy starts with m_made false, so pushing it onto the rebuilt stack leaves the
        // canvas as it is.
        return new EditStep(m_history, text(), m_before, m_after, m_folders, m_bytes);
    }

private:
    EditHistory& m_history;
    EditState m_before;
    EditState m_after;
    FolderChange m_folders;
    qsizetype m_bytes;
    bool m_made = false;
};

// The cast relies on every command on the stack being an EditStep, as push() and
// keepWithinMemory() push them.
const EditStep* stepAt(const QUndoStack& stack, int index) {
    return static_cast<const EditStep*>(stack.command(index));
}

} // namespace

PageSnapshot PageSnapshot::of(const PageDocument& document) {
    return {document.structIni.toBytes(), document.soundsIni.toBytes(), document.payloads};
}

PageDocument PageSnapshot::document() const {
    return {IniFile::fromBytes(structIni), IniFile::fromBytes(soundsIni), payloads};
}

// Commits when the key timer runs out, marks the page changed on the editor's signal, and names
// and commits a step after each editor command.
EditHistory::EditHistory(MainWindow& form, PageStore& store)
    : QObject(&form), m_form(form), m_store(store) {
    m_keysRest.setSingleShot(true);
    m_keysRest.setInterval(kKeysRestMs);
    connect(&m_keysRest, &QTimer::timeout, this, &EditHistory::commit);
    PageEditor& editor = form.pageEditor();
    connect(&editor, &PageEditor::pageChanged, this, [this] { m_pageChanged = true; });
    editor.commands().setRunListener([this](EditorCommand command) { nameAfter(command); });
    connect(&m_stack, &QUndoStack::cleanChanged, this, &EditHistory::changesChanged);
    // Filtering the whole application lets a release over any widget or dialog lead to a commit.
    qApp->installEventFilter(this);
    // The state shown at start is the first base.
    rebase();
}

EditHistory::~EditHistory() {
    qApp->removeEventFilter(this);
}

EditState EditHistory::currentState() const {
    const int page = m_form.project().CurrentPage;
    return {page, PageSnapshot::of(m_store.pageDocument(page)), currentProject()};
}

// The canvas keeps the page's width and colour, and hands them to the
// project when it is saved.
Project EditHistory::currentProject() const {
    Project project = m_form.project();
    project.Geometry.Width = m_form.canvas()->width();
    project.Geometry.Color = m_form.canvas()->winColor();
    return project;
}

bool EditHistory::projectChanged() const {
    return !sameProject(m_base.project, currentProject());
}

void EditHistory::nameAfter(EditorCommand command) {
    const QString name = commandName(command);
    if (name.isEmpty())
        return;
    m_name = name;
    commit();
}

void EditHistory::commit() {
    // Stopping the timer keeps a pending key commit from running again after this one.
    m_keysRest.stop();
    // Nothing is recorded during restore(), or once the canvas shows another page than the base's,
    // until rebase() sets a base for that page.
    if (m_restoring || m_form.project().CurrentPage != m_base.page)
        return;
    // With no pageChanged signal and an unchanged project, the page is not snapshotted at all.
    if (!m_pageChanged && !projectChanged()) {
        m_name.clear();
        return;
    }
    EditState now = currentState();
    m_pageChanged = false;
    // The snapshot can still equal the base, as with text typed and deleted again; no step is made
    // then.
    if (now.document == m_base.document && sameProject(now.project, m_base.project)) {
        m_name.clear();
        return;
    }
    QString name = m_name.isEmpty() ? kChange : m_name;
    if (m_name.isEmpty() && onlyPageLookDiffers(now, m_base))
        name = QStringLiteral("оформление страницы");
    m_name.clear();
    // The current state becomes the base, and the old base becomes the step's before state.
    EditState before = std::exchange(m_base, now);
    push(name, std::move(before), std::move(now), {});
}

void EditHistory::push(const QString& name, EditState before, EditState after,
                       const FolderChange& folders) {
    // A step costs what its after page keeps beyond its before page, plus the folder actions'
    // memory.
    const qsizetype bytes = bytesBeyond(after.document, before.document) + folders.bytes;
    m_stack.push(new EditStep(*this, name, std::move(before), std::move(after), folders, bytes));
    keepWithinMemory();
    emit changesChanged();
}

// QUndoStack drops steps from the far end only by their count, so steps
// over the budget are dropped by building the stack again from the rest.
void EditHistory::keepWithinMemory() {
    const int count = m_stack.count();
    qsizetype total = 0;
    for (int i = 0; i < count; ++i)
        total += stepAt(m_stack, i)->bytes();
    int dropped = 0;
    // The oldest steps go first while the total is over budget, never below kStepsAlwaysKept.
    // Example: 120 steps of 70 MB against 64 MB drop from index 0 until the total fits or 100
    // remain.
    while (total > m_memoryBudget && count - dropped > kStepsAlwaysKept)
        total -= stepAt(m_stack, dropped++)->bytes();
    if (dropped == 0)
        return;
    // The saved index shifts down by the dropped count: a clean index of 30 with 5 dropped becomes
    // 25.
    const int clean = m_stack.cleanIndex() - dropped;
    QList<EditStep*> kept;
    for (int i = dropped; i < count; ++i)
        kept.append(stepAt(m_stack, i)->copy());
    m_stack.clear();
    // A saved state among the dropped steps can no longer be reached.
    if (clean < 0)
        m_stack.resetClean();
    for (EditStep* step : kept) {
        m_stack.push(step);
        // Each push raises the index by one; when it reaches the shifted saved index, that state
        // is clean again.
        if (m_stack.index() == clean)
            m_stack.setClean();
    }
}

void EditHistory::rebase() {
    // restore() sets the base itself at its end.
    if (m_restoring)
        return;
    m_base = currentState();
    m_pageChanged = false;
    m_name.clear();
}

void EditHistory::clear() {
    m_stack.clear();
    rebase();
    emit changesChanged();
}

void EditHistory::recordPageOrder(const QString& name, const std::function<void()>& change,
                                  const FolderChanges& folders) {
    // The page is compared whole, whatever the page editor has seen: redoing
    // the change moves the page's folder as it is now.
    m_pageChanged = true;
    // Any pending edit becomes its own step first, so this step starts from a base that matches
    // the canvas.
    commit();
    EditState before = m_base;
    // The page count, current page and project, checked after the change, tell whether anything
    // happened.
    const int pagesBefore = m_form.project().Questions.Count;
    change();
    // A change refused or cancelled on the way leaves the steps as they are.
    // (Showing the page after it has made it the steps' base already.)
    if (m_form.project().Questions.Count == pagesBefore &&
        m_form.project().CurrentPage == before.page &&
        sameProject(before.project, currentProject()))
        return;
    EditState after = currentState();
    m_base = after;
    m_pageChanged = false;
    // The folder actions are built once both states are known, for example the index of the page
    // just added.
    const FolderChange folderChange = folders(before, after);
    push(name, std::move(before), std::move(after), folderChange);
}

PageFolders EditHistory::pageFolders() const {
    return PageFolders(m_form.workingDirectory());
}

void EditHistory::recordPageAdded(const std::function<void()>& add) {
    recordPageOrder(QStringLiteral("добавление страницы"), add,
                    [this](const EditState&, const EditState& after) {
                        const int page = after.page;
                        return FolderChange{
                            [this, page] { zl::deletePage(m_form.project(), pageFolders(), page); },
                            [this] { zl::addPage(m_form.project(), pageFolders()); }};
                    });
}

void EditHistory::recordPageDeleted(int page, const std::function<PageFiles()>& remove) {
    // remove() fills this, and the folder callback reads it, both within recordPageOrder; undelete
    // copies it, since undelete outlives this call.
    PageFiles retargeted;
    recordPageOrder(
        QStringLiteral("удаление страницы"), [&] { retargeted = remove(); },
        [&, this](const EditState& before, const EditState&) {
            // Undeleting rebuilds the folders from the project as it was before, puts back the
            // other pages' changed files and writes the deleted page's snapshot into its folder.
            const auto undelete = [this, page, retargeted, before] {
                const PageFolders folders = pageFolders();
                undeletePageFolders(before.project, folders, page, retargeted);
                before.document.document().writeFolder(folders.folderOf(page));
            };
            const auto redelete = [this, page] {
                zl::deletePage(m_form.project(), pageFolders(), page);
            };
            return FolderChange{undelete, redelete, filesBytes(retargeted)};
        });
}

void EditHistory::recordPageFilesChange(const QString& name, const std::function<void()>& change) {
    const PageFolders folders = pageFolders();
    const int pages = m_form.project().Questions.Count;
    PageFiles before;
    PageFiles after;
    // Every page file is read before and after the change, so that the step can write back
    // whatever the change wrote.
    const auto changeFiles = [&] {
        before = folders.pageFiles(pages, {});
        change();
        after = folders.pageFiles(pages, {});
    };
    recordPageOrder(name, changeFiles, [&](const EditState&, const EditState&) {
        // Entries the change left alone are dropped from both maps, so the step keeps and writes
        // only those that differ. Example: of 10 entries with 2 rewritten, each map keeps 2.
        for (auto file = before.begin(); file != before.end();) {
            if (after.value(file.key()) == file.value()) {
                after.remove(file.key());
                file = before.erase(file);
            } else {
                ++file;
            }
        }
        const auto write = [folders](const PageFiles& files) {
            for (auto file = files.cbegin(); file != files.cend(); ++file)
                folders.writePageFile(file.key(), file.value());
        };
        return FolderChange{[write, before] { write(before); }, [write, after] { write(after); },
                            filesBytes(before) + filesBytes(after)};
    });
}

void EditHistory::recordPageMoved(int from, int to, const std::function<void()>& move) {
    recordPageOrder(QStringLiteral("перемещение страницы"), move,
                    [=, this](const EditState& before, const EditState&) {
                        // Moving back runs the move from `to` to `from`, then renumbers the files
                        // of the pages between the two after the project as it was before the
                        // move.
                        const auto moveBack = [this, from, to, before] {
                            const PageFolders folders = pageFolders();
                            MovePage(m_form.project(), folders, to, from);
                            renumberPageFiles(before.project, folders, qMin(from, to),
                                              qMax(from, to));
                        };
                        const auto moveAgain = [this, from, to] {
                            MovePage(m_form.project(), pageFolders(), from, to);
                        };
                        return FolderChange{moveBack, moveAgain};
                    });
}

void EditHistory::markSaved() {
    // Committing first makes the top step hold what was just written.
    commit();
    m_stack.setClean();
    m_unrecordedChange = false;
    emit changesChanged();
}

bool EditHistory::hasChanges() {
    // Committing first makes an edit that is not yet a step count as well.
    commit();
    return changed();
}

void EditHistory::restore(const EditState& state, const std::function<void()>& changeFolders) {
    // The guard keeps commit() and rebase(), which showing the page may set off, from recording
    // until restore() returns.
    const QScopedValueRollback guard(m_restoring, true);
    Project& project = m_form.project();
    // The page left keeps its files up to date, as a change of page would;
    // so does a page whose folder is about to move.
    if (project.CurrentPage != state.page || changeFolders)
        m_store.SavePage(project.CurrentPage);
    m_store.clearCanvas();
    if (changeFolders)
        changeFolders();
    const bool band = state.page == 0;
    Project restored = state.project;
    // The window's part stays as it is now; the band page and current page are then set for the
    // restored page.
    keepWindowsPart(restored, project);
    // Page 0 is the band: entering it from a page remembers that page to go back to.
    if (band && !m_form.bandEditing())
        restored.PageBeforeBand = project.CurrentPage;
    restored.CurrentPage = state.page;
    project = restored;
    if (band != m_form.bandEditing())
        m_form.setBandEditing(band);
    m_form.showPageLook();
    if (!band)
        m_form.pageManager().showPages();
    m_store.showDocument(state.page, state.document.document());
    // The page's folder holds another state than the canvas now.
    m_form.pageEditor().notePageEdited();
    // The restored state becomes the base, so the next commit compares against what undo or redo
    // put back.
    m_base = state;
    m_pageChanged = false;
}

void EditHistory::commitSoon() {
    // Queued, so the commit runs after the widget has handled the release or activation and its
    // change is in place.
    QMetaObject::invokeMethod(this, &EditHistory::commit, Qt::QueuedConnection);
}

bool EditHistory::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        commitSoon();
        break;
    case QEvent::KeyRelease:
        // Auto-repeated releases are skipped, and each real release restarts the timer, so a burst
        // of keys commits once, 600 ms after the last key.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            m_keysRest.start();
        break;
    case QEvent::WindowActivate:
        // A dialog that changed the project has just closed.
        if (watched == &m_form)
            commitSoon();
        break;
    default:
        break;
    }
    // The filter never stops an event; each one goes on to its target.
    return QObject::eventFilter(watched, event);
}

} // namespace zl
