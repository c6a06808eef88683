/*
 * Stores a sample picture in the Samples folder under a root. It creates the folder, accepts only
 * the listed sample extensions, and writes the bytes through a save file. Only after the commit
 * does it remove the files with the same base name and any other sample extension. Each failure
 * returns a message that names the path, and success returns an empty string.
 */
#include "shell/samplepictures.h"

#include "components/placement/placementdefaults.h"
#include "platform/filewrite.h"

#include <QDir>
#include <QSaveFile>

namespace zl {
namespace {

QString failure(const QString& path, const QString& why) {
    return QStringLiteral("Не удалось сохранить образец рисунка \"%1\": %2").arg(path, why);
}

} // namespace

QString writeSamplePicture(const QString& root, const QString& baseName, const QByteArray& bytes,
                           const QString& extension) {
    const QDir folder(root + QStringLiteral("/Samples"));
    if (!QDir().mkpath(folder.path()))
        return failure(folder.path(), QStringLiteral("папку невозможно создать"));
    // The extension is lower-cased both for the check and for the file name, so an upper-case
    // extension is accepted and stored in lower case.
    const QString suffix = extension.toLower();
    if (!samplePictureExtensions().contains(suffix))
        return failure(baseName + extension,
                       QStringLiteral("рисунок этого формата не может быть образцом"));
    const QString target = folder.filePath(baseName + suffix);
    // QSaveFile writes beside the target and renames over it on commit.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || !writeAll(file, bytes) || !file.commit())
        return failure(target, writeFailure(file));
    // These removals run only after a successful commit, and a removal that fails is not reported.
    for (const QString& other : samplePictureExtensions()) {
        if (other != suffix)
            QFile::remove(folder.filePath(baseName + other));
    }
    return {};
}

} // namespace zl
