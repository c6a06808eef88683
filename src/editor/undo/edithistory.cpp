#include "editor/undo/edithistory.h"

#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/window/mainwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QUndoCommand>

namespace zl {
namespace {

// Keys pressed in a burst, such as an arrow held down, make one step.
constexpr int kKeysRestMs = 600;
// Steps kept: enough for an afternoon's work on a page, at a few hundred
// kilobytes a step for a page of two hundred components.
constexpr int kStepsKept = 200;

const QString kChange = QStringLiteral("изменение");

bool sameDocument(const PageDocument& a, const PageDocument& b) {
    return a.payloads == b.payloads && a.structIni.toBytes() == b.structIni.toBytes() &&
           a.soundsIni.toBytes() == b.soundsIni.toBytes();
}

// What of a project the canvas and the window hold, not the steps: the
// page shown, the file it is saved in and the page's size and colour, which
// the canvas keeps and hands to the project when it is saved.
void keepWindowsPart(Project& project, const Project& from) {
    project.CurrentPage = from.CurrentPage;
    project.PageBeforeBand = from.PageBeforeBand;
    project.FileName = from.FileName;
    project.Geometry = from.Geometry;
}

bool sameProject(const Project& a, const Project& b) {
    Project compared = a;
    keepWindowsPart(compared, b);
    return compared == b;
}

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
    EditStep(EditHistory& history, const QString& name, EditState before, EditState after)
        : QUndoCommand(name), m_history(history), m_before(std::move(before)),
          m_after(std::move(after)) {}

    // Pushed once the change is made: its first redo has nothing to do.
    void redo() override {
        if (m_made)
            m_history.restore(m_after);
        m_made = true;
    }
    void undo() override { m_history.restore(m_before); }

private:
    EditHistory& m_history;
    EditState m_before;
    EditState m_after;
    bool m_made = false;
};

} // namespace

EditHistory::EditHistory(MainWindow& form, PageStore& store)
    : QObject(&form), m_form(form), m_store(store) {
    m_stack.setUndoLimit(kStepsKept);
    m_keysRest.setSingleShot(true);
    m_keysRest.setInterval(kKeysRestMs);
    connect(&m_keysRest, &QTimer::timeout, this, &EditHistory::commit);
    PageEditor& editor = form.pageEditor();
    connect(&editor, &PageEditor::pageChanged, this, [this] { m_pageChanged = true; });
    editor.commands().setRunListener([this](EditorCommand command) { nameAfter(command); });
    connect(&m_stack, &QUndoStack::cleanChanged, this, &EditHistory::changesChanged);
    qApp->installEventFilter(this);
    rebase();
}

EditHistory::~EditHistory() {
    qApp->removeEventFilter(this);
}

EditState EditHistory::currentState() const {
    const Project& project = m_form.project();
    return {project.CurrentPage, m_store.pageDocument(project.CurrentPage), project};
}

bool EditHistory::projectChanged() const {
    return !sameProject(m_base.project, m_form.project());
}

void EditHistory::nameAfter(EditorCommand command) {
    const QString name = commandName(command);
    if (name.isEmpty())
        return;
    m_name = name;
    commit();
}

void EditHistory::commit() {
    m_keysRest.stop();
    if (m_restoring || m_form.project().CurrentPage != m_base.page)
        return;
    if (!m_pageChanged && !projectChanged()) {
        m_name.clear();
        return;
    }
    EditState now = currentState();
    m_pageChanged = false;
    if (sameDocument(now.document, m_base.document) && sameProject(now.project, m_base.project)) {
        m_name.clear();
        return;
    }
    const QString name = m_name.isEmpty() ? kChange : m_name;
    m_name.clear();
    EditState before = std::exchange(m_base, now);
    m_stack.push(new EditStep(*this, name, std::move(before), std::move(now)));
    emit changesChanged();
}

void EditHistory::rebase() {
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

void EditHistory::recordPageChange(const QString& name, const std::function<void()>& change) {
    commit();
    EditState before = m_base;
    change();
    EditState after = currentState();
    if (sameDocument(before.document, after.document) && before.page == after.page &&
        sameProject(before.project, after.project))
        return;
    m_base = after;
    m_pageChanged = false;
    m_stack.push(new EditStep(*this, name, std::move(before), std::move(after)));
    emit changesChanged();
}

void EditHistory::recordBarrier(const std::function<void()>& change) {
    commit();
    const int pagesBefore = m_form.project().Questions.Count;
    const int shownBefore = m_form.project().CurrentPage;
    change();
    // A change refused or cancelled on the way leaves the steps as they are.
    if (m_form.project().Questions.Count == pagesBefore &&
        m_form.project().CurrentPage == shownBefore && !projectChanged())
        return;
    forgetSteps();
    m_unrecordedChange = true;
    emit changesChanged();
}

void EditHistory::forgetSteps() {
    commit();
    m_unrecordedChange = changed();
    m_stack.clear();
    rebase();
}

void EditHistory::markSaved() {
    commit();
    m_stack.setClean();
    m_unrecordedChange = false;
    emit changesChanged();
}

bool EditHistory::hasChanges() {
    commit();
    return changed();
}

void EditHistory::restore(const EditState& state) {
    const QScopedValueRollback guard(m_restoring, true);
    Project& project = m_form.project();
    // The page left keeps its files up to date, as a change of page would.
    if (project.CurrentPage != state.page)
        m_store.SavePage(project.CurrentPage);
    m_store.clearCanvas();
    Project restored = state.project;
    keepWindowsPart(restored, project);
    restored.CurrentPage = state.page;
    project = restored;
    m_form.pageManager().showPages();
    m_store.showDocument(state.page, state.document);
    // The page's folder holds another state than the canvas now.
    m_form.pageEditor().notePageEdited();
    m_base = state;
    m_pageChanged = false;
}

void EditHistory::commitSoon() {
    QMetaObject::invokeMethod(this, &EditHistory::commit, Qt::QueuedConnection);
}

bool EditHistory::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        commitSoon();
        break;
    case QEvent::KeyRelease:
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
    return QObject::eventFilter(watched, event);
}

} // namespace zl
