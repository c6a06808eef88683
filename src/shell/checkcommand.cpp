/*
 * Runs the test check on a project file without the editor window. It opens the file through
 * ProjectSource, prints each finding with its weight to `out`, and returns a CheckExit code.
 */
#include "shell/checkcommand.h"

#include "platform/folders.h"
#include "player/run/projectsource.h"
#include "testlogic/testcheck.h"

#include <QTextStream>

namespace zl {
namespace {

QString weightWord(CheckFinding::Weight weight) {
    return weight == CheckFinding::Weight::Error ? QStringLiteral("ошибка")
                                                 : QStringLiteral("предупреждение");
}

} // namespace

int checkProjectFile(const QString& file, QTextStream& out, QTextStream& err) {
    ProjectSource source;
    if (!source.openFile(file, programDirectory())) {
        err << file << ": " << source.error << Qt::endl;
        // A file that cannot be opened is never checked.
        return kCheckUnreadable;
    }
    const QList<CheckFinding> findings = checkTest(source.project, source.folder);
    for (const CheckFinding& finding : findings)
        out << weightWord(finding.weight) << ": " << finding.text << Qt::endl;
    // Warnings alone still give kCheckClean.
    return hasErrors(findings) ? kCheckErrors : kCheckClean;
}

} // namespace zl
