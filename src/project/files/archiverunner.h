#pragma once

#include <QString>

namespace zl {

// The password every project file is packed with; the player opens the same
// files, so both programs must agree on it.
inline const QString kDefaultArchivePassword = QStringLiteral("Tbe#p42M");

// How a run of the archiver ended, from its exit code.
enum class ArchiveStatus {
    Ok,
    ArchiverMissing, // no archiver program in the program folder
    Damaged,         // not an archive, truncated, bad checksum
    WrongPassword,
    Failed, // anything else: a file that cannot be read or written, a crash
};

struct ArchiveResult {
    ArchiveStatus status = ArchiveStatus::Ok;
    QString details; // what the archiver said, on either of its outputs

    bool ok() const { return status == ArchiveStatus::Ok; }
};

// Runs the console archiver from a program folder: `Cryptext` beside the
// editor, its copy `Arh` inside a compiled test. The password travels on the
// archiver's standard input, never on its command line, where every user of
// the machine could read it.
class ArchiveRunner {
public:
    ArchiveRunner(const QString& programFolder, const QString& password,
                  const QString& archiverName = QStringLiteral("Cryptext"));

    QString archiverPath() const;
    bool archiverExists() const;

    // Packs everything inside `folder` (names relative to it, recursively)
    // into a new archive at `archive`, at compression level 0..3.
    ArchiveResult pack(const QString& archive, const QString& folder, int level) const;
    // Recreates the archive's entries under `folder`.
    ArchiveResult unpack(const QString& archive, const QString& folder) const;

    // Adds every file under `folder` (names relative to it, recursively),
    // stored without compression, to `archive`, which may begin with a
    // program: the package of a compiled test.
    ArchiveResult addFolderTo(const QString& archive, const QString& folder) const;
    // Locks the archive against changes.
    ArchiveResult lock(const QString& archive) const;

private:
    ArchiveResult run(const QStringList& arguments, const QString& workingDirectory = {}) const;

    QString m_programFolder;
    QString m_password;
    QString m_archiverName;
};

} // namespace zl
