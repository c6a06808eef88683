#pragma once

#include "player/attempt/actionrunner.h"
#include "player/attempt/attemptwindow.h"

namespace zl {

class AttemptClocks;
class AttemptResults;
struct AttemptState;
struct PlayerOptions;
class ProjectSource;
class ShownPages;

// The window as moving between positions sees it: besides messages and
// the end of the run, the built-in buttons and the menu.
class NavigatorWindow : public AttemptWindow {
public:
    virtual void refreshBuiltInButtons() = 0;
    // The final page's menu offers only leaving.
    virtual void showFinalMenu() = 0;
};

// Moves the respondent between the attempt's positions, as action lists
// and the built-in buttons ask: leaving a position judges its input and
// stops its timers, entering one shows its page, starts its timers and
// runs its own list. It runs the lists and is what they act on.
class PageNavigator final : public ActionHost {
public:
    PageNavigator(const ProjectSource& source, const PlayerOptions& options, AttemptState& attempt,
                  ShownPages& pages, AttemptClocks& clocks, AttemptResults& results,
                  NavigatorWindow& window);

    ActionRunner& actions() { return m_actions; }
    const ActionRunner& actions() const { return m_actions; }
    // The respondent or a timer acted: page lists may jump again.
    void resetAutomaticJumps() { m_autoJumps = 0; }

    void enterPosition(int position);
    void leaveCurrent(bool judgeInput);
    Outcome moveTo(int position, bool closeCurrent);

    Outcome goNext(bool closeCurrent) override;
    Outcome goBack(bool closeCurrent) override;
    Outcome goTo(int target, bool closeCurrent) override;
    void showMessage(const QString& text) override;
    bool confirm(const QString& question) override;
    void note(const QString& event) override;
    int shownPosition() const override;

private:
    bool requiredFieldsFilled();
    void runPageList();
    void refuse(const QString& what);

    const ProjectSource& m_source;
    AttemptState& m_attempt;
    ShownPages& m_pages;
    AttemptClocks& m_clocks;
    AttemptResults& m_results;
    NavigatorWindow& m_window;
    ActionRunner m_actions;
    int m_autoJumps = 0;
};

} // namespace zl
