#include "cryptext/archiver.h"

#include "cryptext/archiveerror.h"
#include "cryptext/rar/dostime.h"
#include "cryptext/rar/rarblock.h"
#include "cryptext/rar/rarreader.h"
#include "cryptext/rar/rarwriter.h"
#include "cryptext/safepath.h"
#include "cryptext/rar/unixmode.h"
#include "platform/filewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <sys/stat.h>

namespace zl {

namespace {

constexpr quint32 kDosReadOnly = 0x01;
constexpr quint32 kOwnerAll = 0700;
constexpr quint32 kExecuteAll = 0111;
// A wrong key turns the data into noise, whose checksum matches by chance
// once in 2^32 from four bytes on, but once in 256 for a single byte.
constexpr quint64 kReliableCheckSize = 4;

[[noreturn]] void ioFailure(const QString& what, const QString& path, const QString& why) {
    throw ArchiveError(ArchiveError::InputOutput, what + ' ' + path + ": " + why);
}

void openForReading(QFile& file, QIODevice::OpenMode mode = QIODevice::ReadOnly) {
    if (!file.open(mode))
        ioFailure(QStringLiteral("Не удалось открыть"), file.fileName(), file.errorString());
}

// Unbuffered, so that a write that does not fit on the disk fails where it
// happens and says why.
void openForWriting(QSaveFile& file) {
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        ioFailure(QStringLiteral("Не удалось создать"), file.fileName(), file.errorString());
}

void commit(QSaveFile& file) {
    if (!file.commit())
        ioFailure(QStringLiteral("Не удалось записать"), file.fileName(), file.errorString());
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        ioFailure(QStringLiteral("Не удалось создать папку"), path, QStringLiteral("отказано"));
}

QByteArray newSalt() {
    QByteArray salt(rar::kSaltSize, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          rar::kSaltSize / sizeof(quint32));
    return salt;
}

// Unix hosts store their permission bits; others store DOS attributes, of
// which only "read-only" means something here.
quint32 permissionBits(const RarFileHeader& header) {
    if (header.hostOs == rar::Unix)
        return header.attributes & 0777;
    const quint32 usual = header.isDirectory() ? 0755 : 0644;
    return header.attributes & kDosReadOnly ? usual & ~0222u : usual;
}

// What packing needs to know of a file, from one system call: Qt's file
// information asks the system once more for each permission, and converts
// the time through the time zone each time.
struct FileStatus {
    bool isDirectory = false;
    qint64 size = 0;
    QDateTime modified;
    quint32 mode = 0;
};

FileStatus statusOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        ioFailure(QStringLiteral("Не удалось открыть"), path, qt_error_string(errno));
    return {S_ISDIR(status.st_mode), qint64(status.st_size),
            QDateTime::fromSecsSinceEpoch(qint64(status.st_mtime), Qt::UTC),
            quint32(status.st_mode & 0777)};
}

// An extracted file in the making: written under a name of its own beside its
// target, and removed again unless it was put in the target's place, so a
// failure leaves no partial file. It is created anew, never opened where
// something already stands, and never with more permissions than its own.
// They are set once more after the creation mask or a folder's default
// access list had their say.
class PendingFile {
public:
    PendingFile(const QString& folder, const QString& target, quint32 mode) {
        // Unbuffered, so that a full disk fails the write that meets it,
        // with its cause.
        if (!createFreshFile(m_file, folder, QStringLiteral(".cryptext-"),
                             UnixMode::toPermissions(mode)))
            ioFailure(QStringLiteral("Не удалось создать"), target, m_file.errorString());
        m_file.setPermissions(UnixMode::toPermissions(mode));
    }
    ~PendingFile() {
        if (!m_placed)
            m_file.remove();
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    QFile& file() { return m_file; }

    void place(const QString& target) {
        m_file.close();
        if (::rename(QFile::encodeName(m_file.fileName()).constData(),
                     QFile::encodeName(target).constData()) != 0)
            ioFailure(QStringLiteral("Не удалось записать"), target, qt_error_string(errno));
        m_placed = true;
    }

private:
    QFile m_file;
    bool m_placed = false;
};

// Which of two entries tells a wrong password more cheaply: one of at least
// the reliable size, the smaller of those.
bool checksBetter(const RarFileHeader& a, const RarFileHeader& b) {
    const bool aReliable = a.size >= kReliableCheckSize;
    const bool bReliable = b.size >= kReliableCheckSize;
    if (aReliable != bReliable)
        return aReliable;
    return aReliable ? a.size < b.size : a.size > b.size;
}

// Names differ far more often than not, and comparing them first spares a
// path resolution for every packed file.
bool isSameFile(const QFileInfo& a, const QFileInfo& b) {
    return a.fileName() == b.fileName() && a.canonicalFilePath() == b.canonicalFilePath() &&
           !a.canonicalFilePath().isEmpty();
}

} // namespace

void Archiver::create(const QString& archivePath, const QList<PackItem>& items) {
    QSaveFile out(archivePath);
    openForWriting(out);
    RarWriter writer(out);
    writer.begin();
    writeItems(writer, items, archivePath, newSalt());
    writer.finish();
    commit(out);
}

void Archiver::update(const QString& archivePath, const QList<PackItem>& items) {
    if (!QFileInfo::exists(archivePath))
        return create(archivePath, items);
    QFile in(archivePath);
    openForReading(in);
    std::optional<RarReader> reader;
    if (RarReader::findArchive(in) >= 0)
        reader.emplace(in);
    if (reader && reader->isLocked())
        throw ArchiveError(ArchiveError::Locked,
                           QStringLiteral("Архив заблокирован, изменять его нельзя: ") +
                               archivePath);

    QSaveFile out(archivePath);
    openForWriting(out);
    const qint64 programSize = reader ? reader->archiveOffset() : in.size();
    RarReader::copyRange(in, 0, programSize, out);
    RarWriter writer(out);
    if (reader) {
        in.seek(programSize);
        writer.begin(RarBlock::flags(reader->mainHeader()), in.read(4));
        QSet<QString> replaced;
        for (const PackItem& item : items)
            replaced.insert(item.name);
        for (const RarReader::Entry& entry : reader->entries())
            if (!replaced.contains(entry.header.name))
                writer.addRaw(*reader, entry);
    } else {
        writer.begin();
    }
    writeItems(writer, items, archivePath, reader ? existingSalt(*reader) : newSalt());
    writer.finish();
    commit(out);
}

void Archiver::writeItems(RarWriter& writer, const QList<PackItem>& items,
                          const QString& archivePath, const QByteArray& salt) {
    if (!m_password.isEmpty())
        writer.setEncryption(salt, *keyFor(salt));
    const QFileInfo archive(archivePath);
    for (const PackItem& item : items) {
        if (isSameFile(QFileInfo(item.path), archive))
            continue;
        const FileStatus status = statusOf(item.path);
        if (status.isDirectory) {
            writer.addDirectory(item.name, status.modified, status.mode);
            continue;
        }
        QFile file(item.path);
        // The writer reads whole files or large pieces: a buffer would only
        // add a copy, and a second read at the end of each small file.
        openForReading(file, QIODevice::ReadOnly | QIODevice::Unbuffered);
        writer.addFile(item.name, file, status.size, status.modified, status.mode);
    }
}

// One salt serves the whole archive, so entries added later share the key
// of those already there.
QByteArray Archiver::existingSalt(const RarReader& reader) {
    for (const RarReader::Entry& entry : reader.entries())
        if (!entry.header.salt.isEmpty())
            return entry.header.salt;
    return newSalt();
}

void Archiver::extract(const QString& archivePath, const QString& destination, Programs programs) {
    QFile in(archivePath);
    openForReading(in);
    const RarReader reader(in);
    checkPassword(reader);
    makeFolder(destination);
    m_knownFolders.clear();
    m_emptyMadeFolders.clear();
    const SafePath safePath(destination);
    QStringList refused;
    QList<std::pair<QString, quint32>> folders;
    for (int i = 0; i < reader.entries().size(); ++i) {
        const RarFileHeader& header = reader.entries().at(i).header;
        QString target;
        try {
            target = safePath.target(header.name);
            if (!m_emptyMadeFolders.contains(QFileInfo(target).path()))
                safePath.checkLinks(header.name, target);
        } catch (const ArchiveError& error) {
            refused << error.message();
            continue;
        }
        if (header.isDirectory()) {
            ensureFolder(target);
            folders.append({target, permissionBits(header) | kOwnerAll});
        } else {
            extractFile(reader, i, target, programs);
        }
    }
    // Last, so that a folder without write permission could still be filled.
    for (auto it = folders.crbegin(); it != folders.crend(); ++it)
        QFile::setPermissions(it->first, UnixMode::toPermissions(it->second));
    if (!refused.isEmpty())
        throw ArchiveError(ArchiveError::UnsafeEntry, refused.join(QStringLiteral("; ")));
}

void Archiver::lock(const QString& archivePath) {
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        ioFailure(QStringLiteral("Не удалось открыть"), archivePath, file.errorString());
    const RarReader reader(file);
    QByteArray header = reader.mainHeader();
    RarBlock::write16(header, 3, RarBlock::flags(header) | rar::LockedArchive);
    RarBlock::seal(header);
    if (!file.seek(reader.mainHeaderOffset()) || file.write(header) != header.size() ||
        !file.flush())
        ioFailure(QStringLiteral("Не удалось записать"), archivePath, file.errorString());
}

// RAR 3.x data carries no password check of its own: a wrong key shows only
// as a checksum mismatch. One entry with data per salt is decrypted before
// anything is written, so a wrong password leaves nothing behind; it is
// decrypted again when extracted, so the check takes a small one.
void Archiver::checkPassword(const RarReader& reader) {
    std::map<QByteArray, const RarReader::Entry*> probes;
    for (const RarReader::Entry& entry : reader.entries()) {
        const RarFileHeader& header = entry.header;
        if (!header.isEncrypted() || header.size == 0)
            continue;
        const RarReader::Entry*& probe = probes[header.salt];
        if (!probe || checksBetter(header, probe->header))
            probe = &entry;
    }
    if (!probes.empty() && m_password.isEmpty())
        throw ArchiveError(ArchiveError::WrongPassword,
                           QStringLiteral("Архив защищён паролем, а пароль не задан"));
    for (const auto& [salt, probe] : probes)
        if (!reader.extract(*probe, nullptr, keyFor(salt)))
            throw ArchiveError(ArchiveError::WrongPassword, QStringLiteral("Неверный пароль"));
}

// Unlike an archive, an extracted file is not synced to disk one by one: a
// project has hundreds of them.
void Archiver::extractFile(const RarReader& reader, int index, const QString& target,
                           Programs programs) {
    const RarReader::Entry& entry = reader.entries().at(index);
    const QString folder = QFileInfo(target).path();
    ensureFolder(folder);
    const quint32 mode = permissionBits(entry.header);
    PendingFile out(folder, target, programs == Programs::Kept ? mode : mode & ~kExecuteAll);
    const RarKey* key = entry.header.isEncrypted() ? keyFor(entry.header.salt) : nullptr;
    if (!reader.extract(entry, &out.file(), key))
        throw ArchiveError(ArchiveError::Damaged,
                           QStringLiteral("Архив повреждён: неверная контрольная сумма у ") +
                               entry.header.name);
    const QDateTime modified = DosTime::toDateTime(entry.header.dosTime);
    if (modified.isValid())
        out.file().setFileTime(modified, QFileDevice::FileModificationTime);
    out.place(target);
}

void Archiver::ensureFolder(const QString& path) {
    if (m_knownFolders.contains(path))
        return;
    const QByteArray name = QFile::encodeName(path);
    int failure = ::mkdir(name.constData(), 0777) == 0 ? 0 : errno;
    if (failure == ENOENT) {
        ensureFolder(QFileInfo(path).path());
        failure = ::mkdir(name.constData(), 0777) == 0 ? 0 : errno;
    }
    if (failure == 0)
        m_emptyMadeFolders.insert(path);
    else if (failure != EEXIST || !QFileInfo(path).isDir())
        ioFailure(QStringLiteral("Не удалось создать папку"), path, qt_error_string(failure));
    m_knownFolders.insert(path);
}

const RarKey* Archiver::keyFor(const QByteArray& salt) {
    if (m_password.isEmpty())
        return nullptr;
    auto it = m_keys.find(salt);
    if (it == m_keys.end())
        it = m_keys.emplace(salt, RarKey::derive(m_password, salt)).first;
    return &it->second;
}

} // namespace zl
