#pragma once

#include <QString>
#include <QStringList>

namespace zl::compil {

class TerminationSignals;

// How the player ended: its exit code, or the termination signal that the
// module passed on to it (then the module ends by the same signal).
struct PlayerEnd {
    int exitCode = 0;
    int signal = 0;
};

// The environment of the player in the unpacked package: the package is its
// program directory, and its shared libraries and Qt plugins come from the
// package before the system's. The libraries that the module's first stage
// loaded into this program (from /proc/self/fd/) are not passed on.
QStringList playerEnvironment(const QStringList& environment, const QString& package);

// Starts the package's player on the package's test and waits for it. A
// termination signal meanwhile is passed on to the player, which is killed
// when it has not ended some seconds later. Throws ModuleError when the
// player cannot be started.
PlayerEnd runPlayer(const QString& package, TerminationSignals& terminations);

} // namespace zl::compil
