/*
 * Finds and creates the folders the editor works in: the program directory, the settings folder, a
 * temporary folder only this user can enter, and inside that a randomly named working folder and a
 * shared exchange folder. It also provides a recursive delete. Each maker returns a FolderResult
 * that holds either the path or an error text for the user, built by failure(). The result of
 * temporaryFolder is what CreateWorkingDirectory and exchangeFolder expect as their base.
 * CreateWorkingDirectory calls DeleteTree to undo a folder it made only in part. The ownership
 * checks compare against the id getuid returns.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <unistd.h>

namespace zl {
namespace {

// Mode 0700: the owner may read, write and enter; nobody else may do anything.
constexpr auto kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
// Every group and other bit; any one of them set means someone besides the owner has some access.
constexpr auto kOthersAccess = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                               QFileDevice::WriteOther | QFileDevice::ExeOther;

// The text carries a %1 that arg replaces with the path; the empty path and filled error make ok()
// false.
FolderResult failure(const QString& text, const QString& path) {
    return {QString(), text.arg(path)};
}

// An unset XDG_RUNTIME_DIR arrives as an empty string and a relative value is refused, so both
// fall back to the system temporary folder. For example, a folder of this user with mode 0700
// passes, while 0755 fails on the group and other bits.
bool isUsableRuntimeFolder(const QString& path) {
    if (path.isEmpty() || QDir::isRelativePath(path))
        return false;
    const QFileInfo info(path);
    return info.isDir() && info.ownerId() == ::getuid() && info.isWritable() &&
           !(info.permissions() & kOthersAccess);
}

// The folder must be a real folder of this user that nobody else can enter;
// a folder left by someone else under the shared temporary folder could be
// watched or filled by them.
FolderResult privateFolder(const QString& path) {
    // The result is ignored because an existing folder is also acceptable; the checks below judge
    // whatever is there, and the mode applies only to a folder made now.
    QDir().mkdir(path, kOwnerOnly);
    const QFileInfo info(path);
    // A symbolic link is refused even when it points to a folder, because its target could lie
    // anywhere.
    if (info.isSymLink() || !info.isDir())
        return failure(QStringLiteral("Невозможно создать временную папку \"%1\"!"), path);
    if (info.ownerId() != ::getuid())
        return failure(QStringLiteral("Временная папка \"%1\" принадлежит другому пользователю!"),
                       path);
    // A folder of this user with the wrong bits is repaired: both 0755 and 0600 become 0700.
    if ((info.permissions() & kOthersAccess) || (info.permissions() & kOwnerOnly) != kOwnerOnly) {
        if (!QFile::setPermissions(path, kOwnerOnly))
            return failure(
                QStringLiteral(
                    "Невозможно закрыть временную папку \"%1\" от других пользователей!"),
                path);
    }
    return {path, QString()};
}

bool createSubfolders(const QDir& folder) {
    // Stops at the first subfolder that cannot be made; the caller then removes the partial tree.
    for (const char* name : {"question", "Sounds", "Flash"}) {
        if (!folder.mkdir(QLatin1String(name)))
            return false;
    }
    return true;
}

bool entryExists(const QString& path) {
    const QFileInfo info(path);
    // exists() follows links, so a dangling link reports false; isSymLink makes such a name count
    // as taken.
    return info.exists() || info.isSymLink();
}

// Entries of a folder can be removed only while the folder itself is writable.
void makeOwnerWritable(const QString& folder) {
    const QFileDevice::Permissions permissions = QFileInfo(folder).permissions();
    // Adds the missing owner bits and keeps the others as they are; owner execute is needed to
    // list the entries as well.
    if ((permissions & kOwnerOnly) != kOwnerOnly)
        QFile::setPermissions(folder, permissions | kOwnerOnly);
}

} // namespace

QString programDirectory() {
    const QString home = qEnvironmentVariable("ZELANTO_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    return QCoreApplication::applicationDirPath();
}

FolderResult configFolder() {
    const QString local = programDirectory() + QStringLiteral("/Config");
    // mkpath also succeeds when the folder already exists; the writable check sends read-only
    // installs to the user's folder.
    if (QDir().mkpath(local) && QFileInfo(local).isWritable())
        return {local, QString()};
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/zelanto/Config");
    if (QDir().mkpath(user))
        return {user, QString()};
    // The error names the user folder, the last place tried.
    return failure(QStringLiteral("Невозможно создать папку настроек \"%1\"!"), user);
}

QStringList samplePictureRoots() {
    const FolderResult settings = configFolder();
    QStringList roots;
    // When no settings folder can be had, only the program directory is searched.
    if (settings.ok())
        roots << settings.path;
    return roots << programDirectory();
}

FolderResult temporaryFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isUsableRuntimeFolder(runtime))
        return {QDir::cleanPath(runtime), QString()};
    // The user id in the name gives each user a folder of their own under the shared temporary
    // folder.
    return privateFolder(QDir::tempPath() + QStringLiteral("/zelanto-") +
                         QString::number(::getuid()));
}

WorkingDirectoryDraw clockSeededDraw() {
    // Milliseconds cut to 32 bits; two calls within the same millisecond draw the same numbers,
    // which the mkdir test in CreateWorkingDirectory absorbs.
    const auto seed = quint32(QDateTime::currentMSecsSinceEpoch());
    QRandomGenerator generator(seed);
    // bounded gives 0..9999998; the generator is copied into the closure and mutable, so each call
    // advances that copy.
    return [generator]() mutable { return int(generator.bounded(9999999u)); };
}

FolderResult CreateWorkingDirectory(const QString& temporaryFolder,
                                    const WorkingDirectoryDraw& draw) {
    if (!QFileInfo(temporaryFolder).isDir())
        return failure(QStringLiteral("Невозможно создать рабочую папку в \"%1\"!"),
                       temporaryFolder);
    const QDir temporary(temporaryFolder);
    for (;;) {
        const QString digits = QString::number(draw());
        // Draws below 1000000 give fewer than seven digits and are redrawn: 42 gives "42" and is
        // skipped, while 1234567 gives "~1234567".
        if (digits.size() != 7)
            continue;
        const QString name = QLatin1Char('~') + digits;
        const QString path = temporary.filePath(name);
        // Making the folder is the test for a free name, so two editors
        // drawing the same number cannot both take it.
        if (!temporary.mkdir(name)) {
            // A failure because the name is already in use, dangling link included, draws again;
            // any other failure is reported.
            if (entryExists(path))
                continue;
            return failure(QStringLiteral("Невозможно создать рабочую папку \"%1\"!"), path);
        }
        if (!createSubfolders(QDir(path))) {
            // Removes the new folder together with any subfolders already made in it.
            DeleteTree(path, true);
            return failure(QStringLiteral("Невозможно создать рабочую папку \"%1\"!"), path);
        }
        return {path, QString()};
    }
}

QRegularExpression workingDirectoryName() {
    // The pattern has no anchors, so a partial match also succeeds inside a longer name such as
    // "x~1234567y".
    return QRegularExpression(QStringLiteral("~[0-9]{7}"));
}

FolderResult exchangeFolder(const QString& temporaryFolder) {
    const QString path = QDir(temporaryFolder).filePath(QStringLiteral("toCopyZel"));
    // Made first and checked after: another editor starting at the same
    // moment may make it between a check and the making.
    if (QDir().mkdir(path) || QFileInfo(path).isDir())
        return {path, QString()};
    return failure(QStringLiteral("Невозможно создать папку обмена \"%1\"!"), path);
}

bool DeleteTree(const QString& folder, bool removeFolder) {
    // An empty name is refused, because QDir reads an empty path as the current directory.
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    // A link to a folder is refused at the top as well, so the tree it points to is never emptied.
    if (info.isSymLink() || !info.isDir())
        return false;

    // Owner write and execute bits are added first, so a read-only folder can still be listed and
    // emptied.
    makeOwnerWritable(folder);
    bool deletedAll = true;
    // Hidden and system entries are included so dotfiles go too; NoDotAndDotDot keeps the walk
    // from recursing into the folder itself or its parent.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // A failure deep in the tree counts like one at the top: a caller that
        // empties a folder must learn that something stayed in it.
        const bool deleted = entry.isDir() && !entry.isSymLink()
                                 ? DeleteTree(entry.filePath(), true)
                                 : QFile::remove(entry.filePath());
        deletedAll = deleted && deletedAll;
    }
    // rmdir fails whenever anything stayed behind, which also turns the result false.
    if (removeFolder && !QDir().rmdir(folder))
        deletedAll = false;
    return deletedAll;
}

} // namespace zl
