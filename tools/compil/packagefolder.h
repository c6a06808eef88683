#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace zl::compil {

// A fresh folder of the package, made with mode 0700 and a name no one can
// guess inside the user's private temporary folder, and deleted with
// everything in it when this object goes. It is claimed for this process:
// the folders that killed runs left are removed before a new one is made.
class PackageFolder {
public:
    // Throws ModuleError when no folder can be made.
    PackageFolder();
    ~PackageFolder();
    PackageFolder(const PackageFolder&) = delete;
    PackageFolder& operator=(const PackageFolder&) = delete;

    const QString& path() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_claim;
};

} // namespace zl::compil
