/*
 * Builds a compiled test in a private temporary folder and copies it to where the author asked.
 * prepare makes the folder tree, writes the player settings and copies the module, archiver,
 * player, cursors and optional runtime into place. The caller then saves the project at
 * projectFile. pack appends the staging folder to the module copy and locks it, and deliver copies
 * that finished file to the target. pack and deliver both work on the module copy that prepare
 * makes, so prepare must succeed first; each step returns an empty text on success or the message
 * to show.
 */
#include "output/packagestaging.h"

#include "output/compilesettings.h"
#include "platform/filewrite.h"
#include "platform/inifile.h"
#include "platform/packagelayout.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zl {
namespace {

const QString kCannotCompile = QStringLiteral("Невозможно откомпилировать проект!");
const QString kStagingFolder = QStringLiteral("Temp");
const QString kCompiledFile = QStringLiteral("Compil");

// An empty details text leaves the bare message, with no trailing newline.
QString withDetails(const QString& message, const QString& details) {
    return details.isEmpty() ? message : message + QLatin1Char('\n') + details;
}

QString writeFailed(const QString& file, const QString& reason) {
    return QStringLiteral("Не удалось записать файл %1: %2").arg(file, reason);
}

// Read permission for someone gives that one the right to run it too.
QFileDevice::Permissions withExecuteBits(QFileDevice::Permissions permissions) {
    // Each read bit adds the matching execute bit and write bits stay as they are; for example,
    // rw-r----- becomes rwxr-x---.
    if (permissions & QFileDevice::ReadOwner)
        permissions |= QFileDevice::ExeOwner;
    if (permissions & QFileDevice::ReadGroup)
        permissions |= QFileDevice::ExeGroup;
    if (permissions & QFileDevice::ReadOther)
        permissions |= QFileDevice::ExeOther;
    return permissions;
}

// Copies the files under `from` to the same places under `to`.
bool copyFolder(const QString& from, const QString& to) {
    const QDir source(from);
    // Hidden files are included and subfolders are walked; each file's path relative to `from` is
    // rebuilt under `to`.
    QDirIterator entries(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString file = entries.next();
        const QString copy = QDir(to).filePath(source.relativeFilePath(file));
        // mkpath makes any missing parent folders. The first folder or copy that fails stops the
        // walk and leaves what was copied so far; QFile::copy does not overwrite, so an existing
        // file at the destination counts as a failure.
        if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(file, copy))
            return false;
    }
    return true;
}

bool copyAll(QFile& from, QSaveFile& to) {
    // Reads 1 MiB at a time, so a large package is never held in memory whole.
    constexpr qint64 kChunk = 1 << 20;
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(kChunk);
        // An empty read is a failure only when the file reports an error; otherwise the loop ends
        // at atEnd.
        if (chunk.isEmpty() && from.error() != QFileDevice::NoError)
            return false;
        // A failed write stops the copy; deliver then reports whichever side failed.
        if (!writeAll(to, chunk))
            return false;
    }
    return true;
}

} // namespace

// QTemporaryDir creates the folder here with a unique name in place of the XXXXXX; if that fails,
// isValid is false and prepare reports its errorString.
PackageStaging::PackageStaging(const QString& programFolder, const QString& temporaryFolder,
                               const QString& archivePassword)
    : m_programFolder(programFolder),
      m_folder(QDir(temporaryFolder).filePath(QStringLiteral("compil-XXXXXX"))),
      m_archiver(programFolder, archivePassword) {}

PackageStaging::~PackageStaging() = default;

QString PackageStaging::stagingFolder() const {
    return QDir(m_folder.path()).filePath(kStagingFolder);
}

QString PackageStaging::compiledFile() const {
    return QDir(m_folder.path()).filePath(kCompiledFile);
}

QString PackageStaging::projectFile() const {
    return stagedFile(QString::fromLatin1(package::kProject));
}

QString PackageStaging::programFile(const QString& name) const {
    return QDir(m_programFolder).filePath(name);
}

QString PackageStaging::stagedFile(const QString& name) const {
    return QDir(stagingFolder()).filePath(name);
}

// Without a status callback the report is dropped.
void PackageStaging::report(const QString& status) const {
    if (m_report)
        m_report(status);
}

bool PackageStaging::makeFolders() {
    const QDir staging(stagingFolder());
    // Validity is checked first, so nothing is created when the temporary folder could not be
    // made. mkpath then creates the staging folder itself, the settings file's parent folder and
    // the cursors folder.
    return m_folder.isValid() &&
           staging.mkpath(QFileInfo(stagedFile(QString::fromLatin1(package::kPlayerSettings)))
                              .absolutePath()) &&
           staging.mkpath(QString::fromLatin1(package::kCursorsFolder));
}

