#include "player/attempt/attemptclocks.h"

#include "player/attempt/attemptstate.h"
#include "player/attempt/playerclock.h"
#include "project/model/testparameters.h"

namespace zl {
namespace {

constexpr qint64 kListRetryMs = 100;

} // namespace

AttemptClocks::AttemptClocks(PlayerClock& clock, const TestParameters& parameters,
                             const AttemptState& attempt, ClockHost& host)
    : m_clock(clock), m_parameters(parameters), m_attempt(attempt), m_host(host) {}

AttemptClocks::~AttemptClocks() {
    stopTimers();
    if (m_limitTimer)
        m_clock.cancel(m_limitTimer);
    if (m_tickTimer)
        m_clock.cancel(m_tickTimer);
}

void AttemptClocks::startTicking() {
    scheduleClockTick();
}

void AttemptClocks::scheduleClockTick() {
    m_tickTimer = m_clock.singleShot(1000, [this] {
        m_tickTimer = 0;
        if (m_attempt.ended)
            return;
        refreshClockTexts();
        scheduleClockTick();
    });
}

void AttemptClocks::refreshClockTexts() {
    m_host.refreshClockTexts();
    if (m_testStopMs < 0)
        showTimeLeft();
}

// The time left on the test clock, while a limit runs; once the clock has
// stopped, what was left then.
void AttemptClocks::showTimeLeft() {
    const qint64 limit = testLimitSeconds();
    if (m_testStartMs >= 0 && limit > 0)
        m_host.showTimeLeft(limit - testSpentSeconds());
}

qint64 AttemptClocks::testSpentSeconds() const {
    if (m_testStartMs < 0)
        return 0;
    return ((m_testStopMs >= 0 ? m_testStopMs : m_clock.monotonicMs()) - m_testStartMs) / 1000;
}

qint64 AttemptClocks::secondsSinceTestStart() const {
    return m_testStartMs >= 0 ? (m_clock.monotonicMs() - m_testStartMs) / 1000 : 0;
}

qint64 AttemptClocks::testLimitSeconds() const {
    return m_parameters.TestTimeCheck
               ? qint64(m_parameters.TestTimeMin) * 60 + m_parameters.TestTimeSec
               : 0;
}

void AttemptClocks::startVisit() {
    m_visitStartMs = m_clock.monotonicMs();
}

qint64 AttemptClocks::visitMs() const {
    return m_clock.monotonicMs() - m_visitStartMs;
}

void AttemptClocks::startTimers(const PlayerPageFacts& facts) {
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
void AttemptClocks::scheduleList(const ActionList& list, qint64 ms, int position, int visit) {
    m_timerIds.append(m_clock.singleShot(ms, [this, list, position, visit] {
        if (m_attempt.ended || m_attempt.position != position ||
            m_attempt.states.at(position).visits != visit)
            return;
        if (m_host.listRunning())
            return scheduleList(list, kListRetryMs, position, visit);
        m_host.runTimerList(list);
    }));
}

void AttemptClocks::stopTimers() {
    for (int id : std::as_const(m_timerIds))
        m_clock.cancel(id);
    m_timerIds.clear();
}

void AttemptClocks::startTestClock() {
    if (m_testStartMs >= 0)
        return;
    m_testStartMs = m_clock.monotonicMs();
    if (const qint64 limit = testLimitSeconds(); limit > 0) {
        m_limitTimer = m_clock.singleShot(limit * 1000, [this] {
            m_limitTimer = 0;
            if (!m_attempt.ended)
                m_host.timeUp();
        });
        showTimeLeft();
    }
}

// Stops the test clock and its limit; the time that was left stays shown.
void AttemptClocks::stopTestClock() {
    if (m_testStartMs < 0 || m_testStopMs >= 0)
        return;
    m_testStopMs = m_clock.monotonicMs();
    if (m_limitTimer) {
        m_clock.cancel(m_limitTimer);
        m_limitTimer = 0;
    }
    showTimeLeft();
}

} // namespace zl
