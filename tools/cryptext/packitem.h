#pragma once

#include <QList>
#include <QString>

namespace zl {

// A file or folder to pack and the name it gets in the archive.
class PackItem {
public:
    QString path;
    QString name;

    // Expands one file argument of the console syntax: "<folder>/*.*" or
    // "<folder>/*" is everything in the folder, named relative to it; any
    // other path is that file or folder under its own name. Folders bring
    // their contents when `recursive` is set. Sorted by name, so a folder
    // comes before what it holds.
    static QList<PackItem> expand(const QString& argument, bool recursive);
};

} // namespace zl
