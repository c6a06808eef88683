#include "player/run/desktopopener.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace zl {
namespace {

bool looksLikeWindowsPath(const QString& text) {
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return text.contains(QLatin1Char('\\')) || drive.match(text).hasMatch();
}

} // namespace

QUrl desktopUrlOf(const QString& command, const QString& folder) {
    // A single quoted name is the name without its quotes; a command with
    // arguments is taken whole, as the opener takes no arguments anyway.
    const QStringList parts = QProcess::splitCommand(command);
    const QString target = parts.size() == 1 ? parts.first() : command.trimmed();
    if (target.isEmpty())
        return {};
    QString path = target;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo file(QDir(folder), path);
    if (file.exists())
        return QUrl::fromLocalFile(file.absoluteFilePath());
    if (looksLikeWindowsPath(target))
        return {};
    return QUrl::fromUserInput(target, folder);
}

} // namespace zl
