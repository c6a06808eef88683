/*
 * Claims an editor's working folder through a lock file beside it and keeps a note file beside it
 * naming the project file. The claim lasts as long as the WorkingDirectoryLock object, and the
 * folders that have a lock file can be listed, the most recent claim first.
 */
#include "platform/workingdirectorylock.h"

#include "platform/folderclaim.h"
#include "platform/folders.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <algorithm>

namespace zl {
namespace {

QString noteFileOf(const QString& folder) {
    // A plain suffix, not a path join: "/tmp/~0000001" gives "/tmp/~0000001.project".
    return folder + QStringLiteral(".project");
}

QDateTime claimedAt(const QString& folder) {
    // The lock file's modification time serves as the moment of the claim.
    return QFileInfo(workingDirectoryLockFile(folder)).lastModified();
}

} // namespace

QString workingDirectoryLockFile(const QString& folder) {
    return folder + QStringLiteral(".lock");
}

WorkingDirectoryLock::WorkingDirectoryLock(const QString& folder, std::unique_ptr<QLockFile> lock)
    : m_folder(folder), m_lock(std::move(lock)) {}

std::unique_ptr<WorkingDirectoryLock> WorkingDirectoryLock::claim(const QString& folder) {
    std::unique_ptr<QLockFile> lock = claimLockFile(workingDirectoryLockFile(folder));
    // Null when claimLockFile() does not grant the lock.
    if (!lock)
        return nullptr;
    return std::unique_ptr<WorkingDirectoryLock>(new WorkingDirectoryLock(folder, std::move(lock)));
}

// The body runs before the members are destroyed, so the note goes before m_lock releases the lock
// file.
WorkingDirectoryLock::~WorkingDirectoryLock() {
    // The note first: a lock file without its note is a project never saved.
    QFile::remove(noteFileOf(m_folder));
}

QString WorkingDirectoryLock::projectFile() const {
    QFile note(noteFileOf(m_folder));
    if (!note.open(QIODevice::ReadOnly))
        return QString();
    // The whole note as UTF-8, untrimmed.
    return QString::fromUtf8(note.readAll());
}

bool WorkingDirectoryLock::setProjectFile(const QString& fileName) {
    QSaveFile note(noteFileOf(m_folder));
    // QSaveFile replaces the note only on commit(), so a failed write leaves the previous note as
    // it was.
    return note.open(QIODevice::WriteOnly) && note.write(fileName.toUtf8()) >= 0 && note.commit();
}

QStringList lockedWorkingDirectories(const QString& parent) {
    QStringList folders = claimedFolders(parent, workingDirectoryName(), workingDirectoryLockFile);
    // The stable sort keeps the order claimedFolders() gave for folders claimed at the same time.
    std::stable_sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) {
        return claimedAt(a) > claimedAt(b);
    });
    return folders;
}

} // namespace zl
