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

std::unique_ptr<QLockFile> lockFile(const QString& path) {
    auto claim = std::make_unique<QLockFile>(path);
    // A claim holds while its process runs, however long that is.
    claim->setStaleLockTime(0);
    return claim;
}

std::unique_ptr<QLockFile> claimOf(const QString& folder) {
    return lockFile(QDir(folder).filePath(claimFileName()));
}

bool isOwnFolder(const QFileInfo& folder) {
    return folder.isDir() && !folder.isSymLink() && folder.ownerId() == ::getuid();
}

} // namespace

std::unique_ptr<QLockFile> claimFolder(const QString& folder) {
    std::unique_ptr<QLockFile> claim = claimOf(folder);
    if (!claim->tryLock(0))
        return nullptr;
    return claim;
}

std::unique_ptr<QLockFile> claimShare(const QString& folder) {
    const QString name =
        kSharePrefix + QUuid::createUuid().toString(QUuid::WithoutBraces) + kLockSuffix;
    std::unique_ptr<QLockFile> share = lockFile(QDir(folder).filePath(name));
    if (!share->tryLock(0))
        return nullptr;
    return share;
}

bool isShared(const QString& folder) {
    const QDir dir(folder);
    const QStringList shares =
        dir.entryList({kSharePrefix + QLatin1Char('*') + kLockSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& name : shares) {
        // Taking a share's lock succeeds only when its program is gone; one
        // that cannot be read counts as held.
        std::unique_ptr<QLockFile> share = lockFile(dir.filePath(name));
        if (!share->tryLock(0))
            return true;
    }
    return false;
}

int removeAbandonedFolders(const QString& parent, const QRegularExpression& name) {
    int removed = 0;
    const QFileInfoList entries =
        QDir(parent).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QRegularExpressionMatch match = name.match(entry.fileName());
        if (!match.hasMatch() || match.capturedLength() != entry.fileName().size() ||
            !isOwnFolder(entry))
            continue;
        const QFileInfo lockFile(QDir(entry.filePath()).filePath(claimFileName()));
        if (!lockFile.isFile() || lockFile.isSymLink())
            continue;
        // Taking the claim succeeds only when its process is gone, or the
        // system was started again since.
        std::unique_ptr<QLockFile> claim = claimOf(entry.filePath());
        if (!claim->tryLock(0))
            continue;
        claim.reset();
        if (DeleteTree(entry.filePath(), true))
            ++removed;
    }
    return removed;
}

} // namespace zl
