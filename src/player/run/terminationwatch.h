#pragma once

#include <QObject>

class QSocketNotifier;

namespace zl {

// Turns the signals that end a session (SIGTERM, SIGINT, SIGHUP, SIGQUIT:
// logout, shutdown, the compiled test's module passing them on) into a Qt
// signal, so the player ends the attempt in order and deletes its working
// folder instead of dying with the unpacked test left behind. The default
// actions come back when the watch goes.
class TerminationWatch : public QObject {
    Q_OBJECT
public:
    TerminationWatch();
    ~TerminationWatch() override;
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

    // A signal came, whether or not the event loop has told of it yet.
    static bool received();

signals:
    void requested();

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace zl
