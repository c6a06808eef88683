/*
 * Drives an external console archiver as a child process: pack, unpack, addFolderTo and lock only
 * build an argument list, and run does the rest. run checks that the program is an executable
 * file, starts it, writes the password and a line break to its standard input and then blocks
 * until the process ends, however long that takes. statusOf maps the exit to an ArchiveStatus, and
 * the merged output becomes the result's details.
 */
#include "project/files/archiverunner.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace zl {
namespace {

// The archiver's exit codes that the editor tells apart.
constexpr int kExitDamaged = 2;
constexpr int kExitWrongPassword = 3;

// A crash or kill is Failed whatever the code; after a normal exit, 0, kExitDamaged and
// kExitWrongPassword map to their statuses and any other code, such as 1, maps to Failed.
ArchiveStatus statusOf(const QProcess& process) {
    if (process.exitStatus() != QProcess::NormalExit)
        return ArchiveStatus::Failed;
    switch (process.exitCode()) {
    case 0:
        return ArchiveStatus::Ok;
    case kExitDamaged:
        return ArchiveStatus::Damaged;
    case kExitWrongPassword:
        return ArchiveStatus::WrongPassword;
    default:
        return ArchiveStatus::Failed;
    }
}

} // namespace

ArchiveRunner::ArchiveRunner(const QString& programFolder, const QString& password,
                             const QString& archiverName)
    : m_programFolder(programFolder), m_password(password), m_archiverName(archiverName) {}

QString ArchiveRunner::archiverPath() const {
    return QDir(m_programFolder).filePath(m_archiverName);
}

bool ArchiveRunner::archiverExists() const {
    const QFileInfo archiver(archiverPath());
    // A folder of that name, or a file without execute permission, counts as missing, so run
    // reports ArchiverMissing without starting anything.
    return archiver.isFile() && archiver.isExecutable();
}

ArchiveResult ArchiveRunner::pack(const QString& archive, const QString& folder, int level) const {
    // The level is clamped before formatting: 7 becomes "-m3" and -2 becomes "-m0".
    return run({QStringLiteral("a"), QStringLiteral("-ep1"), QStringLiteral("-y"),
                QStringLiteral("-c"), QStringLiteral("-r"), QStringLiteral("-s"),
                QStringLiteral("-p"), QStringLiteral("-m%1").arg(qBound(0, level, 3)), archive,
                QDir(folder).filePath(QStringLiteral("*.*"))});
}

ArchiveResult ArchiveRunner::unpack(const QString& archive, const QString& folder) const {
    return run({QStringLiteral("x"), QStringLiteral("-p"), archive, folder});
}

ArchiveResult ArchiveRunner::addFolderTo(const QString& archive, const QString& folder) const {
    // Without a file argument the archiver takes its working directory.
    return run({QStringLiteral("a"), QStringLiteral("-o+"), QStringLiteral("-r"),
                QStringLiteral("-m0"), archive},
               folder);
}

ArchiveResult ArchiveRunner::lock(const QString& archive) const {
    return run({QStringLiteral("k"), archive});
}

ArchiveResult ArchiveRunner::run(const QStringList& arguments,
                                 const QString& workingDirectory) const {
    if (!archiverExists())
        return {ArchiveStatus::ArchiverMissing, QString()};
    QProcess process;
    process.setProgram(archiverPath());
    process.setArguments(arguments);
    process.setWorkingDirectory(workingDirectory);
    // Whichever channel the archiver gives its reason on, the author reads it.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    // There is no time limit; when the program cannot start, the password is never written and
    // Qt's error string becomes the details.
    if (!process.waitForStarted(-1))
        return {ArchiveStatus::Failed, process.errorString()};
    process.write((m_password + QLatin1Char('\n')).toUtf8());
    // Closing the write channel after the single line tells the archiver that no more input
    // follows.
    process.closeWriteChannel();
    // The archiver gets all the time it needs: a large project takes a while.
    process.waitForFinished(-1);
    // Read only after the process has ended, decoded in the local 8-bit encoding and trimmed of
    // surrounding blanks.
    const QString details = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return {statusOf(process), details};
}

} // namespace zl
