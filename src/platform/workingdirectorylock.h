#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

namespace zl {

// An editor's claim on its working directory `~NNNNNNN`: a lock file beside
// the folder, `~NNNNNNN.lock`, names the editor's process, and a note beside
// it, `~NNNNNNN.project`, the file of the project the folder holds. Both
// stand beside the folder, not in it, because everything in the folder is
// packed into the project file. An editor that is killed leaves its folder
// claimed by a process that no longer runs: a project left by a crash.
class WorkingDirectoryLock {
public:
    // Null while a running process holds the folder, or when the lock file
    // cannot be made. The note of a folder taken over is kept.
    static std::unique_ptr<WorkingDirectoryLock> claim(const QString& folder);
    // Gives the folder up: the note and the lock file go.
    ~WorkingDirectoryLock();

    WorkingDirectoryLock(const WorkingDirectoryLock&) = delete;
    WorkingDirectoryLock& operator=(const WorkingDirectoryLock&) = delete;

    const QString& folder() const { return m_folder; }
    // The project file the note names; empty for a project never saved.
    QString projectFile() const;
    // False when the note could not be written.
    bool setProjectFile(const QString& fileName);

private:
    WorkingDirectoryLock(const QString& folder, std::unique_ptr<QLockFile> lock);

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
};

// The lock file of a working directory.
QString workingDirectoryLockFile(const QString& folder);

// The working directories in `parent` that have a lock file, whether their
// editors still run or not, the most recently claimed first.
QStringList lockedWorkingDirectories(const QString& parent);

} // namespace zl
