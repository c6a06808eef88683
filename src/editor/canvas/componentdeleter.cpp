#include "editor/canvas/componentdeleter.h"

#include "components/core/component.h"
#include "components/core/componentcleanup.h"
#include "components/media/flash.h"
#include "editor/canvas/pageeditor.h"
#include "editor/window/mainactions.h"
#include "editor/window/mainwindow.h"
#include "project/files/moviefiles.h"
#include "project/model/project.h"

#include <QAction>

namespace zl {

ComponentDeleter::ComponentDeleter(MainWindow& form) : QObject(&form), m_form(form) {
    PageEditor& editor = form.pageEditor();
    editor.commands().add(EditorCommand::Delete, [this] { deleteSelection(); });
    editor.commands().add(EditorCommand::DeleteAll, [this] { deleteSelection(); });
    editor.commands().add(EditorCommand::ClearPage, [this] { clearPage(); });
    // The menu entry, its key and the toolbar button run the command the
    // canvas key runs.
    for (QAction* action : {form.actions().editDelete, form.actions().deleteObject}) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this,
                [&editor] { editor.commands().run(EditorCommand::Delete); });
    }
}

void ComponentDeleter::deleteSelection() {
    const PageEditor& editor = m_form.pageEditor();
    QList<Component*> selected;
    for (const SelectionRecord& record : editor.selection().records())
        selected.append(editor.components().at(record.index));
    if (!selected.isEmpty())
        deleteComponents(selected);
}

void ComponentDeleter::clearPage() {
    // Every component goes, also one lying beyond the canvas after the page
    // height shrank, which "Выделить все" does not reach: left in the page
    // file, it would still show in the player.
    const QList<Component*> page = m_form.pageEditor().components();
    if (!page.isEmpty())
        deleteComponents(page);
}

void ComponentDeleter::deleteComponents(const QList<Component*>& components) {
    PageEditor& editor = m_form.pageEditor();
    for (Component* component : components) {
        cleanUpAfterDeleting(*component, editor.components(), m_form.project());
        if (const auto* flash = qobject_cast<const TFlash*>(component))
            removeUnsavedMovie(*flash);
        editor.removeComponent(component);
    }
    editor.deselectAll();
    editor.makeCanvasCurrent();
    m_form.showProjectTables();
}

// The movie of a component placed or read since its page was last saved
// goes with it; after a save the movie stays, as the saved page names it.
// It stays as well while another component names it (pages of an older
// program may share one), here or in another page's file.
void ComponentDeleter::removeUnsavedMovie(const TFlash& flash) {
    const QString name = flash.randomName();
    if (flash.movieSaved() || !isMovieName(name))
        return;
    for (const Component* other : m_form.pageEditor().components()) {
        const auto* otherFlash = qobject_cast<const TFlash*>(other);
        if (otherFlash && otherFlash != &flash && otherFlash->randomName() == name)
            return;
    }
    const Project& project = m_form.project();
    const QString working = m_form.workingDirectory();
    if (!namedMovies(working, project.Questions.Count, project.CurrentPage).contains(name))
        removeMovie(working, name);
}

} // namespace zl
