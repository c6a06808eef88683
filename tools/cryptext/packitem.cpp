/*
 * Turns one command-line file argument into the list of paths to pack, each paired with the name
 * it gets in the archive. A wildcard argument lists the folder's entries, named relative to that
 * folder. Any other argument gives the path itself and, when recursion is on and it is a folder,
 * its contents under the folder's own name. The whole list is then sorted by name.
 */
#include "cryptext/packitem.h"

#include "cryptext/archiveerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace zl {

namespace {

// Hidden and system entries are listed too, while "." and ".." are left out so the walk never
// returns to the folder or its parent.
constexpr QDir::Filters kEverything =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool isWildcard(const QString& name) {
    return name == QLatin1String("*.*") || name == QLatin1String("*");
}

QList<PackItem> contentsOf(const QString& folder, const QString& prefix, bool recursive) {
    QList<PackItem> items;
    const QString root = QDir(QFileInfo(folder).absoluteFilePath()).path();
    // The iterator puts the root as given before every name it finds, so the
    // name relative to the root is what follows; QDir::relativeFilePath()
    // would clean both paths for every entry.
    const qsizetype rootLength = root.endsWith(u'/') ? root.size() : root.size() + 1;
    QDirIterator it(root, kEverything,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString path = it.next();
        // Example: root "/home/a" gives rootLength 8, so "/home/a/b/c" gets the name prefix +
        // "b/c".
        items.append({path, prefix + path.mid(rootLength)});
    }
    return items;
}

} // namespace

QList<PackItem> PackItem::expand(const QString& argument, bool recursive) {
    const QFileInfo info(argument);
    QList<PackItem> items;
    // A bare "*" has path ".", so the current folder is listed.
    if (isWildcard(info.fileName())) {
        if (!info.dir().exists())
            throw ArchiveError(ArchiveError::InputOutput,
                               QStringLiteral("Папка не найдена: ") + info.path());
        items = contentsOf(info.path(), QString(), recursive);
    } else {
        // Only a missing path throws; an existing file or folder is always taken as given.
        if (!info.exists())
            throw ArchiveError(ArchiveError::InputOutput,
                               QStringLiteral("Файл не найден: ") + argument);
        items.append({info.filePath(), info.fileName()});
        // With recursion off, a folder is packed as a single entry without its contents.
        if (info.isDir() && recursive)
            items += contentsOf(info.filePath(), info.fileName() + u'/', true);
    }
    std::sort(items.begin(), items.end(),
              [](const PackItem& a, const PackItem& b) { return a.name < b.name; });
    return items;
}

} // namespace zl
