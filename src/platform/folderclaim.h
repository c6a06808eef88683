#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLockFile;
class QRegularExpression;

namespace zl {

// A private working folder (an unpacked test, a compiled test's package)
// is claimed by the process that made it: a lock file in it names the
// process for as long as the claim lives. A process that is killed leaves
// its folder behind, claimed by a process that no longer runs, and the next
// start of the same program removes it.

// Takes the lock file at `path` for this process for as long as it runs;
// null while a running process holds it, or when it cannot be made. A lock
// file left by a process that no longer runs is taken over.
std::unique_ptr<QLockFile> claimLockFile(const QString& path);

// Claims the folder; null when the lock file cannot be made. Give the claim
// up (destroy it) before deleting the folder.
std::unique_ptr<QLockFile> claimFolder(const QString& folder);

// The folders in `parent` some process claimed, whether it still runs or
// not: the whole name matches `name`, the folder is no link and belongs to
// this user, and it has a lock file, `lockFileOf(folder)`, that is no link.
QStringList claimedFolders(const QString& parent, const QRegularExpression& name,
                           const std::function<QString(const QString& folder)>& lockFileOf);

// Deletes the folders in `parent` that are clearly left over: the whole name
// matches `name`, the folder is no link and belongs to this user, and its
// lock file names a process that no longer runs. A folder without a lock
// file, or with one it cannot read, is kept. Returns how many were deleted.
int removeAbandonedFolders(const QString& parent, const QRegularExpression& name);

// A folder that several running programs of the user share (the editors'
// exchange folder) is shared by each through a lock file of its own in it,
// held while the program runs. Null when the lock file cannot be made.
std::unique_ptr<QLockFile> claimShare(const QString& folder);

// Whether a running program still holds a share of the folder. The lock
// files of programs that no longer run are removed on the way.
bool isShared(const QString& folder);

} // namespace zl
