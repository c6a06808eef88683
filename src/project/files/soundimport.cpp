/*
 * Copies a chosen sound into the project's Sounds folder under a name the code page can hold.
 * importSound tries the wanted name first, then "name (2)", "name (3)" and so on, matching
 * existing files without regard to case. A match with the same bytes is reused, and a match with
 * other bytes moves on to the next number. A free name gets the copy, which is made through a
 * temporary ".part" file in the same folder and then renamed into place.
 */
#include "project/files/soundimport.h"

#include "platform/codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zl {
namespace {

const QString kCopyFailed = QStringLiteral("Не удалось скопировать звуковой файл: ");

// Each character the code page cannot hold becomes "_".
QString storableName(const QString& name) {
    QString storable;
    for (const QChar c : name) {
        bool lossy = false;
        // Each character is converted on its own, so only that character is replaced. A backslash
        // is replaced too: "a\b.wav" becomes "a_b.wav".
        toCp1251(QString(c), &lossy);
        storable.append(lossy || c == QLatin1Char('\\') ? QLatin1Char('_') : c);
    }
    return storable;
}

// The file of that name in the folder, found without regard to case, as
// names written elsewhere may differ in case from the files.
QString existingName(const QDir& folder, const QString& name) {
    for (const QString& entry : folder.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

bool sameBytes(const QString& a, const QString& b) {
    QFile first(a);
    QFile second(b);
    // A file that cannot be opened counts as different, so importSound moves on to the next number
    // rather than reusing it.
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    if (first.size() != second.size())
        return false;
    constexpr qint64 kChunk = 1 << 16;
    while (!first.atEnd()) {
        if (first.read(kChunk) != second.read(kChunk))
            return false;
    }
    return true;
}

QString numberedName(const QString& name, int number) {
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    // Only the last suffix is split off. With number 2, "song.wav" gives "song (2).wav",
    // "a.tar.gz" gives "a.tar (2).gz" and "song" gives "song (2)".
    const QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1);
    const QString numbered = QStringLiteral("%1 (%2)").arg(base).arg(number);
    return suffix.isEmpty() ? numbered : numbered + QLatin1Char('.') + suffix;
}

bool copyInto(const QString& sourcePath, const QDir& folder, const QString& name) {
    const QString temporary = folder.filePath(QStringLiteral(".%1.part").arg(name));
    // A part file left over from an earlier try is removed first, because QFile::copy does not
    // overwrite an existing file.
    QFile::remove(temporary);
    if (!QFile::copy(sourcePath, temporary))
        return false;
    // QFile::rename fails when the target name already exists; in that case the part file is
    // removed.
    if (QFile::rename(temporary, folder.filePath(name)))
        return true;
    QFile::remove(temporary);
    return false;
}

} // namespace

QString soundsFolder(const QString& workingDirectory) {
    return QDir(workingDirectory).filePath(QStringLiteral("Sounds"));
}

QString findSound(const QString& soundsFolder, const QString& name) {
    const QDir folder(soundsFolder);
    const QString existing = existingName(folder, name);
    return existing.isEmpty() ? QString() : folder.filePath(existing);
}

SoundImport importSound(const QString& sourcePath, const QString& soundsFolder) {
    const QFileInfo source(sourcePath);
    QDir folder(soundsFolder);
    if (!source.isFile())
        return {{}, kCopyFailed + source.fileName()};
    if (source.absoluteDir().canonicalPath() == folder.canonicalPath())
        return {source.fileName(), {}};
    if (!folder.exists() && !folder.mkpath(QStringLiteral(".")))
        return {{}, kCopyFailed + source.fileName()};

    const QString wanted = storableName(source.fileName());
    for (int number = 1;; ++number) {
        const QString candidate = number == 1 ? wanted : numberedName(wanted, number);
        const QString existing = existingName(folder, candidate);
        if (!existing.isEmpty()) {
            if (sameBytes(sourcePath, folder.filePath(existing)))
                return {existing, {}};
            continue;
        }
        if (!copyInto(sourcePath, folder, candidate))
            return {{}, kCopyFailed + source.fileName()};
        return {candidate, {}};
    }
}

} // namespace zl
