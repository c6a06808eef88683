#include "compil/selfextract.h"

#include "compil/moduleerror.h"
#include "cryptext/archiveerror.h"
#include "cryptext/archiver.h"
#include "platform/packagelayout.h"

#include <QFileInfo>

namespace zl::compil {

namespace {

[[noreturn]] void damaged(const QString& why) {
    throw ModuleError(QStringLiteral("Файл теста повреждён, запустить тест нельзя: ") + why);
}

} // namespace

// Through the process's own link rather than the name it was started by,
// which may be relative, found on the search path, or gone since.
QString runningProgramFile() {
    return QStringLiteral("/proc/self/exe");
}

void unpackPackage(const QString& moduleFile, const QString& folder) {
    try {
        // The package carries no password: only the project inside has one.
        // Its player and archiver are programs.
        Archiver().extract(moduleFile, folder, Archiver::Programs::Kept);
    } catch (const ArchiveError& error) {
        if (error.kind() == ArchiveError::InputOutput)
            throw ModuleError(QStringLiteral("Не удалось распаковать тест во временную папку "
                                             "\"%1\": %2")
                                  .arg(folder, error.message()));
        damaged(error.message());
    }
    const QFileInfo player(folder + u'/' + QLatin1String(package::kPlayer));
    if (!player.isFile() || !player.isExecutable())
        damaged(QStringLiteral("в нём нет программы ") + QLatin1String(package::kPlayer));
}

} // namespace zl::compil
