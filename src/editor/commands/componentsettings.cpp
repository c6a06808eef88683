/*
 * Opens the settings dialog that fits the current component's type and writes the result back only
 * when the author confirms. The constructor registers openCurrent as the editor's Settings command
 * and connects the editing toolbar's settings button when it is present, so both routes end in
 * openFor. openFor switches on the component's type tag and casts to the concrete class. Each
 * dialog is modal and lives on the stack of its opening method; label dialogs also get a
 * right-button menu over their sample, and the choice-group dialog can open the action-list editor
 * while it runs. Anchors and question groups are handed to other commands.
 */
#include "editor/commands/componentsettings.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/editanswer.h"
#include "components/choicegroups/choicegroup.h"
#include "components/core/editorstate.h"
#include "components/dialogs/answersettingsdialog.h"
#include "components/dialogs/choicegroupdialog.h"
#include "components/dialogs/flashinglabeldialog.h"
#include "components/dialogs/framedialog.h"
#include "components/dialogs/inputfielddialog.h"
#include "components/dialogs/runninglabeldialog.h"
#include "components/dialogs/typedanswerdialog.h"
#include "components/labels/exttextlabel.h"
#include "components/labels/scrolltextlabel.h"
#include "components/media/mybevel.h"
#include "components/parts/textpart.h"
#include "components/roles/anchor.h"
#include "components/roles/input.h"
#include "editor/canvas/componentmenu.h"
#include "editor/canvas/pageeditor.h"
#include "editor/commands/actioncommands.h"
#include "editor/commands/groupcommands.h"
#include "editor/commands/pagerolecommands.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/mainwindow.h"

#include <QAction>
#include <QToolBar>

