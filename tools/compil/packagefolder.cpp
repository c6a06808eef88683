#include "compil/packagefolder.h"

#include "compil/moduleerror.h"
#include "platform/folders.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>

namespace zl::compil {

PackageFolder::PackageFolder() {
    const FolderResult base = temporaryFolder();
    if (!base.ok())
        throw ModuleError(base.error);
    QByteArray pattern = QFile::encodeName(base.path + QStringLiteral("/compiled-test-XXXXXX"));
    if (!::mkdtemp(pattern.data()))
        throw ModuleError(
            QStringLiteral("Не удалось создать временную папку для теста в \"%1\": %2")
                .arg(base.path, qt_error_string(errno)));
    m_path = QFile::decodeName(pattern);
}

PackageFolder::~PackageFolder() {
    DeleteTree(m_path, true);
}

} // namespace zl::compil
