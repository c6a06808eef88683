#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// A folder shaped like an unpacked project, and a way to compare folders.
class SampleTree {
public:
    // Nested folders, an empty file, an empty folder, a 5 MB binary, an
    // executable, Cyrillic names and a name outside the Cyrillic block.
    static void build(const QString& root);
    // Relative path of every file and folder under the root, with the
    // file's bytes (folders: "<folder>").
    static QMap<QString, QByteArray> snapshot(const QString& root);
    static void writeFile(const QString& path, const QByteArray& content);
};
