/*
 * Drives the toolbar value box from the selection. setupFor maps each answer, pointer or timer to
 * a range, step, value and enabled flag; setUpValueBox runs again whenever the current object or
 * the selection changes, using one component's setup or, for several, the joined ranges. Edits the
 * author makes go through applyValue, which clamps the value separately for each selected
 * component by its own setup. The box's signals are blocked while it is set up, so showing a
 * component never writes a value back into it.
 */
#include "editor/commands/scoringcommands.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/mypointer.h"
#include "components/core/component.h"
#include "components/core/editorstate.h"
#include "components/roles/qtimer.h"
#include "editor/canvas/pageeditor.h"
#include "editor/window/mainactions.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/mainwindow.h"
#include "platform/gui/dialogservice.h"
#include "project/model/pagekinds.h"
#include "project/model/project.h"
#include "testlogic/scoring.h"

#include <QAction>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <optional>

namespace zl {
namespace {

// One component's box: whether it is editable, its range and step, and the value it shows.
struct ValueBoxSetup {
    bool enabled = false;
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    int value = 0;
};

// A choice answer with visible points and a pointer both get -kMaxBalls to kMaxBalls in steps of
// 1; a timer gets 0 to kMaxTime in steps of 10; every other component gets none.
std::optional<ValueBoxSetup> setupFor(const Component& component) {
    const int points = ChoiceAnswer::kMaxBalls;
    if (const auto* answer = dynamic_cast<const ChoiceAnswer*>(&component)) {
        if (answer->markVisible())
            return ValueBoxSetup{true, -points, points, 1, answer->balls()};
        // Only right or wrong; a numbered answer takes its points from its place.
        return ValueBoxSetup{answer->answerType() != AnswerType::taNumber, 0, 1, 1,
                             answer->balls()};
    }
    if (const auto* pointer = qobject_cast<const TMyPointer*>(&component))
        return ValueBoxSetup{true, -points, points, 1, pointer->balls()};
    if (const auto* timer = qobject_cast<const TQTimer*>(&component))
        return ValueBoxSetup{true, 0, TQTimer::kMaxTime, 10, timer->time()};
    return std::nullopt;
}

// Dispatches in the same order as setupFor; components of other types are left unchanged.
void setValueOf(Component& component, int value) {
    if (auto* answer = dynamic_cast<ChoiceAnswer*>(&component))
        answer->setBalls(value);
    else if (auto* pointer = qobject_cast<TMyPointer*>(&component))
        pointer->setBalls(value);
    else if (auto* timer = qobject_cast<TQTimer*>(&component))
        timer->setTime(value);
}

} // namespace

ScoringCommands::ScoringCommands(MainWindow& form) : QObject(&form), m_form(form) {
    QSpinBox* box = form.toolBars().valueBox;
    // A disabled box does not apply its value, e.g. a numbered answer shown alone.
    connect(box, &QSpinBox::valueChanged, this, [this, box](int value) {
        if (box->isEnabled())
            applyValue(value);
    });
    connect(&form.editorState(), &EditorState::currentObjectChanged, this,
            &ScoringCommands::setUpValueBox);
    connect(&form.pageEditor(), &PageEditor::selectionChanged, this,
            &ScoringCommands::setUpValueBox);
    QAction* maximum = form.actions().maxPoints;
    maximum->setEnabled(true);
    connect(maximum, &QAction::triggered, this, &ScoringCommands::showPageMaximum);
}

void ScoringCommands::setUpValueBox() {
    QSpinBox* box = m_form.toolBars().valueBox;
    const PageEditor& editor = m_form.pageEditor();
    // With two or more selected the current object's flags do not decide the box.
    if (editor.selection().count() > 1) {
        setUpForSeveral();
        return;
    }
    // A preferences sample has no points of its own: new answers take the
    // default points from the preferences.
    const Component* current = editor.currentSample() ? nullptr : editor.currentComponent();
    const std::optional<ValueBoxSetup> setup = current ? setupFor(*current) : std::nullopt;
    if (!setup) {
        box->setEnabled(false);
        return;
    }
    // Without the blocker, setRange and setValue would emit valueChanged and applyValue would
    // write the shown or clamped value back into the component.
    const QSignalBlocker blocker(box);
    box->setRange(setup->minimum, setup->maximum);
    box->setSingleStep(setup->step);
    box->setValue(setup->value);
    // Enabled last: a numbered answer still shows its points in the range 0 to 1 but cannot be
    // edited from the box.
    box->setEnabled(setup->enabled);
}

// Several selected: the box takes every value one of them can hold, and each
// component keeps what it can of it.
void ScoringCommands::setUpForSeveral() {
    QSpinBox* box = m_form.toolBars().valueBox;
    const PageEditor& editor = m_form.pageEditor();
    // E.g. an answer with hidden points (0 to 1, step 1) and a timer (0 to kMaxTime, step 10) join
    // into 0 to kMaxTime in steps of 1. The box keeps its previous value, and when no selected
    // component has a setup its range stays as it was.
    std::optional<ValueBoxSetup> joined;
    for (const SelectionRecord& record : editor.selection().records()) {
        const std::optional<ValueBoxSetup> setup = setupFor(*editor.components().at(record.index));
        if (!setup)
            continue;
        if (!joined) {
            joined = setup;
            continue;
        }
        joined->minimum = std::min(joined->minimum, setup->minimum);
        joined->maximum = std::max(joined->maximum, setup->maximum);
        joined->step = std::min(joined->step, setup->step);
    }
    const QSignalBlocker blocker(box);
    if (joined) {
        box->setRange(joined->minimum, joined->maximum);
        box->setSingleStep(joined->step);
    }
    box->setEnabled(true);
}

void ScoringCommands::applyValue(int value) {
    const PageEditor& editor = m_form.pageEditor();
    for (const SelectionRecord& record : editor.selection().records()) {
        Component* component = editor.components().at(record.index);
        // The range the box would offer for this component alone, so that a
        // value typed for several is kept as one selected alone would keep it:
        // an answer whose points are hidden stays right (1) or wrong (0).
        const std::optional<ValueBoxSetup> setup = setupFor(*component);
        // Components without a setup, such as labels, are skipped; e.g. 5 typed for several keeps
        // 5 on a timer and gives 1 to an answer with hidden points.
        if (setup)
            setValueOf(*component, std::clamp(value, setup->minimum, setup->maximum));
    }
}

void ScoringCommands::showPageMaximum() {
    // With no record for the edited page a default PageRecord is used, so the maximum comes from
    // the components alone.
    const PageRecord* record = editedPageRecord(m_form.project());
    const int maximum =
        currentPageMaximum(m_form.pageEditor().components(), record ? *record : PageRecord());
    DialogService::instance().information(
        &m_form, QStringLiteral("Максимальное кол-во баллов за этот вопрос: %1").arg(maximum));
}

} // namespace zl
