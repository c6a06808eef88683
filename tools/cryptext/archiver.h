#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <map>

#include "cryptext/packitem.h"
#include "cryptext/rar/rarkey.h"

class QSaveFile;

namespace zl {

class RarReader;
class RarWriter;

// The archiver's commands on whole archive files. Every failure is thrown as
// an ArchiveError whose kind is the program's exit code. Archives are
// written beside their target and renamed into place, so a failed command
// leaves the old file as it was.
class Archiver {
public:
    // An empty password means none: entries are stored unencrypted, and an
    // encrypted archive cannot be extracted.
    explicit Archiver(const QString& password = QString()) : m_password(password) {}

    // A new archive of the items, replacing whatever file is at the path.
    void create(const QString& archivePath, const QList<PackItem>& items);
    // Adds the items to the archive at the path, replacing entries of the
    // same name. A file that holds no archive (a program) gets one appended;
    // a missing file becomes a new archive. A locked archive is refused.
    void update(const QString& archivePath, const QList<PackItem>& items);
    // Whether extracted files keep the execute bits they were packed with:
    // only a compiled test's package carries programs; a project's files are
    // data, which nothing may start by opening them.
    enum class Programs { Refused, Kept };

    // Recreates every entry under the destination. The password is checked
    // on the data before anything is written. Unsafe entries are skipped and
    // reported together at the end.
    void extract(const QString& archivePath, const QString& destination,
                 Programs programs = Programs::Refused);
    // Sets the lock flag of the archive's main header.
    static void lock(const QString& archivePath);

private:
    void writeItems(RarWriter& writer, const QList<PackItem>& items, const QString& archivePath,
                    const QByteArray& salt);
    void checkPassword(const RarReader& reader);
    void extractFile(const RarReader& reader, int index, const QString& target, Programs programs);
    // Folders of one extraction are made once, however many files they hold.
    void ensureFolder(const QString& path);
    // The key for the salt, derived once; none without a password.
    const RarKey* keyFor(const QByteArray& salt);
    static QByteArray existingSalt(const RarReader& reader);

    QString m_password;
    std::map<QByteArray, RarKey> m_keys;
    QSet<QString> m_knownFolders;
    // Folders this extraction made: they hold only what it put there, files
    // and folders, so nothing in them can be a link to check.
    QSet<QString> m_emptyMadeFolders;
};

} // namespace zl
