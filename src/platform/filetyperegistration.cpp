#include "platform/filetyperegistration.h"

#include "platform/filewrite.h"
#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QCoreApplication>
#include <QStandardPaths>

namespace zl {
namespace {

QByteArray mimePackage() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>Zelanto project</comment>\n"
               "    <comment xml:lang=\"ru\">Проект Зеланто</comment>\n"
               "    <glob pattern=\"*.zlt\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(kProjectMimeType)
        .toUtf8();
}

// A value of a desktop entry keeps a backslash, a line break or a tab only
// in escaped form.
QString escapedValue(QString text) {
    text.replace(u'\\', QLatin1String("\\\\"));
    text.replace(u'\n', QLatin1String("\\n"));
    text.replace(u'\r', QLatin1String("\\r"));
    text.replace(u'\t', QLatin1String("\\t"));
    return text;
}

// The program as one quoted argument of an Exec line, so that a program
// directory with blanks, quotes or "$" in its name still names one program.
QString execProgram(const QString& program) {
    QString quoted;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    quoted.replace(u'%', QLatin1String("%%"));
    return escapedValue(quoted);
}

QByteArray desktopEntry(const QString& programDirectory) {
    const QDir dir(programDirectory);
    // The file name is handed over as one argument by the desktop, whatever
    // it holds.
    const QString exec = execProgram(dir.filePath(QStringLiteral("Editor"))) + QLatin1String(" %f");
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Редактор тестов\n"
                          "Exec=%1\n"
                          "Icon=%2\n"
                          "MimeType=%3;\n"
                          "Terminal=false\n"
                          "Categories=Education;\n"
                          "Actions=Edit;\n"
                          "\n"
                          "[Desktop Action Edit]\n"
                          "Name=Редактировать\n"
                          "Exec=%1\n")
        .arg(exec, escapedValue(dir.filePath(QStringLiteral("Test.ico"))), kProjectMimeType)
        .toUtf8();
}

enum class WriteResult { Unchanged, Written, Failed };

WriteResult writeIfDifferent(const QString& path, const QByteArray& contents) {
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == contents)
        return WriteResult::Unchanged;
    current.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return WriteResult::Failed;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, contents) ||
        !file.commit())
        return WriteResult::Failed;
    return WriteResult::Written;
}

// The desktop reads its caches, not the files; without the tool the new
// files are still found the next time the caches are built.
void refreshCache(const QString& tool, const QString& folder) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, {folder});
    process.waitForFinished();
}

} // namespace

bool registerProjectFileType(const QString& programDirectory, const QString& dataHome) {
    const QDir data(dataHome);
    const WriteResult mime = writeIfDifferent(
        data.filePath(QStringLiteral("mime/packages/zelanto-zlt.xml")), mimePackage());
    const WriteResult desktop =
        writeIfDifferent(data.filePath(QStringLiteral("applications/zelanto-editor.desktop")),
                         desktopEntry(programDirectory));
    if (mime == WriteResult::Written)
        refreshCache(QStringLiteral("update-mime-database"), data.filePath(QStringLiteral("mime")));
    if (desktop == WriteResult::Written)
        refreshCache(QStringLiteral("update-desktop-database"),
                     data.filePath(QStringLiteral("applications")));
    return mime != WriteResult::Failed && desktop != WriteResult::Failed;
}

bool registerProjectFileType() {
    // The desktop entry starts the editor where it really is installed, even
    // when ZELANTO_HOME points its data elsewhere.
    return registerProjectFileType(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

} // namespace zl
