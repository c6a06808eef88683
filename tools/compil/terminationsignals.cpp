/*
 * Blocks the termination signals and SIGCHLD for the process from construction on. They stay
 * pending until takePending or wait takes them, and endBy delivers one with its default action to
 * end the process.
 */
#include "compil/terminationsignals.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace zl::compil {

namespace {

constexpr int kTerminations[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

sigset_t makeHeldSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kTerminations)
        sigaddset(&set, signal);
    // Held as well, so that a child that ends before the wait begins is still
    // seen by it.
    sigaddset(&set, SIGCHLD);
    return set;
}

} // namespace

TerminationSignals::TerminationSignals() {
    sigprocmask(SIG_BLOCK, &held(), nullptr);
}

const sigset_t& TerminationSignals::held() {
    static const sigset_t set = makeHeldSet();
    return set;
}

bool TerminationSignals::isTermination(int signal) {
    for (int termination : kTerminations)
        if (signal == termination)
            return true;
    return false;
}

int TerminationSignals::takePending() {
    sigset_t pending;
    sigpending(&pending);
    for (int signal : kTerminations) {
        if (sigismember(&pending, signal)) {
            sigset_t one;
            sigemptyset(&one);
            sigaddset(&one, signal);
            int taken = 0;
            // Waits on that one signal alone, so it returns at once and leaves other pending
            // signals, SIGCHLD included, for later.
            sigwait(&one, &taken);
            return taken;
        }
    }
    return 0;
}

int TerminationSignals::wait(int milliseconds) {
    // For example, 2500 ms gives 2 s and 500000000 ns.
    const timespec timeout{milliseconds / 1000, long(milliseconds % 1000) * 1000000L};
    for (;;) {
        const int signal = sigtimedwait(&held(), nullptr, &timeout);
        if (signal >= 0)
            return signal;
        // An interruption retries with the full timeout again; a timeout or any other failure
        // gives 0.
        if (errno != EINTR)
            return 0;
    }
}

void TerminationSignals::endBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    // The signal is still blocked, so raising it only leaves it pending; unblocking then delivers
    // it with its default action.
    std::raise(signal);
    sigprocmask(SIG_UNBLOCK, &one, nullptr);
    // Not reached for a signal whose default is to end the process.
    std::_Exit(128 + signal);
}

} // namespace zl::compil
