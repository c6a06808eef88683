/*
 * Opens the action-list dialog for what is current and writes the confirmed list back. The
 * constructor registers editCurrent as the Actions command and connects the toolbar button to it.
 * editCurrent picks the current component, or else the page's own list when the canvas is current
 * and the page index is above 0. Components pass ownsActionList before being dispatched by class
 * to editOwnList. editList runs the modal dialog with a context from actionContextOf and returns
 * nothing on cancel, so cancelling leaves every list unchanged.
 */
#include "editor/commands/actioncommands.h"

#include "components/answers/choiceanswer.h"
#include "components/choicegroups/choicegroup.h"
#include "components/roles/qtimer.h"
#include "components/roles/universalbutton.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagestore.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/mainwindow.h"
#include "testlogic/actionlistdialog.h"
#include "testlogic/soundplayer.h"

#include <QAction>
#include <QToolBar>

namespace zl {
namespace {

// Runs the dialog on `subject`; the confirmed list, or nothing.
std::optional<ActionList> editList(MainWindow& form, const ActionSubject& subject,
                                   QWidget* parent) {
    // The context is built each time the dialog opens, so it carries the current page, folders and
    // sound device of that moment.
    ActionListDialog dialog(actionContextOf(form), subject, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.list();
}

// Edits the one list of a component class with actionList()/setActionList().
template <class Owner> void editOwnList(MainWindow& form, Owner& owner) {
    if (auto list = editList(form, {owner.actionList(), true, true}, &form))
        owner.setActionList(*list);
}

} // namespace

ActionContext actionContextOf(MainWindow& form) {
    ActionContext context;
    context.project = &form.project();
    context.editedPage = form.project().CurrentPage;
    context.workingDirectory = form.workingDirectory();
    context.exchangeFolder = form.exchangeDirectory();
    context.soundDevice = SoundPlayer::deviceAvailable();
    return context;
}

void editChoiceGroupActions(MainWindow& form, ChoiceGroup& group, bool right, QWidget* parent) {
    // right chooses which of the group's two lists is shown and which setter takes the result.
    const ActionList& current = right ? group.rightActions() : group.wrongActions();
    const std::optional<ActionList> list = editList(form, {current, true, true}, parent);
    if (!list)
        return;
    if (right)
        group.setRightActions(*list);
    else
        group.setWrongActions(*list);
}

ActionCommands::ActionCommands(MainWindow& form) : QObject(&form), m_form(form) {
    form.pageEditor().commands().add(EditorCommand::Actions, [this] { editCurrent(); });
    offerToolbarButton();
}

// The toolbar offers the button for the list owners, and for the page
// outside the header and footer.
void ActionCommands::offerToolbarButton() {
    // The button is looked up by object name; if the toolbar has none, no connection is made and
    // no error is shown.
    if (QAction* button =
            m_form.toolBars().redakt->findChild<QAction*>(QStringLiteral("ToolButtonActions")))
        connect(button, &QAction::triggered, this, &ActionCommands::editCurrent);
}

void ActionCommands::editCurrent() {
    // A current component takes precedence even when it owns no list; then nothing is edited, not
    // even the page.
    if (Component* component = m_form.pageEditor().currentComponent())
        return editComponent(*component);
    // Page index 0 never has its page list edited here.
    if (m_form.editorState().currentObject() == m_form.canvas() && m_form.project().CurrentPage > 0)
        editPage();
}

void ActionCommands::editComponent(Component& component) {
    if (!ownsActionList(component))
        return;
    if (auto* timer = qobject_cast<TQTimer*>(&component))
        return editOwnList(m_form, *timer);
    if (auto* button = qobject_cast<TUniversalButton*>(&component))
        return editOwnList(m_form, *button);
    // Matches the check in ownsActionList, so only a plain answer reaches this cast.
    if (auto* answer = dynamic_cast<ChoiceAnswer*>(&component))
        editOwnList(m_form, *answer);
}

void ActionCommands::editPage() {
    PageActions& page = m_form.pageStore().pageActions();
    ActionList current;
    // Only the actions and the tag are copied into the dialog and back.
    current.actions = page.actions;
    current.tag = page.tag;
    if (auto list = editList(m_form, {current, false, true}, &m_form)) {
        page.actions = list->actions;
        page.tag = list->tag;
    }
}

bool ownsActionList(const Component& component) {
    if (qobject_cast<const TQTimer*>(&component) ||
        qobject_cast<const TUniversalButton*>(&component))
        return true;
    const auto* answer = dynamic_cast<const ChoiceAnswer*>(&component);
    // Other answer kinds own no list of their own.
    return answer && answer->answerType() == AnswerType::taNormal;
}

} // namespace zl
