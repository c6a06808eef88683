#pragma once

#include "project/files/archiverunner.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zl {

// The first four bytes of every project file. The archiver reads files that
// carry them, so a project file keeps them at all times, also while it is
// being opened.
inline const QByteArray kProjectSignature = QByteArrayLiteral("Zlt2");

// The name a project is saved under: the extension replaced by ".zlt", or
// ".zlt" added when the name has none.
QString projectFileName(const QString& name);

// The full path of an existing file, empty when there is none.
QString ToLongPath(const QString& path);

// Every sound file name that a page's sounds.ini lists, pages 0..pageCount.
QStringList listedSounds(const QString& workingDirectory, int pageCount);

// Deletes the files of the Sounds folder that no page lists (compared without
// regard to case). The Flash folder is left alone.
void removeUnlistedSounds(const QString& workingDirectory, int pageCount);

// Packs the working directory into `target`. The archive is written to a
// temporary file of its own beside the target (`~zlt2-<random>.tmp`, created
// anew, so two saves at once never write one file), checked to be a whole
// archive, signed and only then renamed over the target in one step, so a
// failed or interrupted pack leaves the previous project file as it was.
// The new file keeps the old one's permissions (and owner and group where
// that is allowed); an old file that is read-only is refused and left as it
// is.
ArchiveResult packProject(const ArchiveRunner& runner, const QString& workingDirectory,
                          const QString& target, int level);

// Tells one version of a file from another: a save replaces the file by
// another (a new inode), a program writing it in place changes its time or
// size.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// Empty when there is no such file.
std::optional<FileStamp> fileStampOf(const QString& path);

// True when the file holds a complete archive: the archive marker (with
// either signature) at the start and the end block at the end.
bool isCompleteArchive(const QString& path);

} // namespace zl