namespace zl {
namespace {

// Runs the dialog modally; only Accepted counts, so Cancel or closing the window leaves the
// component untouched.
bool confirmed(QDialog& dialog) {
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

ComponentSettings::ComponentSettings(MainWindow& form, PageRoleCommands& pageRoles)
    : QObject(&form), m_form(form), m_pageRoles(pageRoles) {
    // Both the editor command and the toolbar button end in openCurrent.
    form.pageEditor().commands().add(EditorCommand::Settings, [this] { openCurrent(); });
    offerToolbarButton();
}

void ComponentSettings::offerToolbarButton() {
    // The button is looked up by object name on the editing toolbar; if it is not found, no
    // connection is made and the command still runs through the editor.
    if (QAction* button =
            m_form.toolBars().redakt->findChild<QAction*>(QStringLiteral("ToolButtonSettings")))
        connect(button, &QAction::triggered, this, &ComponentSettings::openCurrent);
}

void ComponentSettings::openCurrent() {
    // Does nothing when no component is current.
    if (Component* component = m_form.pageEditor().currentComponent())
        openFor(*component);
}

void ComponentSettings::openFor(Component& component) {
    // The type tag picks the cast, so static_cast relies on the tag matching the class. The three
    // answer kinds share ChoiceAnswer and go through dynamic_cast, which on a reference throws
    // std::bad_cast if the object is not one. Types not listed fall to default and open nothing.
    switch (component.type()) {
    case ComponentType::ExtTextLabel:
        return openFlashingLabel(static_cast<TExtTextLabel&>(component));
    case ComponentType::ScrollTextLabel:
        return openScrollingLabel(static_cast<TScrollTextLabel&>(component));
    case ComponentType::Anchor:
        // Anchors are configured by the page-role commands given to the constructor.
        return m_pageRoles.configureAnchor(static_cast<TAnchor&>(component));
    case ComponentType::Group:
        // A group opens the question-group editor for the whole form, so the component itself is
        // not passed.
        return editQuestionGroups(m_form);
    case ComponentType::EditAnswer:
        return openTypedAnswer(static_cast<TEditAnswer&>(component));
    case ComponentType::Input:
        return openInputField(static_cast<TInput&>(component));
    case ComponentType::TextAnswer:
    case ComponentType::ImageAnswer:
    case ComponentType::FormulaAnswer:
        return openSequence(dynamic_cast<ChoiceAnswer&>(component));
    case ComponentType::Checked:
    case ComponentType::Number:
        return openChoiceGroup(static_cast<ChoiceGroup&>(component));
    case ComponentType::MyBevel:
        return openFrame(static_cast<TMyBevel&>(component));
    default:
        return;
    }
}

void ComponentSettings::openFrame(TMyBevel& frame) {
    // The dialog starts from the frame's current shape and style; both are written back together,
    // and only after confirmation.
    FrameDialog dialog(frame.bevelShape(), frame.bevelStyle(), &m_form);
    if (!confirmed(dialog))
        return;
    frame.setBevelShape(dialog.shape());
    frame.setBevelStyle(dialog.style());
}

void ComponentSettings::offerSampleMenu(LabelSettingsDialog& dialog, ComponentMenu::Sample sample) {
    // The connection ends when the dialog is destroyed on return from the opening method, so no
    // disconnect is needed.
    connect(&dialog, &LabelSettingsDialog::samplePressed, this,
            [this, sample](TextPart*, const QPoint& globalPos, Qt::MouseButton button) {
                // Left and middle presses on the sample are ignored.
                if (button != Qt::RightButton)
                    return;
                // The sample value tells the shared component menu which entries to show for the
                // dialog's sample instead of a canvas component.
                ComponentMenu& menu = m_form.pageEditor().componentMenu();
                menu.showForSample(sample);
                menu.popup(globalPos);
            });
}

void ComponentSettings::openFlashingLabel(TExtTextLabel& label) {
    // The dialog gets the label's current look, the blink interval from the editor settings and
    // the editor state; the edited look reaches the label only on OK.
    FlashingLabelDialog dialog(FlashingLabelDialog::lookOf(label),
                               m_form.settings().extTextLabel.interval, m_form.editorState(),
                               &m_form);
    offerSampleMenu(dialog, ComponentMenu::Sample::FlashingLabel);
    if (confirmed(dialog))
        FlashingLabelDialog::applyLook(label, dialog.look());
}

void ComponentSettings::openScrollingLabel(TScrollTextLabel& label) {
    RunningLabelDialog dialog(RunningLabelDialog::lookOf(label), m_form.editorState(), &m_form);
    offerSampleMenu(dialog, ComponentMenu::Sample::RunningLabel);
    if (confirmed(dialog))
        RunningLabelDialog::applyLook(label, dialog.look());
}

void ComponentSettings::openTypedAnswer(TEditAnswer& answer) {
    TypedAnswerDialog dialog(answer, &m_form);
    if (confirmed(dialog))
        dialog.applyTo(answer);
}

void ComponentSettings::openInputField(TInput& input) {
    // The project goes both into the dialog and into applyTo, so the field is edited and stored
    // against the same project.
    InputFieldDialog dialog(input, &m_form.project(), &m_form);
    if (confirmed(dialog))
        dialog.applyTo(input, &m_form.project());
}

void ComponentSettings::openSequence(ChoiceAnswer& answer) {
    // The same page list is given to the dialog and to applyTo, so the answer's settings are read
    // and stored against the components on the current page.
    const QList<Component*>& page = m_form.pageEditor().components();
    AnswerSettingsDialog dialog(answer, page, &m_form);
    if (confirmed(dialog))
        dialog.applyTo(answer, page);
}

void ComponentSettings::openChoiceGroup(ChoiceGroup& group) {
    ChoiceGroupDialog dialog(group, &m_form);
    // The lambda captures the group and the dialog by reference; it can only be called while exec
    // runs, so both are alive. The flag it receives goes unchanged to editChoiceGroupActions, with
    // the dialog as parent.
    dialog.offerActionLists([this, &group, &dialog](bool right) {
        editChoiceGroupActions(m_form, group, right, &dialog);
    });
    if (confirmed(dialog))
        dialog.applyTo(group, m_form.pageEditor().components());
}

} // namespace zl
