#include "shell/samplepictures.h"

#include "platform/filewrite.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>

namespace zl {
namespace {

const char* const kSampleExtensions[] = {".bmp", ".gif", ".jpg", ".jpeg",
                                         ".ico", ".emf", ".wmf", ".png"};

QString failure(const QString& path, const QString& why) {
    return QStringLiteral("Не удалось сохранить образец рисунка \"%1\": %2").arg(path, why);
}

} // namespace

QString writeSamplePicture(const QString& root, const QString& baseName, const QByteArray& bytes,
                           const QString& extension) {
    const QDir folder(root + QStringLiteral("/Samples"));
    if (!QDir().mkpath(folder.path()))
        return failure(folder.path(), QStringLiteral("папку невозможно создать"));
    const QString suffix = extension.toLower();
    const bool known = std::any_of(std::begin(kSampleExtensions), std::end(kSampleExtensions),
                                   [&suffix](const char* e) { return suffix == QLatin1String(e); });
    if (!known)
        return failure(baseName + extension,
                       QStringLiteral("рисунок этого формата не может быть образцом"));
    const QString target = folder.filePath(baseName + suffix);
    // QSaveFile writes beside the target and renames over it on commit.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || !writeAll(file, bytes) || !file.commit())
        return failure(target, writeFailure(file));
    for (const char* other : kSampleExtensions) {
        if (suffix != QLatin1String(other))
            QFile::remove(folder.filePath(baseName + QLatin1String(other)));
    }
    return {};
}

} // namespace zl
