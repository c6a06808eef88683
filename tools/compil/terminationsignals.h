#pragma once

#include <csignal>

namespace zl::compil {

// The signals that end the module (interrupt, terminate, hang-up, quit) and
// the child's end, held back from the moment this object exists: the module
// takes them when it is ready for them, so that none can end it between
// making its temporary folder and deleting it again.
class TerminationSignals {
public:
    TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The set held back, for a child to be started without it.
    static const sigset_t& held();
    static bool isTermination(int signal);

    // A termination signal that came meanwhile, or 0; it is taken.
    int takePending();
    // Waits up to the time for a held signal; 0 when none came.
    int wait(int milliseconds);
    // Ends the process by the signal, as it would have ended without the
    // module holding it back, so that the caller sees how it ended.
    [[noreturn]] static void endBy(int signal);
};

} // namespace zl::compil
