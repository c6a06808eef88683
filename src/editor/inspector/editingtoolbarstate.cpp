/*
 * Keeps the enabled state of the editing toolbar in step with the current object. On each change
 * of the current object or the selection, refresh gathers facts about what is current. It turns
 * them into a set of controls through editingControlsFor, enables the toolbar widgets to match,
 * and then signals listeners.
 */
#include "editor/inspector/editingtoolbarstate.h"

#include "components/core/component.h"
#include "components/core/editorstate.h"
#include "components/parts/textpart.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/mainwindow.h"
#include "project/model/pagekinds.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>
#include <QToolButton>

namespace zl {
namespace {

QAction* redaktButton(MainWindow& form, const char* name) {
    // The settings, actions and condition buttons are looked up by object name among the children
    // of the redakt toolbar.
    return form.toolBars().redakt->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

EditingToolBarState::EditingToolBarState(MainWindow& form)
    : QObject(&form), m_form(form), m_settings(redaktButton(form, "ToolButtonSettings")),
      m_actions(redaktButton(form, "ToolButtonActions")),
      m_condition(redaktButton(form, "ToolButtonCondition")) {
    connect(&form.editorState(), &EditorState::currentObjectChanged, this,
            &EditingToolBarState::refresh);
    connect(&form.pageEditor(), &PageEditor::selectionChanged, this, &EditingToolBarState::refresh);
    // Runs once so the toolbar matches the object that is current at construction.
    refresh();
}

void EditingToolBarState::refresh() {
    m_facts = currentFacts();
    m_controls = editingControlsFor(m_facts);
    apply(m_controls);
    // The signal is emitted last, so listeners reading facts() and controls() see the new values.
    emit refreshed();
}

CurrentObjectFacts EditingToolBarState::currentFacts() const {
    using K = CurrentObjectFacts::Kind;
    const PageEditor& editor = m_form.pageEditor();
    const QObject* current = m_form.editorState().currentObject();
    CurrentObjectFacts facts;
    // The order of checks matters: a text part counts as a sample before anything else, and a
    // preference sample wins over the selection. Several selected components win over a single
    // current one.
    if (qobject_cast<const TextPart*>(current)) {
        facts.kind = K::Sample;
    } else if (const Component* sample = editor.currentSample()) {
        facts.kind = K::Component;
        facts.component = editor.menuSubject(*sample);
        facts.preferenceSample = true;
    } else if (editor.selection().count() > 1) {
        facts.kind = K::Several;
    } else if (const Component* component = editor.currentComponent()) {
        facts.kind = K::Component;
        facts.component = editor.menuSubject(*component);
    } else if (current && current == m_form.canvas()) {
        facts.kind = K::Page;
        // Checked on every refresh, since the canvas can show a page with or without a record.
        facts.pageHasRecord = editedPageRecord(m_form.project()) != nullptr;
    }
    return facts;
}

void EditingToolBarState::apply(const EditingControls& controls) {
    MainToolBars& bars = m_form.toolBars();
    bars.fontNames->setEnabled(controls.font);
    bars.fontSizes->setEnabled(controls.font);
    for (QAction* style : {bars.bold, bars.italic, bars.underline})
        style->setEnabled(controls.font);
    bars.alignmentButton->setEnabled(controls.alignment);
    bars.fontColor->setEnabled(controls.fontColor);
    bars.fillColor->setEnabled(controls.fillColor);
    bars.transparent->setEnabled(controls.transparency);
    bars.wordWrap->setEnabled(controls.wordWrap);
    bars.autoSize->setEnabled(controls.autoSize);
    m_settings->setEnabled(controls.settings);
    m_actions->setEnabled(controls.actions);
    m_condition->setEnabled(controls.condition);
}

} // namespace zl
