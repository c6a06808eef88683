/*
 * Maps archive entry names to paths under a destination, throwing ArchiveError::UnsafeEntry for
 * any that would land elsewhere. target checks the name as text; checkLinks then checks the disk,
 * resolving the nearest existing folder on the target's way and comparing its canonical path with
 * the destination's. Folders found inside are remembered, so later entries in the same folder, or
 * a new folder under one, cost one lookup. checkLinks expects the path target returned.
 */
#include "cryptext/safepath.h"

#include "cryptext/archiveerror.h"

#include <QDir>
#include <QFileInfo>

namespace zl {

namespace {

[[noreturn]] void refuse(const QString& entryName, const QString& why) {
    throw ArchiveError(ArchiveError::UnsafeEntry,
                       QStringLiteral("Отказано в распаковке \"%1\": %2").arg(entryName, why));
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Names are looked at character by character: a regular expression is
// compiled on its first use, which costs a small archive more than all its
// names.
bool isAbsolute(const QString& name) {
    // "C:x" and "c:\x" count as drive paths; "1:x" does not.
    const bool drive = name.size() >= 2 && name.at(1) == u':' && isAsciiLetter(name.at(0));
    return name.startsWith(u'/') || name.startsWith(u'\\') || drive;
}

bool existsOrIsLink(const QFileInfo& info) {
    return info.exists() || info.isSymLink();
}

} // namespace

SafePath::SafePath(const QString& destination)
    : m_destination(QDir::cleanPath(QDir(destination).absolutePath())),
      m_canonicalDestination(QFileInfo(destination).canonicalFilePath()) {}

QString SafePath::target(const QString& entryName) const {
    if (isAbsolute(entryName))
        refuse(entryName, QStringLiteral("абсолютный путь"));
    QStringList parts;
    // Backslashes split like slashes, so "a\..\b" is caught like "a/../b"; empty and "." parts
    // drop out: "./a//b" gives "a/b".
    for (const QString& part : QString(entryName).replace(u'\\', u'/').split(u'/')) {
        if (part == QLatin1String(".."))
            refuse(entryName, QStringLiteral("путь выходит за пределы папки"));
        if (part.contains(QChar(0)))
            refuse(entryName, QStringLiteral("недопустимое имя"));
        if (!part.isEmpty() && part != QLatin1String("."))
            parts << part;
    }
    if (parts.isEmpty())
        refuse(entryName, QStringLiteral("пустое имя"));
    return m_destination + u'/' + parts.join(u'/');
}

void SafePath::checkLinks(const QString& entryName, const QString& target) const {
    if (QFileInfo(target).isSymLink())
        refuse(entryName, QStringLiteral("на его месте стоит ссылка"));
    const QString parent = QFileInfo(target).path();
    if (m_checkedFolders.contains(parent))
        return;
    // A folder that is no link, in a folder known to lie inside, lies inside
    // too: one look at it spares resolving the whole path.
    const QFileInfo parentInfo(parent);
    if (m_checkedFolders.contains(parentInfo.path()) && !parentInfo.isSymLink()) {
        m_checkedFolders.insert(parent);
        return;
    }
    QString folder = parent;
    // canonicalFilePath is empty for a missing path, so the walk climbs to the nearest folder that
    // exists or is a link: for dest/a/b/c with only dest/a present, dest/a is resolved.
    while (!existsOrIsLink(QFileInfo(folder)))
        folder = QFileInfo(folder).path();
    if (!isInside(QFileInfo(folder).canonicalFilePath()))
        refuse(entryName, QStringLiteral("путь ведёт по ссылке за пределы папки"));
    m_checkedFolders.insert(parent);
}

bool SafePath::isInside(const QString& canonicalPath) const {
    // An unresolvable path counts as outside.
    if (canonicalPath.isEmpty() || m_canonicalDestination.isEmpty())
        return false;
    // The trailing slash keeps /data/outer from passing as inside /data/out; a destination of "/"
    // holds every path.
    return canonicalPath == m_canonicalDestination ||
           canonicalPath.startsWith(m_canonicalDestination + u'/') ||
           m_canonicalDestination == QLatin1String("/");
}

} // namespace zl
