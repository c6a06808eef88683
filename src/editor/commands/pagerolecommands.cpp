#include "editor/commands/pagerolecommands.h"

#include "components/dialogs/anchordialog.h"
#include "components/roles/anchor.h"
#include "components/roles/pageroles.h"
#include "editor/canvas/componentdeleter.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/undo/edithistory.h"
#include "editor/window/mainwindow.h"

namespace zl {

PageRoleCommands::PageRoleCommands(MainWindow& form, ComponentDeleter& deleter)
    : QObject(&form), m_form(form), m_deleter(deleter) {
    connect(&form.pageEditor(), &PageEditor::componentPlaced, this, &PageRoleCommands::takePlaced);
}

void PageRoleCommands::takePlaced(Component* component) {
    switch (component->type()) {
    case ComponentType::Anchor:
        clearForRole(static_cast<TAnchor&>(*component));
        [[fallthrough]];
    case ComponentType::Description:
    case ComponentType::Group:
        m_form.showProjectTables();
        break;
    default:
        break;
    }
}

void PageRoleCommands::clearForRole(TAnchor& anchor) {
    if (anchor.anchor() != TAnchor::kStart && anchor.anchor() != TAnchor::kFinal)
        return;
    PageEditor& editor = m_form.pageEditor();
    RemoveIncompatibleComponents(
        anchor, editor.components(),
        [this](const QList<Component*>& selected) { m_deleter.deleteComponents(selected); },
        m_form.canvas());
    editor.rebuildSelection();
}

void PageRoleCommands::configureAnchor(TAnchor& anchor) {
    Project& project = m_form.project();
    AnchorDialog dialog(project, project.CurrentPage, anchor.anchor(), &m_form);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.finalChosen()) {
        makeFinal(anchor);
    } else {
        anchorAtDisplayNumber(project, anchor, project.CurrentPage);
        clearForRole(anchor);
    }
    m_form.showProjectTables();
}

// The page is cleared for its role before it is written, so that what was
// removed does not come back when the moved page is read again.
void PageRoleCommands::makeFinal(TAnchor& anchor) {
    Project& project = m_form.project();
    const int page = project.CurrentPage;
    anchor.setAnchor(TAnchor::kFinal);
    clearForRole(anchor);
    if (!m_form.pageStore().SavePage(page))
        return;
    const auto finalize = [&] {
        makeFinalPage(project, anchor, page, [this](int from, int to) {
            // The page that takes the final page's old number is shown.
            m_form.pageManager().relocateSavedPage(from, to, from);
        });
    };
    // The role is one step and the move to the end another, which puts the
    // page folders back in their order.
    const int last = project.Questions.Count;
    if (page == last)
        finalize();
    else
        m_form.editHistory()->recordPageMoved(page, last, finalize);
}

} // namespace zl
