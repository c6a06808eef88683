#include "components/core/simpletimer.h"

#include <QTimerEvent>

namespace zl {

TSimpleTimer::TSimpleTimer(QObject* parent) : QObject(parent) {}

void TSimpleTimer::setInterval(int milliseconds) {
    if (milliseconds == m_interval)
        return;
    m_interval = milliseconds;
    restart();
}

void TSimpleTimer::setEnabled(bool enabled) {
    m_enabled = enabled && m_interval > 0;
    restart();
}

void TSimpleTimer::setHandler(Handler handler) {
    m_handler = std::move(handler);
    restart();
}

void TSimpleTimer::restart() {
    m_timer.stop();
    if (m_enabled && m_interval > 0 && m_handler)
        m_timer.start(m_interval, this);
}

void TSimpleTimer::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);
    m_handler(*this);
}

} // namespace zl
