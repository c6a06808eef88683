/*
 * Carries the respondent from one attempt position to another for action lists and the window.
 * Every move goes through moveTo: it refuses while a required field is empty, then calls
 * leaveCurrent and then enterPosition. goNext, goBack and goTo each find the position to move to;
 * when there is none, they refuse with a note and a beep. Entering a position runs that page's own
 * action list, and m_autoJumps counts those runs until the window resets it after the respondent
 * or a timer acts.
 */
#include "player/window/pagenavigator.h"

#include "components/roles/input.h"
#include "player/attempt/attemptclocks.h"
#include "player/attempt/attemptresults.h"
#include "player/attempt/attemptstate.h"
#include "player/run/projectsource.h"
#include "player/window/shownpages.h"

#include <QLineEdit>

namespace zl {
namespace {

// Counted before each run, so the 100th page list in a row still runs and the 101st is stopped.
constexpr int kMaxAutomaticJumps = 100;

} // namespace

PageNavigator::PageNavigator(const ProjectSource& source, const PlayerOptions& options,
                             AttemptState& attempt, ShownPages& pages, AttemptClocks& clocks,
                             AttemptResults& results, NavigatorWindow& window)
    : m_source(source), m_attempt(attempt), m_pages(pages), m_clocks(clocks), m_results(results),
      m_window(window), m_actions(*this, options, source.folder) {}

void PageNavigator::enterPosition(int position) {
    // The visit count is raised and the history extended on every entry, including entries made by
    // Back, whose history goBack rewrites afterwards.
    m_attempt.position = position;
    PositionState& state = m_attempt.current();
    ++state.visits;
    m_attempt.history.append(position);
    const int page = m_attempt.currentPage();
    const bool onFinal = m_attempt.onFinal();
    // Timers left from the page being replaced are stopped before the new page is shown.
    m_clocks.stopTimers();
    m_pages.showPage(page);
    m_pages.restoreInput();
    // On the final page the test clock stops, so the time left freezes there, and the position is
    // marked counted without being answered.
    if (onFinal) {
        m_clocks.stopTestClock();
        state.counted = true;
    }
    m_clocks.startVisit();
    m_pages.refreshTexts();
    m_pages.refreshButtons();
    if (onFinal) {
        m_window.showFinalMenu();
        m_results.finalPageReached();
    } else {
        m_clocks.startTimers(m_attempt.currentFacts());
        // The band's timers start on every non-final page except the start page.
        if (page != m_attempt.sequence.roles.start)
            m_clocks.startTimers(m_pages.bandFacts());
    }
    m_window.refreshBuiltInButtons();
    // Runs last, so the list sees the page shown, its texts set and its buttons refreshed. A jump
    // the list makes enters another position through this navigator.
    runPageList();
}

// The page's own list, on every entry. Pages whose lists send each other on
// stop after a while, with nothing to show for it but the results' note.
void PageNavigator::runPageList() {
    const PageActions& actions = m_attempt.currentFacts().pageActions;
    if (actions.actions.isEmpty())
        return;
    ActionList list;
    list.actions = actions.actions;
    list.tag = actions.tag;
    // The page's list is copied into a fresh ActionList with backLimit off, whatever the page
    // holds.
    list.backLimit = false;
    if (++m_autoJumps > kMaxAutomaticJumps) {
        note(QStringLiteral("Page %1: automatic jumps stopped").arg(m_attempt.currentPage()));
        return;
    }
    m_actions.run(list, false);
}

void PageNavigator::leaveCurrent(bool judgeInput) {
    // A negative position means no page has been entered yet, so there is nothing to judge, time
    // or leave.
    if (m_attempt.position < 0)
        return;
    PositionState& state = m_attempt.current();
    const AnswerKind kind = m_attempt.currentFacts().kind;
    // Only checked, numbered and typed answers are judged here, and only when changed since they
    // were last judged.
    if (judgeInput && state.changed &&
        (kind == AnswerKind::Checked || kind == AnswerKind::Numbered || kind == AnswerKind::Typed))
        m_attempt.judgeCurrent();
    state.changed = false;
    state.counted = true;
    // The visit's time is added to the position's total on every leave, so repeated visits add up.
    state.ms += m_clocks.visitMs();
    m_clocks.stopTimers();
    // Leaving the start page is what starts the test clock, so time spent on the start page is not
    // counted against the test.
    if (m_attempt.currentPage() == m_attempt.sequence.roles.start)
        m_clocks.startTestClock();
    m_pages.leavePage();
}

bool PageNavigator::requiredFieldsFilled() {
    const ShownPage* page = m_pages.page();
    if (!page)
        return true;
    for (auto it = page->edits.cbegin(); it != page->edits.cend(); ++it) {
        // Edits are keyed by section. Only a TInput whose stop() is set and whose text is blank
        // after trimming blocks the move, and the first such field in key order gets the message
        // and the focus.
        auto* input = dynamic_cast<TInput*>(page->bySection.value(it.key()));
        if (!input || !input->stop() || !it.value()->text().trimmed().isEmpty())
            continue;
        m_window.tell(QStringLiteral("Заполните поле \"%1\"!").arg(input->caption()));
        it.value()->setFocus();
        return false;
    }
    return true;
}

Outcome PageNavigator::moveTo(int position, bool closeCurrent) {
    // The field check comes first, so a refused move leaves the page, its closed mark and its
    // timers untouched.
    if (m_attempt.position >= 0 && !requiredFieldsFilled()) {
        note(QStringLiteral("Leaving page %1 refused: required field empty")
                 .arg(m_attempt.currentPage()));
        return Outcome::Refused;
    }
    // The page being left is closed here, which makes goTo refuse it later.
    if (closeCurrent && m_attempt.position >= 0)
        m_attempt.closed.insert(m_attempt.currentPage());
    leaveCurrent(true);
    enterPosition(position);
    return Outcome::Navigated;
}

Outcome PageNavigator::goNext(bool closeCurrent) {
    // On the final page, Next finishes the run with the results' exit code instead of moving.
    if (m_attempt.onFinal()) {
        m_window.finish(m_results.exitCode());
        return Outcome::Ended;
    }
    if (const int next = m_attempt.nextOpenPosition(); next >= 0)
        return moveTo(next, closeCurrent);
    // With no open position ahead, the attempt ends as completed. The same field check and leave
    // as moveTo run first, but no page is entered.
    if (!requiredFieldsFilled())
        return Outcome::Refused;
    if (closeCurrent)
        m_attempt.closed.insert(m_attempt.currentPage());
    leaveCurrent(true);
    m_results.endAttempt(QStringLiteral("completed"), true);
    return Outcome::Ended;
}

Outcome PageNavigator::goBack(bool closeCurrent) {
    if (m_attempt.onFinal()) {
        refuse(QStringLiteral("Back refused on the final page"));
        return Outcome::Refused;
    }
    // Example: with history [0,2,5] and backEntry 1, the move goes to position 2. moveTo leaves
    // [0,2,5,2], which is then replaced by [0,2]. On refusal the history stays as it was.
    if (const qsizetype entry = m_attempt.backEntry(); entry >= 0) {
        const int position = m_attempt.history[entry];
        const QList<int> kept = m_attempt.history.mid(0, entry);
        const Outcome outcome = moveTo(position, closeCurrent);
        if (outcome == Outcome::Navigated)
            m_attempt.history = kept + QList<int>{position};
        return outcome;
    }
    refuse(QStringLiteral("Back refused: no open page before"));
    return Outcome::Refused;
}

Outcome PageNavigator::goTo(int target, bool closeCurrent) {
    if (m_attempt.onFinal()) {
        refuse(QStringLiteral("Goto refused on the final page"));
        return Outcome::Refused;
    }
    const Sequence& sequence = m_attempt.sequence;
    // A target is a page number, and zero or less never matches a position.
    int position = target > 0 ? sequence.positionOf(target) : -1;
    const Project& project = m_source.project;
    // A project page missing from this attempt's sequence is reached through its group. For
    // example, target 7 in group 3 goes to the position of groupBlockFirst[3], if the sequence has
    // that group.
    if (position < 0 && target > 0 && target <= project.Questions.Count) {
        const int group = project.Questions.Pages.at(target).Group;
        if (sequence.groupBlockFirst.contains(group))
            position = sequence.positionOf(sequence.groupBlockFirst.value(group));
    }
    if (position < 0) {
        refuse(QStringLiteral("Goto %1 refused: page not in this attempt").arg(target));
        return Outcome::Refused;
    }
    // The closed check uses the page actually reached, which after a group redirect is the block's
    // first page rather than the target.
    if (m_attempt.closed.contains(sequence.pages[position])) {
        refuse(QStringLiteral("Goto %1 refused: page closed").arg(target));
        return Outcome::Refused;
    }
    return moveTo(position, closeCurrent);
}

void PageNavigator::refuse(const QString& what) {
    note(what);
    m_window.beep();
}

void PageNavigator::showMessage(const QString& text) {
    m_window.tell(substitutePlaceholders(text, m_results.placeholderValues()));
}

bool PageNavigator::confirm(const QString& question) {
    return m_window.ask(question);
}

void PageNavigator::note(const QString& event) {
    m_results.note(event);
}

int PageNavigator::shownPosition() const {
    // Once the attempt has ended no position counts as shown, even if position still holds one.
    return m_attempt.ended ? -1 : m_attempt.position;
}

} // namespace zl
