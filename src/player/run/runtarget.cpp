/*
 * Decides what a test's run command names without starting anything. It looks for a file relative
 * to the project folder, then a bare program on the search path, else takes what desktopUrlOf
 * makes of the whole line. Files are then sorted into programs and documents by isProgramFile.
 * That check leans toward program: Windows-named files, executables, scripts and launchers are
 * programs, and so is any type not matched as a document.
 */
#include "player/run/runtarget.h"

#include "player/run/desktopopener.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace zl {
namespace {

// Programs by their Windows names: the opener may hand them to a Windows
// compatibility layer, which runs them, whatever their contents look like.
bool hasWindowsProgramName(const QFileInfo& file) {
    // Compared without case, so SETUP.EXE counts; suffix() is what follows the last dot, so
    // "a.txt.exe" counts too.
    static const QStringList suffixes = {
        QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"), QStringLiteral("cmd"),
        QStringLiteral("msi"), QStringLiteral("scr"), QStringLiteral("pif"), QStringLiteral("lnk"),
        QStringLiteral("vbs"), QStringLiteral("ps1"), QStringLiteral("reg")};
    return suffixes.contains(file.suffix(), Qt::CaseInsensitive);
}

bool isDocumentType(const QMimeType& type) {
    // Prefixes ending in a slash or a dot each cover a whole family of types.
    static const QStringList media = {QStringLiteral("text/"), QStringLiteral("image/"),
                                      QStringLiteral("audio/"), QStringLiteral("video/")};
    static const QStringList documents = {
        QStringLiteral("application/pdf"),
        QStringLiteral("application/postscript"),
        QStringLiteral("application/rtf"),
        QStringLiteral("application/xhtml+xml"),
        QStringLiteral("application/msword"),
        QStringLiteral("application/vnd.ms-excel"),
        QStringLiteral("application/vnd.ms-powerpoint"),
        QStringLiteral("application/vnd.openxmlformats-officedocument."),
        QStringLiteral("application/vnd.oasis.opendocument.")};
    const QString name = type.name();
    const auto begins = [&name](const QString& prefix) { return name.startsWith(prefix); };
    return std::any_of(media.cbegin(), media.cend(), begins) ||
           std::any_of(documents.cbegin(), documents.cend(), begins) ||
           type.inherits(QStringLiteral("text/plain"));
}

RunTarget fileTarget(const QString& path, const QString& program, const QStringList& arguments) {
    const QUrl url = QUrl::fromLocalFile(path);
    // A document target carries only the URL; a program target also keeps the author's word and
    // the full path to start.
    if (!isProgramFile(path))
        return {RunTarget::Kind::Document, url, {}, {}, {}};
    return {RunTarget::Kind::Program, url, program, path, arguments};
}

} // namespace

bool isProgramFile(const QString& path) {
    const QFileInfo file(path);
    // A folder is never a program, even one named like "setup.exe".
    if (file.isDir())
        return false;
    if (hasWindowsProgramName(file))
        return true;
    // The type is found from the file's name and its contents.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    // Scripts of every language the system knows derive from executables;
    // launchers are text to look at but start what they name.
    if (type.inherits(QStringLiteral("application/x-executable")) ||
        type.inherits(QStringLiteral("application/x-desktop")))
        return true;
    // Types known to neither list, such as a generic binary, count as programs.
    return !isDocumentType(type);
}

RunTarget runTargetOf(const QString& commandLine, const QString& folder) {
    // Quotes group words; an empty or blank line yields no words and so a Nothing target.
    const QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return {};
    const QString& first = words.first();
    QString path = first;
    // Windows separators become slashes, so "bin\run.exe" resolves under the project folder;
    // absolute paths stay as they are.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo file(QDir(folder), path);
    // An empty first word, as from "" in quotes, would name the project folder itself, so it is
    // not taken as a file.
    if (!first.isEmpty() && file.exists())
        return fileTarget(QDir::cleanPath(file.absoluteFilePath()), first, words.mid(1));
    // Only a bare name is looked up on the search path, and such a target has no URL.
    if (!path.contains(QLatin1Char('/')) && !QStandardPaths::findExecutable(first).isEmpty())
        return {RunTarget::Kind::Program, {}, first, first, words.mid(1)};
    // A name with blanks and no quotes, or an address.
    const QUrl url = desktopUrlOf(commandLine, folder);
    if (url.isLocalFile() && QFileInfo::exists(url.toLocalFile()))
        return fileTarget(url.toLocalFile(), url.toLocalFile(), {});
    // Whatever cannot form a valid URL is left as Nothing.
    if (!url.isValid())
        return {};
    return {RunTarget::Kind::Document, url, {}, {}, {}};
}

} // namespace zl
