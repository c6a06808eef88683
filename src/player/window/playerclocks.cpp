#include "player/window/playerwindow.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/editanswer.h"
#include "components/answers/mypointer.h"
#include "components/core/barcomponent.h"
#include "components/core/component.h"
#include "components/core/iconcomponent.h"
#include "components/labels/animatedlabel.h"
#include "components/labels/textlabel.h"
#include "components/parts/markpart.h"
#include "components/roles/input.h"
#include "components/roles/universalbutton.h"
#include "platform/gui/dialogservice.h"
#include "platform/gui/guiconvert.h"
#include "platform/progresstext.h"
#include "player/attempt/attemptrandom.h"
#include "player/attempt/playerclock.h"
#include "player/run/projectsource.h"
#include "player/window/controlbar.h"
#include "player/window/inputfilter.h"
#include "player/window/playercanvas.h"
#include "player/window/playerwindowshown.h"

#include <QAction>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QWindow>
#include <pwd.h>
#include <unistd.h>

// The player window's clocks: the test clock and its limit, page and band timers, and the texts
// that show the time.

namespace zl {
namespace {

constexpr qint64 kListRetryMs = 100;

} // namespace

void PlayerWindow::refreshClockTexts() {
    bool any = false;
    for (Shown* shown : {m_band.get(), m_page.get()}) {
        if (!shown)
            continue;
        for (const QString& caption : std::as_const(shown->captions))
            any = any || holdsClockPlaceholder(caption);
    }
    if (any)
        refreshTexts();
    if (m_testStopMs < 0)
        showTimeLeft();
}

// The time left on the test clock, while a limit runs; once the clock has
// stopped, what was left then.
void PlayerWindow::showTimeLeft() {
    const qint64 limit = testLimitSeconds();
    if (m_testStartMs >= 0 && limit > 0)
        m_bar->status()->setText(QStringLiteral("Осталось: ") +
                                 clockText(limit - testSpentSeconds()));
}

// Up to now, or up to where the test clock stopped; 0 before it started.
qint64 PlayerWindow::testSpentSeconds() const {
    if (m_testStartMs < 0)
        return 0;
    return ((m_testStopMs >= 0 ? m_testStopMs : m_clock->monotonicMs()) - m_testStartMs) / 1000;
}

qint64 PlayerWindow::testLimitSeconds() const {
    const TestParameters& parameters = m_source.project.Parameters;
    return parameters.TestTimeCheck ? qint64(parameters.TestTimeMin) * 60 + parameters.TestTimeSec
                                    : 0;
}

void PlayerWindow::scheduleClockTick() {
    m_tickTimer = m_clock->singleShot(1000, [this] {
        m_tickTimer = 0;
        if (m_ended)
            return;
        refreshClockTexts();
        scheduleClockTick();
    });
}

// ---- timers and clocks ----

void PlayerWindow::startTimers(const PlayerPageFacts& facts) {
    const int visit = m_attempt.current().visits;
    const int position = m_attempt.position;
    for (const ListOwnerFact& timer : facts.timers) {
        if (timer.time <= 0 || timer.time > 9999)
            continue;
        scheduleList(timer.actions, qint64(timer.time) * 1000, position, visit);
    }
}

// Lists never run at once: a timer that falls due while another list waits
// on a message runs once that list is done, and not at all when the page
// has changed meanwhile.
void PlayerWindow::scheduleList(const ActionList& list, qint64 ms, int position, int visit) {
    m_timerIds.append(m_clock->singleShot(ms, [this, list, position, visit] {
        if (m_ended || m_attempt.position != position ||
            m_attempt.states.at(position).visits != visit)
            return;
        if (m_actions.running())
            return scheduleList(list, kListRetryMs, position, visit);
        m_autoJumps = 0;
        m_actions.run(list, list.backLimit);
    }));
}

void PlayerWindow::stopTimers() {
    for (int id : std::as_const(m_timerIds))
        m_clock->cancel(id);
    m_timerIds.clear();
}

void PlayerWindow::startTestClock() {
    if (m_testStartMs >= 0)
        return;
    m_testStartMs = m_clock->monotonicMs();
    if (const qint64 limit = testLimitSeconds(); limit > 0) {
        m_limitTimer = m_clock->singleShot(limit * 1000, [this] {
            m_limitTimer = 0;
            timeUp();
        });
        showTimeLeft();
    }
}

// Stops the test clock and its limit; the control bar keeps the time that
// was left.
void PlayerWindow::stopTestClock() {
    if (m_testStartMs < 0 || m_testStopMs >= 0)
        return;
    m_testStopMs = m_clock->monotonicMs();
    if (m_limitTimer) {
        m_clock->cancel(m_limitTimer);
        m_limitTimer = 0;
    }
    showTimeLeft();
}

void PlayerWindow::timeUp() {
    if (m_ended)
        return;
    m_actions.cancel();
    note(QStringLiteral("Time limit reached"));
    const int final = m_attempt.sequence.roles.final;
    if (final == 0) {
        leaveCurrent(true);
        m_attempt.position = -1;
        endAttempt(QStringLiteral("timeout"), false);
        tell(QStringLiteral("Время, отведённое на тест, истекло!"));
        finish(m_exitCode);
        return;
    }
    m_status = QStringLiteral("timeout");
    moveTo(m_attempt.sequence.positionOf(final), false);
    tell(QStringLiteral("Время, отведённое на тест, истекло!"));
}

} // namespace zl
