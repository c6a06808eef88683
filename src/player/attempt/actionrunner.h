#pragma once

#include "components/storage/actionlist.h"

#include <QHash>
#include <QString>

namespace zl {

struct PlayerOptions;

// How a navigation, or a list that held one, came out.
enum class Outcome { None, Navigated, Refused, Ended };

// What an action list acts on: the attempt's navigation, the respondent's
// messages and the results' events.
class ActionHost {
public:
    virtual ~ActionHost() = default;
    virtual Outcome goNext(bool closeCurrent) = 0;
    virtual Outcome goBack(bool closeCurrent) = 0;
    virtual Outcome goTo(int target, bool closeCurrent) = 0;
    // A "Show" text, placeholders not yet substituted.
    virtual void showMessage(const QString& text) = 0;
    // A Yes/No question to the respondent; true for Yes.
    virtual bool confirm(const QString& question) = 0;
    virtual void note(const QString& event) = 0;
    // The position on screen; -1 once the attempt has ended.
    virtual int shownPosition() const = 0;
};

// Runs action lists one at a time: entries in order up to the first
// navigation, which ends the list whether it went or not; sounds and
// programs are started and not waited for. A program starts only once the
// respondent has allowed it, asked once per program in an attempt.
class ActionRunner {
public:
    ActionRunner(ActionHost& host, const PlayerOptions& options, const QString& projectFolder);

    Outcome run(const ActionList& list, bool closesOnLeave);
    // While a list runs (it may wait on a message) no other starts.
    bool running() const { return m_depth > 0; }
    // Stops the running list before its next entry.
    void cancel() { m_cancelled = true; }

private:
    void play(const QString& name);
    void runCommand(const QString& commandLine);
    bool mayStart(const QString& program, const QString& commandLine);

    ActionHost& m_host;
    const PlayerOptions& m_options;
    QString m_folder;
    int m_depth = 0;
    bool m_cancelled = false;
    QHash<QString, bool> m_allowed; // program -> the respondent's answer
};

} // namespace zl
