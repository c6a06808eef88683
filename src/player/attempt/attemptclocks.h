#pragma once

#include <QList>
#include <QtGlobal>

namespace zl {

struct ActionList;
struct AttemptState;
struct PlayerPageFacts;
class PlayerClock;
struct TestParameters;

// What the attempt's clocks set off: the timers' lists, the texts that
// show the time, and the end of the test's time.
class ClockHost {
public:
    virtual ~ClockHost() = default;
    // While a list runs, a timer's list waits for it.
    virtual bool listRunning() const = 0;
    virtual void runTimerList(const ActionList& list) = 0;
    // Each second, for the texts that show the time.
    virtual void refreshClockTexts() = 0;
    virtual void showTimeLeft(qint64 seconds) = 0;
    virtual void timeUp() = 0;
};

// The attempt's clocks: the test clock and its time limit, the timers of
// the page and the band on screen, the time of the visit to the page, and
// a tick each second while the attempt runs.
class AttemptClocks {
public:
    AttemptClocks(PlayerClock& clock, const TestParameters& parameters, const AttemptState& attempt,
                  ClockHost& host);
    ~AttemptClocks();
    AttemptClocks(const AttemptClocks&) = delete;
    AttemptClocks& operator=(const AttemptClocks&) = delete;

    // Ticks each second until the attempt has ended.
    void startTicking();

    // The timers of a page or the band, for the visit to the current position.
    void startTimers(const PlayerPageFacts& facts);
    void stopTimers();

    // The test clock runs once, from the first page after the start page
    // to the final page; its limit ends the test's time.
    void startTestClock();
    void stopTestClock();
    // 0 when the test has no limit.
    qint64 testLimitSeconds() const;
    // Up to now, or up to where the test clock stopped; 0 before it started.
    qint64 testSpentSeconds() const;
    // Since the test clock started, stopped or not; 0 before it started.
    qint64 secondsSinceTestStart() const;

    void startVisit();
    qint64 visitMs() const;

private:
    void scheduleList(const ActionList& list, qint64 ms, int position, int visit);
    void scheduleClockTick();
    void refreshClockTexts();
    void showTimeLeft();

    PlayerClock& m_clock;
    const TestParameters& m_parameters;
    const AttemptState& m_attempt;
    ClockHost& m_host;
    QList<int> m_timerIds;
    int m_limitTimer = 0;
    int m_tickTimer = 0;
    qint64 m_testStartMs = -1;
    qint64 m_testStopMs = -1;
    qint64 m_visitStartMs = 0;
};

} // namespace zl
