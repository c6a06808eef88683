/*
 * Starts the unpacked player and waits for it to end, passing termination signals on to it.
 * playerEnvironment builds the player's environment from the current one, pointing library and
 * plugin paths into the package. startPlayer spawns the player with that environment and a reset
 * signal state. runPlayer then polls the child between waits for signals, returning how it ended.
 */
#include "compil/playerrun.h"

#include "compil/moduleerror.h"
#include "compil/terminationsignals.h"
#include "platform/packagelayout.h"

#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zl::compil {

namespace {

// The grace period runs down in these steps, so 10000 / 500 gives 20 quiet waits before the player
// is killed.
constexpr int kWaitStepMs = 500;
// Time for the player to write what it must after a termination signal.
constexpr int kGraceMs = 10000;

QStringList currentEnvironment() {
    QStringList environment;
    for (char** entry = environ; *entry; ++entry)
        environment << QFile::decodeName(*entry);
    return environment;
}

// The name must be followed at once by '='. So "LD_PRELOAD_PATH=x" does not count as setting
// LD_PRELOAD, and neither does a bare "LD_PRELOAD".
bool setsVariable(const QString& entry, QLatin1StringView name) {
    return entry.startsWith(name) && entry.size() > name.size() && entry.at(name.size()) == u'=';
}

// Arguments and environment for the system call, kept alive with their bytes.
class CStrings {
public:
    // The pointers are taken in a second pass, once m_bytes is complete, so growing the vector
    // cannot leave any of them pointing at moved storage. A trailing null ends the list, as the
    // spawn call requires.
    explicit CStrings(const QStringList& strings) {
        for (const QString& string : strings)
            m_bytes.push_back(QFile::encodeName(string));
        for (QByteArray& bytes : m_bytes)
            m_pointers.push_back(bytes.data());
        m_pointers.push_back(nullptr);
    }
    char* const* data() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_bytes;
    std::vector<char*> m_pointers;
};

// The child starts with an empty signal mask, and the signals in TerminationSignals::held() are
// reset to their default action. The player therefore reacts to termination normally, whatever
// this process has blocked or handled.
pid_t startPlayer(const QString& package) {
    const QString player = package + u'/' + QLatin1String(package::kPlayer);
    CStrings arguments({player, package + u'/' + QLatin1String(package::kProject)});
    CStrings environment(playerEnvironment(currentEnvironment(), package));
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &TerminationSignals::held());
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // The compiled test and the first stage's libraries are open here; the
    // player needs none of them.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Every descriptor above standard error is closed in the child only.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int failure = posix_spawn(&child, QFile::encodeName(player).constData(), &actions,
                                    &attributes, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // posix_spawn returns the error number itself rather than setting errno.
    if (failure != 0)
        throw ModuleError(QStringLiteral("Не удалось запустить программу тестирования \"%1\": %2")
                              .arg(player, qt_error_string(failure)));
    return child;
}

// The child's wait status once it has ended, nothing while it runs.
std::optional<int> endedStatus(pid_t child) {
    // When the child is already reaped (ECHILD), status stays 0. runPlayer then reads that as a
    // normal exit with code 0.
    int status = 0;
    pid_t result = 0;
    do
        result = ::waitpid(child, &status, WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result == child || (result < 0 && errno == ECHILD))
        return status;
    return std::nullopt;
}

// The respondent's own preloaded libraries, without the first stage's.
QString respondentPreload(const QString& preload) {
    // Entries may be separated by colons or spaces. For example, "/proc/self/fd/4:/proc/self/fd/5
    // /usr/lib/x.so" keeps only "/usr/lib/x.so", since the descriptor paths are the first stage's
    // memory files.
    QStringList kept;
    for (const QString& library :
         preload.split(QRegularExpression(QStringLiteral("[: ]")), Qt::SkipEmptyParts))
        if (!library.startsWith(QLatin1String("/proc/self/fd/")))
            kept << library;
    return kept.join(u':');
}

} // namespace

// ZELANTO_HOME and QT_PLUGIN_PATH are dropped wherever they appear and are re-added pointing into
// the package. The package's runtime library folder goes first in LD_LIBRARY_PATH, followed by any
// existing value. For example, "/opt/lib" ends up after the package folder. LD_PRELOAD survives
// only if the respondent's own libraries remain in it.
QStringList playerEnvironment(const QStringList& environment, const QString& package) {
    const QLatin1StringView home("ZELANTO_HOME");
    const QLatin1StringView libraries("LD_LIBRARY_PATH");
    const QLatin1StringView plugins("QT_PLUGIN_PATH");
    const QLatin1StringView preload("LD_PRELOAD");
    QString libraryPath = package + u'/' + QLatin1String(package::kRuntimeLibraries);
    QStringList result;
    for (const QString& entry : environment) {
        if (setsVariable(entry, libraries)) {
            const QString system = entry.mid(libraries.size() + 1);
            if (!system.isEmpty())
                libraryPath += u':' + system;
        } else if (setsVariable(entry, preload)) {
            const QString kept = respondentPreload(entry.mid(preload.size() + 1));
            if (!kept.isEmpty())
                result << preload + u'=' + kept;
        } else if (!setsVariable(entry, home) && !setsVariable(entry, plugins)) {
            result << entry;
        }
    }
    result << home + u'=' + package << libraries + u'=' + libraryPath
           << plugins + u'=' + package + u'/' + QLatin1String(package::kRuntimePlugins);
    return result;
}

// A forwarded termination signal wins over the child's own end. The result is then exit code 0
// plus that signal, so the caller can end the same way once the folder is gone. A child killed by
// a signal yields 128 plus its number, so SIGSEGV (11) gives 139.
PlayerEnd runPlayer(const QString& package, TerminationSignals& terminations) {
    const pid_t child = startPlayer(package);
    int passedOn = 0;
    int graceLeftMs = kGraceMs;
    for (;;) {
        if (const std::optional<int> status = endedStatus(child)) {
            if (passedOn)
                return {0, passedOn};
            if (WIFSIGNALED(*status))
                return {128 + WTERMSIG(*status), 0};
            return {WEXITSTATUS(*status), 0};
        }
        // A result of 0 counts as a quiet step, and only quiet steps after a forwarded signal use
        // up the grace period. Each later termination signal is forwarded again, but the grace
        // period is not restarted.
        const int signal = terminations.wait(kWaitStepMs);
        if (TerminationSignals::isTermination(signal)) {
            passedOn = signal;
            ::kill(child, signal);
        } else if (passedOn && signal == 0 && (graceLeftMs -= kWaitStepMs) <= 0) {
            ::kill(child, SIGKILL);
        }
    }
}

} // namespace zl::compil