QString PackageStaging::prepare(const CompileSettings& settings) {
    if (!makeFolders())
        return withDetails(kCannotCompile, m_folder.errorString());
    // The settings are written before anything is copied; a failure names the file and the reason.
    IniFile playerSettings(stagedFile(QString::fromLatin1(package::kPlayerSettings)));
    writePlayerSettings(playerSettings, settings);
    if (!playerSettings.save())
        return withDetails(kCannotCompile,
                           writeFailed(playerSettings.path(), playerSettings.errorString()));

    // A missing archiver or module stops the build with its own message before any copying starts.
    if (!m_archiver.archiverExists())
        return QStringLiteral("Внешний архиватор не найден!");
    const QString module = programFile(QString::fromLatin1(package::kModule));
    if (!QFileInfo(module).isFile())
        return QStringLiteral("Не найден самораскрывающийся модуль!");

    report(QStringLiteral("Процесс создания структуры..."));
    // The archiver appends to the copy, whatever rights the installed module has.
    if (!QFile::copy(module, compiledFile()) ||
        !QFile::setPermissions(compiledFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner))
        return kCannotCompile;

    report(QStringLiteral("Копирование архиватора..."));
    // The external archiver goes into the package too, under the package's archiver name.
    if (!QFile::copy(m_archiver.archiverPath(),
                     stagedFile(QString::fromLatin1(package::kArchiver))))
        return kCannotCompile;

    const QString player = programFile(QString::fromLatin1(package::kPlayerProgram));
    if (!QFileInfo(player).isFile())
        return QStringLiteral("Не найдена программа \"Vuruvuzo\" из комплекта \"Зеланто 2.0\"!");
    report(QStringLiteral("Копирование \"Vuruvuzoа\"..."));
    if (!QFile::copy(player, stagedFile(QString::fromLatin1(package::kPlayer))))
        return kCannotCompile;

    // The player falls back to standard pointers for a cursor it lacks.
    report(QStringLiteral("Копирование курсоров..."));
    const QString cursors = QString::fromLatin1(package::kCursorsFolder) + QLatin1Char('/');
    // Copy results are not checked, so a missing cursor file leaves no error and no file.
    for (const char* name : package::kCursorFiles) {
        const QString cursor = cursors + QString::fromLatin1(name);
        QFile::copy(programFile(cursor), stagedFile(cursor));
    }

    // The libraries the player needs where the editor is not installed; a
    // program directory without them (a build without the module's runtime)
    // makes a test that runs where Qt is installed.
    const QString runtime = programFile(QString::fromLatin1(package::kRuntimeSource));
    // The runtime is copied only when its source folder exists; once copying starts, any failure
    // aborts.
    if (QFileInfo(runtime).isDir()) {
        report(QStringLiteral("Копирование библиотек..."));
        if (!copyFolder(runtime, stagedFile(QString::fromLatin1(package::kRuntimeFolder))))
            return kCannotCompile;
    }
    return QString();
}

QString PackageStaging::pack() {
    // The lock runs only after the folder was added, so the result carries the details of the
    // first step that failed.
    ArchiveResult result = m_archiver.addFolderTo(compiledFile(), stagingFolder());
    if (result.ok())
        result = m_archiver.lock(compiledFile());
    // A package the archiver did not finish is no test to hand out.
    return result.ok() ? QString() : withDetails(kCannotCompile, result.details);
}

QString PackageStaging::deliver(const QString& target) const {
    // The module copy is opened before the target, so a missing copy leaves the target untouched.
    QFile compiled(compiledFile());
    if (!compiled.open(QIODevice::ReadOnly))
        return withDetails(kCannotCompile, compiled.errorString());
    QSaveFile out(target);
    // A target folder that cannot take the temporary file fails here, before anything is read.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeFailed(target, out.errorString());
    if (!copyAll(compiled, out))
        return writeFailed(target, compiled.error() != QFileDevice::NoError ? compiled.errorString()
                                                                            : writeFailure(out));
    if (!out.commit())
        return writeFailed(target, out.errorString());
    // This runs after the commit, and its result is ignored: a file system without execute bits
    // still counts as success. For example, rw-r--r-- becomes rwxr-xr-x.
    QFile::setPermissions(target, withExecuteBits(QFileInfo(target).permissions()));
    return QString();
}

} // namespace zl
