/*
 * Implements the player clock twice: SystemClock runs single-shot callbacks on its own QObject
 * timers and measures time with a QElapsedTimer started at construction, while ManualClock keeps a
 * millisecond counter that moves only in advance().
 */
#include "player/attempt/playerclock.h"

#include <QTimerEvent>
#include <algorithm>
#include <limits>

namespace zl {

SystemClock::SystemClock() {
    m_elapsed.start();
}

int SystemClock::singleShot(qint64 ms, std::function<void()> fire) {
    // The delay is clamped to 0..INT_MAX because startTimer takes an int.
    const int id = startTimer(int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())),
                              Qt::PreciseTimer);
    m_pending.insert(id, std::move(fire));
    return id;
}

void SystemClock::cancel(int id) {
    if (m_pending.remove(id))
        killTimer(id);
}

void SystemClock::timerEvent(QTimerEvent* event) {
    const int id = event->timerId();
    // The timer is killed so it doesn't repeat, and the callback taken out before it runs, so it
    // may schedule or cancel others.
    killTimer(id);
    std::function<void()> fire = m_pending.take(id);
    if (fire)
        fire();
}

ManualClock::ManualClock(const QDateTime& start) : m_start(start) {}

int ManualClock::singleShot(qint64 ms, std::function<void()> fire) {
    const int id = m_nextId++;
    m_pending.emplace(id, Pending{m_now + qMax<qint64>(0, ms), std::move(fire)});
    return id;
}

void ManualClock::cancel(int id) {
    m_pending.erase(id);
}

void ManualClock::advance(qint64 ms) {
    const qint64 target = m_now + ms;
    for (;;) {
        auto next = m_pending.end();
        // Picks the earliest due timer up to the target on each pass, the lowest id on ties, so
        // timers added by a callback fire in the same call: timers due at 50 and 100, advance(120)
        // fires 50, then 100, then stops at 120.
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
            if (it->second.due <= target &&
                (next == m_pending.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_pending.end())
            break;
        m_now = qMax(m_now, next->second.due);
        std::function<void()> fire = std::move(next->second.fire);
        m_pending.erase(next);
        fire();
    }
    m_now = target;
}

} // namespace zl
