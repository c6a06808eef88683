/*
 * Turns termination signals into a Qt signal through a pipe. The handler only sets a flag and
 * writes one byte to a non-blocking pipe; a socket notifier on the read end drains it inside the
 * event loop and emits requested. The pipe and flag are globals, so a second watch would take over
 * the first one's pipe. The flag is never cleared.
 */
#include "player/run/terminationwatch.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace zl {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// Written from the signal handler: only a flag and a pipe.
volatile std::sig_atomic_t g_received = 0;
int g_pipe[2] = {-1, -1};

void onSignal(int) {
    g_received = 1;
    const char byte = 1;
    // A full pipe already tells of a signal.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

void setHandler(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls that the signal interrupts resume instead of failing.
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

TerminationWatch::TerminationWatch() {
    // If the pipe cannot be made, there is no notifier and no handler: the signals keep their
    // default actions, and the destructor does nothing.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Reads until the pipe is empty, so several signals that arrive together give one
        // requested.
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        emit requested();
    });
    setHandler(onSignal);
}

TerminationWatch::~TerminationWatch() {
    if (!m_notifier)
        return;
    // The default actions come back before the pipe closes, so the handler never writes to a
    // closed descriptor.
    setHandler(SIG_DFL);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

bool TerminationWatch::received() {
    return g_received != 0;
}

} // namespace zl
