/*
 * Every change of interval, enabled flag or handler calls restart, which stops the timer and
 * starts a full new period only when all three conditions hold.
 */
#include "components/core/simpletimer.h"

#include <QTimerEvent>

namespace zl {

SimpleTimer::SimpleTimer(QObject* parent) : QObject(parent) {}

void SimpleTimer::setInterval(int milliseconds) {
    if (milliseconds == m_interval)
        return;
    m_interval = milliseconds;
    restart();
}

void SimpleTimer::setEnabled(bool enabled) {
    m_enabled = enabled && m_interval > 0;
    restart();
}

void SimpleTimer::setHandler(Handler handler) {
    m_handler = std::move(handler);
    restart();
}

void SimpleTimer::restart() {
    m_timer.stop();
    if (m_enabled && m_interval > 0 && m_handler)
        m_timer.start(m_interval, this);
}

void SimpleTimer::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);
    // The handler receives the timer itself, so it can change or stop the timer from within a
    // tick.
    m_handler(*this);
}

} // namespace zl
