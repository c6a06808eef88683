/*
 * Edits the condition attached to the current object: the page's condition when the canvas is
 * current, or the display condition of a universal button or of a text label on the final page.
 * The constructor registers editCurrent as the editor's Condition command, and the toolbar button
 * runs that command through the editor rather than calling editCurrent directly. offered decides
 * whether there is anything to edit, and editCurrent checks it again before choosing the page or
 * the component path, so no dialog opens for an object that offers nothing.
 */
#include "editor/commands/conditioncommands.h"

#include "components/core/editorstate.h"
#include "components/labels/textlabel.h"
#include "components/roles/universalbutton.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/mainwindow.h"
#include "project/model/pagekinds.h"
#include "project/model/project.h"
#include "testlogic/displayconditiondialog.h"
#include "testlogic/pageconditiondialog.h"

#include <QAction>
#include <QToolBar>

namespace zl {
namespace {

// Runs the dialog on the owner's condition; the owner takes what the author
// confirms.
template <class Owner>
void editDisplayCondition(Owner& owner, std::optional<bool> grade, QWidget* parent) {
    // The dialog starts from the owner's score condition; buttons pass an empty grade, labels
    // their current one.
    DisplayConditionDialog dialog(owner.scoreCondition(), grade, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    owner.setScoreCondition(dialog.condition());
    // Compiled only for TTextLabel, the one owner given a grade, so the button instantiation never
    // calls setOcenka.
    if constexpr (std::is_same_v<Owner, TTextLabel>)
        owner.setOcenka(dialog.grade());
}

} // namespace

ConditionCommands::ConditionCommands(MainWindow& form) : QObject(&form), m_form(form) {
    form.pageEditor().commands().add(EditorCommand::Condition, [this] { editCurrent(); });
    offerToolbarButton();
}

void ConditionCommands::offerToolbarButton() {
    if (QAction* button =
            m_form.toolBars().redakt->findChild<QAction*>(QStringLiteral("ToolButtonCondition")))
        connect(button, &QAction::triggered, this,
                [this] { m_form.pageEditor().commands().run(EditorCommand::Condition); });
}

// The header and footer band is no page and has no condition.
bool ConditionCommands::pageEdited() const {
    // Both must hold: the canvas is the current object and the project yields an edited page
    // record.
    return m_form.editorState().currentObject() == m_form.canvas() &&
           editedPageRecord(m_form.project());
}

bool ConditionCommands::onFinalPage() const {
    const Project& project = m_form.project();
    return isFinalPage(project, project.CurrentPage);
}

bool ConditionCommands::offered() const {
    const Component* component = m_form.pageEditor().currentComponent();
    // With no current component, only the page can be edited.
    if (!component)
        return pageEdited();
    if (qobject_cast<const TUniversalButton*>(component))
        return true;
    // A text label is offered only on the final page; any other component type is never offered.
    return qobject_cast<const TTextLabel*>(component) && onFinalPage();
}

void ConditionCommands::editCurrent() {
    if (!offered())
        return;
    // A current component takes precedence over the page.
    if (Component* component = m_form.pageEditor().currentComponent())
        return editComponent(*component);
    editPage();
}

void ConditionCommands::editPage() {
    // Not null here: editCurrent only reaches this after offered found no component and pageEdited
    // confirmed the record exists.
    PageRecord* page = editedPageRecord(m_form.project());
    PageConditionDialog dialog(*page, &m_form);
    if (dialog.exec() == QDialog::Accepted)
        dialog.storeInto(*page);
}

void ConditionCommands::editComponent(Component& component) {
    // The button is checked first; a label is passed with its current grade.
    if (auto* button = qobject_cast<TUniversalButton*>(&component))
        return editDisplayCondition(*button, std::nullopt, &m_form);
    if (auto* label = qobject_cast<TTextLabel*>(&component))
        editDisplayCondition(*label, label->ocenka(), &m_form);
}

} // namespace zl
