#pragma once

#include <QSet>
#include <QString>

namespace zl {

// Maps entry names to paths under a destination folder and refuses every
// name that would put a file elsewhere: absolute names, names with "..",
// and names that pass through a link leading out of the folder.
class SafePath {
public:
    // The destination must exist.
    explicit SafePath(const QString& destination);

    // The path for the entry; throws ArchiveError::UnsafeEntry naming it.
    QString target(const QString& entryName) const;
    // Throws ArchiveError::UnsafeEntry when writing the target would follow
    // a link: an existing folder on its way that resolves outside the
    // destination, or a link in the target's own place.
    void checkLinks(const QString& entryName, const QString& target) const;

private:
    bool isInside(const QString& canonicalPath) const;

    QString m_destination;
    QString m_canonicalDestination;
    // Folders already found to lie inside; extraction never makes links, so
    // they stay inside.
    mutable QSet<QString> m_checkedFolders;
};

} // namespace zl
