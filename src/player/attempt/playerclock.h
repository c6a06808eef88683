#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <functional>
#include <map>

namespace zl {

// Every time the player measures or waits for: the test clock, the page
// timers, the animations and the clock placeholders. Tests run an attempt
// on a manual clock and move it on themselves.
class PlayerClock {
public:
    virtual ~PlayerClock() = default;

    // Milliseconds since some fixed moment; never goes back.
    virtual qint64 monotonicMs() const = 0;
    virtual QDateTime wallNow() const = 0;
    // Calls `fire` once, `ms` from now; the id cancels it.
    virtual int singleShot(qint64 ms, std::function<void()> fire) = 0;
    virtual void cancel(int id) = 0;
};

class SystemClock final : public QObject, public PlayerClock {
public:
    SystemClock();
    qint64 monotonicMs() const override { return m_elapsed.elapsed(); }
    QDateTime wallNow() const override { return QDateTime::currentDateTime(); }
    int singleShot(qint64 ms, std::function<void()> fire) override;
    void cancel(int id) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QElapsedTimer m_elapsed;
    QHash<int, std::function<void()>> m_pending;
};

// Time stands still until advance() moves it; the timers that fall due on
// the way fire in order of their time.
class ManualClock final : public PlayerClock {
public:
    explicit ManualClock(const QDateTime& start = QDateTime(QDate(2024, 5, 17), QTime(10, 0)));
    qint64 monotonicMs() const override { return m_now; }
    QDateTime wallNow() const override { return m_start.addMSecs(m_now); }
    int singleShot(qint64 ms, std::function<void()> fire) override;
    void cancel(int id) override;

    void advance(qint64 ms);
    int pendingCount() const { return int(m_pending.size()); }

private:
    struct Pending {
        qint64 due;
        std::function<void()> fire;
    };
    QDateTime m_start;
    qint64 m_now = 0;
    int m_nextId = 1;
    std::map<int, Pending> m_pending;
};

} // namespace zl
