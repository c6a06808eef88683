/*
 * Makes the private folder that one unpacked package runs from and removes it afterwards. The
 * constructor first clears leftovers from runs that were killed, then creates a uniquely named
 * folder and claims it. The destructor drops the claim and deletes the folder's whole tree.
 */
#include "compil/packagefolder.h"

#include "compil/moduleerror.h"
#include "platform/folderclaim.h"
#include "platform/folders.h"

#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstdlib>

namespace zl::compil {

PackageFolder::PackageFolder() {
    const FolderResult base = temporaryFolder();
    if (!base.ok())
        throw ModuleError(base.error);
    // Matches the names mkdtemp produces below, where XXXXXX becomes six letters or digits.
    removeAbandonedFolders(base.path,
                           QRegularExpression(QStringLiteral("compiled-test-[A-Za-z0-9]{6}")));
    QByteArray pattern = QFile::encodeName(base.path + QStringLiteral("/compiled-test-XXXXXX"));
    if (!::mkdtemp(pattern.data()))
        throw ModuleError(
            QStringLiteral("Не удалось создать временную папку для теста в \"%1\": %2")
                .arg(base.path, qt_error_string(errno)));
    m_path = QFile::decodeName(pattern);
    m_claim = claimFolder(m_path);
}

PackageFolder::~PackageFolder() {
    // The claim is released before the tree it protects is deleted.
    m_claim.reset();
    DeleteTree(m_path, true);
}

} // namespace zl::compil
