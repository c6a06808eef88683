#include "cryptext/packitem.h"

#include "cryptext/archiveerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace zl {

namespace {

constexpr QDir::Filters kEverything =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool isWildcard(const QString& name) {
    return name == QLatin1String("*.*") || name == QLatin1String("*");
}

QList<PackItem> contentsOf(const QString& folder, const QString& prefix, bool recursive) {
    QList<PackItem> items;
    const QDir base(QFileInfo(folder).absoluteFilePath());
    QDirIterator it(base.path(), kEverything,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString path = it.next();
        items.append({path, prefix + base.relativeFilePath(path)});
    }
    return items;
}

} // namespace

QList<PackItem> PackItem::expand(const QString& argument, bool recursive) {
    const QFileInfo info(argument);
    QList<PackItem> items;
    if (isWildcard(info.fileName())) {
        if (!info.dir().exists())
            throw ArchiveError(ArchiveError::InputOutput,
                               QStringLiteral("Папка не найдена: ") + info.path());
        items = contentsOf(info.path(), QString(), recursive);
    } else {
        if (!info.exists())
            throw ArchiveError(ArchiveError::InputOutput,
                               QStringLiteral("Файл не найден: ") + argument);
        items.append({info.filePath(), info.fileName()});
        if (info.isDir() && recursive)
            items += contentsOf(info.filePath(), info.fileName() + u'/', true);
    }
    std::sort(items.begin(), items.end(),
              [](const PackItem& a, const PackItem& b) { return a.name < b.name; });
    return items;
}

} // namespace zl
