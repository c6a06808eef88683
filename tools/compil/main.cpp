// The unpacker of a compiled test, which the module's first stage starts:
// unpacks the package appended to the compiled test (given as an argument,
// else this program's own file) into a private temporary folder, runs the
// package's player on the package's test, and deletes the folder however the
// run ends.

#include "compil/moduleerror.h"
#include "compil/packagefolder.h"
#include "compil/playerrun.h"
#include "compil/selfextract.h"
#include "compil/terminationsignals.h"

#include <QFileInfo>
#include <clocale>
#include <cstdio>
#include <optional>

namespace {

using namespace zl::compil;

// The player's message box needs a display and the unpacked player, neither
// of which the module can count on: its own messages go to standard error.
void report(const char* program, const QString& message) {
    const QString name = QFileInfo(QFile::decodeName(program)).fileName();
    std::fputs(qPrintable(name + QStringLiteral(": ") + message + u'\n'), stderr);
}

PlayerEnd run(const QString& compiledTest) {
    TerminationSignals terminations;
    PackageFolder folder;
    unpackPackage(compiledTest, folder.path());
    if (const int signal = terminations.takePending())
        return {0, signal};
    return runPlayer(folder.path(), terminations);
}

} // namespace

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "");
    const QString compiledTest = argc > 1 ? QFile::decodeName(argv[1]) : runningProgramFile();
    std::optional<PlayerEnd> end;
    try {
        end = run(compiledTest);
    } catch (const ModuleError& error) {
        report(argv[0], error.message());
        return 1;
    }
    // The folder is gone by now: the signal ends the process only after it.
    if (end->signal)
        TerminationSignals::endBy(end->signal);
    return end->exitCode;
}
