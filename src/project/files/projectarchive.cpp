#include "project/files/projectarchive.h"

#include "platform/inifile.h"
#include "project/files/soundimport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zl {
namespace {

// The marker after the signature, and the end block: header checksum, type
// 0x7b, flags 0x4000 and size 7.
const QByteArray kMarkerTail = QByteArrayLiteral("\x1a\x07\x00");
const QByteArray kEndBlockTail = QByteArrayLiteral("\x7b\x00\x40\x07\x00");
const QByteArray kArchiveSignature = QByteArrayLiteral("Rar!");
constexpr int kEndBlockSize = 7;

bool writeSignature(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const bool written = file.write(kProjectSignature) == kProjectSignature.size();
    return file.flush() && written;
}

// rename(2) replaces an existing target in one step; QFile::rename refuses to.
bool replaceFile(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

ArchiveResult failure(const QString& details) {
    return {ArchiveStatus::Failed, details};
}

std::optional<struct stat> statusOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

// Replacing a file needs only the folder's permission, so the file's own is
// checked here. access() answers for the author, but lets the superuser
// write anything: a file without a single write bit has been made read-only
// on purpose, and that holds for the superuser too.
bool mayReplace(const QString& path, const struct stat& status) {
    return (status.st_mode & 0222) != 0 && ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// The new file takes over all of the old one but its contents: who may read
// it (a project kept private stays private), and its owner and group where
// the author may give them.
void takeOver(const struct stat& old, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Changing the owner clears the set-id bits, so it comes first; an author
    // who may not give the file away keeps it as their own.
    if (::chown(name.constData(), old.st_uid, old.st_gid) != 0)
        (void)::chown(name.constData(), uid_t(-1), old.st_gid);
    ::chmod(name.constData(), old.st_mode & 07777);
}

// A temporary archive beside the target, created here and so nobody else's;
// the archiver writes into it. Empty, with the reason, when none could be
// made.
QString reserveTemporaryArchive(const QString& target, QString& error) {
    const QDir folder = QFileInfo(target).dir();
    constexpr int kAttempts = 8;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const quint64 random = QRandomGenerator::system()->generate64();
        QFile file(folder.filePath(QStringLiteral("~zlt2-%1.tmp").arg(random, 0, 36)));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        error = file.errorString();
    }
    return QString();
}

// The entries 1..count a list holds, in order: a count read from a damaged
// file may be far larger than the list.
QList<int> listIndexes(const QStringList& keys, int count) {
    QList<int> indexes;
    for (const QString& key : keys) {
        bool number = false;
        const int index = key.toInt(&number);
        if (number && index >= 1 && index <= count)
            indexes.append(index);
    }
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

} // namespace

QString projectFileName(const QString& name) {
    const QFileInfo info(name);
    const QString file = info.fileName();
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? file : file.left(dot);
    return QDir(info.path()).filePath(base + QStringLiteral(".zlt"));
}

QString ToLongPath(const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() ? info.absoluteFilePath() : QString();
}

QStringList listedSounds(const QString& workingDirectory, int pageCount) {
    QStringList names;
    const QDir questions(QDir(workingDirectory).filePath(QStringLiteral("question")));
    const QString section = QStringLiteral("Sounds");
    for (int n = 0; n <= pageCount; ++n) {
        const QString path = questions.filePath(QString::number(n) + QStringLiteral("/sounds.ini"));
        if (!QFileInfo::exists(path))
            continue;
        const IniFile sounds(path);
        const int count = sounds.readInteger(section, QStringLiteral("SoundCount"), 1);
        for (int i : listIndexes(sounds.keys(section), count)) {
            const QString name = sounds.readString(section, QString::number(i));
            if (!name.isEmpty())
                names.append(name);
        }
    }
    return names;
}

// The folder is looked at first: a project without sounds needs none of its
// pages' sound lists read.
void removeUnlistedSounds(const QString& workingDirectory, int pageCount) {
    const QDir sounds(soundsFolder(workingDirectory));
    const QStringList files = sounds.entryList(QDir::Files | QDir::Hidden);
    if (files.isEmpty())
        return;
    QSet<QString> listed;
    for (const QString& name : listedSounds(workingDirectory, pageCount))
        listed.insert(name.toLower());
    for (const QString& file : files) {
        if (!listed.contains(file.toLower()))
            QFile::remove(sounds.filePath(file));
    }
}

std::optional<FileStamp> fileStampOf(const QString& path) {
    const std::optional<struct stat> status = statusOf(path);
    if (!status)
        return std::nullopt;
    return FileStamp{quint64(status->st_dev), quint64(status->st_ino), qint64(status->st_size),
                     qint64(status->st_mtim.tv_sec), qint64(status->st_mtim.tv_nsec)};
}

bool isCompleteArchive(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 2 * kEndBlockSize)
        return false;
    const QByteArray head = file.read(kArchiveSignature.size() + kMarkerTail.size());
    const QByteArray signature = head.left(kArchiveSignature.size());
    if ((signature != kArchiveSignature && signature != kProjectSignature) ||
        !head.endsWith(kMarkerTail))
        return false;
    file.seek(file.size() - kEndBlockTail.size());
    return file.read(kEndBlockTail.size()) == kEndBlockTail;
}

ArchiveResult packProject(const ArchiveRunner& runner, const QString& workingDirectory,
                          const QString& target, int level) {
    const std::optional<struct stat> old = statusOf(target);
    if (old && !mayReplace(target, *old))
        return failure(QStringLiteral("файл защищен от записи"));
    QString reserveError;
    const QString temporary = reserveTemporaryArchive(target, reserveError);
    if (temporary.isEmpty())
        return failure(QStringLiteral("не удалось создать временный файл: ") + reserveError);
    ArchiveResult result = runner.pack(temporary, workingDirectory, level);
    if (result.ok() && !isCompleteArchive(temporary))
        result = failure(QStringLiteral("архив записан не полностью"));
    if (result.ok() && !writeSignature(temporary))
        result = failure(QStringLiteral("не удалось подписать архив"));
    if (result.ok() && old)
        takeOver(*old, temporary);
    if (result.ok() && !replaceFile(temporary, target))
        result = failure(QStringLiteral("не удалось заменить файл"));
    if (!result.ok())
        QFile::remove(temporary);
    return result;
}

} // namespace zl
