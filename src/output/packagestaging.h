#pragma once

#include "project/files/archiverunner.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>

namespace zl {

struct CompileSettings;

// Builds a compiled test: the self-extracting module with the package
// appended. Everything happens in a fresh folder of its own inside the
// user's private temporary folder, never in the program directory, which may
// be read-only; the folder goes when the object does.
//
//   <folder>/Compil       the copy of the module the package is appended to
//   <folder>/Temp/...     the package: Arh, Simulator, Config/Config.INI,
//                         Cursors/..., Test.zlt
//
// The module copy lies outside the folder being archived, so the archiver
// never packs its own target.
class PackageStaging {
public:
    // `programFolder` holds Cryptext, Simulator, Compil/Compil.dll and
    // Cursors/.
    PackageStaging(const QString& programFolder, const QString& temporaryFolder,
                   const QString& archivePassword);
    ~PackageStaging();
    PackageStaging(const PackageStaging&) = delete;
    PackageStaging& operator=(const PackageStaging&) = delete;

    // Told the step under way, for the status line.
    using StatusReport = std::function<void(const QString&)>;
    void setStatusReport(StatusReport report) { m_report = std::move(report); }

    // Stages everything but the project. Empty when done, otherwise the
    // message for the author.
    QString prepare(const CompileSettings& settings);
    // Where the project is saved into the package.
    QString projectFile() const;
    // Appends the package to the module copy and locks it. Empty when done,
    // otherwise the message for the author.
    QString pack();
    // Copies the compiled test beside `target` under a temporary name and
    // renames it over the target in one step, so a failure leaves an
    // existing target as it was; the file gets its execute bits. Empty when
    // done, otherwise the message for the author.
    QString deliver(const QString& target) const;

    QString folder() const { return m_folder.path(); }
    QString stagingFolder() const;
    QString compiledFile() const;

private:
    void report(const QString& status) const;
    bool makeFolders();
    QString programFile(const QString& name) const;
    QString stagedFile(const QString& name) const;

    QString m_programFolder;
    QTemporaryDir m_folder;
    ArchiveRunner m_archiver;
    StatusReport m_report;
};

} // namespace zl
