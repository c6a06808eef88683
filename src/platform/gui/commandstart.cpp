#include "platform/gui/commandstart.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace zl {
namespace {

bool startProgram(const QString& commandLine, const QString& folder) {
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return false;
    const QString program = words.takeFirst();
    return QProcess::startDetached(program, words, folder);
}

// What the desktop's opener gets: an existing file as a file URL, a text
// with a scheme as it is; anything else cannot be opened.
QUrl openerTarget(const QString& commandLine, const QString& folder) {
    const QString text = commandLine.trimmed();
    const QFileInfo file(QDir(folder), text);
    if (!text.isEmpty() && file.exists())
        return QUrl::fromLocalFile(file.absoluteFilePath());
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1)
        return url;
    return {};
}

} // namespace

bool startCommand(const QString& commandLine, const QString& folder) {
    if (startProgram(commandLine, folder))
        return true;
    const QUrl target = openerTarget(commandLine, folder);
    return target.isValid() && !target.isEmpty() && QDesktopServices::openUrl(target);
}

} // namespace zl
