/*
 * Marks folders as in use with lock files that QLockFile ties to the process holding them.
 * claimLockFile is the one place a lock is taken. A folder's claim uses one fixed hidden file in
 * it, while each share uses its own file under a random name, so several programs can hold shares
 * of one folder at once. isShared and removeAbandonedFolders probe locks by trying to take them,
 * and let go of any they get.
 */
#include "platform/folderclaim.h"

#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QUuid>

#include <unistd.h>

namespace zl {
namespace {

const QString kSharePrefix = QStringLiteral(".zelanto-share-");
const QString kLockSuffix = QStringLiteral(".lock");

const QString& claimFileName() {
    static const QString name = QStringLiteral(".zelanto-claim.lock");
    return name;
}

QString claimFileOf(const QString& folder) {
    return QDir(folder).filePath(claimFileName());
}

bool isOwnFolder(const QFileInfo& folder) {
    return folder.isDir() && !folder.isSymLink() && folder.ownerId() == ::getuid();
}

} // namespace

std::unique_ptr<QLockFile> claimLockFile(const QString& path) {
    auto claim = std::make_unique<QLockFile>(path);
    // A claim holds while its process runs, however long that is.
    claim->setStaleLockTime(0);
    // A timeout of 0 tries once and returns at once instead of waiting for the holder.
    if (!claim->tryLock(0))
        return nullptr;
    return claim;
}

std::unique_ptr<QLockFile> claimFolder(const QString& folder) {
    return claimLockFile(claimFileOf(folder));
}

std::unique_ptr<QLockFile> claimShare(const QString& folder) {
    const QString name =
        kSharePrefix + QUuid::createUuid().toString(QUuid::WithoutBraces) + kLockSuffix;
    return claimLockFile(QDir(folder).filePath(name));
}

bool isShared(const QString& folder) {
    const QDir dir(folder);
    const QStringList shares =
        dir.entryList({kSharePrefix + QLatin1Char('*') + kLockSuffix}, QDir::Files | QDir::Hidden);
    // A lock taken here lives only in a temporary pointer. Destroying that pointer at once
    // releases the lock and removes the share's file.
    for (const QString& name : shares) {
        // Taking a share's lock succeeds only when its program is gone; one
        // that cannot be read counts as held.
        if (!claimLockFile(dir.filePath(name)))
            return true;
    }
    return false;
}

QStringList claimedFolders(const QString& parent, const QRegularExpression& name,
                           const std::function<QString(const QString& folder)>& lockFileOf) {
    QStringList claimed;
    const QFileInfoList entries =
        QDir(parent).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QRegularExpressionMatch match = name.match(entry.fileName());
        // The match must span the whole name. If the pattern matches only a prefix, for example
        // five of six characters, the lengths differ and the folder is skipped.
        if (!match.hasMatch() || match.capturedLength() != entry.fileName().size() ||
            !isOwnFolder(entry))
            continue;
        const QFileInfo lockFile(lockFileOf(entry.filePath()));
        if (lockFile.isFile() && !lockFile.isSymLink())
            claimed << entry.filePath();
    }
    return claimed;
}

int removeAbandonedFolders(const QString& parent, const QRegularExpression& name) {
    int removed = 0;
    for (const QString& folder : claimedFolders(parent, name, claimFileOf)) {
        // Taking the claim succeeds only when its process is gone, or the
        // system was started again since.
        if (!claimFolder(folder))
            continue;
        // The claim taken in the test above was a temporary and is already given up here, so the
        // folder is deleted without its lock held.
        if (DeleteTree(folder, true))
            ++removed;
    }
    return removed;
}

} // namespace zl
