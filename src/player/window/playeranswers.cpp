/*
 * Turns the respondent's presses and typing into answers and action lists. A press reaches
 * onCanvasPress with a point on the band or page canvas. There a universal button runs its own
 * list, a choice goes to onAnswerClicked, and on a pointer page a press elsewhere records the
 * point. answerEvent judges the current answer, refreshes the page and runs the list the answer
 * owns. It then moves Next, unless that list already navigated or ended the attempt.
 */
#include "player/window/playerwindow.h"

#include "components/answers/choiceanswer.h"
#include "components/core/component.h"
#include "components/roles/universalbutton.h"
#include "player/window/playercanvas.h"

// The player window's answers: presses on the band and the page, answers
// chosen and typed, and the buttons' lists.

namespace zl {

void PlayerWindow::onCanvasPress(QWidget* canvas, const QPoint& point) {
    // Presses are ignored while a list runs, after the attempt ends, and before any position is
    // entered.
    if (m_attempt.ended || m_navigator.actions().running() || m_attempt.position < 0)
        return;
    const bool band = canvas == m_screen.band;
    const ShownPage* shown = band ? m_pages.band() : m_pages.page();
    if (!shown)
        return;
    QList<int> sections = shown->bySection.keys();
    // The first visible component under the point in this order takes the press, and components
    // beneath it never see it.
    std::sort(sections.begin(), sections.end(), std::greater<int>()); // topmost first
    for (int section : sections) {
        Component* component = shown->bySection.value(section);
        if (!component->isVisibleTo(this) || !component->geometry().contains(point))
            continue;
        if (dynamic_cast<TUniversalButton*>(component))
            return onButtonClicked(section, band);
        // On the band only buttons respond, so a press on anything else there does nothing.
        if (band)
            continue;
        // On a pointer page choices do not take the press, which falls through to recording the
        // point.
        if (m_attempt.currentFacts().kind != AnswerKind::Pointer &&
            dynamic_cast<ChoiceAnswer*>(component))
            return onAnswerClicked(section);
    }
    if (band || m_attempt.currentFacts().kind != AnswerKind::Pointer)
        return;
    m_navigator.resetAutomaticJumps();
    m_attempt.current().input.point = point;
    answerEvent();
}

void PlayerWindow::onAnswerClicked(int section) {
    m_navigator.resetAutomaticJumps();
    PositionState& state = m_attempt.current();
    switch (m_attempt.currentFacts().kind) {
    case AnswerKind::Plain:
        state.input.chosen = section;
        answerEvent();
        return;
    case AnswerKind::Checked:
        // A second press on a ticked or numbered choice removes it. The list keeps press order, so
        // pressing 4, then 2, then 4 again leaves [2].
        if (!state.input.ticked.removeOne(section))
            state.input.ticked.append(section);
        break;
    case AnswerKind::Numbered:
        if (!state.input.numbered.removeOne(section))
            state.input.numbered.append(section);
        break;
    default:
        return;
    }
    // Ticked and numbered choices wait for Next: only the marks and buttons change here, and
    // leaveCurrent judges them later because changed is set.
    state.changed = true;
    m_pages.showMarks();
    refreshBuiltInButtons();
}

void PlayerWindow::onButtonClicked(int section, bool band) {
    m_navigator.resetAutomaticJumps();
    const PlayerPageFacts& facts = band ? m_pages.bandFacts() : m_attempt.currentFacts();
    for (const ListOwnerFact& button : facts.buttons) {
        if (button.section == section) {
            const ActionList list = button.actions;
            m_navigator.actions().run(list, list.backLimit);
            return;
        }
    }
}

void PlayerWindow::typedAnswerEdited(const QString& text) {
    PositionState& state = m_attempt.current();
    state.input.typed = text;
    state.changed = true;
    m_navigator.resetAutomaticJumps();
    refreshBuiltInButtons();
}

void PlayerWindow::typedAnswerEntered() {
    if (!m_navigator.actions().running() && !m_attempt.ended)
        answerEvent();
}

void PlayerWindow::answerEvent() {
    // The facts are copied, so the chosen answer's list stays valid even if the run below changes
    // the current position.
    const PlayerPageFacts facts = m_attempt.currentFacts();
    m_attempt.judgeCurrent();
    PositionState& state = m_attempt.current();
    state.changed = false;
    state.counted = true;
    m_pages.showMarks();
    m_pages.refreshTexts();
    m_pages.refreshButtons();
    ActionList list;
    bool owned = false;
    if (facts.kind == AnswerKind::Plain) {
        if (const AnswerFact* chosen = facts.answerAt(state.input.chosen)) {
            list = chosen->actions;
            owned = true;
        }
    } else if (facts.kind == AnswerKind::Checked || facts.kind == AnswerKind::Numbered) {
        // Checked and numbered pages run the right or wrong list by the verdict. Typed and pointer
        // answers own no list and go straight to Next.
        list = state.verdict.right ? facts.rightList : facts.wrongList;
        owned = true;
    }
    const int position = m_attempt.position;
    // A list runs only when the judgement has marked the position answered.
    if (owned && state.answered) {
        const Outcome outcome = m_navigator.actions().run(list, list.backLimit);
        if (outcome == Outcome::Navigated || outcome == Outcome::Ended || m_attempt.ended ||
            m_attempt.position != position)
            return;
    }
    if (m_attempt.ended || m_attempt.position != position)
        return;
    // The list's backLimit becomes closeCurrent, so the page is closed behind the respondent when
    // that list asks for it.
    m_navigator.goNext(owned && list.backLimit);
}

} // namespace zl
