#pragma once

#include <QBasicTimer>
#include <QObject>
#include <functional>

namespace zl {

// A timer that calls its handler on the user-interface thread. It runs only
// while it is enabled, has a handler and an interval above 0; enabling it
// with interval 0 fails and leaves it disabled.
class SimpleTimer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(SimpleTimer&)>;

    explicit SimpleTimer(QObject* parent = nullptr);

    int interval() const { return m_interval; }
    // An unchanged value does nothing; 0 stops the ticks but keeps the flag.
    void setInterval(int milliseconds);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void setHandler(Handler handler);
    // True while ticks arrive.
    bool isRunning() const { return m_timer.isActive(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void restart();

    int m_interval = 1000;
    bool m_enabled = false;
    Handler m_handler;
    QBasicTimer m_timer;
};

} // namespace zl
